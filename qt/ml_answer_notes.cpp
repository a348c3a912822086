/*
 * Keeps a hash table of the messages asked for and, for each, a chain of the different texts
 * given. slots_ leads from a hash to an entry, the entry to its bytes in keys_ and to its first
 * answer in answers_, and each answer to the next. note is the one way in: it finds or adds the
 * entry and passes the text to addAnswer, all under the spin lock, which the private helpers rely
 * on and do not take themselves. Nothing is removed, so indexes stay valid and the size limits are
 * checked before anything is added.
 */
#include "ml_answer_notes.h"

#include <QtGlobal>
#include <atomic>
#include <cstring>
#include <string_view>

namespace ml::detail {

namespace {

// Told apart from the same message asked for without a number.
constexpr std::uint64_t kPluralMark = 0x5bd1e9955bd1e995ull;
// Odd, so multiplying by it modulo 2^64 maps different values to different values.
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// Eight bytes a step, exact (the notes compare bytes, not folded names):
// every tr() call pays for it.
std::uint64_t hashBytes(std::uint64_t hash, std::string_view text) {
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    // memcpy, because the text may start at any address and a direct 64-bit read needs alignment.
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ word) * kMultiplier;
  }
  std::uint64_t tail = 0;
  for (; at < text.size(); ++at) tail = (tail << 8) | static_cast<unsigned char>(text[at]);
  // The tail fills at most 56 bits, so the length lands in the free top byte. It tells "ab" from
  // the same letters after a zero byte, whose tails are equal.
  hash = (hash ^ tail ^ (static_cast<std::uint64_t>(text.size()) << 56)) * kMultiplier;
  // Brings high bits down: note keeps only the low 32 bits, and a slot is chosen from the lowest
  // of them.
  return hash ^ (hash >> 29);
}

std::atomic<std::uint32_t> serials{0};

}  // namespace

// Starts at 1, as 0 means "not known" to note. Relaxed order is enough, since only the uniqueness
// of the number matters.
std::uint32_t AnswerNotes::newSerial() { return serials.fetch_add(1, std::memory_order_relaxed) + 1; }

AnswerNotes::AnswerNotes(std::size_t limit) : limit_(limit) {}

bool AnswerNotes::isMessage(const Entry& entry, std::string_view context, std::string_view source,
                            std::string_view disambiguation, bool plural) const {
  if (entry.plural != plural || entry.contextLength != context.size() || entry.sourceLength != source.size() ||
      entry.disambiguationLength != disambiguation.size()) {
    return false;
  }
  // The disambiguation follows its source with nothing between, so the lengths compared above are
  // what separates the two.
  const char* key = keys_.at(entry.key);
  return std::memcmp(key, source.data(), source.size()) == 0 &&
         (context.empty() || std::memcmp(keys_.at(entry.context), context.data(), context.size()) == 0) &&
         (disambiguation.empty() ||
          std::memcmp(key + source.size(), disambiguation.data(), disambiguation.size()) == 0);
}

// Gives the message's slot, or the empty one where it belongs. The mask needs a power of two as
// the table size, and the loop needs an empty slot to end; growSlots provides both. The pointer is
// good only until the slots grow.
std::uint32_t* AnswerNotes::slotOf(std::uint32_t hash, std::string_view context, std::string_view source,
                                   std::string_view disambiguation, bool plural) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const Entry& entry = entries_[slots_[slot] - 1];
    if (entry.hash == hash && isMessage(entry, context, source, disambiguation, plural)) break;
  }
  return &slots_[slot];
}

bool AnswerNotes::sameAnswer(std::uint32_t answer, const QString& text) const {
  const QString& noted = answers_[answer].text;
  // A translator gives the same answer from the same place of its block.
  return noted.size() == text.size() &&
         (noted.constData() == text.constData() ||
          std::memcmp(noted.constData(), text.constData(), static_cast<std::size_t>(text.size()) * sizeof(QChar)) == 0);
}

const QArrayData* AnswerNotes::blockOf(const QString& text) {
  // The cast only reaches the string's data pointer; it neither detaches nor changes the text.
  return const_cast<QString&>(text).data_ptr().d_ptr();
}

std::size_t AnswerNotes::unheldBytes(const QArrayData* block) const {
  if (!block || block == lastBlock_ || blocks_.count(block) != 0) return 0;  // a literal's text has none
  // Counts the whole capacity, not the text's length, because holding one answer keeps the entire
  // block in memory.
  return sizeof(QArrayData) + static_cast<std::size_t>(const_cast<QArrayData*>(block)->allocatedCapacity()) * sizeof(QChar);
}

bool AnswerNotes::note(std::string_view context, std::string_view source, std::string_view disambiguation,
                       bool plural, const QString& answer, std::uint32_t answeredBy, int variant, int number) {
  // Computed before the lock is taken, which keeps the time other threads wait short.
  const auto hash = static_cast<std::uint32_t>(
      hashBytes(hashBytes(hashBytes(plural ? kPluralMark : 0, context), source), disambiguation));
  Lock lock(busy_);
  if (slots_.empty()) growSlots();
  std::uint32_t* slot = slotOf(hash, context, source, disambiguation, plural);
  if (*slot != 0) {
    Entry& entry = entries_[*slot - 1];
    // The quick way out: the same translator and variant as last time means the same text, so it
    // is not compared. Serial 0 does not qualify.
    if (answeredBy != 0 && entry.lastAnsweredBy == answeredBy && entry.lastVariant == variant) return true;
    entry.lastAnsweredBy = answeredBy;
    entry.lastVariant = static_cast<std::int8_t>(variant);
    if (answer.isNull() || (entry.lastAnswer != kNone && sameAnswer(entry.lastAnswer, answer))) return true;
    addAnswer(entry, answer, number);
    return true;
  }
  // Messages of one context are mostly asked for together: they share its
  // bytes.
  const bool sameContext = lastContext_ != kNone && lastContextLength_ == context.size() &&
                           std::memcmp(keys_.at(lastContext_), context.data(), context.size()) == 0;
  const std::size_t keyBytes = (sameContext ? 0 : context.size()) + source.size() + disambiguation.size();
  std::uint32_t contextAt = sameContext ? lastContext_ : ChunkedText<char>::kFull;
  // Starts as kFull, so a message over the limits and one the store has no room for end in the
  // same test below.
  std::uint32_t key = ChunkedText<char>::kFull;
  if (entries_.size() < limit_ && textBytes_ + keyBytes <= kMaxBytes) {
    if (!sameContext) contextAt = keys_.append(context);
    if (contextAt != ChunkedText<char>::kFull) key = keys_.append(source, disambiguation);
  }
  if (key == ChunkedText<char>::kFull) {
    // Counts askings, not messages: one refused message asked for three times adds three.
    ++notNoted_;
    warnFull();
    return false;
  }
  lastContext_ = contextAt;
  lastContextLength_ = context.size();
  textBytes_ += keyBytes;
  Entry entry{hash,
              contextAt,
              key,
              static_cast<std::uint32_t>(context.size()),
              static_cast<std::uint32_t>(source.size()),
              static_cast<std::uint32_t>(disambiguation.size())};
  entry.plural = plural;
  entry.lastAnsweredBy = answeredBy;
  entry.lastVariant = static_cast<std::int8_t>(variant);
  // The slot gets the new size, which is the entry's index plus one. It must be written before
  // growSlots below, which replaces the table that slot points into.
  Entry& added = entries_.push_back(entry);
  *slot = static_cast<std::uint32_t>(entries_.size());
  if (!answer.isNull()) addAnswer(added, answer, number);
  // Grows past three quarters: with 64 slots the 49th message does it (196 > 192), and the table
  // becomes 128.
  if (entries_.size() * 4 > slots_.size() * 3) growSlots();
  return true;
}

// The message stays noted even when its answer is turned away here by the count or the byte limit.
void AnswerNotes::addAnswer(Entry& entry, const QString& text, int number) {
  // Given before (a language switched back to): it becomes the last again.
  std::uint32_t* link = &entry.firstAnswer;
  // link is the place that holds the next index, at first the entry's own field. After the loop it
  // is the end of the chain, where a new answer is hooked in.
  for (; *link != kNone; link = &answers_[*link].next) {
    if (sameAnswer(*link, text)) {
      entry.lastAnswer = *link;
      return;
    }
  }
  if (entry.answerCount >= kMaxAnswersPerMessage) return;
  const QArrayData* block = blockOf(text);
  const std::size_t bytes = unheldBytes(block);
  if (textBytes_ + bytes > kMaxBytes) return;
  if (bytes != 0) {
    // The answer stored below holds a reference to the block, so its address cannot come to mean
    // another block while it is in the set.
    blocks_.insert(block);
    textBytes_ += bytes;
    blockBytes_ += bytes;
  }
  if (block) lastBlock_ = block;
  const auto added = static_cast<std::uint32_t>(answers_.size());
  answers_.push_back({text, kNone, number});
  *link = added;  // chunks never move: the link stays valid
  entry.lastAnswer = added;
  ++entry.answerCount;
}

// Twice as many slots as messages at least, and at most three quarters
// used, so probes stay short.
void AnswerNotes::growSlots() {
  std::size_t size = 64;
  while (size < entries_.size() * 2) size *= 2;
  // Built again from the hashes kept in the entries. The messages all differ, so the first empty
  // slot will do and no key is compared.
  slots_.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::size_t slot = entries_[i].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

void AnswerNotes::warnFull() {
  if (warned_) return;
  warned_ = true;
  qWarning("ml::Translator: %zu answers noted, and %zu MB of their texts at most: later ones are not noted, "
           "and a switch leaves the texts they show as they are",
           limit_, kMaxBytes >> 20);
}

std::size_t AnswerNotes::size() const {
  Lock lock(busy_);
  return entries_.size();
}

std::size_t AnswerNotes::notNoted() const {
  Lock lock(busy_);
  return notNoted_;
}

bool AnswerNotes::full() const {
  Lock lock(busy_);
  // Turns true with the first message refused, not when the last free place is taken.
  return notNoted_ > 0;
}

std::size_t AnswerNotes::memoryBytes() const {
  Lock lock(busy_);
  // A set's node: the block's address and the next node's, in malloc's
  // smallest chunk.
  constexpr std::size_t kSetNode = 32;
  // Uses blockBytes_ rather than textBytes_, which also contains the key bytes that keys_ reports
  // itself.
  return keys_.memoryBytes() + blockBytes_ + blocks_.size() * kSetNode + blocks_.bucket_count() * sizeof(void*) +
         entries_.memoryBytes() + answers_.memoryBytes() + slots_.capacity() * sizeof(std::uint32_t);
}

}  // namespace ml::detail
