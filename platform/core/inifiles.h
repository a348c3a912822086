// TIniFile: values stored by section and key in an INI-format text file.
//
// Creating one reads and locks nothing. The file is loaded on first use, and
// writes are kept until UpdateFile() saves them; the destructor saves what is
// still pending. Use one object per operation, as a local variable, and call
// UpdateFile() at the end of an operation that wrote.
//
// Saving locks the file, reads it as it is now, replays this object's writes
// in their order onto it and replaces the file in one step (see
// file_content.h). Two programs saving into one file at once thus lose no
// entry, and a failed save leaves the old file exactly as it was. A write
// that changes nothing (the value is there already, the key or section to
// remove is absent) is no write: it is not replayed, and when every write
// was such, the file is not touched at all. After any save the object reads
// what the file then holds, another program's changes included.
//
// Files in UTF-16 (with a byte-order mark) or in a Windows code page are
// read as UTF-8 and written back in their own encoding (ini_file_encoding.h);
// which code page an 8-bit file is in, the creator's rule tells (an empty
// rule: Encoding::kDefaultIniCodePage).
// How lines are read is told in ini_document.h. Writing changes only the line
// it replaces or adds; every other line keeps its bytes, comments, blank lines
// and line ends included. Every value reads back as written: one with blanks
// at an end, or with a pair of quotes around it, is written inside one pair
// of double quotes, which the reader drops. Values have no length limit.
// The format has no escapes (a language file adds its own, language_file.h):
// what could not be read back is refused with EIniFileException, never
// changed: a value holding a line break, a section name holding "]", a key
// holding "=" or beginning with "[" or ";", either holding a line break.
//
// Not derived from TObject: its destructor must be able to raise (a failed
// save must not pass silently), and TObject's virtual destructor cannot allow
// that without making every class of the library, and every class holding
// one, potentially raising on destruction.
#pragma once

#include <functional>
#include <memory>
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "exceptions.h"
#include "file_content.h"
#include "ini_document.h"
#include "ini_file_encoding.h"
#include "stringlist.h"

class TIniFile {
 public:
  explicit TIniFile(std::string fileName, Encoding::CodePageRule codePages = {});
  // Reads from a document already loaded from the file (an IniFileCache's)
  // instead of loading it; the first write works on a copy of it.
  TIniFile(std::string fileName, std::shared_ptr<const IniDocument> loaded, Encoding::CodePageRule codePages = {});
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;
  // Saves pending writes and raises EIniFileException when that fails. While
  // an exception is already unwinding the stack it drops them instead.
  ~TIniFile() noexcept(false);

  const std::string& FileName() const { return fileName_; }

  // The value of the key's entry in the section; defaultValue only when the
  // key, the section or the file is absent ("key=" reads as "").
  std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
  // The value converted by StrToIntDef.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // True when the section holds at least one entry.
  bool SectionExists(const std::string& section) const;
  // Empties keys, then adds the key of each entry of the section, file order.
  void ReadSection(const std::string& section, TStrings& keys) const;
  // Empties lines, then adds "key=value" for each entry of the section, in
  // file order, each value as ReadString gives it (a repeated key shows the
  // value of its first entry).
  void ReadSectionValues(const std::string& section, TStrings& lines) const;
  // Calls visit(key, value) for each entry ReadSectionValues would list, in
  // the same order, without copying the section: the texts are valid during
  // the call only, and visit must not write to this object.
  void VisitSectionValues(const std::string& section,
                          const std::function<void(std::string_view key, std::string_view value)>& visit) const;
  // Empties names, then adds the name of each section once, in file order,
  // sections without entries included.
  void ReadSections(TStrings& names) const;

  // Replaces the value of the key's first entry where it stands, else adds
  // the entry after the section's last entry, else adds the section at the
  // end of the file, creating the file when needed. New lines end in CR LF.
  // Raises EIniFileException, writing nothing, for a section name, key or
  // value that could not be read back.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // Removes the section: its header and every line up to the next section.
  void EraseSection(const std::string& section);
  // Removes the key's first entry line.
  void DeleteKey(const std::string& section, const std::string& key);

  // Saves the pending writes. Raises EIniFileException ("Unable to write to
  // <file name>: <reason>", the reason as RewriteFileContent gives it) when
  // the file or its folder cannot be written; the writes then stay pending.
  void UpdateFile();

 private:
  const IniDocument& Document() const;
  IniDocument& EditableDocument();
  void Edit(const IniEdit& edit);
  // What the file held when the document was loaded or last saved.
  std::string_view LastKnownContent() const;
  // True when the file holds the last known content byte for byte, found
  // without reading it whole; false also when that cannot be told so.
  bool FileHoldsKnownContent(FileRewrite* file) const;
  // The file's current text with the pending edits made on it, in order.
  IniDocument ReplayedOnto(std::string_view current) const;
  // Reads the file anew when it no longer holds the last known content.
  void ReloadDocument();

  std::string fileName_;
  Encoding::CodePageRule codePages_;
  mutable std::optional<IniDocument> document_;  // loaded on first use
  std::shared_ptr<const IniDocument> shared_;     // read until the first write
  // The last known content when the document no longer holds it (after a
  // save, or an edit that rebuilds the document); a reader keeps no copy.
  std::optional<std::string> knownContent_;
  // The document is exactly what the last save wrote, which is thus the last
  // known content; it is copied out only when an edit comes to change it. A
  // save streams the document to the file and keeps no copy of its text.
  bool savedDocument_ = false;
  // The edits not saved yet, kept to be replayed onto the file should
  // another program change it meanwhile. A form's walk makes thousands of
  // writes, so writes are read off the lines they wrote (see
  // IniDocument::ForEachWrittenLine) and cost nothing here. An erase or a
  // removal, which rebuilds the document, is kept here with its texts, side
  // by side in one buffer, after the writes before it, copied out then.
  struct PendingEdit {
    IniEdit::Kind kind;
    std::uint32_t sectionLength, keyLength, valueLength;  // in pendingText_, in order
  };
  void KeepPendingEdit(const IniEdit& edit);
  bool HasPendingEdits() const;
  std::vector<PendingEdit> pending_;
  std::string pendingText_;
  mutable IniDocument::Cursor readCursor_;  // see IniDocument::Value
  bool wroteSinceSave_ = false;  // a write was asked for, even one that changed nothing
  int uncaughtAtConstruction_;
};
