/*
 * Loads two equal copies of a window, writes the language file from the first, turns it into a
 * pseudo-language and applies that to the second. The first copy is never switched, so it supplies
 * the texts before and the second the texts after. measureForm does this for one form and
 * measureComposed for many forms in one window, and both go through switchToPseudoLanguage. The
 * composed case pairs texts by their index, so both copies have to be built from the same lists in
 * the same order.
 */
#include "form_switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QUiLoader>
#include <map>
#include <memory>

#include "LanguageFileRules.h"
#include "form_texts.h"
#include "inifiles.h"
#include "loaded_file.h"
#include "ml_window_objects.h"
#include "pseudo_translation.h"

namespace formswitch {

namespace {

constexpr int kExpandPercent = 40;  // lgtool pseudo's default

// On failure returns null and fills in the error; on success the error is left as it was. Without
// a parent the caller owns the widget.
QWidget* loadForm(const QString& path, QWidget* parent, QString* error) {
  QUiLoader loader;
  // Relative paths inside the form, such as those of icons, are looked up from the form's folder
  // and not from the current one.
  loader.setWorkingDirectory(QFileInfo(path).absoluteDir());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + ": " + file.errorString();
    return nullptr;
  }
  QWidget* form = loader.load(&file, parent);
  if (!form) *error = path + ": " + loader.errorString();
  return form;
}

std::vector<ListedText> textsOf(const QString& uiPath, const std::vector<ListedText>& listed) {
  // Paths are compared as text, so both sides have to be absolute and clean: "ui/../ui/a.ui"
  // becomes the same path as "ui/a.ui". Symbolic links are not resolved.
  const QString path = QDir::cleanPath(QFileInfo(uiPath).absoluteFilePath());
  std::vector<ListedText> own;
  for (const ListedText& text : listed) {
    if (text.file == path) own.push_back(text);
  }
  return own;
}

// The pseudo-language keeps shortcuts as they are, so that its keys still
// work; here each gets another one ("Meta+" before it), to see it switch.
void changeShortcuts(const std::string& file, const std::string& section) {
  TIniFile ini = LanguageFile::Open(file);
  // Collected first and written after the visit, so that the section does not change while it is
  // being walked through.
  std::vector<std::pair<std::string, std::string>> shortcuts;
  ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
    const auto parts = LanguageFile::ParseWindowKey(key);
    // An empty shortcut stays empty, since "Meta+" alone names no key. "Ctrl+S" becomes
    // "Meta+Ctrl+S".
    if (parts && parts->path == "shortcut" && !value.empty()) {
      shortcuts.emplace_back(std::string(key), "Meta+" + std::string(value));
    }
  });
  for (const auto& [key, value] : shortcuts) ini.WriteString(section, key, value);
  // The file is applied by its path later, so the changes have to be on disk by then.
  ini.UpdateFile();
}

// The window's language file written with the rules, made a pseudo-language
// (shortcuts changed too) and applied to its twin: the error, else none;
// what the writer skipped goes to skipped.
QString switchToPseudoLanguage(QWidget* original, QWidget* twin, const QString& base, const ml::WriteOptions& options,
                               QList<ml::SkippedObject>& skipped) {
  const QString written = base + ".lg", pseudo = base + ".pseudo.lg";
  // A file left by an earlier run is removed first, so that the keys come from this window alone.
  QFile::remove(written);
  const ml::WriteResult write = ml::writeLanguageFile(original, written, options);
  if (!write.ok()) return write.error;
  skipped = write.skipped;
  try {
    const std::optional<LoadedFile> reference = LoadFile(written.toStdString());
    if (!reference) throw std::runtime_error("cannot read " + written.toStdString());
    WritePseudoFile(*reference, pseudo.toStdString(), kExpandPercent);
    // Has to follow WritePseudoFile, which makes the file changed here. The section is named after
    // the original, the window the file was written from.
    changeShortcuts(pseudo.toStdString(), ml::detail::WindowObjects::sectionName(original).toStdString());
  } catch (const std::exception& e) {
    // Exceptions become the returned text, so callers check one error string for writing, reading
    // and converting.
    return QString::fromUtf8(e.what());
  }
  ml::applyLanguageFile(twin, pseudo);
  return {};
}

void savePicture(QWidget* window, const QString& file) {
  // At least 320 by 160, each side on its own: a hint of 200 by 400 gives 320 by 400.
  window->resize(window->sizeHint().expandedTo(QSize(320, 160)));
  window->show();
  QCoreApplication::processEvents();
  window->grab().save(file);
  window->hide();
}

bool isDynamicProperty(QWidget* root, const TextSite& site) {
  if (site.kind != TextSite::Kind::Property) return false;
  const QObject* object = findFormObject(root, site.objectName);
  // The class's meta-object lists declared properties only, so a negative index means the form
  // added the property to this one object. An object that is not found counts as not dynamic.
  return object && object->metaObject()->indexOfProperty(site.name.toUtf8().constData()) < 0;
}

}  // namespace

FormResult measureForm(const QString& uiPath, const std::vector<ListedText>& listed, const QString& workFolder,
                       const ml::WriteOptions& options, const QString& picturesFolder) {
  FormResult result;
  result.form = uiPath;
  const TextSites sites = readTextSites(uiPath, &result.error);
  if (!result.error.isEmpty()) return result;
  std::unique_ptr<QWidget> original(loadForm(uiPath, nullptr, &result.error));
  std::unique_ptr<QWidget> switched(loadForm(uiPath, nullptr, &result.error));
  if (!original || !switched) return result;

  const std::vector<ListedText> texts = textsOf(uiPath, listed);
  for (const ListedText& text : texts) {
    TextResult measured;
    measured.listed = text;
    // Without a site the object name stays empty and the outcome stays NoSite; the loop below
    // skips such texts.
    if (const TextSite* site = findSite(sites, text.line, text.source)) measured.site = *site;
    result.texts.push_back(measured);
  }
  for (TextResult& text : result.texts) {
    if (text.site.objectName.isEmpty()) continue;
    const auto before = readSiteText(original.get(), text.site);
    // Stayed is provisional: it becomes Switched after the file is applied, if the twin then shows
    // another text.
    text.outcome = before ? Outcome::Stayed : Outcome::NotInWindow;
    text.before = before.value_or(QString());
    text.dynamicProperty = isDynamicProperty(original.get(), text.site);
  }

  // The base name carries the form's own: "dialog.ui" gives "dialog.lg" and "dialog.pseudo.lg" in
  // the work folder.
  result.error = switchToPseudoLanguage(original.get(), switched.get(),
                                        QDir(workFolder).filePath(QFileInfo(uiPath).completeBaseName()), options,
                                        result.skipped);
  if (!result.error.isEmpty()) return result;
  if (!picturesFolder.isEmpty()) {
    const QString name = QDir(picturesFolder).filePath(QFileInfo(uiPath).completeBaseName());
    savePicture(original.get(), name + ".png");
    savePicture(switched.get(), name + ".pseudo.png");
  }

  for (TextResult& text : result.texts) {
    // NotInWindow and NoSite are final, as there is no earlier text to compare with.
    if (text.outcome != Outcome::Stayed) continue;
    text.after = readSiteText(switched.get(), text.site).value_or(QString());
    if (text.after != text.before) text.outcome = Outcome::Switched;
  }
  return result;
}

namespace {

// One text of a form in the composed window, on the object its form made.
struct PlacedText {
  TextSite site;
  // Becomes null if the object is destroyed, and readObjectText answers a null object with no
  // text.
  QPointer<QObject> object;
  bool placedTitle = false;  // the title of a form placed inside the window
};

// The window owns the widgets the texts point to. Moving a composition moves only the pointer to
// the window, so those objects stay valid.
struct Composition {
  std::unique_ptr<QWidget> window;
  int forms = 0;
  std::vector<PlacedText> texts;
};

// The texts of the form just loaded under top, resolved before any other
// form joins the window, so that a name another form shares finds this
// form's object.
void placeTexts(Composition& composition, QWidget* top, const QString& form, const std::vector<ListedText>& listed) {
  // Counted before the texts are read, so a form without listed texts counts too.
  ++composition.forms;
  QString error;
  const TextSites sites = readTextSites(form, &error);
  for (const ListedText& text : textsOf(form, listed)) {
    if (const TextSite* site = findSite(sites, text.line, text.source); site && site->translatable) {
      QObject* object = findFormObject(top, site->objectName);
      // A widget inside another has no title bar, so its windowTitle is never seen. The title of
      // the main window itself does not count here.
      const bool placedTitle = object == top && !top->isWindow() && site->name == u"windowTitle";
      composition.texts.push_back({*site, object, placedTitle});
    }
  }
}

// Goes through the forms twice, because the main window may come late in the list and the others
// need it as their parent from the start.
Composition compose(const QStringList& forms, const std::vector<ListedText>& listed) {
  Composition composition;
  QString error;
  QString mainForm;
  for (const QString& form : forms) {
    QWidget* loaded = loadForm(form, nullptr, &error);
    // The cast gives null for a form that failed to load and for other kinds of widget. Those, and
    // any further main window, are deleted in the other branch.
    if (auto* main = qobject_cast<QMainWindow*>(loaded); main && !composition.window) {
      composition.window.reset(main);
      mainForm = form;
      placeTexts(composition, main, form, listed);
    } else {
      delete loaded;
    }
  }
  if (!composition.window) {
    composition.window = std::make_unique<QWidget>();
    composition.window->setObjectName(QStringLiteral("ComposedWindow"));
  }
  auto* main = qobject_cast<QMainWindow*>(composition.window.get());
  QWidget* inside = main && main->centralWidget() ? main->centralWidget() : composition.window.get();
  for (const QString& form : forms) {
    if (form == mainForm) continue;
    // Loaded with its parent, so the window owns it and its objects are found among the window's
    // children.
    QWidget* top = loadForm(form, inside, &error);
    if (!top) continue;
    // A dialog or a main window stays a window even with a parent, while a plain widget becomes
    // part of it.
    if (top->isWindow()) {
      delete top;  // a dialog or window of its own: not part of this one
      continue;
    }
    placeTexts(composition, top, form, listed);
  }
  return composition;
}

}  // namespace

ComposedResult measureComposed(const QStringList& forms, const std::vector<ListedText>& listed,
                               const QString& workFolder, const ml::WriteOptions& options) {
  ComposedResult result;
  const Composition original = compose(forms, listed);
  const Composition switched = compose(forms, listed);
  result.forms = original.forms;
  result.error = switchToPseudoLanguage(original.window.get(), switched.window.get(),
                                        QDir(workFolder).filePath(QStringLiteral("composed")), options, result.skipped);
  if (!result.error.isEmpty()) return result;

  // How many objects of the window have each name, A-Z case ignored.
  std::map<QString, int> named;
  for (QObject* object : original.window->findChildren<QObject*>()) {
    if (!object->objectName().isEmpty()) ++named[object->objectName().toLower()];
  }
  for (std::size_t i = 0; i < original.texts.size(); ++i) {
    const PlacedText& text = original.texts[i];
    const auto before = readObjectText(text.object, text.site);
    // A text that is missing or empty at the start enters none of the totals, as no switch could
    // show on it.
    if (!before || before->isEmpty()) continue;
    const auto after = readObjectText(switched.texts[i].object, text.site);
    const bool changed = after && *after != *before;
    // With "okButton" in one form and "OkButton" in another, both count under "okbutton", which
    // gives 2. A name that was not counted reads as 0 and is not shared.
    const bool shared = named[text.site.objectName.toLower()] > 1;
    ++result.texts;
    result.switched += changed;
    if (shared) {
      ++result.sharedTexts;
      result.sharedSwitched += changed;
      if (!result.sharedNames.contains(text.site.objectName)) result.sharedNames.append(text.site.objectName);
    }
    if (changed) continue;
    // Each unchanged text lands in exactly one of three places, so texts equals switched plus
    // placedTitles plus dynamicProperties plus the length of stays: 10 texts with 7 switched and 1
    // placed title leave 2 for the others. Titles come first because windowTitle is a declared
    // property and would otherwise end up in stays. The object is not null here, since a text was
    // read from it above.
    if (text.placedTitle) {
      ++result.placedTitles;
    } else if (text.site.kind == TextSite::Kind::Property &&
               text.object->metaObject()->indexOfProperty(text.site.name.toUtf8().constData()) < 0) {
      ++result.dynamicProperties;
    } else {
      result.stays.append(text.site.describe() + " \"" + *before + "\"");
    }
  }
  return result;
}

}  // namespace formswitch
