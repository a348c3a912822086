#include "language_check.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "LanguageFileRules.h"
#include "access_keys.h"
#include "entry_table.h"
#include "exceptions.h"
#include "file_content.h"
#include "formparser.h"
#include "placeholders.h"
#include "section_kinds.h"
#include "sysutils.h"
#include "text_rules.h"

namespace LF = LanguageFile;

namespace {
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// ---- the file alone ---------------------------------------------------------

bool IsPlainNumberIn(std::string_view text, int low, int high) {
  if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const int value = std::stoi(std::string(text));
  return value >= low && value <= high;
}

// A locale name such as de, zh_CN or sr_Latn_RS.
bool IsLocaleName(std::string_view text) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t i = 0;
  while (i < text.size() && isLetter(text[i])) ++i;
  if (i < 2 || i > 3) return false;
  while (i < text.size()) {
    if (text[i] != '_' && text[i] != '-') return false;
    const std::size_t start = ++i;
    while (i < text.size() && (isLetter(text[i]) || (text[i] >= '0' && text[i] <= '9'))) ++i;
    if (i == start) return false;
  }
  return true;
}

void CheckHeaderValue(const std::string& file, const EntryInfo& entry, Findings& findings) {
  if (SameText(entry.key, LF::kTitleKey)) {
    if (entry.value.empty()) findings.Error(file, entry.line, "the title is empty: the language menu shows no name");
  } else if (SameText(entry.key, LF::kFontSizeKey)) {
    if (!IsPlainNumberIn(entry.value, 1, 200)) {
      findings.Error(file, entry.line, "FontSize " + Quoted(entry.value) + " is no whole number from 1 to 200");
    }
  } else if (SameText(entry.key, LF::kFontCharsetKey)) {
    bool named = false;
    for (int slot = 0; slot < 256 && !named; ++slot) named = SameText(LF::CharsetName(static_cast<TFontCharset>(slot)), entry.value);
    if (named) return;
    if (IsPlainNumberIn(entry.value, 0, 255)) {
      // Slots that hold a name do not hold their number: the reader then
      // falls back to DEFAULT_CHARSET.
      const std::string name = LF::CharsetName(static_cast<TFontCharset>(std::stoi(std::string(entry.value))));
      findings.Warning(file, entry.line, "FontCharset " + std::string(entry.value) + " reads as DEFAULT_CHARSET: write " + name);
    } else {
      findings.Error(file, entry.line,
                     "FontCharset " + Quoted(entry.value) + " is neither a charset name (such as ANSI_CHARSET) nor 0..255");
    }
  } else if (SameText(entry.key, "Locale")) {
    if (!IsLocaleName(entry.value)) {
      findings.Error(file, entry.line, "Locale " + Quoted(entry.value) + " is no locale name such as de or zh_CN");
    }
  } else if (!SameText(entry.key, LF::kFontNameKey)) {
    findings.Warning(file, entry.line, "unknown header key " + Quoted(entry.key) + ": it is not read");
  }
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
  if (file.encoding != Encoding::TextEncoding::Utf8()) {
    findings.Warning(file.name, 0, "the file is in " + file.encoding.Name() +
                                       ", not UTF-8 (lgtool convert --to utf-8 rewrites it)");
  }
  bool utf8Reported = false;
  std::unordered_map<std::string, int> sectionLines;  // lower-cased name -> first header line
  std::unordered_map<std::string, int> keyLines;      // keys of the current section -> first line
  bool inSection = false, repeatedSection = false;
  SectionKind kind = SectionKind::Form;
  file.document.ForEachLineView([&](const IniLineView& line) {
    if (!utf8Reported && !file.exact && line.text.find("\xEF\xBF\xBD") != std::string_view::npos) {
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
        kind = SectionKindOf(line.section);
        if (line.text.find(']') == std::string_view::npos) {
          findings.Error(file.name, line.number, "section header without \"]\"");
        } else if (line.section.empty()) {
          findings.Error(file.name, line.number, "section without a name");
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
        if (kind == SectionKind::Form) {
          const std::string problem = KeyPathProblem(line.key);
          if (!problem.empty()) {
            findings.Error(file.name, line.number, "key " + Quoted(line.key) + " cannot reach a text: " + problem);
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

// The sound placeholders' texts, sorted.
std::vector<std::string> PlaceholdersOf(std::string_view text) {
  std::vector<std::string> found;
  for (const UiText::Placeholder& placeholder : UiText::FindPlaceholders(text)) {
    if (placeholder.problem.empty()) found.emplace_back(placeholder.In(text));
  }
  std::sort(found.begin(), found.end());
  return found;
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
  const bool hasKey = UiText::AccessKeyOf(entry.value).has_value(), sourceHasKey = UiText::AccessKeyOf(source.value).has_value();
  if (sourceHasKey && !hasKey) {
    findings.Error(file, entry.line, "no access key (\"&\"), while the reference's " + Quoted(source.value) + " has one");
  } else if (!sourceHasKey && hasKey) {
    findings.Error(file, entry.line, "an access key (\"&\"), while the reference's " + Quoted(source.value) + " has none");
  }
  const std::vector<std::string> placeholders = PlaceholdersOf(entry.value), expected = PlaceholdersOf(source.value);
  if (placeholders != expected) {
    findings.Error(file, entry.line,
                   "placeholders " + Joined(placeholders) + " differ from the reference's " + Joined(expected));
  }
}

bool IsPlaceholderEntry(SectionKind kind, const EntryInfo& entry) {
  return kind == SectionKind::Strings && SameText(entry.key, LF::kPlaceholderKey);
}

void CompareWithReference(const std::string& file, const EntryTable& table, const LoadedFile& referenceFile,
                          const EntryTable& reference, bool sameText, Findings& findings) {
  // What the reference has: every key of its form sections and [Strings]
  // (but the placeholder a new file's [Strings] holds) must be there.
  for (const SectionEntries& source : reference.Sections()) {
    const SectionKind kind = SectionKindOf(source.name);
    if (kind != SectionKind::Form && kind != SectionKind::Strings) continue;
    const SectionEntries* own = table.Find(source.name);
    if (!own) {
      if (std::any_of(source.entries.begin(), source.entries.end(), [&](const EntryInfo& e) { return !IsPlaceholderEntry(kind, e); })) {
        findings.Error(file, 0, "section [" + std::string(source.name) + "] of the reference is missing");
      }
      continue;
    }
    for (const EntryInfo& entry : source.entries) {
      if (IsPlaceholderEntry(kind, entry)) continue;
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
    if (SectionKindOf(own.name) != SectionKind::Form) continue;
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
      const std::optional<std::string> key = UiText::AccessKeyOf(caption->value);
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
