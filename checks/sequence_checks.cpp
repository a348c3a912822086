// The character sequences that mean something in a UI: a menu separator
// ("-"), "..." for an item that asks for more before it acts (at the end
// of a text ending-punctuation owns it), ">>" and "<<" for moving things
// or pages, "&&" for an ampersand in a text with an access key.
#include "check_parts.h"

namespace TextChecks::detail {

namespace {
// Whether the text has an ellipsis ("..." or "…") before its end.
bool HasInnerEllipsis(std::string_view text) {
  text = TrimBlanks(text);
  for (const std::string_view form : {std::string_view("..."), std::string_view("\u2026")}) {
    for (std::size_t at = text.find(form); at != std::string_view::npos;) {
      std::size_t end = at + form.size();
      // A run of dots or ellipses is one.
      while (end < text.size() && (text[end] == '.' || text.substr(end).starts_with("\u2026"))) {
        end += text[end] == '.' ? 1 : 3;
      }
      if (end < text.size()) return true;
      at = text.find(form, end);
    }
  }
  return false;
}
}  // namespace

void CheckUiSequences(const Pair& pair, Report& report) {
  const bool sourceIsSeparator = TrimBlanks(pair.source) == "-";
  const bool translationIsSeparator = TrimBlanks(pair.translation) == "-";
  if (sourceIsSeparator != translationIsSeparator) {
    report.Add(CheckId::Separator, sourceIsSeparator ? "the reference is a menu separator (\"-\"): this text must be \"-\" too"
                                              : "\"-\" makes a menu separator of this text, which the reference's " +
                                                    Quoted(pair.source) + " is not");
  }
  if (pair.pseudo) return;
  struct Sequence {
    const char* shown;
    bool inSource, inTranslation;
  } sequences[] = {
      {"...", HasInnerEllipsis(pair.source), HasInnerEllipsis(pair.translation)},
      {">>", pair.source.find(">>") != std::string_view::npos, pair.translation.find(">>") != std::string_view::npos},
      {"<<", pair.source.find("<<") != std::string_view::npos, pair.translation.find("<<") != std::string_view::npos},
      {"&&", pair.source.find("&&") != std::string_view::npos, pair.translation.find("&&") != std::string_view::npos},
  };
  for (const Sequence& s : sequences) {
    if (s.inSource == s.inTranslation) continue;
    report.Add(CheckId::UiSequences, s.inSource ? std::string("lacks the reference's \"") + s.shown + "\""
                                          : std::string("has \"") + s.shown + "\", which the reference does not");
  }
}

}  // namespace TextChecks::detail
