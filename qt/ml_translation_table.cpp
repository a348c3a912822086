#include "ml_translation_table.h"

#include "LanguageFileRules.h"
#include "ini_document.h"
#include "sysutils.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <bit>
#include <cstring>
#include <unordered_map>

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
  static_assert(('|' & ~0x20) == '\\');  // with bit 0x20 cleared, "|" reads as "\" (and only it does)
  return (holdsByte(word & ~(0x20 * kEveryByte), '\\') | holdsByte(word, '[')) != 0;
}

template <class Unsigned>
Unsigned load(const char* at) {
  Unsigned value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// The last count bytes (0 < count < 8) of a text of size bytes ending at
// end, zeros after them, as a memcpy of them into a zero word gives them;
// read with whole loads inside the text, since a memcpy of a length not
// known costs a call: every key hashed and compared ends in such a word.
std::uint64_t lastBytes(const char* end, std::size_t count, std::size_t size) {
  if constexpr (std::endian::native == std::endian::little) {
    if (size >= 8) return load<std::uint64_t>(end - 8) >> (8 * (8 - count));
    const char* begin = end - count;
    if (count >= 4) {  // two loads that overlap: the bytes they share are the same
      return load<std::uint32_t>(begin) | (std::uint64_t{load<std::uint32_t>(end - 4)} << (8 * (count - 4)));
    }
    const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    return byte(begin[0]) | (byte(begin[count / 2]) << (8 * (count / 2))) | (byte(end[-1]) << (8 * (count - 1)));
  }
  std::uint64_t word = 0;
  std::memcpy(&word, end - count, count);
  return word;
}

// Each eight bytes of the text in turn, the last word's zeros after its end.
template <class Each>
void forEachWord(std::string_view text, Each&& each) {
  const std::size_t whole = text.size() & ~std::size_t{7};
  for (std::size_t at = 0; at < whole; at += 8) each(load<std::uint64_t>(text.data() + at));
  if (whole != text.size()) each(lastBytes(text.data() + text.size(), text.size() - whole, text.size()));
}

// Up to eight bytes of text from at, zeros after its end.
std::uint64_t wordAt(std::string_view text, std::size_t at) {
  // A whole word in one load; only the last one of a text is shorter.
  if (at + 8 <= text.size()) return load<std::uint64_t>(text.data() + at);
  return lastBytes(text.data() + text.size(), text.size() - at, text.size());
}

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kMultiplier;
  return hash ^ (hash >> 32);
}

// What the hash takes of a word: its bytes with the case bit set, one
// instruction where folding takes eight. Texts that are the same with A-Z
// folded are the same so too, so they hash alike; the few others it makes
// alike ("[" and "{") are told apart by the compare after.
constexpr std::uint64_t hashed(std::uint64_t word) { return word | (0x20 * kEveryByte); }

// Each part's length goes in too, so that the parts of a message cannot
// run into each other.
std::uint64_t hashPart(std::uint64_t hash, std::string_view text) {
  forEachWord(text, [&hash](std::uint64_t word) { hash = mix(hash, hashed(word)); });
  return mix(hash, text.size());
}

std::uint64_t finish(std::uint64_t hash) { return hash ^ (hash >> 29); }  // the slot is taken from the low bits

// stored is folded already.
bool sameFolded(std::string_view stored, std::string_view asked) {
  const std::size_t size = stored.size();
  if (size != asked.size()) return false;
  const std::size_t whole = size & ~std::size_t{7};
  for (std::size_t at = 0; at < whole; at += 8) {
    if (load<std::uint64_t>(stored.data() + at) != foldWord(load<std::uint64_t>(asked.data() + at))) return false;
  }
  return whole == size || lastBytes(stored.data() + size, size - whole, size) ==
                              foldWord(lastBytes(asked.data() + size, size - whole, size));
}

void appendFolded(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  for (std::size_t at = 0; at < text.size(); at += 8) {
    const std::uint64_t folded = foldWord(wordAt(text, at));
    std::memcpy(out.data() + start + at, &folded, std::min<std::size_t>(8, text.size() - at));
  }
}

// The bits of a word's first count bytes (count < 8), as memcpy puts them.
constexpr std::uint64_t firstBytes(std::size_t count) {
  if constexpr (std::endian::native == std::endian::little) return (std::uint64_t{1} << (8 * count)) - 1;
  return ~std::uint64_t{0} << (8 * (8 - count));
}

// The fast path: a plain key (IsPlainContextKey) folded in place and its
// message's hash on from the context's; nothing, and the key's bytes up to
// the first word holding key syntax folded (text in which case does not
// count), when it is not plain.
// The key lies in a text that goes on to textEnd: a last word that has
// eight bytes before textEnd is read and written whole, the bytes past the
// key kept as they are.
std::optional<std::uint64_t> foldPlainKey(std::uint64_t contextHash, char* key, std::size_t size,
                                          const char* textEnd) {
  if (size == 0) return std::nullopt;
  std::uint64_t hash = contextHash;
  const std::size_t whole = size & ~std::size_t{7};
  for (std::size_t at = 0; at < whole; at += 8) {
    const std::uint64_t word = load<std::uint64_t>(key + at);
    if (holdsKeySyntax(word)) return std::nullopt;
    const std::uint64_t folded = foldWord(word);
    std::memcpy(key + at, &folded, 8);
    hash = mix(hash, hashed(word));  // folding changes nothing hashed
  }
  if (whole != size) {
    const std::size_t count = size - whole;
    char* const tail = key + whole;
    std::uint64_t word = 0;
    if (tail + 8 <= textEnd) {  // one load and one store, the bytes past the key as they were
      const std::uint64_t read = load<std::uint64_t>(tail);
      const std::uint64_t mask = firstBytes(count);
      word = read & mask;
      if (holdsKeySyntax(word)) return std::nullopt;
      const std::uint64_t stored = foldWord(word) | (read & ~mask);
      std::memcpy(tail, &stored, 8);
    } else {
      word = lastBytes(tail + count, count, size);
      if (holdsKeySyntax(word)) return std::nullopt;
      const std::uint64_t folded = foldWord(word);
      std::memcpy(tail, &folded, count);
    }
    hash = mix(hash, hashed(word));
  }
  return finish(mix(mix(hash, size), 0));  // as hashPart gives it, with an empty disambiguation after
}

// The UTF-16 of a text of the file (UTF-8) written to to (room for as many
// units as it has bytes), as QString::fromUtf8 gives it: ASCII and two- and
// three-byte characters decoded here, eight ASCII bytes at a time, since
// every tr() answer is converted when first asked for (Qt's decoder took a
// third of a lookup). The units written; nothing for what Qt's decoder has
// to read (a byte order mark at the start, which it drops, four-byte
// characters, bytes that are not UTF-8).
std::optional<std::size_t> decodeUtf8(std::string_view utf8, char16_t* const begin) {
  if (utf8.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  char16_t* to = begin;
  const auto* from = reinterpret_cast<const unsigned char*>(utf8.data());
  const unsigned char* const end = from + utf8.size();
  while (from < end) {
    // ASCII: eight bytes a step, then a byte a step up to the next other one.
    while (end - from >= 8) {
      std::uint64_t word;
      std::memcpy(&word, from, 8);
      if ((word & kHighBits) != 0) break;
      for (int i = 0; i < 8; ++i) to[i] = from[i];
      to += 8;
      from += 8;
    }
    while (from < end && *from < 0x80) *to++ = *from++;
    if (from == end) break;
    // A run of three-byte characters (most of CJK), each checked in one load.
    if constexpr (std::endian::native == std::endian::little) {
      while (end - from >= 4) {
        std::uint32_t word;
        std::memcpy(&word, from, 4);
        if ((word & 0x00C0C0F0u) != 0x008080E0u) break;  // 1110xxxx 10xxxxxx 10xxxxxx
        const auto code = static_cast<char16_t>(((word & 0x0F) << 12) | ((word & 0x3F00) >> 2) | ((word >> 16) & 0x3F));
        if (code < 0x800 || (code & 0xF800) == 0xD800) return std::nullopt;  // overlong, a surrogate
        *to++ = code;
        from += 3;
      }
      if (from == end || *from < 0x80) continue;
    }
    const unsigned char lead = *from;
    if (lead >= 0xC2 && lead < 0xE0 && end - from >= 2 && (from[1] & 0xC0) == 0x80) {
      *to++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (from[1] & 0x3F));
      from += 2;
    } else if ((lead & 0xF0) == 0xE0 && end - from >= 3 && (from[1] & 0xC0) == 0x80 && (from[2] & 0xC0) == 0x80) {
      const auto code = static_cast<char16_t>(((lead & 0x0F) << 12) | ((from[1] & 0x3F) << 6) | (from[2] & 0x3F));
      if (code < 0x800 || (code & 0xF800) == 0xD800) return std::nullopt;
      *to++ = code;
      from += 3;
    } else {
      return std::nullopt;
    }
  }
  return static_cast<std::size_t>(to - begin);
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
  // Not written here: malloc maps a large block, whose pages come when
  // first written. Past 32-bit places no text is kept converted.
  if (utf16Room_ < kNoText - kConvertedBase) {
    const auto [header, units] = QTypedArrayData<char16_t>::allocate(static_cast<qsizetype>(utf16Room_ + 1));
    utf16Block_ = QString::DataPointer(header, units);
    utf16Header_ = header;
    utf16_ = units;
  }
  // The room growth left over goes: the table stays as long as the program.
  extra_.shrink_to_fit();
  messages_.shrink_to_fit();
  plurals_.shrink_to_fit();
}

void TranslationTable::read(KeyReading reading) {
  const bool escapes = LF::UsesEscapesIn(text_);
  // A guess from a typical line ("Source text=Translated text"), so that
  // the arrays rarely grow while the file is read.
  const std::size_t expected = text_.size() / 48 + 16;
  messages_.reserve(expected);
  growSlots(expected * 2);
  // The first value of each key that is not plain, by the key as the INI
  // reader compares it (A-Z folded, after its context's place): the INI
  // reader gives a key written again the first line's value, while the key
  // grammar reads each line's own spelling ("\\T" is no escape, "\\t" is).
  std::unordered_map<std::string, std::string_view> firstValues;
  IniEntryReader entries(text_);
  IniEntryReader::Entry entry;
  std::uint32_t context = kNone;
  std::uint64_t contextHash = 0;
  while (entries.Next(entry)) {
    if (entry.firstOfSection) {
      context = kNone;
      // A translation-context section that names no context (lgtool check
      // says so) answers nothing: the empty context is [Ids]'s.
      if (LF::SectionKindOf(entry.section) != LF::SectionKind::Context || !LF::SectionNameProblem(entry.section).empty()) {
        continue;
      }
      const std::string_view name = LF::ContextOf(entry.section);  // empty: [Ids]
      context = static_cast<std::uint32_t>(contexts_.size());
      std::string folded;
      appendFolded(folded, name);
      contexts_.push_back(std::move(folded));
      contextHash = hashPart(0, name);
    }
    if (context == kNone) continue;
    char* const key = text_.data() + (entry.key.data() - text_.data());
    const std::optional<std::uint64_t> plainHash =
        reading == KeyReading::FastPath ? foldPlainKey(contextHash, key, entry.key.size(), text_.data() + text_.size())
                                        : std::nullopt;
    if (plainHash) {
      const std::string_view source(key, entry.key.size());
      Message& message = messages_[findOrAdd(*plainHash,
                                             Message{context, static_cast<std::uint32_t>(key - text_.data()),
                                                     static_cast<std::uint32_t>(source.size()), 0, Piece{}, kNone, false},
                                             source, {})];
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
    const std::string_view value =
        firstValues.try_emplace(std::to_string(context) + '\n' + LowerCase(entry.key), entry.value).first->second;
    const std::optional<LF::ContextKey> parsed = LF::ParseContextKey(entry.key);
    if (!parsed) continue;  // lgtool check names what is wrong with it
    const std::uint64_t hash = finish(hashPart(hashPart(contextHash, parsed->source), parsed->disambiguation));
    const std::size_t messages = messages_.size();
    const std::uint32_t at = findOrAdd(hash,
                                       Message{context, static_cast<std::uint32_t>(text_.size() + extra_.size()),
                                               static_cast<std::uint32_t>(parsed->source.size()),
                                               static_cast<std::uint32_t>(parsed->disambiguation.size()), Piece{}, kNone,
                                               false},
                                       parsed->source, parsed->disambiguation);
    if (messages_.size() > messages) {  // a new message: its key goes where it said
      appendFolded(extra_, parsed->source);
      appendFolded(extra_, parsed->disambiguation);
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
    const Piece text = textOfValue(value, escapes);
    if (text.isText()) setText(messages_[at], *slot, text);
  }
}

void TranslationTable::setText(Message& message, Piece& slot, Piece text) {
  utf16Room_ += text.length;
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

std::uint32_t TranslationTable::findOrAdd(std::uint64_t hash, const Message& message, std::string_view source,
                                          std::string_view disambiguation) {
  std::size_t free = 0;
  if (const Message* found = findMessage(hash, contexts_[message.context], source, disambiguation, &free)) {
    return static_cast<std::uint32_t>(found - messages_.data());
  }
  messages_.push_back(message);
  if (messages_.size() * 2 > slots_.size()) {
    growSlots(slots_.size() * 2);
    const std::size_t mask = slots_.size() - 1;
    for (free = hash & mask; slots_[free].message != 0;) free = (free + 1) & mask;
  }
  slots_[free] = Slot{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(messages_.size())};
  return static_cast<std::uint32_t>(messages_.size() - 1);
}

const TranslationTable::Message* TranslationTable::findMessage(std::uint64_t hash, std::string_view context,
                                                               std::string_view source, std::string_view disambiguation,
                                                               std::size_t* freeSlot) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  const auto hash32 = static_cast<std::uint32_t>(hash);
  std::size_t slot = hash & mask;
  for (; slots_[slot].message != 0; slot = (slot + 1) & mask) {
    if (slots_[slot].hash != hash32) continue;
    const Message& message = messages_[slots_[slot].message - 1];
    const std::string_view key = pieceOf(message.key, message.sourceLength + message.disambiguationLength);
    if (sameFolded(key.substr(0, message.sourceLength), source) &&
        sameFolded(key.substr(message.sourceLength), disambiguation) && sameFolded(contexts_[message.context], context)) {
      return &message;
    }
  }
  if (freeSlot) *freeSlot = slot;
  return nullptr;
}

// An answer shares the block: no allocation and no copy, and the block
// stays while any answer does (one written to is copied first, as the block
// is shared).
QString TranslationTable::sharedText(std::size_t at, std::size_t length) const {
  utf16Header_->ref();
  return QString(QString::DataPointer(utf16Header_, utf16_ + at, static_cast<qsizetype>(length)));
}

// Converted when first asked for: the first asker claims the text, writes
// its UTF-16 to the next free room of the block and publishes where; one
// who finds it claimed but not done converts it for itself, so no thread
// waits.
QString TranslationTable::textOf(const Piece& text) const {
  if (!text.isText()) return {};
  std::atomic_ref<std::uint32_t> state(text.utf16);
  const std::uint32_t seen = state.load(std::memory_order_acquire);
  if (seen >= kConvertedBase) return sharedText(seen - kConvertedBase, text.utf16Length);
  const std::string_view utf8 = pieceOf(text.offset, text.length);
  const auto qtDecoded = [utf8] { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); };
  std::uint32_t unclaimed = kUnconverted;
  if (!utf16_ || seen != kUnconverted ||
      !state.compare_exchange_strong(unclaimed, kClaimed, std::memory_order_acq_rel)) {
    return qtDecoded();
  }
  // Decoded beside, then put in the block with its exact length, so that
  // the block's pages fill one after the other.
  std::array<char16_t, 512> onStack;
  std::vector<char16_t> onHeap;
  char16_t* units = onStack.data();
  if (utf8.size() > onStack.size()) {
    onHeap.resize(utf8.size());
    units = onHeap.data();
  }
  QString converted;
  std::optional<std::size_t> count = decodeUtf8(utf8, units);
  if (!count) {
    converted = qtDecoded();
    // Valid UTF-8 never takes more units than bytes; should other bytes
    // take more, the text is converted each time.
    if (static_cast<std::size_t>(converted.size()) > utf8.size()) return converted;
    count = static_cast<std::size_t>(converted.size());
    units = reinterpret_cast<char16_t*>(converted.data());
  }
  const std::size_t at = utf16Used_.fetch_add(*count, std::memory_order_relaxed);
  if (at + *count > utf16Room_) return QString(reinterpret_cast<const QChar*>(units), static_cast<qsizetype>(*count));
  std::memcpy(utf16_ + at, units, sizeof(char16_t) * *count);
  text.utf16Length = static_cast<std::uint32_t>(*count);
  state.store(static_cast<std::uint32_t>(at) + kConvertedBase, std::memory_order_release);
  return sharedText(at, *count);
}

QString TranslationTable::find(std::string_view context, std::string_view source, std::string_view disambiguation,
                               std::optional<LF::PluralCategory> category, std::size_t* found) const {
  const Message* message = findMessage(messageHash(context, source, disambiguation), context, source, disambiguation);
  if (found) *found = message ? static_cast<std::size_t>(message - messages_.data()) : messages_.size();
  if (!message) return {};
  const PluralTexts* plural = message->plural == kNone ? nullptr : &plurals_[message->plural];
  static const Piece kNoPiece;
  const auto pluralText = [plural](LF::PluralCategory which) -> const Piece& {
    return plural ? (*plural)[static_cast<std::size_t>(which)] : kNoPiece;
  };
  const Piece* chosen = &kNoPiece;
  if (category) {
    for (const std::optional<LF::PluralCategory> variant : LF::VariantsToTry(*category)) {
      chosen = variant ? &pluralText(*variant) : &message->plain;
      if (chosen->isText()) break;
    }
  } else {
    chosen = &message->plain;
    if (!chosen->isText()) chosen = &pluralText(LF::PluralCategory::Other);
  }
  return textOf(*chosen);
}

}  // namespace ml::detail
