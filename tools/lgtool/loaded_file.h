// A language file as the product reads it, with the name it was given on
// the command line (findings name it so).
#pragma once

#include <optional>
#include <string>

#include "ini_document.h"
#include "text_encoding.h"

struct LoadedFile {
  std::string name;
  IniDocument document;  // the text as UTF-8
  // What the bytes were decoded from (ini_file_encoding.h); exact is false
  // when some bytes were no text of it and read as U+FFFD.
  Encoding::TextEncoding encoding;
  bool exact = true;
};

// The file read through the INI layer (a file in UTF-16 or a code page is
// decoded as the product decodes it); nothing when it is absent or cannot
// be read.
std::optional<LoadedFile> LoadFile(const std::string& name);

// The same for bytes at hand.
LoadedFile LoadedFromBytes(const std::string& name, std::string bytes);

struct ToolContext;
// LoadFile for a sub-command: a file that cannot be read fails the run.
std::optional<LoadedFile> LoadFileOrFail(const std::string& name, ToolContext& context);
