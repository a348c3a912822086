/*
 * Indexes a document in two passes: the first counts headers, the second fills the sections and
 * the hash maps that the Find methods look in. The maps hold positions, and a lookup that misses
 * gives null.
 */
#include "entry_table.h"

const EntryInfo* SectionEntries::Find(std::string_view key) const {
  const auto at = byKey.find(key);
  return at == byKey.end() ? nullptr : &entries[at->second];
}

EntryTable::EntryTable(const IniDocument& document) {
  // Section pointers stay valid: the sections are counted first.
  std::size_t headers = 0;
  document.ForEachLineView([&](const IniLineView& line) { headers += line.kind == IniLineKind::SectionHeader; });
  sections_.reserve(headers);
  SectionEntries* current = nullptr;  // null outside sections and in repeated ones
  document.ForEachLineView([&](const IniLineView& line) {
    if (line.kind == IniLineKind::SectionHeader) {
      // The size before the append is the new section's position; for a repeated name the map
      // stays as it is and the entries that follow are skipped.
      const bool isNew = bySection_.try_emplace(line.section, sections_.size()).second;
      current = isNew ? &sections_.emplace_back(SectionEntries{line.section, line.number, {}, {}}) : nullptr;
    } else if (line.kind == IniLineKind::Entry && current) {
      // With x=1 and then x=2 in a section, the second try_emplace fails and 1 stays.
      if (current->byKey.try_emplace(line.key, current->entries.size()).second) {
        current->entries.push_back({line.key, line.value, line.number});
      }
    }
  });
}

const SectionEntries* EntryTable::Find(std::string_view section) const {
  const auto at = bySection_.find(section);
  return at == bySection_.end() ? nullptr : &sections_[at->second];
}

const EntryInfo* EntryTable::Find(std::string_view section, std::string_view key) const {
  const SectionEntries* found = Find(section);
  return found ? found->Find(key) : nullptr;
}
