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

std::string WriteCatalog(const Catalog& catalog, InterchangeFormat format, const std::string& originalFile) {
  switch (format) {
    case InterchangeFormat::Po: return WritePo(catalog);
    case InterchangeFormat::Xliff: return WriteXliff(catalog, originalFile);
    case InterchangeFormat::Ts: return WriteTs(catalog);
  }
  return {};
}

Catalog ReadCatalog(std::string_view text, InterchangeFormat format, const std::string& fileName) {
  switch (format) {
    case InterchangeFormat::Po: return ReadPo(text, fileName);
    case InterchangeFormat::Xliff: return ReadXliff(text, fileName);
    case InterchangeFormat::Ts: return ReadTs(text, fileName);
  }
  return {};
}
