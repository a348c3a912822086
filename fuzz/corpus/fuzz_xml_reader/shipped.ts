<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1">
  <extra-lg-title>简体中文</extra-lg-title>
  <extra-lg-fontname>WenQuanYi Micro Hei</extra-lg-fontname>
  <extra-lg-fontcharset>GB2312_CHARSET</extra-lg-fontcharset>
  <extra-lg-fontsize>9</extra-lg-fontsize>
  <context>
    <name>Strings</name>
    <message id="Message">
      <source>This message comes from the [Strings] section of English.lg.</source>
      <comment>Message</comment>
      <translation>这条消息来自 简体中文.lg 的 [Strings] 段。</translation>
    </message>
    <message id="Title">
      <source>A free string</source>
      <comment>Title</comment>
      <translation>自由字符串</translation>
    </message>
  </context>
  <context>
    <name>Form1</name>
    <message id="Form1.Caption">
      <source>Multi-language demo</source>
      <comment>Form1.Caption</comment>
      <translation>多语言演示</translation>
    </message>
    <message id="Form1.Hint">
      <source></source>
      <comment>Form1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="PageControl1.Hint">
      <source></source>
      <comment>PageControl1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="TabSheet1.Caption">
      <source>Standard</source>
      <comment>TabSheet1.Caption</comment>
      <translation>标准控件</translation>
    </message>
    <message id="TabSheet1.Hint">
      <source></source>
      <comment>TabSheet1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Label1.Caption">
      <source>First label</source>
      <comment>Label1.Caption</comment>
      <translation>第一个标签</translation>
    </message>
    <message id="Label1.Hint">
      <source></source>
      <comment>Label1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Label2.Caption">
      <source>Second label</source>
      <comment>Label2.Caption</comment>
      <translation>第二个标签</translation>
    </message>
    <message id="Label2.Hint">
      <source></source>
      <comment>Label2.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Memo1.Hint">
      <source></source>
      <comment>Memo1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Memo1.Lines.String[0]">
      <source>Type your notes here.</source>
      <comment>Memo1.Lines.String[0]</comment>
      <translation>在这里输入备注。</translation>
    </message>
    <message id="CheckBox1.Caption">
      <source>Bold</source>
      <comment>CheckBox1.Caption</comment>
      <translation>粗体</translation>
    </message>
    <message id="CheckBox1.Hint">
      <source></source>
      <comment>CheckBox1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="CheckBox2.Caption">
      <source>Italic</source>
      <comment>CheckBox2.Caption</comment>
      <translation>斜体</translation>
    </message>
    <message id="CheckBox2.Hint">
      <source></source>
      <comment>CheckBox2.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="RadioButton2.Caption">
      <source>Align right</source>
      <comment>RadioButton2.Caption</comment>
      <translation>右对齐</translation>
    </message>
    <message id="RadioButton2.Hint">
      <source></source>
      <comment>RadioButton2.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ListBox1.Hint">
      <source></source>
      <comment>ListBox1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ComboBox1.Hint">
      <source></source>
      <comment>ComboBox1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ComboBox1.Text">
      <source>Choose a colour</source>
      <comment>ComboBox1.Text</comment>
      <translation>选择颜色</translation>
    </message>
    <message id="ComboBox1.Items.Strings[0]">
      <source>Red</source>
      <comment>ComboBox1.Items.Strings[0]</comment>
      <translation>红色</translation>
    </message>
    <message id="ComboBox1.Items.Strings[1]">
      <source>Green</source>
      <comment>ComboBox1.Items.Strings[1]</comment>
      <translation>绿色</translation>
    </message>
    <message id="ComboBox1.Items.Strings[2]">
      <source>Blue</source>
      <comment>ComboBox1.Items.Strings[2]</comment>
      <translation>蓝色</translation>
    </message>
    <message id="ComboBox1.Items.Strings[3]">
      <source>Yellow</source>
      <comment>ComboBox1.Items.Strings[3]</comment>
      <translation>黄色</translation>
    </message>
    <message id="GroupBox1.Caption">
      <source>Options</source>
      <comment>GroupBox1.Caption</comment>
      <translation>选项</translation>
    </message>
    <message id="GroupBox1.Hint">
      <source></source>
      <comment>GroupBox1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="CheckBox3.Caption">
      <source>Show toolbar</source>
      <comment>CheckBox3.Caption</comment>
      <translation>显示工具栏</translation>
    </message>
    <message id="CheckBox3.Hint">
      <source></source>
      <comment>CheckBox3.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="CheckBox4.Caption">
      <source>Show status bar</source>
      <comment>CheckBox4.Caption</comment>
      <translation>显示状态栏</translation>
    </message>
    <message id="CheckBox4.Hint">
      <source></source>
      <comment>CheckBox4.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="CheckBox5.Caption">
      <source>Wrap long lines</source>
      <comment>CheckBox5.Caption</comment>
      <translation>自动换行</translation>
    </message>
    <message id="CheckBox5.Hint">
      <source></source>
      <comment>CheckBox5.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Edit2.Hint">
      <source></source>
      <comment>Edit2.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Edit2.Text">
      <source>Your name</source>
      <comment>Edit2.Text</comment>
      <translation>你的名字</translation>
    </message>
    <message id="RadioButton1.Caption">
      <source>Align left</source>
      <comment>RadioButton1.Caption</comment>
      <translation>左对齐</translation>
    </message>
    <message id="RadioButton1.Hint">
      <source></source>
      <comment>RadioButton1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="TabSheet2.Caption">
      <source>Additional</source>
      <comment>TabSheet2.Caption</comment>
      <translation>更多控件</translation>
    </message>
    <message id="TabSheet2.Hint">
      <source></source>
      <comment>TabSheet2.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="SpeedButton1.Caption">
      <source>Quick action</source>
      <comment>SpeedButton1.Caption</comment>
      <translation>快捷操作</translation>
    </message>
    <message id="SpeedButton1.Hint">
      <source></source>
      <comment>SpeedButton1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="RadioGroup1.Caption">
      <source>Size</source>
      <comment>RadioGroup1.Caption</comment>
      <translation>尺寸</translation>
    </message>
    <message id="RadioGroup1.Hint">
      <source></source>
      <comment>RadioGroup1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="RadioGroup1.Items.Strings[0]">
      <source>Small</source>
      <comment>RadioGroup1.Items.Strings[0]</comment>
      <translation>小</translation>
    </message>
    <message id="RadioGroup1.Items.Strings[1]">
      <source>Medium</source>
      <comment>RadioGroup1.Items.Strings[1]</comment>
      <translation>中</translation>
    </message>
    <message id="RadioGroup1.Items.Strings[2]">
      <source>Large</source>
      <comment>RadioGroup1.Items.Strings[2]</comment>
      <translation>大</translation>
    </message>
    <message id="Panel1.Caption">
      <source>Panel</source>
      <comment>Panel1.Caption</comment>
      <translation>面板</translation>
    </message>
    <message id="Panel1.Hint">
      <source></source>
      <comment>Panel1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="BitBtn1.Caption">
      <source>OK</source>
      <comment>BitBtn1.Caption</comment>
      <translation>确定</translation>
    </message>
    <message id="BitBtn1.Hint">
      <source></source>
      <comment>BitBtn1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="CheckListBox1.Hint">
      <source></source>
      <comment>CheckListBox1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="CheckListBox1.Items.Strings[0]">
      <source>Checklist item 0</source>
      <comment>CheckListBox1.Items.Strings[0]</comment>
      <translation>多选列表框项0</translation>
    </message>
    <message id="CheckListBox1.Items.Strings[1]">
      <source>Checklist item 1</source>
      <comment>CheckListBox1.Items.Strings[1]</comment>
      <translation>多选列表框项1</translation>
    </message>
    <message id="CheckListBox1.Items.Strings[2]">
      <source>Checklist item 2</source>
      <comment>CheckListBox1.Items.Strings[2]</comment>
      <translation>多选列表框项2</translation>
    </message>
    <message id="CheckListBox1.Items.Strings[3]">
      <source>Checklist item 3</source>
      <comment>CheckListBox1.Items.Strings[3]</comment>
      <translation>多选列表框项3</translation>
    </message>
    <message id="StaticText1.Caption">
      <source>Static text</source>
      <comment>StaticText1.Caption</comment>
      <translation>静态文本</translation>
    </message>
    <message id="StaticText1.Hint">
      <source></source>
      <comment>StaticText1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ValueListEditor1.Hint">
      <source></source>
      <comment>ValueListEditor1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ValueListEditor1.TitleCaptions.Strings[0]">
      <source>Key</source>
      <comment>ValueListEditor1.TitleCaptions.Strings[0]</comment>
      <translation>键</translation>
    </message>
    <message id="ValueListEditor1.TitleCaptions.Strings[1]">
      <source>Value</source>
      <comment>ValueListEditor1.TitleCaptions.Strings[1]</comment>
      <translation>值</translation>
    </message>
    <message id="ValueListEditor1.Strings.Strings[0]">
      <source>Item 1=I love you</source>
      <comment>ValueListEditor1.Strings.Strings[0]</comment>
      <translation>项1=我爱你</translation>
    </message>
    <message id="ValueListEditor1.Strings.Strings[1]">
      <source>Item 2=You love me</source>
      <comment>ValueListEditor1.Strings.Strings[1]</comment>
      <translation>项2=你爱我</translation>
    </message>
    <message id="LabeledEdit1.Hint">
      <source></source>
      <comment>LabeledEdit1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="LabeledEdit1.Text">
      <source>Text</source>
      <comment>LabeledEdit1.Text</comment>
      <translation>文本</translation>
    </message>
    <message id="LabeledEdit1.EditLabel.Caption">
      <source>Labelled edit</source>
      <comment>LabeledEdit1.EditLabel.Caption</comment>
      <translation>带标签的编辑框</translation>
    </message>
    <message id="TabSheet3.Caption">
      <source>Tabs and text</source>
      <comment>TabSheet3.Caption</comment>
      <translation>标签页与文本</translation>
    </message>
    <message id="TabSheet3.Hint">
      <source></source>
      <comment>TabSheet3.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="TabControl1.Hint">
      <source></source>
      <comment>TabControl1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="TabControl1.Tabs.Strings[0]">
      <source>Tab 0</source>
      <comment>TabControl1.Tabs.Strings[0]</comment>
      <translation>标签 0</translation>
    </message>
    <message id="TabControl1.Tabs.Strings[1]">
      <source>Tab 1</source>
      <comment>TabControl1.Tabs.Strings[1]</comment>
      <translation>标签 1</translation>
    </message>
    <message id="TabControl1.Tabs.Strings[2]">
      <source>Tab 2</source>
      <comment>TabControl1.Tabs.Strings[2]</comment>
      <translation>标签 2</translation>
    </message>
    <message id="TabControl1.Tabs.Strings[3]">
      <source>Tab 3</source>
      <comment>TabControl1.Tabs.Strings[3]</comment>
      <translation>标签 3</translation>
    </message>
    <message id="RichEdit1.Hint">
      <source></source>
      <comment>RichEdit1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="RichEdit1.Lines.String[0]">
      <source>Rich text</source>
      <comment>RichEdit1.Lines.String[0]</comment>
      <translation>富文本</translation>
    </message>
    <message id="TabSet1.Hint">
      <source></source>
      <comment>TabSet1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="TabSet1.Tabs.Strings[0]">
      <source>Sheet 0</source>
      <comment>TabSet1.Tabs.Strings[0]</comment>
      <translation>页签 0</translation>
    </message>
    <message id="TabSet1.Tabs.Strings[1]">
      <source>Sheet 1</source>
      <comment>TabSet1.Tabs.Strings[1]</comment>
      <translation>页签 1</translation>
    </message>
    <message id="TabSet1.Tabs.Strings[2]">
      <source>Sheet 2</source>
      <comment>TabSet1.Tabs.Strings[2]</comment>
      <translation>页签 2</translation>
    </message>
    <message id="TabSet1.Tabs.Strings[3]">
      <source>Sheet 3</source>
      <comment>TabSet1.Tabs.Strings[3]</comment>
      <translation>页签 3</translation>
    </message>
    <message id="TabbedNotebook1.Hint">
      <source></source>
      <comment>TabbedNotebook1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="TabbedNotebook1.Pages.Strings[0]">
      <source>Page 0</source>
      <comment>TabbedNotebook1.Pages.Strings[0]</comment>
      <translation>页面 0</translation>
    </message>
    <message id="TabbedNotebook1.Pages.Strings[1]">
      <source>Page 1</source>
      <comment>TabbedNotebook1.Pages.Strings[1]</comment>
      <translation>页面 1</translation>
    </message>
    <message id="TabbedNotebook1.Pages.Strings[2]">
      <source>Page 2</source>
      <comment>TabbedNotebook1.Pages.Strings[2]</comment>
      <translation>页面 2</translation>
    </message>
    <message id="Header1.Hint">
      <source></source>
      <comment>Header1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Header1.Sections.Strings[0]">
      <source>Column 0</source>
      <comment>Header1.Sections.Strings[0]</comment>
      <translation>列 0</translation>
    </message>
    <message id="Header1.Sections.Strings[1]">
      <source>Column 1</source>
      <comment>Header1.Sections.Strings[1]</comment>
      <translation>列 1</translation>
    </message>
    <message id="Header1.Sections.Strings[2]">
      <source>Column 2</source>
      <comment>Header1.Sections.Strings[2]</comment>
      <translation>列 2</translation>
    </message>
    <message id="TabSheet4.Caption">
      <source>Empty page</source>
      <comment>TabSheet4.Caption</comment>
      <translation>空白页</translation>
    </message>
    <message id="TabSheet4.Hint">
      <source></source>
      <comment>TabSheet4.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ToolBar1.Caption">
      <source>Toolbar</source>
      <comment>ToolBar1.Caption</comment>
      <translation>工具栏</translation>
    </message>
    <message id="ToolBar1.Hint">
      <source></source>
      <comment>ToolBar1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ToolButton1.Caption">
      <source>New</source>
      <comment>ToolButton1.Caption</comment>
      <translation>新建</translation>
    </message>
    <message id="ToolButton1.Hint">
      <source></source>
      <comment>ToolButton1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ToolButton2.Caption">
      <source>Open</source>
      <comment>ToolButton2.Caption</comment>
      <translation>打开</translation>
    </message>
    <message id="ToolButton2.Hint">
      <source></source>
      <comment>ToolButton2.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="ToolButton3.Caption">
      <source>Save</source>
      <comment>ToolButton3.Caption</comment>
      <translation>保存</translation>
    </message>
    <message id="ToolButton3.Hint">
      <source></source>
      <comment>ToolButton3.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="StatusBar1.Hint">
      <source></source>
      <comment>StatusBar1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="StatusBar1.SimpleText">
      <source></source>
      <comment>StatusBar1.SimpleText</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="StatusBar1.Panels.Panels[0].Text">
      <source>Ready</source>
      <comment>StatusBar1.Panels.Panels[0].Text</comment>
      <translation>就绪</translation>
    </message>
    <message id="StatusBar1.Panels.Panels[1].Text">
      <source>English</source>
      <comment>StatusBar1.Panels.Panels[1].Text</comment>
      <translation>简体中文</translation>
    </message>
    <message id="StatusBar1.Panels.Panels[2].Text">
      <source>Caps</source>
      <comment>StatusBar1.Panels.Panels[2].Text</comment>
      <translation>大写</translation>
    </message>
    <message id="Button1.Caption">
      <source>Save language data</source>
      <comment>Button1.Caption</comment>
      <translation>保存语言数据</translation>
    </message>
    <message id="Button1.Hint">
      <source></source>
      <comment>Button1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Button2.Caption">
      <source>Dialog</source>
      <comment>Button2.Caption</comment>
      <translation>对话框</translation>
    </message>
    <message id="Button2.Hint">
      <source></source>
      <comment>Button2.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="File1.Caption">
      <source>&amp;File</source>
      <comment>File1.Caption</comment>
      <translation>文件(&amp;F)</translation>
    </message>
    <message id="File1.Hint">
      <source></source>
      <comment>File1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="New1.Caption">
      <source>&amp;New</source>
      <comment>New1.Caption</comment>
      <translation>新建(&amp;N)</translation>
    </message>
    <message id="New1.Hint">
      <source></source>
      <comment>New1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Open1.Caption">
      <source>&amp;Open...</source>
      <comment>Open1.Caption</comment>
      <translation>打开(&amp;O)...</translation>
    </message>
    <message id="Open1.Hint">
      <source></source>
      <comment>Open1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Save1.Caption">
      <source>&amp;Save</source>
      <comment>Save1.Caption</comment>
      <translation>保存(&amp;S)</translation>
    </message>
    <message id="Save1.Hint">
      <source></source>
      <comment>Save1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="SaveAs1.Caption">
      <source>Save &amp;As...</source>
      <comment>SaveAs1.Caption</comment>
      <translation>另存为(&amp;A)...</translation>
    </message>
    <message id="SaveAs1.Hint">
      <source></source>
      <comment>SaveAs1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Print1.Caption">
      <source>&amp;Print...</source>
      <comment>Print1.Caption</comment>
      <translation>打印(&amp;P)...</translation>
    </message>
    <message id="Print1.Hint">
      <source></source>
      <comment>Print1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="PrintSetup1.Caption">
      <source>P&amp;rint Setup...</source>
      <comment>PrintSetup1.Caption</comment>
      <translation>打印设置(&amp;R)...</translation>
    </message>
    <message id="PrintSetup1.Hint">
      <source></source>
      <comment>PrintSetup1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Exit1.Caption">
      <source>E&amp;xit</source>
      <comment>Exit1.Caption</comment>
      <translation>退出(&amp;X)</translation>
    </message>
    <message id="Exit1.Hint">
      <source></source>
      <comment>Exit1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Edit1.Caption">
      <source>&amp;Edit</source>
      <comment>Edit1.Caption</comment>
      <translation>编辑(&amp;E)</translation>
    </message>
    <message id="Edit1.Hint">
      <source></source>
      <comment>Edit1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Undo1.Caption">
      <source>&amp;Undo</source>
      <comment>Undo1.Caption</comment>
      <translation>撤销(&amp;U)</translation>
    </message>
    <message id="Undo1.Hint">
      <source></source>
      <comment>Undo1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Repeatcommand1.Caption">
      <source>&amp;Repeat &lt;command&gt;</source>
      <comment>Repeatcommand1.Caption</comment>
      <translation>重复命令(&amp;R)</translation>
    </message>
    <message id="Repeatcommand1.Hint">
      <source></source>
      <comment>Repeatcommand1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Cut1.Caption">
      <source>Cu&amp;t</source>
      <comment>Cut1.Caption</comment>
      <translation>剪切(&amp;T)</translation>
    </message>
    <message id="Cut1.Hint">
      <source></source>
      <comment>Cut1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Copy1.Caption">
      <source>&amp;Copy</source>
      <comment>Copy1.Caption</comment>
      <translation>复制(&amp;C)</translation>
    </message>
    <message id="Copy1.Hint">
      <source></source>
      <comment>Copy1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Paste1.Caption">
      <source>&amp;Paste</source>
      <comment>Paste1.Caption</comment>
      <translation>粘贴(&amp;P)</translation>
    </message>
    <message id="Paste1.Hint">
      <source></source>
      <comment>Paste1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="PasteSpecial1.Caption">
      <source>Paste &amp;Special...</source>
      <comment>PasteSpecial1.Caption</comment>
      <translation>选择性粘贴(&amp;S)...</translation>
    </message>
    <message id="PasteSpecial1.Hint">
      <source></source>
      <comment>PasteSpecial1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Find1.Caption">
      <source>&amp;Find...</source>
      <comment>Find1.Caption</comment>
      <translation>查找(&amp;F)...</translation>
    </message>
    <message id="Find1.Hint">
      <source></source>
      <comment>Find1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Replace1.Caption">
      <source>R&amp;eplace...</source>
      <comment>Replace1.Caption</comment>
      <translation>替换(&amp;E)...</translation>
    </message>
    <message id="Replace1.Hint">
      <source></source>
      <comment>Replace1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="GoTo1.Caption">
      <source>&amp;Go To...</source>
      <comment>GoTo1.Caption</comment>
      <translation>转到(&amp;G)...</translation>
    </message>
    <message id="GoTo1.Hint">
      <source></source>
      <comment>GoTo1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Links1.Caption">
      <source>Lin&amp;ks...</source>
      <comment>Links1.Caption</comment>
      <translation>链接(&amp;K)...</translation>
    </message>
    <message id="Links1.Hint">
      <source></source>
      <comment>Links1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Object1.Caption">
      <source>&amp;Object</source>
      <comment>Object1.Caption</comment>
      <translation>对象(&amp;O)</translation>
    </message>
    <message id="Object1.Hint">
      <source></source>
      <comment>Object1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="L1.Caption">
      <source>&amp;Languages</source>
      <comment>L1.Caption</comment>
      <translation>语言(&amp;L)</translation>
    </message>
    <message id="L1.Hint">
      <source></source>
      <comment>L1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="E1.Caption">
      <source>English</source>
      <comment>E1.Caption</comment>
      <translation>English</translation>
    </message>
    <message id="E1.Hint">
      <source></source>
      <comment>E1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="N7.Caption">
      <source>简体中文</source>
      <comment>N7.Caption</comment>
      <translation>简体中文</translation>
    </message>
    <message id="N7.Hint">
      <source></source>
      <comment>N7.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="S1.Caption">
      <source>Select language file...</source>
      <comment>S1.Caption</comment>
      <translation>选择语言文件...</translation>
    </message>
    <message id="S1.Hint">
      <source></source>
      <comment>S1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="N9.Caption">
      <source>Lan&amp;guage files</source>
      <comment>N9.Caption</comment>
      <translation>语言文件(&amp;G)</translation>
    </message>
    <message id="N9.Hint">
      <source></source>
      <comment>N9.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="FL.Caption">
      <source>Files in this folder</source>
      <comment>FL.Caption</comment>
      <translation>本文件夹的语言文件</translation>
    </message>
    <message id="FL.Hint">
      <source></source>
      <comment>FL.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Help1.Caption">
      <source>&amp;Help</source>
      <comment>Help1.Caption</comment>
      <translation>帮助(&amp;H)</translation>
    </message>
    <message id="Help1.Hint">
      <source></source>
      <comment>Help1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="Contents1.Caption">
      <source>&amp;Contents</source>
      <comment>Contents1.Caption</comment>
      <translation>目录(&amp;C)</translation>
    </message>
    <message id="Contents1.Hint">
      <source></source>
      <comment>Contents1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="SearchforHelpOn1.Caption">
      <source>&amp;Search for Help On...</source>
      <comment>SearchforHelpOn1.Caption</comment>
      <translation>搜索帮助主题(&amp;S)...</translation>
    </message>
    <message id="SearchforHelpOn1.Hint">
      <source></source>
      <comment>SearchforHelpOn1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="HowtoUseHelp1.Caption">
      <source>&amp;How to Use Help</source>
      <comment>HowtoUseHelp1.Caption</comment>
      <translation>如何使用帮助(&amp;H)</translation>
    </message>
    <message id="HowtoUseHelp1.Hint">
      <source></source>
      <comment>HowtoUseHelp1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="About1.Caption">
      <source>&amp;About...</source>
      <comment>About1.Caption</comment>
      <translation>关于(&amp;A)...</translation>
    </message>
    <message id="About1.Hint">
      <source></source>
      <comment>About1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="C1.Caption">
      <source>English</source>
      <comment>C1.Caption</comment>
      <translation>English</translation>
    </message>
    <message id="C1.Hint">
      <source></source>
      <comment>C1.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="N6.Caption">
      <source>简体中文</source>
      <comment>N6.Caption</comment>
      <translation>简体中文</translation>
    </message>
    <message id="N6.Hint">
      <source></source>
      <comment>N6.Hint</comment>
      <translation type="unfinished"></translation>
    </message>
    <message id="OpenDialog1.Title">
      <source>Open language file</source>
      <comment>OpenDialog1.Title</comment>
      <translation>打开语言文件</translation>
    </message>
    <message id="SaveDialog1.Title">
      <source>Save current language data</source>
      <comment>SaveDialog1.Title</comment>
      <translation>保存当前语言数据</translation>
    </message>
  </context>
</TS>
