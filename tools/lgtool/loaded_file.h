// A language file as the product reads it, with the name it was given on
// the command line (findings name it so).
#pragma once

#include <optional>
#include <string>

#include "ini_document.h"

struct LoadedFile {
  std::string name;
  IniDocument document;
};

// The file read through the INI layer; nothing when it is absent or cannot
// be read.
std::optional<LoadedFile> LoadFile(const std::string& name);

struct ToolContext;
// LoadFile for a sub-command: a file that cannot be read fails the run.
std::optional<LoadedFile> LoadFileOrFail(const std::string& name, ToolContext& context);
