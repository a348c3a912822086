/*
 * Parses an INI file on a miss and remembers its path, stamp and document together, so that a hit
 * costs one stamp query.
 */
#include "ini_file_cache.h"

#include <optional>


std::shared_ptr<const IniDocument> IniFileCache::Document(const std::string& path, const Encoding::CodePageRule& codePages) {
  if (document_ && path == path_ && CurrentFileStamp(path) == std::optional<FileStamp>(stamp_)) return document_;
  FileStamp stamp;
  std::optional<std::string> bytes = ReadFileContent(path, &stamp);
  const bool keep = bytes && StampIsSettled(stamp);
  auto document = std::make_shared<const IniDocument>(Encoding::IniTextOf(std::move(bytes).value_or(""), codePages));
  if (keep) {
    path_ = path;
    stamp_ = stamp;
    document_ = document;
  } else {
    // The previous entry goes too, though the caller still gets its document.
    Clear();
  }
  return document;
}

void IniFileCache::Clear() {
  path_.clear();
  stamp_ = {};
  document_.reset();
}
