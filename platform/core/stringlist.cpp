/*
 * Keeps lists of text lines in two layers. The general layer builds lookups, "name=value" access,
 * splitting and assignment on a few virtual calls, so another store inherits them by providing
 * those calls. The in-memory layer holds a vector and can be sorted; Add and IndexOf then go
 * through Find, whose binary search needs the lines in CompareText order. Bulk changes run between
 * BeginUpdate and EndUpdate, which tell the store through SetUpdateState.
 */
#include "stringlist.h"

#include <algorithm>

#include "published.h"
#include "sysutils.h"

const TClassInfo& TStrings::StaticClass() {
  static const TClassInfo info = ClassDef<TStrings>("TStrings");
  return info;
}

const TClassInfo& TStringList::StaticClass() {
  static const TClassInfo info = ClassDef<TStringList>("TStringList");
  return info;
}

void TStrings::IndexError(int index) {
  throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

void TStrings::CheckIndex(int index, int count) {
  if (index < 0 || index >= count) IndexError(index);
}

void TStrings::Put(int index, const std::string& s) {
  // Checked before Delete, so a bad index raises with the list unchanged. For the last line, the
  // Insert below gets an index equal to the shrunken Count(), which a store has to accept.
  CheckIndex(index, Count());
  Delete(index);
  Insert(index, s);
}

int TStrings::Add(const std::string& s) {
  const int at = Count();
  Insert(at, s);
  return at;
}

void TStrings::AddStrings(const TStrings& other) {
  BeginUpdate();
  // Counted once before the loop: a list added to itself would otherwise grow ahead of i and never
  // finish.
  const int n = other.Count();
  for (int i = 0; i < n; ++i) Add(other.Get(i));
  EndUpdate();
}

// The view points into scratch, so it holds until scratch is next written; the lookups reuse one
// scratch per loop and drop the view before the next line.
std::string_view TStrings::LineView(int index, std::string& scratch) const {
  scratch = Get(index);
  return scratch;
}

int TStrings::IndexOf(std::string_view s) const {
  const int n = Count();
  std::string scratch;
  for (int i = 0; i < n; ++i) {
    if (SameText(LineView(i, scratch), s)) return i;
  }
  return -1;
}

std::string TStrings::Names(int index) const {
  std::string scratch;
  const std::string_view line = LineView(index, scratch);
  const auto eq = line.find('=');
  return eq == std::string_view::npos ? std::string() : std::string(line.substr(0, eq));
}

// Splits at the first "=" alone: "a=b=c" has the name "a" and the value "b=c". A line without "="
// gives "", the same as "a=" does.
std::string TStrings::ValueFromIndex(int index) const {
  std::string scratch;
  const std::string_view line = LineView(index, scratch);
  const auto eq = line.find('=');
  return eq == std::string_view::npos ? std::string() : std::string(line.substr(eq + 1));
}

int TStrings::IndexOfName(std::string_view name) const {
  const int n = Count();
  std::string scratch;
  for (int i = 0; i < n; ++i) {
    const std::string_view line = LineView(i, scratch);
    const auto eq = line.find('=');
    // Lines without "=" have no name and are skipped, so an empty name matches "=x" but not a
    // blank line.
    if (eq != std::string_view::npos && SameText(line.substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TStrings::Values(std::string_view name) const {
  const int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValues(std::string_view name, const std::string& value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  const std::string line = std::string(name) + "=" + value;
  if (i >= 0) Put(i, line);
  else Add(line);
}

std::string TStrings::Text() const {
  std::string out;
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    out += Get(i);
    out += '\n';
  }
  return out;
}

// A break ends a line rather than separating two: "a\r\nb\n" gives "a" and "b" with no empty line
// after them, while "a\n\nb" gives three lines.
void TStrings::SetText(std::string_view text) {
  BeginUpdate();
  Clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    Add(std::string(text.substr(start, end - start)));
    // CR is tried before LF so that a CR LF pair is taken as one break; in the order LF CR they
    // count as two.
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
  EndUpdate();
}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> out;
  const int n = Count();
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(Get(i));
  return out;
}

void TStrings::Assign(const TPersistent* source) {
  // The cast also yields null for a null source, so both refusals leave before Clear.
  const auto* other = dynamic_cast<const TStrings*>(source);
  if (!other) {
    TPersistent::Assign(source);  // raises the assignment error
    return;
  }
  if (other == this) return;
  // Copy first: the source may be backed by the same widget.
  const std::vector<std::string> lines = other->ToVector();
  BeginUpdate();
  Clear();
  for (const auto& line : lines) Add(line);
  EndUpdate();
}

// Calls nest, and the outermost pair alone reaches the store: SetText inside a caller's own pair
// counts 1, 2, 1, 0 and switches the state once on and once off.
void TStrings::BeginUpdate() {
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // An EndUpdate without its BeginUpdate is ignored, keeping the count from going below zero.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

// ---- TStringList -------------------------------------------------------------

std::string TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return lines_[static_cast<std::size_t>(index)];
}

// The view is into lines_ itself and lasts until the list changes.
std::string_view TStringList::LineView(int index, std::string&) const {
  CheckIndex(index, Count());
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const std::string& s) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  CheckIndex(index, Count());
  lines_[static_cast<std::size_t>(index)] = s;
}

void TStringList::Insert(int index, const std::string& s) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  if (index < 0 || index > Count()) IndexError(index);
  lines_.insert(lines_.begin() + index, s);
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  lines_.erase(lines_.begin() + index);
}

int TStringList::Add(const std::string& s) {
  if (!sorted_) {
    lines_.push_back(s);
    return Count() - 1;
  }
  int at = 0;
  // The result is ignored because duplicates are kept: adding "PEAR" to "apple", "Pear" gives at =
  // 1, ahead of its equal.
  Find(s, at);
  lines_.insert(lines_.begin() + at, s);
  return at;
}

int TStringList::IndexOf(std::string_view s) const {
  if (!sorted_) return TStrings::IndexOf(s);
  int at = 0;
  return Find(s, at) ? at : -1;
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // Sorts before the flag is set, since Find trusts it. Switching the flag off leaves the lines in
  // their present order.
  if (sorted) Sort();
  sorted_ = sorted;
}

// Stable, so lines differing only in case keep their relative order. The order must stay the one
// Find searches by.
void TStringList::Sort() {
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

// Sets index even when nothing is found: it is then where s belongs, up to Count(). Among equal
// lines it is the first.
bool TStringList::Find(std::string_view s, int& index) const {
  auto it = std::lower_bound(lines_.begin(), lines_.end(), s,
                             [](const std::string& a, std::string_view b) { return CompareText(a, b) < 0; });
  index = static_cast<int>(it - lines_.begin());
  return it != lines_.end() && CompareText(*it, s) == 0;
}
