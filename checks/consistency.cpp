#include "consistency.h"

#include <algorithm>
#include <cstdint>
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

namespace {
// The texts of one source (in one language) against each other.
void CompareTranslations(const TextAt& textAt, const std::vector<std::size_t>& members, std::vector<TextPair>& found) {
  // A language name is shown as it is in a language menu and translated
  // where it names the language shown now: both are right.
  if (members.size() < 2 || detail::IsLanguageName(textAt(members.front()).source)) return;
  std::vector<std::string> shown;
  std::unordered_map<std::string_view, std::size_t> count;
  shown.reserve(members.size());
  for (const std::size_t i : members) shown.push_back(Shown(textAt(i).translation));
  for (const std::string& s : shown) ++count[s];
  if (count.size() < 2) return;
  std::size_t best = 0;  // the index in members of the most common translation's first text
  for (std::size_t m = 1; m < members.size(); ++m) {
    if (count[shown[m]] > count[shown[best]]) best = m;
  }
  for (std::size_t m = 0; m < members.size(); ++m) {
    if (shown[m] != shown[best]) found.push_back({members[m], members[best]});
  }
}
}  // namespace

std::vector<TextPair> FindInconsistentTranslations(std::size_t count, const TextAt& textAt) {
  // The texts by a hash of language and source, sorted: 16 bytes a text
  // where a map of groups takes a hundred, and equal sources side by side.
  struct Keyed {
    std::uint64_t hash;
    std::size_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(count);
  const std::hash<std::string_view> hash;
  for (std::size_t i = 0; i < count; ++i) {
    const TranslatedText t = textAt(i);
    if (!t.source.empty() && !t.translation.empty()) keyed.push_back({hash(t.language) * 31 + hash(t.source), i});
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const Keyed& a, const Keyed& b) { return a.hash != b.hash ? a.hash < b.hash : a.index < b.index; });
  std::vector<TextPair> found;
  std::vector<std::size_t> run, members;
  for (std::size_t start = 0; start < keyed.size();) {
    std::size_t end = start + 1;
    while (end < keyed.size() && keyed[end].hash == keyed[start].hash) ++end;
    if (end - start > 1) {
      run.clear();
      for (std::size_t k = start; k < end; ++k) run.push_back(keyed[k].index);
      // One hash may stand for several sources: each of them in turn, in text order.
      while (!run.empty()) {
        const TranslatedText first = textAt(run.front());
        members.clear();
        std::erase_if(run, [&](std::size_t i) {
          const TranslatedText text = textAt(i);
          const bool same = text.language == first.language && text.source == first.source;
          if (same) members.push_back(i);
          return same;
        });
        CompareTranslations(textAt, members, found);
      }
    }
    start = end;
  }
  return found;
}

std::vector<TextPair> FindInconsistentTranslations(const std::vector<TranslatedText>& texts) {
  return FindInconsistentTranslations(texts.size(), [&texts](std::size_t i) { return texts[i]; });
}

std::vector<TextPair> FindSiblingsReadingAlike(const TextAt& textAt, const std::vector<std::vector<std::size_t>>& groups) {
  std::vector<TextPair> found;
  for (const std::vector<std::size_t>& group : groups) {
    std::unordered_map<std::string, std::size_t> firstWith;  // shown translation -> its first text
    for (const std::size_t i : group) {
      const std::string shown = Shown(textAt(i).translation);
      if (shown.empty() || shown == "-") continue;
      const auto [first, isNew] = firstWith.try_emplace(shown, i);
      if (!isNew && Shown(textAt(first->second).source) != Shown(textAt(i).source)) found.push_back({i, first->second});
    }
  }
  return found;
}

std::vector<TextPair> FindSiblingsReadingAlike(const std::vector<TranslatedText>& texts,
                                               const std::vector<std::vector<std::size_t>>& groups) {
  return FindSiblingsReadingAlike([&texts](std::size_t i) { return texts[i]; }, groups);
}

}  // namespace TextChecks
