// Keeps one INI file parsed for a reader that comes back to it again and
// again: a language component reads a file's header, applies its texts, may
// apply them once more and is asked for its free strings, each time through
// a TIniFile of its own.
//
// The kept document is given out only while the file's stamp (file_content.h)
// is the one it had when read; any change on disk, by this program or
// another, makes the next read parse the file anew. A file changed within
// the last two seconds before it was read is not kept at all, since a second
// change within the same tick of the file system's clock could leave its
// stamp unchanged.
#pragma once

#include <memory>
#include <string>

#include "file_content.h"
#include "ini_document.h"
#include "ini_file_encoding.h"

class IniFileCache {
 public:
  // The file as it is now (empty when it is absent or cannot be read), an
  // 8-bit one decoded in the code page the rule names.
  std::shared_ptr<const IniDocument> Document(const std::string& path, const Encoding::CodePageRule& codePages = {});
  void Clear();

 private:
  std::string path_;
  FileStamp stamp_;
  std::shared_ptr<const IniDocument> document_;
};
