#include "EntryTargets.h"

#include "language_keys.h"

namespace LanguageFile {

const EntryTargets::Target& EntryTargets::Find(const TComponent& form, std::size_t position,
                                               std::string_view key) {
  if (&form != form_ || form.NamesVersion() != namesVersion_) {
    kept_.clear();
    form_ = &form;
    namesVersion_ = form.NamesVersion();
  }
  if (position < kept_.size() && Names(kept_[position], key)) return kept_[position].target;
  const Target target = Resolve(form, key);
  if (position >= kept_.size()) kept_.resize(position + 1);
  Kept& kept = kept_[position];
  kept.target = target;
  // A component's property is named by its two names and a dot, spelled as
  // they are: no copy of the key needed to tell it again.
  if (target.kind == Kind::Property && SpellsProperty(target, key)) {
    kept.key.clear();
  } else {
    kept.key.assign(key);
  }
  return kept.target;
}

bool EntryTargets::SpellsProperty(const Target& target, std::string_view key) {
  const std::string& name = target.component->Name();
  const std::string& property = target.property->Name;
  return key.size() == name.size() + 1 + property.size() && key.starts_with(name) && key[name.size()] == '.' &&
         key.ends_with(property);
}

bool EntryTargets::Names(const Kept& kept, std::string_view key) {
  if (!kept.key.empty()) return kept.key == key;
  return kept.target.kind == Kind::Property && SpellsProperty(kept.target, key);
}

void EntryTargets::Clear() {
  kept_.clear();
  form_ = nullptr;
  namesVersion_ = 0;
}

EntryTargets::Target EntryTargets::Resolve(const TComponent& form, std::string_view key) {
  const auto parts = ParseWindowKey(key);
  if (!parts) return {};  // no component name
  TComponent* component = form.FindComponent(parts->name);
  if (!component || parts->path.empty()) return {};
  if (parts->path.find('.') != std::string_view::npos) return {Kind::Path, component, nullptr};
  // A property name holds no ".": the path names a property as a whole,
  // which takes the text only as a writable string.
  const TPropInfo* property = GetPropInfo(component, parts->path);
  if (!property || !IsStringKind(property->Kind) || !property->IsWritable()) return {};
  return {Kind::Property, component, property};
}

}  // namespace LanguageFile
