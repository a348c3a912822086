object Form1: TForm1
  Left = 218
  Top = 101
  ClientWidth = 527
  ClientHeight = 392
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  OnCreate = FormCreate
  object PageControl1: TPageControl
    Left = 0
    Top = 29
    Width = 527
    Height = 308
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = 'TabSheet1'
      object Label1: TLabel
        Left = 8
        Top = 8
        Width = 185
        Height = 16
        Caption = 'Label1'
      end
      object Label2: TLabel
        Left = 8
        Top = 30
        Width = 185
        Height = 16
        Caption = 'Label2'
      end
      object Memo1: TMemo
        Left = 8
        Top = 52
        Width = 185
        Height = 90
        Lines.Strings = (
          'Memo1')
      end
      object CheckBox1: TCheckBox
        Left = 208
        Top = 8
        Width = 150
        Height = 17
        Caption = 'CheckBox1'
      end
      object CheckBox2: TCheckBox
        Left = 208
        Top = 32
        Width = 150
        Height = 17
        Caption = 'CheckBox2'
      end
      object RadioButton2: TRadioButton
        Left = 208
        Top = 56
        Width = 305
        Height = 17
        Caption = 'RadioButton2'
      end
      object ListBox1: TListBox
        Left = 8
        Top = 150
        Width = 185
        Height = 100
      end
      object ComboBox1: TComboBox
        Left = 208
        Top = 108
        Width = 150
        Height = 21
        Text = 'ComboBox1'
        Items.Strings = (
          'ComboBoxItem0'
          'ComboBoxItem1'
          'ComboBoxItem2'
          'ComboBoxItem3')
      end
      object GroupBox1: TGroupBox
        Left = 208
        Top = 168
        Width = 305
        Height = 100
        Caption = 'GroupBox1'
        object CheckBox3: TCheckBox
          Left = 8
          Top = 20
          Width = 289
          Height = 17
          Caption = 'CheckBox3'
        end
        object CheckBox4: TCheckBox
          Left = 8
          Top = 44
          Width = 289
          Height = 17
          Caption = 'CheckBox4'
        end
        object CheckBox5: TCheckBox
          Left = 8
          Top = 68
          Width = 289
          Height = 17
          Caption = 'CheckBox5'
        end
      end
      object Edit2: TEdit
        Left = 208
        Top = 140
        Width = 150
        Height = 21
        Text = 'Edit2'
      end
      object RadioButton1: TRadioButton
        Left = 208
        Top = 80
        Width = 305
        Height = 17
        Caption = 'RadioButton1'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'TabSheet2'
      object SpeedButton1: TSpeedButton
        Left = 8
        Top = 8
        Width = 150
        Height = 25
        Caption = 'SpeedButton1'
      end
      object RadioGroup1: TRadioGroup
        Left = 8
        Top = 40
        Width = 150
        Height = 105
        Caption = 'RadioGroup1'
        Items.Strings = (
          'RadioButton0'
          'RadioButton1'
          'RadioButton2')
      end
      object Panel1: TPanel
        Left = 8
        Top = 152
        Width = 150
        Height = 41
        Caption = 'Panel1'
      end
      object BitBtn1: TBitBtn
        Left = 8
        Top = 200
        Width = 150
        Height = 25
        Caption = 'BitBtn1'
      end
      object CheckListBox1: TCheckListBox
        Left = 168
        Top = 8
        Width = 150
        Height = 97
        Items.Strings = (
          '多选列表框项0'
          '多选列表框项1'
          '多选列表框项2'
          '多选列表框项3')
      end
      object StaticText1: TStaticText
        Left = 168
        Top = 112
        Width = 150
        Height = 17
        Caption = 'StaticText1'
      end
      object ValueListEditor1: TValueListEditor
        Left = 328
        Top = 8
        Width = 185
        Height = 100
        Strings.Strings = (
          '项1=我爱你'
          '项2=你爱我')
      end
      object LabeledEdit1: TLabeledEdit
        Left = 328
        Top = 140
        Width = 150
        Height = 21
        EditLabel.Width = 150
        EditLabel.Height = 13
        EditLabel.Caption = 'LabeledEdit1'
        LabelSpacing = 3
        Text = 'Text'
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'TabSheet3'
      object TabControl1: TTabControl
        Left = 8
        Top = 8
        Width = 505
        Height = 60
        Tabs.Strings = (
          'TabControl0'
          'TabControl1'
          'TabControl2'
          'TabControl3')
        TabIndex = 0
      end
      object RichEdit1: TRichEdit
        Left = 8
        Top = 76
        Width = 250
        Height = 60
        Font.Charset = GB2312_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        Lines.Strings = (
          'RichEdit1')
        ParentFont = False
      end
      object TabSet1: TTabSet
        Left = 8
        Top = 176
        Width = 505
        Height = 21
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        Tabs.Strings = (
          'TabSet0'
          'TabSet1'
          'TabSet2'
          'TabSet3')
        TabIndex = 0
      end
      object TabbedNotebook1: TTabbedNotebook
        Left = 268
        Top = 76
        Width = 245
        Height = 92
        PageIndex = 2
        TabFont.Charset = DEFAULT_CHARSET
        TabFont.Color = clBtnText
        TabFont.Height = -11
        TabFont.Name = 'MS Sans Serif'
        TabFont.Style = []
        Pages.Strings = (
          'Page0'
          'Page1'
          'Page2')
      end
      object Header1: THeader
        Left = 8
        Top = 208
        Width = 505
        Height = 20
        Sections.Strings = (
          'Header0'
          'Header1'
          'Header2')
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'TabSheet4'
    end
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 527
    Height = 29
    ButtonHeight = 21
    ButtonWidth = 65
    Caption = 'ToolBar1'
    ShowCaptions = True
    object ToolButton1: TToolButton
      Left = 0
      Top = 2
      Caption = 'ToolButton1'
    end
    object ToolButton2: TToolButton
      Left = 65
      Top = 2
      Caption = 'ToolButton2'
    end
    object ToolButton3: TToolButton
      Left = 130
      Top = 2
      Caption = 'ToolButton3'
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 373
    Width = 527
    Height = 19
    Panels = <
      item
        Text = 'StatusPanel0'
        Width = 100
      end
      item
        Text = 'StatusPanel1'
        Width = 100
      end
      item
        Text = 'StatusPanel2'
        Width = 100
      end>
    SimplePanel = False
  end
  object Button1: TButton
    Left = 368
    Top = 343
    Width = 150
    Height = 25
    Caption = 'Save language data'
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 8
    Top = 343
    Width = 150
    Height = 25
    Caption = 'Dialog'
    OnClick = Button2Click
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object New1: TMenuItem
        Caption = '&New'
      end
      object Open1: TMenuItem
        Caption = '&Open...'
      end
      object Save1: TMenuItem
        Caption = '&Save'
      end
      object SaveAs1: TMenuItem
        Caption = 'Save &As...'
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Print1: TMenuItem
        Caption = '&Print...'
      end
      object PrintSetup1: TMenuItem
        Caption = 'P&rint Setup...'
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        OnClick = Exit1Click
      end
    end
    object Edit1: TMenuItem
      Caption = '&Edit'
      object Undo1: TMenuItem
        Caption = '&Undo'
        ShortCut = 16474
      end
      object Repeatcommand1: TMenuItem
        Caption = '&Repeat <command>'
      end
      object N5: TMenuItem
        Caption = '-'
      end
      object Cut1: TMenuItem
        Caption = 'Cu&t'
        ShortCut = 16472
      end
      object Copy1: TMenuItem
        Caption = '&Copy'
        ShortCut = 16451
      end
      object Paste1: TMenuItem
        Caption = '&Paste'
        ShortCut = 16470
      end
      object PasteSpecial1: TMenuItem
        Caption = 'Paste &Special...'
      end
      object N4: TMenuItem
        Caption = '-'
      end
      object Find1: TMenuItem
        Caption = '&Find...'
      end
      object Replace1: TMenuItem
        Caption = 'R&eplace...'
      end
      object GoTo1: TMenuItem
        Caption = '&Go To...'
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object Links1: TMenuItem
        Caption = 'Lin&ks...'
      end
      object Object1: TMenuItem
        Caption = '&Object'
      end
    end
    object L1: TMenuItem
      Caption = 'Languages'
      object E1: TMenuItem
        Caption = 'English'
        OnClick = E1Click
      end
      object N7: TMenuItem
        Caption = '简体中文'
        OnClick = N7Click
      end
      object N8: TMenuItem
        Caption = '-'
      end
      object S1: TMenuItem
        Caption = 'SelectLanguage'
        OnClick = S1Click
      end
    end
    object N9: TMenuItem
      Caption = '新菜单'
      object FL: TMenuItem
        Caption = '语言文件列表'
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object Contents1: TMenuItem
        Caption = '&Contents'
      end
      object SearchforHelpOn1: TMenuItem
        Caption = '&Search for Help On...'
      end
      object HowtoUseHelp1: TMenuItem
        Caption = '&How to Use Help'
      end
      object About1: TMenuItem
        Caption = '&About...'
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object C1: TMenuItem
      Caption = 'English'
      OnClick = E1Click
    end
    object N6: TMenuItem
      Caption = '简体中文'
      OnClick = N7Click
    end
  end
  object OpenDialog1: TOpenDialog
    Filter = '语言文件(*.lg)|*.lg|所有文件|*.*'
    Title = '打开语言文件'
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'lg'
    Filter = '语言文件(*.lg)|*.lg'
    Title = '保存当前语言数据'
  end
  object MultiLanguages1: TMultiLanguages
    About = 'About...'
    Charset = DEFAULT_CHARSET
    FilePath = '.\'
    FontName = 'MS Sans Serif'
    FontSize = 8
    MenuItem = FL
    ShowSelMenu = True
  end
  object GenLangFile1: TGenLangFile
    About = 'About...'
    Charset = DEFAULT_CHARSET
    FontName = 'MS Sans Serif'
    FontSize = 8
  end
end
