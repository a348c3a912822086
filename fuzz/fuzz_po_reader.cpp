// Reads arbitrary bytes as a PO file. Input the reader refuses must raise
// InterchangeError with a line inside the file; input it takes must survive
// being written again: the writer's PO reads back to the same units.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats.h"
#include "language_header.h"

namespace {
[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_po_reader: %s %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Catalog catalog;
  try {
    catalog = ReadCatalog(text, InterchangeFormat::Po, "input.po");
  } catch (const InterchangeError& e) {
    const std::size_t lines = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (e.Line() < 1 || static_cast<std::size_t>(e.Line()) > lines) Fail("error outside the file", e.Message());
    return 0;
  }
  Catalog again;
  try {
    again = ReadCatalog(WriteCatalog(catalog, InterchangeFormat::Po, "x.lg"), InterchangeFormat::Po, "written.po");
  } catch (const InterchangeError& e) {
    Fail("written PO refused", e.Message());
  }
  if (again.units.size() != catalog.units.size()) Fail("unit count changed");
  for (std::size_t i = 0; i < catalog.units.size(); ++i) {
    if (!again.units[i].SameTexts(catalog.units[i])) Fail("unit changed", catalog.units[i].key);
  }
  for (const LanguageFile::HeaderKeyRules& key : LanguageFile::kHeaderKeys) {
    if (again.HeaderValue(key.name) != catalog.HeaderValue(key.name)) Fail("header value changed", key.name);
  }
  return 0;
}
