// ml::TextCapture: the tr() texts a running program asks for, noted by its
// translators, and written into a language file that lacks them. A program
// that never ran lupdate gets a complete file by being used:
//
//   ML_CAPTURE_TEXTS=languages/English.lg ./myprogram
//
// notes every text asked for while the program runs (but Qt's own, which
// Qt's translations hold) and, when it ends,
// adds each one the file lacks, with an empty value (the source text shows
// until a translator fills it), to [Context:<context>]; a text asked for
// with a number gets one entry per plural category of the file's language.
// In code: LanguageSwitcher::setCaptureTexts(true), then
// writeMissingTexts(path).
//
// The capture is bounded: it notes at most `limit` distinct texts and
// kMaxTextBytes of text, so a program that makes texts without end (a tr()
// of a number) does not grow without end; what came after is counted and
// the write says so.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ml {

struct CaptureWriteResult {
  int written = 0;         // entries added to the file
  int present = 0;         // texts the file had already
  QStringList skipped;     // texts no entry can hold, each with why
  std::size_t notNoted = 0;  // asks for texts the full capture did not note
  QString error;           // empty when the file was saved or needed nothing
  bool ok() const { return error.isEmpty(); }
};

class TextCapture {
 public:
  static constexpr std::size_t kDefaultLimit = 100000;
  static constexpr std::size_t kMaxTextBytes = 64u << 20;

  explicit TextCapture(std::size_t limit = kDefaultLimit);

  // Notes one text a program asked for; plural: asked with a number. Safe
  // from any thread.
  void note(std::string_view context, std::string_view source, std::string_view disambiguation, bool plural);

  struct Noted {
    std::string context, source, disambiguation;
    bool plural = false;  // asked for with a number
  };
  // The texts noted so far, in the order first asked for.
  std::vector<Noted> noted() const;

  std::size_t size() const;      // distinct texts noted
  std::size_t notNoted() const;  // asks for texts not noted because the capture was full
  bool full() const;

  // Adds to the language file an empty entry for each noted text it lacks
  // (see above), through the library's safe save; a file that does not
  // exist yet is made, with a header naming `locale` ("en" when empty).
  // Texts whose context no section name can hold are listed in skipped.
  CaptureWriteResult writeMissing(const QString& path, const QString& locale = {}) const;

  // The capture that the environment variable ML_CAPTURE_TEXTS turns on for
  // the whole program, written into the file it names when the
  // application object is destroyed (a line on standard error tells what
  // was written); null when the variable is unset or empty.
  static std::shared_ptr<TextCapture> fromEnvironment();

 private:
  mutable std::mutex mutex_;
  std::size_t limit_;
  std::size_t bytes_ = 0;
  std::size_t notNoted_ = 0;
  std::vector<Noted> texts_;  // in the order first asked for
  std::unordered_map<std::string, std::size_t> index_;  // folded key -> place in texts_
};

}  // namespace ml
