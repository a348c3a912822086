#include "pseudo_translation.h"

#include <filesystem>

std::string PseudoFileName(const std::string& referencePath) {
  return (std::filesystem::path(referencePath).parent_path() / "Pseudo.lg").string();
}

int WritePseudoFile(const LoadedFile&, const std::string&, int) { return 0; }
