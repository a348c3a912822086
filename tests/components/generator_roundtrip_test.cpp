// What the generator writes, the language component reads back: a form of
// every class of the visual library is saved, every text it saved is then
// changed, and loading the saved file must bring every text back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MLDesignUtil.h"
#include "MultiLanguages.h"
#include "forms.h"
#include "generator_fixtures.h"
#include "registerclasses.h"
#include "sysutils.h"
#include "test_files.h"

namespace {

// One test loads this definition into a form and saves it three times: as loaded, after
// overwriting its nonempty texts through SetObjectProp, and after SetLanguageFile has read the
// first file back. The second save must differ from the first wherever a text was changed, which
// shows that the change took hold; the third must equal the first. FormEntries splits each file
// into entries that are compared by position, so the walk must write them in the same order each
// time. In the definition, #26631 and the like are characters given by their codes.
constexpr const char* kEveryClass = R"(object Form1: TForm
  Caption = 'Main window'
  Menu = MainMenu1
  object ToolBar1: TToolBar
    Caption = 'ToolBar1'
    Hint = 'Tools'
    ShowCaptions = True
    object ToolButton1: TToolButton
      Caption = 'New'
      Hint = 'A new file'
    end
  end
  object PageControl1: TPageControl
    Hint = 'Pages'
    object TabSheet1: TTabSheet
      Caption = 'Texts'
      object Label1: TLabel
        Caption = 'Label1'
        Hint = #26631#31614
      end
      object Edit1: TEdit
        Text = 'Edit1'
      end
      object Memo1: TMemo
        Lines.Strings = (
          'first line'
          'second line')
      end
      object RichEdit1: TRichEdit
        Lines.Strings = (
          'rich line')
      end
      object LabeledEdit1: TLabeledEdit
        EditLabel.Caption = 'Labelled'
        Text = 'labelled text'
      end
      object StaticText1: TStaticText
        Caption = 'StaticText1'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Buttons'
      object Button1: TButton
        Caption = 'Save language data'
      end
      object BitBtn1: TBitBtn
        Caption = 'BitBtn1'
      end
      object SpeedButton1: TSpeedButton
        Caption = 'SpeedButton1'
      end
      object CheckBox1: TCheckBox
        Caption = 'CheckBox1'
      end
      object RadioButton1: TRadioButton
        Caption = 'RadioButton1'
      end
      object GroupBox1: TGroupBox
        Caption = 'GroupBox1'
        object Panel1: TPanel
          Caption = 'Panel1'
        end
      end
      object RadioGroup1: TRadioGroup
        Caption = 'RadioGroup1'
        Items.Strings = (
          'RadioButton0'
          'RadioButton1')
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Lists'
      object ListBox1: TListBox
        Items.Strings = (
          'ListItem0'
          'ListItem1')
      end
      object CheckListBox1: TCheckListBox
        Items.Strings = (
          #22810#36873'0')
      end
      object ComboBox1: TComboBox
        Text = 'ComboBox1'
        Items.Strings = (
          'ComboBoxItem0'
          'ComboBoxItem1')
      end
      object ValueListEditor1: TValueListEditor
        Strings.Strings = (
          #39033'1='#25105#29233#20320
          'key2=value2')
      end
      object ListView1: TListView
        ViewStyle = vsReport
        Columns = <
          item
            Caption = 'Column0'
          end
          item
            Caption = 'Column1'
          end>
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Tabs'
      object TabControl1: TTabControl
        Tabs.Strings = (
          'TabControl0'
          'TabControl1')
      end
      object TabSet1: TTabSet
        Tabs.Strings = (
          'TabSet0')
      end
      object TabbedNotebook1: TTabbedNotebook
        Pages.Strings = (
          'Page0'
          'Page1')
      end
      object Header1: THeader
        Sections.Strings = (
          'Header0'
          'Header1')
      end
      object HeaderControl1: THeaderControl
        Sections = <
          item
            Text = 'Section0'
          end
          item
            Text = 'Section1'
          end>
      end
    end
  end
  object StatusBar1: TStatusBar
    SimpleText = 'simple'
    Panels = <
      item
        Text = 'StatusPanel0'
      end
      item
        Text = 'StatusPanel1'
      end>
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        Hint = 'Opens a file'
      end
      object N1: TMenuItem
        Caption = '-'
        Hint = 'never written'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object Chinese1: TMenuItem
      Caption = 'Chinese'
    end
  end
  object OpenDialog1: TOpenDialog
    Title = 'Open a file'
  end
  object SaveDialog1: TSaveDialog
    Title = #20445#23384
  end
  object OpenPictureDialog1: TOpenPictureDialog
    Title = 'Open a picture'
  end
  object SavePictureDialog1: TSavePictureDialog
    Title = 'Save a picture'
  end
end
)";

// One saved line in three parts: "Memo1.Lines.String[1]=second line" becomes Memo1,
// Lines.String[1] and "second line".
struct Entry {
  std::string component;
  std::string path;
  std::string value;
};

// The entries of the form section, each key split at its first ".".
std::vector<Entry> FormEntries(const std::string& file) {
  std::vector<Entry> entries;
  for (const std::string& line : SectionLines(file, "Form1")) {
    // Only the first "=" ends the key, because a value may hold more of them:
    // "ValueListEditor1.Strings.Strings[0]=项1=我爱你" keeps 项1=我爱你 as its value.
    const std::size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    // The component name has no dot, so everything after the first one is the property path, later
    // dots included. This is the form SetObjectProp takes.
    const std::size_t dot = key.find('.');
    entries.push_back({key.substr(0, dot), key.substr(dot + 1), line.substr(equals + 1)});
  }
  return entries;
}

// Holds the loaded form together with the two components under test, which the form owns: ml reads
// language files and gen writes them.
class GeneratorRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // The definition names its classes as text, so they have to be registered before it is read.
    RegisterStandardClasses();
    form.InitFromDefinition(kEveryClass, "EveryClass.dfm");
    // Both components are added after the definition is loaded and belong to the form being saved,
    // so the walk meets them too; the test checks that they leave no entries.
    ml = new TMultiLanguages(&form);
    ml->SetName("MultiLanguages1");
    gen = new TGenLangFile(&form);
    gen->SetName("GenLangFile1");
  }

  // Finds the component an entry belongs to. The form's own entries carry its name as well, and it
  // is not among the components it owns, so it is compared first. An unknown name gives null,
  // which the caller checks.
  TComponent* Named(const std::string& name) {
    return SameText(name, form.Name()) ? &form : form.FindComponent(name);
  }

  TempFolder folder;
  // Members are destroyed in reverse order, so the form goes before the folder and takes ml and
  // gen with it; the two pointers must not be deleted separately.
  TForm form{nullptr};
  TMultiLanguages* ml = nullptr;
  TGenLangFile* gen = nullptr;
};

TEST_F(GeneratorRoundTrip, EveryTextSavedComesBackWhenTheFileIsLoaded) {
  const std::string first = folder.File("first.lg");
  gen->SaveFormLanguage(&form, first);
  const std::vector<Entry> saved = FormEntries(first);

  // Every class's texts are there, and nothing of what a form does not show.
  std::vector<std::string> keys;
  for (const Entry& e : saved) keys.push_back(e.component + "." + e.path);
  // Many of the list entries ask for index 1, which shows that the walk goes past the first line.
  // TitleCaptions is not set in the definition, so that text comes from the control itself. The
  // memo and rich edit keys say String where the other lists say Strings.
  for (const char* expected :
       {"Form1.Caption", "ToolBar1.Caption", "ToolButton1.Hint", "PageControl1.Hint", "TabSheet1.Caption",
        "Label1.Hint", "Edit1.Text", "Memo1.Lines.String[1]", "RichEdit1.Lines.String[0]",
        "LabeledEdit1.EditLabel.Caption", "LabeledEdit1.Text", "StaticText1.Caption", "Button1.Caption",
        "BitBtn1.Caption", "SpeedButton1.Caption", "CheckBox1.Caption", "RadioButton1.Caption",
        "GroupBox1.Caption", "Panel1.Caption", "RadioGroup1.Items.Strings[1]", "ListBox1.Items.Strings[1]",
        "CheckListBox1.Items.Strings[0]", "ComboBox1.Text", "ComboBox1.Items.Strings[1]",
        "ValueListEditor1.TitleCaptions.Strings[1]", "ValueListEditor1.Strings.Strings[0]",
        "ListView1.Columns.Columns[1].Caption", "TabControl1.Tabs.Strings[1]", "TabSet1.Tabs.Strings[0]",
        "TabbedNotebook1.Pages.Strings[1]", "Header1.Sections.Strings[1]",
        "HeaderControl1.Sections.Sections[1].Text", "StatusBar1.SimpleText", "StatusBar1.Panels.Panels[1].Text",
        "File1.Caption", "Open1.Hint", "Exit1.Caption", "Chinese1.Caption", "OpenDialog1.Title",
        "SaveDialog1.Title", "OpenPictureDialog1.Title", "SavePictureDialog1.Title"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), expected), keys.end()) << expected;
  }
  for (const std::string& key : keys) {
    // Searching backwards from position 0 can match only at the start, so the result is 0 exactly
    // when the key begins with the prefix. The dot in the prefix keeps a longer name such as N10
    // from matching.
    EXPECT_NE(key.rfind("N1.", 0), 0u) << "a menu separator wrote " << key;
    // The menu itself shows no text, while its items, such as File1, are expected above.
    EXPECT_NE(key.rfind("MainMenu1.", 0), 0u) << key;
    EXPECT_NE(key.rfind("GenLangFile1.", 0), 0u) << key;
    EXPECT_NE(key.rfind("MultiLanguages1.", 0), 0u) << key;
  }
  for (const Entry& e : saved) {
    if (e.component + "." + e.path == "ValueListEditor1.Strings.Strings[0]") {
      // The row of the value list is saved whole, with its own "=" and its characters outside
      // ASCII intact.
      EXPECT_EQ(e.value, "项1=我爱你");
    }
  }

  // Change every text that a load would set again (a load skips empty ones).
  int changed = 0;
  for (const Entry& e : saved) {
    if (e.value.empty()) continue;
    SCOPED_TRACE(e.component + "." + e.path);
    TComponent* component = Named(e.component);
    // Stops the test here, since the next call needs a component to set the text on.
    ASSERT_NE(component, nullptr);
    // The counter gives each text a value of its own: the first nonempty one becomes "changed 0",
    // the next "changed 1". The path is passed just as the generator wrote it, so each written key
    // must also work for setting.
    ml->SetObjectProp(component, e.path, "changed " + IntToStr(changed++));
  }
  // Each save gets a new file. Entries already in a file keep their place and are updated there,
  // so saving over the first would hide the walk's order and destroy the texts to be loaded later.
  const std::string changedFile = folder.File("changed.lg");
  gen->SaveFormLanguage(&form, changedFile);
  const std::vector<Entry> whileChanged = FormEntries(changedFile);
  // The loop below indexes both lists by the same number, so a difference in length has to end the
  // test first.
  ASSERT_EQ(whileChanged.size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    SCOPED_TRACE(saved[i].component + "." + saved[i].path);
    // Empty texts were not changed above, so they would be equal in both files.
    if (!saved[i].value.empty()) {
      EXPECT_NE(whileChanged[i].value, saved[i].value);
    }
  }

  // The first file still holds the original texts, as the changed ones went elsewhere. Setting it
  // as the language file also applies it to the form.
  ml->SetLanguageFile(first);
  const std::string second = folder.File("second.lg");
  gen->SaveFormLanguage(&form, second);
  const std::vector<Entry> reloaded = FormEntries(second);
  ASSERT_EQ(reloaded.size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    SCOPED_TRACE(saved[i].component + "." + saved[i].path);
    // Component and path are compared as well as value, so entries that moved or swapped places
    // cannot pass by having equal texts.
    EXPECT_EQ(reloaded[i].component, saved[i].component);
    EXPECT_EQ(reloaded[i].path, saved[i].path);
    // Empty values take part here: neither the change nor the load touched them, so they must
    // still be empty.
    EXPECT_EQ(reloaded[i].value, saved[i].value);
  }
}

}  // namespace
