/*
 * Collects distinct texts in memory under a lock and later merges the ones a language file lacks
 * into that file. The note and write steps both rest on one folded key of context, source,
 * disambiguation and a one-character mark: the capture uses it to find repeats, and the writer to
 * compare its texts with the entries read from the file. The environment variable adds a second
 * way in, where one shared capture is created on first use and a Qt post routine writes it out at
 * the end.
 */
#include "ml_textcapture.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <unordered_set>

#include "LanguageFileRules.h"
#include "files.h"
#include "inifiles.h"
#include "ml_file_header.h"
#include "ml_local_path.h"
#include "plural_rules.h"
#include "qttranslation.h"
#include "sysutils.h"
#include "text_encoding.h"

namespace LF = LanguageFile;

namespace ml {

namespace {

constexpr const char* kEnvironmentVariable = "ML_CAPTURE_TEXTS";

void appendFolded(std::string& out, std::string_view text) {
  for (const char c : text) out += FoldAscii(c);
}

// A text's identity as the file compares keys: A-Z folded, with the plural
// category when it has one ('-' when it has none).
std::string foldedKey(std::string_view context, std::string_view source, std::string_view disambiguation,
                      char category = '-') {
  std::string key;
  // The 4 covers three NUL separators and the mark. The separators keep field borders apart, so
  // "ab" + "c" and "a" + "bc" give different keys.
  key.reserve(context.size() + source.size() + disambiguation.size() + 4);
  appendFolded(key, context);
  key += '\0';
  appendFolded(key, source);
  key += '\0';
  appendFolded(key, disambiguation);
  key += '\0';
  key += category;
  return key;
}

// Values from 0 up start at the character '0', so they can't meet '-' or '*'; category value 1
// gives '1'.
char categoryMark(LF::PluralCategory category) { return static_cast<char>('0' + static_cast<int>(category)); }

// The keys of the file's translation-context sections, folded; with '*' for
// each message that has any entry.
std::unordered_set<std::string> keysOf(const TIniFile& ini) {
  std::unordered_set<std::string> keys;
  TStringList sections;
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    if (LF::SectionKindOf(section) != LF::SectionKind::Context) continue;
    const std::string_view context = LF::ContextOf(section);  // empty: [Ids]
    ini.VisitSectionValues(section, [&](std::string_view key, std::string_view) {
      const std::optional<LF::ContextKey> parsed = LF::ParseContextKey(key);
      if (!parsed) return;
      // Each entry goes in twice: under its exact mark, for checks per plural category, and under
      // '*', for the check whether the message has an entry of whatever form.
      const char mark = parsed->category ? categoryMark(*parsed->category) : '-';
      keys.insert(foldedKey(context, parsed->source, parsed->disambiguation, mark));
      keys.insert(foldedKey(context, parsed->source, parsed->disambiguation, '*'));
    });
  }
  return keys;
}

void writeEnvironmentCapture() {
  const std::shared_ptr<TextCapture> capture = TextCapture::fromEnvironment();
  if (!capture) return;
  const QString path = qEnvironmentVariable(kEnvironmentVariable);
  const CaptureWriteResult result = capture->writeMissing(path);
  const std::string file = path.toStdString();
  if (!result.ok()) {
    std::fprintf(stderr, "%s: %s\n", kEnvironmentVariable, result.error.toUtf8().constData());
    return;
  }
  std::fprintf(stderr, "%s: %d texts added to %s, %d there already", kEnvironmentVariable, result.written,
               file.c_str(), result.present);
  if (!result.skipped.isEmpty()) std::fprintf(stderr, ", %d no entry can hold", static_cast<int>(result.skipped.size()));
  if (result.notNoted > 0) {
    std::fprintf(stderr, "; the capture was full: %zu asks for further texts not noted", result.notNoted);
  }
  std::fprintf(stderr, "\n");
}

}  // namespace

TextCapture::TextCapture(std::size_t limit) : limit_(limit) {}

// Known texts are looked up first, so a repeat skips the Qt check and still updates its plural
// flag when the capture is full.
void TextCapture::note(std::string_view context, std::string_view source, std::string_view disambiguation,
                       bool plural) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::string key = foldedKey(context, source, disambiguation);
  if (const auto found = index_.find(key); found != index_.end()) {
    // The flag only ever turns on: one ask with a number is enough to get the plural entries
    // written.
    texts_[found->second].plural |= plural;
    return;
  }
  // Qt's own widgets ask for their texts too; Qt's translations hold them.
  if (QtTranslation::IsQtText(std::string(context).c_str(), std::string(source).c_str(),
                              disambiguation.empty() ? nullptr : std::string(disambiguation).c_str())) {
    return;
  }
  // Context "Main" with source "Open" makes a 12-byte key, so it counts as 24 bytes.
  const std::size_t bytes = 2 * key.size();  // the text and its key
  // A refused text isn't indexed, so each further ask for it counts again. A shorter text may
  // still fit the byte limit afterwards.
  if (texts_.size() >= limit_ || bytes_ + bytes > kMaxTextBytes) {
    ++notNoted_;
    return;
  }
  bytes_ += bytes;
  // The place is the size before the push below, and it stays valid because entries are only
  // appended.
  index_.emplace(std::move(key), texts_.size());
  texts_.push_back({std::string(context), std::string(source), std::string(disambiguation), plural});
}

std::vector<TextCapture::Noted> TextCapture::noted() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return texts_;
}

std::size_t TextCapture::size() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return texts_.size();
}

std::size_t TextCapture::notNoted() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return notNoted_;
}

// Tells that an ask was refused, not that the limit is reached: with a limit of 2 it stays false
// until a third text comes.
bool TextCapture::full() const { return notNoted() > 0; }

CaptureWriteResult TextCapture::writeMissing(const QString& path, const QString& locale) const {
  CaptureWriteResult result;
  std::vector<Noted> texts;
  {
    // Copies under the lock and releases it before the file work, so threads calling note() don't
    // wait for the disk.
    const std::lock_guard<std::mutex> lock(mutex_);
    texts = texts_;
    result.notNoted = notNoted_;
  }
  const std::string file = localPath(path);
  try {
    TIniFile ini = LF::Open(file);
    // The header must go in before the locale is read from ini below, as that locale decides the
    // plural categories.
    if (!FileExists(file)) {
      WriteOptions header;
      header.locale = locale;
      detail::writeNewFileHeader(ini, QGuiApplication::font(), header);
    }
    const std::vector<LF::PluralCategory> categories = LF::PluralCategoriesOf(LF::LocaleOfFile(ini));
    std::unordered_set<std::string> present = keysOf(ini);
    LF::TextWriter writer(ini);
    const auto add = [&](const std::string& section, const LF::ContextKey& key) {
      writer.Write(section, *LF::FormatContextKey(key), "");
      ++result.written;
    };
    for (const Noted& text : texts) {
      std::string problem = LF::ContextNameProblem(text.context);
      if (problem.empty() && !(Encoding::IsValidUtf8(text.source) && Encoding::IsValidUtf8(text.disambiguation))) {
        problem = "a text that is not UTF-8";
      }
      if (problem.empty() && text.source.empty()) problem = "an empty source text";
      if (!problem.empty()) {
        result.skipped.append(QStringLiteral("%1: \"%2\": %3")
                                  .arg(QString::fromUtf8(text.context), QString::fromUtf8(text.source),
                                       QString::fromStdString(problem)));
        continue;
      }
      const std::string section = LF::ContextSectionFor(text.context);
      bool added = false;
      if (text.plural) {
        for (const LF::PluralCategory category : categories) {
          // The insert both tests and records the key. If one of two categories is in the file,
          // only the other is added, and the text doesn't count as present.
          if (present.insert(foldedKey(text.context, text.source, text.disambiguation, categoryMark(category))).second) {
            add(section, {text.source, text.disambiguation, category});
            added = true;
          }
        }
      } else if (present.insert(foldedKey(text.context, text.source, text.disambiguation, '*')).second) {
        add(section, {text.source, text.disambiguation, std::nullopt});
        added = true;
      }
      if (!added) ++result.present;
    }
    ini.UpdateFile();
  } catch (const std::exception& e) {
    // Entries counted before the failure were not saved, so the result reports none.
    result.written = 0;
    result.error = QString::fromUtf8(e.what());
  }
  return result;
}

std::shared_ptr<TextCapture> TextCapture::fromEnvironment() {
  // The variable is read once, on the first call; the post routine later gets this same capture
  // back.
  static const std::shared_ptr<TextCapture> capture = []() -> std::shared_ptr<TextCapture> {
    if (qEnvironmentVariable(kEnvironmentVariable).isEmpty()) return nullptr;
    qAddPostRoutine(writeEnvironmentCapture);
    return std::make_shared<TextCapture>();
  }();
  return capture;
}

}  // namespace ml
