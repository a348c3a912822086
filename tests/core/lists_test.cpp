// String lists and collections.
#include <gtest/gtest.h>

#include "collection.h"
#include "published.h"
#include "stringlist.h"

namespace {

// Exercises string lists and owned collections through their public calls: positions after edits,
// range errors, sorting, name=value lines, assignment and line splitting. Two of the tests also
// check that a refused call leaves the content as it was. The collection tests use TPanelItem, a
// small item whose StaticClass publishes its text and width, and Assign is expected to carry these
// published values over.
TEST(StringList, AddInsertDeleteReplaceKeepPositions) {
  TStringList list;
  list.Add("b");
  list.Insert(0, "a");
  list.Add("c");
  list.SetStrings(1, "B");
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "B", "c"}));
  list.Delete(0);
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"B", "c"}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOutOfRangeRaisesNamingTheIndex) {
  TStringList list({"x", "y", "z"});
  // The list holds indexes 0 to 2, so -1 and 3 are the nearest bad ones on either side.
  for (int bad : {-2, -1, 3, 99}) {
    SCOPED_TRACE(bad);
    try {
      list.SetStrings(bad, "v");
      FAIL() << "replacement out of range accepted";
    } catch (const EStringListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
    }
    EXPECT_THROW(list.Strings(bad), EStringListError);
    EXPECT_THROW(list.Delete(bad), EStringListError);
  }
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(StringList, SortedListRefusesReplacementAndKeepsOrder) {
  TStringList list({"pear", "Apple", "fig"});
  list.SetSorted(true);
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"Apple", "fig", "pear"}));
  // Replacing by position could break the sort order, so a sorted list raises instead.
  EXPECT_THROW(list.SetStrings(0, "zzz"), EStringListError);
  // A sorted list chooses the place itself: "banana" lands between "Apple" and "fig" at index 1,
  // which moves "pear" from 2 to 3.
  list.Add("banana");
  EXPECT_EQ(list.Strings(1), "banana");
  EXPECT_EQ(list.IndexOf("PEAR"), 3);
  EXPECT_EQ(list.IndexOf("kiwi"), -1);
}

TEST(StringList, NamesValuesAndIndexOfIgnoreCase) {
  TStringList list({"Form1.Caption=Hello", "plain line", "a=b=c", "FORM1.caption=second", "=empty name"});
  EXPECT_EQ(list.Names(0), "Form1.Caption");
  // A line without "=" has an empty name.
  EXPECT_EQ(list.Names(1), "");
  EXPECT_EQ(list.IndexOfName("form1.CAPTION"), 0);  // the first of two
  EXPECT_EQ(list.Values("FORM1.CAPTION"), "Hello");
  // Only the first "=" divides name and value, so "a=b=c" is the name "a" with the value "b=c".
  EXPECT_EQ(list.Values("a"), "b=c");
  EXPECT_EQ(list.Values("plain line"), "");
  EXPECT_EQ(list.IndexOfName("missing"), -1);
  EXPECT_EQ(list.IndexOf("PLAIN LINE"), 1);
  // A known name has its value replaced in place; an unknown one, as below, adds a line at the
  // end.
  list.SetValues("a", "z");
  EXPECT_EQ(list.Strings(2), "a=z");
  list.SetValues("new", "1");
  EXPECT_EQ(list.Strings(list.Count() - 1), "new=1");
}

TEST(StringList, AssignCopiesOrRaisesAndKeepsContent) {
  TStringList source({"1", "2"});
  TStringList target({"old"});
  target.Assign(&source);
  EXPECT_EQ(target.ToVector(), source.ToVector());
  try {
    target.Assign(nullptr);
    FAIL() << "assigning nothing was accepted";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TStringList");
  }
  EXPECT_EQ(target.ToVector(), (std::vector<std::string>{"1", "2"}));
}

TEST(StringList, TextJoinsAndSplitsAllLineEnds) {
  TStringList list;
  // The pair \r\n must count as one line end, or an empty line would appear between "a" and "b".
  list.SetText("a\r\nb\nc\rd");
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Joining puts \n after each line, the last one included, so the original mix of line ends is
  // not kept.
  EXPECT_EQ(list.Text(), "a\nb\nc\nd\n");
}

class TPanelItem : public TCollectionItem {
  ORVO_CLASS(TPanelItem, TCollectionItem)
 public:
  using TCollectionItem::TCollectionItem;
  std::string text;
  int width = 50;
};

// The class record is built on the first call and shared afterwards.
const TClassInfo& TPanelItem::StaticClass() {
  static const TClassInfo info = ClassDef<TPanelItem>("TPanelItem").WithProps({
      Published::String<TPanelItem>("Text", &TPanelItem::text, &TPanelItem::text),
      Published::Integer<TPanelItem>("Width", &TPanelItem::width, &TPanelItem::width),
  });
  return info;
}

TEST(Collection, ItemsKnowTheirIndexAndRangeIsChecked) {
  TOwnedCollection<TPanelItem> panels;
  panels.Add()->text = "p0";
  panels.Add()->text = "p1";
  panels.Add()->text = "p2";
  EXPECT_EQ(panels.Count(), 3);
  EXPECT_EQ(panels.Items(2)->Index(), 2);
  EXPECT_EQ(panels.Items(1)->text, "p1");
  for (int bad : {-2, -1, 3}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(panels.Items(bad), EListError);
  }
  panels.Delete(0);
  // Deleting the first item moves the others down and renumbers them: "p1" goes from index 1 to 0.
  EXPECT_EQ(panels.Items(0)->text, "p1");
  EXPECT_EQ(panels.Items(0)->Index(), 0);
  delete panels.Items(0);  // an item destroyed alone leaves its collection
  EXPECT_EQ(panels.Count(), 1);
}

TEST(Collection, AssignCopiesPublishedValues) {
  TOwnedCollection<TPanelItem> source, target;
  auto* item = source.Add();
  item->text = "StatusPanel0";
  item->width = 100;
  // Two items wait in the target so that the count of 1 afterwards proves that Assign replaces the
  // content instead of adding to it.
  target.Add();
  target.Add();
  target.Assign(&source);
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(target.Items(0)->text, "StatusPanel0");
  EXPECT_EQ(target.Items(0)->width, 100);
  EXPECT_THROW(target.Assign(nullptr), EConvertError);
}

}  // namespace
