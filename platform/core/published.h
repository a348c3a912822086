// Helpers that build a class's table of published properties, methods and
// fields. A class lists its table once, in its StaticClass():
//
//   const TClassInfo& TButton::StaticClass() {
//     static const TClassInfo info = ClassDef<TButton>("TButton").WithProps({
//         Published::String<TButton>("Caption", &TButton::Caption, &TButton::SetCaption),
//     });
//     return info;
//   }
//
// An accessor is a const member function (getter), a member function taking
// the value (setter), a data member (plain store, for both) or a callable
// taking a pointer to the object.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "object.h"

class TComponent;

// Starts the table of class C, chained to the table of C::inherited. A
// component class that can be built from (TComponent* owner) gets a factory,
// so a stored definition can create it by name.
template <class C>
TClassInfo ClassDef(std::string name) {
  TClassInfo info(std::move(name), &C::inherited::StaticClass());
  if constexpr (std::is_constructible_v<C, TComponent*> && std::is_base_of_v<TComponent, C>) {
    return std::move(info).WithFactory([](TComponent* owner) -> TComponent* { return new C(owner); });
  } else {
    return info;
  }
}

namespace Published {
namespace detail {
template <class C, class Acc>
decltype(auto) Read(const TObject* o, const Acc& acc) {
  const C* c = static_cast<const C*>(o);
  if constexpr (std::is_member_object_pointer_v<Acc>) {
    return c->*acc;
  } else {
    return std::invoke(acc, c);
  }
}

template <class C, class Acc, class V>
void Write(TObject* o, const Acc& acc, V&& v) {
  C* c = static_cast<C*>(o);
  if constexpr (std::is_member_object_pointer_v<Acc>) {
    c->*acc = std::forward<V>(v);
  } else {
    std::invoke(acc, c, std::forward<V>(v));
  }
}

template <class Acc>
constexpr bool HasAccessor = !std::is_same_v<std::decay_t<Acc>, std::nullptr_t>;
}  // namespace detail

// A string property of one of the string kinds (long string unless told).
template <class C, class G, class S = std::nullptr_t>
TPropInfo String(std::string name, G getter, S setter = nullptr, TTypeKind kind = TTypeKind::tkLString) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = kind;
  p.GetStr = [getter](const TObject* o) { return std::string(detail::Read<C>(o, getter)); };
  if constexpr (detail::HasAccessor<S>) {
    p.SetStr = [setter](TObject* o, const std::string& v) { detail::Write<C>(o, setter, v); };
  }
  return p;
}

// An ordinal property: integer, char, enumeration or set (a bit mask whose
// element names come from enumInfo).
template <class C, class G, class S = std::nullptr_t>
TPropInfo Ordinal(std::string name, TTypeKind kind, G getter, S setter = nullptr,
                  const TEnumInfo* enumInfo = nullptr) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = kind;
  p.EnumType = enumInfo;
  p.GetOrd = [getter](const TObject* o) { return static_cast<std::int64_t>(detail::Read<C>(o, getter)); };
  if constexpr (detail::HasAccessor<S>) {
    p.SetOrd = [setter](TObject* o, std::int64_t v) {
      using Value = std::remove_cvref_t<decltype(detail::Read<C>(std::declval<const TObject*>(), std::declval<G>()))>;
      detail::Write<C>(o, setter, static_cast<Value>(v));
    };
  }
  return p;
}

template <class C, class G, class S = std::nullptr_t>
TPropInfo Integer(std::string name, G getter, S setter = nullptr) {
  return Ordinal<C>(std::move(name), TTypeKind::tkInteger, getter, setter);
}

template <class C, class G, class S = std::nullptr_t>
TPropInfo Boolean(std::string name, G getter, S setter = nullptr) {
  return Ordinal<C>(std::move(name), TTypeKind::tkEnumeration, getter, setter, &BooleanEnumInfo);
}

template <class C, class G, class S = std::nullptr_t>
TPropInfo Enumeration(std::string name, const TEnumInfo& names, G getter, S setter = nullptr) {
  return Ordinal<C>(std::move(name), TTypeKind::tkEnumeration, getter, setter, &names);
}

template <class C, class G, class S = std::nullptr_t>
TPropInfo Set(std::string name, const TEnumInfo& elements, G getter, S setter = nullptr) {
  return Ordinal<C>(std::move(name), TTypeKind::tkSet, getter, setter, &elements);
}

template <class C, class G, class S = std::nullptr_t>
TPropInfo Float(std::string name, G getter, S setter = nullptr) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TTypeKind::tkFloat;
  p.GetFloat = [getter](const TObject* o) { return static_cast<double>(detail::Read<C>(o, getter)); };
  if constexpr (detail::HasAccessor<S>) {
    p.SetFloat = [setter](TObject* o, double v) { detail::Write<C>(o, setter, v); };
  }
  return p;
}

// An object-valued property; T is its declared class. A setter that takes T*
// receives the object cast to T (a reference of another class raises
// EInvalidCast).
template <class C, class T, class G, class S = std::nullptr_t>
TPropInfo Object(std::string name, G getter, S setter = nullptr) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TTypeKind::tkClass;
  p.PropClassOf = &T::StaticClass;
  p.GetObj = [getter](const TObject* o) -> TObject* {
    return const_cast<std::remove_const_t<std::remove_pointer_t<std::decay_t<decltype(detail::Read<C>(o, getter))>>>*>(
        detail::Read<C>(o, getter));
  };
  if constexpr (detail::HasAccessor<S>) {
    p.SetObj = [setter](TObject* o, TObject* v) { detail::Write<C>(o, setter, As<T>(v)); };
  }
  return p;
}

// An event property (a TNotifyEvent).
template <class C, class G, class S = std::nullptr_t>
TPropInfo Event(std::string name, G getter, S setter = nullptr) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TTypeKind::tkMethod;
  p.GetMethod = [getter](const TObject* o) { return TNotifyEvent(detail::Read<C>(o, getter)); };
  if constexpr (detail::HasAccessor<S>) {
    p.SetMethod = [setter](TObject* o, TNotifyEvent v) { detail::Write<C>(o, setter, std::move(v)); };
  }
  return p;
}

// A published method: an event handler taking the sender.
template <class C>
TMethodEntry Method(std::string name, void (C::*method)(TObject*)) {
  return {std::move(name), [method](TObject* self, TObject* sender) { (static_cast<C*>(self)->*method)(sender); }};
}

// A published field holding a component of class T.
template <class C, class T>
TFieldEntry Field(std::string name, T* C::*field) {
  return {std::move(name), &T::StaticClass,
          [field](TObject* self, TObject* value) { static_cast<C*>(self)->*field = As<T>(value); }};
}
}  // namespace Published
