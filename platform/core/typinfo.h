// Published-property reflection: each class declares its published
// properties once, in one table chained to its ancestor's, and the language
// components find them by name at run time.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

class TObject;
class TComponent;
class TClassInfo;

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum class TTypeKind {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,  // Boolean included
  tkFloat,
  tkString,   // short string
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,  // long string
  tkWString,  // wide string
};

// A set of kinds; the empty set means "any kind" wherever a lookup takes one.
class TTypeKinds {
 public:
  constexpr TTypeKinds() = default;
  constexpr TTypeKinds(std::initializer_list<TTypeKind> kinds) {
    for (auto k : kinds) bits_ |= Bit(k);
  }
  constexpr bool Contains(TTypeKind k) const { return (bits_ & Bit(k)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }

 private:
  static constexpr std::uint32_t Bit(TTypeKind k) { return 1u << static_cast<unsigned>(k); }
  std::uint32_t bits_ = 0;
};

inline constexpr TTypeKinds tkStrings{TTypeKind::tkString, TTypeKind::tkLString, TTypeKind::tkWString};
inline constexpr TTypeKinds tkAny{};

constexpr bool IsStringKind(TTypeKind k) { return tkStrings.Contains(k); }

// Names of the values of an enumeration (and of the elements of a set).
struct TEnumInfo {
  std::vector<std::string> Names;
  // The value of a name (without regard to case), or -1.
  int ValueOf(std::string_view name) const;
  std::string NameOf(std::int64_t value) const;
};
extern const TEnumInfo BooleanEnumInfo;  // False, True

// One published property: its declared name, kind and accessors. Only the
// accessors that fit the kind are set; a missing setter makes it read-only.
struct TPropInfo {
  std::string Name;
  TTypeKind Kind = TTypeKind::tkUnknown;
  // tkClass: the declared class. Looked up on demand, so a class may
  // declare a property of its own class.
  const TClassInfo& (*PropClassOf)() = nullptr;
  const TClassInfo* PropClass() const { return PropClassOf ? &PropClassOf() : nullptr; }
  const TEnumInfo* EnumType = nullptr;    // tkEnumeration, tkSet
  bool HasDefault = false;
  std::int64_t Default = 0;

  std::function<std::string(const TObject*)> GetStr;
  std::function<void(TObject*, const std::string&)> SetStr;
  std::function<std::int64_t(const TObject*)> GetOrd;  // integer, char, enumeration, set
  std::function<void(TObject*, std::int64_t)> SetOrd;
  std::function<double(const TObject*)> GetFloat;
  std::function<void(TObject*, double)> SetFloat;
  std::function<TObject*(const TObject*)> GetObj;
  std::function<void(TObject*, TObject*)> SetObj;
  std::function<TNotifyEvent(const TObject*)> GetMethod;
  std::function<void(TObject*, TNotifyEvent)> SetMethod;

  bool IsWritable() const;
};

// A published method (an event handler a stored definition can bind by name).
struct TMethodEntry {
  std::string Name;
  std::function<void(TObject* self, TObject* sender)> Code;
};

// A published field: a form's reference to a component it owns, filled in
// when a stored definition creates a component of that name.
struct TFieldEntry {
  std::string Name;
  const TClassInfo& (*FieldClassOf)() = nullptr;
  const TClassInfo* FieldClass() const { return FieldClassOf ? &FieldClassOf() : nullptr; }
  std::function<void(TObject* self, TObject* value)> Assign;
};

// What the class library knows of one class: its name, its ancestor, its
// published properties, methods and fields, and how to create it by name.
class TClassInfo {
 public:
  using Factory = std::function<TComponent*(TComponent* owner)>;

  TClassInfo(std::string name, const TClassInfo* parent);
  TClassInfo(TClassInfo&& other) noexcept;

  const std::string& ClassName() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const TClassInfo& other) const;

  // Finds a published property of this class or an ancestor, by name without
  // regard to case; nullptr when absent or the name is empty. Constant time.
  const TPropInfo* FindProp(std::string_view name) const;
  // Every published property, ancestors' first, in declaration order.
  const std::vector<const TPropInfo*>& Props() const;
  const TMethodEntry* FindMethod(std::string_view name) const;
  const TFieldEntry* FindField(std::string_view name) const;

  // Creates an instance with the given owner; nullptr for classes that
  // cannot be created by name.
  TComponent* Create(TComponent* owner) const { return factory_ ? factory_(owner) : nullptr; }
  bool IsCreatable() const { return static_cast<bool>(factory_); }

  // Building the table (used by ClassDef below).
  TClassInfo&& WithProps(std::vector<TPropInfo> props) &&;
  TClassInfo&& WithMethods(std::vector<TMethodEntry> methods) &&;
  TClassInfo&& WithFields(std::vector<TFieldEntry> fields) &&;
  TClassInfo&& WithFactory(Factory factory) &&;

 private:
  void BuildIndex() const;

  std::string name_;
  const TClassInfo* parent_;
  std::vector<TPropInfo> props_;
  std::vector<TMethodEntry> methods_;
  std::vector<TFieldEntry> fields_;
  Factory factory_;

  mutable std::once_flag indexed_;
  mutable std::vector<const TPropInfo*> allProps_;
  mutable std::unordered_map<std::string, const TPropInfo*> propIndex_;
  mutable std::unordered_map<std::string, const TMethodEntry*> methodIndex_;
  mutable std::unordered_map<std::string, const TFieldEntry*> fieldIndex_;
};

// Classes that a stored definition may name.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);  // nullptr when unknown

// ---- Run-time access by property -------------------------------------------

// The published property of that name on the object's class or an ancestor,
// or nullptr; with a non-empty kind set, a property of another kind counts as
// absent.
const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name, TTypeKinds kinds = tkAny);
const TPropInfo* GetPropInfo(const TClassInfo& cls, std::string_view name, TTypeKinds kinds = tkAny);

// String kinds. GetStrProp of a property of another kind raises
// EPropertyError. SetStrProp on a read-only string property raises
// EPropReadOnly naming it: a caller that wants to skip such a property tests
// IsWritable first.
std::string GetStrProp(const TObject* instance, const TPropInfo* info);
std::string GetStrProp(const TObject* instance, std::string_view name);
void SetStrProp(TObject* instance, const TPropInfo* info, const std::string& value);
void SetStrProp(TObject* instance, std::string_view name, const std::string& value);

// Ordinal kinds (integer, char, enumeration, set).
std::int64_t GetOrdProp(const TObject* instance, const TPropInfo* info);
std::int64_t GetOrdProp(const TObject* instance, std::string_view name);
void SetOrdProp(TObject* instance, const TPropInfo* info, std::int64_t value);
void SetOrdProp(TObject* instance, std::string_view name, std::int64_t value);

double GetFloatProp(const TObject* instance, const TPropInfo* info);
void SetFloatProp(TObject* instance, const TPropInfo* info, double value);

// Class kind: the object held, or nullptr. With a minimum class, an object of
// another class also gives nullptr.
TObject* GetObjectProp(const TObject* instance, const TPropInfo* info, const TClassInfo* minClass = nullptr);
TObject* GetObjectProp(const TObject* instance, std::string_view name, const TClassInfo* minClass = nullptr);
void SetObjectProp(TObject* instance, const TPropInfo* info, TObject* value);

// Method kind (events).
TNotifyEvent GetMethodProp(const TObject* instance, const TPropInfo* info);
void SetMethodProp(TObject* instance, const TPropInfo* info, TNotifyEvent value);
