#include "FormTextWalk.h"

#include <string_view>

#include "collection.h"
#include "language_keys.h"
#include "forms.h"
#include "menus.h"
#include "published.h"
#include "stringlist.h"
#include "sysutils.h"

namespace LanguageFile {

namespace {

// The texts every component may show without a rule, in the order written.
constexpr const char* kCommonTextProps[] = {"Caption", "Hint", "Text"};

constexpr std::string_view kIndexPlaceholder = "[#Index]";

// The text before the first occurrence of separator (all of text without
// one), and what follows it.
struct Split {
  std::string_view head;
  std::string_view rest;
  bool found;
};
Split SplitAtFirst(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}, false};
  return {text.substr(0, at), text.substr(at + 1), true};
}

// The key of position n: the first placeholder left in the key, in any
// letter case, becomes "[n]".
std::string KeyAtIndex(const std::string& key, int n) {
  return ReplaceFirstText(key, kIndexPlaceholder, "[" + IntToStr(n) + "]");
}

}  // namespace

void FormTextWalk::Form(TForm* form, const Visitor& visit) const {
  Component(form, visit);
  for (int i = 0; i < form->ComponentCount(); ++i) Component(form->Components(i), visit);
}

void FormTextWalk::Component(TObject* component, const Visitor& visit) const {
  const TPropInfo* nameProp = GetPropInfo(component, "Name", tkStrings);
  if (!nameProp) return;
  const std::string name = GetStrProp(component, nameProp);
  if (name.empty()) return;
  if (const auto* item = dynamic_cast<const TMenuItem*>(component); item && item->Caption() == "-") return;

  for (const char* propName : kCommonTextProps) {
    // Keyed with the declared name, whatever letter case we asked with.
    if (const TPropInfo* prop = GetPropInfo(component, propName, tkStrings)) {
      visit(FormatWindowKey(name, prop->Name), GetStrProp(component, prop));
    }
  }

  std::string props;
  if (RuleFor(component->ClassName(), props)) Props(component, props, visit);
}

bool FormTextWalk::RuleFor(const std::string& className, std::string& props) const {
  props = rules_.Values(className);
  return !props.empty();
}

void FormTextWalk::Props(TObject* component, const std::string& props, const Visitor& visit) const {
  const std::string name = GetStrProp(component, "Name");
  std::string_view remaining = props;
  for (;;) {
    // Empty paths (doubled or outer "|") are followed too; they name nothing.
    const Split split = SplitAtFirst(remaining, '|');
    const std::string path(split.head);
    Prop(component, FormatWindowKey(name, path), path, visit);
    if (!split.found) break;
    remaining = split.rest;
  }
}

void FormTextWalk::Prop(TObject* instance, const std::string& key, const std::string& path,
                        const Visitor& visit) const {
  PropAt(instance, key, path, visit, 0);
}

void FormTextWalk::PropAt(TObject* instance, const std::string& key, const std::string& path,
                          const Visitor& visit, int objectSteps) const {
  const Split split = SplitAtFirst(path, '.');
  const TPropInfo* prop = GetPropInfo(instance, split.head, tkAny);
  if (!prop) return;

  if (IsStringKind(prop->Kind)) {
    visit(key, GetStrProp(instance, prop));
    return;
  }
  if (prop->Kind != TTypeKind::tkClass) return;

  TObject* object = GetObjectProp(instance, prop);
  if (!object) return;
  if (const auto* lines = dynamic_cast<const TStrings*>(object)) {
    // The rest of the path only shapes the key: every line is captured.
    for (int n = 0; n < lines->Count(); ++n) visit(KeyAtIndex(key, n), lines->Strings(n));
  } else if (objectSteps >= kMaxObjectSteps) {
    // A path that has gone this deep is going round a ring of objects that
    // refer to each other: no rule of a real form nests this far.
    return;
  } else if (const auto* items = dynamic_cast<const TCollection*>(object)) {
    // The item's own path follows the placeholder and the one character
    // after it (the "."). Without the placeholder in exactly this spelling
    // there is no telling where that path starts, so nothing is captured.
    const std::size_t at = path.find(kIndexPlaceholder);
    if (at == std::string::npos) return;
    const std::size_t itemPathStart = at + kIndexPlaceholder.size() + 1;
    const std::string itemPath = itemPathStart < path.size() ? path.substr(itemPathStart) : std::string();
    for (int n = 0; n < items->Count(); ++n) {
      PropAt(items->Items(n), KeyAtIndex(key, n), itemPath, visit, objectSteps + 1);
    }
  } else {
    // A path whose last segment names an object is handed on unchanged; the
    // step bound above ends it if the objects form a ring.
    const std::string rest(split.found ? split.rest : std::string_view(path));
    PropAt(object, key, rest, visit, objectSteps + 1);
  }
}

}  // namespace LanguageFile
