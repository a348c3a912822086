// The translators' file formats by name, extension and content, and
// reading and writing any of them: one table (formats.cpp) registers each.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog.h"

enum class InterchangeFormat { Po, Xliff, Ts };

// "po" (or "pot"), "xliff" (or "xlf"), "ts", A-Z case ignored; nothing for
// another name.
std::optional<InterchangeFormat> FormatNamed(std::string_view name);
// Every name FormatNamed takes, as a command line offers them.
std::vector<std::string> FormatNames();
// True for a name that asks for a template: the texts to translate without
// their translations ("pot", gettext's template).
bool IsTemplateFormatName(std::string_view name);
// The format a file name's extension names (.po, .pot, .xlf, .xliff, .ts).
std::optional<InterchangeFormat> FormatOfFile(const std::string& fileName);
// The format a file's content shows (an XLIFF or TS root element near its
// start); PO for any other.
InterchangeFormat FormatOfContent(std::string_view text);
// The format the file's name tells, else the one its content shows.
InterchangeFormat FormatOf(const std::string& fileName, std::string_view text);
// The extension written for the format ("po", "xlf", "ts").
const char* ExtensionOf(InterchangeFormat format);

// originalFile: the language file's name, which XLIFF records.
std::string WriteCatalog(const Catalog& catalog, InterchangeFormat format, const std::string& originalFile);
// Starts writing a catalog to sink: head's header (its units are not
// written); the units follow through the writer.
std::unique_ptr<CatalogWriter> StartCatalog(const Catalog& head, InterchangeFormat format,
                                            const std::string& originalFile, const TextSink& sink);
// Raises InterchangeError for input the format's rules refuse.
Catalog ReadCatalog(std::string_view text, InterchangeFormat format, const std::string& fileName);
// The same, giving each unit to unit as it is read; the catalog returned
// holds the header only. Units before an error have been given.
Catalog ReadCatalog(std::string_view text, InterchangeFormat format, const std::string& fileName,
                    const UnitSink& unit);
