/*
 * Keeps the translator's mark of a text in one of two stores: a map in memory, or the state
 * section of the language file. The file store answers from a cached parse, read again once the
 * file's time or size changes, while setting a mark opens the file afresh, edits one state entry
 * and saves. A text with a number goes to a map store held inside the file store, so its mark
 * stays out of the file.
 */
#include "entry_marks.h"

#include <map>
#include <tuple>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <optional>

#include "LanguageFileRules.h"
#include "entry_review.h"
#include "files.h"
#include "ini_document.h"
#include "inifiles.h"
#include "ml_local_path.h"
#include "sysutils.h"
#include "unit_states.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

class MarksForTheRun : public EntryMarks {
 public:
  Mark markOf(const QString& file, const ShownText& text) const override {
    const auto found = marks_.find(nameOf(file, text));
    return found == marks_.end() ? Mark::None : found->second;
  }
  QString setMark(const QString& file, const ShownText& text, Mark mark) override {
    marks_[nameOf(file, text)] = mark;
    return {};
  }

 private:
  // Sections and keys compare without regard to the case of A-Z.
  static std::tuple<QString, std::string, std::string> nameOf(const QString& file, const ShownText& text) {
    // The path is compared exactly, case included. The number is no part of the name, so one mark
    // covers a plural text whatever number it shows.
    return {file, LowerCase(text.section), LowerCase(text.key)};
  }
  std::map<std::tuple<QString, std::string, std::string>, Mark> marks_;
};

class MarksInTheFile : public EntryMarks {
 public:
  Mark markOf(const QString& file, const ShownText& text) const override {
    if (text.number >= 0) return plurals_.markOf(file, text);
    const IniDocument* document = documentOf(file);
    if (!document) return Mark::None;
    const std::optional<std::string> value = document->Value(text.section, text.key);
    if (!value) return Mark::None;
    const LF::UnitNotes notes = LF::NotesOf(*document, text.section, text.key, *value);
    if (notes.state == LF::UnitState::NeedsReview) return Mark::NeedsReview;
    // An empty value has nothing to call finished, so it gives None.
    return notes.state == LF::UnitState::Finished && !value->empty() ? Mark::Finished : Mark::None;
  }

  QString setMark(const QString& file, const ShownText& text, Mark mark) override {
    if (text.number >= 0) return plurals_.setMark(file, text, mark);
    try {
      TIniFile ini = LF::Open(localPath(file));
      const std::string stateSection = LF::StateSectionFor(text.section);
      const std::string value = ini.ReadString(text.section, text.key, "");
      LF::UnitNotes notes;
      // Starting from the stored notes changes the state alone and keeps a comment.
      if (const auto stored = LF::ParseUnitNotes(ini.ReadString(stateSection, text.key, ""))) notes = *stored;
      // Finished and None both end here, so setting None has the same effect as Finished.
      notes.state = mark == Mark::NeedsReview ? LF::UnitState::NeedsReview : LF::DefaultStateOf(text.section, value);
      static const std::string absent = "\n";  // no value holds a line break
      const bool hadEntry = ini.ReadString(stateSection, text.key, absent) != absent;
      if (LF::NeedsStateEntry(text.section, value, notes)) {
        LF::TextWriter(ini).Write(stateSection, text.key, LF::FormatUnitNotes(notes));
      } else if (hadEntry) {
        ini.DeleteKey(stateSection, text.key);
        // Removes the state section too once its last key is gone.
        if (!ini.SectionExists(stateSection)) ini.EraseSection(stateSection);
      } else {
        return {};  // nothing to write: the file stays as it is
      }
      ini.UpdateFile();
    } catch (const std::exception& error) {
      return QStringLiteral("%1 was left as it was: %2").arg(file, QString::fromUtf8(error.what()));
    }
    return {};
  }

 private:
  // The file as read last, read again once it changed.
  const IniDocument* documentOf(const QString& file) const {
    const QFileInfo info(qtPath(NativePath(localPath(file))));
    if (!info.exists()) return nullptr;
    const auto stamp = std::make_pair(info.lastModified(), info.size());
    // The stamp was taken before the read: a change in between gives a different stamp next time
    // and so another read.
    if (!document_ || file != file_ || stamp != stamp_) {
      document_ = readDocument(file);
      // A failed read leaves document_ empty, so the next call tries again.
      if (!document_) return nullptr;
      file_ = file;
      stamp_ = stamp;
    }
    // The pointer holds only until a later call reads the file again.
    return &*document_;
  }

  MarksForTheRun plurals_;
  mutable std::optional<IniDocument> document_;
  mutable QString file_;
  mutable std::pair<QDateTime, qint64> stamp_;
};

}  // namespace

std::unique_ptr<EntryMarks> marksForTheRun() { return std::make_unique<MarksForTheRun>(); }
std::unique_ptr<EntryMarks> marksInTheFile() { return std::make_unique<MarksInTheFile>(); }

}  // namespace ml::translator
