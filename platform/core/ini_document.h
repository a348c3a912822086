// The text of an INI file as a list of lines, with an index of its sections
// and keys, so that reads and writes cost O(1) each while every line that is
// not written keeps its exact bytes (line end included).
//
// Reading rules (those of the Windows profile functions that language files
// were first written with):
// - A line whose first non-blank character is ';' is a comment; there are no
//   end-of-line comments.
// - A line whose first non-blank character is '[' starts a section; its name
//   ends at the first ']' (or at the end of the line when there is none).
// - Inside a section, a line with '=' is an entry: the key is the text before
//   the first '=', the value all the rest; other lines are no entries. Lines
//   before the first section belong to none.
// - Blanks (space, tab) around section names, keys and values are dropped,
//   then one matching pair of quotes (" or ') around a value.
// - Names compare without regard to the case of A-Z, and a name asked for is
//   taken as it would be written (see OneLine). When a section name or
//   a key within a section occurs twice, the first occurrence is the one read
//   and written; a repeated section's lines are invisible.
// - A UTF-8 byte order mark at the start is skipped and kept on writing.
//   Lines may end in CR LF, LF or CR. No other byte is ever converted.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ini_key_index.h"
#include "text_encoding.h"

// What a line of an INI file is, by the reading rules above.
enum class IniLineKind : std::uint8_t { Blank, Comment, SectionHeader, Entry, Other };

// One line as the reader sees it, for tools that report on a file's lines.
// The texts are views into the document, valid until it changes.
struct IniLineView {
  int number = 0;  // 1-based, in file order
  IniLineKind kind = IniLineKind::Other;
  std::string_view text;     // the whole line, without its line end
  std::string_view end;      // its line end: CR LF, LF, CR or none (the last line)
  std::string_view section;  // SectionHeader: the name as the reader takes it
  std::string_view key;      // Entry: the key as the reader takes it
  std::string_view value;    // Entry: the value as the reader gives it
};

// One change to an INI file. The texts are views: whoever keeps an edit to
// replay it later keeps its texts too.
struct IniEdit {
  enum class Kind : std::uint8_t { WriteValue, EraseSection, DeleteKey };
  Kind kind = Kind::WriteValue;
  std::string_view section;
  std::string_view key;    // unused by EraseSection
  std::string_view value;  // used by WriteValue only
};

// The text of a section name, key or value as it may be written: each line
// break (CR LF, lone CR or lone LF) becomes one space, so that no text can
// add a line to the file.
std::string OneLine(std::string_view text);

class IniDocument {
 public:
  // Why the reader could not find a key or section name again as written (the
  // format has no escapes): a key that begins with ";" or "[" or holds "=", a
  // section name that holds "]", either holding a line break. Empty when it
  // can.
  static std::string UnreadableKeyReason(std::string_view key);
  static std::string UnreadableSectionReason(std::string_view section);

  // Why an entry cannot be written so that the reader gives it back (see
  // UnreadableSectionReason and UnreadableKeyReason; also a text that is
  // not UTF-8, a value holding a line break): what cannot ("section [S]",
  // "key \"K\"") and why; nothing when it can.
  struct Unwritable {
    std::string what, reason;
  };
  static std::optional<Unwritable> UnwritableEntry(std::string_view section, std::string_view key,
                                                   std::string_view value);

  // The text to write for a value so that the reader gives it back as it is:
  // one line (see OneLine), put inside one pair of double quotes when the
  // reader would otherwise drop blanks at its ends or a pair of quotes around
  // it.
  static std::string StoredValue(std::string_view value);

  // What Value(section, key) gives for a document of these bytes, found
  // without reading the lines past the section's first occurrence and
  // without indexing any: for one value out of a file read for nothing else.
  static std::optional<std::string> FirstValueIn(std::string_view bytes, std::string_view section,
                                                 std::string_view key);

  // The lines of a file's bytes in order, the byte order mark skipped:
  // each line's text and its line end (views into the bytes). How every
  // reader here splits a file.
  class LineSplitter {
   public:
    explicit LineSplitter(std::string_view bytes);
    bool HasByteOrderMark() const { return hasByteOrderMark_; }
    // The next line; false past the last.
    bool Next(std::string_view& text, std::string_view& end);

   private:
    std::string_view bytes_;
    std::size_t start_ = 0;
    std::size_t nextLf_ = std::string_view::npos;
    bool lfSearched_ = false;  // nextLf_ holds the next LF at or after start_
    bool hasByteOrderMark_ = false;
  };

  IniDocument() = default;
  // Keeps the bytes as they are: the lines are read in place.
  explicit IniDocument(std::string fileBytes);

  // The file's bytes: the byte order mark when it had one, then every line.
  std::string Bytes() const;
  // Calls write(piece) for the pieces that make up Bytes(), in order: what
  // a save streams to the file without building the whole text.
  template <class Write>
  void WriteBytes(const Write& write) const {
    if (hasByteOrderMark_) write(Encoding::kUtf8ByteOrderMark);
    ForEachLine([&](LineId id) {
      write(TextOf(id));
      write(EndText(lines_[id].end));
    });
  }
  // The bytes the document was built from, before any change (a change
  // that rebuilds the document starts them anew).
  std::string_view LoadedBytes() const { return std::string_view(text_).substr(0, loadedSize_); }

  // Where a reader found its last key: keys asked for in file order are then
  // found without a hash lookup. Only a hint: a cursor from before a change,
  // or from another document, still gives right answers.
  struct Cursor {
    std::uint32_t section = UINT32_MAX;   // its place among the sections
    std::uint32_t position = UINT32_MAX;  // the entry's place in the section
  };

  // The value of the key's first entry in the section, or nothing.
  std::optional<std::string> Value(std::string_view section, std::string_view key, Cursor* cursor = nullptr) const;
  // The key's first entry in the section: the key as the file spells it and
  // the value, views into the document valid until it changes. For walking
  // a large file without a copy of each value.
  struct EntryView {
    std::string_view key, value;
  };
  std::optional<EntryView> FindEntry(std::string_view section, std::string_view key, Cursor* cursor = nullptr) const;
  bool HasEntries(std::string_view section) const;
  // True when the section is there, with entries or without.
  bool HasSection(std::string_view section) const { return FindSection(section) != nullptr; }
  // Calls visit(key, value) once per entry line of the section, in file
  // order; the value is that of the key's first entry, as Value gives it.
  // The texts are views into the document, valid until it changes. Visiting
  // rather than returning a list keeps a large section from being copied.
  template <class Visit>
  void ForEachEntry(std::string_view section, const Visit& visit) const {
    const Section* found = FindSection(section);
    if (!found) return;
    for (const LineId entry : found->entries) {
      const std::string_view key = KeyOf(entry);
      visit(key, ValueOf(found->hasRepeatedKeys ? FirstEntry(*found, key) : entry));
    }
  }
  // Calls visit(key, value) once per key of the section, in file order: for
  // its first entry, as Value gives it (ForEachEntry without the repeats).
  template <class Visit>
  void ForEachKey(std::string_view section, const Visit& visit) const {
    const Section* found = FindSection(section);
    if (!found) return;
    for (const LineId entry : found->entries) {
      const std::string_view key = KeyOf(entry);
      if (!found->hasRepeatedKeys || FirstEntry(*found, key) == entry) visit(key, ValueOf(entry));
    }
  }
  // Calls visit(name) once per section, in file order, as SectionNames
  // lists them; the names are views into the document.
  template <class Visit>
  void ForEachSectionName(const Visit& visit) const {
    for (const Section& section : sections_) visit(SectionNameAt(section.header));
  }
  // Calls visit(const IniLineView&) once per line, in file order, repeated
  // sections and keys and lines outside any section included: what a tool
  // needs to point at lines the reader skips or ignores.
  template <class Visit>
  void ForEachLineView(const Visit& visit) const {
    int number = 0;
    ForEachLine([&](LineId id) { visit(ViewOf(id, ++number)); });
  }
  // Calls visit(const IniLineView&) once per line of the bytes, as
  // ForEachLineView would for a document of them, without building one:
  // for a tool that reads a large file's lines and needs no index of them.
  template <class Visit>
  static void ForEachLineViewIn(std::string_view bytes, const Visit& visit) {
    LineSplitter lines(bytes);
    std::string_view text, end;
    for (int number = 1; lines.Next(text, end); ++number) visit(ViewOfLine(text, end, number));
  }
  // The line number (from 1) of the section's header, or of the key's first
  // entry in it; nothing when absent. Counts the lines, so it is meant for
  // messages, not for every read.
  std::optional<std::size_t> SectionLine(std::string_view section) const;
  std::optional<std::size_t> EntryLine(std::string_view section, std::string_view key) const;
  // Each section name once, in file order, sections without entries included.
  std::vector<std::string> SectionNames() const;

  // WriteValue replaces the value of the key's first entry where it stands,
  // else adds "key=value" right after the section's last entry, else adds the
  // section at the end. Added lines end in CR LF; a last line without a line
  // end gets one first. Names and value pass through OneLine; they are
  // otherwise written as given (no quotes added, nothing trimmed).
  // EraseSection removes the section's header and every line up to the next
  // section; DeleteKey removes the key's first entry line. Both rebuild the
  // whole document (they are rare), as a repeated section or key may come to
  // light. Returns false when the edit left every byte as it was (the value
  // was there already, the section or key was absent).
  bool Apply(const IniEdit& edit);

  // Calls visit(const IniEdit&) once per line that a WriteValue changed or
  // added since the last ForgetWrites, in file order, with the write that
  // gives the line its text as it stands now: the section's name, the key
  // and the value as written in the document. Replayed in this order onto
  // another text they give what the writes gave in theirs: writes to other
  // keys do not interfere, a section's new entries follow each other in
  // file order, and a key written twice has its last value. One who keeps
  // writes to replay them later thus keeps no copy of their texts. The
  // texts are views into the document, valid until it changes.
  template <class Visit>
  void ForEachWrittenLine(const Visit& visit) const {
    if (!hasWrittenLines_) return;
    // Sections are in file order, so their headers come up one after another.
    std::uint32_t next = 0, current = 0;
    ForEachLine([&](LineId id) {
      if (next < sections_.size() && sections_[next].header == id) current = next++;
      if (lines_[id].written) visit(WriteOf(current, id));
    });
  }
  bool HasWrittenLines() const { return hasWrittenLines_; }
  void ForgetWrites();

 private:
  static IniLineView ViewOfLine(std::string_view text, std::string_view end, int number);

  using LineId = std::uint32_t;
  static constexpr LineId kNoLine = IniKeyIndex::kNoLine;

  // A line is a piece of text_ and its line end. Kept small (12 bytes): a
  // file has one per line, and a language file's lines are short.
  enum class LineEnd : std::uint8_t { None, CrLf, Lf, Cr };
  struct Line {
    std::uint32_t offset;
    std::uint32_t length;
    LineEnd end;
    bool written = false;  // by a WriteValue since the last ForgetWrites
  };
  static_assert(sizeof(Line) == 12);
  static std::string_view EndText(LineEnd end);
  static LineEnd EndOf(std::string_view text);

  struct Section {
    LineId header;
    LineId lastEntry;             // the header while the section has none
    std::vector<LineId> entries;  // every entry line, in file order
    IniKeyIndex firstEntryOf;  // key -> place in entries of its first entry
    bool hasRepeatedKeys;  // some key has a second entry (rare)
  };

  // Calls visit(id) for each line in file order.
  template <class Visit>
  void ForEachLine(const Visit& visit) const {
    for (LineId id = firstLine_; id != kNoLine; id = next_[id]) visit(id);
  }
  std::optional<std::size_t> LineNumberOf(LineId line) const;
  std::string_view TextOf(LineId id) const { return std::string_view(text_).substr(lines_[id].offset, lines_[id].length); }
  std::string_view KeyOf(LineId entry) const;
  std::string_view SectionNameAt(LineId header) const;
  IniLineView ViewOf(LineId id, int number) const;
  std::string_view ValueOf(LineId entry) const;
  IniEdit WriteOf(std::uint32_t section, LineId line) const;
  void MarkWritten(LineId line);
  // Appends text to text_ as the new text of a line.
  // Appends the pieces to text_ as the new text of a line; none may lie in
  // text_ itself.
  Line StoreText(std::initializer_list<std::string_view> pieces, LineEnd end);
  // Indexes the sections and keys of the lines just read.
  void BuildIndex();
  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  Section& AddSection(std::string_view name);
  LineId FirstEntry(const Section& section, std::string_view key, Cursor* cursor = nullptr) const;
  // Indexes the section's last entry; false when its key has an entry already.
  bool AddToIndex(Section& section) const;
  bool WriteValue(std::string_view section, std::string_view key, std::string_view value);
  // Adds a line ended by CR LF after the given line (kNoLine: into an empty
  // document), giving a last line without a line end one first.
  LineId InsertLine(LineId after, std::initializer_list<std::string_view> pieces);
  // Rebuilds the document from its bytes without the lines for which
  // dropped(id) is true.
  template <class Dropped>
  void RemoveLines(const Dropped& dropped);

  bool hasByteOrderMark_ = false;
  // The bytes the document was built from, then the text of each line added
  // or rewritten since (the old text stays unused). Reading a file thus
  // costs no copy and no allocation per line.
  std::string text_;
  std::size_t loadedSize_ = 0;
  // Lines in the order they were read or added; next_ links them in file
  // order, so a line added inside the file moves no other line.
  std::vector<Line> lines_;
  std::vector<LineId> next_;
  LineId firstLine_ = kNoLine;
  LineId lastLine_ = kNoLine;
  std::vector<Section> sections_;                          // file order
  std::unordered_map<std::string, std::size_t> sectionAt_;  // lower-cased name
  Cursor writeCursor_;  // where the last write found its key
  bool hasWrittenLines_ = false;
};

// The entries of a file's text by the reading rules above, in one pass and
// without building a document: for reading a whole file once. Entries of a
// repeated section's lines and of lines before the first section are
// skipped, as the document skips them. A key may come twice in a section:
// the caller keeps the first, as Value does.
class IniEntryReader {
 public:
  explicit IniEntryReader(std::string_view text) : lines_(text) {}
  struct Entry {
    std::string_view section, key, value;  // views into the text
    bool firstOfSection = false;           // the section's first entry
  };
  // The next entry line; false at the end.
  bool Next(Entry& entry);

 private:
  IniDocument::LineSplitter lines_;
  std::string_view section_;
  bool inSection_ = false;
  bool sectionHasEntries_ = false;
  std::unordered_set<std::string> seen_;  // lower-cased section names
};

