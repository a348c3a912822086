// The translations of a language file's translation-context sections
// ([Context:MainWindow]), indexed for tr(): found by context, source text
// and disambiguation, A-Z case ignored as every name and key of the file
// compares, each with its plain text and the text of each plural category.
// Keys are read by the language-file model's key grammar (language_keys.h)
// and values with the file's escapes; an entry whose value is empty (or
// whose escapes are bad) gives no text, so the source text shows.
//
// Built in one pass over the file's text, which the table keeps: an index
// over its bytes, the plain keys folded in place, each text made UTF-16
// when first asked for, and every answer a QString sharing that UTF-16.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plural_categories.h"

namespace ml::detail {

class TranslationTable {
 public:
  // How keys are read: the plain ones (IsPlainContextKey) by a fast path
  // and the rest by the key grammar, or every one by the grammar. Both give
  // the same table; the second is there to show that they do.
  enum class KeyReading : std::uint8_t { FastPath, GrammarOnly };

  TranslationTable() = default;
  // The translation-context sections of a language file's text (decoded,
  // as Encoding::IniTextOf gives it), read by the INI reader's rules (see
  // IniEntryReader); the first entry of a key wins, as everywhere.
  explicit TranslationTable(std::string text, KeyReading reading = KeyReading::FastPath);

  // The text for the message; null when the file gives none. With a
  // category (a plural message asked for with a number): the first text of
  // the entries LanguageFile::VariantsToTry names. Without: the plain text,
  // else the "other" one.
  // found: set to the message's index (below size()), or size() when
  // there is none.
  QString find(std::string_view context, std::string_view source, std::string_view disambiguation,
               std::optional<LanguageFile::PluralCategory> category, std::size_t* found = nullptr) const;

  // Messages with at least one text.
  std::size_t size() const { return messagesWithText_; }
  bool empty() const { return messagesWithText_ == 0; }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // An entry whose key was plain and whose value gave no text: the same
  // key again reads as that entry (the INI reader's first one), so it gives
  // none either; a key written another way still may.
  static constexpr std::uint32_t kNoText = UINT32_MAX - 1;
  // A text: its UTF-8 at offset in text_, or past its end in extra_; once
  // asked for, its UTF-16 in utf16_ (see textOf).
  struct Piece {
    std::uint32_t offset = kNone;
    std::uint32_t length = 0;
    // kUnconverted, kClaimed, or the UTF-16's place in utf16_ plus
    // kConvertedBase; read and written atomically.
    mutable std::uint32_t utf16 = 0;
    mutable std::uint32_t utf16Length = 0;
    bool isText() const { return offset < kNoText; }
  };
  static constexpr std::uint32_t kUnconverted = 0, kClaimed = 1, kConvertedBase = 2;
  struct Message {
    std::uint32_t context;  // into contexts_
    std::uint32_t key;      // offset of its folded source text, then its disambiguation
    std::uint32_t sourceLength, disambiguationLength;
    Piece plain;
    std::uint32_t plural = kNone;  // into plurals_
    bool hasText = false;
  };
  using PluralTexts = std::array<Piece, 6>;  // by PluralCategory
  // Open addressing: the hash's low 32 bits and the message's place plus
  // one (0: an empty slot), 8 bytes, so a probe reads one word.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t message = 0;
  };

  void read(KeyReading reading);
  std::string_view pieceOf(std::uint32_t offset, std::uint32_t length) const;
  // The entry's value as a text, or a Piece that is none.
  Piece textOfValue(std::string_view value, bool escapes);
  Piece store(std::string_view text);
  // The message's place; the message given is added when none is found
  // (its key compared as that of a message of its context).
  std::uint32_t findOrAdd(std::uint64_t hash, const Message& message, std::string_view source,
                          std::string_view disambiguation);
  // Not found: freeSlot (when given) is set to the empty slot the search
  // ended at.
  const Message* findMessage(std::uint64_t hash, std::string_view context, std::string_view source,
                             std::string_view disambiguation, std::size_t* freeSlot = nullptr) const;
  void setText(Message& message, Piece& slot, Piece text);
  void growSlots(std::size_t size);
  QString textOf(const Piece& text) const;
  QString sharedText(std::size_t at, std::size_t length) const;

  // The file's text, plain keys folded in place; then what is not in it as
  // it stands (texts of escapes, keys the grammar read), folded.
  std::string text_;
  std::string extra_;
  std::vector<std::string> contexts_;  // folded
  std::vector<Message> messages_;
  std::vector<PluralTexts> plurals_;
  std::vector<Slot> slots_;
  std::size_t messagesWithText_ = 0;
  // The texts' UTF-16 in one block, each put after the last when it is
  // first asked for: room for as many units as the texts have UTF-8 bytes
  // (never fewer than they need), taken from the system as it is written.
  // Every answer is a QString sharing the block (sharedText).
  QString::DataPointer utf16Block_;
  QTypedArrayData<char16_t>* utf16Header_ = nullptr;
  char16_t* utf16_ = nullptr;
  std::size_t utf16Room_ = 0;
  mutable std::atomic<std::size_t> utf16Used_{0};
};

// True when the key grammar reads the key as its source text alone: it is
// not empty and holds no "\", "|" or "[" (an INI key holds no line break or
// "=", has no blank at its ends and begins with no ";"). The fast path of
// the table takes such keys without the grammar.
bool IsPlainContextKey(std::string_view key);

// The hash the table finds a message by: the same for texts that are the
// same with A-Z folded.
std::uint64_t messageHash(std::string_view context, std::string_view source, std::string_view disambiguation);

}  // namespace ml::detail
