// The translations of a language file's translation-context sections
// ([Context:MainWindow]), indexed for tr(): found by context, source text
// and disambiguation, A-Z case ignored as every name and key of the file
// compares, each with its plain text and the text of each plural category.
// Keys are read by the language-file model's key grammar (language_keys.h)
// and values with the file's escapes; an entry whose value is empty (or
// whose escapes are bad) gives no text, so the source text shows.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plural_categories.h"

class IniDocument;

namespace ml::detail {

class TranslationTable {
 public:
  TranslationTable() = default;
  // The translation-context sections of the document (a language file's
  // text, decoded); the first entry of a key wins, as everywhere.
  explicit TranslationTable(const IniDocument& document);

  // The text for the message; null when the file gives none. With a
  // category (a plural message asked for with a number): the first text of
  // the entries LanguageFile::VariantsToTry names. Without: the plain text,
  // else the "other" one.
  // found: set to the message's index (below size()), or size() when
  // there is none.
  QString find(std::string_view context, std::string_view source, std::string_view disambiguation,
               std::optional<LanguageFile::PluralCategory> category, std::size_t* found = nullptr) const;

  // Messages with at least one text.
  std::size_t size() const { return messages_.size(); }
  bool empty() const { return messages_.empty(); }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // A text in texts_, as UTF-16; kNone: none.
  struct Text {
    std::uint32_t offset = kNone;
    std::uint32_t length = 0;
  };
  struct Message {
    std::uint64_t hash;
    std::uint32_t offset;  // of its folded context, source and disambiguation in names_
    std::uint32_t contextLength, sourceLength, disambiguationLength;
    Text plain;
    std::uint32_t plural = kNone;  // index into plurals_
  };
  using PluralTexts = std::array<Text, 6>;  // by PluralCategory

  const Message* findMessage(std::uint64_t hash, std::string_view context, std::string_view source,
                             std::string_view disambiguation) const;
  Message& addMessage(std::uint64_t hash, std::string_view context, std::string_view source,
                      std::string_view disambiguation);
  void growSlots();
  QString textOf(Text text) const;

  // Kept compact: a program's whole translation stays loaded. Each text is
  // made a QString when asked for, as Qt's own translator does.
  std::string names_;      // folded keys, one after another
  std::u16string texts_;   // the texts, one after another
  std::vector<Message> messages_;
  std::vector<PluralTexts> plurals_;
  // Open addressing: indexes into messages_ plus one (0: empty).
  std::vector<std::uint32_t> slots_;
};

// The hash the table finds a message by, A-Z folded.
std::uint64_t messageHash(std::string_view context, std::string_view source, std::string_view disambiguation);

}  // namespace ml::detail
