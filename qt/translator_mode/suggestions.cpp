/*
 * Gathers translations a translator might reuse for one text, reading the current file, the
 * reference file, sibling files and a glossary. The four searches run one after the other and all
 * add through addOnce, which drops empty and repeated texts and stops at the limit. Their order is
 * therefore their priority: once the earlier searches have filled the list, glossary terms no
 * longer get in.
 */
#include "suggestions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "LanguageFileRules.h"
#include "files.h"
#include "inifiles.h"
#include "ml_local_path.h"
#include "stringlist.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

constexpr std::size_t kMostSuggestions = 9;
constexpr const char* kGlossaryVariable = "ML_TRANSLATOR_GLOSSARY";

// "de_AT" and "de-AT" both give "de"; without a separator find_first_of returns npos and the whole
// locale is kept.
std::string languageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("_-")); }

// Null stands for an empty path or a missing file, so each caller tests the pointer and leaves out
// the searches that need it.
std::unique_ptr<TIniFile> openIfThere(const QString& path) {
  if (path.isEmpty() || !FileExists(localPath(path))) return nullptr;
  return std::make_unique<TIniFile>(localPath(path), LF::CodePages());
}

// Every entry of the file's window and context sections: section, key, text.
template <class Visit>
void forEachText(const TIniFile& file, const Visit& visit) {
  TStringList sections;
  file.ReadSections(sections);
  const bool escapes = LF::UsesEscapes(file);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    const LF::SectionKind kind = LF::SectionKindOf(section);
    // Free string sections pass here too; sections of any other kind are skipped.
    if (kind != LF::SectionKind::Window && kind != LF::SectionKind::Context && kind != LF::SectionKind::FreeStrings)
      continue;
    TStringList keys;
    file.ReadSection(section, keys);
    for (int k = 0; k < keys.Count(); ++k) {
      const std::string key = keys.Strings(k);
      // A value that can't be read as text reaches visit as an empty string, so the key is still
      // visited.
      visit(section, key, LF::TextOfValue(file.ReadString(section, key, ""), escapes).value_or(std::string()));
    }
  }
}

// The same text may stand twice, once as a translation and once as a glossary term, because isTerm
// is part of the comparison.
void addOnce(std::vector<Suggestion>& suggestions, Suggestion suggestion) {
  if (suggestion.text.isEmpty() || suggestions.size() >= kMostSuggestions) return;
  const bool known = std::any_of(suggestions.begin(), suggestions.end(), [&](const Suggestion& s) {
    return s.text == suggestion.text && s.isTerm == suggestion.isTerm;
  });
  if (!known) suggestions.push_back(std::move(suggestion));
}

bool sameName(const std::string& a, const std::string& b) { return SameText(a, b); }

}  // namespace

// A glossary set in the environment wins over the one named by the caller.
QString glossaryFileFor(const QString& named) {
  const QString fromEnvironment = qEnvironmentVariable(kGlossaryVariable);
  return fromEnvironment.isEmpty() ? named : fromEnvironment;
}

std::vector<Suggestion> suggestionsFor(const ShownText& text, const std::string& reference, const QString& currentFile,
                                       const QString& referenceFile, const QString& glossaryFile) {
  std::vector<Suggestion> suggestions;
  if (reference.empty()) return suggestions;
  const std::unique_ptr<TIniFile> current = openIfThere(currentFile);
  const std::unique_ptr<TIniFile> source = openIfThere(referenceFile);
  const std::string locale = current ? LF::LocaleOfFile(*current) : std::string();
  // The same reference text under another key: its translation here.
  if (current && source) {
    // The escape rule is that of the current file, since the translation is read from there;
    // forEachText applies the reference file's own rule to its values.
    const bool escapes = LF::UsesEscapes(*current);
    forEachText(*source, [&](const std::string& section, const std::string& key, const std::string& value) {
      // The text's own entry is left out, or it would suggest its present translation to itself.
      if (value != reference || (sameName(section, text.section) && sameName(key, text.key))) return;
      const std::string translated =
          LF::TextOfValue(current->ReadString(section, key, ""), escapes).value_or(std::string());
      // A translation equal to the reference counts as not translated. If "Open" also stands under
      // another key whose entry here is "Öffnen", that word is suggested together with that key.
      if (translated != reference) addOnce(suggestions, {QString::fromStdString(translated), QString::fromStdString(key)});
    });
  }
  // A tr() text's key is its source: the same source in other contexts.
  if (current) {
    const auto parsed = LF::ParseContextKey(text.key);
    forEachText(*current, [&](const std::string& section, const std::string& key, const std::string& value) {
      if (sameName(section, text.section) || LF::SectionKindOf(section) != LF::SectionKind::Context) return;
      const auto other = LF::ParseContextKey(key);
      // Only the sources are compared, so an entry with another disambiguation or plural category
      // still matches.
      if (parsed && other && other->source == parsed->source && value != reference)
        addOnce(suggestions, {QString::fromStdString(value), QString::fromStdString("[" + section + "]")});
    });
  }
  // The same key in a sibling file of the same language (de and de_AT).
  if (current && !locale.empty()) {
    // The program may name its file the Windows way (".\\Deutsch.lg").
    const QFileInfo current(qtPath(NativePath(localPath(currentFile))));
    // Inside this block current is the file's QFileInfo and hides the TIniFile pointer of the same
    // name.
    const QFileInfoList siblings = current.absoluteDir().entryInfoList(
        {QString::fromLatin1(LF::kFileMask)}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& sibling : siblings) {
      // Canonical paths also recognise the current file when it is reached through a symbolic
      // link.
      if (sibling.canonicalFilePath() == current.canonicalFilePath()) continue;
      const TIniFile other = LF::Open(localPath(sibling.absoluteFilePath()));
      if (languageOf(LF::LocaleOfFile(other)) != languageOf(locale)) continue;
      const std::string value =
          LF::TextOfValue(other.ReadString(text.section, text.key, ""), LF::UsesEscapes(other)).value_or(std::string());
      addOnce(suggestions, {QString::fromStdString(value), sibling.fileName()});
    }
  }
  // The glossary's terms the reference text holds.
  if (const std::unique_ptr<TIniFile> glossary = openIfThere(glossaryFile)) {
    std::string section = locale;
    // For "de_AT" the sections tried are "de_AT", then "de", then "Glossary"; the first that
    // exists is used, and its terms alone are read.
    if (!glossary->SectionExists(section)) section = languageOf(locale);
    if (!glossary->SectionExists(section)) section = "Glossary";
    TStringList terms;
    glossary->ReadSection(section, terms);
    const std::string lowered = LowerCase(reference);
    for (int i = 0; i < terms.Count(); ++i) {
      const std::string term = terms.Strings(i);
      // Both sides are lowercased, so the term "file" is found in "Open Files". An empty term must
      // be skipped, because find would report it in every text.
      if (term.empty() || lowered.find(LowerCase(term)) == std::string::npos) continue;
      addOnce(suggestions, {QString::fromStdString(glossary->ReadString(section, term, "")),
                            QString::fromStdString(term), true});
    }
  }
  return suggestions;
}

}  // namespace ml::translator
