#include "ml_window_apply.h"

#include <QFont>
#include <QWidget>
#include <optional>

#include "LanguageFileRules.h"
#include "inifiles.h"
#include "ml_window_objects.h"

namespace LF = LanguageFile;

namespace ml::detail {

namespace {

// Each font change passes on to every widget of the window, so a value
// already set is not set again.
void applyFont(QWidget* window, const TIniFile& file) {
  QFont font = window->font();
  if (takeHeaderFont(font, file)) window->setFont(font);
}

// The entry's converted text: kept in texts when the caller keeps them,
// else in made.
ConvertedText& slotOf(SectionTexts* texts, std::size_t place, ConvertedText& made) {
  if (!texts) return made;
  if (texts->size() <= place) texts->resize(place + 1);
  return (*texts)[place];
}

}  // namespace

// Qt fonts have no character set: the header's FontCharset is not needed
// here.
bool takeHeaderFont(QFont& font, const TIniFile& file) {
  const LF::HeaderFont header = LF::ReadHeaderFont(file);
  bool changed = false;
  const QString family = QString::fromStdString(header.name);
  if (!family.isEmpty() && font.family() != family) {
    font.setFamily(family);
    changed = true;
  }
  // A negative size (a height without internal leading, in the form
  // library's fonts) has no such meaning here: its points are taken.
  const int points = header.size < 0 ? -header.size : header.size;
  if (LF::IsUsableFontSize(header.size) && font.pointSize() != points) {
    font.setPointSize(points);
    changed = true;
  }
  return changed;
}

void KeptTexts::beginApply() {
  for (auto& [key, kept] : kept_) kept.given = false;
}

void KeptTexts::keep(const TextTarget& target) {
  const Key key = keyOf(target);
  auto found = kept_.find(key);
  if (found != kept_.end() && !found->second.object) {
    kept_.erase(found);  // a destroyed object's text; the pointer now names another
    found = kept_.end();
  }
  if (found == kept_.end()) {
    found = kept_.emplace(key, Kept{target.object, target, TextPaths::read(target), {}, false}).first;
  }
  found->second.given = true;
}

void KeptTexts::wrote(const TextTarget& target) {
  if (const auto found = kept_.find(keyOf(target)); found != kept_.end()) found->second.written = TextPaths::read(target);
}

void KeptTexts::restoreOthers() {
  for (auto it = kept_.begin(); it != kept_.end();) {
    Kept& kept = it->second;
    if (!kept.object) {
      it = kept_.erase(it);
      continue;
    }
    if (!kept.given && TextPaths::read(kept.target) == kept.written) {
      TextPaths::write(kept.target, kept.original);
      kept.written = TextPaths::read(kept.target);
    }
    ++it;
  }
}

ApplyReport applyToWindow(QWidget* window, const TIniFile& file, const ApplyOptions& options, KeptTexts* kept,
                          const WindowObjects* keptObjects, SectionTexts* texts) {
  ApplyReport report;
  report.fileRead = true;
  if (!window) return report;
  const std::string section = WindowObjects::sectionName(window).toStdString();
  if (!file.SectionExists(section)) {
    // A file without the window's section lacks every key of it.
    if (kept) {
      kept->beginApply();
      kept->restoreOthers();
    }
    return report;
  }
  report.sectionFound = true;

  // A text set may run the program's slots, and one may destroy the window
  // (or any widget of it): every object is looked up through a guard.
  const QPointer<QWidget> alive(window);
  std::optional<WindowObjects> madeObjects;
  const WindowObjects& objects = keptObjects ? *keptObjects : madeObjects.emplace(window);
  report.duplicateNames = objects.duplicateNames();
  if (options.changeFont) applyFont(window, file);

  TextPaths paths;
  if (kept) kept->beginApply();
  const bool escapes = LF::UsesEscapes(file);
  std::size_t entry = 0;
  file.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
    const std::size_t place = entry++;
    if (!alive) return;
    const auto parts = LF::ParseWindowKey(key);
    int matches = 0;
    QObject* object = parts ? objects.find(parts->name, &matches) : nullptr;
    if (matches > 1) report.ambiguousKeys.append(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    const auto target = object ? paths.resolve(object, parts->path) : std::nullopt;
    if (!target) {
      report.unmatchedKeys.append(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
      return;
    }
    if (value.empty()) return;  // an empty text never blanks what is shown
    ConvertedText made;
    ConvertedText& converted = slotOf(texts, place, made);
    if (!converted.known) {
      converted.known = true;
      if (const std::optional<std::string> text = LF::TextOfValue(value, escapes)) {
        converted.text = QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
      }
    }
    if (!converted.text) return;  // a bad escape: the text is not known
    const QString shown = *converted.text;
    if (kept) kept->keep(*target);
    const QPointer<QObject> written(target->object);  // a slot the text runs may destroy it
    TextPaths::write(*target, shown);
    if (kept && written) kept->wrote(*target);
    ++report.applied;
  });
  if (kept && alive) kept->restoreOthers();
  return report;
}

}  // namespace ml::detail
