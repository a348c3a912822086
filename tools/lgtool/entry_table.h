// The sections and entries of a language file as the product reads them
// (first occurrence of a section or key wins), with their line numbers,
// for comparing a translation with its reference. The texts are views into
// the document, which must outlive the table: a file of 100k entries is
// then indexed without a copy of its texts.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ini_document.h"
#include "ini_key_index.h"
#include "sysutils.h"

// 24 bytes where two views and the line take 40: the value is found by its
// distance from the key, in the same line of the text.
class EntryInfo {
 public:
  EntryInfo(std::string_view key, std::string_view value, int line)
      : keyData_(key.data()),
        keySize_(static_cast<std::uint32_t>(key.size())),
        valueOffset_(value.empty() ? 0 : static_cast<std::uint32_t>(value.data() - key.data())),
        valueSize_(static_cast<std::uint32_t>(value.size())),
        line(line) {}
  std::string_view key() const { return {keyData_, keySize_}; }
  std::string_view value() const { return {keyData_ + valueOffset_, valueSize_}; }

 private:
  const char* keyData_;
  std::uint32_t keySize_, valueOffset_, valueSize_;

 public:
  int line = 0;
};

struct SectionEntries {
  std::string_view name;
  int headerLine = 0;
  std::vector<EntryInfo> entries;  // file order, each key once
  IniKeyIndex byKey;  // key -> place in entries (8 bytes a slot: a file of a million keys stays small)

  const EntryInfo* Find(std::string_view key) const;
};

class EntryTable {
 public:
  explicit EntryTable(const IniDocument& document);
  // The same for a document of the text, read without building one.
  explicit EntryTable(std::string_view text);
  const std::vector<SectionEntries>& Sections() const { return sections_; }
  const SectionEntries* Find(std::string_view section) const;
  const EntryInfo* Find(std::string_view section, std::string_view key) const;

 private:
  // forEachLineView(visit) walks the lines as IniDocument::ForEachLineView.
  template <class ForEachLineView>
  void Build(const ForEachLineView& forEachLineView);

  std::vector<SectionEntries> sections_;
  std::unordered_map<std::string_view, std::size_t, TextHash, TextEqual> bySection_;
};
