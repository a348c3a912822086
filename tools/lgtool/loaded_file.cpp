#include "loaded_file.h"

#include "file_content.h"
#include "language_file.h"
#include "tool_context.h"

std::optional<LoadedFile> LoadFile(const std::string& name) {
  std::optional<std::string> bytes = ReadFileContent(name);
  if (!bytes) return std::nullopt;
  return LoadedFromBytes(name, std::move(*bytes));
}

LoadedFile LoadedFromBytes(const std::string& name, std::string bytes) {
  std::optional<Encoding::DecodedText> decoded = LanguageFile::DecodeBytes(bytes);
  if (!decoded) return LoadedFile{name, IniDocument(std::move(bytes)), Encoding::TextEncoding::Utf8(), true};
  return LoadedFile{name, IniDocument(std::move(decoded->text)), decoded->encoding, decoded->exact};
}

std::optional<LoadedFile> LoadFileOrFail(const std::string& name, ToolContext& context) {
  std::optional<LoadedFile> file = LoadFile(name);
  if (!file) context.Fail("cannot read " + name);
  return file;
}
