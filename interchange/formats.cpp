/*
 * Finding a format, reading and writing all go through one table of rows. Lookups by name,
 * extension or content yield an enum value; reading and writing turn that value back into its row
 * and call the row's function pointers. Streaming is the base case: the whole-catalog functions
 * wrap it with a callback that collects in memory.
 */
#include "formats.h"

#include <filesystem>

#include "po_format.h"
#include "sysutils.h"
#include "ts_format.h"
#include "xliff_format.h"

namespace {

// One row per format, as Qt's lconvert registers its formats: the names a
// command line takes (the first is the format's own), the extensions its
// files have (the first is the one written), what its content begins with,
// and its writer and reader.
struct FormatRow {
  InterchangeFormat format;
  std::vector<const char*> names;
  std::vector<const char*> extensions;
  const char* contentMark;  // found near the start of a file of the format; nullptr: the default
  std::unique_ptr<CatalogWriter> (*start)(const Catalog& head, const std::string& originalFile, const TextSink& sink);
  Catalog (*read)(std::string_view text, const std::string& fileName, const UnitSink& unit);
};

// Built on the first call and kept until the program ends, so references to its rows stay valid.
// The first row doubles as RowOf's fallback.
const std::vector<FormatRow>& Rows() {
  static const std::vector<FormatRow> rows = {
      {InterchangeFormat::Po, {"po", "pot"}, {"po", "pot"}, nullptr,
       [](const Catalog& head, const std::string&, const TextSink& sink) { return StartPo(head, sink); }, ReadPo},
      {InterchangeFormat::Xliff, {"xliff", "xlf"}, {"xlf", "xliff"}, "<xliff", StartXliff, ReadXliff},
      {InterchangeFormat::Ts, {"ts"}, {"ts"}, "<TS",
       [](const Catalog& head, const std::string&, const TextSink& sink) { return StartTs(head, sink); }, ReadTs},
  };
  return rows;
}

// The template names: the texts to translate without their translations.
constexpr const char* kTemplateNames[] = {"pot"};

const FormatRow& RowOf(InterchangeFormat format) {
  for (const FormatRow& row : Rows()) {
    if (row.format == format) return row;
  }
  return Rows().front();
}

}  // namespace

std::optional<InterchangeFormat> FormatNamed(std::string_view name) {
  for (const FormatRow& row : Rows()) {
    for (const char* own : row.names) {
      if (SameText(own, name)) return row.format;
    }
  }
  return std::nullopt;
}

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const FormatRow& row : Rows()) names.insert(names.end(), row.names.begin(), row.names.end());
  return names;
}

// "pot" is also a name of the PO row, so FormatNamed alone can't tell it from "po".
bool IsTemplateFormatName(std::string_view name) {
  for (const char* templateName : kTemplateNames) {
    if (SameText(templateName, name)) return true;
  }
  return false;
}

std::optional<InterchangeFormat> FormatOfFile(const std::string& fileName) {
  const std::string extension = std::filesystem::path(fileName).extension().string();
  // The extension keeps its dot: "a.XLF" gives ".XLF", compared as "XLF", while "a." gives a lone
  // dot and stops here.
  if (extension.size() < 2) return std::nullopt;
  for (const FormatRow& row : Rows()) {
    for (const char* own : row.extensions) {
      if (SameText(own, std::string_view(extension).substr(1))) return row.format;
    }
  }
  return std::nullopt;
}

InterchangeFormat FormatOfContent(std::string_view text) {
  // substr stops at the text's end, so short or empty input is fine; a mark beyond 4096 bytes goes
  // unnoticed.
  const std::string_view head = text.substr(0, 4096);
  for (const FormatRow& row : Rows()) {
    if (row.contentMark && head.find(row.contentMark) != std::string_view::npos) return row.format;
  }
  // A second pass, because the row without a mark stands first in the table: accepting it in the
  // loop above would hide the others.
  for (const FormatRow& row : Rows()) {
    if (!row.contentMark) return row.format;
  }
  return InterchangeFormat::Po;
}

InterchangeFormat FormatOf(const std::string& fileName, std::string_view text) {
  // The name wins: "a.po" is PO even if it contains "<xliff"; "a.txt" is judged by its content.
  if (const auto format = FormatOfFile(fileName)) return *format;
  return FormatOfContent(text);
}

const char* ExtensionOf(InterchangeFormat format) { return RowOf(format).extensions.front(); }

std::unique_ptr<CatalogWriter> StartCatalog(const Catalog& head, InterchangeFormat format,
                                            const std::string& originalFile, const TextSink& sink) {
  return RowOf(format).start(head, originalFile, sink);
}

std::string WriteCatalog(const Catalog& catalog, InterchangeFormat format, const std::string& originalFile) {
  std::string text;
  // The sink refers to text, which is declared first and so outlives the writer.
  const std::unique_ptr<CatalogWriter> writer =
      StartCatalog(catalog, format, originalFile, [&text](std::string_view piece) { text.append(piece); });
  for (const TranslationUnit& unit : catalog.units) writer->Unit(unit);
  writer->Finish();
  return text;
}

Catalog ReadCatalog(std::string_view text, InterchangeFormat format, const std::string& fileName,
                    const UnitSink& unit) {
  return RowOf(format).read(text, fileName, unit);
}

Catalog ReadCatalog(std::string_view text, InterchangeFormat format, const std::string& fileName) {
  std::vector<TranslationUnit> units;
  // If the reader throws, the units collected so far are lost with this call; the streaming
  // overload's caller has already received them.
  Catalog catalog = ReadCatalog(text, format, fileName, [&units](TranslationUnit&& unit) {
    units.push_back(std::move(unit));
  });
  catalog.units = std::move(units);
  return catalog;
}
