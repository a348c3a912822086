#include "ts_merge.h"

#include <QLocale>
#include <QString>
#include <unordered_set>

#include "LanguageFileRules.h"
#include "inifiles.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The TS's keys as a reference file: its sections with each key once, and
// an empty section for each context of the file that the TS lacks, whose
// keys the update then retires.
std::string ReferenceText(const IniDocument& file, const Catalog& tr) {
  std::vector<std::string> sections;
  std::unordered_map<std::string, std::string> entries;  // lowered section -> its lines
  for (const TranslationUnit& unit : tr.units) {
    const auto [at, added] = entries.try_emplace(LowerCase(unit.section));
    if (added) sections.push_back(unit.section);
    at->second.append(unit.key).append("=").append(kLineEnd);
  }
  for (const std::string& section : file.SectionNames()) {
    if (LF::SectionKindOf(section) == LF::SectionKind::Context && entries.try_emplace(LowerCase(section)).second) {
      sections.push_back(section);
    }
  }
  std::string text;
  for (const std::string& section : sections) {
    text.append("[").append(section).append("]").append(kLineEnd).append(entries[LowerCase(section)]);
  }
  return text;
}

}  // namespace

MergedText MergeTsText(const IniDocument& file, const Catalog& tr, bool includeFuzzy) {
  std::string updated;
  MergedText merged;
  merged.counts.update = WriteUpdatedText(file, IniDocument(ReferenceText(file, tr)),
                                          [&updated](std::string_view piece) { updated.append(piece); });
  IniDocument document(updated);
  LF::TextWriter writer(document);
  std::unordered_set<std::string> taken;  // a key the TS gives twice: its first translation counts
  // A file in the program's own language gets a new text by id as the
  // program gives it (lupdate's //% text): without, the program shows the id.
  const auto language = [](const std::string& locale) { return locale.substr(0, locale.find_first_of("_-")); };
  const TIniFile header(std::string(), std::shared_ptr<const IniDocument>(&file, [](const IniDocument*) {}));
  const bool inSourceLanguage =
      SameText(language(LF::LocaleOfFile(header)), language(tr.sourceLocale.empty() ? "en" : tr.sourceLocale));
  for (TranslationUnit unit : tr.units) {
    if (unit.target.empty() && inSourceLanguage && SameText(unit.section, LF::kIdsSection) &&
        !file.Value(unit.section, unit.key)) {
      unit.target = unit.source;
      unit.fuzzy = false;
    }
    if (unit.target.empty() || (unit.fuzzy && !includeFuzzy)) continue;
    if (!taken.insert(LowerCase(unit.section) + '\n' + LowerCase(unit.key)).second) continue;
    const std::optional<std::string> stored = document.Value(unit.section, unit.key);
    if (stored && LF::TextOfValue(*stored, writer.Escapes()) == unit.target) continue;
    writer.Write(unit.section, unit.key, unit.target);
    ++merged.counts.translated;
  }
  merged.bytes = document.Bytes();
  return merged;
}

std::string NewFileHeader(const std::string& locale) {
  QString title = QLocale(QString::fromStdString(locale)).nativeLanguageName();
  if (title.isEmpty() || locale.empty()) title = QString::fromStdString(locale.empty() ? "English" : locale);
  std::string header;
  header.append("[").append(LF::kHeaderSection).append("]").append(kLineEnd);
  header.append(LF::kTitleKey).append("=").append(IniDocument::StoredValue(title.toStdString())).append(kLineEnd);
  header.append(LF::kLocaleKey).append("=").append(locale.empty() ? "en" : locale).append(kLineEnd);
  header.append(LF::kFontNameKey).append("=").append(kLineEnd);
  header.append(LF::kFontCharsetKey).append("=").append(LF::CharsetName(LF::kDefaultCharset)).append(kLineEnd);
  return header;
}
