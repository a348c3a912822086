// The sections and entries of a language file as the product reads them
// (first occurrence of a section or key wins), with their line numbers,
// for comparing a translation with its reference.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ini_document.h"

struct EntryInfo {
  std::string key;
  std::string value;
  int line = 0;
};

struct SectionEntries {
  std::string name;
  int headerLine = 0;
  std::vector<EntryInfo> entries;  // file order, each key once
  const EntryInfo* Find(std::string_view key) const;

  std::unordered_map<std::string, std::size_t> byKey;  // lower-cased key -> place in entries
};

class EntryTable {
 public:
  explicit EntryTable(const IniDocument& document);
  const std::vector<SectionEntries>& Sections() const { return sections_; }
  const SectionEntries* Find(std::string_view section) const;
  const EntryInfo* Find(std::string_view section, std::string_view key) const;

 private:
  std::vector<SectionEntries> sections_;
  std::unordered_map<std::string, std::size_t> bySection_;  // lower-cased name
};
