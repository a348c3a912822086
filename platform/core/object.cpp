/*
 * Builds the class records of the two root classes on first use and settles an assignment from the
 * source's side: Assign hands over to the source's AssignTo, whose default makes the target throw
 * EConvertError.
 */
#include "object.h"

#include "published.h"

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr);
  return info;
}

const TClassInfo& TPersistent::StaticClass() {
  static const TClassInfo info = ClassDef<TPersistent>("TPersistent");
  return info;
}

void TPersistent::Assign(const TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  const std::string sourceName = source ? source->ClassName() : std::string("nil");
  throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}
