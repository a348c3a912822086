// Reading and writing a language file through the INI layer: which code
// page an older 8-bit file is in, and the texts of its entries, with
// escapes when the file declares them.
//
// A file whose header says Escapes=1 stores every value escaped
// (text_escapes.h); any other file stores each value as it stands, byte for
// byte, so "C:\temp\new" is what it says. A value whose escapes are bad
// reads as an empty text, which changes nothing where it is applied (lgtool
// check names it). A text that holds a line break, written into a file
// without escapes, upgrades the file: Escapes=1 is added to the header and
// each value holding a "\" is written again with it doubled, so that every
// value keeps its meaning; lines without one keep their bytes. No text is
// ever flattened into one line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ini_document.h"
#include "ini_file_encoding.h"
#include "inifiles.h"

namespace LanguageFile {

// A language file's 8-bit code page is the one its [General] FontCharset
// names (CodePageOf), GB2312_CHARSET's when it names none.
const Encoding::CodePageRule& CodePages();

// The file's text in UTF-8 by that rule; nothing when its bytes are UTF-8.
std::optional<Encoding::DecodedText> DecodeBytes(std::string_view bytes);

// An INI file over a language file (over a document already loaded from it,
// when given).
TIniFile Open(std::string path);
TIniFile Open(std::string path, std::shared_ptr<const IniDocument> loaded);

// Whether the file's values use escapes.
bool UsesEscapes(const TIniFile& ini);
bool UsesEscapes(const IniDocument& document);
// The same for a document of the file's text, read without building one.
bool UsesEscapesIn(std::string_view fileText);

// The text a stored value stands for; nothing when escapes are on and one
// of them is bad.
std::optional<std::string> TextOfValue(std::string_view stored, bool escapes);
// What to store for a text in a file with or without escapes.
std::string ValueOfText(std::string_view text, bool escapes);

// The text of the key's entry: absent when the key, the section or the file
// is absent; empty when its escapes are bad.
std::string ReadText(const TIniFile& ini, const std::string& section, const std::string& key,
                     const std::string& absent);

// Writes texts into a language file, escaped when the file uses escapes,
// upgrading the file first when a text needs them (see above): into a file
// through its TIniFile, or into a document in memory (a tool that makes a
// file's whole new text before saving it once). Raises EIniFileException
// for an entry the reader could not give back.
class TextWriter {
 public:
  explicit TextWriter(TIniFile& ini);
  explicit TextWriter(IniDocument& document);
  void Write(const std::string& section, const std::string& key, std::string_view text);
  bool Escapes() const { return escapes_; }
  // Declares escapes and writes every value that holds a "\" again.
  void UpgradeToEscapes();

 private:
  void Store(const std::string& section, const std::string& key, const std::string& value);

  TIniFile* ini_ = nullptr;
  IniDocument* document_ = nullptr;
  bool escapes_;
};

}  // namespace LanguageFile
