// Assigning one text through a property path.
#include <gtest/gtest.h>

#include "MultiLanguages.h"
#include "fixture_components.h"
#include "font.h"
#include "forms.h"

namespace {

class PropertyPath : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    control = new TFixtureControl(form);
    control->SetName("Control1");
    control->items.SetText("Item0\nItem1\nItem2\n");
    control->lines.SetText("Line0\nLine1\n");
    control->sortedItems.SetText("a\nb\n");
    control->sortedItems.SetSorted(true);
    control->panels.Add()->text = "Panel0";
    control->panels.Add()->text = "Panel1";
    control->SetTag(7);
  }
  void TearDown() override { delete form; }

  // Everything the walk can change, as one text, to see what moved.
  std::string Snapshot() const {
    return control->caption + "|" + control->editLabel.caption + "|" + control->items.Text() + "|" +
           control->lines.Text() + "|" + control->panels.Items(0)->text + "|" + control->panels.Items(1)->text +
           "|" + control->readOnlyText + "|" + std::to_string(control->Tag());
  }

  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TFixtureControl* control = nullptr;
};

TEST_F(PropertyPath, ReachesStringsListsCollectionsAndSubObjects) {
  const struct {
    const char* path;
    std::function<std::string(const TFixtureControl&)> read;
  } cases[] = {
      {"Caption", [](const TFixtureControl& c) { return c.caption; }},
      {"cAPTION", [](const TFixtureControl& c) { return c.caption; }},
      {"EditLabel.Caption", [](const TFixtureControl& c) { return c.editLabel.caption; }},
      {"editlabel.CAPTION", [](const TFixtureControl& c) { return c.editLabel.caption; }},
      {"Items.Strings[2]", [](const TFixtureControl& c) { return c.items.Strings(2); }},
      {"items.strings[1]", [](const TFixtureControl& c) { return c.items.Strings(1); }},
      {"Lines.String[0]", [](const TFixtureControl& c) { return c.lines.Strings(0); }},
      {"Lines.Strings[0]", [](const TFixtureControl& c) { return c.lines.Strings(0); }},
      {"Lines.[0]", [](const TFixtureControl& c) { return c.lines.Strings(0); }},
      {"Items.0]", [](const TFixtureControl& c) { return c.items.Strings(0); }},
      {"Items.Strings[1].Extra", [](const TFixtureControl& c) { return c.items.Strings(1); }},
      {"Panels.Panels[1].Text", [](const TFixtureControl& c) { return c.panels.Items(1)->text; }},
      {"PANELS.panels[0].TEXT", [](const TFixtureControl& c) { return c.panels.Items(0)->text; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    TearDown();  // a fresh control for each path
    SetUp();
    ml->SetObjectProp(control, c.path, "新值");
    EXPECT_EQ(c.read(*control), "新值");
  }
}

TEST_F(PropertyPath, FollowsObjectPropertiesOfTheFormToo) {
  ml->SetObjectProp(form, "Font.Name", "WenQuanYi Micro Hei");
  EXPECT_EQ(form->Font()->Name(), "WenQuanYi Micro Hei");
  ml->SetObjectProp(form, "caption", "标题");
  EXPECT_EQ(form->Caption(), "标题");
}

TEST_F(PropertyPath, PathsThatLeadNowhereChangeNothing) {
  const std::string before = Snapshot();
  for (const char* path : {
           "",                       // empty
           "Tag",                    // integer leaf
           "Items",                  // class kind without a path
           "Nothing",                // no such property
           "Nothing.Caption",        // no such head
           "Tag.Caption",            // head of another kind
           "Next.Caption",           // head holds no object
           "Items.Strings[x]",       // not a number
           "Items.Strings[]",        // empty index
           "Items.Strings[-1]",      // -1 means none
           "Items.Strings[3]",       // one past the last of three lines
           "Items.Strings[ 1]",      // blanks are no number
           "Items.Strings[+1]",      // nor is a sign
           "Items.Strings[0x1]",     // nor hexadecimal
           "Items.Strings[99999999999999999999]",
           "Items.Strings[1",        // no "]"
           "Items.]1[",              // "]" before "["
           "Items.Text",             // a list path always names a line
           "Panels.Panels[0]",       // nothing after the index
           "Panels.Panels[0]Text",   // looks for "ext"
           "Panels.Panels[2].Text",  // past the last item
           "Panels.Panels[-1].Text",
           "ReadOnlyText",           // read-only: treated as leading nowhere
       }) {
    SCOPED_TRACE(path);
    ml->SetObjectProp(control, path, "changed");
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(PropertyPath, ErrorsOfTheListsAndCollectionsReachTheCaller) {
  EXPECT_THROW(ml->SetObjectProp(control, "SortedItems.Strings[0]", "z"), EStringListError);
  EXPECT_THROW(ml->SetObjectProp(control, "Items.Strings[-2]", "z"), EStringListError);
  EXPECT_THROW(ml->SetObjectProp(control, "Panels.Panels[-2].Text", "z"), EListError);
  EXPECT_EQ(control->sortedItems.Strings(0), "a");
}

TEST_F(PropertyPath, AnEmptyValueIsAssignedWhenCalledDirectly) {
  ml->SetObjectProp(control, "Items.Strings[0]", "");
  EXPECT_EQ(control->items.Strings(0), "");
  // ...but never through SetComponentLanguage.
  control->caption = "kept";
  ml->SetComponentLanguage(control, "Caption", "");
  EXPECT_EQ(control->caption, "kept");
}

TEST_F(PropertyPath, VeryLongPathsDoNotExhaustTheStack) {
  std::string path;
  for (int i = 0; i < 10000; ++i) path += "EditLabel.";
  path += "Caption";
  ml->SetObjectProp(control, path, "x");  // EditLabel has no EditLabel: stops at once
  // A long walk through objects that refer to each other.
  control->next = control;
  std::string cycle;
  for (int i = 0; i < 10000; ++i) cycle += "Next.";
  cycle += "Caption";
  ml->SetObjectProp(control, cycle, "deep");
  EXPECT_EQ(control->caption, "deep");
  control->next = nullptr;
}

}  // namespace
