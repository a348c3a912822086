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
  if (position < kept_.size() && kept_[position].key == key) return kept_[position].target;
  const Target target = Resolve(form, key);
  if (position >= kept_.size()) kept_.resize(position + 1);
  kept_[position].key.assign(key);
  kept_[position].target = target;
  return kept_[position].target;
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
