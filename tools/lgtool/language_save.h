// Writing a language file's new text: in the file's own encoding, and, in
// place, made from what the file holds under its lock.
#pragma once

#include <functional>
#include <string>

#include "command_files.h"
#include "ini_document.h"
#include "loaded_file.h"

// Writes the new UTF-8 text of the given document piece by piece.
using LanguageTextMaker = std::function<void(const IniDocument& current, const OutputSink& write)>;

// Writes the text make gives for the file's document to target: the file
// itself (in place, however named), another file, or standard output for
// "-". A file in UTF-16 or a code page stays so; a text the code page
// cannot hold raises EIniFileException and nothing is written. In place,
// when another program changed the file since it was read, make is given
// what the file holds now, under its lock, so nothing of that change is
// lost. ToolFailure with the reason when target cannot be written.
void SaveLanguageText(const LoadedFile& file, const std::string& target, const LanguageTextMaker& make,
                      ToolContext& context);

// True when target is the file itself.
bool IsInPlace(const LoadedFile& file, const std::string& target);
