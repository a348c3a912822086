// The language files a language component or switcher reads, each parsed
// once and read again only when it has changed on disk (ini_file_cache.h).
// The two read last are kept: a user switches languages back and forth,
// and the file switched from is the one most likely asked for next.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ini_document.h"
#include "ini_file_cache.h"

namespace LanguageFile {

class RecentLanguageFiles {
 public:
  // The file as it is now (empty when it is absent or cannot be read).
  std::shared_ptr<const IniDocument> Document(const std::string& path);

 private:
  struct Slot {
    std::string path;
    IniFileCache cache;
  };
  std::array<Slot, 2> slots_;  // the one read last first
};

}  // namespace LanguageFile
