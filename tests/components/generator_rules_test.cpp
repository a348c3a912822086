// Property rules: which rule a component gets and what its paths capture
// through strings, string lists, collections and sub-objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MLDesignUtil.h"
#include "forms.h"
#include "generator_fixtures.h"
#include "test_files.h"

namespace {

// SetUp builds a form with one TFixtureControl whose strings, lists, collection and sub-object
// hold known values. A test installs rules with SetRules, then SavedEntriesOf saves the form and
// returns the lines of one component. A rule has the form "class=path|path", and its paths add to
// the component's own Caption and Hint, which come first and are written even when no rule
// applies. The table covers the ways to write rules and paths; the later tests cover derived
// classes, rings of objects and the limit on steps. The form owns the generator and the controls.
class GeneratorRules : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    gen = new TGenLangFile(form);
    gen->SetName("GenLangFile1");
    fix = new TFixtureControl(form);
    fix->SetName("Fix1");
    fix->caption = "Cap";
    fix->hint = "Tip";
    fix->items.Add("a");
    fix->items.Add("b");
    fix->lines.Add("项1=我爱你");
    fix->lines.Add("l1");
    fix->panels.Add()->text = "p0";
    fix->panels.Add()->text = "p1";
    fix->editLabel.caption = "lab";
  }
  void TearDown() override { delete form; }

  void SetRules(const std::vector<std::string>& rules) {
    // This list is gone once SetRules returns, while the save comes later, so the generator has to
    // keep the lines themselves. Each call replaces the whole set of rules.
    TStringList list(rules);
    gen->SetControlProps(&list);
  }

  // The entries written for one component, in file order.
  std::vector<std::string> SavedEntriesOf(const std::string& name) {
    const std::string path = folder.File("saved.lg");
    // A save keeps entries it does not write, so a file left by an earlier call would still show
    // what the previous rules captured. Removing a file that is not there is no error.
    std::filesystem::remove(path);
    gen->SaveFormLanguage(form, path);
    std::vector<std::string> entries;
    for (const std::string& line : SectionLines(path, "Form1")) {
      // The dot is part of the prefix, so asking for Fix1 would not also return the entries of a
      // Fix10.
      if (line.rfind(name + ".", 0) == 0) entries.push_back(line);
    }
    return entries;
  }

  TempFolder folder;
  TForm* form = nullptr;
  TGenLangFile* gen = nullptr;
  TFixtureControl* fix = nullptr;
};

// An empty captured list means that just the caption and hint are expected, not that nothing is
// written.
struct RuleCase {
  const char* what;
  std::vector<std::string> rules;
  std::vector<std::string> captured;  // after Fix1.Caption and Fix1.Hint
};

TEST_F(GeneratorRules, WhatEachRuleCaptures) {
  // The placeholder becomes the line's number, so the items a and b give Strings[0]=a and
  // Strings[1]=b. Without it both lines share one key, and b replaces a. String lists accept the
  // placeholder in any letter case, collections only as #Index. Keys keep the spelling of the
  // rule, as editlabel.CAPTION shows, and a path that leads to no text is skipped without an
  // error.
  const RuleCase cases[] = {
      {"no rule for the class", {"TOther=Items.Strings[#Index]"}, {}},
      {"no rules at all", {}, {}},
      {"string list: every line",
       {"TFixtureControl=Items.Strings[#Index]"},
       {"Fix1.Items.Strings[0]=a", "Fix1.Items.Strings[1]=b"}},
      {"class name in other letter case",
       {"tfixturecontrol=Items.Strings[#Index]"},
       {"Fix1.Items.Strings[0]=a", "Fix1.Items.Strings[1]=b"}},
      {"a blank before = belongs to the class name", {"TFixtureControl =Items.Strings[#Index]"}, {}},
      {"the first of two lines for a class wins",
       {"TFixtureControl=EditLabel.Caption", "TFixtureControl=Items.Strings[#Index]"},
       {"Fix1.EditLabel.Caption=lab"}},
      {"the word after the list only shapes the key; rows are written whole",
       {"TFixtureControl=Lines.String[#Index]|Lines.Strings[#Index]"},
       {"Fix1.Lines.String[0]=项1=我爱你", "Fix1.Lines.String[1]=l1", "Fix1.Lines.Strings[0]=项1=我爱你",
        "Fix1.Lines.Strings[1]=l1"}},
      {"a list path without placeholder keeps the last line", {"TFixtureControl=Items.Strings"},
       {"Fix1.Items.Strings=b"}},
      {"placeholder in small letters is filled in",
       {"TFixtureControl=Items.Strings[#index]"},
       {"Fix1.Items.Strings[0]=a", "Fix1.Items.Strings[1]=b"}},
      {"one placeholder filled per level",
       {"TFixtureControl=Items.Strings[#Index][#Index]"},
       {"Fix1.Items.Strings[0][#Index]=a", "Fix1.Items.Strings[1][#Index]=b"}},
      {"empty paths at the ends and between bars name nothing",
       {"TFixtureControl=|Items.Strings[#Index]||EditLabel.Caption|"},
       {"Fix1.Items.Strings[0]=a", "Fix1.Items.Strings[1]=b", "Fix1.EditLabel.Caption=lab"}},
      {"collection: a property of every item",
       {"TFixtureControl=Panels.Panels[#Index].Text"},
       {"Fix1.Panels.Panels[0].Text=p0", "Fix1.Panels.Panels[1].Text=p1"}},
      {"collection placeholder in other letter case captures nothing",
       {"TFixtureControl=Panels.Panels[#index].Text"}, {}},
      {"sub-object property, names matched in any letter case",
       {"TFixtureControl=editlabel.CAPTION"},
       {"Fix1.editlabel.CAPTION=lab"}},
      {"a sub-object without path after it", {"TFixtureControl=EditLabel"}, {}},
      {"an empty list writes nothing", {"TFixtureControl=SortedItems.Strings[#Index]"}, {}},
      {"nothing assigned along the path; the next path still runs",
       {"TFixtureControl=Next.Caption|EditLabel.Caption"},
       {"Fix1.EditLabel.Caption=lab"}},
      {"leaves that are no text", {"TFixtureControl=Tag|Panels.Panels[#Index].Width|Missing"}, {}},
      {"a read-only text is captured", {"TFixtureControl=ReadOnlyText"}, {"Fix1.ReadOnlyText=fixed"}},
  };
  // The cases share one form but do not affect each other: the rules are replaced and the file is
  // removed for every case.
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetRules(c.rules);
    std::vector<std::string> expected = {"Fix1.Caption=Cap", "Fix1.Hint=Tip"};
    expected.insert(expected.end(), c.captured.begin(), c.captured.end());
    // The whole list is compared, so an extra entry or another order fails as surely as a missing
    // one.
    EXPECT_EQ(SavedEntriesOf("Fix1"), expected);
  }
}

TEST_F(GeneratorRules, AClassDerivedFromAListedClassGetsNoRule) {
  SetRules({"TFixtureControl=Items.Strings[#Index]"});
  auto* derived = new TDerivedFixture(form);
  derived->SetName("Derived1");
  derived->caption = "D";
  derived->items.Add("never");
  EXPECT_EQ(SavedEntriesOf("Derived1"), (std::vector<std::string>{"Derived1.Caption=D", "Derived1.Hint="}));

  // The component is the same as before and only the class named in the rule differs, so the items
  // line appears because of that name alone.
  SetRules({"TDerivedFixture=Items.Strings[#Index]"});
  EXPECT_EQ(SavedEntriesOf("Derived1"),
            (std::vector<std::string>{"Derived1.Caption=D", "Derived1.Hint=", "Derived1.Items.Strings[0]=never"}));
}

// Objects that refer to each other in a ring: a path naming the ring's
// property is handed from object to object; it must end, and leave the
// other paths and components to be written.
TEST_F(GeneratorRules, APathRoundARingOfObjectsEnds) {
  auto* a = new TCycleA(form);
  a->SetName("A1");
  a->caption = "first";
  auto* b = new TCycleB(form);
  b->SetName("B1");
  b->caption = "second";
  a->next = b;
  b->next = a;

  // Next alone ends at an object, not a text, and writes nothing. Next.Next.Caption goes from A1
  // to B1 and back, so it writes "first" under the longer key. The last path repeats A1.Caption,
  // which stays a single entry.
  SetRules({"TCycleA=Next|Next.Next.Caption|Caption", "TCycleB=Next.Caption"});
  EXPECT_EQ(SavedEntriesOf("A1"),
            (std::vector<std::string>{"A1.Caption=first", "A1.Next.Next.Caption=first"}));
  // One step leads from B1 to A1, so the value is A1's caption under B1's key.
  EXPECT_EQ(SavedEntriesOf("B1"), (std::vector<std::string>{"B1.Caption=second", "B1.Next.Caption=first"}));

  // A ring of one: the object refers to itself.
  fix->next = fix;
  // Next again ends at an object and writes nothing; the items show that the path after it still
  // runs.
  SetRules({"TFixtureControl=Next|Items.Strings[#Index]"});
  EXPECT_EQ(SavedEntriesOf("Fix1"), (std::vector<std::string>{"Fix1.Caption=Cap", "Fix1.Hint=Tip",
                                                              "Fix1.Items.Strings[0]=a",
                                                              "Fix1.Items.Strings[1]=b"}));
}

// The step bound ends only rings: a path as deep as the bound allows still
// reaches its text.
TEST_F(GeneratorRules, ALongPathWithinTheBoundIsFollowed) {
  // Pointing the control at itself gives a path of any depth with a single object, and every step
  // ends at the same caption.
  fix->next = fix;
  std::string path;
  // Adds one "Next." for each step allowed, so the path sits exactly at the limit and follows the
  // constant if it changes.
  for (int i = 0; i < TGenLangFile::kMaxObjectSteps; ++i) path += "Next.";
  SetRules({"TFixtureControl=" + path + "Caption"});
  // The key repeats every step as the rule spells it, although all of them lead back to Fix1.
  EXPECT_EQ(SavedEntriesOf("Fix1"), (std::vector<std::string>{"Fix1.Caption=Cap", "Fix1.Hint=Tip",
                                                              "Fix1." + path + "Caption=Cap"}));
  // One step more than the limit: the path is dropped without an exception, and the caption and
  // hint are still written.
  SetRules({"TFixtureControl=Next." + path + "Caption"});
  EXPECT_EQ(SavedEntriesOf("Fix1"), (std::vector<std::string>{"Fix1.Caption=Cap", "Fix1.Hint=Tip"}));
}

}  // namespace
