// Rich-text markup: a translation keeps the source's tags (in any order:
// a language may move the bold word), opens and closes them in a sound
// nesting, and types no tag with the full-width look-alikes of "<" and ">"
// ("＜b＞"), which an input method gives and no renderer reads. Attributes
// are the source's business (their links are the addresses check's); an
// empty element ("<br>", "<br/>", "<img ...>") is one tag however written.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "check_parts.h"
#include "markup_spans.h"
#include "sysutils.h"

namespace TextChecks::detail {

namespace {

struct Tag {
  std::string name;  // lower case
  bool closing = false, empty = false;
};

// The elements of Qt's rich text (and HTML's common ones): "<command>" in
// "Repeat <command>" is a word in brackets, no tag.
bool IsKnownElement(std::string_view name) {
  static const std::set<std::string_view> kElements = {
      "a",    "abbr", "address", "b",     "big",   "blockquote", "body", "br",   "center", "cite", "code",
      "dd",   "del",  "dfn",     "div",   "dl",    "dt",         "em",   "font", "h1",     "h2",   "h3",
      "h4",   "h5",   "h6",      "head",  "hr",    "html",       "i",    "img",  "ins",    "kbd",  "li",
      "mark", "meta", "nobr",    "ol",    "p",     "pre",        "q",    "qt",   "s",      "samp", "small",
      "span", "strike", "strong", "style", "sub",  "sup",        "table", "tbody", "td",   "tfoot", "th",
      "thead", "title", "tr",    "tt",    "u",     "ul",         "var",  "wbr",  "input",  "link", "col",
      "area", "base", "source",  "label", "button", "section",   "article", "header", "footer", "nav"};
  return kElements.count(name) != 0;
}

bool IsEmptyElement(std::string_view name) {
  for (const std::string_view e : {"br", "hr", "img", "input", "meta", "link", "col", "area", "base", "wbr", "source"}) {
    if (name == e) return true;
  }
  return false;
}

std::vector<Tag> TagsOf(std::string_view text) {
  std::vector<Tag> tags;
  for (const UiText::MarkupSpan& span : UiText::FindMarkup(text)) {
    if (span.kind != UiText::MarkupSpan::Kind::Tag) continue;
    const std::string_view tag = text.substr(span.offset, span.length);
    if (tag.size() < 3 || tag[1] == '!' || tag[1] == '?') continue;  // comments, declarations
    Tag t;
    std::size_t at = 1;
    if (tag[at] == '/') {
      t.closing = true;
      ++at;
    }
    while (at < tag.size() && (IsAsciiLetter(tag[at]) || IsAsciiDigit(tag[at]) || tag[at] == '-' || tag[at] == ':')) {
      t.name += FoldAscii(tag[at]);
      ++at;
    }
    if (!IsKnownElement(t.name)) continue;
    t.empty = IsEmptyElement(t.name) || tag.ends_with("/>");
    tags.push_back(std::move(t));
  }
  return tags;
}

// Each tag as it counts: "b", "/b", "br".
std::map<std::string, int> Counted(const std::vector<Tag>& tags) {
  std::map<std::string, int> counts;
  for (const Tag& t : tags) ++counts[t.empty ? t.name : (t.closing ? "/" : "") + t.name];
  return counts;
}

// The first tag that breaks the nesting ("</b>" closing an "<i>", an
// unclosed "<b>"); empty when the nesting is sound.
std::string NestingFault(const std::vector<Tag>& tags) {
  std::vector<std::string> open;
  for (const Tag& t : tags) {
    if (t.empty) continue;
    if (!t.closing) {
      open.push_back(t.name);
    } else if (open.empty() || open.back() != t.name) {
      return "\"</" + t.name + ">\" closes " + (open.empty() ? std::string("nothing") : "\"<" + open.back() + ">\"");
    } else {
      open.pop_back();
    }
  }
  return open.empty() ? std::string() : "\"<" + open.back() + ">\" is never closed";
}

// A full-width "<" with a letter or "/" after it and a full-width ">" later.
bool HasFullWidthTag(std::string_view text) {
  constexpr std::string_view kOpen = "\uFF1C", kClose = "\uFF1E";
  for (std::size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen, at + 1)) {
    const std::size_t next = at + kOpen.size();
    if (next < text.size() && (IsAsciiLetter(text[next]) || text[next] == '/') &&
        text.find(kClose, next) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

std::string Listed(const std::map<std::string, int>& counts) {
  std::string out;
  for (const auto& [name, count] : counts) {
    for (int i = 0; i < count; ++i) out += (out.empty() ? "" : ", ") + std::string("<") + name + ">";
  }
  return out;
}

}  // namespace

void CheckMarkup(const Pair& pair, Report& report) {
  const std::vector<Tag> source = TagsOf(pair.source);
  const std::vector<Tag> translation = TagsOf(pair.translation);
  if (HasFullWidthTag(pair.translation) && !HasFullWidthTag(pair.source)) {
    report.Add(CheckId::Markup, "a tag typed with full-width brackets (\"\uFF1C\" \"\uFF1E\"), which no renderer reads");
    return;  // the tags it lacks are those
  }
  if (source.empty() && translation.empty()) return;
  std::map<std::string, int> lost = Counted(source), added;
  for (const auto& [name, count] : Counted(translation)) {
    const int left = (lost[name] -= count);
    if (left < 0) added[name] = -left;
  }
  std::erase_if(lost, [](const auto& entry) { return entry.second <= 0; });
  std::string message;
  if (!lost.empty()) message = "lacks the source's " + Listed(lost);
  if (!added.empty()) message += (message.empty() ? "" : "; ") + std::string("has ") + Listed(added) + ", which the source does not";
  if (message.empty() && NestingFault(source).empty()) message = NestingFault(translation);
  if (!message.empty()) report.Add(CheckId::Markup, "markup differs: " + message);
}

}  // namespace TextChecks::detail
