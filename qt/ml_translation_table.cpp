#include "ml_translation_table.h"

#include "LanguageFileRules.h"
#include "ini_document.h"

#include <utility>

namespace LF = LanguageFile;

namespace ml::detail {

namespace {

constexpr unsigned char fold(unsigned char c) { return static_cast<unsigned>(c - 'A') < 26u ? static_cast<unsigned char>(c + ('a' - 'A')) : c; }

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

// FNV-1a over the folded bytes, then the length, so that the parts of a
// message cannot run into each other.
std::uint64_t hashPart(std::uint64_t hash, std::string_view text) {
  for (const char c : text) hash = (hash ^ fold(static_cast<unsigned char>(c))) * kPrime;
  return (hash ^ text.size()) * kPrime;
}

bool sameFolded(std::string_view stored, std::string_view asked) {
  if (stored.size() != asked.size()) return false;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (static_cast<unsigned char>(stored[i]) != fold(static_cast<unsigned char>(asked[i]))) return false;
  }
  return true;
}

void appendFolded(std::string& out, std::string_view text) {
  for (const char c : text) out += static_cast<char>(fold(static_cast<unsigned char>(c)));
}

}  // namespace

std::uint64_t messageHash(std::string_view context, std::string_view source, std::string_view disambiguation) {
  return hashPart(hashPart(hashPart(kOffsetBasis, context), source), disambiguation);
}

TranslationTable::TranslationTable(const IniDocument& document) {
  const bool escapes = LF::UsesEscapes(document);
  for (const std::string& section : document.SectionNames()) {
    const std::string_view context = LF::ContextOf(section);
    if (context.empty()) continue;
    document.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
      if (value.empty()) return;  // an empty text changes nothing
      const std::optional<LF::ContextKey> parsed = LF::ParseContextKey(key);
      if (!parsed) return;  // lgtool check names what is wrong with it
      std::optional<std::string> text = LF::TextOfValue(value, escapes);
      if (!text || text->empty()) return;  // a bad escape: the text is not known
      const std::uint64_t hash = messageHash(context, parsed->source, parsed->disambiguation);
      Message* message = findMessage(hash, context, parsed->source, parsed->disambiguation);
      if (!message) message = &addMessage(hash, context, parsed->source, parsed->disambiguation);
      std::int32_t* slot = &message->plain;
      if (parsed->category) {
        if (message->plural == kNone) {
          message->plural = static_cast<std::int32_t>(plurals_.size());
          plurals_.push_back({kNone, kNone, kNone, kNone, kNone, kNone});
        }
        slot = &plurals_[static_cast<std::size_t>(message->plural)][static_cast<std::size_t>(*parsed->category)];
      }
      if (*slot != kNone) return;  // the same key written another way before: the first wins
      *slot = static_cast<std::int32_t>(texts_.size());
      texts_.push_back(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    });
  }
  texts_.shrink_to_fit();
  messages_.shrink_to_fit();
  names_.shrink_to_fit();
}

TranslationTable::Message& TranslationTable::addMessage(std::uint64_t hash, std::string_view context,
                                                        std::string_view source, std::string_view disambiguation) {
  Message message{hash, static_cast<std::uint32_t>(names_.size()), static_cast<std::uint32_t>(context.size()),
                  static_cast<std::uint32_t>(source.size()), static_cast<std::uint32_t>(disambiguation.size())};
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

void TranslationTable::growSlots() {
  std::size_t size = 16;
  while (size < messages_.size() * 2) size *= 2;
  slots_.assign(size * 2, 0);
  const std::size_t mask = slots_.size() - 1;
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

TranslationTable::Message* TranslationTable::findMessage(std::uint64_t hash, std::string_view context,
                                                         std::string_view source, std::string_view disambiguation) {
  return const_cast<Message*>(std::as_const(*this).findMessage(hash, context, source, disambiguation));
}

const QString* TranslationTable::find(std::string_view context, std::string_view source,
                                      std::string_view disambiguation,
                                      std::optional<LF::PluralCategory> category) const {
  const Message* message = findMessage(messageHash(context, source, disambiguation), context, source, disambiguation);
  if (!message) return nullptr;
  const auto text = [this](std::int32_t index) { return index == kNone ? nullptr : &texts_[static_cast<std::size_t>(index)]; };
  const PluralTexts* plural = message->plural == kNone ? nullptr : &plurals_[static_cast<std::size_t>(message->plural)];
  const auto pluralText = [&](LF::PluralCategory which) {
    return plural ? text((*plural)[static_cast<std::size_t>(which)]) : nullptr;
  };
  if (category) {
    if (const QString* found = pluralText(*category)) return found;
    if (const QString* found = pluralText(LF::PluralCategory::Other)) return found;
    return text(message->plain);
  }
  if (const QString* found = text(message->plain)) return found;
  return pluralText(LF::PluralCategory::Other);
}

}  // namespace ml::detail
