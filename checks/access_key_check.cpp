// Access keys as msgfmt --check-accelerators sees them, and a step beyond:
// a translation of a text with a key has exactly one, and where the
// reference's letter is in the translation too, taking another is worth a
// look (the user's hands know the old key). A translation may add a key its
// source lacks (a menu's design texts may have none: "语言(&L)"); where it
// clashes within its menu, the window checks find it.
#include "access_keys.h"
#include "check_parts.h"
#include "sysutils.h"

namespace TextChecks::detail {

namespace {
bool IsAsciiLetter(std::string_view key) {
  return key.size() == 1 && ::IsAsciiLetter(key[0]);
}

bool ContainsLetter(std::string_view text, char lowered) {
  for (const char c : text) {
    if (c == lowered || c == lowered - 'a' + 'A') return true;
  }
  return false;
}
}  // namespace

void CheckAccessKeys(const Pair& pair, Report& report) {
  const std::vector<UiText::AccessKeyMark> source = UiText::FindAccessKeys(pair.source);
  const std::vector<UiText::AccessKeyMark> translation = UiText::FindAccessKeys(pair.translation);
  if (source.empty()) return;
  if (translation.empty()) {
    report.Add(CheckId::AccessKey, "no access key (\"&\"), while the reference's " + Quoted(pair.source) + " has one");
    return;
  }
  if (translation.size() > 1) {
    std::string keys;
    for (const UiText::AccessKeyMark& mark : translation) keys += (keys.empty() ? "" : ", ") + Quoted(mark.key);
    report.Add(CheckId::AccessKey, std::to_string(translation.size()) + " access keys (" + keys + "), where one is read");
    return;
  }
  const std::string& wanted = source.front().key;
  const std::string& chosen = translation.front().key;
  if (chosen != wanted && IsAsciiLetter(wanted) &&
      ContainsLetter(UiText::WithoutAccessKeys(pair.translation), wanted[0])) {
    report.Add(CheckId::AccessKeyLetter, "access key " + Quoted(chosen) + ", while the reference's " + Quoted(wanted) +
                                        " is in the text too");
  }
}

}  // namespace TextChecks::detail
