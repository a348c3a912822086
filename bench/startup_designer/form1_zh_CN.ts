<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
<name>Form1</name>
<message><source>Form1</source><translation>多语言演示</translation></message>
<message><source>TabSheet1</source><translation>标准控件</translation></message>
<message><source>Label1</source><translation>第一个标签</translation></message>
<message><source>Label2</source><translation>第二个标签</translation></message>
<message><source>Memo1</source><translation>在这里输入备注。</translation></message>
<message><source>CheckBox1</source><translation>粗体</translation></message>
<message><source>CheckBox2</source><translation>斜体</translation></message>
<message><source>RadioButton2</source><translation>右对齐</translation></message>
<message><source>ComboBox1</source><translation>选择颜色</translation></message>
<message><source>ComboBoxItem0</source><translation>红色</translation></message>
<message><source>ComboBoxItem1</source><translation>绿色</translation></message>
<message><source>ComboBoxItem2</source><translation>蓝色</translation></message>
<message><source>ComboBoxItem3</source><translation>黄色</translation></message>
<message><source>GroupBox1</source><translation>选项</translation></message>
<message><source>CheckBox3</source><translation>显示工具栏</translation></message>
<message><source>CheckBox4</source><translation>显示状态栏</translation></message>
<message><source>CheckBox5</source><translation>自动换行</translation></message>
<message><source>Edit2</source><translation>你的名字</translation></message>
<message><source>RadioButton1</source><translation>左对齐</translation></message>
<message><source>TabSheet2</source><translation>更多控件</translation></message>
<message><source>SpeedButton1</source><translation>快捷操作</translation></message>
<message><source>RadioGroup1</source><translation>尺寸</translation></message>
<message><source>RadioButton0</source><translation>小</translation></message>
<message><source>Panel1</source><translation>面板</translation></message>
<message><source>BitBtn1</source><translation>确定</translation></message>
<message><source>多选列表框项0</source><translation>多选列表框项0</translation></message>
<message><source>多选列表框项1</source><translation>多选列表框项1</translation></message>
<message><source>多选列表框项2</source><translation>多选列表框项2</translation></message>
<message><source>多选列表框项3</source><translation>多选列表框项3</translation></message>
<message><source>StaticText1</source><translation>静态文本</translation></message>
<message><source>Key</source><translation>键</translation></message>
<message><source>Value</source><translation>值</translation></message>
<message><source>项1</source><translation>项1=我爱你</translation></message>
<message><source>我爱你</source><translation>项1=我爱你</translation></message>
<message><source>项2</source><translation>项2=你爱我</translation></message>
<message><source>你爱我</source><translation>项2=你爱我</translation></message>
<message><source>LabeledEdit1</source><translation>带标签的编辑框</translation></message>
<message><source>Text</source><translation>文本</translation></message>
<message><source>TabSheet3</source><translation>标签页与文本</translation></message>
<message><source>TabControl0</source><translation>标签 0</translation></message>
<message><source>TabControl1</source><translation>标签 1</translation></message>
<message><source>TabControl2</source><translation>标签 2</translation></message>
<message><source>TabControl3</source><translation>标签 3</translation></message>
<message><source>RichEdit1</source><translation>富文本</translation></message>
<message><source>TabSet0</source><translation>页签 0</translation></message>
<message><source>TabSet1</source><translation>页签 1</translation></message>
<message><source>TabSet2</source><translation>页签 2</translation></message>
<message><source>TabSet3</source><translation>页签 3</translation></message>
<message><source>Page0</source><translation>页面 0</translation></message>
<message><source>Page1</source><translation>页面 1</translation></message>
<message><source>Page2</source><translation>页面 2</translation></message>
<message><source>Header0</source><translation>列 0</translation></message>
<message><source>Header1</source><translation>列 1</translation></message>
<message><source>Header2</source><translation>列 2</translation></message>
<message><source>TabSheet4</source><translation>空白页</translation></message>
<message><source>Save language data</source><translation>保存语言数据</translation></message>
<message><source>Dialog</source><translation>对话框</translation></message>
<message><source>&amp;File</source><translation>文件(&amp;F)</translation></message>
<message><source>&amp;Edit</source><translation>编辑(&amp;E)</translation></message>
<message><source>Languages</source><translation>语言(&amp;L)</translation></message>
<message><source>新菜单</source><translation>语言文件(&amp;G)</translation></message>
<message><source>&amp;Help</source><translation>帮助(&amp;H)</translation></message>
<message><source>ToolBar1</source><translation>工具栏</translation></message>
<message><source>StatusPanel0</source><translation>就绪</translation></message>
<message><source>StatusPanel1</source><translation>简体中文</translation></message>
<message><source>StatusPanel2</source><translation>大写</translation></message>
<message><source>&amp;New</source><translation>新建(&amp;N)</translation></message>
<message><source>&amp;Open...</source><translation>打开(&amp;O)...</translation></message>
<message><source>&amp;Save</source><translation>保存(&amp;S)</translation></message>
<message><source>Save &amp;As...</source><translation>另存为(&amp;A)...</translation></message>
<message><source>&amp;Print...</source><translation>打印(&amp;P)...</translation></message>
<message><source>P&amp;rint Setup...</source><translation>打印设置(&amp;R)...</translation></message>
<message><source>E&amp;xit</source><translation>退出(&amp;X)</translation></message>
<message><source>&amp;Undo</source><translation>撤销(&amp;U)</translation></message>
<message><source>&amp;Repeat &lt;command&gt;</source><translation>重复命令(&amp;R)</translation></message>
<message><source>Cu&amp;t</source><translation>剪切(&amp;T)</translation></message>
<message><source>&amp;Copy</source><translation>复制(&amp;C)</translation></message>
<message><source>&amp;Paste</source><translation>粘贴(&amp;P)</translation></message>
<message><source>Paste &amp;Special...</source><translation>选择性粘贴(&amp;S)...</translation></message>
<message><source>&amp;Find...</source><translation>查找(&amp;F)...</translation></message>
<message><source>R&amp;eplace...</source><translation>替换(&amp;E)...</translation></message>
<message><source>&amp;Go To...</source><translation>转到(&amp;G)...</translation></message>
<message><source>Lin&amp;ks...</source><translation>链接(&amp;K)...</translation></message>
<message><source>&amp;Object</source><translation>对象(&amp;O)</translation></message>
<message><source>English</source><translation>English</translation></message>
<message><source>简体中文</source><translation>简体中文</translation></message>
<message><source>SelectLanguage</source><translation>选择语言文件...</translation></message>
<message><source>语言文件列表</source><translation>本文件夹的语言文件</translation></message>
<message><source>&amp;Contents</source><translation>目录(&amp;C)</translation></message>
<message><source>&amp;Search for Help On...</source><translation>搜索帮助主题(&amp;S)...</translation></message>
<message><source>&amp;How to Use Help</source><translation>如何使用帮助(&amp;H)</translation></message>
<message><source>&amp;About...</source><translation>关于(&amp;A)...</translation></message>
<message><source>ToolButton1</source><translation>新建</translation></message>
<message><source>ToolButton2</source><translation>打开</translation></message>
<message><source>ToolButton3</source><translation>保存</translation></message>
</context>
</TS>
