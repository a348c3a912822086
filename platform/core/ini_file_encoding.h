// The encoding of INI (language) files at the file boundary. Inside, the
// INI layer reads and writes UTF-8 only; here the bytes on disk are decoded
// on reading and the text is encoded again on writing:
// - bytes that start with a UTF-16 byte-order mark are UTF-16 of that order;
// - bytes that are valid UTF-8 are taken as they are (one validation pass);
// - bytes that start with a UTF-8 byte-order mark are UTF-8 even when some
//   are not: those read as U+FFFD, and the file is not written over;
// - any other bytes are in a Windows code page, which the caller's rule
//   names: a fixed one, or one the file names in a value of its own (a
//   language file's header does).
// A file keeps its encoding when written; a new file is UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ini_document.h"
#include "text_encoding.h"

namespace Encoding {

// The first value of a key in the file at hand.
using IniValueLookup = std::function<std::optional<std::string>(std::string_view section, std::string_view key)>;
// Names the Windows code page (iconv's name, "CP1252") of a file that is
// neither UTF-8 nor UTF-16. It may read the file's values to tell: of a file
// being read they come from its raw bytes, which is good enough for ASCII
// names and values.
using CodePageRule = std::function<std::string(const IniValueLookup& valueOf)>;
// The code page an empty rule stands for: the Windows default for Western
// languages.
inline constexpr const char* kDefaultIniCodePage = "CP1252";

// The text of a file's bytes, when they need decoding; nothing when they
// are UTF-8 already, so that the bytes themselves are the text.
std::optional<DecodedText> DecodeIniBytes(std::string_view bytes, const CodePageRule& codePages);

// The UTF-8 text of a file's bytes (the bytes themselves when UTF-8).
std::string IniTextOf(std::string bytes, const CodePageRule& codePages);

// The bytes that store the document's text in a file that was in the given
// encoding: a code page file stays in the code page the rule names for the
// document as it is now, a UTF-16 file keeps its byte order. Raises
// EIniFileException ("Unable to write to " fileName, and why) when the file's
// bytes did not all decode, or when the encoding cannot hold a text; the
// message then names the section and key holding it.
std::string EncodeIniText(const IniDocument& document, std::string_view text, const DecodedText& onDisk,
                          const std::string& fileName, const CodePageRule& codePages);

}  // namespace Encoding
