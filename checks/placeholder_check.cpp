// Placeholders by argument and type, as msgfmt compares C format strings:
// printf's and Object Pascal's directives become a map from argument to
// type (unnumbered ones take the arguments in order, a "*" width or
// precision takes one of its own), so a translation may reorder numbered
// arguments but not swap the types of unnumbered ones. Qt's %1..%99 and the
// brace forms compare as the sets of numbers they use, so "%2 ... %1" is a
// right reordering.
//
// Which grammar reads the placeholders: the text's format flags where it
// has them (c-format, qt-format, ...), else the styles the source's own
// sound placeholders are written in. In a Qt text "%1." ends a sentence
// after %1: it is no printf directive that lost its conversion.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "check_parts.h"
#include "placeholders.h"

namespace TextChecks::detail {

namespace {

using UiText::Placeholder;
using UiText::PlaceholderStyle;

bool IsPercentDirective(const Placeholder& p) {
  return p.style == PlaceholderStyle::Printf || p.style == PlaceholderStyle::Pascal;
}

// What the directive reads from its argument: the length modifier and the
// class of the conversion, so %d and %i match, %d and %u or %ld do not.
std::string ArgumentType(const Placeholder& p) {
  const std::string& conversion = p.conversion;
  const char letter = conversion.back();
  std::string modifier = conversion.substr(0, conversion.size() - 1);
  if (p.style == PlaceholderStyle::Pascal) {
    switch (letter | 0x20) {  // Format takes its letters in either case
      case 'd': case 'u': case 'x': return "integer";
      case 'e': case 'f': case 'g': case 'n': case 'm': return "floating";
      case 'p': return "pointer";
      default: return "string";
    }
  }
  if (letter == 'S' || letter == 'C') modifier += "l";  // %S is %ls, %C is %lc
  switch (letter) {
    case 'd': case 'i': return modifier + "int";
    case 'o': case 'u': case 'x': case 'X': return modifier + "unsigned";
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': return modifier + "double";
    case 'c': case 'C': return modifier + "char";
    case 's': case 'S': return modifier + "string";
    case 'p': return "pointer";
    default: return modifier + "count";  // %n
  }
}

struct Argument {
  std::string type;
  std::string directive;  // the first directive that reads it, for messages
};

struct PercentArguments {
  std::map<int, Argument> byIndex;  // 0-based
  int noArgument = 0;               // %m
  std::string problem;              // mixed or conflicting use
};

PercentArguments ArgumentsOf(std::string_view text, const std::vector<Placeholder>& placeholders) {
  PercentArguments out;
  int next = 0;
  bool numbered = false, unnumbered = false;
  const auto take = [&](int index, std::string type, const Placeholder& p) {
    const auto [at, isNew] = out.byIndex.try_emplace(index, Argument{type, std::string(p.In(text))});
    if (!isNew && at->second.type != type && out.problem.empty()) {
      out.problem = "argument " + std::to_string(index + 1) + " is read as " + at->second.directive + " and as " +
                    std::string(p.In(text));
    }
  };
  // A "*" or "*N$" width or precision reads an int.
  const auto star = [&](int argument, const Placeholder& p) {
    if (argument == 0) return;
    if (argument < 0) {
      unnumbered = true;
      take(next++, "int", p);
    } else {
      numbered = true;
      take(argument - 1, "int", p);
    }
  };
  for (const Placeholder& p : placeholders) {
    if (!p.problem.empty() || !IsPercentDirective(p)) continue;
    if (p.conversion == "m") {
      ++out.noArgument;
      continue;
    }
    star(p.widthArgument, p);
    star(p.precisionArgument, p);
    int index;
    if (p.number >= 0) {
      // printf's %N$ counts from 1; Format's %N: from 0 and goes on from there.
      index = p.style == PlaceholderStyle::Pascal ? p.number : p.number - 1;
      if (p.style == PlaceholderStyle::Printf) numbered = true;
      next = index + 1;
    } else {
      index = next++;
      unnumbered = true;
    }
    if (index < 0) {
      out.problem = std::string(p.In(text)) + " names argument 0, and printf counts from 1";
      continue;
    }
    take(index, ArgumentType(p), p);
  }
  if (numbered && unnumbered && out.problem.empty()) {
    out.problem = "numbered (%1$s) and unnumbered (%s) arguments in one text";
  }
  return out;
}

// The numbers one style uses; Qt's %L1 is %1 in the locale's digits.
std::set<int> NumbersOf(const std::vector<Placeholder>& placeholders, PlaceholderStyle style) {
  std::set<int> numbers;
  for (const Placeholder& p : placeholders) {
    if (p.problem.empty() && p.style == style && p.number >= 0) numbers.insert(p.number);
  }
  return numbers;
}

// tr()'s count, %n or %Ln: the same number, in plain or the locale's digits.
bool HasCount(const std::vector<Placeholder>& placeholders) {
  return std::any_of(placeholders.begin(), placeholders.end(), [](const Placeholder& p) {
    return p.style == PlaceholderStyle::Qt && (p.conversion == "n" || p.conversion == "Ln");
  });
}

void CompareNumbers(const std::set<int>& source, const std::set<int>& translation, const char* before,
                    const char* after, std::vector<std::string>& differences) {
  for (const int n : source) {
    if (!translation.count(n)) differences.push_back(before + std::to_string(n) + after + " is missing");
  }
  for (const int n : translation) {
    if (!source.count(n)) differences.push_back(before + std::to_string(n) + after + " is not in the reference");
  }
}

void ComparePercentArguments(const PercentArguments& source, const PercentArguments& translation,
                             std::vector<std::string>& differences) {
  for (const auto& [index, argument] : source.byIndex) {
    const auto found = translation.byIndex.find(index);
    const std::string which = "argument " + std::to_string(index + 1);
    if (found == translation.byIndex.end()) {
      differences.push_back(which + " (" + argument.directive + ") is missing");
    } else if (found->second.type != argument.type) {
      differences.push_back(which + " is " + found->second.directive + " here but " + argument.directive +
                            " in the reference");
    }
  }
  for (const auto& [index, argument] : translation.byIndex) {
    if (!source.byIndex.count(index)) {
      differences.push_back(argument.directive + " reads argument " + std::to_string(index + 1) +
                            ", which the reference does not pass");
    }
  }
  if (source.noArgument != translation.noArgument) {
    differences.push_back(std::string(source.noArgument ? "%m is missing" : "%m is not in the reference"));
  }
}

// The placeholder grammars, as a set of bits.
enum Grammar : unsigned { kPercent = 1, kQt = 2, kBrace = 4 };

unsigned GrammarOf(const Placeholder& p) {
  switch (p.style) {
    case PlaceholderStyle::Printf:
    case PlaceholderStyle::Pascal: return kPercent;
    case PlaceholderStyle::Qt: return kQt;
    case PlaceholderStyle::Brace: return kBrace;
  }
  return 0;
}

// The grammars the format flags name; nothing when they name none.
std::optional<unsigned> GrammarOfFlags(const std::vector<std::string>& flags) {
  static const std::map<std::string_view, unsigned> kFlags = {
      {"c-format", kPercent},   {"object-pascal-format", kPercent}, {"qt-format", kQt},
      {"qt-plural-format", kQt}, {"kde-format", kQt},              {"csharp-format", kBrace},
  };
  unsigned grammar = 0;
  bool denied = false;
  for (const std::string& flag : flags) {
    if (const auto found = kFlags.find(flag); found != kFlags.end()) grammar |= found->second;
    if (flag.starts_with("no-") && kFlags.count(std::string_view(flag).substr(3))) denied = true;
  }
  if (grammar || denied) return grammar;
  return std::nullopt;
}

// The placeholders of the text in the grammars: a malformed percent
// directive that starts as Qt's %1..%99 is Qt's where Qt's grammar reads;
// the forms of other grammars are text.
std::vector<Placeholder> PlaceholdersIn(std::string_view text, unsigned grammar) {
  std::vector<Placeholder> kept;
  for (Placeholder& p : UiText::FindPlaceholders(text)) {
    const bool readAsQt = GrammarOf(p) == kPercent && !(grammar & kPercent) && (grammar & kQt);
    if (!readAsQt) {
      if (GrammarOf(p) & grammar) kept.push_back(std::move(p));
      continue;
    }
    const std::size_t at = p.offset + 1;
    if (at >= text.size() || text[at] < '1' || text[at] > '9') continue;
    const std::size_t digits = at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9' ? 2 : 1;
    Placeholder qt;
    qt.offset = p.offset;
    qt.length = digits + 1;
    qt.style = PlaceholderStyle::Qt;
    qt.number = std::stoi(std::string(text.substr(at, digits)));
    kept.push_back(std::move(qt));
  }
  return kept;
}

// The numbered placeholders of a translation whose source has none.
void ReportUnfilled(const Pair& pair, Report& report) {
  std::string unfilled;
  for (const Placeholder& p : UiText::FindPlaceholders(pair.translation)) {
    const bool numbered = p.problem.empty() && p.number >= 0 &&
                          ((p.style == PlaceholderStyle::Qt && p.conversion.empty()) || p.style == PlaceholderStyle::Brace);
    if (numbered) unfilled += (unfilled.empty() ? "" : ", ") + std::string(p.In(pair.translation));
  }
  if (!unfilled.empty()) {
    report.Add(CheckId::Placeholders, "placeholders the reference does not have, which nothing fills: " + unfilled);
  }
}

}  // namespace

void CheckPlaceholders(const Pair& pair, Report& report) {
  std::optional<unsigned> grammar = GrammarOfFlags(pair.options.formatFlags);
  if (!grammar) {
    grammar = 0;
    // "%1x", "%1:" and "%2d" read as printf's or Format's directives and as
    // Qt's %1 before text: the other placeholders decide. "%1." and the
    // like, no directive, start as Qt's.
    const auto ambiguous = [&](const Placeholder& p) {
      const std::size_t at = p.offset + 1;
      return GrammarOf(p) == kPercent && at < pair.source.size() && pair.source[at] >= '1' && pair.source[at] <= '9' &&
             !(p.style == PlaceholderStyle::Printf && p.number >= 0);
    };
    unsigned soundAmbiguous = 0;
    bool startsAsQt = false;
    for (const Placeholder& p : UiText::FindPlaceholders(pair.source)) {
      if (p.problem.empty() && !ambiguous(p)) *grammar |= GrammarOf(p);
      if (p.problem.empty() && ambiguous(p)) soundAmbiguous |= GrammarOf(p);
      startsAsQt = startsAsQt || (!p.problem.empty() && ambiguous(p));
    }
    if (*grammar == 0) *grammar = soundAmbiguous;
    if (*grammar == 0 && startsAsQt) *grammar = kQt;
  }
  // A source without placeholders is no format string: its "%" and "{"
  // are text, and so are the translation's, but for Qt's "%1" and a
  // numbered "{0}", which show as they are when nothing fills them.
  if (*grammar == 0) {
    if (pair.options.formatFlags.empty()) ReportUnfilled(pair, report);
    return;
  }
  const std::vector<Placeholder> source = PlaceholdersIn(pair.source, *grammar);
  const std::vector<Placeholder> translation = PlaceholdersIn(pair.translation, *grammar);
  for (const Placeholder& p : translation) {
    if (!p.problem.empty()) report.Add(CheckId::PlaceholderSyntax, "malformed placeholder: " + p.problem);
  }
  const PercentArguments sourceArguments = ArgumentsOf(pair.source, source);
  const PercentArguments translationArguments = ArgumentsOf(pair.translation, translation);
  if (!translationArguments.problem.empty()) report.Add(CheckId::PlaceholderSyntax, translationArguments.problem);

  std::vector<std::string> differences;
  ComparePercentArguments(sourceArguments, translationArguments, differences);
  CompareNumbers(NumbersOf(source, PlaceholderStyle::Qt), NumbersOf(translation, PlaceholderStyle::Qt), "%", "",
                 differences);
  if (HasCount(source) && !HasCount(translation) && !pair.options.countMayBeLeftOut) {
    differences.push_back("%n is missing");
  } else if (!HasCount(source) && HasCount(translation)) {
    differences.push_back("%n is not in the reference");
  }
  CompareNumbers(NumbersOf(source, PlaceholderStyle::Brace), NumbersOf(translation, PlaceholderStyle::Brace), "{",
                 "}", differences);
  if (differences.empty()) return;
  std::string message = "placeholders differ from the reference's " + Quoted(pair.source) + ": ";
  for (std::size_t i = 0; i < differences.size(); ++i) message += (i ? "; " : "") + differences[i];
  report.Add(CheckId::Placeholders, message);
}

}  // namespace TextChecks::detail
