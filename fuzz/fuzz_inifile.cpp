// Reads arbitrary bytes as an INI file, writes keys and values taken from the
// input, saves, and checks that a fresh reader of the saved file sees every
// written entry with the value written (a value the writer left as it was
// may hold what another program saved meanwhile), and the same sections and
// entries as the writer itself; names and values that could not be read
// back (a line break) must be refused. Input that is not UTF-8 is read as a
// file in UTF-16 or a code page, whose saves may be refused; written texts
// that are not UTF-8 must be.
//
// Then the language-file layer: arbitrary texts as escapes and as keys of
// each kind of section (what a parser takes, its formatter writes again and
// its validator accepts; every text survives escaping), and a text written
// through it into the saved file, which may upgrade the file to escapes:
// the text reads back exactly, and every other text keeps its meaning.
//
// Input: a file, a flag byte, three texts for the grammars, a section, key,
// text and flag for the language-file writer, then operations. Each
// operation is a kind byte and up to three texts (section, key, value).
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "exceptions.h"
#include "ini_document.h"
#include "ini_file_encoding.h"
#include "inifiles.h"
#include "language_file.h"
#include "language_keys.h"
#include "section_kinds.h"
#include "text_escapes.h"
#include "stringlist.h"
#include "sysutils.h"

namespace {
std::string folder;

// The detail is shown with control bytes escaped: a NUL would end it early.
[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::string shown;
  for (const char c : detail) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\n') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  std::fprintf(stderr, "fuzz_inifile: %s %s\n", what, shown.c_str());
  std::abort();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What a reader gives back for a written name or value: names without the
// blanks around them, values exactly.
std::string ReadBackName(const std::string& written) { return Trim(written); }
std::string ReadBackValue(const std::string& written) { return written; }

// The format has no escapes: a section name with "]", or a key with "=" or
// starting with "[" or ";", or either with a line break, could not be read
// back, and the writer refuses it.
bool Storable(const std::string& section, const std::string& key) {
  const std::string k = ReadBackName(key);
  return section.find_first_of("]\r\n") == std::string::npos && key.find_first_of("=\r\n") == std::string::npos &&
         (k.empty() || (k[0] != '[' && k[0] != ';'));
}

// Sections and their entries as a reader lists them.
std::string Listing(const TIniFile& ini) {
  TStringList sections, lines;
  ini.ReadSections(sections);
  std::string out;
  for (int i = 0; i < sections.Count(); ++i) {
    ini.ReadSectionValues(sections.Strings(i), lines);
    out += "[" + sections.Strings(i) + "]\n" + lines.Text();
  }
  return out;
}

// The value, or nothing: a key is absent when two different defaults both
// come back (any one default could be a value the input holds).
std::optional<std::string> Read(const TIniFile& ini, const std::string& section, const std::string& key) {
  std::string value = ini.ReadString(section, key, "a");
  if (value == "a" && ini.ReadString(section, key, "b") == "b") return std::nullopt;
  return value;
}

namespace LF = LanguageFile;

// What each grammar makes of arbitrary text.
void CheckGrammars(const std::string& text, const std::string& other, const std::string& third) {
  // Escapes: the decoder and the validator agree; every text survives.
  if (LF::Unescape(text).has_value() != LF::EscapeProblem(text).empty()) Fail("decoder and validator disagree", text);
  const std::string escaped = LF::Escape(text);
  if (escaped.find_first_of("\r\n") != std::string::npos) Fail("escaped text holds a line break", text);
  if (Encoding::IsValidUtf8(text) && LF::Unescape(escaped) != text) Fail("text changed by escaping", text);
  // Keys of window sections and free strings: a key the validator takes is
  // the one its parts make again.
  if (LF::WindowKeyProblem(text).empty()) {
    const auto key = LF::ParseWindowKey(text);
    if (!key || LF::FormatWindowKey(key->name, key->path) != text) Fail("window key not made again", text);
  }
  if (LF::FreeStringKeyProblem(text).empty()) {
    const auto key = LF::ParseFreeStringKey(text);
    if (!key || !SameText(LF::FormatFreeStringKey(key->id, key->category), text)) Fail("free string key not made again", text);
  }
  // Context keys: what the parser takes reads back the same once written
  // again, and any texts make a key that reads back as them.
  if (LF::ContextKeyProblem(text).empty()) {
    const auto key = LF::ParseContextKey(text);
    if (!key) Fail("valid context key not parsed", text);
    const auto again = LF::FormatContextKey(*key);
    if (!again || LF::ParseContextKey(*again) != key) Fail("context key changed when written again", text);
  } else if (LF::ParseContextKey(text)) {
    Fail("refused context key parsed", text);
  }
  if (Encoding::IsValidUtf8(text) && Encoding::IsValidUtf8(other)) {
    const auto category = LF::PluralCategoryNamed(third);
    const LF::ContextKey key{text, other, category};
    if (const auto formatted = LF::FormatContextKey(key)) {
      if (!LF::KeyProblem(LF::SectionKind::Context, *formatted).empty() || LF::ParseContextKey(*formatted) != key) {
        Fail("context key does not read back", *formatted);
      }
    } else if (!text.empty()) {
      Fail("context key of a source text not made", text);
    }
  }
  for (const LF::SectionKind kind : {LF::SectionKind::Window, LF::SectionKind::FreeStrings, LF::SectionKind::Context}) {
    // A key any kind takes can be written to a file and found again.
    if (LF::KeyProblem(kind, text).empty() && (!IniDocument::UnreadableKeyReason(text).empty() || Trim(text) != text)) {
      Fail("a key that cannot be read back is taken", text);
    }
  }
}

// The texts of every entry as the language-file layer reads them.
std::map<std::pair<std::string, std::string>, std::string> Texts(const TIniFile& ini) {
  std::map<std::pair<std::string, std::string>, std::string> texts;
  TStringList sections, keys;
  ini.ReadSections(sections);
  for (int i = 0; i < sections.Count(); ++i) {
    ini.ReadSection(sections.Strings(i), keys);
    for (int k = 0; k < keys.Count(); ++k) {
      texts.emplace(std::pair(LowerCase(sections.Strings(i)), LowerCase(keys.Strings(k))),
                    LF::ReadText(ini, sections.Strings(i), keys.Strings(k), "\x01" "absent"));
    }
  }
  return texts;
}

// Writes one text through the language-file layer into the saved file.
void CheckTextWriter(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& text) {
  if (!Storable(section, key) || Trim(section).empty() ||
      LF::SectionKindOf(Trim(section)) == LF::SectionKind::Header) {
    return;
  }
  const std::string before = ReadBytes(path);
  std::map<std::pair<std::string, std::string>, std::string> texts;
  try {
    TIniFile ini = LF::Open(path);
    texts = Texts(ini);
    LF::TextWriter writer(ini);
    writer.Write(section, key, text);
    ini.UpdateFile();
  } catch (const EIniFileException& e) {
    // Text that is not UTF-8, or a code page that cannot hold it.
    if (ReadBytes(path) != before) Fail("refused text write changed the file", e.Message());
    return;
  }
  const TIniFile fresh = LF::Open(path);
  if (LF::ReadText(fresh, section, key, "\x01" "absent") != text) Fail("written text reads back otherwise", key);
  texts.erase({LowerCase(ReadBackName(section)), LowerCase(ReadBackName(key))});
  const auto after = Texts(fresh);
  for (const auto& [where, value] : texts) {
    const auto found = after.find(where);
    if (found == after.end() || found->second != value) {
      Fail("a text changed its meaning", "[" + where.first + "] " + where.second + " was " + value + " is " +
                                             (found == after.end() ? "absent" : found->second));
    }
  }
}

void CheckReads(const TIniFile& ini) {
  TStringList sections, keys;
  ini.ReadSections(sections);
  for (int i = 0; i < sections.Count(); ++i) {
    const std::string& section = sections.Strings(i);
    ini.ReadSection(section, keys);
    if (ini.SectionExists(section) != (keys.Count() > 0)) Fail("SectionExists disagrees with ReadSection", section);
    for (int k = 0; k < keys.Count(); ++k) {
      if (!Read(ini, section, keys.Strings(k))) Fail("listed key unreadable", "[" + section + "] " + keys.Strings(k));
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory-backed when possible: every save syncs to disk.
  char templ[] = "/dev/shm/orvo-fuzz-ini-XXXXXX";
  if (!::mkdtemp(templ)) Fail("no temporary folder");
  folder = templ;
  std::atexit([] { std::system(("rm -rf '" + folder + "'").c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string original = input.ConsumeRandomLengthString(4096);

  // Every byte of an unwritten file comes back as it was.
  if (IniDocument(original).Bytes() != original) Fail("bytes changed by reading");
  // The scan for one value, without an index, finds what the document does.
  {
    const IniDocument document(original);
    std::string section;
    document.ForEachLineView([&](const IniLineView& line) {
      if (line.kind == IniLineKind::SectionHeader) section = line.section;
      if (line.kind != IniLineKind::Entry) return;
      if (IniDocument::FirstValueIn(original, section, line.key) != document.Value(section, line.key)) {
        Fail("one-value scan differs for key", std::string(line.key));
      }
    });
  }

  const std::string path = folder + "/file.lg";
  WriteBytes(path, original);
  const bool changedMeanwhile = input.ConsumeBool();
  const std::string otherContent = changedMeanwhile ? input.ConsumeRandomLengthString(512) : std::string();
  {
    const std::string text = input.ConsumeRandomLengthString(64), other = input.ConsumeRandomLengthString(32);
    CheckGrammars(text, other, input.ConsumeRandomLengthString(8));
  }
  const std::string textSection = input.ConsumeRandomLengthString(16), textKey = input.ConsumeRandomLengthString(32);
  std::string text = input.ConsumeRandomLengthString(64);
  if (input.ConsumeBool()) text.insert(text.size() / 2, "\r\n");

  // What we wrote, and whether a write of it changed the value we read: a
  // write that changes nothing is no write, so it does not undo what
  // another program saves meanwhile.
  struct Written {
    std::string section, value;
    bool changed = false;
  };
  std::map<std::pair<std::string, std::string>, Written> written;
  bool edited = false;
  // A file that is not UTF-8 is read in its code page (or UTF-16); saving
  // into it may be refused, when the code page cannot hold a written text or
  // some of its bytes are no text in it. The file must then stay as it was.
  std::string beforeSave = original;
  try {
    TIniFile ini = LanguageFile::Open(path);
    CheckReads(ini);
    while (input.remaining_bytes() > 0) {
      const int kind = input.ConsumeIntegralInRange(0, 5);
      const std::string section = input.ConsumeRandomLengthString(32);
      const std::string key = kind == 4 ? std::string() : input.ConsumeRandomLengthString(32);
      const std::string value = input.ConsumeRandomLengthString(64);
      // Texts are UTF-8 inside: a write of other bytes is refused.
      if (kind < 4 && !(Encoding::IsValidUtf8(section) && Encoding::IsValidUtf8(key) && Encoding::IsValidUtf8(value))) {
        try {
          ini.WriteString(section, key, value);
        } catch (const EIniFileException&) {
          continue;
        }
        Fail("text that is not UTF-8 was written", "[" + section + "] " + key);
      }
      // A line break cannot be stored without escapes, which the INI layer
      // has not: it refuses rather than change the value.
      if (kind < 4 && value.find_first_of("\r\n") != std::string::npos) {
        try {
          ini.WriteString(section, key, value);
        } catch (const EIniFileException&) {
          continue;
        }
        Fail("value with a line break was written", value);
      }
      if (!Storable(section, key)) {
        if (kind >= 4) continue;
        try {
          ini.WriteString(section, key, value);
        } catch (const EIniFileException&) {
          continue;
        }
        Fail("name that cannot be read back was written", "[" + section + "] " + key);
      }
      edited = true;
      const std::string s = LowerCase(ReadBackName(section)), k = LowerCase(ReadBackName(key));
      if (kind == 4) {
        ini.EraseSection(section);
        std::erase_if(written, [&](const auto& e) { return e.first.first == s; });
      } else if (kind == 5) {
        ini.DeleteKey(section, key);
        written.erase({s, k});  // a later entry of that key may come to light
      } else {
        const bool changes = Read(ini, section, key) != ReadBackValue(value);
        ini.WriteString(section, key, value);
        Written& entry = written[{s, k}];
        entry = {section, value, entry.changed || changes};
      }
      if (kind < 4 && Read(ini, section, key) != ReadBackValue(value)) Fail("written value not read back before saving", key);
    }
    // Another program saves first: our writes are replayed onto its file.
    // (Without writes of ours its file simply stays; either way the writer
    // reads what the file holds after the save.)
    if (!edited) {
      CheckTextWriter(path, textSection, textKey, text);
      return 0;
    }
    if (changedMeanwhile) {
      WriteBytes(path, otherContent);
      beforeSave = otherContent;
    }
    ini.UpdateFile();

    TIniFile fresh = LanguageFile::Open(path);
    CheckReads(fresh);
    if (Listing(fresh) != Listing(ini)) {
      Fail("saved file reads otherwise than the writer", "\n--- saved:\n" + Listing(fresh) + "\n--- writer:\n" + Listing(ini));
    }
  } catch (const EIniFileException& e) {
    if (!LanguageFile::DecodeBytes(beforeSave)) Fail("save into a UTF-8 file refused", e.Message());
    if (ReadBytes(path) != beforeSave) Fail("refused save changed the file", e.Message());
    return 0;
  }

  {
    TIniFile fresh = LanguageFile::Open(path);
    for (const auto& [lookup, entry] : written) {
      // A value we did not change may since hold the other program's.
      if (changedMeanwhile && !entry.changed) continue;
      // The lower-cased key finds the entry as written (A-Z case is ignored).
      if (Read(fresh, entry.section, lookup.second) != ReadBackValue(entry.value)) {
        Fail("saved entry lost or changed", lookup.second);
      }
    }
  }
  CheckTextWriter(path, textSection, textKey, text);
  return 0;
}
