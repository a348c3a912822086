#include "language_check.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "LanguageFileRules.h"
#include "entry_table.h"
#include "exceptions.h"
#include "file_content.h"
#include "formparser.h"
#include "sysutils.h"
#include "text_encoding.h"
#include "text_rules.h"

namespace LF = LanguageFile;

namespace {
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// ---- the file alone ---------------------------------------------------------

void CheckHeaderValue(const std::string& file, const EntryInfo& entry, Findings& findings) {
  const std::optional<LF::HeaderFinding> finding = LF::HeaderEntryProblem(entry.key, entry.value);
  if (!finding) return;
  if (finding->warning) {
    findings.Warning(file, entry.line, finding->message);
  } else {
    findings.Error(file, entry.line, finding->message);
  }
}

// Why an entry's key cannot be read as its section's kind intends.
std::string KeyFinding(LF::SectionKind kind, std::string_view key) {
  const std::string problem = LF::KeyProblem(kind, key);
  if (problem.empty()) return {};
  if (kind == LF::SectionKind::Window) return "key " + Quoted(key) + " cannot reach a text: " + problem;
  return "key " + Quoted(key) + " of " + LF::RulesOf(kind).description + ": " + problem;
}

void CheckHeader(const std::string& file, const EntryTable& table, Findings& findings) {
  const SectionEntries* header = table.Find(LF::kHeaderSection);
  if (!header) {
    findings.Error(file, 0, "no [General] section: the file has no title");
    return;
  }
  if (!header->Find(LF::kTitleKey)) findings.Error(file, header->headerLine, "[General] has no Title");
  for (const EntryInfo& entry : header->entries) CheckHeaderValue(file, entry, findings);
}

// The lines the reader skips or ignores, keys that lead nowhere, bytes that
// are no text in the file's encoding; a file that is not UTF-8.
void CheckLines(const LoadedFile& file, Findings& findings) {
  const bool escapes = LF::UsesEscapes(file.document);
  if (file.encoding != Encoding::TextEncoding::Utf8()) {
    findings.Warning(file.name, 0, "the file is in " + file.encoding.Name() +
                                       ", not UTF-8 (lgtool convert --to utf-8 rewrites it)");
  }
  bool utf8Reported = false;
  std::unordered_map<std::string, int> sectionLines;  // lower-cased name -> first header line
  std::unordered_map<std::string, int> keyLines;      // keys of the current section -> first line
  bool inSection = false, repeatedSection = false;
  LF::SectionKind kind = LF::SectionKind::Window;
  file.document.ForEachLineView([&](const IniLineView& line) {
    if (!utf8Reported && !file.exact && line.text.find(Encoding::kReplacementCharacter) != std::string_view::npos) {
      findings.Error(file.name, line.number,
                     "bytes that are no text in " + file.encoding.Name() + " (the first of the file's such lines)");
      utf8Reported = true;
    }
    switch (line.kind) {
      case IniLineKind::Blank:
      case IniLineKind::Comment:
        return;
      case IniLineKind::Other:
        findings.Error(file.name, line.number, "neither a section, an entry (no \"=\") nor a comment: ignored");
        return;
      case IniLineKind::SectionHeader: {
        inSection = true;
        keyLines.clear();
        kind = LF::SectionKindOf(line.section);
        if (line.text.find(']') == std::string_view::npos) {
          findings.Error(file.name, line.number, "section header without \"]\"");
        } else if (line.section.empty()) {
          findings.Error(file.name, line.number, "section without a name");
        } else if (const std::string problem = LF::SectionNameProblem(line.section); !problem.empty()) {
          findings.Error(file.name, line.number, "section [" + std::string(line.section) + "]: " + problem);
        }
        const auto [first, isNew] = sectionLines.try_emplace(LowerCase(line.section), line.number);
        repeatedSection = !isNew;
        if (repeatedSection) {
          findings.Error(file.name, line.number,
                         "section [" + std::string(line.section) + "] appears again (first on line " +
                             std::to_string(first->second) + "): its lines are ignored");
        }
        return;
      }
      case IniLineKind::Entry: {
        if (!inSection) {
          findings.Error(file.name, line.number, "entry before the first section: ignored");
          return;
        }
        if (repeatedSection) return;  // reported with its header
        if (line.key.empty()) {
          findings.Error(file.name, line.number, "entry without a key");
          return;
        }
        const auto [first, isNew] = keyLines.try_emplace(LowerCase(line.key), line.number);
        if (!isNew) {
          findings.Error(file.name, line.number,
                         "key " + Quoted(line.key) + " appears again (first on line " + std::to_string(first->second) +
                             ", which wins): this line is ignored");
          return;
        }
        if (const std::string problem = KeyFinding(kind, line.key); !problem.empty()) {
          findings.Error(file.name, line.number, problem);
        }
        if (escapes) {
          if (const std::string problem = LF::EscapeProblem(line.value); !problem.empty()) {
            findings.Error(file.name, line.number, "the text of " + Quoted(line.key) + " reads as empty: " + problem);
          }
        }
        return;
      }
    }
  });
}

// ---- against the reference --------------------------------------------------

constexpr double kNearestKeyBudget = 1e6;  // key comparisons per section

// The reference's key nearest to key (at most two edits away), or "".
std::string NearestKey(const SectionEntries& reference, std::string_view key) {
  std::string nearest;
  int best = 3;
  for (const EntryInfo& candidate : reference.entries) {
    const int distance = EditDistanceUpTo(key, candidate.key, 2);
    if (distance < best) {
      best = distance;
      nearest = candidate.key;
    }
  }
  return nearest;
}

std::string Joined(const std::vector<std::string>& items) {
  if (items.empty()) return "none";
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : " ") + item;
  return out;
}

void CompareTexts(const std::string& file, const EntryInfo& entry, const EntryInfo& source, bool sameText,
                  Findings& findings) {
  if (entry.value.empty()) {
    if (!source.value.empty()) findings.Warning(file, entry.line, "untranslated: " + Quoted(entry.key) + " is empty");
    return;
  }
  if (sameText && entry.value == source.value) {
    findings.Warning(file, entry.line, "same text as the reference: " + Quoted(entry.value));
  }
  // A translation may add an access key its source lacks (a menu's design
  // texts may have none: "语言(&L)"), as msgfmt --check-accelerators allows;
  // --form then finds it if it clashes within its menu.
  if (AccessKeyOf(source.value) && !AccessKeyOf(entry.value)) {
    findings.Error(file, entry.line, "no access key (\"&\"), while the reference's " + Quoted(source.value) + " has one");
  }
  const std::vector<std::string> placeholders = PlaceholdersOf(entry.value), expected = PlaceholdersOf(source.value);
  if (placeholders != expected) {
    findings.Error(file, entry.line,
                   "placeholders " + Joined(placeholders) + " differ from the reference's " + Joined(expected));
  }
}

void CompareWithReference(const std::string& file, const EntryTable& table, const LoadedFile& referenceFile,
                          const EntryTable& reference, bool sameText, Findings& findings) {
  // What the reference has: every key of its form sections and [Strings]
  // (but the placeholder a new file's [Strings] holds) must be there.
  for (const SectionEntries& source : reference.Sections()) {
    if (!LF::RulesOf(LF::SectionKindOf(source.name)).holdsTexts) continue;
    const auto isUnit = [&](const EntryInfo& e) { return LF::IsTranslationUnit(source.name, e.key); };
    const SectionEntries* own = table.Find(source.name);
    if (!own) {
      if (std::any_of(source.entries.begin(), source.entries.end(), isUnit)) {
        findings.Error(file, 0, "section [" + std::string(source.name) + "] of the reference is missing");
      }
      continue;
    }
    for (const EntryInfo& entry : source.entries) {
      if (!isUnit(entry)) continue;
      const EntryInfo* translated = own->Find(entry.key);
      if (!translated) {
        findings.Error(file, own->headerLine,
                       "[" + std::string(own->name) + "] lacks " + Quoted(entry.key) + " (" + referenceFile.name + ":" +
                           std::to_string(entry.line) + ")");
      } else {
        CompareTexts(file, *translated, entry, sameText, findings);
      }
    }
  }
  // What the file has beyond the reference. [Strings] holds the
  // application's own texts, which a saved form does not list.
  for (const SectionEntries& own : table.Sections()) {
    if (!LF::RulesOf(LF::SectionKindOf(own.name)).followsReference) continue;
    const SectionEntries* source = reference.Find(own.name);
    if (!source) {
      findings.Warning(file, own.headerLine, "section [" + std::string(own.name) + "] is not in the reference");
      continue;
    }
    // Looking for the nearest key compares with every key of the section:
    // past a budget (files of tens of thousands of keys, most of them gone)
    // no key is named, so that checking stays linear in the file's size.
    const auto unknown = std::count_if(own.entries.begin(), own.entries.end(),
                                       [&](const EntryInfo& entry) { return !source->Find(entry.key); });
    const bool nameNearest = static_cast<double>(unknown) * static_cast<double>(source->entries.size()) <= kNearestKeyBudget;
    for (const EntryInfo& entry : own.entries) {
      if (source->Find(entry.key)) continue;
      const std::string nearest = nameNearest ? NearestKey(*source, entry.key) : std::string();
      if (!nearest.empty()) {
        findings.Error(file, entry.line,
                       "key " + Quoted(entry.key) + " is not in the reference: a typo of " + Quoted(nearest) + "?");
      } else {
        findings.Warning(file, entry.line,
                         "key " + Quoted(entry.key) + " is not in the reference (obsolete: lgtool update moves it away)");
      }
    }
  }
}

// ---- against the form definition ------------------------------------------

void AddGroups(const TDefObject& object, std::vector<std::vector<std::string>>& groups) {
  std::vector<std::string> children;
  for (const TDefObject& child : object.Children) {
    if (!child.Name.empty()) children.push_back(child.Name);
    AddGroups(child, groups);
  }
  if (children.size() > 1) groups.push_back(std::move(children));
}

void CheckAccessKeys(const std::string& file, const EntryTable& table, const FormOutline& form, Findings& findings) {
  const SectionEntries* section = table.Find(form.formName);
  if (!section) return;
  for (const std::vector<std::string>& group : form.siblingGroups) {
    std::map<std::string, const EntryInfo*> taken;  // access key -> first text with it
    for (const std::string& name : group) {
      const EntryInfo* caption = section->Find(name + ".Caption");
      if (!caption) continue;
      const std::optional<std::string> key = AccessKeyOf(caption->value);
      if (!key) continue;
      const auto [first, isNew] = taken.try_emplace(*key, caption);
      if (!isNew) {
        findings.Error(file, caption->line,
                       "access key " + Quoted(*key) + " of " + Quoted(caption->value) + " is also that of " +
                           Quoted(first->second->value) + " (line " + std::to_string(first->second->line) +
                           ") in the same menu or container");
      }
    }
  }
}
}  // namespace

std::optional<FormOutline> ReadFormOutline(const std::string& path, std::string& error) {
  const std::optional<std::string> text = ReadFileContent(path);
  if (!text) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  try {
    const TDefObject root = ParseFormDefinition(*text, path);
    FormOutline outline{root.Name, {}};
    AddGroups(root, outline.siblingGroups);
    return outline;
  } catch (const Exception& e) {
    error = e.Message();
    return std::nullopt;
  }
}

void CheckFile(const LoadedFile& file, const CheckAgainst& against, Findings& findings) {
  const std::size_t firstFinding = findings.All().size();
  CheckLines(file, findings);
  const EntryTable table(file.document);
  CheckHeader(file.name, table, findings);
  if (against.reference) {
    CompareWithReference(file.name, table, *against.reference, EntryTable(against.reference->document),
                         against.sameText, findings);
  }
  if (against.form) CheckAccessKeys(file.name, table, *against.form, findings);
  findings.SortByLineFrom(firstFinding);
}
