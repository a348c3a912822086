#include "ml_translation_table.h"

#include "LanguageFileRules.h"
#include "ini_document.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace LF = LanguageFile;

namespace ml::detail {

namespace {

// Eight bytes at a time, A-Z folded to a-z in the word: every tr() call
// hashes and compares its context and source text, so this is the lookup's
// cost (a byte at a time took a third more than Qt's whole lookup), and
// every plain key of a file is folded and hashed so at load.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t foldWord(std::uint64_t word) {
  const std::uint64_t low = word & ~kHighBits;  // each byte's low seven bits
  const std::uint64_t fromA = low + (0x80 - 'A') * kEveryByte;      // high bit: byte >= 'A'
  const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kEveryByte;  // high bit: byte > 'Z'
  const std::uint64_t upper = fromA & ~pastZ & ~word & kHighBits;   // ASCII A-Z only
  return word | (upper >> 2);                                       // 0x80 >> 2 is the case bit
}

// Nonzero when a byte of the word is c.
constexpr std::uint64_t holdsByte(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (static_cast<unsigned char>(c) * kEveryByte);
  return (x - kEveryByte) & ~x & kHighBits;
}

// The bytes after which the key grammar reads a key as more than its source
// text: an escape, a disambiguation, a plural category.
constexpr bool holdsKeySyntax(std::uint64_t word) {
  return (holdsByte(word, '\\') | holdsByte(word, '|') | holdsByte(word, '[')) != 0;
}

// Up to eight bytes of text from at, zeros after its end.
std::uint64_t wordAt(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + at, std::min<std::size_t>(8, text.size() - at));
  return word;
}

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kMultiplier;
  return hash ^ (hash >> 32);
}

// Each part's length goes in too, so that the parts of a message cannot
// run into each other.
std::uint64_t hashPart(std::uint64_t hash, std::string_view text) {
  for (std::size_t at = 0; at < text.size(); at += 8) hash = mix(hash, foldWord(wordAt(text, at)));
  return mix(hash, text.size());
}

std::uint64_t finish(std::uint64_t hash) { return hash ^ (hash >> 29); }  // the slot is taken from the low bits

// stored is folded already.
bool sameFolded(std::string_view stored, std::string_view asked) {
  if (stored.size() != asked.size()) return false;
  for (std::size_t at = 0; at < stored.size(); at += 8) {
    if (wordAt(stored, at) != foldWord(wordAt(asked, at))) return false;
  }
  return true;
}

void appendFolded(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  for (std::size_t at = 0; at < text.size(); at += 8) {
    const std::uint64_t folded = foldWord(wordAt(text, at));
    std::memcpy(out.data() + start + at, &folded, std::min<std::size_t>(8, text.size() - at));
  }
}

// The fast path: a plain key (IsPlainContextKey) folded in place and its
// message's hash on from the context's; nothing, and the key's bytes up to
// the first word holding key syntax folded (text in which case does not
// count), when it is not plain.
std::optional<std::uint64_t> foldPlainKey(std::uint64_t contextHash, char* key, std::size_t size) {
  if (size == 0) return std::nullopt;
  std::uint64_t hash = contextHash;
  for (std::size_t at = 0; at < size; at += 8) {
    const std::size_t length = std::min<std::size_t>(8, size - at);
    std::uint64_t word = 0;
    std::memcpy(&word, key + at, length);
    if (holdsKeySyntax(word)) return std::nullopt;
    word = foldWord(word);
    std::memcpy(key + at, &word, length);
    hash = mix(hash, word);
  }
  return finish(hashPart(mix(hash, size), {}));
}

}  // namespace

bool IsPlainContextKey(std::string_view key) {
  if (key.empty()) return false;
  for (std::size_t at = 0; at < key.size(); at += 8) {
    if (holdsKeySyntax(wordAt(key, at))) return false;
  }
  return true;
}

std::uint64_t messageHash(std::string_view context, std::string_view source, std::string_view disambiguation) {
  return finish(hashPart(hashPart(hashPart(0, context), source), disambiguation));
}

TranslationTable::TranslationTable(std::string text, KeyReading reading) : text_(std::move(text)) {
  // Offsets are 32 bits; no language file comes near.
  if (text_.size() >= kNoText / 2) {
    text_.clear();
    return;
  }
  read(reading);
  // The room growth left over goes: the table stays as long as the program.
  extra_.shrink_to_fit();
  messages_.shrink_to_fit();
  plurals_.shrink_to_fit();
}

void TranslationTable::read(KeyReading reading) {
  const bool escapes = LF::UsesEscapesInText(text_);
  // A guess from a typical line ("Source text=Translated text"), so that
  // the arrays rarely grow while the file is read.
  const std::size_t expected = text_.size() / 48 + 16;
  messages_.reserve(expected);
  growSlots(expected * 2);
  // Keys that are not plain, as the INI reader compares them (A-Z folded),
  // each after its context's place: the INI reader gives a repeated key the
  // first one's value, so the first line of such a key is the only one read.
  std::unordered_set<std::string> readKeys;
  IniEntryReader entries(text_);
  IniEntryReader::Entry entry;
  std::uint32_t context = kNone;
  std::uint64_t contextHash = 0;
  while (entries.Next(entry)) {
    if (entry.firstOfSection) {
      const std::string_view name = LF::ContextOf(entry.section);
      context = kNone;
      if (name.empty()) continue;
      context = static_cast<std::uint32_t>(contexts_.size());
      std::string folded;
      appendFolded(folded, name);
      contexts_.push_back(std::move(folded));
      contextHash = hashPart(0, name);
    }
    if (context == kNone) continue;
    char* const key = text_.data() + (entry.key.data() - text_.data());
    const std::optional<std::uint64_t> plainHash =
        reading == KeyReading::FastPath ? foldPlainKey(contextHash, key, entry.key.size()) : std::nullopt;
    if (plainHash) {
      const std::string_view source(key, entry.key.size());
      std::uint32_t at = find(*plainHash, context, source, {});
      if (at == kNone) {
        at = addMessage(*plainHash, Message{context, static_cast<std::uint32_t>(key - text_.data()),
                                            static_cast<std::uint32_t>(source.size()), 0, Piece{}, kNone, false});
      }
      Message& message = messages_[at];
      // A key given a value before, or the same key again: the first wins.
      if (message.plain.offset != kNone) continue;
      const Piece value = textOfValue(entry.value, escapes);
      if (!value.isText()) {
        message.plain.offset = kNoText;
        continue;
      }
      setText(message, message.plain, value);
      continue;
    }
    // Every other key as the key grammar reads it.
    if (!readKeys.insert(std::to_string(context) + '\n' + LowerCase(entry.key)).second) continue;
    const std::optional<LF::ContextKey> parsed = LF::ParseContextKey(entry.key);
    if (!parsed) continue;  // lgtool check names what is wrong with it
    const std::uint64_t hash = finish(hashPart(hashPart(contextHash, parsed->source), parsed->disambiguation));
    std::uint32_t at = find(hash, context, parsed->source, parsed->disambiguation);
    if (at == kNone) {
      Message message{context, static_cast<std::uint32_t>(text_.size() + extra_.size()),
                      static_cast<std::uint32_t>(parsed->source.size()),
                      static_cast<std::uint32_t>(parsed->disambiguation.size()), Piece{}, kNone, false};
      appendFolded(extra_, parsed->source);
      appendFolded(extra_, parsed->disambiguation);
      at = addMessage(hash, message);
    }
    Piece* slot = &messages_[at].plain;
    if (parsed->category) {
      if (messages_[at].plural == kNone) {
        messages_[at].plural = static_cast<std::uint32_t>(plurals_.size());
        plurals_.emplace_back();
      }
      slot = &plurals_[messages_[at].plural][static_cast<std::size_t>(*parsed->category)];
    }
    // Only a text counts as a first here: an entry without one was another
    // key's, which gives none to this one.
    if (slot->isText()) continue;
    const Piece value = textOfValue(entry.value, escapes);
    if (value.isText()) setText(messages_[at], *slot, value);
  }
}

void TranslationTable::setText(Message& message, Piece& slot, Piece text) {
  slot = text;
  if (!message.hasText) ++messagesWithText_;
  message.hasText = true;
}

TranslationTable::Piece TranslationTable::textOfValue(std::string_view value, bool escapes) {
  if (value.empty()) return {};  // an empty text changes nothing
  if (!escapes || value.find('\\') == std::string_view::npos) {
    return Piece{static_cast<std::uint32_t>(value.data() - text_.data()), static_cast<std::uint32_t>(value.size())};
  }
  const std::optional<std::string> text = LF::TextOfValue(value, escapes);
  if (!text || text->empty()) return {};  // a bad escape: the text is not known
  return store(*text);
}

TranslationTable::Piece TranslationTable::store(std::string_view text) {
  const Piece piece{static_cast<std::uint32_t>(text_.size() + extra_.size()), static_cast<std::uint32_t>(text.size())};
  extra_.append(text);
  return piece;
}

std::string_view TranslationTable::pieceOf(std::uint32_t offset, std::uint32_t length) const {
  if (offset < text_.size()) return std::string_view(text_).substr(offset, length);
  return std::string_view(extra_).substr(offset - text_.size(), length);
}

std::uint32_t TranslationTable::addMessage(std::uint64_t hash, Message message) {
  messages_.push_back(message);
  if (messages_.size() * 2 > slots_.size()) growSlots(slots_.size() * 2);
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot].message != 0) slot = (slot + 1) & mask;
  slots_[slot] = Slot{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(messages_.size())};
  return static_cast<std::uint32_t>(messages_.size() - 1);
}

// A power of two of at least size slots, so probes stay short.
void TranslationTable::growSlots(std::size_t size) {
  std::size_t rounded = 16;
  while (rounded < size) rounded *= 2;
  std::vector<Slot> old(rounded);
  old.swap(slots_);
  const std::size_t mask = rounded - 1;
  for (const Slot& moved : old) {
    if (moved.message == 0) continue;
    std::size_t slot = moved.hash & mask;
    while (slots_[slot].message != 0) slot = (slot + 1) & mask;
    slots_[slot] = moved;
  }
}

std::uint32_t TranslationTable::find(std::uint64_t hash, std::uint32_t context, std::string_view source,
                                     std::string_view disambiguation) const {
  const Message* message = findMessage(hash, contexts_[context], source, disambiguation);
  return message ? static_cast<std::uint32_t>(message - messages_.data()) : kNone;
}

const TranslationTable::Message* TranslationTable::findMessage(std::uint64_t hash, std::string_view context,
                                                               std::string_view source,
                                                               std::string_view disambiguation) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  const auto hash32 = static_cast<std::uint32_t>(hash);
  for (std::size_t slot = hash & mask; slots_[slot].message != 0; slot = (slot + 1) & mask) {
    if (slots_[slot].hash != hash32) continue;
    const Message& message = messages_[slots_[slot].message - 1];
    const std::string_view key = pieceOf(message.key, message.sourceLength + message.disambiguationLength);
    if (sameFolded(key.substr(0, message.sourceLength), source) &&
        sameFolded(key.substr(message.sourceLength), disambiguation) && sameFolded(contexts_[message.context], context)) {
      return &message;
    }
  }
  return nullptr;
}

QString TranslationTable::textOf(Piece text) const {
  if (!text.isText()) return {};
  const std::string_view utf8 = pieceOf(text.offset, text.length);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString TranslationTable::find(std::string_view context, std::string_view source, std::string_view disambiguation,
                               std::optional<LF::PluralCategory> category) const {
  const Message* message = findMessage(messageHash(context, source, disambiguation), context, source, disambiguation);
  if (!message) return {};
  const PluralTexts* plural = message->plural == kNone ? nullptr : &plurals_[message->plural];
  const auto pluralText = [plural](LF::PluralCategory which) {
    return plural ? (*plural)[static_cast<std::size_t>(which)] : Piece{};
  };
  Piece chosen;
  if (category) {
    for (const std::optional<LF::PluralCategory> variant : LF::VariantsToTry(*category)) {
      chosen = variant ? pluralText(*variant) : message->plain;
      if (chosen.isText()) break;
    }
  } else {
    chosen = message->plain;
    if (!chosen.isText()) chosen = pluralText(LF::PluralCategory::Other);
  }
  return textOf(chosen);
}

}  // namespace ml::detail
