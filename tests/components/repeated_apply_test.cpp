// A form section applied again: the menu's second refresh, a switch back
// to a language shown before, a file rewritten between two switches. Each
// apply must reach the components as they are at that moment, and show the
// file as it is on disk at that moment.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "MultiLanguages.h"
#include "file_content.h"
#include "fixture_components.h"
#include "forms.h"
#include "test_files.h"

namespace {

class RepeatedApply : public ::testing::Test {
 public:  // the cases below reach the form through the fixture
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    ml->SetName("MultiLanguages1");
    first = Control("Button1");
    second = Control("Button2");
    second->lines.SetText("one\n");
    added = nullptr;
  }
  void TearDown() override { delete form; }

  TFixtureControl* Control(const std::string& name, TComponent* owner = nullptr) {
    auto* control = new TFixtureControl(owner ? owner : form);
    control->SetName(name);
    return control;
  }
  std::string Texts(const std::string& name, const std::string& language) {
    return folder.Write(name, {"[Form1]", "Button1.Caption=" + language + " 1", "Button2.Caption=" + language + " 2",
                               "Button2.Lines.Strings[0]=" + language + " line"});
  }
  // Switches as the file list menu does: the file, then a refresh.
  void MenuSwitch(const std::string& file) {
    ml->SetLanguageFile(file);
    ml->Refresh(form);
  }

  TempFolder folder;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TFixtureControl* first = nullptr;
  TFixtureControl* second = nullptr;
  TFixtureControl* added = nullptr;
};

// Between two applies of one file the form changes; the second apply goes
// where the keys lead now.
TEST_F(RepeatedApply, TheSecondApplyFollowsTheComponentsAsTheyAreNow) {
  struct Case {
    const char* name;
    std::function<void(RepeatedApply&)> change;
    std::function<void(RepeatedApply&)> check;
  };
  const Case cases[] = {
      {"a text changed by the program is put back",
       [](RepeatedApply& t) {
         t.first->caption = "typed";
         t.second->lines.SetStrings(0, "typed");
       },
       [](RepeatedApply& t) {
         EXPECT_EQ(t.first->caption, "English 1");
         EXPECT_EQ(t.second->lines.Strings(0), "English line");
       }},
      {"names swapped",
       [](RepeatedApply& t) {
         t.first->SetName("Spare");
         t.second->SetName("Button1");
         t.first->SetName("Button2");
         t.first->caption = t.second->caption = "typed";
       },
       [](RepeatedApply& t) {
         EXPECT_EQ(t.second->caption, "English 1");
         EXPECT_EQ(t.first->caption, "English 2");
       }},
      {"deleted, and another made under its name",
       [](RepeatedApply& t) {
         delete t.first;
         t.first = t.Control("Button1");
       },
       [](RepeatedApply& t) { EXPECT_EQ(t.first->caption, "English 1"); }},
      {"renamed away",
       [](RepeatedApply& t) {
         t.first->SetName("Renamed");
         t.first->caption = "typed";
       },
       [](RepeatedApply& t) { EXPECT_EQ(t.first->caption, "typed"); }},
      {"given to another owner",
       [](RepeatedApply& t) {
         t.first->InsertComponent(t.second);
         t.second->caption = "typed";
       },
       [](RepeatedApply& t) { EXPECT_EQ(t.second->caption, "typed"); }},
      {"another component takes the name",
       [](RepeatedApply& t) {
         t.first->SetName("Renamed");
         t.first->caption = "typed";
         t.added = t.Control("Button1");
       },
       [](RepeatedApply& t) {
         EXPECT_EQ(t.added->caption, "English 1");
         EXPECT_EQ(t.first->caption, "typed");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ml->SetLanguageFile(Texts("English.lg", "English"));
    c.change(*this);
    ml->Refresh(form);
    c.check(*this);
  }
}

// A handler that runs as the refresh starts may change the form too.
TEST_F(RepeatedApply, ComponentsChangedAsTheRefreshStartsAreFollowed) {
  const std::string english = Texts("English.lg", "English");
  ml->SetLanguageFile(english);
  ml->SetBeforeChangeLanguage([this](TObject*) {
    if (!added) {
      delete first;
      first = nullptr;
      added = Control("Button1");
    }
  });
  ml->Refresh(form);
  EXPECT_EQ(added->caption, "English 1");
  EXPECT_EQ(second->caption, "English 2");
}

// Two languages' files in other orders and spellings of their keys, switched
// back and forth: every switch shows exactly the language switched to.
TEST_F(RepeatedApply, FilesWithTheirKeysInOtherOrdersSwitchBackAndForth) {
  const std::string english = Texts("English.lg", "English");
  const std::string german =
      folder.Write("German.lg", {"[Form1]", "Button2.Lines.Strings[0]=German line", "BUTTON2.caption=German 2",
                                 "Button1.Hint=German hint", "button1.Caption=German 1", "Nobody.Caption=x"});
  // English's first two keys swapped: as long, spelled alike, other targets.
  const std::string swapped = folder.Write("Swapped.lg", {"[Form1]", "Button2.Caption=Swapped 2", "Button1.Caption=Swapped 1"});
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    MenuSwitch(german);
    EXPECT_EQ(first->caption, "German 1");
    EXPECT_EQ(first->hint, "German hint");
    EXPECT_EQ(second->caption, "German 2");
    EXPECT_EQ(second->lines.Strings(0), "German line");
    MenuSwitch(english);
    EXPECT_EQ(first->caption, "English 1");
    EXPECT_EQ(second->caption, "English 2");
    EXPECT_EQ(second->lines.Strings(0), "English line");
    MenuSwitch(swapped);
    EXPECT_EQ(first->caption, "Swapped 1");
    EXPECT_EQ(second->caption, "Swapped 2");
  }
}

// Files the component keeps parsed (written more than two seconds ago):
// switching back to one shows it as it is on disk now, also after a third
// file came in between or it was rewritten.
TEST_F(RepeatedApply, SwitchingBackShowsTheFileAsItIsNow) {
  const std::string english = Texts("English.lg", "English");
  const std::string german = Texts("German.lg", "German");
  const std::string french = Texts("French.lg", "French");
  for (const std::string& file : {english, german, french}) {
    while (!StampIsSettled(CurrentFileStamp(file).value())) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  struct Step {
    const std::string* file;
    const char* rewriteTo;  // rewrites the file just before, when set
    const char* shown;
  };
  const Step steps[] = {
      {&english, nullptr, "English 1"}, {&german, nullptr, "German 1"},     {&english, nullptr, "English 1"},
      {&german, nullptr, "German 1"},   {&french, nullptr, "French 1"},     {&english, nullptr, "English 1"},
      {&french, nullptr, "French 1"},   {&english, "British", "British 1"}, {&french, nullptr, "French 1"},
      {&english, nullptr, "British 1"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(*step.file);
    if (step.rewriteTo) Texts("English.lg", step.rewriteTo);
    MenuSwitch(*step.file);
    EXPECT_EQ(first->caption, step.shown);
  }
}

}  // namespace
