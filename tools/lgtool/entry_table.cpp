#include "entry_table.h"

#include "sysutils.h"

const EntryInfo* SectionEntries::Find(std::string_view key) const {
  const auto at = byKey.find(LowerCase(key));
  return at == byKey.end() ? nullptr : &entries[at->second];
}

EntryTable::EntryTable(const IniDocument& document) {
  SectionEntries* current = nullptr;  // null outside sections and in repeated ones
  document.ForEachLineView([&](const IniLineView& line) {
    if (line.kind == IniLineKind::SectionHeader) {
      const bool isNew = bySection_.try_emplace(LowerCase(line.section), sections_.size()).second;
      current = isNew ? &sections_.emplace_back(SectionEntries{std::string(line.section), line.number, {}, {}}) : nullptr;
    } else if (line.kind == IniLineKind::Entry && current) {
      if (current->byKey.try_emplace(LowerCase(line.key), current->entries.size()).second) {
        current->entries.push_back({std::string(line.key), std::string(line.value), line.number});
      }
    }
  });
}

const SectionEntries* EntryTable::Find(std::string_view section) const {
  const auto at = bySection_.find(LowerCase(section));
  return at == bySection_.end() ? nullptr : &sections_[at->second];
}

const EntryInfo* EntryTable::Find(std::string_view section, std::string_view key) const {
  const SectionEntries* found = Find(section);
  return found ? found->Find(key) : nullptr;
}
