/*
 * Looks up published properties, methods and fields by name and reads or writes property values
 * through the accessors stored in their entries. Each class table merges its ancestor's index with
 * its own entries on the first lookup, and later lookups use that merged index. The access
 * functions taking a name resolve it to an entry first, then hand over to the overload taking the
 * entry, which checks the kind before calling an accessor. A separate registry maps class names to
 * their tables. Tables, entries and the registry refer to each other by plain address, so a table
 * in use must stay alive and unmoved.
 */
#include "typinfo.h"

#include <map>

#include "object.h"
#include "sysutils.h"

const TEnumInfo BooleanEnumInfo{{"False", "True"}};

// The first match wins; for BooleanEnumInfo "true" gives 1.
int TEnumInfo::ValueOf(std::string_view name) const {
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (SameText(Names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// A value without a name comes back as its number: for BooleanEnumInfo 1 gives "True" and 2 gives
// "2", which ValueOf does not turn back into 2.
std::string TEnumInfo::NameOf(std::int64_t value) const {
  if (value < 0 || value >= static_cast<std::int64_t>(Names.size())) return IntToStr(value);
  return Names[static_cast<std::size_t>(value)];
}

// Each kind has its own setter slot, so the kind decides which one counts. The default branch
// covers the ordinal kinds, and tkUnknown with them.
bool TPropInfo::IsWritable() const {
  switch (Kind) {
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
      return static_cast<bool>(SetStr);
    case TTypeKind::tkFloat:
      return static_cast<bool>(SetFloat);
    case TTypeKind::tkClass:
      return static_cast<bool>(SetObj);
    case TTypeKind::tkMethod:
      return static_cast<bool>(SetMethod);
    default:
      return static_cast<bool>(SetOrd);
  }
}

// ---- TClassInfo -------------------------------------------------------------

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent) : name_(std::move(name)), parent_(parent) {}

// The index and its once_flag are left out: a once_flag cannot be moved, so the new table starts
// unindexed and builds its own index on first use. Move a table only while it is being built,
// before a descendant or the registry holds its address.
TClassInfo::TClassInfo(TClassInfo&& other) noexcept
    : name_(std::move(other.name_)),
      parent_(other.parent_),
      props_(std::move(other.props_)),
      methods_(std::move(other.methods_)),
      fields_(std::move(other.fields_)),
      factory_(std::move(other.factory_)) {}

// Replaces the whole list rather than adding to it. The index points into these vectors, so they
// must be filled before the first lookup.
TClassInfo&& TClassInfo::WithProps(std::vector<TPropInfo> props) && {
  props_ = std::move(props);
  return std::move(*this);
}
TClassInfo&& TClassInfo::WithMethods(std::vector<TMethodEntry> methods) && {
  methods_ = std::move(methods);
  return std::move(*this);
}
TClassInfo&& TClassInfo::WithFields(std::vector<TFieldEntry> fields) && {
  fields_ = std::move(fields);
  return std::move(*this);
}
TClassInfo&& TClassInfo::WithFactory(Factory factory) && {
  factory_ = std::move(factory);
  return std::move(*this);
}

// A class inherits from itself here. Tables are compared by address, not by name, so each class
// needs a single table.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->parent_) {
    if (c == &other) return true;
  }
  return false;
}

// Runs once per table, even when several threads make the first lookup together; after that the
// index is only read.
void TClassInfo::BuildIndex() const {
  std::call_once(indexed_, [this] {
    if (parent_) {
      // Props() must come first: it makes the ancestor build its index, and the three maps copied
      // next would be empty without it.
      allProps_ = parent_->Props();
      propIndex_ = parent_->propIndex_;
      methodIndex_ = parent_->methodIndex_;
      fieldIndex_ = parent_->fieldIndex_;
    }
    for (const TPropInfo& p : props_) {
      const std::string key = LowerCase(p.Name);
      auto found = propIndex_.find(key);
      // With an ancestor's Caption, Color and this class's Color, Font, the order becomes Caption,
      // Color, Font, where Color is this class's entry.
      if (found != propIndex_.end()) {
        // A redeclared property takes its ancestor's place in the order.
        for (auto& slot : allProps_) {
          // The slot is found by the old pointer, so found->second may change only after this
          // loop.
          if (slot == found->second) slot = &p;
        }
        found->second = &p;
      } else {
        allProps_.push_back(&p);
        propIndex_.emplace(key, &p);
      }
    }
    // Assignment replaces an ancestor's entry of the same name, where emplace would keep it.
    for (const TMethodEntry& m : methods_) methodIndex_[LowerCase(m.Name)] = &m;
    for (const TFieldEntry& f : fields_) fieldIndex_[LowerCase(f.Name)] = &f;
  });
}

const std::vector<const TPropInfo*>& TClassInfo::Props() const {
  BuildIndex();
  return allProps_;
}

namespace {
// The spelled-out return type lets nullptr and the mapped pointer leave the same function.
template <class Map>
auto FindIn(const Map& map, std::string_view name) -> typename Map::mapped_type {
  if (name.empty()) return nullptr;
  auto it = map.find(LowerCase(name));
  return it == map.end() ? nullptr : it->second;
}
}  // namespace

const TPropInfo* TClassInfo::FindProp(std::string_view name) const {
  // A language switch asks for the same property of the same class
  // thousands of times in a row ("Caption" of each label): the last answer
  // is kept, for the name exactly as it was asked.
  struct LastLookup {
    const TClassInfo* cls = nullptr;
    std::string name;
    const TPropInfo* prop = nullptr;
  };
  // One answer per thread, so no lock is needed. A miss is kept as well, as a null prop. A hit can
  // skip BuildIndex, since the lookup that stored it already ran it. "caption" after "Caption"
  // misses here but finds the same entry in the index.
  thread_local LastLookup last;
  if (last.cls == this && last.name == name) return last.prop;
  BuildIndex();
  const TPropInfo* prop = FindIn(propIndex_, name);
  last.cls = this;
  last.name.assign(name);
  last.prop = prop;
  return prop;
}

const TMethodEntry* TClassInfo::FindMethod(std::string_view name) const {
  BuildIndex();
  return FindIn(methodIndex_, name);
}

const TFieldEntry* TClassInfo::FindField(std::string_view name) const {
  BuildIndex();
  return FindIn(fieldIndex_, name);
}

// ---- Class registry ---------------------------------------------------------

namespace {
// Created on the first call, so a class registered during static initialization already finds the
// map constructed.
std::map<std::string, const TClassInfo*>& Registry() {
  static std::map<std::string, const TClassInfo*> registry;
  return registry;
}
}  // namespace

// Keeps the address, not a copy; a later class of the same name, ignoring case, replaces the
// earlier one.
void RegisterClass(const TClassInfo& info) { Registry()[LowerCase(info.ClassName())] = &info; }

const TClassInfo* FindClass(std::string_view name) {
  auto& registry = Registry();
  auto it = registry.find(LowerCase(name));
  return it == registry.end() ? nullptr : it->second;
}

// ---- Access by property -----------------------------------------------------

const TPropInfo* GetPropInfo(const TClassInfo& cls, std::string_view name, TTypeKinds kinds) {
  const TPropInfo* info = cls.FindProp(name);
  if (info && !kinds.Empty() && !kinds.Contains(info->Kind)) return nullptr;
  return info;
}

const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name, TTypeKinds kinds) {
  if (!instance) return nullptr;
  return GetPropInfo(instance->ClassType(), name, kinds);
}

namespace {
// Turns a failed lookup into an exception, so the overloads taking a name can pass on the address
// without a null check. A null instance ends here too, with no class in the message.
const TPropInfo& Require(const TObject* instance, std::string_view name) {
  const TPropInfo* info = GetPropInfo(instance, name);
  if (!info) {
    throw EPropertyError("Property " + std::string(name) + " does not exist" +
                         (instance ? " in " + instance->ClassName() : std::string()));
  }
  return *info;
}

[[noreturn]] void WrongKind(const TPropInfo* info) {
  throw EPropertyError("Property " + (info ? info->Name : std::string("?")) + " is of another kind");
}

[[noreturn]] void ReadOnly(const TPropInfo* info) { throw EPropReadOnly("Property " + info->Name + " is read-only"); }
}  // namespace

// A string property without a getter is also reported as being of another kind.
std::string GetStrProp(const TObject* instance, const TPropInfo* info) {
  if (!info || !IsStringKind(info->Kind) || !info->GetStr) WrongKind(info);
  return info->GetStr(instance);
}

std::string GetStrProp(const TObject* instance, std::string_view name) {
  return GetStrProp(instance, &Require(instance, name));
}

// The kind is tested before the setter, so a wrong kind is not mistaken for a read-only property.
// No getter is needed to write.
void SetStrProp(TObject* instance, const TPropInfo* info, const std::string& value) {
  if (!info || !IsStringKind(info->Kind)) WrongKind(info);
  if (!info->SetStr) ReadOnly(info);
  info->SetStr(instance, value);
}

void SetStrProp(TObject* instance, std::string_view name, const std::string& value) {
  SetStrProp(instance, &Require(instance, name), value);
}

std::int64_t GetOrdProp(const TObject* instance, const TPropInfo* info) {
  if (!info || !info->GetOrd) WrongKind(info);
  return info->GetOrd(instance);
}

std::int64_t GetOrdProp(const TObject* instance, std::string_view name) {
  return GetOrdProp(instance, &Require(instance, name));
}

// The getter's presence stands for the ordinal kind here, so a property with only a setter is
// refused as another kind. SetFloatProp works the same way.
void SetOrdProp(TObject* instance, const TPropInfo* info, std::int64_t value) {
  if (!info || !info->GetOrd) WrongKind(info);
  if (!info->SetOrd) ReadOnly(info);
  info->SetOrd(instance, value);
}

void SetOrdProp(TObject* instance, std::string_view name, std::int64_t value) {
  SetOrdProp(instance, &Require(instance, name), value);
}

double GetFloatProp(const TObject* instance, const TPropInfo* info) {
  if (!info || !info->GetFloat) WrongKind(info);
  return info->GetFloat(instance);
}

void SetFloatProp(TObject* instance, const TPropInfo* info, double value) {
  if (!info || !info->GetFloat) WrongKind(info);
  if (!info->SetFloat) ReadOnly(info);
  info->SetFloat(instance, value);
}

// An object outside minClass gives nullptr, just as an empty property does; only a property of the
// wrong kind throws.
TObject* GetObjectProp(const TObject* instance, const TPropInfo* info, const TClassInfo* minClass) {
  if (!info || info->Kind != TTypeKind::tkClass || !info->GetObj) WrongKind(info);
  TObject* obj = info->GetObj(instance);
  if (obj && minClass && !obj->InheritsFrom(*minClass)) return nullptr;
  return obj;
}

TObject* GetObjectProp(const TObject* instance, std::string_view name, const TClassInfo* minClass) {
  return GetObjectProp(instance, &Require(instance, name), minClass);
}

void SetObjectProp(TObject* instance, const TPropInfo* info, TObject* value) {
  if (!info || info->Kind != TTypeKind::tkClass) WrongKind(info);
  if (!info->SetObj) ReadOnly(info);
  info->SetObj(instance, value);
}

TNotifyEvent GetMethodProp(const TObject* instance, const TPropInfo* info) {
  if (!info || info->Kind != TTypeKind::tkMethod || !info->GetMethod) WrongKind(info);
  return info->GetMethod(instance);
}

void SetMethodProp(TObject* instance, const TPropInfo* info, TNotifyEvent value) {
  if (!info || info->Kind != TTypeKind::tkMethod) WrongKind(info);
  if (!info->SetMethod) ReadOnly(info);
  info->SetMethod(instance, std::move(value));
}
