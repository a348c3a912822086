#include "loaded_file.h"

#include <algorithm>

#include "command_files.h"
#include "file_content.h"
#include "ini_file_encoding.h"
#include "tool_context.h"

namespace {
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n'; }
}  // namespace

LoadedFile DecodedFile(const std::string& name, std::string bytes) {
  std::optional<Encoding::DecodedText> decoded = Encoding::DecodeIniBytes(bytes);
  if (!decoded) return LoadedFile{name, IniDocument(std::move(bytes)), Encoding::TextEncoding::Utf8(), true};
  return LoadedFile{name, IniDocument(std::move(decoded->text)), decoded->encoding, decoded->exact};
}

std::optional<LoadedFile> LoadFile(const std::string& name) {
  std::optional<std::string> bytes = ReadFileContent(name);
  if (!bytes) return std::nullopt;
  return DecodedFile(name, std::move(*bytes));
}

std::string NoLanguageFileReason(const LoadedFile& file) {
  int controlLine = 0, textLine = 0;
  bool hasSection = false;
  file.document.ForEachLineView([&](const IniLineView& line) {
    if (!controlLine && std::any_of(line.text.begin(), line.text.end(), IsControl)) controlLine = line.number;
    hasSection = hasSection || line.kind == IniLineKind::SectionHeader;
    if (!textLine && (line.kind == IniLineKind::Entry || line.kind == IniLineKind::Other)) textLine = line.number;
  });
  if (controlLine) {
    return "line " + std::to_string(controlLine) + " holds control characters: no language file (binary data?)";
  }
  if (textLine && !hasSection) return "it has no [section]: no language file";
  return "";
}

std::optional<LoadedFile> LoadFileOrFail(const std::string& name, ToolContext& context) {
  std::optional<std::string> bytes = ReadInput(name, context);
  if (!bytes) return std::nullopt;
  return DecodedFile(name, std::move(*bytes));
}

std::optional<LoadedFile> LoadLanguageFileOrFail(const std::string& name, ToolContext& context) {
  std::optional<LoadedFile> file = LoadFileOrFail(name, context);
  if (!file) return file;
  if (const std::string reason = NoLanguageFileReason(*file); !reason.empty()) {
    context.Fail(name + ": " + reason);
    return std::nullopt;
  }
  return file;
}
