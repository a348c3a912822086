/*
 * Maps format names and file extensions to a format through one table, and passes reading and
 * writing on to the PO, XLIFF or TS code. The whole-catalog functions are built on the streaming
 * ones: WriteCatalog gathers the pieces of a CatalogWriter into a string, and the shorter
 * ReadCatalog gathers units from the one that takes a sink.
 */
#include "formats.h"

#include <filesystem>

#include "po_format.h"
#include "sysutils.h"
#include "ts_format.h"
#include "xliff_format.h"

namespace {

struct FormatName {
  const char* name;
  InterchangeFormat format;
  bool isTemplate = false;
};
// Two names may share a format: "po" and "pot" both give Po, so only the name, not the format,
// tells a template. FormatNames lists the names in this order.
constexpr FormatName kNames[] = {
    {"po", InterchangeFormat::Po},     {"pot", InterchangeFormat::Po, true}, {"xliff", InterchangeFormat::Xliff},
    {"xlf", InterchangeFormat::Xliff}, {"ts", InterchangeFormat::Ts},
};

}  // namespace

std::optional<InterchangeFormat> FormatNamed(std::string_view name) {
  for (const FormatName& entry : kNames) {
    if (SameText(entry.name, name)) return entry.format;
  }
  return std::nullopt;
}

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const FormatName& entry : kNames) names.emplace_back(entry.name);
  return names;
}

bool IsTemplateFormatName(std::string_view name) {
  for (const FormatName& entry : kNames) {
    if (SameText(entry.name, name)) return entry.isTemplate;
  }
  return false;
}

std::optional<InterchangeFormat> FormatOfFile(const std::string& fileName) {
  const std::string extension = std::filesystem::path(fileName).extension().string();
  // The extension comes with its dot: ".po" is looked up as "po", while an empty one or a lone "."
  // names no format.
  if (extension.size() < 2) return std::nullopt;
  return FormatNamed(std::string_view(extension).substr(1));
}

const char* ExtensionOf(InterchangeFormat format) {
  switch (format) {
    case InterchangeFormat::Po: return "po";
    case InterchangeFormat::Xliff: return "xlf";
    case InterchangeFormat::Ts: return "ts";
  }
  return "";
}

std::unique_ptr<CatalogWriter> StartCatalog(const Catalog& head, InterchangeFormat format,
                                            const std::string& originalFile, const TextSink& sink) {
  switch (format) {
    case InterchangeFormat::Po: return StartPo(head, sink);
    case InterchangeFormat::Xliff: return StartXliff(head, originalFile, sink);
    case InterchangeFormat::Ts: return StartTs(head, sink);
  }
  return nullptr;
}

std::string WriteCatalog(const Catalog& catalog, InterchangeFormat format, const std::string& originalFile) {
  std::string text;
  // The sink refers to text, which is therefore declared before the writer and outlives it.
  const std::unique_ptr<CatalogWriter> writer =
      StartCatalog(catalog, format, originalFile, [&text](std::string_view piece) { text.append(piece); });
  for (const TranslationUnit& unit : catalog.units) writer->Unit(unit);
  // The text is complete only after Finish, which must follow the last unit.
  writer->Finish();
  return text;
}

Catalog ReadCatalog(std::string_view text, InterchangeFormat format, const std::string& fileName,
                    const UnitSink& unit) {
  switch (format) {
    case InterchangeFormat::Po: return ReadPo(text, fileName, unit);
    case InterchangeFormat::Xliff: return ReadXliff(text, fileName, unit);
    case InterchangeFormat::Ts: return ReadTs(text, fileName, unit);
  }
  return {};
}

Catalog ReadCatalog(std::string_view text, InterchangeFormat format, const std::string& fileName) {
  // Units gather in a list of their own, because catalog is assigned only when the read returns,
  // and what it returns holds the header alone. When the read throws, the units gathered so far
  // are dropped.
  std::vector<TranslationUnit> units;
  Catalog catalog = ReadCatalog(text, format, fileName, [&units](TranslationUnit&& unit) {
    units.push_back(std::move(unit));
  });
  catalog.units = std::move(units);
  return catalog;
}
