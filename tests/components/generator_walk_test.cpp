// Saving a form: the header of a new file, the walk over the form and its
// components, what an existing file keeps, and failed writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "MLDesignUtil.h"
#include "MultiLanguages.h"
#include "font.h"
#include "forms.h"
#include "generator_fixtures.h"
#include "menus.h"
#include "test_files.h"

namespace {

class GeneratorWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetCaption("Form1");
    form->Font()->SetName("MS Sans Serif");
    form->Font()->SetSize(8);
    form->Font()->SetCharset(1);
    gen = new TGenLangFile(form);
    gen->SetName("GenLangFile1");
    gen->SetTitle("English");
    fix = new TFixtureControl(form);
    fix->SetName("Fix1");
    fix->caption = "Cap";
    path = folder.File("saved.lg");
  }
  void TearDown() override { delete form; }

  std::string Saved() const { return TempFolder::ReadFile(path); }

  TempFolder folder;
  std::string path;
  TForm* form = nullptr;
  TGenLangFile* gen = nullptr;
  TFixtureControl* fix = nullptr;
};

TEST_F(GeneratorWalk, NewFileGetsTheHeaderThenTheFormThenItsComponents) {
  gen->SetFontSize(-11);
  gen->SetCharset(134);
  gen->SaveFormLanguage(form, path);
  EXPECT_EQ(Saved(),
            "[General]\r\n"
            "Title=English\r\n"
            "FontName=MS Sans Serif\r\n"
            "FontCharset=GB2312_CHARSET\r\n"
            "FontSize=-11\r\n"
            "[Strings]\r\n"
            "string=在这一段你加入自己的字串\r\n"
            "[Form1]\r\n"
            "Form1.Caption=Form1\r\n"
            "Form1.Hint=\r\n"
            "Fix1.Caption=Cap\r\n"
            "Fix1.Hint=\r\n");
}

TEST_F(GeneratorWalk, AnExistingFileKeepsItsHeaderAndAllItDoesNotWrite) {
  folder.Write("saved.lg", {"; translated by hand", "[General]", "Title=Deutsch", "FontName=Arial",
                            "[Form1]", "Gone.Caption=still here", "Fix1.Caption=Alt", "", "[Other]", "Key=Value"});
  gen->SaveFormLanguage(form, path);
  EXPECT_EQ(Saved(),
            "; translated by hand\r\n"
            "[General]\r\n"
            "Title=Deutsch\r\n"
            "FontName=Arial\r\n"
            "[Form1]\r\n"
            "Gone.Caption=still here\r\n"
            "Fix1.Caption=Cap\r\n"
            "Form1.Caption=Form1\r\n"
            "Form1.Hint=\r\n"
            "Fix1.Hint=\r\n"
            "\r\n"
            "[Other]\r\n"
            "Key=Value\r\n");
}

TEST_F(GeneratorWalk, SavingTwiceKeepsOneEntryPerTextWithTheNewerValue) {
  gen->SaveFormLanguage(form, path);
  {
    TIniFile translator(path);  // a translator edits the header in between
    translator.WriteString("General", "Title", "Edited");
    translator.UpdateFile();
  }
  form->SetCaption("Hauptfenster");
  fix->caption = "Speichern";
  fix->hint = "Tipp";
  gen->SetTitle("Not written");
  gen->SaveFormLanguage(form, path);

  EXPECT_EQ(SectionLines(path, "General"), (std::vector<std::string>{"Title=Edited", "FontName=MS Sans Serif",
                                                                     "FontCharset=DEFAULT_CHARSET", "FontSize=8"}));
  EXPECT_EQ(SectionLines(path, "Form1"), (std::vector<std::string>{"Form1.Caption=Hauptfenster", "Form1.Hint=",
                                                                   "Fix1.Caption=Speichern", "Fix1.Hint=Tipp"}));
}

TEST_F(GeneratorWalk, ComponentsThatShowNoTextOfTheirOwnWriteNothing) {
  TStringList rules({"TFixtureControl=Items.Strings[#Index]", "TMenuItem=Hint"});
  gen->SetControlProps(&rules);
  auto* nameless = new TFixtureControl(form);  // no name: not even its rule's texts
  nameless->caption = "hidden";
  nameless->items.Add("hidden item");
  auto* inner = new TFixtureControl(fix);  // owned by a component, not by the form
  inner->SetName("Inner");
  inner->caption = "inner";
  struct Item {
    const char* name;
    const char* caption;
  } items[] = {{"N1", "-"}, {"N2", "--"}, {"N3", "- "}, {"File1", "&File"}};
  for (const Item& i : items) {
    auto* item = new TMenuItem(form);
    item->SetName(i.name);
    item->SetCaption(i.caption);
    item->SetHint("hint of " + std::string(i.name));
  }
  auto* plain = new TComponent(form);  // no Caption, Hint or Text, no rule
  plain->SetName("Plain1");

  gen->SaveFormLanguage(form, path);
  const std::string saved = Saved();
  EXPECT_EQ(saved.substr(saved.find("[Form1]")),
            "[Form1]\r\n"
            "Form1.Caption=Form1\r\n"
            "Form1.Hint=\r\n"
            "Fix1.Caption=Cap\r\n"
            "Fix1.Hint=\r\n"
            "N2.Caption=--\r\n"
            "N2.Hint=hint of N2\r\n"
            "N3.Caption=\"- \"\r\n"  // quoted, or it would read back as a separator
            "N3.Hint=hint of N3\r\n"
            "File1.Caption=&File\r\n"
            "File1.Hint=hint of File1\r\n");
}

TEST_F(GeneratorWalk, AFileThatCannotBeWrittenRaisesAndStaysAsItWas) {
  folder.Write("saved.lg", {"[General]", "Title=Old", "[Form1]", "Fix1.Caption=Old"});
  const std::string before = Saved();
  ::chmod(path.c_str(), 0444);
  try {
    gen->SaveFormLanguage(form, path);
    FAIL() << "a read-only file was written";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + path + ": the file is read-only");
  }
  EXPECT_EQ(Saved(), before);

  // A new file in a folder that does not exist: the header fails first.
  const std::string nowhere = folder.File("missing/new.lg");
  try {
    gen->SaveFormLanguage(form, nowhere);
    FAIL() << "a file in a missing folder was written";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + nowhere + ": no such file or folder");
  }
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(GeneratorWalk, NoFormToSaveWritesNoFile) {
  EXPECT_THROW(gen->SaveFormLanguage(nullptr, path), EComponentError);
  EXPECT_FALSE(std::filesystem::exists(path)) << "the header was written for a save that could not happen";
}

// A text holding line breaks must not split its entry: were it written as
// it stands, this caption would add a [General] section with its own Title.
// It is written with escapes, which the file then declares, and reads back
// exactly.
TEST_F(GeneratorWalk, LineBreaksInATextAreKeptAndForgeNoEntryOrSection) {
  folder.Write("saved.lg", {"[General]", "Title=English", "[Strings]", "string=x"});
  form->SetCaption("x\r\n[General]\r\nTitle=y");
  fix->hint = "one\ntwo\rthree";
  gen->SaveFormLanguage(form, path);

  EXPECT_EQ(SectionLines(path, "Form1"),
            (std::vector<std::string>{"Form1.Caption=x\\r\\n[General]\\r\\nTitle=y", "Form1.Hint=", "Fix1.Caption=Cap",
                                      "Fix1.Hint=one\\ntwo\\rthree"}));
  EXPECT_EQ(SectionLines(path, "General"), (std::vector<std::string>{"Title=English", "Escapes=1"}));
  TStringList sections;
  TIniFile(path).ReadSections(sections);
  EXPECT_EQ(sections.ToVector(), (std::vector<std::string>{"General", "Strings", "Form1"}));

  // And a language component reading the file sets the texts as they were.
  auto* ml = new TMultiLanguages(form);
  ml->SetName("MultiLanguages1");
  form->SetCaption("changed");
  fix->hint = "changed";
  ml->SetLanguageFile(path);
  EXPECT_EQ(form->Caption(), "x\r\n[General]\r\nTitle=y");
  EXPECT_EQ(fix->hint, "one\ntwo\rthree");
}

}  // namespace
