#include "ml_translation_table.h"

#include "LanguageFileRules.h"
#include "ini_document.h"
#include "sysutils.h"

#include <algorithm>
#include <cstring>

namespace LF = LanguageFile;

namespace ml::detail {

namespace {

// Eight bytes at a time, A-Z folded to a-z in the word: every tr() call
// hashes and compares its context and source text, so this is the lookup's
// cost (a byte at a time took a third more than Qt's whole lookup).
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t foldWord(std::uint64_t word) {
  const std::uint64_t low = word & ~kHighBits;  // each byte's low seven bits
  const std::uint64_t fromA = low + (0x80 - 'A') * kEveryByte;      // high bit: byte >= 'A'
  const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kEveryByte;  // high bit: byte > 'Z'
  const std::uint64_t upper = fromA & ~pastZ & ~word & kHighBits;   // ASCII A-Z only
  return word | (upper >> 2);                                       // 0x80 >> 2 is the case bit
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

// stored is folded already.
bool sameFolded(std::string_view stored, std::string_view asked) {
  if (stored.size() != asked.size()) return false;
  for (std::size_t at = 0; at < stored.size(); at += 8) {
    if (wordAt(stored, at) != foldWord(wordAt(asked, at))) return false;
  }
  return true;
}

void appendFolded(std::string& out, std::string_view text) {
  const std::size_t at = out.size();
  out.resize(at + text.size());
  for (std::size_t i = 0; i < text.size(); ++i) out[at + i] = FoldAscii(text[i]);
}

}  // namespace

std::uint64_t messageHash(std::string_view context, std::string_view source, std::string_view disambiguation) {
  const std::uint64_t hash = hashPart(hashPart(hashPart(0, context), source), disambiguation);
  return hash ^ (hash >> 29);  // the slot is taken from the low bits
}

TranslationTable::TranslationTable(const IniDocument& document) {
  const bool escapes = LF::UsesEscapes(document);
  for (const std::string& section : document.SectionNames()) {
    if (LF::SectionKindOf(section) != LF::SectionKind::Context) continue;
    const std::string_view context = LF::ContextOf(section);  // empty: [Ids]
    document.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
      if (value.empty()) return;  // an empty text changes nothing
      const std::optional<LF::ContextKey> parsed = LF::ParseContextKey(key);
      if (!parsed) return;  // lgtool check names what is wrong with it
      std::optional<std::string> text = LF::TextOfValue(value, escapes);
      if (!text || text->empty()) return;  // a bad escape: the text is not known
      const std::uint64_t hash = messageHash(context, parsed->source, parsed->disambiguation);
      const Message* found = findMessage(hash, context, parsed->source, parsed->disambiguation);
      Message& message = found ? messages_[static_cast<std::size_t>(found - messages_.data())]
                               : addMessage(hash, context, parsed->source, parsed->disambiguation);
      Text* slot = &message.plain;
      if (parsed->category) {
        if (message.plural == kNone) {
          message.plural = static_cast<std::uint32_t>(plurals_.size());
          plurals_.emplace_back();
        }
        slot = &plurals_[message.plural][static_cast<std::size_t>(*parsed->category)];
      }
      if (slot->offset != kNone) return;  // the same key written another way before: the first wins
      const QString utf16 = QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
      *slot = Text{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(utf16.size())};
      texts_.append(reinterpret_cast<const char16_t*>(utf16.utf16()), static_cast<std::size_t>(utf16.size()));
    });
  }
  // The room growth left over goes: the table stays as long as the program.
  names_.shrink_to_fit();
  texts_.shrink_to_fit();
  messages_.shrink_to_fit();
}

TranslationTable::Message& TranslationTable::addMessage(std::uint64_t hash, std::string_view context,
                                                        std::string_view source, std::string_view disambiguation) {
  Message message{hash, static_cast<std::uint32_t>(names_.size()), static_cast<std::uint32_t>(context.size()),
                  static_cast<std::uint32_t>(source.size()), static_cast<std::uint32_t>(disambiguation.size()),
                  Text{}, kNone};
  appendFolded(names_, context);
  appendFolded(names_, source);
  appendFolded(names_, disambiguation);
  messages_.push_back(message);
  if (messages_.size() * 2 > slots_.size()) {
    growSlots();
  } else {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(messages_.size());
  }
  return messages_.back();
}

// Twice as many slots as messages at least, so probes stay short.
void TranslationTable::growSlots() {
  std::size_t size = 16;
  while (size < messages_.size() * 4) size *= 2;
  slots_.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t i = 0; i < messages_.size(); ++i) {
    std::size_t slot = messages_[i].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

const TranslationTable::Message* TranslationTable::findMessage(std::uint64_t hash, std::string_view context,
                                                               std::string_view source,
                                                               std::string_view disambiguation) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const Message& message = messages_[slots_[slot] - 1];
    if (message.hash != hash) continue;
    const std::string_view names(names_.data() + message.offset,
                                 message.contextLength + message.sourceLength + message.disambiguationLength);
    if (sameFolded(names.substr(0, message.contextLength), context) &&
        sameFolded(names.substr(message.contextLength, message.sourceLength), source) &&
        sameFolded(names.substr(message.contextLength + message.sourceLength), disambiguation)) {
      return &message;
    }
  }
  return nullptr;
}

QString TranslationTable::textOf(Text text) const {
  if (text.offset == kNone) return {};
  return QString(reinterpret_cast<const QChar*>(texts_.data() + text.offset), static_cast<qsizetype>(text.length));
}

QString TranslationTable::find(std::string_view context, std::string_view source, std::string_view disambiguation,
                               std::optional<LF::PluralCategory> category, std::size_t* found) const {
  const Message* message = findMessage(messageHash(context, source, disambiguation), context, source, disambiguation);
  if (found) *found = message ? static_cast<std::size_t>(message - messages_.data()) : messages_.size();
  if (!message) return {};
  const PluralTexts* plural = message->plural == kNone ? nullptr : &plurals_[message->plural];
  const auto pluralText = [plural](LF::PluralCategory which) {
    return plural ? (*plural)[static_cast<std::size_t>(which)] : Text{};
  };
  Text chosen;
  if (category) {
    for (const std::optional<LF::PluralCategory> variant : LF::VariantsToTry(*category)) {
      chosen = variant ? pluralText(*variant) : message->plain;
      if (chosen.offset != kNone) break;
    }
  } else {
    chosen = message->plain;
    if (chosen.offset == kNone) chosen = pluralText(LF::PluralCategory::Other);
  }
  return textOf(chosen);
}

}  // namespace ml::detail
