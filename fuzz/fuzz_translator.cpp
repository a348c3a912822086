// Builds ml::Translator's table from arbitrary bytes read as a language
// file, and checks it against the language-file model read another way:
// each plain entry of a translation-context section whose key reads and
// whose text is known is answered with that text (the first of equal keys
// wins, A-Z case ignored); the key grammar gives each key back as it read
// it; nothing else of the file is an answer.
//
// Input: the bytes of a language file.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LanguageFileRules.h"
#include "ini_document.h"
#include "ini_file_encoding.h"
#include "ml_translation_table.h"
#include "ml_translator.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_translator: %s %s\n", what, detail.c_str());
  std::abort();
}

bool holdsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Encoding::IniTextOf(std::string(reinterpret_cast<const char*>(data), size), LF::CodePages());
  const IniDocument document(text);
  using Table = ml::detail::TranslationTable;
  const Table fast(text, Table::KeyReading::FastPath), grammar(text, Table::KeyReading::GrammarOnly);
  if (fast.size() != grammar.size()) fail("the fast path gives another number of messages");
  ml::Translator translator;
  translator.loadDocument(document, QString());
  const bool escapes = LF::UsesEscapes(document);
  std::set<std::tuple<std::string, std::string, std::string>> answered;  // folded: the first plain entry of each
  for (const std::string& section : document.SectionNames()) {
    const std::string context(LF::ContextOf(section));
    document.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
      if (ml::detail::IsPlainContextKey(key) && LF::ParseContextKey(key) != LF::ContextKey{std::string(key), "", {}}) {
        fail("a key taken as plain reads otherwise:", std::string(key));
      }
      const std::optional<LF::ContextKey> parsed = LF::ParseContextKey(key);
      if (!parsed) return;
      std::vector<std::optional<LF::PluralCategory>> categories = {std::nullopt};
      categories.insert(categories.end(), LF::kPluralCategories.begin(), LF::kPluralCategories.end());
      for (const std::optional<LF::PluralCategory> category : categories) {
        if (fast.find(context, parsed->source, parsed->disambiguation, category) !=
            grammar.find(context, parsed->source, parsed->disambiguation, category)) {
          fail("the fast path answers otherwise:", std::string(key));
        }
      }
      // The grammar writes the key it read so that it reads back the same.
      const std::optional<std::string> formatted = LF::FormatContextKey(*parsed);
      if (!formatted || LF::ParseContextKey(*formatted) != parsed) fail("the key does not read back:", std::string(key));
      if (context.empty() || parsed->category) return;
      if (holdsNul(context) || holdsNul(parsed->source) || holdsNul(parsed->disambiguation)) return;  // no C string asks
      const auto folded = std::make_tuple(LowerCase(context), LowerCase(parsed->source), LowerCase(parsed->disambiguation));
      if (!answered.insert(folded).second) return;  // an earlier key of the same message wins
      const std::optional<std::string> text = value.empty() ? std::nullopt : LF::TextOfValue(value, escapes);
      const QString answer = translator.translate(context.c_str(), parsed->source.c_str(),
                                                  parsed->disambiguation.empty() ? nullptr : parsed->disambiguation.c_str());
      if (!text || text->empty()) {
        answered.erase(folded);  // no text: a later key of the message may give one
        return;
      }
      if (answer != QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()))) {
        fail("a plain entry is answered otherwise:", std::string(key) + " -> " + answer.toStdString());
      }
    });
  }
  // What no translation-context section holds is no answer.
  for (const std::string& section : document.SectionNames()) {
    if (!LF::ContextOf(section).empty() || holdsNul(section)) continue;
    document.ForEachEntry(section, [&](std::string_view key, std::string_view) {
      const std::string source(key);
      if (!holdsNul(source) && !translator.translate(section.c_str(), source.c_str()).isNull() &&
          !document.HasEntries(LF::ContextSectionFor(section))) {
        fail("an entry of another section is answered:", section + " " + source);
      }
    });
  }
  return 0;
}
