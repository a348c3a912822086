/*
 * Indexes a text's sections and entries in two walks over its lines: the first counts, the second
 * fills vectors already made large enough. Both constructors feed the same Build, one from a
 * parsed document and one from plain text. Lookups go from section name to a place in sections_,
 * then from key to a place in that section's entries.
 */
#include "entry_table.h"

const EntryInfo* SectionEntries::Find(std::string_view key) const {
  // The index holds places, not keys, so it needs this function to compare a candidate's text.
  const std::uint32_t at = byKey.Find(key, [this](std::uint32_t i) { return entries[i].key(); });
  return at == IniKeyIndex::kNoLine ? nullptr : &entries[at];
}

template <class ForEachLineView>
void EntryTable::Build(const ForEachLineView& forEachLineView) {
  // Section pointers stay valid: the sections are counted first, and each
  // section's entries, so that every vector and index is made at its size
  // once (a file of a million entries holds no doubling's slack).
  std::vector<std::size_t> entryCounts;
  forEachLineView([&](const IniLineView& line) {
    // One count for each header, repeated ones included. Entries before the first header have no
    // section and are not counted.
    if (line.kind == IniLineKind::SectionHeader) entryCounts.push_back(0);
    else if (line.kind == IniLineKind::Entry && !entryCounts.empty()) ++entryCounts.back();
  });
  sections_.reserve(entryCounts.size());
  std::size_t headerIndex = 0;
  SectionEntries* current = nullptr;  // null outside sections and in repeated ones
  forEachLineView([&](const IniLineView& line) {
    if (line.kind == IniLineKind::SectionHeader) {
      // For [A] [B] [A], the third header finds A already present: current becomes null and the
      // entries below it are skipped.
      const bool isNew = bySection_.try_emplace(line.section, sections_.size()).second;
      current = isNew ? &sections_.emplace_back(SectionEntries{line.section, line.number, {}, {}}) : nullptr;
      if (current) {
        // Repeated keys are counted too, so this may be more than needed but never less.
        current->entries.reserve(entryCounts[headerIndex]);
        current->byKey.Reserve(entryCounts[headerIndex]);
      }
      // Advances for repeated headers as well, or later sections would take the wrong count.
      ++headerIndex;
    } else if (line.kind == IniLineKind::Entry && current) {
      const auto keyOf = [current](std::uint32_t i) { return current->entries[i].key(); };
      // The place handed over is the one push_back fills next. The two must stay together, since
      // later comparisons read entries at that place.
      if (current->byKey.AddFirst(line.key, static_cast<std::uint32_t>(current->entries.size()), keyOf)) {
        current->entries.push_back({line.key, line.value, line.number});
      }
    }
  });
}

EntryTable::EntryTable(const IniDocument& document) {
  Build([&document](const auto& visit) { document.ForEachLineView(visit); });
}

EntryTable::EntryTable(std::string_view text) {
  Build([text](const auto& visit) { IniDocument::ForEachLineViewIn(text, visit); });
}

const SectionEntries* EntryTable::Find(std::string_view section) const {
  const auto at = bySection_.find(section);
  return at == bySection_.end() ? nullptr : &sections_[at->second];
}

const EntryInfo* EntryTable::Find(std::string_view section, std::string_view key) const {
  const SectionEntries* found = Find(section);
  return found ? found->Find(key) : nullptr;
}
