// The walk over a form's texts that the generator writes into a language
// file: for the form and each named component it owns, its Caption, Hint
// and Text, then the texts its class's property rule names ("TListBox=
// Items.Strings[#Index]"). Each text is handed to a visitor with its
// language key, so the same walk can write a file or keep the texts in
// memory.
#pragma once

#include <functional>
#include <string>

class TForm;
class TObject;
class TStrings;

namespace LanguageFile {

class FormTextWalk {
 public:
  using Visitor = std::function<void(const std::string& key, const std::string& text)>;

  // How many object steps one path may take: properties that refer to each
  // other in a ring would otherwise be followed for ever.
  static constexpr int kMaxObjectSteps = 64;

  // The rules, one "ClassName=Path|Path" a line, are read, never kept.
  explicit FormTextWalk(const TStrings& rules) : rules_(rules) {}

  // The form first, then each component it owns, in their order.
  void Form(TForm* form, const Visitor& visit) const;
  // One component's Caption, Hint and Text, then what its class's rule
  // names. Nothing for a component without a name or a menu separator.
  void Component(TObject* component, const Visitor& visit) const;
  // The paths of the rule for exactly this class (letter case aside);
  // true when there are any.
  bool RuleFor(const std::string& className, std::string& props) const;
  // Follows each "|"-separated path of props from the component.
  void Props(TObject* component, const std::string& props, const Visitor& visit) const;
  // What one path reaches from instance; key still holds the "[#Index]"
  // placeholders of the levels not yet reached.
  void Prop(TObject* instance, const std::string& key, const std::string& path, const Visitor& visit) const;

 private:
  void PropAt(TObject* instance, const std::string& key, const std::string& path, const Visitor& visit,
              int objectSteps) const;

  const TStrings& rules_;
};

}  // namespace LanguageFile
