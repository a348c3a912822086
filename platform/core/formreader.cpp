/*
 * Turns a parsed definition tree into live components, using the class registry to create them and
 * property info to set their values. The public functions parse or load the text and pass the tree
 * to a reader object that serves for one read. The reader walks the tree depth first, and one
 * object's properties are all applied before its children are created. References to components
 * are queued on the way and assigned after the walk. The queue points into the tree, so the tree
 * has to stay alive and unchanged until the read ends.
 */
#include "formreader.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "collection.h"
#include "component.h"
#include "file_content.h"
#include "files.h"
#include "formparser.h"
#include "stringlist.h"
#include "sysutils.h"

// ---- Integer constants ----------------------------------------------------------

namespace {
// A function-local static is built on first use, so constants can be registered during static
// initialization of other units, whatever the order.
std::unordered_map<std::string, std::int64_t>& IntegerConstants() {
  static std::unordered_map<std::string, std::int64_t> constants;
  return constants;
}
}  // namespace

// The lowered name is the key, so registering a name again in another case replaces its value.
void RegisterIntegerConstant(std::string_view name, std::int64_t value) { IntegerConstants()[LowerCase(name)] = value; }

// When the name is unknown, value keeps what the caller put in it.
bool FindIntegerConstant(std::string_view name, std::int64_t& value) {
  const auto& constants = IntegerConstants();
  auto it = constants.find(LowerCase(name));
  if (it == constants.end()) return false;
  value = it->second;
  return true;
}

// ---- Reading a parsed definition ---------------------------------------------------

namespace {

// The single code point a UTF-8 text consists of, for a character property.
bool DecodeSingleCodePoint(std::string_view text, std::int64_t& code) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The high bits of the lead byte give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
  // 11110xxx is 4. A continuation byte or any other pattern gives 0 and is refused below.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // The whole text must be that one sequence, so 'ab' fails here: lead 'a' asks for 1 byte but
  // there are 2.
  if (length == 0 || text.size() != length) return false;
  // The mask strips the length bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. One byte is taken
  // whole, because 0x7F >> 1 would drop bit 6. Example: C3 A9 starts with 0xC3 & 0x1F = 3, then (3
  // << 6) | 0x29 = 0xE9.
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return false;
    code = (code << 6) | (next & 0x3F);
  }
  return true;
}

// "Font.Name" gives "Font" and "Name"; a path without a dot gives itself. There is at least one
// segment even for an empty path, which lets ApplyProperty call back() unchecked.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  for (std::size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) {
    segments.push_back(path.substr(start, dot - start));
  }
  segments.push_back(path.substr(start));
  return segments;
}

std::string DescribeValue(const TDefValue& value) {
  switch (value.Kind) {
    case TDefValueKind::String: return "string";
    case TDefValueKind::Integer:
    case TDefValueKind::Float: return "number";
    case TDefValueKind::Identifier: return "identifier " + value.Text;
    case TDefValueKind::Set: return "set";
    case TDefValueKind::List: return "list";
    case TDefValueKind::Collection: return "collection";
  }
  return "value";
}

// Both checks come before anything is created, so a bad class name leaves no object to clean up.
// An unknown class and a known one that may not be created raise different exception types.
const TClassInfo& CreatableClass(const TDefObject& definition, std::string_view sourceName) {
  const TClassInfo* cls = FindClass(definition.ClassName);
  if (!cls) {
    throw EClassNotFound(FormatReadError(sourceName, definition.Line, "Class " + definition.ClassName + " not found"));
  }
  if (!cls->IsCreatable()) {
    throw EReadError(FormatReadError(sourceName, definition.Line, "Class " + cls->ClassName() + " cannot be created by name"));
  }
  return *cls;
}

// A reference to another component, assigned once the whole definition is read.
struct TPendingReference {
  TObject* Instance;
  const TPropInfo* Prop;
  std::string ComponentName;
  // Points into the definition tree and supplies the path and line numbers for errors found during
  // resolving.
  const TDefProperty* Property;
  // The collection items the instance lives in: replacing one of them makes
  // the reference void.
  std::vector<const TCollectionItem*> EnclosingItems;
};

// The lists start empty and are not reset after a read, so each definition needs its own reader.
class TDefinitionReader {
 public:
  TDefinitionReader(TComponent* root, std::string_view sourceName) : root_(root), sourceName_(sourceName) {}

  void Read(const TDefObject& definition) {
    try {
      ReadRoot(definition);
      ResolveReferences();
      // Creation order means a component gets Loaded() before the components nested in it. By now
      // all references are assigned, so Loaded() can use them.
      for (TComponent* component : created_) component->Loaded();
      root_->Loaded();
    } catch (...) {
      // The components created so far stay with the root after an error, so their loading state
      // must be ended here or it would remain set. Loaded() calls not yet made are skipped.
      EndLoading();
      throw;
    }
  }

 private:
  // As this does not return, callers can end a branch or a non-void function with it.
  [[noreturn]] void Fail(int line, std::string_view message) const {
    throw EReadError(FormatReadError(sourceName_, line, message));
  }

  // The value is passed apart from the property because it may be one element of a list; its own
  // line is the one reported. A number given for Caption reads "Invalid value for property
  // Caption: string expected but number found".
  [[noreturn]] void BadValue(const TDefProperty& property, const TDefValue& value, std::string_view expected) const {
    Fail(value.Line, "Invalid value for property " + property.Path + ": " + std::string(expected) +
                         " expected but " + DescribeValue(value) + " found");
  }

  // Objects that are not components, such as collection items, and unnamed components are
  // described by their class name.
  static std::string Describe(const TObject* instance) {
    const auto* component = dynamic_cast<const TComponent*>(instance);
    return component && !component->Name().empty() ? component->Name() : instance->ClassName();
  }

  // Runs one step of reading; an error raised by a component's own code gets
  // the line and what was being read ("Gadget1.Caption").
  template <class Subject, class Step>
  void Guarded(int line, Subject&& subject, Step&& step) {
    // Guards nest when a collection item's property is read inside the property holding the
    // collection. Errors from Fail already carry a line and pass through the first handler
    // unchanged; the general handler placed first would wrap them again at each level. The subject
    // is a callable, so its text is built only on failure.
    try {
      step();
    } catch (const EFilerError&) {
      throw;
    } catch (const Exception& error) {
      Fail(line, "Error reading " + subject() + ": " + error.Message());
    }
  }

  // The instance is where the path starts, not the object the last segment belongs to, so an error
  // deep in a path still shows the full path.
  template <class Step>
  void GuardedProperty(int line, const TObject* instance, const std::string& path, Step&& step) {
    Guarded(line, [&] { return Describe(instance) + "." + path; }, step);
  }

  void EndLoading() {
    root_->SetLoading(false);
    for (TComponent* component : created_) component->SetLoading(false);
  }

  // Climbs from the root's actual class to its ancestors. A TForm1 root accepts a definition of
  // TForm, while a plain TForm refuses one of TForm1. It runs before the root is touched.
  void CheckRootClass(const TDefObject& definition) const {
    for (const TClassInfo* cls = &root_->ClassType(); cls; cls = cls->Parent()) {
      if (SameText(cls->ClassName(), definition.ClassName)) return;
    }
    Fail(definition.Line, "A definition of " + definition.ClassName + " cannot be read into a " + root_->ClassName());
  }

  void ReadRoot(const TDefObject& definition) {
    CheckRootClass(definition);
    root_->SetLoading(true);
    Guarded(definition.Line, [&] { return definition.Name; }, [&] {
      // Without a name in the definition the root keeps the one it has. Setting a name runs
      // component code that may raise, hence the guard.
      if (!definition.Name.empty()) root_->SetName(definition.Name);
    });
    ApplyProperties(root_, definition.Properties);
    for (const TDefObject& child : definition.Children) ReadChild(child, root_);
  }

  // The root owns the child at every depth, while parent is only the object whose block directly
  // encloses it. That ownership is what lets ResolveReferences find every component with one
  // search on the root.
  void ReadChild(const TDefObject& definition, TComponent* parent) {
    const TClassInfo& cls = CreatableClass(definition, sourceName_);
    TComponent* child = nullptr;
    const auto subject = [&] { return definition.Name.empty() ? cls.ClassName() : definition.Name; };
    Guarded(definition.Line, subject, [&] { child = cls.Create(root_); });
    // Recorded before any later step can fail, so that EndLoading reaches this child too.
    created_.push_back(child);
    child->SetLoading(true);
    // The name is set first, then the field, then the parent. A field of the wrong class therefore
    // stops the read before the child is attached to its parent.
    Guarded(definition.Line, subject, [&] {
      if (!definition.Name.empty()) child->SetName(definition.Name);
      AssignField(definition, child);
      child->SetParentComponent(parent);
    });
    // The child's own values are in place before its nested objects are created and attached to
    // it.
    ApplyProperties(child, definition.Properties);
    for (const TDefObject& grandChild : definition.Children) ReadChild(grandChild, child);
  }

  // The root's published field of the child's name refers to the child.
  void AssignField(const TDefObject& definition, TComponent* child) const {
    if (definition.Name.empty()) return;
    const TFieldEntry* field = root_->ClassType().FindField(definition.Name);
    // A component without a matching published field is normal and no error.
    if (!field) return;
    // The check keeps a typed field from pointing at an object of another class. A field entry
    // without a class takes any component.
    if (field->FieldClass() && !child->InheritsFrom(*field->FieldClass())) {
      Fail(definition.Line, "Field " + field->Name + " of " + root_->ClassName() + " holds a " +
                                field->FieldClass()->ClassName() + ", not a " + child->ClassName());
    }
    field->Assign(root_, child);
  }

  void ApplyProperties(TObject* instance, const std::vector<TDefProperty>& properties) {
    for (const TDefProperty& property : properties) {
      GuardedProperty(property.Line, instance, property.Path, [&] { ApplyProperty(instance, property); });
    }
  }

  // Walks a dotted path through the objects its leading segments hold, then
  // assigns the value to the last segment.
  void ApplyProperty(TObject* instance, const TDefProperty& property) {
    // For "Font.Name" the loop runs once and moves target from the component to its font; "Name"
    // is then looked up in the font. For "Caption" the loop does not run and target stays the
    // instance.
    const std::vector<std::string> segments = SplitPath(property.Path);
    TObject* target = instance;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
      const TPropInfo* info = FindProperty(target, segments[i], property.Line);
      if (info->Kind != TTypeKind::tkClass) {
        Fail(property.Line, "Property " + info->Name + " of " + target->ClassName() + " holds no object");
      }
      TObject* next = GetObjectProp(target, info);
      // The reader does not create missing sub-objects, so an empty property in the middle of a
      // path is an error.
      if (!next) Fail(property.Line, "Property " + info->Name + " of " + Describe(target) + " is empty");
      target = next;
    }
    // Items.Strings = (...): the lines of a string list.
    if (auto* strings = dynamic_cast<TStrings*>(target); strings && SameText(segments.back(), "Strings")) {
      // Handled before the property lookup, so a string list needs no published property called
      // Strings.
      AssignLines(*strings, property);
      return;
    }
    AssignValue(target, *FindProperty(target, segments.back(), property.Line), property);
  }

  const TPropInfo* FindProperty(const TObject* target, const std::string& name, int line) const {
    const TPropInfo* info = GetPropInfo(target, name);
    if (!info) Fail(line, "Property " + name + " does not exist in " + target->ClassName());
    return info;
  }

  void AssignValue(TObject* target, const TPropInfo& info, const TDefProperty& property) {
    const TDefValue& value = property.Value;
    // The property's kind decides which written forms are accepted. Each handled kind returns, so
    // the Fail after the switch is reached only by kinds that cannot be read.
    switch (info.Kind) {
      case TTypeKind::tkString:
      case TTypeKind::tkLString:
      case TTypeKind::tkWString:
        if (value.Kind != TDefValueKind::String) BadValue(property, value, "string");
        SetStrProp(target, &info, value.Text);
        return;
      case TTypeKind::tkInteger:
        SetOrdProp(target, &info, IntegerValue(info, property));
        return;
      case TTypeKind::tkChar:
      case TTypeKind::tkWChar:
        SetOrdProp(target, &info, CharValue(property));
        return;
      case TTypeKind::tkEnumeration:
        if (value.Kind != TDefValueKind::Identifier) BadValue(property, value, "identifier");
        SetOrdProp(target, &info, ElementValue(info, property, value.Text));
        return;
      case TTypeKind::tkSet:
        SetOrdProp(target, &info, SetValue(info, property));
        return;
      case TTypeKind::tkFloat:
        // A whole number such as 12 is parsed as an integer, yet it is valid for a floating-point
        // property.
        if (value.Kind == TDefValueKind::Integer) {
          SetFloatProp(target, &info, static_cast<double>(value.Integer));
        } else if (value.Kind == TDefValueKind::Float) {
          SetFloatProp(target, &info, value.Float);
        } else {
          BadValue(property, value, "number");
        }
        return;
      case TTypeKind::tkClass:
        AssignObject(target, info, property);
        return;
      case TTypeKind::tkMethod:
        AssignMethod(target, info, property);
        return;
      case TTypeKind::tkUnknown:
        break;
    }
    Fail(property.Line, "Property " + info.Name + " cannot be read from a definition");
  }

  // A number, or a registered constant name (clBtnFace).
  std::int64_t IntegerValue(const TPropInfo& info, const TDefProperty& property) const {
    const TDefValue& value = property.Value;
    if (value.Kind == TDefValueKind::Integer) return value.Integer;
    if (value.Kind != TDefValueKind::Identifier) BadValue(property, value, "integer");
    std::int64_t constant = 0;
    // Registered constants are tried before the property's own element names, so a constant wins
    // when both share a name.
    if (FindIntegerConstant(value.Text, constant)) return constant;
    if (info.EnumType) return ElementValue(info, property, value.Text);
    Fail(value.Line, "Unknown value " + value.Text + " for property " + property.Path);
  }

  // 'x' (one character) or its code.
  std::int64_t CharValue(const TDefProperty& property) const {
    const TDefValue& value = property.Value;
    std::int64_t code = 0;
    if (value.Kind == TDefValueKind::Integer) return value.Integer;
    // 'A' gives 65. An empty string or 'AB' is not a single code point and ends in BadValue.
    if (value.Kind == TDefValueKind::String && DecodeSingleCodePoint(value.Text, code)) return code;
    BadValue(property, value, "single character");
  }

  // The position of a name among the property's enumeration (or set element) names.
  std::int64_t ElementValue(const TPropInfo& info, const TDefProperty& property, const std::string& name) const {
    // A property without element names gives -1, so it reports an unknown value just as a misspelt
    // name does.
    const int index = info.EnumType ? info.EnumType->ValueOf(name) : -1;
    if (index < 0) Fail(property.Value.Line, "Unknown value " + name + " for property " + property.Path);
    return index;
  }

  // [a, b]: bit i for the i-th element name.
  std::int64_t SetValue(const TPropInfo& info, const TDefProperty& property) const {
    const TDefValue& value = property.Value;
    if (value.Kind != TDefValueKind::Set) BadValue(property, value, "set");
    // Names at positions 0 and 2 give 1 | 4 = 5. An empty set gives 0, and a repeated name sets
    // the same bit again without effect.
    std::uint64_t mask = 0;
    for (const std::string& name : value.Names) {
      const std::int64_t bit = ElementValue(info, property, name);
      // Shifting a 64-bit value by 64 or more is undefined, so position 63 is the last one
      // allowed.
      if (bit >= 64) Fail(value.Line, "Set element " + name + " of property " + property.Path + " is out of range");
      mask |= std::uint64_t{1} << bit;
    }
    return static_cast<std::int64_t>(mask);
  }

  // A reference (resolved later), nil, the lines of a string list or the
  // items of a collection.
  void AssignObject(TObject* target, const TPropInfo& info, const TDefProperty& property) {
    const TDefValue& value = property.Value;
    switch (value.Kind) {
      case TDefValueKind::Identifier:
        // Only references and nil need a setter. Lists and collections change the object the
        // property already holds, so they work on read-only properties too.
        if (!info.SetObj) Fail(value.Line, "Property " + info.Name + " is read-only");
        if (SameText(value.Text, "nil")) {
          SetObjectProp(target, &info, nullptr);
        } else if (value.Text.find('.') != std::string::npos) {
          Fail(value.Line, "Property " + property.Path + ": references to components of other forms (" +
                               value.Text + ") are not supported");
        } else {
          // Takes a copy of the enclosing items, as the stack goes on changing while the rest is
          // read.
          pending_.push_back({target, &info, value.Text, &property, enclosingItems_});
        }
        return;
      case TDefValueKind::List:
        // A property that holds nothing fails the cast just like one holding another class, and
        // both get the error below.
        if (auto* strings = dynamic_cast<TStrings*>(GetObjectProp(target, &info))) {
          AssignLines(*strings, property);
          return;
        }
        Fail(value.Line, "Property " + property.Path + " holds no string list");
      case TDefValueKind::Collection:
        if (auto* collection = dynamic_cast<TCollection*>(GetObjectProp(target, &info))) {
          AssignCollection(*collection, property);
          return;
        }
        Fail(value.Line, "Property " + property.Path + " holds no collection");
      default:
        BadValue(property, value, "component name, list or collection");
    }
  }

  void AssignLines(TStrings& strings, const TDefProperty& property) {
    const TDefValue& value = property.Value;
    // AssignObject has checked the kind already, but the "Items.Strings" path arrives here with
    // any kind of value.
    if (value.Kind != TDefValueKind::List) BadValue(property, value, "list of strings");
    // The lines are gathered in a temporary list first, so a wrong element leaves the target as it
    // was, and the target gets its new content in one step. An empty list empties the target.
    TStringList lines;
    for (const TDefValue& element : value.Elements) {
      if (element.Kind != TDefValueKind::String) BadValue(property, element, "string");
      lines.Add(element.Text);
    }
    strings.Assign(&lines);
  }

  // Replaces every item; references pending inside the old items are void.
  void AssignCollection(TCollection& collection, const TDefProperty& property) {
    // This has to come before Clear(), while the old items can still be listed. If the same
    // collection is written twice, references queued inside the first set of items would otherwise
    // be assigned to destroyed objects.
    ForgetReferencesInto(collection);
    // An exception skips the pop_back below. The remembered depth lets the handler drop this
    // collection's item and keep those of the outer collections.
    const std::size_t outerItems = enclosingItems_.size();
    collection.BeginUpdate();
    try {
      collection.Clear();
      for (const TDefItem& itemDefinition : property.Value.Items) {
        TCollectionItem* item = collection.Add();
        // Pushed before the properties are read, so that every reference queued from this item, or
        // from collections nested in it, lists it.
        enclosingItems_.push_back(item);
        ApplyProperties(item, itemDefinition.Properties);
        enclosingItems_.pop_back();
      }
    } catch (...) {
      enclosingItems_.resize(outerItems);
      // Balances BeginUpdate on the error path as well; a missing call would leave the collection
      // in its update state.
      collection.EndUpdate();
      throw;
    }
    collection.EndUpdate();
  }

  void ForgetReferencesInto(const TCollection& collection) {
    // Only the direct items are listed. A reference inside a nested collection also carries the
    // outer item among its enclosing items, so it is found through that one.
    std::vector<const TCollectionItem*> doomed;
    for (int i = 0; i < collection.Count(); ++i) doomed.push_back(collection.Items(i));
    if (doomed.empty()) return;
    std::erase_if(pending_, [&](const TPendingReference& reference) {
      return std::any_of(reference.EnclosingItems.begin(), reference.EnclosingItems.end(), [&](const TCollectionItem* item) {
        return std::find(doomed.begin(), doomed.end(), item) != doomed.end();
      });
    });
  }

  // An event handler: the root's published method of that name, called with
  // the root as its object.
  void AssignMethod(TObject* target, const TPropInfo& info, const TDefProperty& property) {
    const TDefValue& value = property.Value;
    if (value.Kind != TDefValueKind::Identifier) BadValue(property, value, "method name");
    if (SameText(value.Text, "nil")) {
      // An empty handler detaches whatever was assigned to the event before.
      SetMethodProp(target, &info, {});
      return;
    }
    const TMethodEntry* method = root_->ClassType().FindMethod(value.Text);
    if (!method) {
      Fail(value.Line, "Property " + property.Path + ": method " + value.Text + " does not exist in " +
                           root_->ClassName());
    }
    // The local copy keeps the lambda from capturing the reader, which is gone once the read is
    // over. The handler holds plain pointers to the root and the method entry, so both must
    // outlive it.
    TComponent* root = root_;
    SetMethodProp(target, &info, [method, root](TObject* sender) { method->Code(root, sender); });
  }

  void ResolveReferences() {
    for (const TPendingReference& reference : pending_) {
      const TDefProperty& property = *reference.Property;
      TComponent* component = root_->FindComponent(reference.ComponentName);
      // The root is not among the components it owns, so its own name is compared separately. An
      // owned component of that name takes precedence.
      if (!component && SameText(reference.ComponentName, root_->Name())) component = root_;
      if (!component) {
        Fail(property.Value.Line,
             "Property " + property.Path + ": component " + reference.ComponentName + " not found");
      }
      // Checked before the setter runs, so a property never receives a component of a class it
      // does not expect. Without a declared class any component is accepted.
      const TClassInfo* expected = reference.Prop->PropClass();
      if (expected && !component->InheritsFrom(*expected)) {
        Fail(property.Value.Line, "Property " + property.Path + ": " + reference.ComponentName + " is a " +
                                      component->ClassName() + ", not a " + expected->ClassName());
      }
      // Setters run component code that may raise, so the resolving step needs the same guard as
      // the reading step.
      GuardedProperty(property.Line, reference.Instance, property.Path,
                      [&] { SetObjectProp(reference.Instance, reference.Prop, component); });
    }
  }

  TComponent* root_;
  // Only a view: the caller's string must live until the read ends.
  std::string_view sourceName_;
  std::vector<TComponent*> created_;  // in creation order
  std::vector<TPendingReference> pending_;
  // A stack with the innermost item last, empty outside collections.
  std::vector<const TCollectionItem*> enclosingItems_;
};

}  // namespace

void ReadComponentDefinition(std::string_view text, TComponent* root, std::string_view sourceName) {
  // The temporary tree lives until this call returns, which covers the resolving of references
  // that point into it.
  ReadComponentDefinition(ParseFormDefinition(text, sourceName), root, sourceName);
}

void ReadComponentDefinition(const TDefObject& definition, TComponent* root, std::string_view sourceName) {
  // The reader uses the root without checking it, so null is refused here.
  if (!root) throw EReadError("No component to read a definition into");
  TDefinitionReader(root, sourceName).Read(definition);
}

TComponent* CreateComponentFromDefinition(std::string_view text, TComponent* owner, std::string_view sourceName) {
  const TDefObject definition = ParseFormDefinition(text, sourceName);
  // The pointer holds the new root until the read succeeds, and an exception in between destroys
  // it. release() then hands it to the caller.
  std::unique_ptr<TComponent> root(CreatableClass(definition, sourceName).Create(owner));
  TDefinitionReader(root.get(), sourceName).Read(definition);
  return root.release();
}

void ReadComponentDefinitionFile(const std::string& path, TComponent* root) {
  const std::optional<std::string> text = ReadFileContent(path);
  // A file that cannot be read is reported here by its path alone, as there is no line to name. An
  // empty file does give text and goes on to the parser.
  if (!text) throw EReadError("Cannot open form definition " + path);
  ReadComponentDefinition(*text, root, path);
}
