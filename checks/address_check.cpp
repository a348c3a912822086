// Web and e-mail addresses: each of the source's must stand in the
// translation as it is (a link that leads elsewhere, an address with a
// typo, lose the user). A translation may add its own (a page in its
// language). An address ends before a blank, a character outside ASCII
// (a full-width bracket, a CJK full stop) and the punctuation that ends a
// sentence after it.
#include <algorithm>
#include <cctype>
#include <vector>

#include "check_parts.h"

namespace TextChecks::detail {

namespace {

bool IsAddressCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F && c != '"' && c != '<' && c != '>' && c != '\'' && c != '`';
}

bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<std::string_view> AddressesOf(std::string_view text) {
  std::vector<std::string_view> found;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsAddressCharacter(text[i]) || (i > 0 && IsAddressCharacter(text[i - 1]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsAddressCharacter(text[end])) ++end;
    std::string_view token = text.substr(i, end - i);
    i = end;
    // A sentence's or a bracket's punctuation after it is not part of it.
    while (!token.empty() && std::string_view(".,;:!?)]}").find(token.back()) != std::string_view::npos) token.remove_suffix(1);
    while (!token.empty() && std::string_view("([{").find(token.front()) != std::string_view::npos) token.remove_prefix(1);
    const std::size_t scheme = token.find("://");
    const bool web = (scheme != std::string_view::npos && scheme > 0 &&
                      std::all_of(token.begin(), token.begin() + static_cast<std::ptrdiff_t>(scheme), IsLetterOrDigit)) ||
                     token.starts_with("www.") || token.starts_with("mailto:");
    const std::size_t at = token.find('@');
    const bool mail = at != std::string_view::npos && at > 0 && token.find('.', at) != std::string_view::npos &&
                      IsLetterOrDigit(token.back()) && token.find('@', at + 1) == std::string_view::npos;
    if (web || mail) found.push_back(token);
  }
  return found;
}

void CheckAddresses(const Pair& pair, Report& report) {
  const std::vector<std::string_view> source = AddressesOf(pair.source);
  if (source.empty()) return;
  const std::vector<std::string_view> translation = AddressesOf(pair.translation);
  std::string lost;
  for (const std::string_view address : source) {
    if (std::find(translation.begin(), translation.end(), address) == translation.end()) {
      lost += (lost.empty() ? "" : ", ") + Quoted(address);
    }
  }
  if (!lost.empty()) report.Add(CheckId::Addresses, "the source's address " + lost + " is not in the translation");
}

}  // namespace TextChecks::detail
