#include "language_check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "LanguageFileRules.h"
#include "access_keys.h"
#include "consistency.h"
#include "entry_table.h"
#include "exceptions.h"
#include "file_content.h"
#include "formparser.h"
#include "ignore_comments.h"
#include "ini_key_index.h"
#include "string_checks.h"
#include "sysutils.h"
#include "text_encoding.h"
#include "plural_check.h"
#include "plural_rules.h"
#include "state_check.h"
#include "text_rules.h"
#include "tool_context.h"

namespace LF = LanguageFile;

using TextChecks::CheckId;

namespace {
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// ---- the file alone ---------------------------------------------------------

void CheckHeaderValue(const std::string& file, const EntryInfo& entry, Findings& findings) {
  const std::optional<LF::HeaderFinding> finding = LF::HeaderEntryProblem(entry.key(), entry.value());
  if (!finding) return;
  if (finding->warning) {
    findings.Warning(file, entry.line, finding->message, CheckId::Header);
  } else {
    findings.Error(file, entry.line, finding->message, CheckId::Header);
  }
}

// Why an entry's key cannot be read as its section's kind intends.
std::string KeyFinding(LF::SectionKind kind, std::string_view key) {
  // An empty result means the key is fine. For a window section the message says that no text is
  // reached, for other kinds it names the kind by its description.
  const std::string problem = LF::KeyProblem(kind, key);
  if (problem.empty()) return {};
  if (kind == LF::SectionKind::Window) return "key " + Quoted(key) + " cannot reach a text: " + problem;
  return "key " + Quoted(key) + " of " + LF::RulesOf(kind).description + ": " + problem;
}

void CheckHeader(const std::string& file, const EntryTable& table, Findings& findings) {
  const SectionEntries* header = table.Find(LF::kHeaderSection);
  if (!header) {
    findings.Error(file, 0, "no [General] section: the file has no title", CheckId::Header);
    return;
  }
  if (!header->Find(LF::kTitleKey)) findings.Error(file, header->headerLine, "[General] has no Title", CheckId::Header);
  for (const EntryInfo& entry : header->entries) CheckHeaderValue(file, entry, findings);
}

// The lines the reader skips or ignores, keys that lead nowhere, bytes that
// are no text in the file's encoding; a file that is not UTF-8.
void CheckLines(const LanguageText& file, Findings& findings) {
  const bool escapes = LF::UsesEscapesIn(file.text);
  if (file.encoding != Encoding::TextEncoding::Utf8()) {
    findings.Warning(file.name, 0, "the file is in " + file.encoding.Name() +
                                       ", not UTF-8 (lgtool convert --to utf-8 rewrites it)", CheckId::Encoding);
  }
  std::unordered_map<std::string, int> sectionLines;  // lower-cased name -> first header line
  // The keys of the current section with their first lines, indexed by
  // open addressing (views into the document: no copy of a key).
  std::vector<std::pair<std::string_view, int>> keyLines;
  IniKeyIndex keyIndex;
  const auto keyOf = [&keyLines](std::uint32_t i) { return keyLines[i].first; };
  bool inSection = false, repeatedSection = false;
  LF::SectionKind kind = LF::SectionKind::Window;
  file.ForEachLineView([&](const IniLineView& line) {
    // Every line: a translator fixes them one by one.
    if (line.text.find(Encoding::kReplacementCharacter) != std::string_view::npos) {
      if (!file.exact) {
        findings.Error(file.name, line.number, "bytes that are no text in " + file.encoding.Name() + " (read as U+FFFD)",
                       CheckId::Undecodable);
      } else {
        findings.Warning(file.name, line.number, "U+FFFD, the mark of a character lost in an earlier conversion",
                         CheckId::Undecodable);
      }
    }
    switch (line.kind) {
      case IniLineKind::Blank:
      case IniLineKind::Comment:
        return;
      case IniLineKind::Other:
        findings.Error(file.name, line.number, "neither a section, an entry (no \"=\") nor a comment: ignored", CheckId::Syntax);
        return;
      case IniLineKind::SectionHeader: {
        inSection = true;
        keyLines.clear();
        keyIndex = IniKeyIndex();
        kind = LF::SectionKindOf(line.section);
        if (line.text.find(']') == std::string_view::npos) {
          findings.Error(file.name, line.number, "section header without \"]\"", CheckId::Syntax);
        } else if (line.section.empty()) {
          findings.Error(file.name, line.number, "section without a name", CheckId::Syntax);
        } else if (const std::string problem = LF::SectionNameProblem(line.section); !problem.empty()) {
          findings.Error(file.name, line.number, "section [" + std::string(line.section) + "]: " + problem, CheckId::Syntax);
        }
        const auto [first, isNew] = sectionLines.try_emplace(LowerCase(line.section), line.number);
        repeatedSection = !isNew;
        if (repeatedSection) {
          findings.Error(file.name, line.number,
                         "section [" + std::string(line.section) + "] appears again (first on line " +
                             std::to_string(first->second) + "): its lines are ignored",
                         CheckId::Duplicate);
        }
        return;
      }
      case IniLineKind::Entry: {
        if (!inSection) {
          findings.Error(file.name, line.number, "entry before the first section: ignored", CheckId::Syntax);
          return;
        }
        if (repeatedSection) return;  // reported with its header
        if (line.key.empty()) {
          findings.Error(file.name, line.number, "entry without a key", CheckId::Syntax);
          return;
        }
        if (const std::uint32_t first = keyIndex.Find(line.key, keyOf); first != IniKeyIndex::kNoLine) {
          findings.Error(file.name, line.number,
                         "key " + Quoted(line.key) + " appears again (first on line " + std::to_string(keyLines[first].second) +
                             ", which wins): this line is ignored",
                         CheckId::Duplicate);
          return;
        }
        keyLines.emplace_back(line.key, line.number);
        keyIndex.AddFirst(line.key, static_cast<std::uint32_t>(keyLines.size() - 1), keyOf);
        if (const std::string problem = KeyFinding(kind, line.key); !problem.empty()) {
          findings.Error(file.name, line.number, problem, CheckId::KeyPath);
        }
        if (escapes) {
          if (const std::string problem = LF::EscapeProblem(line.value); !problem.empty()) {
            findings.Error(file.name, line.number, "the text of " + Quoted(line.key) + " reads as empty: " + problem,
                           CheckId::Escape);
          }
        }
        return;
      }
    }
  });
}

// ---- against the reference --------------------------------------------------

constexpr double kNearestKeyBudget = 1e6;  // key comparisons per section
constexpr std::size_t kMostSiblings = 200;  // tr() texts with access keys one window's menus and buttons hold

// The reference's key nearest to key (at most two edits away), or "".
std::string NearestKey(const SectionEntries& reference, std::string_view key) {
  std::string nearest;
  int best = 3;
  for (const EntryInfo& candidate : reference.entries) {
    const int distance = EditDistanceUpTo(key, candidate.key(), 2);
    if (distance < best) {
      best = distance;
      nearest = candidate.key();
    }
  }
  return nearest;
}

// The zero character keeps the two parts apart: without it, section "ab" with key "c" would equal
// section "a" with key "bc". Lower-casing lets keys from a window fit meet the file's own
// spelling.
std::string SectionAndKey(std::string_view section, std::string_view key) {
  return LowerCase(section) + '\0' + LowerCase(key);
}

}  // namespace

// ---- one run over many files ---------------------------------------------------

// A piece of a checked file's text, by place: 8 bytes where a view takes 16.
struct TextPlace {
  std::uint32_t at, size;
};
TextPlace PlaceIn(std::string_view text, std::string_view piece) {
  return {static_cast<std::uint32_t>(piece.data() - text.data()), static_cast<std::uint32_t>(piece.size())};
}
std::string_view TextAt(std::string_view text, TextPlace place) { return text.substr(place.at, place.size); }

// What the checks of one file against its reference and windows find, kept
// while the file's entry table is held and handed on once it is gone. Most
// are the findings of a text, kept compactly (some 60 bytes and the message
// where a Finding and its copies of names take about 260): their section and
// key are places in the file's text, which outlives the run. Findings that
// are spooled (no memory to give back) go straight on.
class FoundInFile {
 public:
  FoundInFile(std::string_view fileText, const std::string& file, Findings& findings)
      : fileText_(fileText), file_(file), findings_(findings) {}
  void Add(Finding finding) {
    if (findings_.Spooled()) return findings_.Add(std::move(finding));
    others_.emplace_back(inText_.size(), std::move(finding));
  }
  void AddInText(int line, TextChecks::Issue issue, std::string_view section, std::string_view key) {
    if (findings_.Spooled()) {
      return findings_.Add({file_, line, issue.severity, std::move(issue.message), CheckName(issue.id),
                            std::string(section), std::string(key)});
    }
    inText_.push_back({line, issue.severity, issue.id, PlaceIn(fileText_, section), PlaceIn(fileText_, key),
                       std::move(issue.message)});
  }
  // Adds them to the findings, in the order they were found.
  void HandOn() {
    const std::string& file = file_;
    Findings& findings = findings_;
    findings.Reserve(inText_.size() + others_.size());
    std::size_t other = 0;
    const auto othersBefore = [&](std::size_t place) {
      for (; other < others_.size() && others_[other].first <= place; ++other) findings.Add(std::move(others_[other].second));
    };
    for (std::size_t i = 0; i < inText_.size(); ++i) {
      othersBefore(i);
      InText& f = inText_[i];
      findings.Add({file, f.line, f.severity, std::move(f.message), CheckName(f.check),
                    std::string(TextAt(fileText_, f.section)), std::string(TextAt(fileText_, f.key))});
    }
    othersBefore(inText_.size());
    inText_ = {};
    others_ = {};
  }

 private:
  struct InText {
    int line;
    Severity severity;
    TextChecks::CheckId check;
    TextPlace section, key;
    std::string message;
  };

  std::string_view fileText_;
  const std::string& file_;
  Findings& findings_;
  std::vector<InText> inText_;
  std::vector<std::pair<std::size_t, Finding>> others_;  // with the number of inText_ found before each
};

struct CheckRun::Impl {
  // Where a kept text's source or translation is: in the file's text, the
  // reference's, or one of resolved (its place there in at).
  enum class Space : std::uint8_t { File, Reference, Resolved };
  // A translated text kept for the checks across texts and files: where it
  // stands, and its source and translation, by place (36 bytes a text; a
  // million of them are kept).
  struct Text {
    std::uint32_t section;  // index into sections
    int line;
    TextPlace key;  // the entry's, in the file's text
    TextPlace source, translation;
    Space sourceSpace, translationSpace;
  };
  // A section of a checked file that kept texts stand in.
  struct TextSection {
    std::uint32_t file;  // index into files
    TextPlace name;      // in the file's text
  };
  struct CheckedFile {
    std::string name;
    std::string_view text;  // the file's, which outlives the run
    std::string language;  // its locale, or its name when it has none: texts compare within one
    // Read during Check and asked in Finish, when findings of all kinds are known.
    std::unique_ptr<IgnoreComments> ignores;
  };

  CheckAgainst against;
  std::optional<EntryTable> reference;
  std::string sourceLocale;
  std::deque<CheckedFile> files;  // a deque: the texts' languages are views into it
  std::vector<Text> texts;
  std::vector<TextSection> sections;
  std::vector<std::vector<std::size_t>> siblingGroups;  // indexes into texts
  // Whether the file being checked and the reference store their texts
  // with escapes, and the texts resolved from them (kept for texts).
  bool fileEscapes = false, referenceEscapes = false;
  PluralLanguage pluralLanguage;  // the file's
  // A deque leaves existing elements where they are when one is appended. In a vector, growth
  // would move the strings and break the views that texts holds.
  std::deque<std::string> resolved;

  // The text a stored value holds; a value with a bad escape is compared as
  // stored (the line check names it).
  std::string_view TextOf(std::string_view stored, bool escapes) {
    // Values without a backslash need no resolving, so the view into the document is returned and
    // nothing is copied.
    if (!escapes || stored.find('\\') == std::string_view::npos) return stored;
    std::optional<std::string> text = LF::TextOfValue(stored, escapes);
    return text ? std::string_view(resolved.emplace_back(std::move(*text))) : stored;
  }

  // One file's texts against the reference's.
  void CompareWithReference(const EntryTable& table, const TextChecks::Options& options,
                            const std::unordered_set<std::string>& placed, FoundInFile& findings);
  // The variants of the reference's plural texts: each of the file's
  // variants against the reference's of its category, else its "other".
  void ComparePluralTexts(const SectionEntries& source, const SectionEntries& own, const TextChecks::Options& options,
                          FoundInFile& findings);
  // keep: the pair takes part in the checks across texts (a plural text's
  // variants share a source, each rightly translated its own way).
  void CompareTexts(const SectionEntries& section, const EntryInfo& entry, std::string_view sourceText,
                    TextChecks::Options options, FoundInFile& findings, bool keep = true);
  // The tr() texts of the file, each against its source, which its key
  // holds: with a reference or without.
  void CheckContextTexts(const EntryTable& table, const TextChecks::Options& options,
                         const std::unordered_set<std::string>& placed, FoundInFile& findings);
  void CheckWindows(const EntryTable& table, const std::vector<WindowFit>& fits, FoundInFile& findings);
  void CheckSiblings(const EntryTable& table, const std::string& section, const std::vector<std::vector<std::string>>& groups,
                     const std::unordered_map<const EntryInfo*, std::size_t>& textOf, FoundInFile& findings);

  // The file's entries: its header and plural texts (into findings), then
  // against the reference and its windows (into found).
  void CheckEntries(const LanguageText& file, const std::vector<WindowFit>& fits, Findings& findings, FoundInFile& found);

  const std::string& FileName() const { return files.back().name; }
  std::uint32_t FileOf(const Text& text) const { return sections[text.section].file; }
  std::string_view SectionOf(const Text& text) const { return TextAt(files[FileOf(text)].text, sections[text.section].name); }
  std::string_view KeyOf(const Text& text) const { return TextAt(files[FileOf(text)].text, text.key); }
  // A kept text's place: in the file's text, the reference's, or resolved
  // (made last, or just before).
  std::pair<TextPlace, Space> Place(std::string_view text) const {
    const auto within = [text](std::string_view space) {
      return text.data() >= space.data() && text.data() + text.size() <= space.data() + space.size();
    };
    if (within(files.back().text)) return {PlaceIn(files.back().text, text), Space::File};
    if (against.reference && within(against.reference->text)) return {PlaceIn(against.reference->text, text), Space::Reference};
    std::size_t at = resolved.size();
    while (at-- > 0 && resolved[at].data() != text.data()) {}
    return {{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(text.size())}, Space::Resolved};
  }
  std::string_view PieceOf(const Text& text, TextPlace place, Space space) const {
    switch (space) {
      case Space::File: return TextAt(files[FileOf(text)].text, place);
      case Space::Reference: return TextAt(against.reference->text, place);
      case Space::Resolved: break;
    }
    return resolved[place.at];
  }
  TextChecks::TranslatedText Shown(std::size_t i) const {
    const Text& t = texts[i];
    return {PieceOf(t, t.source, t.sourceSpace), PieceOf(t, t.translation, t.translationSpace), files[FileOf(t)].language};
  }
};

void CheckRun::Impl::CompareTexts(const SectionEntries& section, const EntryInfo& entry, std::string_view sourceText,
                                  TextChecks::Options options, FoundInFile& findings, bool keep) {
  const std::string_view translation = TextOf(entry.value(), fileEscapes);
  if (translation.empty()) {
    if (!sourceText.empty()) {
      findings.Add({FileName(), entry.line, Severity::Warning, "untranslated: " + Quoted(entry.key()) + " is empty",
                    CheckName(CheckId::Untranslated), std::string(section.name), std::string(entry.key())});
    }
    return;
  }
  for (TextChecks::Issue& issue : TextChecks::CheckTranslation(sourceText, translation, options)) {
    findings.AddInText(entry.line, std::move(issue), section.name, entry.key());
  }
  if (keep) {
    if (sections.empty() || sections.back().file != files.size() - 1 ||
        TextAt(files.back().text, sections.back().name).data() != section.name.data()) {
      sections.push_back({static_cast<std::uint32_t>(files.size() - 1), PlaceIn(files.back().text, section.name)});
    }
    const auto [sourcePlace, sourceSpace] = Place(sourceText);
    const auto [translationPlace, translationSpace] = Place(translation);
    texts.push_back({static_cast<std::uint32_t>(sections.size() - 1), entry.line, PlaceIn(files.back().text, entry.key()),
                     sourcePlace, translationPlace, sourceSpace, translationSpace});
  }
}

void CheckRun::Impl::CompareWithReference(const EntryTable& table, const TextChecks::Options& options,
                                          const std::unordered_set<std::string>& placed, FoundInFile& findings) {
  const std::string& file = FileName();
  // What the reference has: every key of its form sections and [Strings]
  // (but the placeholder a new file's [Strings] holds) must be there.
  for (const SectionEntries& source : reference->Sections()) {
    if (!LF::RulesOf(LF::SectionKindOf(source.name)).holdsTexts) continue;
    const auto isUnit = [&](const EntryInfo& e) { return LF::IsTranslationUnit(source.name, e.key()); };
    const SectionEntries* own = table.Find(source.name);
    if (!own) {
      if (std::any_of(source.entries.begin(), source.entries.end(), isUnit)) {
        findings.Add({file, 0, Severity::Error, "section [" + std::string(source.name) + "] of the reference is missing",
                      CheckName(CheckId::MissingSection), std::string(source.name), {}});
      }
      continue;
    }
    const bool freeStrings = LF::SectionKindOf(source.name) == LF::SectionKind::FreeStrings;
    const bool context = LF::SectionKindOf(source.name) == LF::SectionKind::Context;
    if (freeStrings) ComparePluralTexts(source, *own, options, findings);
    // A tr() plural text's variants are the file's language's (the plural
    // check names a lacking one): only a text with none is missing.
    LF::PluralTextKeys ownPlurals;
    std::unordered_set<std::string> reportedPlurals;
    if (context) {
      for (const EntryInfo& entry : own->entries) ownPlurals.Add(entry.key(), true);
    }
    for (const EntryInfo& entry : source.entries) {
      if (!isUnit(entry)) continue;
      // Plural variants are compared above, by the file's language.
      if (const auto variant = LF::ParseFreeStringKey(entry.key()); freeStrings && variant && variant->category) continue;
      if (const auto key = context ? LF::ParseContextKey(entry.key()) : std::nullopt; key && key->category) {
        const std::string_view id = entry.key().substr(0, entry.key().rfind('['));
        if (!ownPlurals.Find(id) && !own->Find(id) && reportedPlurals.insert(LowerCase(id)).second) {
          findings.Add({file, own->headerLine, Severity::Error,
                        "[" + std::string(own->name) + "] lacks the plural text " + Quoted(id) + " (" +
                            against.reference->name + ":" + std::to_string(entry.line) + ")",
                        CheckName(CheckId::MissingKey), std::string(own->name), std::string(id)});
        }
        continue;
      }
      const EntryInfo* translated = own->Find(entry.key());
      if (!translated) {
        findings.Add({file, own->headerLine, Severity::Error,
                      "[" + std::string(own->name) + "] lacks " + Quoted(entry.key()) + " (" + against.reference->name +
                          ":" + std::to_string(entry.line) + ")",
                      CheckName(CheckId::MissingKey), std::string(own->name), std::string(entry.key())});
        continue;
      }
      if (context) continue;  // its source is its key: CheckContextTexts
      TextChecks::Options textOptions = options;
      textOptions.guessLength = placed.empty() || !placed.count(SectionAndKey(own->name, entry.key()));
      CompareTexts(*own, *translated, TextOf(entry.value(), referenceEscapes), std::move(textOptions), findings);
    }
  }
  // What the file has beyond the reference. [Strings] holds the
  // application's own texts, which a saved form does not list.
  for (const SectionEntries& own : table.Sections()) {
    if (!LF::RulesOf(LF::SectionKindOf(own.name)).followsReference) continue;
    const SectionEntries* source = reference->Find(own.name);
    if (!source) {
      findings.Add({file, own.headerLine, Severity::Warning,
                    "section [" + std::string(own.name) + "] is not in the reference", CheckName(CheckId::UnknownSection),
                    std::string(own.name), {}});
      continue;
    }
    // Looking for the nearest key compares with every key of the section:
    // past a budget (files of tens of thousands of keys, most of them gone)
    // no key is named, so that checking stays linear in the file's size.
    const auto unknown = std::count_if(own.entries.begin(), own.entries.end(),
                                       [&](const EntryInfo& entry) { return !source->Find(entry.key()); });
    const bool nameNearest = static_cast<double>(unknown) * static_cast<double>(source->entries.size()) <= kNearestKeyBudget;
    LF::PluralTextKeys sourcePlurals;
    const bool context = LF::SectionKindOf(own.name) == LF::SectionKind::Context;
    if (context) {
      for (const EntryInfo& entry : source->entries) sourcePlurals.Add(entry.key(), true);
    }
    for (const EntryInfo& entry : own.entries) {
      if (source->Find(entry.key())) continue;
      // A variant of the file's language for a plural text the reference has.
      if (const auto key = context ? LF::ParseContextKey(entry.key()) : std::nullopt;
          key && key->category && sourcePlurals.Find(entry.key().substr(0, entry.key().rfind('[')))) {
        continue;
      }
      const std::string nearest = nameNearest ? NearestKey(*source, entry.key()) : std::string();
      if (!nearest.empty()) {
        findings.Add({file, entry.line, Severity::Error,
                      "key " + Quoted(entry.key()) + " is not in the reference: a typo of " + Quoted(nearest) + "?",
                      CheckName(CheckId::KeyTypo), std::string(own.name), std::string(entry.key())});
      } else {
        findings.Add({file, entry.line, Severity::Warning,
                      "key " + Quoted(entry.key()) + " is not in the reference (obsolete: lgtool update moves it away)",
                      CheckName(CheckId::ObsoleteKey), std::string(own.name), std::string(entry.key())});
      }
    }
  }
}

void CheckRun::Impl::ComparePluralTexts(const SectionEntries& source, const SectionEntries& own,
                                        const TextChecks::Options& options, FoundInFile& findings) {
  // A variant the language never uses is never shown (the plural check
  // names it): its text is not compared.
  const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(pluralLanguage.locale);
  LF::PluralTextKeys sourceTexts, ownTexts;
  for (const EntryInfo& entry : source.entries) sourceTexts.Add(entry.key());
  for (const EntryInfo& entry : own.entries) ownTexts.Add(entry.key());
  for (const LF::PluralTextKeys::Text& text : sourceTexts.Texts()) {
    const auto sourceVariant = [&](LF::PluralCategory category) {
      return source.Find(LF::FormatFreeStringKey(text.id, category));
    };
    const EntryInfo* first = sourceVariant(text.categories.front());
    const LF::PluralTextKeys::Text* translated = ownTexts.Find(text.id);
    if (!translated) {
      // The plain entry alone is a translation too: every number shows it.
      if (!own.Find(text.id)) {
        findings.Add({FileName(), own.headerLine, Severity::Error,
                      "[" + std::string(own.name) + "] lacks the plural text " + Quoted(text.id) + " (" +
                          against.reference->name + ":" + std::to_string(first->line) + ")",
                      CheckName(CheckId::MissingKey), std::string(own.name), text.id});
      }
      continue;
    }
    for (const LF::PluralCategory category : translated->categories) {
      if (std::find(used.begin(), used.end(), category) == used.end()) continue;
      const EntryInfo* sourceText = sourceVariant(category);
      if (!sourceText && text.Has(LF::PluralCategory::Other)) sourceText = sourceVariant(LF::PluralCategory::Other);
      if (!sourceText) sourceText = first;
      TextChecks::Options variantOptions = options;
      variantOptions.countMayBeLeftOut = LF::HoldsOneNumberOnly(pluralLanguage.locale, category);
      CompareTexts(own, *own.Find(LF::FormatFreeStringKey(translated->id, category)),
                   TextOf(sourceText->value(), referenceEscapes), std::move(variantOptions), findings, false);
    }
  }
}

void CheckRun::Impl::CheckContextTexts(const EntryTable& table, const TextChecks::Options& options,
                                       const std::unordered_set<std::string>& placed, FoundInFile& findings) {
  const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(pluralLanguage.locale);
  // A file in the source language may leave a tr() text empty: the
  // program then shows its source.
  const auto languageOf = [](std::string_view locale) { return LowerCase(locale.substr(0, locale.find_first_of("_-."))); };
  const bool inSourceLanguage =
      !options.locale.empty() && languageOf(options.locale) == languageOf(sourceLocale.empty() ? "en" : sourceLocale);
  for (const SectionEntries& section : table.Sections()) {
    if (LF::SectionKindOf(section.name) != LF::SectionKind::Context) continue;
    // The texts with an access key: most are a menu's items or a dialog's
    // buttons, whose shown texts must differ where their sources do. A
    // context with more of them than a window has is no one window's.
    std::vector<std::size_t> withAccessKeys;  // the first kMostSiblings of them: more are no group
    std::size_t accessKeyTexts = 0;
    for (const EntryInfo& entry : section.entries) {
      std::optional<std::string> source = LF::UnitSourceText(section.name, entry.key(), std::nullopt);
      if (!source) continue;  // the key check names it
      if (inSourceLanguage && entry.value().empty()) continue;
      const std::optional<LF::ContextKey> key = LF::ParseContextKey(entry.key());
      TextChecks::Options textOptions = options;
      textOptions.guessLength = placed.empty() || !placed.count(SectionAndKey(section.name, entry.key()));
      if (key->category) {
        // A variant the language never uses is never shown (the plural
        // check names it).
        if (std::find(used.begin(), used.end(), *key->category) == used.end()) continue;
        textOptions.countMayBeLeftOut = LF::HoldsOneNumberOnly(pluralLanguage.locale, *key->category);
      }
      // Without escapes the source is the key's start: a view, not a copy.
      const std::string_view start = entry.key().substr(0, std::min(entry.key().size(), source->size()));
      const std::string_view sourceText = start == *source ? start : std::string_view(resolved.emplace_back(std::move(*source)));
      const std::size_t before = texts.size();
      CompareTexts(section, entry, sourceText, std::move(textOptions), findings, !key->category);
      if (texts.size() > before && UiText::AccessKeyOf(sourceText) && ++accessKeyTexts <= kMostSiblings) {
        withAccessKeys.push_back(before);
      }
    }
    if (accessKeyTexts > 1 && accessKeyTexts <= kMostSiblings) siblingGroups.push_back(std::move(withAccessKeys));
  }
}

// ---- against the window ----------------------------------------------------------

void CheckRun::Impl::CheckSiblings(const EntryTable& table, const std::string& sectionName,
                                   const std::vector<std::vector<std::string>>& groups,
                                   const std::unordered_map<const EntryInfo*, std::size_t>& textOf, FoundInFile& findings) {
  const SectionEntries* section = table.Find(sectionName);
  if (!section) return;
  for (const std::vector<std::string>& group : groups) {
    std::map<std::string, const EntryInfo*> taken;  // access key -> first text with it
    std::vector<std::size_t> members;
    for (const std::string& key : group) {
      const EntryInfo* text = section->Find(key);
      if (!text) continue;
      if (const auto found = textOf.find(text); found != textOf.end()) members.push_back(found->second);
      const std::optional<std::string> accessKey = UiText::AccessKeyOf(text->value());
      if (!accessKey) continue;
      const auto [first, isNew] = taken.try_emplace(*accessKey, text);
      if (!isNew) {
        findings.Add({FileName(), text->line, Severity::Error,
                      "access key " + Quoted(*accessKey) + " of " + Quoted(text->value()) + " is also that of " +
                          Quoted(first->second->value()) + " (line " + std::to_string(first->second->line) +
                          ") in the same menu or container",
                      CheckName(CheckId::AccessKeyClash), std::string(section->name), std::string(text->key())});
      }
    }
    if (members.size() > 1) siblingGroups.push_back(std::move(members));
  }
}

void CheckRun::Impl::CheckWindows(const EntryTable& table, const std::vector<WindowFit>& fits, FoundInFile& findings) {
  if (against.outlines.empty() && fits.empty()) return;
  // The texts of this file checked against the reference, by entry.
  std::unordered_map<const EntryInfo*, std::size_t> textOf;
  for (std::size_t i = texts.size(); i-- > 0 && FileOf(texts[i]) == files.size() - 1;) {
    if (const EntryInfo* entry = table.Find(SectionOf(texts[i]), KeyOf(texts[i]))) {
      textOf.emplace(entry, i);
    }
  }
  for (const FormOutline& outline : against.outlines) {
    CheckSiblings(table, outline.formName, outline.siblingGroups, textOf, findings);
  }
  for (const WindowFit& fit : fits) {
    if (!fit.error.empty()) {
      findings.Add({FileName(), 0, Severity::Warning, "the window cannot be measured: " + fit.error, CheckName(CheckId::Fit), {}, {}});
      continue;
    }
    CheckSiblings(table, fit.section, fit.siblingGroups, textOf, findings);
    const SectionEntries* section = table.Find(fit.section);
    for (const CutText& cut : fit.cut) {
      const EntryInfo* entry = section ? section->Find(cut.key) : nullptr;
      findings.Add({FileName(), entry ? entry->line : 0, against.strict ? Severity::Error : Severity::Warning,
                    Quoted(entry ? entry->value() : std::string_view(cut.key)) + " is cut in " + cut.where + ": needs " +
                        std::to_string(cut.needed) + " px, has " + std::to_string(cut.available) + " px",
                    CheckName(CheckId::Fit), fit.section, cut.key});
    }
  }
}

CheckRun::CheckRun(CheckAgainst against) : impl_(std::make_unique<Impl>()) {
  impl_->against = std::move(against);
  if (const LanguageText* reference = impl_->against.reference) {
    impl_->reference.emplace(std::string_view(reference->text));
    impl_->referenceEscapes = LF::UsesEscapesIn(reference->text);
    // The reference's language is the one its header names; a fresh save
    // names none, and its texts are then taken as English.
    if (const EntryInfo* locale = impl_->reference->Find(LF::kHeaderSection, LF::kLocaleKey)) {
      impl_->sourceLocale = locale->value();
    }
  }
}

// Defaulted here, where Impl is a complete type, as destroying impl_ requires.
CheckRun::~CheckRun() = default;

void CheckRun::Impl::CheckEntries(const LanguageText& file, const std::vector<WindowFit>& fits, Findings& findings,
                                  FoundInFile& found) {
  const EntryTable table(std::string_view(file.text));
  CheckHeader(file.name, table, findings);
  pluralLanguage = PluralLanguageOf(table);
  CheckPluralTexts(file.name, table, pluralLanguage, findings);
  CheckStateSections(file.name, table, fileEscapes, findings);

  TextChecks::Options options;
  options.keptWords = against.keptWords;
  options.sourceLocale = sourceLocale;
  const EntryInfo* locale = table.Find(LF::kHeaderSection, LF::kLocaleKey);
  const EntryInfo* charset = table.Find(LF::kHeaderSection, LF::kFontCharsetKey);
  options.locale = LF::LanguageLocale(locale ? locale->value() : std::string_view(),
                                      LF::CharsetFromName(charset ? charset->value() : std::string_view()));
  files.back().language = options.locale.empty() ? "file:" + file.name : LowerCase(options.locale);

  std::unordered_set<std::string> placed;
  for (const WindowFit& fit : fits) {
    for (const std::string& key : fit.placedKeys) placed.insert(SectionAndKey(fit.section, key));
  }
  // Every entry may be kept for the checks across texts: room for all at once.
  std::size_t entries = 0;
  for (const SectionEntries& section : table.Sections()) entries += section.entries.size();
  texts.reserve(texts.size() + entries);
  if (reference) CompareWithReference(table, options, placed, found);
  CheckContextTexts(table, options, placed, found);
  CheckWindows(table, fits, found);
}

void CheckRun::Check(const LanguageText& file, const std::vector<WindowFit>& fits, Findings& findings) {
  Impl& run = *impl_;
  run.files.push_back({file.name, file.text, {}, std::make_unique<IgnoreComments>(file, findings)});
  run.fileEscapes = LF::UsesEscapesIn(file.text);
  CheckLines(file, findings);
  // The findings against the reference and the windows wait until the
  // file's entry table is gone: they then take the room it had.
  FoundInFile found(file.text, run.FileName(), findings);
  run.CheckEntries(file, fits, findings, found);
  found.HandOn();
}

void CheckRun::Finish(Findings& findings) {
  Impl& run = *impl_;
  // The checks across texts read the files' texts alone: the reference's
  // entry table (some 40 bytes an entry) gives its room to theirs.
  run.reference.reset();
  const auto textAt = [&run](std::size_t i) { return run.Shown(i); };
  const auto where = [&run](const Impl::Text& t) {
    return (run.files.size() > 1 ? run.files[run.FileOf(t)].name + ":" : std::string("line ")) + std::to_string(t.line);
  };
  for (const TextChecks::TextPair& pair : TextChecks::FindInconsistentTranslations(run.texts.size(), textAt)) {
    const Impl::Text& t = run.texts[pair.text];
    const Impl::Text& other = run.texts[pair.other];
    findings.Add({run.files[run.FileOf(t)].name, t.line, Severity::Warning,
                  Quoted(run.Shown(pair.text).source) + " is translated " + Quoted(run.Shown(pair.text).translation) + " here, " +
                      Quoted(run.Shown(pair.other).translation) + " at " + where(other),
                  CheckName(CheckId::Inconsistent), std::string(run.SectionOf(t)), std::string(run.KeyOf(t))});
  }
  for (const TextChecks::TextPair& pair : TextChecks::FindSiblingsReadingAlike(textAt, run.siblingGroups)) {
    const Impl::Text& t = run.texts[pair.text];
    const Impl::Text& other = run.texts[pair.other];
    findings.Add({run.files[run.FileOf(t)].name, t.line, Severity::Warning,
                  Quoted(run.Shown(pair.text).translation) + " reads like " + Quoted(run.Shown(pair.other).translation) +
                      " (line " + std::to_string(other.line) + ") beside it, while the reference's " +
                      Quoted(run.Shown(pair.text).source) + " and " + Quoted(run.Shown(pair.other).source) + " differ",
                  CheckName(CheckId::SiblingSameText), std::string(run.SectionOf(t)), std::string(run.KeyOf(t))});
  }
  // The translator's ignore comments, then the order of files and lines.
  std::unordered_map<std::string, std::size_t> rank;
  for (std::size_t i = 0; i < run.files.size(); ++i) rank.try_emplace(run.files[i].name, i);
  // (Reading every finding back when none is silenced would cost a pass.)
  if (std::any_of(run.files.begin(), run.files.end(), [](const Impl::CheckedFile& f) { return !f.ignores->Empty(); })) {
    findings.KeepIf([&](const Finding& f) {
      const auto found = rank.find(f.file);
      return f.check.empty() || found == rank.end() || !run.files[found->second].ignores->Silences(f.line, f.check);
    });
  }
  findings.SortByFileAndLine([&rank](const std::string& file) {
    const auto found = rank.find(file);
    return found == rank.end() ? rank.size() : found->second;
  });
}

// ---- the form definition's outline -----------------------------------------------

namespace {
// Walks the object tree and adds a group for each object with at least two named children. Inner
// groups come first: if a form holds A and B, and B holds C and D, the result is C and D, then A
// and B.
void AddGroups(const TDefObject& object, std::vector<std::vector<std::string>>& groups) {
  std::vector<std::string> children;
  for (const TDefObject& child : object.Children) {
    // The key is built from the name without looking whether the object has a caption;
    // CheckSiblings later skips keys the file does not have.
    if (!child.Name.empty()) children.push_back(child.Name + ".Caption");
    AddGroups(child, groups);
  }
  if (children.size() > 1) groups.push_back(std::move(children));
}
}  // namespace

FormOutline ReadFormOutline(const std::string& path) {
  const std::optional<std::string> text = ReadFileContent(path);
  if (!text) throw ToolFailure("cannot read " + path);
  try {
    const TDefObject root = ParseFormDefinition(*text, path);
    FormOutline outline{root.Name, {}};
    AddGroups(root, outline.siblingGroups);
    return outline;
  } catch (const Exception& e) {
    throw ToolFailure(e.Message());
  }
}

void CheckFile(const LanguageText& file, const CheckAgainst& against, Findings& findings) {
  CheckRun run(against);
  run.Check(file, {}, findings);
  run.Finish(findings);
}
