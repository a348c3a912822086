// The encoding of INI (language) files at the file boundary. Inside, the
// INI layer reads and writes UTF-8 only; here the bytes on disk are decoded
// on reading and the text is encoded again on writing:
// - bytes that start with a UTF-16 byte-order mark are UTF-16 of that order;
// - bytes that are valid UTF-8 are taken as they are (one validation pass);
// - bytes that start with a UTF-8 byte-order mark are UTF-8 even when some
//   are not: those read as U+FFFD, and the file is not written over;
// - any other bytes are in the Windows code page that the file's
//   [General] FontCharset names (LanguageFile::CodePageOf), as language files
//   made on older systems are.
// A file keeps its encoding when written; a new file is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ini_document.h"
#include "text_encoding.h"

namespace Encoding {

// The text of a file's bytes, when they need decoding; nothing when they
// are UTF-8 already, so that the bytes themselves are the text.
std::optional<DecodedText> DecodeIniBytes(std::string_view bytes);

// The UTF-8 text of a file's bytes (the bytes themselves when UTF-8).
std::string IniTextOf(std::string bytes);

// The bytes that store the document's text in a file that was in the given
// encoding: a code page file stays in the code page its (possibly changed)
// FontCharset names, a UTF-16 file keeps its byte order. Raises
// EIniFileException ("Unable to write to " fileName, and why) when the file's
// bytes did not all decode, or when the encoding cannot hold a text; the
// message then names the section and key holding it.
std::string EncodeIniText(const IniDocument& document, std::string_view text, const DecodedText& onDisk,
                          const std::string& fileName);

}  // namespace Encoding
