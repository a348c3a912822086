#include "loaded_file.h"

#include "file_content.h"

std::optional<LoadedFile> LoadFile(const std::string& name) {
  std::optional<std::string> bytes = ReadFileContent(name);
  if (!bytes) return std::nullopt;
  return LoadedFile{name, IniDocument(std::move(*bytes))};
}
