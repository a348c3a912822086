#include "ini_document.h"

#include <algorithm>
#include <cstring>

#include "sysutils.h"

namespace {
// Line ends point at these, whatever text they came from.
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCr = "\r";

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Plain loops here and below: the library's find_first_not_of and
// find_first_of call memchr on the set for every byte, which dominates
// reading a file of short lines.
inline std::size_t FirstNonBlank(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i < s.size() ? i : std::string_view::npos;
}

inline std::string_view Trim(std::string_view s) {
  std::size_t first = 0, last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

inline std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Where the next CR or LF is, from; npos when none.
std::size_t FindLineBreak(std::string_view text, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') return i;
  }
  return std::string_view::npos;
}

// The text as OneLine gives it, converted only when it holds a line break;
// storage keeps a converted text alive.
std::string_view SingleLine(std::string_view text, std::string& storage) {
  if (FindLineBreak(text) == std::string_view::npos) return text;
  storage = OneLine(text);
  return storage;
}

// A name as it is looked up: as it would be written (see OneLine), without
// blanks around it.
std::string_view LookupForm(std::string_view name, std::string& storage) {
  return Trim(SingleLine(name, storage));
}

std::string SectionLookupName(std::string_view name) {
  std::string storage;
  return LowerCase(LookupForm(name, storage));
}

using LineKind = IniLineKind;

// The kind of the line; of an entry, equals is set to where its first "=" is.
LineKind KindOf(std::string_view text, std::size_t* equals = nullptr) {
  const auto first = FirstNonBlank(text);
  if (first == std::string_view::npos) return LineKind::Blank;
  if (text[first] == ';') return LineKind::Comment;
  if (text[first] == '[') return LineKind::SectionHeader;
  const std::size_t at = text.find('=', first);
  if (equals) *equals = at;
  return at == std::string_view::npos ? LineKind::Other : LineKind::Entry;
}

std::string_view SectionNameOf(std::string_view headerText) {
  const auto open = headerText.find('[');
  const std::string_view rest = headerText.substr(open + 1);
  return Trim(rest.substr(0, rest.find(']')));
}

// The key and value of an entry line whose first "=" is at equals.
std::string_view EntryKeyAt(std::string_view entryText, std::size_t equals) { return Trim(entryText.substr(0, equals)); }
std::string_view EntryValueAt(std::string_view entryText, std::size_t equals) {
  return Unquote(Trim(entryText.substr(equals + 1)));
}

std::string_view EntryKeyOf(std::string_view entryText) { return EntryKeyAt(entryText, entryText.find('=')); }
std::string_view EntryValueOf(std::string_view entryText) { return EntryValueAt(entryText, entryText.find('=')); }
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

std::string IniDocument::UnreadableKeyReason(std::string_view key) {
  if (FindLineBreak(key) != std::string_view::npos) return "it holds a line break";
  if (key.find('=') != std::string_view::npos) return "it holds \"=\"";
  const auto first = FirstNonBlank(key);
  if (first != std::string_view::npos && key[first] == ';') return "a line beginning with \";\" is a comment";
  if (first != std::string_view::npos && key[first] == '[') return "a line beginning with \"[\" starts a section";
  return {};
}

std::string IniDocument::UnreadableSectionReason(std::string_view section) {
  if (FindLineBreak(section) != std::string_view::npos) return "it holds a line break";
  if (section.find(']') != std::string_view::npos) return "its name would end at the \"]\"";
  return {};
}

std::optional<IniDocument::Unwritable> IniDocument::UnwritableEntry(std::string_view section, std::string_view key,
                                                                   std::string_view value) {
  const std::string keyName = "key \"" + std::string(key) + "\"";
  // A name the reader would not find again is refused rather than written:
  // it would read back as another section, a comment or another key.
  if (std::string reason = UnreadableSectionReason(section); !reason.empty()) {
    return Unwritable{"section [" + std::string(section) + "]", std::move(reason)};
  }
  if (std::string reason = UnreadableKeyReason(key); !reason.empty()) return Unwritable{keyName, std::move(reason)};
  // Texts are UTF-8 inside; other bytes would make the file read as one in
  // a code page (ini_file_encoding.h).
  if (!Encoding::IsValidUtf8(section) || !Encoding::IsValidUtf8(key) || !Encoding::IsValidUtf8(value)) {
    return Unwritable{keyName, "its text is not UTF-8"};
  }
  // Flattened into one line it would read back as another text.
  if (value.find_first_of("\r\n") != std::string_view::npos) {
    return Unwritable{keyName, "its value holds a line break, which an INI line cannot hold"};
  }
  return std::nullopt;
}

std::string IniDocument::StoredValue(std::string_view value) {
  std::string line = OneLine(value);
  const bool blankAtAnEnd = !line.empty() && (IsBlank(line.front()) || IsBlank(line.back()));
  if (blankAtAnEnd || Unquote(line).size() != line.size()) line = "\"" + line + "\"";
  return line;
}

// Every call it makes is inlined: it is a step of every line of a file
// read whole (a call per line to split it and one to tell its kind cost a
// tenth of loading a language file).
[[gnu::flatten]] bool IniEntryReader::Next(Entry& entry) {
  std::string_view line, end;
  std::size_t equals = 0;
  while (lines_.Next(line, end)) {
    switch (KindOf(line, &equals)) {
      case LineKind::SectionHeader: {
        const std::string_view name = SectionNameOf(line);
        // Lines under a later header of the same name are invisible.
        inSection_ = seen_.insert(LowerCase(name)).second;
        section_ = name;
        sectionHasEntries_ = false;
        break;
      }
      case LineKind::Entry:
        if (!inSection_) break;
        entry = Entry{section_, EntryKeyAt(line, equals), EntryValueAt(line, equals), !sectionHasEntries_};
        sectionHasEntries_ = true;
        return true;
      case LineKind::Blank:
      case LineKind::Comment:
      case LineKind::Other:
        break;
    }
  }
  return false;
}

std::optional<std::string> IniDocument::FirstValueIn(std::string_view bytes, std::string_view section,
                                                     std::string_view key) {
  std::string sectionStorage, keyStorage;
  const std::string_view wantedSection = LookupForm(section, sectionStorage);
  const std::string_view wantedKey = LookupForm(key, keyStorage);
  bool inSection = false;
  LineSplitter lines(bytes);
  std::string_view line, end;
  while (lines.Next(line, end)) {
    switch (KindOf(line)) {
      case LineKind::SectionHeader:
        // Lines under a later header of the same name are invisible.
        if (inSection) return std::nullopt;
        inSection = SameText(SectionNameOf(line), wantedSection);
        break;
      case LineKind::Entry:
        if (inSection && SameText(EntryKeyOf(line), wantedKey)) return std::string(EntryValueOf(line));
        break;
      case LineKind::Blank:
      case LineKind::Comment:
      case LineKind::Other:
        break;
    }
  }
  return std::nullopt;
}

IniDocument::LineSplitter::LineSplitter(std::string_view bytes) : bytes_(bytes) {
  if (bytes.starts_with(Encoding::kUtf8ByteOrderMark)) {
    hasByteOrderMark_ = true;
    start_ = Encoding::kUtf8ByteOrderMark.size();
  }
}

bool IniDocument::LineSplitter::Next(std::string_view& text, std::string_view& end) {
  if (start_ >= bytes_.size()) return false;
  // Line breaks are found with memchr, which scans many bytes per step: the
  // next LF is looked for once and kept until a line passes it, and a CR
  // only up to that LF, so a file of any line ends is read in one pass.
  const char* const base = bytes_.data();
  const auto find = [base](char c, std::size_t from, std::size_t to) {
    const void* at = std::memchr(base + from, c, to - from);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - base) : std::string_view::npos;
  };
  constexpr std::size_t npos = std::string_view::npos;
  if (!lfSearched_ || (nextLf_ != npos && nextLf_ < start_)) {
    nextLf_ = find('\n', start_, bytes_.size());
    lfSearched_ = true;
  }
  const std::size_t cr = find('\r', start_, nextLf_ == npos ? bytes_.size() : nextLf_);
  const std::size_t brk = cr != npos ? cr : nextLf_;
  if (brk == npos) {
    text = bytes_.substr(start_);
    end = {};
    start_ = bytes_.size();
    return true;
  }
  const bool crlf = bytes_[brk] == '\r' && brk + 1 < bytes_.size() && bytes_[brk + 1] == '\n';
  end = crlf ? kCrLf : bytes_[brk] == '\r' ? kCr : kLf;
  text = bytes_.substr(start_, brk - start_);
  start_ = brk + end.size();
  return true;
}

IniDocument::IniDocument(std::string fileBytes) : text_(std::move(fileBytes)), loadedSize_(text_.size()) {
  const std::string_view bytes = text_;
  LineSplitter lines(bytes);
  hasByteOrderMark_ = lines.HasByteOrderMark();
  std::string_view text, end;
  while (lines.Next(text, end)) {
    lines_.push_back(Line{static_cast<std::uint32_t>(text.data() - bytes.data()), static_cast<std::uint32_t>(text.size()),
                          EndOf(end)});
  }
  next_.resize(lines_.size());
  for (LineId id = 0; id < lines_.size(); ++id) next_[id] = id + 1 < lines_.size() ? id + 1 : kNoLine;
  if (!lines_.empty()) {
    firstLine_ = 0;
    lastLine_ = static_cast<LineId>(lines_.size() - 1);
  }
  BuildIndex();
}

IniDocument::Line IniDocument::StoreText(std::initializer_list<std::string_view> pieces, LineEnd end) {
  const auto offset = static_cast<std::uint32_t>(text_.size());
  for (const std::string_view piece : pieces) text_ += piece;
  return Line{offset, static_cast<std::uint32_t>(text_.size() - offset), end};
}

std::string_view IniDocument::KeyOf(LineId entry) const { return EntryKeyOf(TextOf(entry)); }

std::string_view IniDocument::SectionNameAt(LineId header) const { return SectionNameOf(TextOf(header)); }

std::string_view IniDocument::ValueOf(LineId entry) const { return EntryValueOf(TextOf(entry)); }

IniLineView IniDocument::ViewOf(LineId id, int number) const {
  return ViewOfLine(TextOf(id), EndText(lines_[id].end), number);
}

IniLineView IniDocument::ViewOfLine(std::string_view text, std::string_view end, int number) {
  IniLineView view;
  view.number = number;
  view.text = text;
  view.end = end;
  view.kind = KindOf(view.text);
  if (view.kind == LineKind::SectionHeader) view.section = SectionNameOf(view.text);
  if (view.kind == LineKind::Entry) {
    view.key = EntryKeyOf(view.text);
    view.value = EntryValueOf(view.text);
  }
  return view;
}

std::string_view IniDocument::EndText(LineEnd end) {
  switch (end) {
    case LineEnd::CrLf: return kCrLf;
    case LineEnd::Lf: return kLf;
    case LineEnd::Cr: return kCr;
    case LineEnd::None: break;
  }
  return {};
}

IniDocument::LineEnd IniDocument::EndOf(std::string_view text) {
  if (text == kCrLf) return LineEnd::CrLf;
  if (text == kLf) return LineEnd::Lf;
  if (text == kCr) return LineEnd::Cr;
  return LineEnd::None;
}

void IniDocument::BuildIndex() {
  // Entries count only under the first header of a name; lines under a
  // repeated header, like those before the first, belong to no section.
  Section* current = nullptr;
  ForEachLine([&](LineId id) {
    const std::string_view text = TextOf(id);
    switch (KindOf(text)) {
      case LineKind::SectionHeader: {
        const bool isNew = sectionAt_.try_emplace(LowerCase(SectionNameOf(text)), sections_.size()).second;
        current = isNew ? &sections_.emplace_back(Section{id, id, {}, {}, false}) : nullptr;
        break;
      }
      case LineKind::Entry:
        if (current) {
          current->entries.push_back(id);
          current->lastEntry = id;
        }
        break;
      case LineKind::Blank:
      case LineKind::Comment:
      case LineKind::Other:
        break;
    }
  });
  // Indexed once each section's size is known.
  for (Section& section : sections_) {
    section.firstEntryOf.Reserve(section.entries.size());
    const auto keyAt = [&](std::uint32_t at) { return KeyOf(section.entries[at]); };
    for (std::uint32_t position = 0; position < section.entries.size(); ++position) {
      if (!section.firstEntryOf.AddFirst(keyAt(position), position, keyAt)) section.hasRepeatedKeys = true;
    }
  }
}

std::string IniDocument::Bytes() const {
  std::size_t size = hasByteOrderMark_ ? Encoding::kUtf8ByteOrderMark.size() : 0;
  for (const Line& line : lines_) size += line.length + EndText(line.end).size();
  std::string out;
  out.reserve(size);
  WriteBytes([&out](std::string_view piece) { out += piece; });
  return out;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  const auto at = sectionAt_.find(SectionLookupName(name));
  return at == sectionAt_.end() ? nullptr : &sections_[at->second];
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

IniDocument::LineId IniDocument::FirstEntry(const Section& section, std::string_view key, Cursor* cursor) const {
  std::string storage;
  const std::string_view wanted = LookupForm(key, storage);
  const auto sectionIndex = static_cast<std::uint32_t>(&section - sections_.data());
  // Keys are mostly asked for in file order (a form's texts are saved in the
  // order they were first written): the entry after the last one found is
  // tried first, which keeps a large file's lookups from jumping through
  // memory. Without repeated keys, any entry of a key is its first.
  if (cursor && cursor->section == sectionIndex && !section.hasRepeatedKeys &&
      cursor->position + 1 < section.entries.size()) {
    const std::uint32_t next = cursor->position + 1;
    if (SameText(KeyOf(section.entries[next]), wanted)) {
      cursor->position = next;
      return section.entries[next];
    }
  }
  const std::uint32_t position =
      section.firstEntryOf.Find(wanted, [&](std::uint32_t at) { return KeyOf(section.entries[at]); });
  if (position == IniKeyIndex::kNoLine) return kNoLine;
  if (cursor) *cursor = Cursor{sectionIndex, position};
  return section.entries[position];
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key, Cursor* cursor) const {
  const std::optional<EntryView> entry = FindEntry(section, key, cursor);
  return entry ? std::optional<std::string>(entry->value) : std::nullopt;
}

std::optional<IniDocument::EntryView> IniDocument::FindEntry(std::string_view section, std::string_view key,
                                                             Cursor* cursor) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  const LineId entry = FirstEntry(*found, key, cursor);
  if (entry == kNoLine) return std::nullopt;
  return EntryView{KeyOf(entry), ValueOf(entry)};
}

bool IniDocument::HasEntries(std::string_view section) const {
  const Section* found = FindSection(section);
  return found && !found->entries.empty();
}

std::optional<std::size_t> IniDocument::LineNumberOf(LineId line) const {
  if (line == kNoLine) return std::nullopt;
  std::size_t number = 0;
  for (LineId id = firstLine_; id != kNoLine; id = next_[id]) {
    ++number;
    if (id == line) return number;
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::SectionLine(std::string_view section) const {
  const Section* found = FindSection(section);
  return found ? LineNumberOf(found->header) : std::nullopt;
}

std::optional<std::size_t> IniDocument::EntryLine(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  return found ? LineNumberOf(FirstEntry(*found, key)) : std::nullopt;
}

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> out;
  out.reserve(sections_.size());
  ForEachSectionName([&out](std::string_view name) { out.emplace_back(name); });
  return out;
}

template <class Dropped>
void IniDocument::RemoveLines(const Dropped& dropped) {
  std::string kept(hasByteOrderMark_ ? Encoding::kUtf8ByteOrderMark : std::string_view());
  ForEachLine([&](LineId id) {
    if (dropped(id)) return;
    kept += TextOf(id);
    kept += EndText(lines_[id].end);
  });
  *this = IniDocument(std::move(kept));
}

bool IniDocument::Apply(const IniEdit& edit) {
  switch (edit.kind) {
    case IniEdit::Kind::WriteValue: {
      std::string section, key, value;  // hold converted texts only
      return WriteValue(SingleLine(edit.section, section), SingleLine(edit.key, key), SingleLine(edit.value, value));
    }
    case IniEdit::Kind::EraseSection:
      if (const Section* found = FindSection(edit.section)) {
        const LineId header = found->header;
        bool inSection = false;
        RemoveLines([&](LineId id) {
          if (id == header) inSection = true;
          else if (inSection && KindOf(TextOf(id)) == LineKind::SectionHeader) inSection = false;
          return inSection;
        });
        return true;
      }
      return false;
    case IniEdit::Kind::DeleteKey:
      if (const Section* found = FindSection(edit.section)) {
        const LineId entry = FirstEntry(*found, edit.key);
        if (entry != kNoLine) {
          RemoveLines([entry](LineId id) { return id == entry; });
          return true;
        }
      }
      return false;
  }
  return false;
}

IniDocument::LineId IniDocument::InsertLine(LineId after, std::initializer_list<std::string_view> pieces) {
  const auto id = static_cast<LineId>(lines_.size());
  lines_.push_back(StoreText(pieces, LineEnd::CrLf));
  if (after == kNoLine) {  // into an empty document
    next_.push_back(firstLine_);
    firstLine_ = id;
  } else {
    if (lines_[after].end == LineEnd::None) lines_[after].end = LineEnd::CrLf;  // only the last line lacks one
    next_.push_back(next_[after]);
    next_[after] = id;
  }
  if (next_[id] == kNoLine) lastLine_ = id;
  return id;
}

IniDocument::Section& IniDocument::AddSection(std::string_view name) {
  const LineId headerLine = InsertLine(lastLine_, {"[", name, "]"});
  sectionAt_.emplace(SectionLookupName(name), sections_.size());
  return sections_.emplace_back(Section{headerLine, headerLine, {}, {}, false});
}

void IniDocument::MarkWritten(LineId line) {
  lines_[line].written = true;
  hasWrittenLines_ = true;
}

void IniDocument::ForgetWrites() {
  if (!hasWrittenLines_) return;
  for (Line& line : lines_) line.written = false;
  hasWrittenLines_ = false;
}

IniEdit IniDocument::WriteOf(std::uint32_t section, LineId id) const {
  const std::string_view header = TextOf(sections_[section].header);
  const std::string_view afterBracket = header.substr(header.find('[') + 1);
  const std::string_view line = TextOf(id);
  const std::size_t equals = line.find('=');
  // As written: AddSection and InsertLine put the names in as given, so a
  // replay of the write adds what the write added.
  return {IniEdit::Kind::WriteValue, afterBracket.substr(0, afterBracket.find(']')), line.substr(0, equals),
          line.substr(equals + 1)};
}

bool IniDocument::WriteValue(std::string_view section, std::string_view key, std::string_view value) {
  Section* target = FindSection(section);
  if (target) {
    const LineId entry = FirstEntry(*target, key, &writeCursor_);
    if (entry != kNoLine) {
      // Keep the key as the file spells it; only the value changes. A line
      // that already reads "key=value" keeps its bytes and costs no text
      // (saving a form into the file it was saved to writes every value
      // again). The key is copied by position: appending may move text_.
      const Line old = lines_[entry];
      const std::size_t keyPart = TextOf(entry).find('=') + 1;
      if (TextOf(entry).substr(keyPart) == value) return false;
      const auto offset = static_cast<std::uint32_t>(text_.size());
      text_.append(text_, old.offset, keyPart);
      text_ += value;
      lines_[entry] = Line{offset, static_cast<std::uint32_t>(text_.size() - offset), old.end};
      MarkWritten(entry);
      return true;
    }
  } else {
    target = &AddSection(section);
  }
  const LineId added = InsertLine(target->lastEntry, {key, "=", value});
  target->entries.push_back(added);
  target->lastEntry = added;
  AddToIndex(*target);
  MarkWritten(added);
  return true;
}

bool IniDocument::AddToIndex(Section& section) const {
  const auto position = static_cast<std::uint32_t>(section.entries.size() - 1);
  return section.firstEntryOf.AddFirst(KeyOf(section.entries[position]), position,
                                       [&](std::uint32_t at) { return KeyOf(section.entries[at]); });
}
