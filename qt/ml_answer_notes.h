// What a translator answered: for each message asked for (context, source
// text, disambiguation, asked with a number or not), the texts it gave, so
// that a switch can find a text shown on screen among the old language's
// answers and put the new language's answer in its place.
//
// Noting is on the lookup path of every tr() call: a message already noted
// with the same answer costs one hash, one probe and two compares, with no
// allocation. The notes are bounded: at most `limit` messages and
// kMaxBytes of their texts; what comes after is counted, not noted, and
// full() says so (a warning is printed once).
#pragma once

#include <QString>
#include <QStringView>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ml::detail {

class AnswerNotes {
 public:
  static constexpr std::size_t kDefaultLimit = 1000000;
  static constexpr std::size_t kMaxBytes = 256u << 20;
  // Distinct answers kept per message (its plural variants in each language
  // the program has shown); later ones are not kept.
  static constexpr int kMaxAnswersPerMessage = 16;

  explicit AnswerNotes(std::size_t limit = kDefaultLimit);

  // Notes that the message was answered so; a null answer (no text: the
  // source text, or another translator's, shows) notes only the message.
  // answeredBy (a translator's serial, 0: not known) and variant (the
  // plural category asked for, -1: none) tell that an answer is the same
  // as the last one without reading it: a translator answers a message the
  // same way each time. Safe from any thread.
  // number: the number it was asked with (-1: none), kept with each new
  // answer, so that a variant that shows no number ("one file") tells
  // which number it was made for.
  void note(std::string_view context, std::string_view source, std::string_view disambiguation, bool plural,
            const QString& answer, std::uint32_t answeredBy = 0, int variant = -1, int number = -1);
  // The lookup's fast path, before note(): true when this answerer gave the
  // message its answer for this variant already, asked from the same place.
  bool alreadyNoted(std::string_view context, std::string_view source, std::string_view disambiguation, bool plural,
                    std::uint32_t answeredBy, int variant) const;

  // A serial for a translator to note its answers under, new each call.
  static std::uint32_t newSerial();

  struct Message {
    std::string_view context, source, disambiguation;
    bool plural = false;
    std::vector<QStringView> answers;  // distinct, in the order given
    std::vector<int> numbers;          // each one's number, -1: none
  };
  // Calls visit(const Message&) for every message noted, in the order first
  // noted. Nothing may be noted meanwhile from the visit's thread.
  template <class Visit>
  void forEach(Visit&& visit) const;

  std::size_t size() const;      // messages noted
  std::size_t notNoted() const;  // asks for messages not noted because the notes were full
  bool full() const;
  // The memory the notes hold, in bytes.
  std::size_t memoryBytes() const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Entry {
    std::uint64_t hash;
    std::uint32_t keyOffset;  // of context, source and disambiguation in keys_
    std::uint32_t contextLength, sourceLength, disambiguationLength;
    std::uint32_t lastAnswer = kNone;  // in answers_: the one given last
    std::uint32_t firstAnswer = kNone;
    // Where its context and source were last asked from (a literal's
    // address, mostly).
    const char* contextAt = nullptr;
    const char* sourceAt = nullptr;
    std::uint32_t lastAnsweredBy = 0;  // who gave the last answer, and for which variant
    std::int8_t lastVariant = -1;
    std::uint8_t answerCount = 0;
    bool plural = false;
  };
  struct Answer {
    std::uint32_t offset, length;    // in answerTexts_
    std::uint32_t next = kNone;      // the message's next answer
    std::int32_t number = -1;        // asked with, first time given
  };
  class Lock;

  bool askedFromSamePlace(const Entry& entry, std::string_view context, std::string_view source,
                          std::string_view disambiguation, bool plural) const;
  // Where recent_ remembers a message asked from this place (the addresses
  // of its texts), before the mask: it and the slot beside it.
  static std::size_t recentSlotOf(std::string_view context, std::string_view source, bool plural) {
    const std::uint64_t place = (reinterpret_cast<std::uintptr_t>(source.data()) * 0x9E3779B97F4A7C15ull) ^
                                reinterpret_cast<std::uintptr_t>(context.data()) ^ (plural ? 1 : 0);
    return static_cast<std::size_t>(place ^ (place >> 32));
  }
  bool isMessage(const Entry& entry, std::string_view context, std::string_view source,
                 std::string_view disambiguation, bool plural) const;
  std::uint32_t* slotOf(std::uint64_t hash, std::string_view context, std::string_view source,
                        std::string_view disambiguation, bool plural);
  bool sameAnswer(std::uint32_t answer, const QString& text) const;
  void addAnswer(Entry& entry, const QString& text, int number);
  void growSlots();
  void warnFull();

  mutable std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
  std::size_t limit_;
  std::size_t notNoted_ = 0;
  bool warned_ = false;
  std::string keys_;
  std::u16string answerTexts_;
  std::vector<Entry> entries_;
  std::vector<Answer> answers_;
  std::vector<std::uint32_t> slots_;  // indexes into entries_ plus one (0: empty)
  // The message last noted from each place (the address of its texts), as
  // slots_ holds them; may be stale: it is checked.
  std::vector<std::uint32_t> recent_;
};

// A spin lock: tr() is asked from other threads seldom, and a lookup holds
// it for a few hundred instructions.
class AnswerNotes::Lock {
 public:
  explicit Lock(std::atomic_flag& flag) : flag_(flag) {
    while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  ~Lock() { flag_.clear(std::memory_order_release); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::atomic_flag& flag_;
};

// The same addresses and lengths, and the same first, middle and last
// bytes: the same literal, as good as certain (a buffer used again for
// another text of the same length that differs elsewhere would be taken
// for it, and that answer not noted; the file's own texts still find its
// message).
inline bool AnswerNotes::askedFromSamePlace(const Entry& entry, std::string_view context, std::string_view source,
                                            std::string_view disambiguation, bool plural) const {
  if (entry.sourceAt != source.data() || entry.contextAt != context.data() || entry.plural != plural ||
      entry.contextLength != context.size() || entry.sourceLength != source.size() ||
      entry.disambiguationLength != disambiguation.size()) {
    return false;
  }
  const char* key = keys_.data() + entry.keyOffset + context.size();
  return source.empty() ||
         (key[0] == source.front() && key[source.size() - 1] == source.back() &&
          (source.size() < 16 || std::memcmp(key + source.size() / 2, source.data() + source.size() / 2, 8) == 0));
}

inline bool AnswerNotes::alreadyNoted(std::string_view context, std::string_view source,
                                      std::string_view disambiguation, bool plural, std::uint32_t answeredBy,
                                      int variant) const {
  if (answeredBy == 0) return false;
  const std::size_t first = recentSlotOf(context, source, plural);
  Lock lock(busy_);
  if (recent_.empty()) return false;
  const std::size_t mask = recent_.size() - 1;
  for (const std::size_t at : {first & mask, (first ^ 1) & mask}) {
    if (recent_[at] == 0) continue;
    const Entry& entry = entries_[recent_[at] - 1];
    if (entry.lastAnsweredBy == answeredBy && entry.lastVariant == variant &&
        askedFromSamePlace(entry, context, source, disambiguation, plural)) {
      return true;
    }
  }
  return false;
}

template <class Visit>
void AnswerNotes::forEach(Visit&& visit) const {
  Lock lock(busy_);
  Message message;
  for (const Entry& entry : entries_) {
    const std::string_view key(keys_.data() + entry.keyOffset,
                               entry.contextLength + entry.sourceLength + entry.disambiguationLength);
    message.context = key.substr(0, entry.contextLength);
    message.source = key.substr(entry.contextLength, entry.sourceLength);
    message.disambiguation = key.substr(entry.contextLength + entry.sourceLength);
    message.plural = entry.plural;
    message.answers.clear();
    message.numbers.clear();
    for (std::uint32_t at = entry.firstAnswer; at != kNone; at = answers_[at].next) {
      const Answer& answer = answers_[at];
      message.answers.emplace_back(answerTexts_.data() + answer.offset, static_cast<qsizetype>(answer.length));
      message.numbers.push_back(answer.number);
    }
    visit(static_cast<const Message&>(message));
  }
}

}  // namespace ml::detail
