// TObject and TPersistent: the roots of the class library.
#pragma once

#include <string>

#include "exceptions.h"
#include "typinfo.h"

// Declares the class-information members of a class of the library. Put it
// first in the class body; define StaticClass() in the .cpp with ClassDef.
#define ORVO_CLASS(ThisClass, ParentClass)                        \
 public:                                                          \
  using inherited = ParentClass;                                  \
  static const TClassInfo& StaticClass();                         \
  const TClassInfo& ClassType() const override { return StaticClass(); } \
                                                                  \
 private:

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }

  // The most-derived class's own name, e.g. "TListBox".
  const std::string& ClassName() const { return ClassType().ClassName(); }
  bool InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }
  template <class T>
  bool Is() const { return InheritsFrom(T::StaticClass()); }
};

// The class test and cast: nullptr stays nullptr, an object of another class
// raises EInvalidCast ("Invalid class typecast").
template <class T>
T* As(TObject* obj) {
  if (!obj) return nullptr;
  if (auto* cast = dynamic_cast<T*>(obj)) return cast;
  throw EInvalidCast();
}

template <class T>
bool Is(const TObject* obj) {
  return obj && dynamic_cast<const T*>(obj) != nullptr;
}

class TPersistent : public TObject {
  ORVO_CLASS(TPersistent, TObject)
 public:
  // Copies the content of source into this object. Raises EConvertError
  // ("Cannot assign a X to a Y", "nil" for no source) when neither side knows
  // how, and changes nothing then.
  virtual void Assign(const TPersistent* source);

 protected:
  virtual void AssignTo(TPersistent* dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};
