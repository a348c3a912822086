// Loading a language file: header font values, the form section, events,
// free strings.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MultiLanguages.h"
#include "fixture_components.h"
#include "font.h"
#include "forms.h"
#include "test_files.h"

namespace {

// Drives a TMultiLanguages component through language files written to a temporary folder and
// checks what reaches the component, its form and a fixture control. Most tests write a file and
// hand its path to SetLanguageFile, which stores the name, reads the header and starts a refresh;
// Refresh can also be called directly. The two event handlers append to a shared log, so comparing
// that log shows whether a refresh began, finished or never ran. SetUp builds a fresh form,
// component and button for each test, and tests that look at a later step clear the log first.
class LanguageSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    log.clear();
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetCaption("Form1");
    form->SetHint("form hint");
    // The font has to be set before the component is constructed, because the constructor copies
    // name, size and charset from the form.
    form->Font()->SetName("Sans");
    form->Font()->SetSize(8);
    form->Font()->SetCharset(1);
    ml = new TMultiLanguages(form);
    ml->SetName("MultiLanguages1");
    button = new TFixtureControl(form);
    button->SetName("Button1");
    button->caption = "Save";
    button->hint = "old hint";
    // The sender is compared by address: an event raised for another object logs "before?" or
    // "after?" and fails the log comparison.
    ml->SetBeforeChangeLanguage([this](TObject* s) { log.push_back(s == ml ? "before" : "before?"); });
    ml->SetOnChangeLanguage([this](TObject* s) { log.push_back(s == ml ? "after" : "after?"); });
  }
  // The form owns the component and the button, so deleting it frees all three; deleting either
  // one separately as well would be an error.
  void TearDown() override { delete form; }

  // Returns the full path, ready for SetLanguageFile. Title stands in [General] and Message in
  // [Strings], which lets a test tell the two sections apart, and the empty Button1.Hint covers a
  // key without a value.
  std::string English() {
    return folder.Write("English.lg", {"[General]", "Title=English", "FontName=Arial", "FontCharset=ANSI_CHARSET",
                                       "FontSize=12", "[Strings]", "Message=Hello", "[Form1]", "Form1.Caption=Main",
                                       "Form1.Hint=ignored", "Button1.Caption=Save language data",
                                       "Button1.Hint="});
  }

  // Belongs to the fixture object, not to SetUp, so files survive when a test calls TearDown and
  // SetUp itself.
  TempFolder folder;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TFixtureControl* button = nullptr;
  std::vector<std::string> log;
};

TEST_F(LanguageSwitch, ConstructorTakesTheFormFontAndDefaults) {
  EXPECT_EQ(ml->FontName(), "Sans");
  EXPECT_EQ(ml->FontSize(), 8);
  EXPECT_EQ(ml->Charset(), 1);
  EXPECT_TRUE(ml->ChangeFontSetting());
  EXPECT_FALSE(ml->ShowSelMenu());
  EXPECT_EQ(ml->About(), "About...");
  EXPECT_EQ(ml->LanguageFile(), "");
  EXPECT_EQ(ml->MenuItem(), nullptr);
}

TEST_F(LanguageSwitch, OwnerMustBeAForm) {
  TComponent notAForm(nullptr);
  EXPECT_THROW(new TMultiLanguages(&notAForm), EInvalidCast);
  // A constructor that throws must leave nothing registered with the owner, or the owner would
  // hold a pointer to an object that no longer exists.
  EXPECT_EQ(notAForm.ComponentCount(), 0);
  EXPECT_THROW(new TMultiLanguages(nullptr), EComponentError);
}

TEST_F(LanguageSwitch, PublishedPropertiesInDeclaredOrder) {
  std::vector<std::string> names;
  for (const TPropInfo* p : ml->ClassType().Props()) names.push_back(p->Name);
  // Comparing whole vectors checks the order as well as the names, so a property added or moved
  // has to be changed here too.
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "About", "BeforeChangeLanguage", "ChangeFontSetting",
                                             "Charset", "FilePath", "FontName", "FontSize", "LanguageFile",
                                             "MenuItem", "OnChangeLanguage", "ShowSelMenu"}));
  const TPropInfo* change = GetPropInfo(ml, "ChangeFontSetting");
  EXPECT_TRUE(change->HasDefault);
  EXPECT_EQ(change->Default, 1);
}

TEST_F(LanguageSwitch, NewExistingFileReadsHeaderAndRefreshesOnce) {
  ml->SetLanguageFile(English());
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(ml->FontName(), "Arial");
  EXPECT_EQ(ml->FontSize(), 12);
  // ANSI_CHARSET is number 0, which differs from the 1 taken from the form, so the header must
  // have been read.
  EXPECT_EQ(ml->Charset(), 0);
  EXPECT_EQ(form->Font()->Name(), "Arial");
  EXPECT_EQ(form->Font()->Size(), 12);
  EXPECT_EQ(form->Font()->Charset(), 0);
  EXPECT_EQ(form->Caption(), "Main");
  EXPECT_EQ(form->Hint(), "form hint");  // only the caption of the form is applied
  EXPECT_EQ(button->caption, "Save language data");
  EXPECT_EQ(button->hint, "old hint");  // an empty value changes nothing

  // The menus' way: SetLanguageFile and then Refresh applies twice.
  log.clear();
  ml->Refresh(form);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  // The same name again does nothing at all.
  log.clear();
  ml->SetLanguageFile(ml->LanguageFile());
  EXPECT_TRUE(log.empty());
}

TEST_F(LanguageSwitch, SameNameInOtherCaseCountsAsNew) {
  const std::string path = English();
  ml->SetLanguageFile(path);
  log.clear();
  std::string other = path;
  // "English.lg" has 10 characters, so size - 10 is the position of its "E" and the 7 characters
  // replaced are "English". The test needs a file system that tells case apart; elsewhere the file
  // would be found and events would fire.
  other.replace(other.size() - 10, 7, "ENGLISH");  // ...ENGLISH.lg: no such file
  ml->SetLanguageFile(other);
  EXPECT_EQ(ml->LanguageFile(), other);
  EXPECT_TRUE(log.empty());
}

TEST_F(LanguageSwitch, MissingFileOnlyStoresTheName) {
  ml->SetLanguageFile(folder.File("absent.lg"));
  EXPECT_EQ(ml->LanguageFile(), folder.File("absent.lg"));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ml->FontName(), "Sans");
  ml->Refresh(form);
  // "before" fires ahead of the look into the file; with nothing to apply, the refresh ends
  // without "after".
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  EXPECT_EQ(ml->GetString("Message"), "");
  // A file created later under that name is used at once for texts.
  folder.Write("absent.lg", {"[Form1]", "Button1.Caption=Now"});
  ml->Refresh(form);
  EXPECT_EQ(button->caption, "Now");
  EXPECT_EQ(ml->FontName(), "Sans");  // the header is read only on a new name
}

TEST_F(LanguageSwitch, MissingOrEmptySectionFiresBeforeOnlyAndKeepsTheFont) {
  for (auto lines : {std::initializer_list<std::string>{"[General]", "FontName=Arial", "[Other]", "A.B=c"},
                     std::initializer_list<std::string>{"[General]", "FontName=Arial", "[Form1]", "; only a comment"}}) {
    // Both rounds use the name x.lg. With the old component still in place, the second
    // SetLanguageFile would see an unchanged name and do nothing.
    TearDown();  // a fresh form for each file
    SetUp();
    const std::string path = folder.Write("x.lg", lines);
    ml->SetLanguageFile(path);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(ml->FontName(), "Arial");
    // The header values are stored in the component first; the form's font is touched once the
    // section proves to have entries.
    EXPECT_EQ(form->Font()->Name(), "Sans");
  }
}

TEST_F(LanguageSwitch, SectionOfEmptyValuesChangesTheFontOnly) {
  // The section name matches Form1 without regard to case, and a key with an empty value still
  // counts as an entry, so the refresh runs to its end.
  ml->SetLanguageFile(folder.Write("e.lg", {"[General]", "FontName=Arial", "[form1]", "Button1.Caption="}));
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(form->Font()->Name(), "Arial");
  EXPECT_EQ(button->caption, "Save");
}

TEST_F(LanguageSwitch, ChangeFontSettingOffKeepsTheFormFont) {
  ml->SetChangeFontSetting(false);
  ml->SetLanguageFile(English());
  EXPECT_EQ(form->Font()->Name(), "Sans");
  EXPECT_EQ(form->Font()->Size(), 8);
  EXPECT_EQ(button->caption, "Save language data");
}

TEST_F(LanguageSwitch, KeysMatchWithoutCaseAndTheFirstOfAKeyWins) {
  auto* other = new TFixtureControl(form);
  other->SetName("Other");
  // The entry for Other stands last on purpose: its caption shows that lines without a dot,
  // without a component name or with an unknown component are skipped and do not end the loop.
  ml->SetLanguageFile(folder.Write(
      "k.lg", {"[FORM1]", "button1.CAPTION=first", "BUTTON1.caption=second", "form1.caption=Title",
               "NoDot", ".Caption=empty component", "Missing.Caption=x", "Other.Caption=other"}));
  EXPECT_EQ(button->caption, "first");
  EXPECT_EQ(form->Caption(), "Title");
  EXPECT_EQ(other->caption, "other");
}

TEST_F(LanguageSwitch, ComponentsOfAnotherOwnerAreNotReached) {
  TForm otherForm(nullptr);
  auto* foreign = new TFixtureControl(&otherForm);
  foreign->SetName("Foreign");
  TFixtureControl unowned(nullptr);
  unowned.SetName("Unowned");
  // Names are looked up among the components the form owns, so a matching name under another
  // owner, or under none, finds nothing.
  ml->SetLanguageFile(folder.Write("o.lg", {"[Form1]", "Foreign.Caption=x", "Unowned.Caption=y"}));
  EXPECT_EQ(foreign->caption, "");
  EXPECT_EQ(unowned.caption, "");
}

TEST_F(LanguageSwitch, AnErrorStopsTheRestAndReachesTheCaller) {
  button->sortedItems.SetText("a\n");
  // A sorted list refuses assignment by index, which makes the second entry of the file below
  // throw.
  button->sortedItems.SetSorted(true);
  const std::string path =
      folder.Write("err.lg", {"[Form1]", "Button1.Caption=applied", "Button1.SortedItems.Strings[0]=refused",
                              "Button1.Hint=not reached"});
  EXPECT_THROW(ml->SetLanguageFile(path), EStringListError);
  EXPECT_EQ(ml->LanguageFile(), path);
  // Entries are applied in file order and not rolled back: the caption before the error stays
  // changed, the hint after it is never reached.
  EXPECT_EQ(button->caption, "applied");
  EXPECT_EQ(button->hint, "old hint");
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  // The next switch is not held back by the failed one.
  log.clear();
  // "before" in the log again shows that the exception did not leave the component marked as busy,
  // which would make this call silent.
  EXPECT_THROW(ml->Refresh(form), EStringListError);
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
}

TEST_F(LanguageSwitch, HeaderDefaultsAndConversions) {
  const struct {
    std::vector<std::string> general;
    std::string fontName;
    int fontSize;
    int charset;
  } cases[] = {
      {{}, "新宋体", 10, 134},
      {{"FontName=", "FontSize=", "FontCharset="}, "", 10, 1},
      {{"FontSize=abc"}, "新宋体", 10, 134},
      {{"FontSize=12", "FontCharset=gb2312_charset"}, "新宋体", 12, 134},
      {{"FontSize=-9", "FontCharset=134"}, "新宋体", -9, 1},
      {{"FontSize=+9", "FontCharset=100"}, "新宋体", 10, 100},
      {{"FontCharset=0"}, "新宋体", 10, 1},
      {{"FontCharset=Shiftjis_Charset"}, "新宋体", 10, 128},
      {{"FontCharset=NO_SUCH_CHARSET"}, "新宋体", 10, 1},
      {{"FontSize=99999999999"}, "新宋体", 10, 134},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::string text = "[General]\r\n";
    for (const auto& line : c.general) text += line + "\r\n";
    text += "[Form1]\r\nButton1.Caption=x\r\n";
    // Each case needs a name of its own, since the header is read again only when the name
    // changes.
    const std::string path = folder.WriteBytes("h" + std::to_string(n++) + ".lg", text);
    SCOPED_TRACE(text);
    ml->SetLanguageFile(path);
    EXPECT_EQ(ml->FontName(), c.fontName);
    EXPECT_EQ(ml->FontSize(), c.fontSize);
    EXPECT_EQ(ml->Charset(), c.charset);
  }
}

// The component keeps the size the header names, but gives the form only
// one from 1 to 200 points (either sign): a 5000-point form is of no use.
TEST_F(LanguageSwitch, FontSizesOutsideTheRangeAreNotGivenToTheForm) {
  const struct {
    const char* size;
    int formSize;
  } cases[] = {{"5000", 8}, {"0", 8}, {"201", 8}, {"-201", 8}, {"200", 200}, {"-9", -9}, {"1", 1}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // Starting from 8 makes each row independent of the one before: a refused size must leave
    // exactly 8, not a size accepted earlier.
    form->Font()->SetSize(8);
    ml->SetLanguageFile(folder.Write("s" + std::to_string(n++) + ".lg",
                                     {"[General]", std::string("FontSize=") + c.size, "[Form1]", "Button1.Caption=x"}));
    EXPECT_EQ(ml->FontSize(), std::stoi(c.size));
    EXPECT_EQ(form->Font()->Size(), c.formSize);
  }
}

TEST_F(LanguageSwitch, EmptyFontNameFromFileLeavesTheFaceUnchanged) {
  ml->SetLanguageFile(folder.Write("f.lg", {"[General]", "FontName=", "FontSize=14", "[Form1]", "Button1.Caption=x"}));
  EXPECT_EQ(form->Font()->Name(), "Sans");
  EXPECT_EQ(form->Font()->Size(), 14);
}

TEST(CharsetNames, EveryNumberRoundTripsAndNamesOrderMatters) {
  for (int k = 0; k < 256; ++k) {
    SCOPED_TRACE(k);
    // Numbers with a name come back through the name, the others through their decimal text, so
    // both branches of the conversion are covered.
    EXPECT_EQ(TMultiLanguages::StringToCharset(LanguageFile::CharsetName(static_cast<TFontCharset>(k))), k);
  }
  const std::map<int, std::string> named = {
      {0, "ANSI_CHARSET"},          {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},      {128, "SHIFTJIS_CHARSET"},
      {129, "HANGEUL_CHARSET"},     {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"}, {255, "OEM_CHARSET"},
      {130, "JOHAB_CHARSET"},       {177, "HEBREW_CHARSET"},   {178, "ARABIC_CHARSET"},    {161, "GREEK_CHARSET"},
      {162, "TURKISH_CHARSET"},     {163, "VIETNAMESE_CHARSET"}, {222, "THAI_CHARSET"},    {238, "EASTEUROPE_CHARSET"},
      {204, "RUSSIAN_CHARSET"},     {77, "MAC_CHARSET"},       {186, "BALTIC_CHARSET"},
  };
  for (int k = 0; k < 256; ++k) {
    const auto it = named.find(k);
    EXPECT_EQ(LanguageFile::CharsetName(static_cast<TFontCharset>(k)), it == named.end() ? std::to_string(k) : it->second);
  }
  EXPECT_EQ(LanguageFile::CharsetName(134), "GB2312_CHARSET");
  EXPECT_EQ(LanguageFile::CharsetName(77), "MAC_CHARSET");
  EXPECT_EQ(LanguageFile::CharsetName(100), "100");
  EXPECT_EQ(TMultiLanguages::StringToCharset(""), 1);
  // 255 has the name OEM_CHARSET, so its number is not accepted and the result is the default, 1.
  EXPECT_EQ(TMultiLanguages::StringToCharset("255"), 1);
  EXPECT_EQ(TMultiLanguages::StringToCharset("oem_charset"), 255);
}

TEST_F(LanguageSwitch, GetStringReadsTheFileAnewOnEveryCall) {
  const std::string path = English();
  ml->SetLanguageFile(path);
  EXPECT_EQ(ml->GetString("Message"), "Hello");
  EXPECT_EQ(ml->GetString("message"), "Hello");
  // Title exists in [General], but free strings come from [Strings], so it is not found until the
  // file is rewritten below.
  EXPECT_EQ(ml->GetString("Title"), "");
  folder.Write("English.lg", {"[Strings]", "Message=Edited", "Title=Now there"});
  EXPECT_EQ(ml->GetString("Message"), "Edited");
  EXPECT_EQ(ml->GetString("Title"), "Now there");
}

TEST_F(LanguageSwitch, FilesThatNameEachOtherDoNotRecurse) {
  const std::string a = folder.File("a.lg");
  const std::string b = folder.File("b.lg");
  folder.Write("a.lg", {"[Form1]", "MultiLanguages1.LanguageFile=" + b, "Button1.Caption=from a"});
  folder.Write("b.lg", {"[Form1]", "MultiLanguages1.LanguageFile=" + a, "Button1.Caption=from b"});
  // While a.lg is applied, its first entry sets LanguageFile to b.lg. The name is stored but no
  // nested refresh starts, so the remaining entries still come from a.lg.
  ml->SetLanguageFile(a);
  // The entry stored the other name without starting a second refresh.
  EXPECT_EQ(ml->LanguageFile(), b);
  EXPECT_EQ(button->caption, "from a");
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  log.clear();
  // This refresh opens the stored name, b.lg, whose first entry stores a.lg again; the two files
  // take turns, one per call.
  ml->Refresh(form);
  EXPECT_EQ(ml->LanguageFile(), a);
  EXPECT_EQ(button->caption, "from b");
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  // A file that names itself is just as harmless.
  folder.Write("self.lg", {"[Form1]", "MultiLanguages1.LanguageFile=" + folder.File("self.lg")});
  ml->SetLanguageFile(folder.File("self.lg"));
  EXPECT_EQ(ml->LanguageFile(), folder.File("self.lg"));
}

TEST_F(LanguageSwitch, BackslashNamesReachTheCurrentFolder) {
  English();
  // Must live until the end of the test: the name is relative, and GetString opens the file again
  // after the switch.
  CurrentFolder here(folder.Path());
  ml->SetLanguageFile(".\\English.lg");
  EXPECT_EQ(button->caption, "Save language data");
  EXPECT_EQ(ml->GetString("Message"), "Hello");
}

}  // namespace
