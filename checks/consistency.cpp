#include "consistency.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "access_keys.h"
#include "check_parts.h"
#include "word_lists.h"

namespace TextChecks {

namespace {
// The text as its control shows it, its access key aside: "Ö&ffnen" and
// "&Öffnen" read alike, and so do "关闭(&C)" and "关闭(&L)", whose key
// stands in parentheses after the text.
std::string Shown(std::string_view text) {
  text = detail::TrimBlanks(text);
  std::string kept(text);
  const std::vector<UiText::AccessKeyMark> marks = UiText::FindAccessKeys(text);
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    if (!mark->inParentheses) continue;
    constexpr std::string_view kWideOpen = "\uFF08", kWideClose = "\uFF09";
    const std::size_t open =
        mark->offset - (mark->offset >= kWideOpen.size() && text.substr(mark->offset - kWideOpen.size()).starts_with(kWideOpen)
                            ? kWideOpen.size()
                            : 1);
    const std::size_t afterKey = mark->offset + mark->length;
    const std::size_t close = afterKey + (text.substr(afterKey).starts_with(kWideClose) ? kWideClose.size() : 1);
    kept.erase(open, close - open);
  }
  return UiText::WithoutAccessKeys(kept);
}
}  // namespace

std::vector<TextPair> FindInconsistentTranslations(const std::vector<TranslatedText>& texts) {
  // Texts by language and source; the views point into the caller's texts.
  struct SourceHash {
    std::size_t operator()(const std::pair<std::string_view, std::string_view>& key) const noexcept {
      const std::hash<std::string_view> hash;
      return hash(key.first) * 31 + hash(key.second);
    }
  };
  std::unordered_map<std::pair<std::string_view, std::string_view>, std::vector<std::size_t>, SourceHash> bySource;
  bySource.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TranslatedText& t = texts[i];
    if (!t.source.empty() && !t.translation.empty()) bySource[{t.language, t.source}].push_back(i);
  }
  std::vector<TextPair> found;
  for (const auto& [key, members] : bySource) {
    // A language name is shown as it is in a language menu and translated
    // where it names the language shown now: both are right.
    if (members.size() < 2 || detail::IsLanguageName(key.second)) continue;
    std::vector<std::string> shown;
    std::unordered_map<std::string_view, std::size_t> count;
    shown.reserve(members.size());
    for (const std::size_t i : members) shown.push_back(Shown(texts[i].translation));
    for (const std::string& s : shown) ++count[s];
    if (count.size() < 2) continue;
    std::size_t best = 0;  // the index in members of the most common translation's first text
    for (std::size_t m = 1; m < members.size(); ++m) {
      if (count[shown[m]] > count[shown[best]]) best = m;
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
      if (shown[m] != shown[best]) found.push_back({members[m], members[best]});
    }
  }
  return found;
}

std::vector<TextPair> FindSiblingsReadingAlike(const std::vector<TranslatedText>& texts,
                                               const std::vector<std::vector<std::size_t>>& groups) {
  std::vector<TextPair> found;
  for (const std::vector<std::size_t>& group : groups) {
    std::unordered_map<std::string, std::size_t> firstWith;  // shown translation -> its first text
    for (const std::size_t i : group) {
      const std::string shown = Shown(texts[i].translation);
      if (shown.empty() || shown == "-") continue;
      const auto [first, isNew] = firstWith.try_emplace(shown, i);
      if (!isNew && Shown(texts[first->second].source) != Shown(texts[i].source)) found.push_back({i, first->second});
    }
  }
  return found;
}

}  // namespace TextChecks
