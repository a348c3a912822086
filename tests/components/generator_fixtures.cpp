/*
 * Describes the classes the generator is tried on: TDerivedFixture lists no properties of its own,
 * while TCycleA and TCycleB each publish a read-only Next of the other's type, so a walk through
 * object properties can come back to its start.
 */
#include "generator_fixtures.h"

#include "published.h"

const TClassInfo& TDerivedFixture::StaticClass() {
  static const TClassInfo info = ClassDef<TDerivedFixture>("TDerivedFixture");
  return info;
}

const TClassInfo& TCycleA::StaticClass() {
  static const TClassInfo info = ClassDef<TCycleA>("TCycleA").WithProps({
      Published::String<TCycleA>("Caption", &TCycleA::caption, &TCycleA::caption),
      Published::Object<TCycleA, TCycleB>("Next", &TCycleA::Next),
  });
  return info;
}

const TClassInfo& TCycleB::StaticClass() {
  static const TClassInfo info = ClassDef<TCycleB>("TCycleB").WithProps({
      Published::String<TCycleB>("Caption", &TCycleB::caption, &TCycleB::caption),
      Published::Object<TCycleB, TCycleA>("Next", &TCycleB::Next),
  });
  return info;
}
