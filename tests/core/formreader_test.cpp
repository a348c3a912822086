/*
 * Reads small form definitions into live test components and checks the values, the order they
 * arrive in and the text of the errors. The test classes publish their properties through static
 * class tables, and the reader finds setters, handlers and fields there by name. Setters append to
 * the shared log, so a test can compare the whole sequence of calls with an expected list. The
 * fixture registers the classes and clears that log before each test, and its helpers wrap
 * property lines into a form and look gadgets up again. A static count of living gadgets shows
 * whether failed reads destroy what they created.
 */
#include "formreader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "collection.h"
#include "component.h"
#include "formparser.h"
#include "published.h"
#include "stringlist.h"

namespace {

// Every setter, SetParentComponent and Loaded call of the test classes, in
// the order they happen: "Gadget1.Caption=one".
std::vector<std::string> gLog;

// The order must match ShadeNames, because a name's position in that table is the value stored:
// shDark is third, so it reads as 2.
enum TShade { shLight, shMedium, shDark };
const TEnumInfo ShadeNames{{"shLight", "shMedium", "shDark"}};
// For a set the position is a bit number: akLeft is bit 0 and akBottom bit 3, so [akLeft,
// akBottom] gives 0b1001.
const TEnumInfo AnchorNames{{"akLeft", "akTop", "akRight", "akBottom"}};

// Lives inside a gadget as its Detail property, so a definition reaches its title only through a
// dotted path such as Detail.Title.
class TSubObject : public TPersistent {
  ORVO_CLASS(TSubObject, TPersistent)
 public:
  std::string title;
};

const TClassInfo& TSubObject::StaticClass() {
  // A function-local static is built on the first call and then kept, so each later call returns
  // the same table and its address stays valid for the whole run.
  static const TClassInfo info = ClassDef<TSubObject>("TSubObject").WithProps({
      Published::String<TSubObject>("Title", &TSubObject::title, &TSubObject::title),
  });
  return info;
}

class TTestItem : public TCollectionItem {
  ORVO_CLASS(TTestItem, TCollectionItem)
 public:
  explicit TTestItem(TCollection* collection) : TCollectionItem(collection) {}
  std::string text;
  int width = 0;
  // Published without a setter, so a resolved reference is written straight into the item. The
  // item must therefore still exist when references are resolved, after the values are read.
  TComponent* link = nullptr;
};

const TClassInfo& TTestItem::StaticClass() {
  static const TClassInfo info = ClassDef<TTestItem>("TTestItem").WithProps({
      Published::String<TTestItem>("Text", &TTestItem::text, &TTestItem::text),
      Published::Integer<TTestItem>("Width", &TTestItem::width, &TTestItem::width),
      Published::Object<TTestItem, TComponent>("Link", &TTestItem::link, &TTestItem::link),
  });
  return info;
}

// A component with a published property of every kind; its setters log.
class TGadget : public TComponent {
  ORVO_CLASS(TGadget, TComponent)
 public:
  // Goes up in the constructor and down in the destructor and is not reset between tests. A test
  // that expects 0 therefore also relies on the tests before it having destroyed their gadgets.
  static inline int live = 0;

  explicit TGadget(TComponent* owner) : TComponent(owner) {
    ++live;
    // The seeded line and item make replacing distinguishable from appending: a definition that
    // gives two strings must leave two, not three, and an empty list must leave none.
    lines.Add("seed");
    items.Add()->text = "seed";
  }
  ~TGadget() override { --live; }

  std::string caption;
  int count = 0;
  bool active = false;
  TShade shade = shLight;
  int anchors = 0;
  char32_t mark = 0;
  double ratio = 0;
  TStringList lines;
  TSubObject detail;
  // Embedded in the gadget and built with it as owner, so the items go away with the gadget. The
  // reader fills this object in place, as there is no setter to exchange it.
  TOwnedCollection<TTestItem> items{this};
  TComponent* buddy = nullptr;
  TNotifyEvent onPing;
  TComponent* parent = nullptr;
  bool loadedCalled = false;
  bool sawNotLoading = false;  // a value arrived while csLoading was off

  void SetCaption(const std::string& v) { Note("Caption=" + v); caption = v; }
  void SetCount(int v) { Note("Count=" + std::to_string(v)); count = v; }
  void SetActive(bool v) { Note(std::string("Active=") + (v ? "1" : "0")); active = v; }
  void SetShade(TShade v) { Note("Shade=" + std::to_string(v)); shade = v; }
  void SetRatio(double v) { Note("Ratio"); ratio = v; }
  // Accepts null, logged as "nil", while SetParentComponent and the form's SetFocus dereference
  // their argument and need a real component.
  void SetBuddy(TComponent* v) { Note("Buddy=" + (v ? v->Name() : std::string("nil"))); buddy = v; }
  void SetOnPing(TNotifyEvent v) { Note("OnPing"); onPing = std::move(v); }

  // Both names go into the log, so an entry such as "Gadget1.Parent=Form1" also proves that the
  // component and its parent were named before this call.
  void SetParentComponent(TComponent* p) override {
    Note("Parent=" + p->Name());
    parent = p;
  }
  // Logs before calling the base, so the entry marks the moment the call arrives. The flag lets a
  // test tell a finished read from one that was broken off.
  void Loaded() override {
    gLog.push_back(Name() + ".Loaded");
    loadedCalled = true;
    TComponent::Loaded();
  }

 private:
  // Takes the component's name at the time of the call, and latches sawNotLoading on the first
  // call made outside loading; nothing sets it back.
  void Note(const std::string& what) {
    gLog.push_back(Name() + "." + what);
    if (!HasState(csLoading)) sawNotLoading = true;
  }
};

const TClassInfo& TGadget::StaticClass() {
  // Properties with a Set method as their last argument pass through the log. Anchors and Mark
  // write their fields directly and so leave no entry. Lines, Detail and Items have only a getter
  // that returns the embedded object, whose content is then changed in place.
  static const TClassInfo info = ClassDef<TGadget>("TGadget").WithProps({
      Published::String<TGadget>("Caption", &TGadget::caption, &TGadget::SetCaption),
      Published::Integer<TGadget>("Count", &TGadget::count, &TGadget::SetCount),
      Published::Boolean<TGadget>("Active", &TGadget::active, &TGadget::SetActive),
      Published::Enumeration<TGadget>("Shade", ShadeNames, &TGadget::shade, &TGadget::SetShade),
      Published::Set<TGadget>("Anchors", AnchorNames, &TGadget::anchors, &TGadget::anchors),
      Published::Ordinal<TGadget>("Mark", TTypeKind::tkWChar, &TGadget::mark, &TGadget::mark),
      Published::Float<TGadget>("Ratio", &TGadget::ratio, &TGadget::SetRatio),
      Published::Object<TGadget, TStringList>("Lines", [](const TGadget* g) { return &g->lines; }),
      Published::Object<TGadget, TSubObject>("Detail", [](const TGadget* g) { return &g->detail; }),
      Published::Object<TGadget, TCollection>("Items", [](const TGadget* g) { return &g->items; }),
      Published::Object<TGadget, TComponent>("Buddy", &TGadget::buddy, &TGadget::SetBuddy),
      Published::Event<TGadget>("OnPing", &TGadget::onPing, &TGadget::SetOnPing),
  });
  return info;
}

// Publishes nothing of its own, which makes it useful as an unnamed child, as a component of the
// wrong class for the Gadget1 field, and as a neutral owner.
class TPlain : public TComponent {
  ORVO_CLASS(TPlain, TComponent)
 public:
  using TComponent::TComponent;
};

const TClassInfo& TPlain::StaticClass() {
  static const TClassInfo info = ClassDef<TPlain>("TPlain");
  return info;
}

// The root: published handler and field, a reference of its own.
class TTestForm : public TComponent {
  ORVO_CLASS(TTestForm, TComponent)
 public:
  explicit TTestForm(TComponent* owner) : TComponent(owner) {}

  std::string caption;
  TComponent* focus = nullptr;
  // Stays null until a component with this name is read. The field is published with the class
  // TGadget, and a TPlain of the same name is an error.
  TGadget* Gadget1 = nullptr;
  std::vector<TObject*> pingedBy;

  void SetCaption(const std::string& v) {
    gLog.push_back(Name() + ".Caption=" + v);
    caption = v;
  }
  void SetFocus(TComponent* v) {
    gLog.push_back(Name() + ".Focus=" + v->Name());
    focus = v;
  }
  // Keeps the senders in call order, so a test can see both that the handler ran on this form and
  // which gadget fired.
  void PingHandler(TObject* sender) { pingedBy.push_back(sender); }
  void Loaded() override {
    gLog.push_back(Name() + ".Loaded");
    TComponent::Loaded();
  }
};

const TClassInfo& TTestForm::StaticClass() {
  // Three separate tables: properties are assigned from the text, methods are what an event value
  // such as PingHandler is looked up in, and fields are matched with the names of components.
  static const TClassInfo info = ClassDef<TTestForm>("TTestForm")
                                      .WithProps({
                                          Published::String<TTestForm>("Caption", &TTestForm::caption, &TTestForm::SetCaption),
                                          Published::Object<TTestForm, TComponent>("Focus", &TTestForm::focus, &TTestForm::SetFocus),
                                      })
                                      .WithMethods({Published::Method<TTestForm>("PingHandler", &TTestForm::PingHandler)})
                                      .WithFields({Published::Field<TTestForm, TGadget>("Gadget1", &TTestForm::Gadget1)});
  return info;
}

class FormReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before each test, so the same classes and the same constant are registered again and
    // again in one process. The constant lets a definition write a name where an integer is
    // expected.
    RegisterClass(TGadget::StaticClass());
    RegisterClass(TPlain::StaticClass());
    RegisterClass(TTestForm::StaticClass());
    RegisterIntegerConstant("clTestRed", 0xFF);
    gLog.clear();
  }

  // If reading throws, the unique_ptr destroys the form and with it the components it already
  // owns, so the error tests leave no gadgets behind.
  static std::unique_ptr<TTestForm> Read(const std::string& text) {
    auto form = std::make_unique<TTestForm>(nullptr);
    ReadComponentDefinition(text, form.get(), "Test.dfm");
    return form;
  }

  // A form holding one gadget with these property lines (the first on line 3).
  static std::string OneGadget(const std::string& body) {
    return "object Form1: TTestForm\n  object Gadget1: TGadget\n" + body + "\n  end\nend\n";
  }

  // Searching the form alone finds nested gadgets too, because the root owns components at any
  // depth.
  static TGadget* Gadget(const TComponent& form, const char* name) { return As<TGadget>(form.FindComponent(name)); }
};

TEST_F(FormReaderTest, AppliesValuesInOrderAndReferencesAfterEverythingElse) {
  // Gadget1 names Gadget2 before Gadget2 exists, the form names Gadget1
  // before any component exists, Gadget2 names Gadget1 which exists already:
  // all wait until every other value is in place.
  const auto form = Read(R"(object Form1: TTestForm
  Focus = Gadget1
  Caption = 'Main'
  object Gadget1: TGadget
    Caption = 'one'
    Buddy = Gadget2
    Count = 3
    Active = True
    object Inner: TGadget
      Caption = 'inner'
      Buddy = Form1
    end
  end
  object Gadget2: TGadget
    Buddy = Gadget1
    Count = 7
  end
end)");

  // The log falls into three phases: parents and plain values in text order, then the references
  // in the order they were written, then Loaded for the components in creation order with the root
  // last. Gadget1.Buddy stands before Count in the text but arrives after Gadget2.Count.
  const std::vector<std::string> expected = {
      "Form1.Caption=Main",
      "Gadget1.Parent=Form1", "Gadget1.Caption=one", "Gadget1.Count=3", "Gadget1.Active=1",
      "Inner.Parent=Gadget1", "Inner.Caption=inner",
      "Gadget2.Parent=Form1", "Gadget2.Count=7",
      "Form1.Focus=Gadget1", "Gadget1.Buddy=Gadget2", "Inner.Buddy=Form1", "Gadget2.Buddy=Gadget1",
      "Gadget1.Loaded", "Inner.Loaded", "Gadget2.Loaded", "Form1.Loaded",
  };
  EXPECT_EQ(gLog, expected);
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->focus, Gadget(*form, "Gadget1"));
  // A reference may also name the root itself.
  EXPECT_EQ(Gadget(*form, "Inner")->buddy, form.get());
}

TEST_F(FormReaderTest, OwnsEveryComponentAtRootAndParentsByNesting) {
  const auto form = Read(R"(object Form1: TTestForm
  object Outer: TGadget
    object Gadget1: TGadget
      object Deep: TGadget
      end
    end
  end
  object TPlain
  end
end)");

  ASSERT_EQ(form->ComponentCount(), 4);
  // Creation order, outer before inner. The last name is empty because "object TPlain" has no
  // colon and gives only a class.
  const char* names[] = {"Outer", "Gadget1", "Deep", ""};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(form->Components(i)->Owner(), form.get());
    EXPECT_EQ(form->Components(i)->Name(), names[i]);
  }
  EXPECT_TRUE(Is<TPlain>(form->Components(3)));
  // Ownership is flat but parents follow the nesting: Deep is owned by the form, yet its parent is
  // Gadget1.
  EXPECT_EQ(Gadget(*form, "Outer")->parent, form.get());
  EXPECT_EQ(Gadget(*form, "Gadget1")->parent, Gadget(*form, "Outer"));
  EXPECT_EQ(Gadget(*form, "Deep")->parent, Gadget(*form, "Gadget1"));
  // The root's published field of that name now refers to the component.
  EXPECT_EQ(form->Gadget1, Gadget(*form, "Gadget1"));
}

TEST_F(FormReaderTest, ValuesArriveWhileLoadingAndLoadedEndsIt) {
  // Buddy refers to the gadget itself, so the check also covers a setter that is called late, when
  // references are resolved.
  const auto form = Read(OneGadget("    Caption = 'x'\n    Count = 1\n    Buddy = Gadget1"));
  TGadget* gadget = Gadget(*form, "Gadget1");
  EXPECT_FALSE(gadget->sawNotLoading);
  EXPECT_TRUE(gadget->loadedCalled);
  EXPECT_FALSE(gadget->HasState(csLoading));
  EXPECT_FALSE(form->HasState(csLoading));
}

// The second gadget spells both property and handler in another case, so the lookup of each must
// ignore case.
TEST_F(FormReaderTest, BindsEventsToTheRootsMethods) {
  const auto form = Read(R"(object Form1: TTestForm
  object Gadget1: TGadget
    OnPing = PingHandler
  end
  object Gadget2: TGadget
    onping = PINGHANDLER
  end
end)");
  TGadget* first = Gadget(*form, "Gadget1");
  TGadget* second = Gadget(*form, "Gadget2");
  ASSERT_TRUE(first->onPing && second->onPing);
  // Fired in the opposite order to the text, so the recorded senders can only match if each call
  // passes its own gadget on.
  second->onPing(second);
  first->onPing(first);
  EXPECT_EQ(form->pingedBy, (std::vector<TObject*>{second, first}));
}

TEST_F(FormReaderTest, DecodesStrings) {
  const struct {
    const char* literal;
    // A std::string rather than a C string because one expected value holds a zero byte: "Ax\0y"
    // is built with its length of 4, and a plain literal would stop after "Ax".
    std::string expected;
  } cases[] = {
      {"'It''s'", "It's"},
      {"''", ""},
      {"'ab'#13#10'cd'", "ab\r\ncd"},
      {"#26032#33756#21333", "新菜单"},
      {"'语言'#25991'件'", "语言文件"},
      {"#$41'x'#0'y'", std::string("Ax\0y", 4)},
      {"#55357#56832", "\xF0\x9F\x98\x80"},  // a UTF-16 surrogate pair: U+1F600
      {"'first ' +\n      'second' + #33", "first second!"},
  };
  // Numbers after # are UTF-16 units and the result is UTF-8. The pair 55357, 56832 is 0xD83D,
  // 0xDE00, which gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, four bytes. A + at the end of a
  // line joins the next literal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    const auto form = Read(OneGadget(std::string("    Caption = ") + c.literal));
    EXPECT_EQ(Gadget(*form, "Gadget1")->caption, c.expected);
  }
}

TEST_F(FormReaderTest, ConvertsOrdinalValuesByKind) {
  const struct {
    const char* assignment;
    const char* property;
    std::int64_t expected;
  } cases[] = {
      {"Count = -11", "Count", -11},
      {"Count = +5", "Count", 5},
      {"Count = $FF", "Count", 255},
      {"Count = cltestred", "Count", 255},
      {"Active = True", "Active", 1},
      {"Active = false", "Active", 0},
      {"Shade = shDark", "Shade", shDark},
      {"Shade = SHMEDIUM", "Shade", shMedium},
      {"Anchors = [akLeft, akBottom]", "Anchors", 0b1001},
      {"Anchors = []", "Anchors", 0},
      {"Mark = 'x'", "Mark", 'x'},
      {"Mark = #1044", "Mark", 1044},
      {"Mark = 65", "Mark", 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    const auto form = Read(OneGadget(std::string("    ") + c.assignment));
    // Reads back through the published property as a 64-bit number, so integers, Booleans,
    // enumerations, sets and characters can share one table. "Mark = #1044" and "Mark = 65" both
    // give the character's code.
    EXPECT_EQ(GetOrdProp(Gadget(*form, "Gadget1"), c.property), c.expected);
  }
}

TEST_F(FormReaderTest, ReadsFloatsSubObjectsListsAndCollections) {
  // The + joins 'sec' and 'ond' into one line, so three literals make two strings. The second item
  // sets no Text and must keep a new item's empty one.
  const auto form = Read(OneGadget(R"(    Ratio = -2.5E1
    Detail.Title = 'inside'
    Lines.Strings = (
      'first'
      'sec' +
      'ond')
    Items = <
      item
        Text = 'StatusPanel0'
        Width = 100
      end
      item
        Width = 50
      end>)"));
  TGadget* gadget = Gadget(*form, "Gadget1");
  EXPECT_DOUBLE_EQ(gadget->ratio, -25.0);
  EXPECT_EQ(gadget->detail.title, "inside");
  EXPECT_EQ(gadget->lines.Lines(), (std::vector<std::string>{"first", "second"}));
  // Stops the test on a wrong count, since the lines below index both items.
  ASSERT_EQ(gadget->items.Count(), 2);
  EXPECT_EQ(gadget->items.Items(0)->text, "StatusPanel0");
  EXPECT_EQ(gadget->items.Items(0)->width, 100);
  EXPECT_EQ(gadget->items.Items(1)->text, "");
  EXPECT_EQ(gadget->items.Items(1)->width, 50);
}

TEST_F(FormReaderTest, EmptyListAndCollectionClearTheirContent) {
  const auto form = Read(OneGadget("    Lines = ()\n    Items = <>"));
  EXPECT_EQ(Gadget(*form, "Gadget1")->lines.Count(), 0);
  EXPECT_EQ(Gadget(*form, "Gadget1")->items.Count(), 0);
}

TEST_F(FormReaderTest, ReplacedCollectionDropsTheReferencesOfItsOldItems) {
  // The first list queues a reference for an item that the second list destroys. That queued entry
  // must go with the item, or resolving it would write into freed memory. Only the second new item
  // asks for a link, so the first must stay null.
  const auto form = Read(OneGadget(R"(    Items = <item Link = Gadget1 end>
    Items = <item Text = 'new' end item Link = Gadget1 end>)"));
  TGadget* gadget = Gadget(*form, "Gadget1");
  ASSERT_EQ(gadget->items.Count(), 2);
  EXPECT_EQ(gadget->items.Items(0)->link, nullptr);
  EXPECT_EQ(gadget->items.Items(1)->link, gadget);
}

struct ErrorCase {
  const char* label;
  std::string text;
  // Counted from 1, and the line of the faulty value itself. An unknown reference is noticed only
  // after the other values are in place, yet must still report the line it was written on.
  int line;
  std::vector<std::string> fragments;
  // Selects which of the two exception classes is expected. Only an unknown component class sets
  // it.
  bool classNotFound = false;
};

TEST_F(FormReaderTest, ErrorsNameTheSourceLineAndProperty) {
  const ErrorCase cases[] = {
      {"unknown property", OneGadget("    Captoin = 'x'"), 3, {"Property Captoin does not exist in TGadget"}},
      {"unknown sub-property", OneGadget("    Detail.Titel = 'x'"), 3, {"Titel", "TSubObject"}},
      {"path through a string", OneGadget("    Caption.Size = 3"), 3, {"Caption"}},
      {"string for integer", OneGadget("    Count = 'abc'"), 3, {"Count", "integer expected"}},
      {"float for integer", OneGadget("    Count = 1.5"), 3, {"Count"}},
      {"unknown integer name", OneGadget("    Count = clNowhere"), 3, {"Count", "clNowhere"}},
      {"number for string", OneGadget("    Caption = 42"), 3, {"Caption", "string expected"}},
      {"unknown enumeration", OneGadget("    Shade = shPurple"), 3, {"Shade", "shPurple"}},
      {"bad Boolean", OneGadget("    Active = Yes"), 3, {"Active", "Yes"}},
      {"number for Boolean", OneGadget("    Active = 1"), 3, {"Active"}},
      {"unknown set element", OneGadget("    Anchors = [akLeft, akMiddle]"), 3, {"Anchors", "akMiddle"}},
      {"two characters for a char", OneGadget("    Mark = 'xy'"), 3, {"Mark"}},
      {"string for a list", OneGadget("    Lines = 'x'"), 3, {"Lines"}},
      {"number in a list", OneGadget("    Lines.Strings = ('a' 1)"), 3, {"Lines.Strings"}},
      {"unknown reference", OneGadget("    Count = 1\n    Buddy = Nobody"), 4, {"Buddy", "Nobody"}},
      {"number for a reference", OneGadget("    Count = 1\n    Items = <item Link = 5 end>"), 4, {"Link"}},
      {"reference to another form", OneGadget("    Buddy = Form2.Gadget1"), 3, {"Buddy", "Form2.Gadget1"}},
      {"unknown method", OneGadget("    OnPing = NoSuchHandler"), 3, {"OnPing", "NoSuchHandler"}},
      {"unterminated string", OneGadget("    Caption = 'abc"), 3, {"Unterminated string", "Caption"}},
      {"lone surrogate", OneGadget("    Caption = #55357'x'"), 3, {"surrogate"}},
      {"garbage", OneGadget("    Caption = 'ok'\n    Count = 1\n    Caption = @"), 5, {"Invalid character", "Caption"}},
      {"binary value", OneGadget("    Data = {0A0B}"), 3, {"Binary"}},
      {"item without end", OneGadget("    Items = < item Text = 'a' >"), 3, {"'end' expected", "Items"}},
      {"unknown class", "object Form1: TTestForm\n  object X1: TNoSuchClass\n  end\nend", 2, {"TNoSuchClass"}, true},
      {"missing end", "object Form1: TTestForm\n  object Gadget1: TGadget\n    Caption = 'x'\nend\n", 5,
       {"'end' expected but end of text found"}},
      {"property after a child", "object Form1: TTestForm\n  object Gadget1: TGadget\n  end\n  Caption = 'x'\nend", 4,
       {"'end' expected"}},
      {"root of another class", "object Form1: TGadget\nend", 1, {"TGadget", "TTestForm"}},
      {"field of another class", "object Form1: TTestForm\n  object Gadget1: TPlain\n  end\nend", 2, {"Gadget1", "TPlain"}},
      {"duplicate name", "object Form1: TTestForm\n  object Gadget2: TGadget\n  end\n  object gadget2: TGadget\n  end\nend", 4,
       {"gadget2"}},
      {"inherited header", "inherited Form1: TTestForm\nend", 1, {"inherited"}},
      {"text after the end", "object Form1: TTestForm\nend\nobject", 3, {"end of text expected"}},
      {"empty text", "", 1, {"'object' expected"}},
  };
  // Read throws for each entry, and ADD_FAILURE, unlike FAIL, lets the loop go on with the
  // remaining cases if one does not.
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      Read(c.text);
      ADD_FAILURE() << "no error";
    } catch (const EFilerError& error) {
      // Both classes are caught through EFilerError, and the two checks together demand exactly
      // one of them: never both and never neither.
      EXPECT_EQ(dynamic_cast<const EClassNotFound*>(&error) != nullptr, c.classNotFound);
      EXPECT_EQ(dynamic_cast<const EReadError*>(&error) != nullptr, !c.classNotFound);
      EXPECT_NE(error.Message().find("Test.dfm(" + std::to_string(c.line) + "): "), std::string::npos) << error.Message();
      for (const std::string& fragment : c.fragments) {
        EXPECT_NE(error.Message().find(fragment), std::string::npos) << error.Message();
      }
    }
  }
}

TEST_F(FormReaderTest, WithoutASourceNameErrorsNameTheLine) {
  TTestForm form(nullptr);
  try {
    ReadComponentDefinition(OneGadget("    Captoin = 'x'"), &form);
    FAIL() << "no error";
  } catch (const EReadError& error) {
    EXPECT_EQ(error.Message(), "Line 3: Property Captoin does not exist in TGadget");
  }
}

TEST_F(FormReaderTest, PartiallyReadDefinitionLeavesCreatedComponentsWithTheRoot) {
  {
    // The inner block destroys the form before the live count is checked, which shows that the
    // components left by the failed read really belonged to it.
    TTestForm form(nullptr);
    EXPECT_THROW(ReadComponentDefinition(R"(object Form1: TTestForm
  object Gadget1: TGadget
    Buddy = Gadget2
  end
  object Gadget2: TGadget
    Count = oops
  end
  object Gadget3: TGadget
  end
end)",
                                         &form),
                 EReadError);
    // Gadget2 exists although its Count failed, while Gadget3 was never reached. This stops the
    // test on another count, because the loop takes components 0 and 1.
    ASSERT_EQ(form.ComponentCount(), 2);
    for (TComponent* created : {form.Components(0), form.Components(1)}) {
      // Breaking off takes the components out of the loading state without calling Loaded on them.
      EXPECT_FALSE(created->HasState(csLoading));
      EXPECT_FALSE(As<TGadget>(created)->loadedCalled);
    }
    EXPECT_EQ(Gadget(form, "Gadget1")->buddy, nullptr);  // never resolved
    EXPECT_FALSE(form.HasState(csLoading));
  }
  EXPECT_EQ(TGadget::live, 0);
}

TEST_F(FormReaderTest, CreatesTheRootFromItsClassName) {
  TPlain owner(nullptr);
  // The result belongs to the owner passed in, so the test holds a plain pointer and must not
  // delete it.
  TComponent* created = CreateComponentFromDefinition(OneGadget("    Caption = 'x'"), &owner, "Test.dfm");
  auto* form = As<TTestForm>(created);
  EXPECT_EQ(form->Owner(), &owner);
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->Gadget1->caption, "x");

  // A failing definition destroys the root it created, with its components.
  const int liveBefore = TGadget::live;
  try {
    CreateComponentFromDefinition("object Form2: TTestForm\n  object Gadget1: TGadget\n    Count = 'x'\n  end\nend", &owner);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& error) {
    EXPECT_NE(error.Message().find("Count"), std::string::npos) << error.Message();
  }
  // Only the first form remains: the root that failed must also have left its owner's list.
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(TGadget::live, liveBefore);
  EXPECT_THROW(CreateComponentFromDefinition("object A: TNoSuchForm\nend", &owner), EClassNotFound);
}

TEST_F(FormReaderTest, ReadsADefinitionFile) {
  const std::string path = ::testing::TempDir() + "formreader_test.dfm";
  {
    // Binary mode keeps the bytes as written; a text stream on Windows would turn each line feed
    // into CR LF.
    std::ofstream file(path, std::ios::binary);
    file << "\xEF\xBB\xBF" << OneGadget("    Caption = '文件'\r\n    Captoin = 'x'");
  }
  TTestForm form(nullptr);
  try {
    ReadComponentDefinitionFile(path, &form);
    FAIL() << "no error";
  } catch (const EReadError& error) {
    EXPECT_EQ(error.Message(), path + "(4): Property Captoin does not exist in TGadget");
  }
  // The caption before the faulty line was already applied, and the form keeps it after the error.
  EXPECT_EQ(Gadget(form, "Gadget1")->caption, "文件");
  std::remove(path.c_str());
  EXPECT_THROW(ReadComponentDefinitionFile(path, &form), EReadError);
}

TEST_F(FormReaderTest, RefusesNestingBeyondTheLimit) {
  // One level past the limit, the smallest depth that must be refused.
  const int depth = kMaxDefinitionNesting + 1;
  std::string objects, collections = "object Form1: TTestForm\n  Items = ";
  for (int i = 0; i < depth; ++i) {
    objects += "object G" + std::to_string(i) + ": TGadget\n";
    collections += "<item Items = ";
  }
  // Neither text is closed, the first names the wrong root class and the second a property the
  // form does not publish. The nesting error must win over these, and no component may have been
  // created.
  for (const std::string& text : {objects, collections}) {
    TTestForm form(nullptr);
    try {
      ReadComponentDefinition(text, &form);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& error) {
      EXPECT_NE(error.Message().find("nested too deeply"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(form.ComponentCount(), 0);
  }
}

// Any cut of a valid definition reads or fails cleanly with a read error.
TEST_F(FormReaderTest, EveryTruncationFailsCleanly) {
  // Mixes many kinds of value, so that cuts fall inside literals, numbers, sets, lists and items
  // as well as between them.
  const std::string text = OneGadget(R"(    Caption = 'a''b'#13#10'c' +
      'd'
    Count = -3
    Anchors = [akTop, akRight]
    Ratio = 1.25E2
    Lines.Strings = ('x' 'y')
    Items = <item Text = 'p' Width = 1 Link = Gadget1 end>
    OnPing = PingHandler
    Buddy = Gadget1)");
  // Runs from the empty text up to and including the whole one. Only EFilerError is caught, so an
  // exception of another type ends the test as a failure.
  for (std::size_t length = 0; length <= text.size(); ++length) {
    TTestForm form(nullptr);
    try {
      // The view shares the full text's memory and has no zero at the cut, so the reader must go
      // by the length and not look for a terminator.
      ReadComponentDefinition(std::string_view(text).substr(0, length), &form);
    } catch (const EFilerError&) {
    }
  }
  EXPECT_EQ(TGadget::live, 0);
}

}  // namespace
