// Reads arbitrary bytes as XLIFF or TS (the first byte chooses). Input the
// reader refuses must raise InterchangeError; input it takes must survive
// being written again: the writer's file reads back to the same units.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats.h"

namespace {
[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_xml_reader: %s %s\n", what, detail.c_str());
  std::abort();
}

// A fuzzy mark without a translation is not kept: an empty translation is
// "untranslated" in every format.
bool SameUnit(TranslationUnit a, TranslationUnit b) {
  const bool translated = a.HasTranslation();
  if (!translated) a.state = b.state;
  return a.SameTexts(b);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const InterchangeFormat format = data[0] % 2 ? InterchangeFormat::Ts : InterchangeFormat::Xliff;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  Catalog catalog;
  try {
    catalog = ReadCatalog(text, format, "input");
  } catch (const InterchangeError& e) {
    return 0;
  }
  Catalog again;
  try {
    again = ReadCatalog(WriteCatalog(catalog, format, "input.lg"), format, "written");
  } catch (const InterchangeError& e) {
    Fail("written file refused", e.Message());
  }
  if (again.units.size() != catalog.units.size()) Fail("unit count changed");
  for (std::size_t i = 0; i < catalog.units.size(); ++i) {
    if (!SameUnit(again.units[i], catalog.units[i])) Fail("unit changed", catalog.units[i].key);
  }
  return 0;
}
