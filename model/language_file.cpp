/*
 * Turns stored INI values into texts and texts into stored values on top of the INI layer, and
 * settles the code page of 8-bit files. Reading looks up the header's Escapes entry, then
 * unescapes the value or hands it over as it stands. Writing goes through a writer that takes this
 * flag when it is made and converts the whole file to escapes once a text needs them. The same
 * bytes can mean different texts with and without the flag, so both directions must go by it.
 */
#include "language_file.h"

#include <utility>
#include <vector>

#include "language_header.h"
#include "section_kinds.h"
#include "stringlist.h"
#include "text_escapes.h"

namespace LanguageFile {

namespace {
constexpr const char* kEscapesOn = "1";
}  // namespace

const Encoding::CodePageRule& CodePages() {
  static const Encoding::CodePageRule rule = [](const Encoding::IniValueLookup& valueOf) {
    const std::optional<std::string> charset = valueOf(kHeaderSection, kFontCharsetKey);
    // Without a FontCharset the rule goes by GB2312_CHARSET, so such a file is read as CP936; a
    // name that no slot holds goes by DEFAULT_CHARSET instead.
    return std::string(CodePageOf(CharsetFromName(charset.value_or(kDefaultFontCharset))));
  };
  return rule;
}

std::optional<Encoding::DecodedText> DecodeBytes(std::string_view bytes) {
  return Encoding::DecodeIniBytes(bytes, CodePages());
}

TIniFile Open(std::string path) { return TIniFile(std::move(path), CodePages()); }

TIniFile Open(std::string path, std::shared_ptr<const IniDocument> loaded) {
  return TIniFile(std::move(path), std::move(loaded), CodePages());
}

bool UsesEscapes(const TIniFile& ini) { return ini.ReadString(kHeaderSection, kEscapesKey, "") == kEscapesOn; }

bool UsesEscapes(const IniDocument& document) {
  return document.Value(kHeaderSection, kEscapesKey) == std::optional<std::string>(kEscapesOn);
}

bool UsesEscapesIn(std::string_view fileText) {
  return IniDocument::FirstValueIn(fileText, kHeaderSection, kEscapesKey) == std::optional<std::string>(kEscapesOn);
}

std::optional<std::string> TextOfValue(std::string_view stored, bool escapes) {
  if (!escapes) return std::string(stored);
  return Unescape(stored);
}

std::string ValueOfText(std::string_view text, bool escapes) {
  return escapes ? Escape(text) : std::string(text);
}

std::string ReadText(const TIniFile& ini, const std::string& section, const std::string& key,
                     const std::string& absent) {
  // A default that no value can be tells an absent key from any value.
  static const std::string kAbsent(1, '\n');
  std::string stored = ini.ReadString(section, key, kAbsent);
  if (stored == kAbsent) return absent;
  if (!UsesEscapes(ini)) return stored;
  return Unescape(stored).value_or(std::string());
}

// Keeps only the address, so the file object must outlive the writer. The flag is not read again:
// an Escapes entry changed later by other means goes unnoticed here.
TextWriter::TextWriter(TIniFile& ini) : ini_(&ini), escapes_(UsesEscapes(ini)) {}
TextWriter::TextWriter(IniDocument& document) : document_(&document), escapes_(UsesEscapes(document)) {}

void TextWriter::Write(const std::string& section, const std::string& key, std::string_view text) {
  // The upgrade has to come first: it sets escapes_, by which the next line picks the stored form.
  if (!escapes_ && NeedsEscapes(text)) UpgradeToEscapes();
  Store(section, key, ValueOfText(text, escapes_));
}

void TextWriter::Store(const std::string& section, const std::string& key, const std::string& value) {
  if (ini_) return ini_->WriteString(section, key, value);
  if (const auto unwritable = IniDocument::UnwritableEntry(section, key, value)) {
    throw EIniFileException("Cannot write " + unwritable->what + ": " + unwritable->reason);
  }
  const std::string stored = IniDocument::StoredValue(value);
  document_->Apply({IniEdit::Kind::WriteValue, section, key, stored});
}

void TextWriter::UpgradeToEscapes() {
  // A second pass would double what is doubled already: C:\temp becomes C:\\temp, then C:\\\\temp.
  if (escapes_) return;
  // Only a "\" reads otherwise once escapes are on. (A program that saves
  // the file between this and the save may add one that is not doubled:
  // the INI layer replays these writes onto its file as they are.)
  struct Rewrite {
    std::string section, key, value;
  };
  // Collected first and written afterwards, so that no section changes while it is being walked.
  std::vector<Rewrite> rewrites;
  const auto take = [&rewrites](std::string_view section, std::string_view key, std::string_view value) {
    if (value.find('\\') != std::string_view::npos) {
      rewrites.push_back({std::string(section), std::string(key), Escape(value)});
    }
  };
  if (ini_) {
    TStringList sections;
    ini_->ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
      const std::string& section = sections.Strings(s);
      ini_->VisitSectionValues(section, [&](std::string_view key, std::string_view value) { take(section, key, value); });
    }
  } else {
    document_->ForEachSectionName([&](std::string_view section) {
      document_->ForEachKey(section, [&](std::string_view key, std::string_view value) { take(section, key, value); });
    });
  }
  // Store, not Write: these values are escaped already.
  for (const Rewrite& rewrite : rewrites) Store(rewrite.section, rewrite.key, rewrite.value);
  Store(kHeaderSection, kEscapesKey, kEscapesOn);
  escapes_ = true;
}

}  // namespace LanguageFile
