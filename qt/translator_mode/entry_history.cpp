#include "entry_history.h"

#include <QFile>
#include <exception>

#include "LanguageFileRules.h"
#include "files.h"
#include "inifiles.h"
#include "ml_local_path.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

// Only entries of windows, free strings and translation contexts are a translator's to
// write: never the header, whose keys tell how the file is read.
QString refusal(const QString& file, const ShownText& text) {
  if (file.isEmpty()) return QStringLiteral("the program shows no language file");
  if (!FileExists(localPath(file))) return QStringLiteral("%1 does not exist").arg(file);
  const LF::SectionKind kind = LF::SectionKindOf(text.section);
  if (kind != LF::SectionKind::Window && kind != LF::SectionKind::Context && kind != LF::SectionKind::FreeStrings) {
    return QStringLiteral("[%1] of %2 holds no texts of windows").arg(QString::fromStdString(text.section), file);
  }
  return {};
}

// The value stored for the key, exactly (escapes kept); nothing without one.
std::optional<std::string> storedValue(const TIniFile& ini, const std::string& section, const std::string& key) {
  static const std::string absent = "\n";  // no value holds a line break
  std::string value = ini.ReadString(section, key, absent);
  if (value == absent) return std::nullopt;
  return value;
}

EntryHistory::Outcome notDone(const QString& why) {
  EntryHistory::Outcome outcome;
  outcome.error = why;
  return outcome;
}

EntryHistory::Outcome failure(const QString& file, const std::exception& error) {
  return notDone(QStringLiteral("%1 was left as it was: %2").arg(file, QString::fromUtf8(error.what())));
}

QString quoted(const std::optional<std::string>& value) {
  return value ? QStringLiteral("\u201c%1\u201d").arg(QString::fromStdString(*value)) : QStringLiteral("no entry");
}

EntryHistory::Outcome conflict(const QString& file, const ShownText& text, const std::optional<std::string>& inFile,
                               const std::optional<std::string>& ours) {
  return {QStringLiteral("%1 was changed in %2 meanwhile: it holds %3 now, yours is %4")
              .arg(keyLabel(text), file, quoted(inFile), quoted(ours)),
          true, inFile, ours, text.key};
}

}  // namespace

std::optional<std::string> EntryHistory::stored(const QString& file, const ShownText& text) {
  if (file.isEmpty() || !FileExists(localPath(file))) return std::nullopt;
  try {
    return storedValue(LF::Open(localPath(file)), text.section, text.key);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

EntryHistory::Outcome EntryHistory::save(const QString& file, const ShownText& text, const std::string& translation,
                                         const std::optional<std::string>& expected) {
  return save(file, text, {{text.key, translation, expected}});
}

EntryHistory::Outcome EntryHistory::save(const QString& file, const ShownText& text, const std::vector<Change>& changes) {
  if (QString refused = refusal(file, text); !refused.isEmpty()) return notDone(refused);
  try {
    TIniFile ini = LF::Open(localPath(file));
    const std::string stateSection = LF::StateSectionFor(text.section);
    Save save{file, text, {}, ini.SectionExists(text.section), ini.SectionExists(stateSection)};
    for (const Change& change : changes) {
      const std::optional<std::string> before = storedValue(ini, text.section, change.key);
      if (before != change.expected) {
        ShownText variant = text;
        variant.key = change.key;
        return conflict(file, variant, before, change.translation);
      }
      const std::optional<std::string> state = storedValue(ini, stateSection, change.key);
      save.entries.push_back({change.key, before, {}, state, state});
    }
    LF::TextWriter writer(ini);
    for (const Change& change : changes) writer.Write(text.section, change.key, change.translation);
    ini.UpdateFile();
    for (Entry& entry : save.entries) entry.written = storedValue(ini, text.section, entry.key).value_or(std::string());
    saves_.push_back(std::move(save));
    if (saves_.size() > kDepth) saves_.pop_front();
  } catch (const std::exception& error) {
    return failure(file, error);
  }
  return {};
}

void EntryHistory::markWritten() {
  if (saves_.empty()) return;
  Save& last = saves_.back();
  try {
    const TIniFile ini = LF::Open(localPath(last.file));
    const std::string stateSection = LF::StateSectionFor(last.text.section);
    for (Entry& entry : last.entries) entry.stateWritten = storedValue(ini, stateSection, entry.key);
  } catch (const std::exception&) {
    // Unreadable now: the undo finds the state entries changed and asks.
  }
}

QString EntryHistory::lastKey() const {
  return saves_.empty() ? QString() : keyLabel(saves_.back().text);
}

EntryHistory::Outcome EntryHistory::undo(const QString& currentFile, TextSource& source, bool overwrite) {
  if (saves_.empty()) return notDone(QStringLiteral("nothing to undo"));
  const Save& last = saves_.back();
  if (last.file != currentFile) {
    return notDone(QStringLiteral("the save into %1 is not undone while %2 is shown").arg(last.file, currentFile));
  }
  if (QString refused = refusal(last.file, last.text); !refused.isEmpty()) return notDone(refused);
  try {
    TIniFile ini = LF::Open(localPath(last.file));
    // Another program's edit of the entry since the save is not undone
    // unasked.
    for (const Entry& entry : last.entries) {
      const std::optional<std::string> now = storedValue(ini, last.text.section, entry.key);
      if (now == entry.written || overwrite) continue;
      ShownText variant = last.text;
      variant.key = entry.key;
      return conflict(last.file, variant, now, entry.before);
    }
    const std::string stateSection = LF::StateSectionFor(last.text.section);
    for (const Entry& entry : last.entries) {
      const std::optional<std::string> now = storedValue(ini, stateSection, entry.key);
      if (now == entry.stateWritten || overwrite) continue;
      ShownText variant = last.text;
      variant.section = stateSection;
      variant.key = entry.key;
      return conflict(last.file, variant, now, entry.stateBefore);
    }
    // The value as it was stored, escapes and all: written back as a raw
    // value, it reads as it did.
    for (const Entry& entry : last.entries) {
      if (entry.before) {
        ini.WriteString(last.text.section, entry.key, *entry.before);
      } else {
        ini.DeleteKey(last.text.section, entry.key);
      }
    }
    for (const Entry& entry : last.entries) {
      if (entry.stateBefore) {
        ini.WriteString(stateSection, entry.key, *entry.stateBefore);
      } else {
        ini.DeleteKey(stateSection, entry.key);
      }
    }
    if (!last.sectionExisted && !ini.SectionExists(last.text.section)) ini.EraseSection(last.text.section);
    if (!last.stateSectionExisted && !ini.SectionExists(stateSection)) ini.EraseSection(stateSection);
    ini.UpdateFile();
  } catch (const std::exception& error) {
    return failure(last.file, error);
  }
  const ShownText shownBefore = last.text;
  saves_.pop_back();
  source.applyAgain();
  // A file without the entry (or with an empty one) gives the object
  // nothing, and a free string shows anew only when the program builds its
  // text: the object gets back what it showed before the save, which the
  // entry now holds again.
  if (shownBefore.object) source.show(shownBefore, shownBefore.shown);
  return {};
}

}  // namespace ml::translator
