#include "ini_document.h"

#include "sysutils.h"

namespace {
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNewLineEnd = "\r\n";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The form in which section names and keys are looked up: as they would be
// written (see OneLine), without blanks around them, A-Z folded.
std::string LookupName(std::string_view name) {
  if (name.find_first_of("\r\n") != std::string_view::npos) return LowerCase(Trim(OneLine(name)));
  return LowerCase(Trim(name));
}

enum class LineKind { Other, Comment, SectionHeader, Entry };

LineKind KindOf(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return LineKind::Other;
  if (text[first] == ';') return LineKind::Comment;
  if (text[first] == '[') return LineKind::SectionHeader;
  return text.find('=') == std::string_view::npos ? LineKind::Other : LineKind::Entry;
}

std::string_view SectionNameOf(std::string_view headerText) {
  const auto open = headerText.find('[');
  const std::string_view rest = headerText.substr(open + 1);
  return Trim(rest.substr(0, rest.find(']')));
}

std::string_view EntryKeyOf(std::string_view entryText) { return Trim(entryText.substr(0, entryText.find('='))); }

std::string_view EntryValueOf(std::string_view entryText) {
  return Unquote(Trim(entryText.substr(entryText.find('=') + 1)));
}
}  // namespace

std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

IniDocument::IniDocument(std::string_view fileBytes) {
  if (fileBytes.starts_with(kByteOrderMark)) {
    hasByteOrderMark_ = true;
    fileBytes.remove_prefix(kByteOrderMark.size());
  }
  std::size_t start = 0;
  while (start < fileBytes.size()) {
    const auto brk = fileBytes.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
      lines_.push_back({std::string(fileBytes.substr(start)), ""});
      break;
    }
    const bool crlf = fileBytes[brk] == '\r' && brk + 1 < fileBytes.size() && fileBytes[brk + 1] == '\n';
    const std::size_t endLength = crlf ? 2 : 1;
    lines_.push_back({std::string(fileBytes.substr(start, brk - start)), std::string(fileBytes.substr(brk, endLength))});
    start = brk + endLength;
  }
  Reindex();
}

void IniDocument::Reindex() {
  sections_.clear();
  sectionAt_.clear();
  // Entries count only under the first header of a name; lines under a
  // repeated header, like those before the first, belong to no section.
  Section* current = nullptr;
  for (auto pos = lines_.begin(); pos != lines_.end(); ++pos) {
    switch (KindOf(pos->text)) {
      case LineKind::SectionHeader: {
        const auto [at, isNew] = sectionAt_.try_emplace(LookupName(SectionNameOf(pos->text)), sections_.size());
        current = nullptr;
        if (isNew) current = &sections_.emplace_back(Section{pos, pos, {}, {}});
        break;
      }
      case LineKind::Entry:
        if (current) {
          current->entries.push_back(pos);
          current->lastEntry = pos;
          current->firstEntryOf.try_emplace(LookupName(EntryKeyOf(pos->text)), pos);
        }
        break;
      case LineKind::Comment:
      case LineKind::Other:
        break;
    }
  }
}

std::string IniDocument::Bytes() const {
  std::size_t size = hasByteOrderMark_ ? kByteOrderMark.size() : 0;
  for (const Line& line : lines_) size += line.text.size() + line.end.size();
  std::string out;
  out.reserve(size);
  if (hasByteOrderMark_) out += kByteOrderMark;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.end;
  }
  return out;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  const auto at = sectionAt_.find(LookupName(name));
  return at == sectionAt_.end() ? nullptr : &sections_[at->second];
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  const auto entry = found->firstEntryOf.find(LookupName(key));
  if (entry == found->firstEntryOf.end()) return std::nullopt;
  return std::string(EntryValueOf(entry->second->text));
}

bool IniDocument::HasEntries(std::string_view section) const {
  const Section* found = FindSection(section);
  return found && !found->entries.empty();
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> out;
  const Section* found = FindSection(section);
  if (!found) return out;
  out.reserve(found->entries.size());
  for (const LinePos& entry : found->entries) {
    const std::string_view key = EntryKeyOf(entry->text);
    const LinePos first = found->firstEntryOf.at(LookupName(key));
    out.emplace_back(std::string(key), std::string(EntryValueOf(first->text)));
  }
  return out;
}

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> out;
  out.reserve(sections_.size());
  for (const Section& section : sections_) out.emplace_back(SectionNameOf(section.header->text));
  return out;
}

void IniDocument::Apply(const IniEdit& edit) {
  switch (edit.kind) {
    case IniEdit::Kind::WriteValue:
      WriteValue(OneLine(edit.section), OneLine(edit.key), OneLine(edit.value));
      break;
    case IniEdit::Kind::EraseSection:
      EraseSection(edit.section);
      break;
    case IniEdit::Kind::DeleteKey:
      DeleteKey(edit.section, edit.key);
      break;
  }
}

IniDocument::LinePos IniDocument::InsertLine(LinePos pos, std::string text) {
  if (pos == lines_.end() && !lines_.empty() && lines_.back().end.empty()) lines_.back().end = kNewLineEnd;
  return lines_.insert(pos, Line{std::move(text), std::string(kNewLineEnd)});
}

IniDocument::Section& IniDocument::AddSection(const std::string& name) {
  const LinePos header = InsertLine(lines_.end(), "[" + name + "]");
  sectionAt_.emplace(LookupName(name), sections_.size());
  return sections_.emplace_back(Section{header, header, {}, {}});
}

void IniDocument::WriteValue(const std::string& section, const std::string& key, const std::string& value) {
  Section* target = FindSection(section);
  if (target) {
    const auto entry = target->firstEntryOf.find(LookupName(key));
    if (entry != target->firstEntryOf.end()) {
      // Keep the key as the file spells it; only the value changes.
      std::string& text = entry->second->text;
      text.resize(text.find('=') + 1);
      text += value;
      return;
    }
  } else {
    target = &AddSection(section);
  }
  const LinePos added = InsertLine(std::next(target->lastEntry), key + "=" + value);
  target->entries.push_back(added);
  target->lastEntry = added;
  target->firstEntryOf.emplace(LookupName(key), added);
}

void IniDocument::EraseSection(std::string_view section) {
  const Section* found = FindSection(section);
  if (!found) return;
  auto end = std::next(found->header);
  while (end != lines_.end() && KindOf(end->text) != LineKind::SectionHeader) ++end;
  lines_.erase(found->header, end);
  Reindex();
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  const Section* found = FindSection(section);
  if (!found) return;
  const auto entry = found->firstEntryOf.find(LookupName(key));
  if (entry == found->firstEntryOf.end()) return;
  lines_.erase(entry->second);
  Reindex();
}
