#include "form_switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMetaObject>
#include <QUiLoader>
#include <map>
#include <memory>

#include "LanguageFileRules.h"
#include "form_texts.h"
#include "inifiles.h"
#include "loaded_file.h"
#include "pseudo_translation.h"

namespace formswitch {

namespace {

constexpr int kExpandPercent = 40;  // lgtool pseudo's default

QWidget* loadForm(const QString& path, QWidget* parent, QString* error) {
  QUiLoader loader;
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
  std::vector<std::pair<std::string, std::string>> shortcuts;
  ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
    const auto parts = LanguageFile::ParseWindowKey(key);
    if (parts && parts->path == "shortcut" && !value.empty()) {
      shortcuts.emplace_back(std::string(key), "Meta+" + std::string(value));
    }
  });
  for (const auto& [key, value] : shortcuts) ini.WriteString(section, key, value);
  ini.UpdateFile();
}

void savePicture(QWidget* window, const QString& file) {
  window->resize(window->sizeHint().expandedTo(QSize(320, 160)));
  window->show();
  QCoreApplication::processEvents();
  window->grab().save(file);
  window->hide();
}

bool isDynamicProperty(QWidget* root, const TextSite& site) {
  if (site.kind != TextSite::Kind::Property) return false;
  const QObject* object = findFormObject(root, site.objectName);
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
    if (const TextSite* site = findSite(sites, text.line, text.source)) measured.site = *site;
    result.texts.push_back(measured);
  }
  for (TextResult& text : result.texts) {
    if (text.site.objectName.isEmpty()) continue;
    const auto before = readSiteText(original.get(), text.site);
    text.outcome = before ? Outcome::Stayed : Outcome::NotInWindow;
    text.before = before.value_or(QString());
    text.dynamicProperty = isDynamicProperty(original.get(), text.site);
  }

  const QString base = QDir(workFolder).filePath(QFileInfo(uiPath).completeBaseName());
  const QString written = base + ".lg", pseudo = base + ".pseudo.lg";
  QFile::remove(written);
  const ml::WriteResult write = ml::writeLanguageFile(original.get(), written, options);
  if (!write.ok()) {
    result.error = write.error;
    return result;
  }
  result.skipped = write.skipped;
  try {
    const std::optional<LoadedFile> reference = LoadFile(written.toStdString());
    if (!reference) throw std::runtime_error("cannot read " + written.toStdString());
    WritePseudoFile(*reference, pseudo.toStdString(), kExpandPercent);
    changeShortcuts(pseudo.toStdString(), original->objectName().toStdString());
  } catch (const std::exception& e) {
    result.error = QString::fromUtf8(e.what());
    return result;
  }
  ml::applyLanguageFile(switched.get(), pseudo);
  if (!picturesFolder.isEmpty()) {
    const QString name = QDir(picturesFolder).filePath(QFileInfo(uiPath).completeBaseName());
    savePicture(original.get(), name + ".png");
    savePicture(switched.get(), name + ".pseudo.png");
  }

  for (TextResult& text : result.texts) {
    if (text.outcome != Outcome::Stayed) continue;
    text.after = readSiteText(switched.get(), text.site).value_or(QString());
    if (text.after != text.before) text.outcome = Outcome::Switched;
  }
  return result;
}

ComposedResult measureComposed(const QStringList& forms, const std::vector<ListedText>& listed) {
  ComposedResult result;
  QString error;
  // Each form's top in the window and the form it came from.
  std::vector<std::pair<QWidget*, QString>> placed;
  std::unique_ptr<QWidget> window;
  for (const QString& form : forms) {
    QWidget* loaded = loadForm(form, nullptr, &error);
    if (auto* main = qobject_cast<QMainWindow*>(loaded); main && !window) {
      window.reset(main);
      placed.emplace_back(main, form);
    } else {
      delete loaded;
    }
  }
  if (!window) {
    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("ComposedWindow"));
  }
  auto* main = qobject_cast<QMainWindow*>(window.get());
  QWidget* inside = main && main->centralWidget() ? main->centralWidget() : window.get();
  for (const QString& form : forms) {
    if (main && form == placed.front().second) continue;
    QWidget* top = loadForm(form, inside, &error);
    if (!top) continue;
    if (top->isWindow()) {
      delete top;  // a dialog or window of its own: not part of this one
      continue;
    }
    placed.emplace_back(top, form);
  }

  // Name keys find the first object of a name in tree order, A-Z case ignored.
  std::map<QString, QObject*> first;
  const auto note = [&first](QObject* object) {
    const QString name = object->objectName().toLower();
    if (!name.isEmpty()) first.try_emplace(name, object);
  };
  note(window.get());
  for (QObject* object : window->findChildren<QObject*>()) note(object);

  for (const auto& [top, form] : placed) {
    ++result.forms;
    const TextSites sites = readTextSites(form, &error);
    for (const ListedText& text : textsOf(form, listed)) {
      const TextSite* site = findSite(sites, text.line, text.source);
      if (!site) continue;
      ++result.texts;
      QObject* own = findFormObject(top, site->objectName);
      const auto firstOfName = first.find(site->objectName.toLower());
      if (own && firstOfName != first.end() && firstOfName->second != own) {
        ++result.hiddenTexts;
        if (!result.sharedNames.contains(site->objectName)) result.sharedNames.append(site->objectName);
      }
    }
  }
  return result;
}

}  // namespace formswitch
