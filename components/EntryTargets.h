// Where the entries of a form's section in a language file lead: the
// component each key names and, for a plain property name, that string
// property. A switch applies a section twice (the menu's refresh after the
// one that comes with the new file), and one language's file lists the same
// keys in the same order as another's; so the targets found in one apply
// are kept by position and taken again while the entry at that position has
// the same key and the form's components have kept their names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "component.h"
#include "typinfo.h"

namespace LanguageFile {

class EntryTargets {
 public:
  enum class Kind : std::uint8_t {
    Nothing,   // no component of that name, or no writable string property
    Property,  // a string property of the component itself
    Path,      // a path into the component's sub-objects, lists or collections
  };
  struct Target {
    Kind kind = Kind::Nothing;
    TComponent* component = nullptr;
    const TPropInfo* property = nullptr;  // for Kind::Property
  };

  // The target of the entry at that position of form's section. Called for
  // every entry of an apply, so a component inserted, removed or renamed
  // (even by a handler during the apply) is seen before the next entry.
  // The reference holds until the next call.
  const Target& Find(const TComponent& form, std::size_t position, std::string_view key);
  void Clear();

 private:
  struct Kept {
    // As the file spells it: a key in other case looks up again. Empty for
    // a property spelled exactly "Component.Property", told by the target.
    std::string key;
    Target target;
  };
  static Target Resolve(const TComponent& form, std::string_view key);
  static bool SpellsProperty(const Target& target, std::string_view key);
  // The kept target is the one of that key.
  static bool Names(const Kept& kept, std::string_view key);

  const TComponent* form_ = nullptr;
  std::uint64_t namesVersion_ = 0;
  std::vector<Kept> kept_;  // by position in the section
};

}  // namespace LanguageFile
