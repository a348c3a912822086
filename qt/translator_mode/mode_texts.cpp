/*
 * Picks one of the built-in language files by the locale of the program's current file and answers
 * text lookups from it. The chosen document is parsed once and shared; each lookup opens it afresh
 * under its name. The constructor already chooses, so a document is there before the first lookup.
 */
#include "mode_texts.h"

#include "LanguageFileRules.h"
#include "files.h"
#include "ini_document.h"
#include "inifiles.h"
#include "ml_local_path.h"
#include "mode_language_files.h"
#include "ml_window_apply.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

TIniFile openBuiltIn(const std::string& name, const std::shared_ptr<const IniDocument>& document) {
  return LF::Open(name, document);
}

}  // namespace

ModeTexts::ModeTexts() { chooseFor({}); }
ModeTexts::~ModeTexts() = default;

void ModeTexts::chooseFor(const QString& programFile) {
  std::string language;
  const std::string path = localPath(programFile);
  if (!path.empty() && FileExists(path)) {
    const std::string locale = LF::LocaleOfFile(LF::Open(path));
    // "zh_CN" and "zh-TW" both give "zh"; a locale without a separator is taken whole.
    language = locale.substr(0, locale.find_first_of("_-"));
  }
  const ModeLanguageFile* chosen = &kModeLanguageFiles[0];
  for (const ModeLanguageFile& file : kModeLanguageFiles) {
    if (file.language == language) chosen = &file;
  }
  // The same language again keeps the parsed document.
  if (document_ && name_ == chosen->name) return;
  name_ = std::string(chosen->name);
  document_ = std::make_shared<const IniDocument>(std::string(chosen->content));
}

void ModeTexts::apply(QWidget* window) const {
  ApplyOptions options;
  options.changeFont = false;  // the platform's font, as the program's other tools
  detail::applyToWindow(window, openBuiltIn(name_, document_), options);
}

QString ModeTexts::checkReason(std::string_view check) const {
  return QString::fromStdString(LF::ReadText(openBuiltIn(name_, document_), "Checks", std::string(check), ""));
}

// An identifier the file lacks is shown as itself, being its own default.
QString ModeTexts::text(const char* id) const {
  return QString::fromStdString(LF::ReadText(openBuiltIn(name_, document_), LF::kStringsSection, id, id));
}

}  // namespace ml::translator
