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
  // category (a plural message asked for with a number): that category's
  // text, else the "other" one, else the plain one. Without: the plain
  // text, else the "other" one.
  const QString* find(std::string_view context, std::string_view source, std::string_view disambiguation,
                      std::optional<LanguageFile::PluralCategory> category) const;

  // Messages with at least one text.
  std::size_t size() const { return messages_.size(); }
  bool empty() const { return messages_.empty(); }

 private:
  static constexpr std::int32_t kNone = -1;
  struct Message {
    std::uint64_t hash;
    std::uint32_t offset;  // of its folded context, source and disambiguation in names_
    std::uint32_t contextLength, sourceLength, disambiguationLength;
    std::int32_t plain = kNone;   // index into texts_
    std::int32_t plural = kNone;  // index into plurals_
  };
  using PluralTexts = std::array<std::int32_t, 6>;  // by PluralCategory, indexes into texts_

  Message* findMessage(std::uint64_t hash, std::string_view context, std::string_view source,
                       std::string_view disambiguation);
  const Message* findMessage(std::uint64_t hash, std::string_view context, std::string_view source,
                             std::string_view disambiguation) const;
  Message& addMessage(std::uint64_t hash, std::string_view context, std::string_view source,
                      std::string_view disambiguation);
  void growSlots();

  std::string names_;  // folded keys, one after another
  std::vector<Message> messages_;
  std::vector<PluralTexts> plurals_;
  std::vector<QString> texts_;
  // Open addressing: indexes into messages_ plus one (0: empty).
  std::vector<std::uint32_t> slots_;
};

// The hash the table finds a message by, A-Z folded.
std::uint64_t messageHash(std::string_view context, std::string_view source, std::string_view disambiguation);

}  // namespace ml::detail
