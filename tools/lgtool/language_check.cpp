#include "language_check.h"

#include "file_content.h"
#include "formparser.h"

std::optional<FormOutline> ReadFormOutline(const std::string& path, std::string& error) {
  if (!ReadFileContent(path)) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return FormOutline{};
}

void CheckFile(const LoadedFile&, const LoadedFile*, const FormOutline*, Findings&) {}
