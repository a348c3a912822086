#include "language_update.h"

#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "LanguageFileRules.h"
#include "entry_table.h"
#include "exceptions.h"
#include "plural_check.h"
#include "plural_rules.h"
#include "file_content.h"
#include "sysutils.h"
#include "text_encoding.h"

namespace LF = LanguageFile;

namespace {
constexpr std::string_view kLineEnd = "\r\n";

// Views into the file's or the reference's document, or the plan's own keys.
struct NewEntry {
  std::string_view key, value;
};

// What the update does to each section, by lower-cased section name.
struct Plan {
  std::map<std::string, std::set<std::string>> dropped;          // keys whose entry lines go
  std::map<std::string, std::vector<NewEntry>> appended;         // entries added after the last one
  std::vector<std::pair<std::string, std::vector<NewEntry>>> newSections;  // name and entries, in order
  std::unordered_map<std::string, std::size_t> newSectionOf;     // lowered name -> place in newSections
  std::unordered_set<std::string> emptied;                       // sections that go whole
  std::deque<std::string> madeKeys;                              // plural variants the entries view
  UpdateCounts counts;
};

std::string EntryLine(const NewEntry& entry) { return std::string(entry.key) + "=" + IniDocument::StoredValue(entry.value); }

// Entries to append to a section: into it when the file has it, else into a
// new section at the end (kept in the order first asked for).
void Append(Plan& plan, const EntryTable& file, std::string_view section, NewEntry entry) {
  if (file.Find(section)) {
    plan.appended[LowerCase(section)].push_back(std::move(entry));
    return;
  }
  const auto [at, added] = plan.newSectionOf.try_emplace(LowerCase(section), plan.newSections.size());
  if (added) plan.newSections.push_back({std::string(section), {}});
  plan.newSections[at->second].second.push_back(std::move(entry));
}

// The keys of the reference's section the file needs, in the reference's
// order: a plural text needs one variant per category of the file's
// language (whatever the reference's has), where its first variant stands.
// The keys made for them are kept in made.
std::vector<std::string_view> WantedKeys(const SectionEntries& source, const std::vector<LF::PluralCategory>& used,
                                         std::deque<std::string>& made) {
  const bool freeStrings = LF::SectionKindOf(source.name) == LF::SectionKind::FreeStrings;
  std::unordered_set<std::string> pluralTexts;  // lower-cased identifiers done
  std::vector<std::string_view> keys;
  for (const EntryInfo& entry : source.entries) {
    const auto freeString = freeStrings ? LF::ParseFreeStringKey(entry.key) : std::nullopt;
    if (!freeString || !freeString->category) {
      keys.push_back(entry.key);
    } else if (pluralTexts.insert(LowerCase(freeString->id)).second) {
      for (const LF::PluralCategory category : used) {
        keys.push_back(made.emplace_back(LF::FormatFreeStringKey(freeString->id, category)));
      }
    }
  }
  return keys;
}

Plan MakePlan(const EntryTable& file, const EntryTable& reference) {
  Plan plan;
  const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(PluralLanguageOf(file).locale);
  // Keys the reference has: kept, restored from [Obsolete:...], or added.
  for (const SectionEntries& source : reference.Sections()) {
    if (!LF::RulesOf(LF::SectionKindOf(source.name)).holdsTexts) continue;
    const SectionEntries* own = file.Find(source.name);
    const std::string obsoleteName = LF::RetiredSectionFor(source.name);
    const SectionEntries* obsolete = file.Find(obsoleteName);
    for (const std::string_view key : WantedKeys(source, used, plan.madeKeys)) {
      if (!LF::IsTranslationUnit(source.name, key)) continue;
      if (own && own->Find(key)) {
        ++plan.counts.kept;
      } else if (const EntryInfo* old = obsolete ? obsolete->Find(key) : nullptr) {
        plan.dropped[LowerCase(obsoleteName)].insert(LowerCase(key));
        Append(plan, file, source.name, {old->key, old->value});
        ++plan.counts.restored;
      } else {
        Append(plan, file, source.name, {key, ""});
        ++plan.counts.added;
      }
    }
  }
  // Keys of the reference's window (and context) sections that it no
  // longer has.
  for (const SectionEntries& own : file.Sections()) {
    if (!LF::RulesOf(LF::SectionKindOf(own.name)).followsReference) continue;
    const SectionEntries* source = reference.Find(own.name);
    if (!source) continue;
    const std::string obsoleteName = LF::RetiredSectionFor(own.name);
    for (const EntryInfo& entry : own.entries) {
      if (source->Find(entry.key)) continue;
      plan.dropped[LowerCase(own.name)].insert(LowerCase(entry.key));
      // An older obsolete text of the key gives way to this one.
      if (const SectionEntries* obsolete = file.Find(obsoleteName); obsolete && obsolete->Find(entry.key)) {
        plan.dropped[LowerCase(obsoleteName)].insert(LowerCase(entry.key));
      }
      Append(plan, file, obsoleteName, {entry.key, entry.value});
      ++plan.counts.obsoleted;
    }
  }
  // An [Obsolete:...] section left without entries goes altogether, and so
  // does a translation-context section all of whose keys were retired (its
  // context is gone).
  for (const SectionEntries& own : file.Sections()) {
    const LF::SectionKind kind = LF::SectionKindOf(own.name);
    if (kind != LF::SectionKind::Retired && kind != LF::SectionKind::Context) continue;
    if (own.entries.empty()) continue;
    const std::string name = LowerCase(own.name);
    const auto dropped = plan.dropped.find(name);
    if (dropped != plan.dropped.end() && dropped->second.size() == own.entries.size() && !plan.appended.count(name)) {
      plan.emptied.insert(name);
    }
  }
  return plan;
}

// Where appended entries go: after the section's last entry line (or its
// header), by section and line number.
std::unordered_map<std::string, int> InsertionLines(const IniDocument& file) {
  std::unordered_map<std::string, int> after;
  std::string current;
  bool counted = false;  // in the first section of its name
  file.ForEachLineView([&](const IniLineView& line) {
    if (line.kind == IniLineKind::SectionHeader) {
      current = LowerCase(line.section);
      counted = after.try_emplace(current, line.number).second;
    } else if (line.kind == IniLineKind::Entry && counted) {
      after[current] = line.number;
    }
  });
  return after;
}
}  // namespace

UpdatedText UpdateText(const IniDocument& file, const IniDocument& reference) {
  const EntryTable fileTable(file);
  const Plan plan = MakePlan(fileTable, EntryTable(reference));
  const std::unordered_map<std::string, int> insertAfter = InsertionLines(file);
  std::unordered_map<int, const std::vector<NewEntry>*> insertions;  // line number -> entries after it
  for (const auto& [section, entries] : plan.appended) insertions[insertAfter.at(section)] = &entries;

  UpdatedText out;
  out.counts = plan.counts;
  std::string& bytes = out.bytes;
  if (file.LoadedBytes().starts_with(Encoding::kUtf8ByteOrderMark)) bytes += Encoding::kUtf8ByteOrderMark;
  std::string current;
  bool counted = false, skipSection = false;
  std::unordered_set<std::string> seen;
  std::string_view lastEnd = kLineEnd;
  file.ForEachLineView([&](const IniLineView& line) {
    if (line.kind == IniLineKind::SectionHeader) {
      current = LowerCase(line.section);
      counted = seen.insert(current).second;
      skipSection = counted && plan.emptied.count(current);
    }
    if (skipSection) return;
    bool keep = true;
    if (counted && line.kind == IniLineKind::Entry) {
      const auto dropped = plan.dropped.find(current);
      keep = dropped == plan.dropped.end() || !dropped->second.count(LowerCase(line.key));
    }
    if (keep) {
      bytes.append(line.text).append(line.end);
      lastEnd = line.end;
    }
    if (const auto at = insertions.find(line.number); at != insertions.end()) {
      if (lastEnd.empty()) bytes += kLineEnd;  // the last line had none
      for (const NewEntry& entry : *at->second) bytes.append(EntryLine(entry)).append(kLineEnd);
      lastEnd = kLineEnd;
    }
  });
  const bool onlyMark = bytes == Encoding::kUtf8ByteOrderMark;
  if (!plan.newSections.empty() && lastEnd.empty() && !bytes.empty() && !onlyMark) {
    bytes += kLineEnd;
  }
  for (const auto& [name, entries] : plan.newSections) {
    bytes.append("[").append(name).append("]").append(kLineEnd);
    for (const NewEntry& entry : entries) bytes.append(EntryLine(entry)).append(kLineEnd);
  }
  return out;
}

UpdateCounts UpdateLanguageFile(const LoadedFile& file, const LoadedFile& reference, const std::string& target) {
  UpdatedText updated = UpdateText(file.document, reference.document);
  const bool inPlace = target == file.name;
  if (inPlace && updated.bytes == file.document.LoadedBytes()) return updated.counts;
  // In place, the update applies to the file as it is under the lock, in
  // case another program saved it since it was read.
  const FileWriteResult saved = RewriteFileContent(target, [&](std::string_view onDisk) -> const std::string& {
    if (inPlace && onDisk != file.document.LoadedBytes()) updated = UpdateText(IniDocument(std::string(onDisk)), reference.document);
    return updated.bytes;
  });
  if (!saved) throw EIniFileException(saved.FailureMessage(target));
  return updated.counts;
}
