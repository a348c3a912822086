#include "ts_merge.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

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
    // Units of one section may lie apart in the catalog; their lines gather under one lowered
    // name, while sections keeps the first spelling and order.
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
      unit.state = LF::UnitState::Finished;
    }
    if (unit.target.empty() || (unit.NeedsReview() && !includeFuzzy)) continue;
    if (!taken.insert(LowerCase(unit.section) + '\n' + LowerCase(unit.key)).second) continue;
    // A translation lupdate marks unfinished (its source changed, or it is
    // a guess from a like text) is taken as fuzzy; a finished one ends a
    // fuzzy state.
    const LF::UnitNotes before = LF::NotesOf(document, unit.section, unit.key, unit.target);
    LF::UnitNotes after = before;
    after.state = unit.NeedsReview() ? LF::UnitState::NeedsReview : LF::UnitState::Finished;
    if (!unit.comment.empty()) after.comment = unit.comment;  // a translator's in Qt Linguist
    if (after != before) {
      const std::string stateSection = LF::StateSectionFor(unit.section);
      if (LF::NeedsStateEntry(unit.section, unit.target, after)) {
        writer.Write(stateSection, unit.key, LF::FormatUnitNotes(after));
      } else {
        document.Apply({IniEdit::Kind::DeleteKey, stateSection, unit.key, {}});
      }
    }
    const std::optional<std::string> stored = document.Value(unit.section, unit.key);
    if (stored && LF::TextOfValue(*stored, writer.Escapes()) == unit.target) continue;
    writer.Write(unit.section, unit.key, unit.target);
    ++merged.counts.translated;
  }
  merged.bytes = document.Bytes();
  return merged;
}

std::string DefaultTitle(const std::string& locale) {
  if (locale.empty()) return "English";
  // CLDR's name of the locale in its own language: the language's name,
  // and the region's in brackets when the locale names one. (Qt's folds
  // the region into some names and drops it from others: "American
  // English" for en, "português" for both pt_BR and pt.)
  const icu::Locale named(locale.c_str());
  icu::UnicodeString name;
  named.getDisplayName(named, name);
  std::string title;
  name.toUTF8String(title);
  // A language CLDR does not know keeps its code for a name.
  return title.empty() ? locale : title;
}

std::string NewFileHeader(const std::string& locale) {
  const QString title = QString::fromStdString(DefaultTitle(locale));
  std::string header;
  header.append("[").append(LF::kHeaderSection).append("]").append(kLineEnd);
  header.append(LF::kTitleKey).append("=").append(IniDocument::StoredValue(title.toStdString())).append(kLineEnd);
  header.append(LF::kLocaleKey).append("=").append(locale.empty() ? "en" : locale).append(kLineEnd);
  header.append(LF::kFontNameKey).append("=").append(kLineEnd);
  header.append(LF::kFontCharsetKey).append("=").append(LF::CharsetName(LF::kDefaultCharset)).append(kLineEnd);
  return header;
}
