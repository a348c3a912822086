#include "sysutils.h"

#include <charconv>
#include <limits>

#include "exceptions.h"

namespace {
char FoldUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
}  // namespace

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldAscii(c);
  return out;
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldUpper(c);
  return out;
}

// Compares as unsigned bytes, which puts non-ASCII text after ASCII. Folding to upper case decides
// where "_" (95) sorts: after "a", which counts as "A" (65). When one text begins the other, the
// shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(FoldUpper(a[i]));
    const auto cb = static_cast<unsigned char>(FoldUpper(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// An empty sub is found at once and gives 1, even in an empty s.
std::size_t Pos(std::string_view sub, std::string_view s) {
  const auto at = s.find(sub);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string Copy(std::string_view s, std::int64_t start, std::int64_t count) {
  if (start < 1) start = 1;
  const auto size = static_cast<std::int64_t>(s.size());
  if (start > size || count <= 0) return {};
  // Copy("hello", 4, 10) has 5 - 4 + 1 = 2 bytes available and gives "lo". A start raised to 1
  // does not shorten count.
  const std::int64_t available = size - start + 1;
  if (count > available) count = available;
  return std::string(s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

namespace {
// Leaves out untouched on failure. Leading zeros pass ("007" is 7), a lone "-" does not.
bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  std::string_view digits = s;
  if (digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty()) return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  long long value = 0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return false;
  // Parsing into the wider type lets 2147483648 be read and then refused here; numbers too long
  // even for that already failed in from_chars.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}
}  // namespace

int StrToIntDef(std::string_view s, int defaultValue) {
  int value = 0;
  return ParseInt(s, value) ? value : defaultValue;
}

int StrToInt(std::string_view s) {
  int value = 0;
  if (!ParseInt(s, value)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return value;
}

std::string ReplaceFirstText(std::string_view s, std::string_view pattern, std::string_view replacement) {
  // An empty pattern would match at position 0 and insert the replacement there, so it is turned
  // away first.
  if (pattern.empty() || pattern.size() > s.size()) return std::string(s);
  for (std::size_t i = 0; i + pattern.size() <= s.size(); ++i) {
    if (SameText(s.substr(i, pattern.size()), pattern)) {
      std::string out;
      out.reserve(s.size() - pattern.size() + replacement.size());
      out.append(s.substr(0, i));
      out.append(replacement);
      out.append(s.substr(i + pattern.size()));
      return out;
    }
  }
  return std::string(s);
}

bool IsValidIdent(std::string_view s) {
  if (s.empty()) return false;
  if (!IsIdentStart(s.front())) return false;
  for (char c : s) {
    if (!IsIdentChar(c)) return false;
  }
  return true;
}
