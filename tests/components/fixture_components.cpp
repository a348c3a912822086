/*
 * Builds the class descriptions through which the fixtures' members can be reached by property
 * name. Each one is a function-local static, built on the first call and handed out by reference
 * ever after. A string property that names its member twice can be read and written; ReadOnlyText
 * names it once and so can only be read.
 */
#include "fixture_components.h"

#include "published.h"

const TClassInfo& TFixtureLabel::StaticClass() {
  static const TClassInfo info = ClassDef<TFixtureLabel>("TFixtureLabel").WithProps({
      Published::String<TFixtureLabel>("Caption", &TFixtureLabel::caption, &TFixtureLabel::caption),
  });
  return info;
}

const TClassInfo& TFixturePanel::StaticClass() {
  static const TClassInfo info = ClassDef<TFixturePanel>("TFixturePanel").WithProps({
      Published::String<TFixturePanel>("Text", &TFixturePanel::text, &TFixturePanel::text),
      Published::Integer<TFixturePanel>("Width", &TFixturePanel::width, &TFixturePanel::width),
  });
  return info;
}

const TClassInfo& TFixtureControl::StaticClass() {
  using C = TFixtureControl;
  // Next alone among the object properties has a setter; the others lead to parts of the control
  // itself.
  static const TClassInfo info = ClassDef<C>("TFixtureControl").WithProps({
      Published::String<C>("Caption", &C::caption, &C::caption),
      Published::String<C>("Hint", &C::hint, &C::hint),
      Published::String<C>("ReadOnlyText", &C::readOnlyText),
      Published::Object<C, TFixtureLabel>("EditLabel", &C::EditLabel),
      Published::Object<C, TStrings>("Items", &C::Items),
      Published::Object<C, TStrings>("Lines", &C::Lines),
      Published::Object<C, TStrings>("SortedItems", &C::SortedItems),
      Published::Object<C, TCollection>("Panels", &C::Panels),
      Published::Object<C, TFixtureControl>("Next", &C::Next, &C::SetNext),
  });
  return info;
}
