// What a translator answered: for each message asked for (context, source
// text, disambiguation, asked with a number or not), the texts it gave, so
// that a switch can find a text shown on screen among the old language's
// answers and put the new language's answer in its place.
//
// Noting is on the lookup path of every tr() call that its translator has
// not answered from that place before (NotedPlaces keeps that, with no
// lock): a message noted already costs one hash, one probe and a compare,
// with no allocation. An answer is held, not copied: a QString shares its
// text, so an answer from a translator's table (one block for all its
// texts) costs a reference, and the notes keep that block after the
// translator goes (a switch needs the old language's answers). The notes
// are bounded: at most `limit` messages and kMaxBytes of their keys and of
// the text blocks they hold, each block counted once; what comes after is
// counted, not noted, and full() says so (a warning is printed once). They
// grow in chunks, so they take little more than what they hold.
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
#include <unordered_set>
#include <vector>

#include "ml_chunked_store.h"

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
  // True when the message is noted (now or before); false when the notes
  // are full and it is not.
  bool note(std::string_view context, std::string_view source, std::string_view disambiguation, bool plural,
            const QString& answer, std::uint32_t answeredBy = 0, int variant = -1, int number = -1);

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
  // The memory the notes hold, in bytes: their own, and each text block
  // their answers share, once (a translator's block among them: they keep
  // it after the translator goes).
  std::size_t memoryBytes() const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Entry {
    std::uint32_t hash;
    std::uint32_t context;  // where keys_ holds its context (shared by the messages noted next to each other)
    std::uint32_t key;      // where keys_ holds its source and disambiguation
    std::uint32_t contextLength, sourceLength, disambiguationLength;
    std::uint32_t lastAnswer = kNone;  // in answers_: the one given last
    std::uint32_t firstAnswer = kNone;
    std::uint32_t lastAnsweredBy = 0;  // who gave the last answer, and for which variant
    std::int8_t lastVariant = -1;
    std::uint8_t answerCount = 0;
    bool plural = false;
  };
  struct Answer {
    QString text;                  // held: it shares its block
    std::uint32_t next = kNone;    // the message's next answer
    std::int32_t number = -1;      // asked with, first time given
  };
  class Lock;

  bool isMessage(const Entry& entry, std::string_view context, std::string_view source,
                 std::string_view disambiguation, bool plural) const;
  std::uint32_t* slotOf(std::uint32_t hash, std::string_view context, std::string_view source,
                        std::string_view disambiguation, bool plural);
  bool sameAnswer(std::uint32_t answer, const QString& text) const;
  void addAnswer(Entry& entry, const QString& text, int number);
  static const QArrayData* blockOf(const QString& text);
  // The bytes a block adds when an answer holds it: none when one held
  // does already.
  std::size_t unheldBytes(const QArrayData* block) const;
  void growSlots();
  void warnFull();

  mutable std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
  std::size_t limit_;
  std::size_t notNoted_ = 0;
  bool warned_ = false;
  ChunkedText<char> keys_;
  // The text blocks the answers hold, each once: the one last added, then
  // every other (a translator's answers mostly share its table's block).
  const QArrayData* lastBlock_ = nullptr;
  std::unordered_set<const QArrayData*> blocks_;
  std::size_t blockBytes_ = 0;
  std::size_t textBytes_ = 0;  // of keys and blocks, against kMaxBytes
  std::uint32_t lastContext_ = kNone;  // the context last added to keys_, and its length
  std::size_t lastContextLength_ = 0;
  ChunkedVector<Entry> entries_;
  ChunkedVector<Answer> answers_;
  std::vector<std::uint32_t> slots_;  // indexes into entries_ plus one (0: empty)
};

// A spin lock: tr() is asked from other threads seldom, and a lookup holds
// it for a few hundred instructions, and only the first time it asks
// from a place.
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

template <class Visit>
void AnswerNotes::forEach(Visit&& visit) const {
  Lock lock(busy_);
  Message message;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const char* key = keys_.at(entry.key);
    message.context = std::string_view(keys_.at(entry.context), entry.contextLength);
    message.source = std::string_view(key, entry.sourceLength);
    message.disambiguation = std::string_view(key + entry.sourceLength, entry.disambiguationLength);
    message.plural = entry.plural;
    message.answers.clear();
    message.numbers.clear();
    for (std::uint32_t at = entry.firstAnswer; at != kNone; at = answers_[at].next) {
      const Answer& answer = answers_[at];
      message.answers.emplace_back(answer.text);
      message.numbers.push_back(answer.number);
    }
    visit(static_cast<const Message&>(message));
  }
}

}  // namespace ml::detail
