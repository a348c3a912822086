// The generator component itself: what it takes from its form, its rule
// list and how it is assigned, and the charset names of the header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFileRules.h"
#include "MLDesignUtil.h"
#include "font.h"
#include "formreader.h"
#include "forms.h"
#include "inifiles.h"
#include "registerclasses.h"
#include "test_files.h"

namespace {

// The built-in rules, one class per line, with "|" between the paths of a class that has several.
// The tests compare whole lists, so order and spelling both count.
const std::vector<std::string> kDefaultRules = {
    "TTabbedNotebook=Pages.Strings[#Index]",
    "TListBox=Items.Strings[#Index]",
    "TRadioGroup=Items.Strings[#Index]",
    "TCheckListBox=Items.Strings[#Index]",
    "TValueListEditor=TitleCaptions.Strings[#Index]|Strings.Strings[#Index]",
    "TLabeledEdit=EditLabel.Caption",
    "TListView=Columns.Columns[#Index].Caption",
    "TComboBox=Items.Strings[#Index]",
    "TStatusBar=SimpleText|Panels.Panels[#Index].Text",
    "TTabSet=Tabs.Strings[#Index]",
    "THeader=Sections.Strings[#Index]",
    "TTabControl=Tabs.Strings[#Index]",
    "THeaderControl=Sections.Sections[#Index].Text",
    "TMemo=Lines.String[#Index]",
    "TRichEdit=Lines.String[#Index]",
    "TOpenDialog=Title",
    "TSaveDialog=Title",
    "TOpenPictureDialog=Title",
    "TSavePictureDialog=Title",
};

// Gives each test a fresh form with a known font and a generator owned by that form.
class GeneratorComponent : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    // The font has to be set before the generator is created, because the constructor copies its
    // values and does not look at the form's font again.
    form->Font()->SetName("MS Sans Serif");
    form->Font()->SetSize(9);
    form->Font()->SetCharset(134);
    gen = new TGenLangFile(form);
    gen->SetName("GenLangFile1");
  }
  // Deleting the form also frees the generator it owns, so gen needs no delete of its own.
  void TearDown() override { delete form; }

  TForm* form = nullptr;
  TGenLangFile* gen = nullptr;
};

TEST_F(GeneratorComponent, StartsWithTheFormFontAndTheDefaultRules) {
  EXPECT_EQ(gen->Charset(), 134);
  EXPECT_EQ(gen->FontName(), "MS Sans Serif");
  EXPECT_EQ(gen->FontSize(), 9);
  EXPECT_EQ(gen->Title(), "");
  EXPECT_EQ(gen->About(), "About...");
  EXPECT_EQ(gen->ControlProps()->ToVector(), kDefaultRules);

  // Taken once: a later change of the form's font does not reach it.
  form->Font()->SetName("Arial");
  form->Font()->SetSize(14);
  EXPECT_EQ(gen->FontName(), "MS Sans Serif");
  EXPECT_EQ(gen->FontSize(), 9);
}

// The inherited Name and Tag come first, then the generator's own properties.
TEST_F(GeneratorComponent, PublishesItsPropertiesInDeclaredOrder) {
  std::vector<std::string> names;
  for (const TPropInfo* p : gen->ClassType().Props()) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "About", "Charset", "ControlProps", "FontName",
                                             "FontSize", "Title"}));
  EXPECT_EQ(GetPropInfo(gen, "ControlProps")->Kind, TTypeKind::tkClass);
  EXPECT_EQ(GetObjectProp(gen, "ControlProps"), gen->ControlProps());
  EXPECT_EQ(GetPropInfo(gen, "Charset")->Kind, TTypeKind::tkInteger);
}

TEST_F(GeneratorComponent, OwnerMustBeAForm) {
  // A plain component rather than a form, so the constructor's cast of its owner has to fail.
  TComponent notAForm(nullptr);
  try {
    new TGenLangFile(&notAForm);
    FAIL() << "a component that is no form was accepted as owner";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Invalid class typecast");
  }
  // A constructor that throws must not leave its half-built component in the owner's list.
  EXPECT_EQ(notAForm.ComponentCount(), 0);
  // A missing owner is refused too, but with a different exception from the one for an owner of
  // the wrong class.
  EXPECT_THROW(new TGenLangFile(nullptr), EComponentError);
}

TEST_F(GeneratorComponent, AssigningRulesCopiesLinesIntoItsOwnList) {
  TStrings* own = gen->ControlProps();
  TStringList rules({"TListBox=Items.Strings[#Index]", "TEdit=Text"});
  // Assigning through the property must act like SetControlProps: the generator's own list object
  // stays, as the pointer check shows, and only its lines change.
  SetObjectProp(gen, GetPropInfo(gen, "ControlProps"), &rules);
  EXPECT_EQ(gen->ControlProps(), own);
  EXPECT_EQ(own->ToVector(), rules.ToVector());
  rules.Add("TMemo=Lines.Strings[#Index]");
  EXPECT_EQ(own->Count(), 2) << "the list keeps copies, not the assigned list";

  // Null is refused on both routes, and the comparison after them shows that neither attempt
  // touched the two lines already held.
  EXPECT_THROW(gen->SetControlProps(nullptr), EConvertError);
  EXPECT_THROW(SetObjectProp(gen, GetPropInfo(gen, "ControlProps"), nullptr), EConvertError);
  EXPECT_EQ(own->ToVector(), (std::vector<std::string>{"TListBox=Items.Strings[#Index]", "TEdit=Text"}));

  // An empty list, unlike null, is a valid value and clears the rules.
  TStringList empty;
  gen->SetControlProps(&empty);
  EXPECT_EQ(own->Count(), 0);
}

TEST_F(GeneratorComponent, DefaultRulesGoAfterTheLinesAListHolds) {
  TStringList rules({"TListBox=Lines.Strings[#Index]"});
  TGenLangFile::GetSpecControllist(&rules);
  // One line held before plus 19 defaults makes 20. The default for TListBox is then at index 2,
  // behind the line at index 0, which is why the lookup below finds Lines.Strings.
  ASSERT_EQ(rules.Count(), 1 + static_cast<int>(kDefaultRules.size()));
  EXPECT_EQ(rules.Strings(0), "TListBox=Lines.Strings[#Index]");
  EXPECT_EQ(rules.Strings(1), kDefaultRules[0]);

  // The earlier line for a class wins over its default.
  gen->SetControlProps(&rules);
  std::string props;
  EXPECT_TRUE(gen->GetPropName("TListBox", props));
  EXPECT_EQ(props, "Lines.Strings[#Index]");
}

// A lookup compares the whole text before the first "=" without regard to letter case, and blanks
// count as part of it.
TEST_F(GeneratorComponent, RuleLookupByExactClassName) {
  TStringList rules({"NoEquals", "TEmpty=", "tlistbox=Items.Strings[#Index]", "TListBox=Second",
                     "TSpaced =Caption", "TTwo=A=B"});
  gen->SetControlProps(&rules);
  struct Case {
    const char* className;
    const char* props;
  } cases[] = {
      {"TListBox", "Items.Strings[#Index]"},  // letter case aside, first line wins
      {"TLISTBOX", "Items.Strings[#Index]"},
      {"TSpaced", ""},                        // the blank belongs to the name
      {"TSpaced ", "Caption"},
      {"NoEquals", ""},
      {"TEmpty", ""},
      {"TTwo", "A=B"},                        // the name ends at the first "="
      {"TUnknown", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    // Starting from a value no rule contains shows that a failed lookup empties the output instead
    // of leaving it alone.
    std::string props = "stale";
    // The result is expected to be true only when there is text after the "=", so "TEmpty=" counts
    // as not found, just like TUnknown.
    EXPECT_EQ(gen->GetPropName(c.className, props), *c.props != '\0');
    EXPECT_EQ(props, c.props);
  }
}

TEST_F(GeneratorComponent, StoredValuesReplaceTheCapturedOnes) {
  // Both registrations come before the reading, which has to resolve the name DEFAULT_CHARSET and
  // the class TGenLangFile from the text.
  RegisterStandardClasses();  // the charset names
  RegisterClass(TGenLangFile::StaticClass());
  TForm stored(nullptr);
  ReadComponentDefinition(
      "object Form1: TForm\n"
      "  object GenLangFile1: TGenLangFile\n"
      "    Charset = DEFAULT_CHARSET\n"
      "    ControlProps.Strings = (\n"
      "      'TEdit=Text')\n"
      "    FontName = 'MS Sans Serif'\n"
      "    FontSize = 8\n"
      "    Title = 'English'\n"
      "  end\n"
      "end\n",
      &stored, "stored");
  auto* stored1 = dynamic_cast<TGenLangFile*>(stored.FindComponent("GenLangFile1"));
  ASSERT_NE(stored1, nullptr);
  EXPECT_EQ(stored1->Charset(), 1);
  EXPECT_EQ(stored1->FontName(), "MS Sans Serif");
  EXPECT_EQ(stored1->FontSize(), 8);
  EXPECT_EQ(stored1->Title(), "English");
  // The stored line replaces the default rules the constructor put in; if reading only added to
  // them, there would be 20 lines here.
  EXPECT_EQ(stored1->ControlProps()->ToVector(), std::vector<std::string>{"TEdit=Text"});
}

// A charset without a name is written as its decimal number, so 3 becomes "3", and the reading
// side has to accept both forms.
TEST_F(GeneratorComponent, CharsetNamesAndNumbersReadBackAsTheSameCharset) {
  struct Case {
    int charset;
    const char* name;
  } named[] = {{0, "ANSI_CHARSET"}, {1, "DEFAULT_CHARSET"}, {2, "SYMBOL_CHARSET"}, {77, "MAC_CHARSET"},
               {134, "GB2312_CHARSET"}, {255, "OEM_CHARSET"}, {3, "3"}, {100, "100"}, {254, "254"}};
  for (const Case& c : named) {
    SCOPED_TRACE(c.charset);
    EXPECT_EQ(gen->GetCharsetName(static_cast<TFontCharset>(c.charset)), c.name);
  }

  // Every charset the header can carry, through the file and back.
  TempFolder folder;
  const std::string path = folder.File("charsets.lg");
  // The counter is an int so that it can pass 255 and end the loop. Each round writes to the same
  // file, so the text compared at the end is the result of 256 writes and carries the last
  // charset, 255, as OEM_CHARSET.
  for (int charset = 0; charset <= 255; ++charset) {
    SCOPED_TRACE(charset);
    gen->SetCharset(static_cast<TFontCharset>(charset));
    gen->GenLanguageFile(path);
    // Opened anew in each round, after the write, so that the value comes from the file just
    // generated.
    const TIniFile ini(path);
    const std::string written = ini.ReadString("General", "FontCharset", "<absent>");
    EXPECT_EQ(LanguageFile::CharsetFromName(written), charset) << written;
  }
  // Rewriting the header replaces its keys in place: one of each.
  EXPECT_EQ(TempFolder::ReadFile(path),
            "[General]\r\nTitle=\r\nFontName=MS Sans Serif\r\nFontCharset=OEM_CHARSET\r\nFontSize=9\r\n"
            "[Strings]\r\nstring=在这一段你加入自己的字串\r\n");
}

}  // namespace
