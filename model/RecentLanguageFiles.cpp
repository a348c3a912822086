#include "RecentLanguageFiles.h"

#include <utility>

#include "language_file.h"

namespace LanguageFile {

std::shared_ptr<const IniDocument> RecentLanguageFiles::Document(const std::string& path) {
  if (slots_[0].path != path) {
    // The other slot becomes the first; unless it holds this file, it is
    // the older one and starts afresh.
    std::swap(slots_[0], slots_[1]);
    if (slots_[0].path != path) {
      slots_[0].path = path;
      slots_[0].cache.Clear();
    }
  }
  return slots_[0].cache.Document(path, CodePages());
}

}  // namespace LanguageFile
