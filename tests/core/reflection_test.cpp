// Published-property lookup and access by name.
#include <gtest/gtest.h>

#include "component.h"
#include "published.h"
#include "stringlist.h"

namespace {

// Builds two small component classes with published properties of many kinds, then reaches their
// fields through the property functions. Both classes return a property table from StaticClass();
// GetPropInfo searches it and yields an entry, and the Get and Set functions work from that entry
// or straight from a name. The tests write through one route and read through another or from the
// public field, so a table entry bound to the wrong member shows up. They also pin down which
// misuse gives null and which raises.
const TEnumInfo kAlignNames{{"alNone", "alTop", "alBottom", "alClient"}};
const TEnumInfo kStyleNames{{"fsBold", "fsItalic", "fsUnderline"}};

class TSample : public TComponent {
  ORVO_CLASS(TSample, TComponent)
 public:
  using TComponent::TComponent;
  // The sample owns its list, and the Items property has no setter, so a property write cannot
  // swap the pointer deleted here. The component in link is not owned and is left alone.
  ~TSample() override { delete items_; }

  std::string caption;
  std::string shortText;
  std::string wideText;
  std::string version = "1.0";
  int width = 0;
  char letter = 'a';
  int align = 0;
  bool visible = true;
  // Holds one bit per name in kStyleNames, by position: 0b101 sets bits 0 and 2, fsBold and
  // fsUnderline.
  std::int64_t style = 0;
  double ratio = 0.5;
  TStrings* items_ = new TStringList();
  TComponent* link = nullptr;
  TNotifyEvent onClick;

  std::string Caption() const { return caption; }
  void SetCaption(const std::string& v) { caption = v; }
  TStrings* Items() const { return items_; }
  TComponent* Link() const { return link; }
  void SetLink(TComponent* c) { link = c; }
};

// Adds a single property, so that lookups can be tried across an ancestor's table and the
// descendant's own.
class TSampleChild : public TSample {
  ORVO_CLASS(TSampleChild, TSample)
 public:
  using TSample::TSample;
  std::string extra;
};

const TClassInfo& TSample::StaticClass() {
  // Built on the first call and kept for the program's life. Accessors are given as methods
  // (Caption, Items, Link) or as pointers to fields, first for reading, then for writing; an entry
  // without the second is read-only.
  static const TClassInfo info = ClassDef<TSample>("TSample").WithProps({
      Published::String<TSample>("Caption", &TSample::Caption, &TSample::SetCaption),
      Published::String<TSample>("ShortText", &TSample::shortText, &TSample::shortText, TTypeKind::tkString),
      Published::String<TSample>("WideText", &TSample::wideText, &TSample::wideText, TTypeKind::tkWString),
      Published::String<TSample>("Version", &TSample::version),  // read-only
      Published::Integer<TSample>("Width", &TSample::width, &TSample::width),
      Published::Ordinal<TSample>("Letter", TTypeKind::tkChar, &TSample::letter, &TSample::letter),
      Published::Enumeration<TSample>("Align", kAlignNames, &TSample::align, &TSample::align),
      Published::Boolean<TSample>("Visible", &TSample::visible, &TSample::visible),
      Published::Set<TSample>("Style", kStyleNames, &TSample::style, &TSample::style),
      Published::Float<TSample>("Ratio", &TSample::ratio, &TSample::ratio),
      Published::Object<TSample, TStrings>("Items", &TSample::Items),
      Published::Object<TSample, TComponent>("Link", &TSample::Link, &TSample::SetLink),
      Published::Event<TSample>("OnClick", &TSample::onClick, &TSample::onClick),
  });
  return info;
}

const TClassInfo& TSampleChild::StaticClass() {
  // Only the new property is listed; those of TSample and TComponent are expected to come by
  // inheritance.
  static const TClassInfo info = ClassDef<TSampleChild>("TSampleChild").WithProps({
      Published::String<TSampleChild>("Extra", &TSampleChild::extra, &TSampleChild::extra),
  });
  return info;
}

TEST(Reflection, LookupIgnoresCaseAndGivesTheDeclaredName) {
  TSample s(nullptr);
  for (const char* spelling : {"Caption", "caption", "CAPTION", "cApTiOn"}) {
    SCOPED_TRACE(spelling);
    const TPropInfo* info = GetPropInfo(&s, spelling);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Name, "Caption");
    // Caption was registered without a kind, so this is also the default kind of a string
    // property.
    EXPECT_EQ(info->Kind, TTypeKind::tkLString);
  }
}

TEST(Reflection, AbsentEmptyOrWrongKindGivesNothing) {
  TSample s(nullptr);
  EXPECT_EQ(GetPropInfo(&s, ""), nullptr);
  EXPECT_EQ(GetPropInfo(&s, "Captions"), nullptr);
  // The name is matched whole: a dot does not lead into a property of a property.
  EXPECT_EQ(GetPropInfo(&s, "Caption.Text"), nullptr);
  EXPECT_EQ(GetPropInfo(nullptr, "Caption"), nullptr);
  // With a kind set, a property of another kind counts as absent.
  EXPECT_EQ(GetPropInfo(&s, "Width", tkStrings), nullptr);
  // Items holds strings but is an object, so its kind is tkClass and the string kinds do not cover
  // it.
  EXPECT_EQ(GetPropInfo(&s, "Items", tkStrings), nullptr);
  EXPECT_NE(GetPropInfo(&s, "ShortText", tkStrings), nullptr);
  EXPECT_NE(GetPropInfo(&s, "WideText", tkStrings), nullptr);
  EXPECT_NE(GetPropInfo(&s, "Items", {TTypeKind::tkClass}), nullptr);
}

TEST(Reflection, KindsAreRecordedPerProperty) {
  TSample s(nullptr);
  const struct {
    const char* name;
    TTypeKind kind;
  } cases[] = {
      {"ShortText", TTypeKind::tkString}, {"WideText", TTypeKind::tkWString}, {"Width", TTypeKind::tkInteger},
      {"Letter", TTypeKind::tkChar},      {"Align", TTypeKind::tkEnumeration}, {"Visible", TTypeKind::tkEnumeration},
      {"Style", TTypeKind::tkSet},        {"Ratio", TTypeKind::tkFloat},       {"Items", TTypeKind::tkClass},
      {"OnClick", TTypeKind::tkMethod},   {"Name", TTypeKind::tkLString},      {"Tag", TTypeKind::tkInteger},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPropInfo* info = GetPropInfo(&s, c.name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Kind, c.kind);
  }
}

TEST(Reflection, StringsReadAndWriteByInfoAndByName) {
  TSample s(nullptr);
  SetStrProp(&s, "caption", "Hello");
  EXPECT_EQ(s.caption, "Hello");
  SetStrProp(&s, GetPropInfo(&s, "ShortText"), "短");
  EXPECT_EQ(GetStrProp(&s, "SHORTTEXT"), "短");
  SetStrProp(&s, "Name", "Sample1");
  EXPECT_EQ(s.Name(), "Sample1");
  EXPECT_THROW(SetStrProp(&s, "Nope", "x"), EPropertyError);
  // Reading an integer as a string raises; it is not converted to text.
  EXPECT_THROW(GetStrProp(&s, "Width"), EPropertyError);
}

TEST(Reflection, SetStrPropOnReadOnlyPropertyRaisesAndChangesNothing) {
  TSample s(nullptr);
  const TPropInfo* info = GetPropInfo(&s, "Version");
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->IsWritable());
  // Caught by hand because the message is checked too: it must name the property.
  try {
    SetStrProp(&s, info, "2.0");
    FAIL() << "a read-only property was written";
  } catch (const EPropReadOnly& e) {
    EXPECT_NE(e.Message().find("Version"), std::string::npos);
  }
  EXPECT_EQ(s.version, "1.0");
}

TEST(Reflection, OrdinalsFloatsObjectsAndEvents) {
  TSample s(nullptr);
  SetOrdProp(&s, "Width", -42);
  SetOrdProp(&s, "Letter", 'z');
  SetOrdProp(&s, "Align", 3);
  SetOrdProp(&s, "Visible", 0);
  SetOrdProp(&s, "Style", 0b101);
  EXPECT_EQ(s.width, -42);
  EXPECT_EQ(s.letter, 'z');
  EXPECT_EQ(GetOrdProp(&s, "align"), 3);
  EXPECT_FALSE(s.visible);
  EXPECT_EQ(GetOrdProp(&s, "Style"), 0b101);
  // ValueOf ignores case and gives the position in kAlignNames, where alClient is 3.
  EXPECT_EQ(GetPropInfo(&s, "Align")->EnumType->ValueOf("ALCLIENT"), 3);
  EXPECT_EQ(GetPropInfo(&s, "Visible")->EnumType->NameOf(1), "True");

  SetFloatProp(&s, GetPropInfo(&s, "Ratio"), 2.25);
  EXPECT_DOUBLE_EQ(s.ratio, 2.25);

  EXPECT_EQ(GetObjectProp(&s, "Items"), s.items_);
  EXPECT_EQ(GetObjectProp(&s, "Items", &TStrings::StaticClass()), s.items_);
  // The class argument filters the result: a TStringList is no TComponent, so reading gives null,
  // while writing an object of the wrong class below raises EInvalidCast.
  EXPECT_EQ(GetObjectProp(&s, "Items", &TComponent::StaticClass()), nullptr);
  EXPECT_EQ(GetObjectProp(&s, "Link"), nullptr);
  TComponent target(nullptr);
  SetObjectProp(&s, GetPropInfo(&s, "Link"), &target);
  EXPECT_EQ(s.link, &target);
  TStringList notAComponent;
  EXPECT_THROW(SetObjectProp(&s, GetPropInfo(&s, "Link"), &notAComponent), EInvalidCast);
  // Null is no exception: without a setter the write raises.
  EXPECT_THROW(SetObjectProp(&s, GetPropInfo(&s, "Items"), nullptr), EPropReadOnly);

  TObject* sender = nullptr;
  // The handler keeps a reference to the local sender, so it may run only while this test does.
  // Reading the event back and calling it with &s proves that the stored handler is this one.
  SetMethodProp(&s, GetPropInfo(&s, "OnClick"), [&](TObject* from) { sender = from; });
  GetMethodProp(&s, GetPropInfo(&s, "onclick"))(&s);
  EXPECT_EQ(sender, &s);
}

TEST(Reflection, DescendantsInheritTheirAncestorsTableInOrder) {
  TSampleChild c(nullptr);
  EXPECT_NE(GetPropInfo(&c, "Caption"), nullptr);
  EXPECT_NE(GetPropInfo(&c, "extra"), nullptr);
  // Inheritance runs one way: the ancestor's table, asked for by class and not by object, knows
  // nothing of Extra.
  EXPECT_EQ(GetPropInfo(TSample::StaticClass(), "Extra"), nullptr);
  const auto& props = c.ClassType().Props();
  // Stops the test before front() and back() are used on a table that is too short; one entry per
  // class in the chain is the least expected.
  ASSERT_GE(props.size(), 3u);
  EXPECT_EQ(props.front()->Name, "Name");  // TComponent's first
  EXPECT_EQ(props.back()->Name, "Extra");  // its own last
}

}  // namespace
