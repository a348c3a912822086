/*
 * Splits, checks and builds the keys of window sections, free strings and translation contexts.
 * The checks return the reason for a refusal, or an empty string when the key is good. A window
 * key is cut at its first ".", its name at each "/" and its path at each further ".", and the
 * pieces are checked one by one. Context keys take one route for parsing and checking, so the two
 * cannot disagree, and the formatter escapes what that route treats as special. Parsed window and
 * free string keys are views into the caller's text, which must outlive them.
 */
#include "language_keys.h"

#include <algorithm>

#include "sysutils.h"
#include "text_escapes.h"

namespace LanguageFile {

namespace {

// Includes the "/" that joins qualified names, so a qualified name has to be split before its
// parts are tested.
constexpr std::string_view kReservedInNames = "./=[]|";
// A "]" needs no escape, because the parser looks for it only after an unescaped "[": "a]b[one]"
// still splits at the "[".
constexpr std::string_view kReservedInContextKeys = "=|[";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// The cast matters where char is signed: bytes of UTF-8 texts from 0x80 up would be negative there
// and count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }


// One segment of a property path: Name or Name[index].
std::string SegmentProblem(std::string_view segment) {
  if (segment.empty()) return "an empty property name";
  const auto open = segment.find('[');
  const std::string_view name = segment.substr(0, open);
  if (name.empty()) return "an index without a property name";
  if (!std::all_of(name.begin(), name.end(), IsIdentChar)) return DoubleQuoted(name) + " is no property name";
  if (open == std::string_view::npos) {
    return segment.find(']') == std::string_view::npos ? "" : "\"]\" without \"[\"";
  }
  // For "Strings[2]" this is "2]": the "]" is at 1 of 2 characters, so nothing follows it and the
  // digits are "2".
  const std::string_view index = segment.substr(open + 1);
  const auto close = index.find(']');
  if (close == std::string_view::npos) return "an index without \"]\"";
  if (close + 1 != index.size()) return "text after the index \"[" + std::string(index.substr(0, close + 1)) + "\"";
  const std::string_view digits = index.substr(0, close);
  // Tested before the digits, so that "Caption[one]" gets the message that explains the mistake
  // rather than the one about numbers.
  if (PluralCategoryNamed(digits)) {
    return "\"[" + std::string(digits) + "]\" is a plural category: only free strings have plural variants";
  }
  // Nine digits at most keep the index within a 32-bit int, whose limit is 2147483647.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit) || digits.size() > 9) {
    return "the index \"[" + std::string(digits) + "]\" is no plain number from 0";
  }
  return "";
}

// The place of the first of the characters that is not escaped ("\" takes
// the character after it), or npos.
std::size_t FindUnescaped(std::string_view text, std::string_view characters, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      // Skips the escaped character too: in "a\|b|c" the "|" at 2 is passed over and the one at 4
      // is found. A "\" at the very end just ends the loop.
      ++i;
      continue;
    }
    // A loop, not characters.find(): a library call per character of every
    // key costs more than the few compares (a language file's keys are read
    // on every switch).
    for (const char wanted : characters) {
      if (c == wanted) return i;
    }
  }
  return std::string_view::npos;
}

// The parts of a context key, or why it has none.
struct ContextKeyParts {
  ContextKey key;
  // When this is set, key may be half filled, so callers look here first.
  std::string problem;
};
ContextKeyParts SplitContextKey(std::string_view text) {
  ContextKeyParts parts;
  const auto fail = [&parts](std::string problem) {
    parts.problem = std::move(problem);
    return parts;
  };
  // What a writer escapes, which a key read from a file cannot hold anyway.
  if (text.find('=') != std::string_view::npos) return fail("a \"=\", which ends a key (write \\u003D)");
  if (text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos) {
    return fail("a line break (write \\n)");
  }
  if (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back()))) {
    return fail("blanks at an end, which readers drop (write \\u0020 or \\t)");
  }
  if (!text.empty() && text.front() == ';') return fail("a \";\" at the start, which makes a comment (write \\u003B)");
  std::string_view rest = text;
  // The category is cut off first because it stands last: "Open|menu[one]" is split at 9 into
  // "Open|menu" and "[one]", then at 4 into "Open" and "menu".
  if (const std::size_t open = FindUnescaped(rest, "["); open != std::string_view::npos) {
    const std::string_view suffix = rest.substr(open);
    // The first "]" must be the last character, which also refuses a second pair of brackets, as
    // in "a[one][two]".
    if (suffix.back() != ']' || suffix.find(']') != suffix.size() - 1) {
      return fail("a \"[\" that starts no plural category \"[one]\" at the end (write \\u005B for \"[\")");
    }
    const std::string_view name = suffix.substr(1, suffix.size() - 2);
    parts.key.category = PluralCategoryNamed(name);
    if (!parts.key.category) {
      return fail("\"[" + std::string(name) + "]\" names no plural category (" + PluralCategoryNames() + ")");
    }
    rest = rest.substr(0, open);
  }
  std::string_view disambiguation;
  const std::size_t bar = FindUnescaped(rest, "|");
  if (bar != std::string_view::npos) {
    disambiguation = rest.substr(bar + 1);
    rest = rest.substr(0, bar);
    if (FindUnescaped(disambiguation, "|") != std::string_view::npos) {
      return fail("a second \"|\" (write \\u007C for \"|\")");
    }
    if (disambiguation.empty()) return fail("\"|\" without a disambiguation after it");
  }
  if (rest.empty()) return fail("an empty source text");
  // Escapes are checked on the parts, before the dereferences below, which need a value from
  // Unescape. Unescaping any earlier would turn an escaped "|" or "[" into a separator.
  if (std::string problem = EscapeProblem(rest); !problem.empty()) return fail(std::move(problem));
  if (std::string problem = EscapeProblem(disambiguation); !problem.empty()) return fail(std::move(problem));
  parts.key.source = *Unescape(rest);
  parts.key.disambiguation = *Unescape(disambiguation);
  return parts;
}

}  // namespace

// ---- Names ----------------------------------------------------------------

std::string ObjectNameProblem(std::string_view name) {
  if (name.empty()) return "an empty name";
  for (const char c : name) {
    if (kReservedInNames.find(c) != std::string_view::npos) {
      return DoubleQuoted(name) + " holds \"" + std::string(1, c) + "\", which keys reserve";
    }
    if (IsControl(c)) return DoubleQuoted(name) + " holds a control character or line break";
  }
  if (IsBlank(name.front()) || IsBlank(name.back())) return DoubleQuoted(name) + " has blanks at an end, which readers drop";
  if (name.front() == ';') return DoubleQuoted(name) + " begins with \";\", which makes its line a comment";
  return {};
}

std::vector<std::string_view> ParseQualifiedName(std::string_view name) {
  std::vector<std::string_view> names;
  // Ends at the part with no "/" after it, so there is at least one name: "" gives one empty name,
  // and "a/" gives "a" and an empty one.
  for (;;) {
    const std::size_t slash = name.find(kQualifierSeparator);
    names.push_back(name.substr(0, slash));
    if (slash == std::string_view::npos) return names;
    name.remove_prefix(slash + 1);
  }
}

std::string QualifiedNameProblem(std::string_view name) {
  if (name.empty()) return "an empty component name";
  for (const std::string_view part : ParseQualifiedName(name)) {
    if (part.empty()) return "an empty name in the qualified name " + DoubleQuoted(name);
    if (std::string problem = ObjectNameProblem(part); !problem.empty()) return problem;
  }
  return {};
}

std::string FormatQualifiedName(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) {
    if (!out.empty()) out += kQualifierSeparator;
    out += name;
  }
  return out;
}

// ---- Keys of window sections ------------------------------------------------

std::optional<WindowKey> ParseWindowKey(std::string_view key) {
  // A property path keeps its own dots: "Edit1.EditLabel.Caption" gives "Edit1" and
  // "EditLabel.Caption".
  const auto dot = key.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return WindowKey{key.substr(0, dot), key.substr(dot + 1)};
}

std::string WindowKeyProblem(std::string_view key) {
  const auto parts = ParseWindowKey(key);
  if (!parts) return "no \".\" between component and property";
  if (std::string problem = QualifiedNameProblem(parts->name); !problem.empty()) return problem;
  std::string_view rest = parts->path;
  // A path that is empty or ends in "." reaches SegmentProblem as an empty segment and is refused
  // there.
  for (;;) {
    const auto next = rest.find('.');
    if (std::string problem = SegmentProblem(rest.substr(0, next)); !problem.empty()) return problem;
    if (next == std::string_view::npos) return {};
    rest.remove_prefix(next + 1);
  }
}

std::string FormatWindowKey(std::string_view name, std::string_view path) {
  std::string key;
  key.reserve(name.size() + 1 + path.size());
  return key.append(name).append(".").append(path);
}

std::optional<ListEntry> ParseListEntry(std::string_view step) {
  const auto open = step.find('[');
  if (open == std::string_view::npos || open == 0 || step.back() != ']') return std::nullopt;
  // For "Strings[2]", open is 7 and the length 10 - 7 - 2 = 1, which gives "2"; "a[1][2]" leaves
  // "1][2" and fails the digit test.
  const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) return std::nullopt;
  return ListEntry{step.substr(0, open), StrToIntDef(digits, -1)};
}

std::string FormatListEntry(std::string_view stem, int index) {
  return std::string(stem) + "[" + std::to_string(index) + "]";
}

int BracketIndex(std::string_view text) {
  const auto open = text.find('[');
  const auto close = text.find(']');
  if (close == std::string_view::npos) return -1;
  const std::size_t start = open == std::string_view::npos ? 0 : open + 1;
  // A "]" before the "[", as in "][", gives -1; going on would make the length below wrap around,
  // as it is unsigned.
  if (close < start) return -1;
  return StrToIntDef(text.substr(start, close - start), -1);
}

std::string_view PathAfterItem(std::string_view rest) {
  const auto close = rest.find(']');
  // In "Panels[0].Text" the "]" is at 8, so the path starts at 10. With nothing after the "]" the
  // bound fails, which keeps substr from a start beyond the end, where it throws.
  return close != std::string_view::npos && close + 2 <= rest.size() ? rest.substr(close + 2) : std::string_view();
}

// ---- Keys of free strings ---------------------------------------------------

std::optional<FreeStringKey> ParseFreeStringKey(std::string_view key) {
  // The last "[" counts, so "a[x][one]" has the id "a[x]". A key that does not end in "]" is an id
  // as a whole, even with a "[" inside.
  const auto open = key.rfind('[');
  if (key.empty() || key.back() != ']' || open == std::string_view::npos) return FreeStringKey{key, std::nullopt};
  const auto category = PluralCategoryNamed(key.substr(open + 1, key.size() - open - 2));
  if (!category || open == 0) return std::nullopt;
  return FreeStringKey{key.substr(0, open), category};
}

std::string FreeStringKeyProblem(std::string_view key) {
  if (key.empty()) return "an empty identifier";
  if (ParseFreeStringKey(key)) return {};
  // Parsing a key that is not empty fails only when it holds a "[", so open is a valid place here.
  const auto open = key.rfind('[');
  if (open == 0) return "a plural category without an identifier before it";
  return DoubleQuoted(key.substr(open)) + " names no plural category (" + PluralCategoryNames() +
         "); \"[...]\" at the end of a key is kept for them";
}

std::string FormatFreeStringKey(std::string_view id, std::optional<PluralCategory> category) {
  std::string key(id);
  if (category) key.append("[").append(PluralCategoryName(*category)).append("]");
  return key;
}

// ---- Keys of translation-context sections ---------------------------------

std::optional<ContextKey> ParseContextKey(std::string_view key) {
  ContextKeyParts parts = SplitContextKey(key);
  if (!parts.problem.empty()) return std::nullopt;
  return std::move(parts.key);
}

std::string ContextKeyProblem(std::string_view key) { return SplitContextKey(key).problem; }

std::optional<std::string> FormatContextKey(const ContextKey& key) {
  if (key.source.empty()) return std::nullopt;
  std::string out = Escape(key.source, kReservedInContextKeys);
  if (!key.disambiguation.empty()) out.append("|").append(Escape(key.disambiguation, kReservedInContextKeys));
  // An INI reader drops blanks at a key's ends and takes a line that begins
  // with ";" for a comment ("[" is escaped already).
  if (out.back() == ' ') out.replace(out.size() - 1, 1, "\\u0020");
  // For a source of one blank the replacement at the end has done the work: the key then starts
  // with "\", and this test no longer applies.
  if (out.front() == ' ') out.replace(0, 1, "\\u0020");
  if (out.front() == ';') out.replace(0, 1, "\\u003B");
  // Added last and unescaped, since its "[" is the one that must be read as the start of a
  // category.
  if (key.category) out.append("[").append(PluralCategoryName(*key.category)).append("]");
  return out;
}

}  // namespace LanguageFile
