/*
 * Turns the bytes of an INI file into UTF-8 text and back. Reading looks for a UTF-16 mark, then
 * for valid UTF-8, then for a UTF-8 mark, and asks the code page rule only when all three fail.
 * Writing starts from the encoding found on reading, asks the rule again for a code page file, and
 * raises rather than store bytes that would read back as other text.
 */
#include "ini_file_encoding.h"

#include "exceptions.h"

namespace Encoding {

namespace {

std::string CodePageOf(const CodePageRule& codePages, const IniValueLookup& valueOf) {
  return codePages ? codePages(valueOf) : std::string(kDefaultIniCodePage);
}

std::string CodePageNamedBy(const IniDocument& document, const CodePageRule& codePages) {
  return CodePageOf(codePages, [&document](std::string_view section, std::string_view key) {
    return document.Value(section, key);
  });
}

// The lookup works on undecoded bytes, since decoding them needs the very code page being asked
// for.
std::string CodePageNamedBy(std::string_view bytes, const CodePageRule& codePages) {
  return CodePageOf(codePages, [bytes](std::string_view section, std::string_view key) {
    return IniDocument::FirstValueIn(bytes, section, key);
  });
}

bool Encodable(std::string_view text, const TextEncoding& encoding) {
  return EncodeText(text, encoding).has_value();
}

[[noreturn]] void RaiseUnencodable(const IniDocument& document, const TextEncoding& encoding,
                                   const std::string& fileName) {
  std::string where = "a text";
  for (const std::string& section : document.SectionNames()) {
    if (!Encodable(section, encoding)) {
      where = "the name of section [" + section + "]";
      break;
    }
    // The callback cannot end the walk, so this flag keeps a later entry from replacing the first
    // one found.
    bool found = false;
    document.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
      if (!found && (!Encodable(key, encoding) || !Encodable(value, encoding))) {
        where = "key \"" + std::string(key) + "\" of section [" + section + "]";
        found = true;
      }
    });
    if (found) break;
  }
  throw EIniFileException("Unable to write to " + fileName + ": " + encoding.Name() + " cannot hold the text of " +
                          where);
}

}  // namespace

std::optional<DecodedText> DecodeIniBytes(std::string_view bytes, const CodePageRule& codePages) {
  if (const auto form = Utf16ByteOrderMark(bytes)) {
    return DecodeText(bytes.substr(2), TextEncoding{*form, {}});
  }
  // Checked before the UTF-8 mark: a valid file that has one is returned as it is, mark included,
  // and only an invalid one reaches the next test.
  if (IsValidUtf8(bytes)) return std::nullopt;
  if (bytes.starts_with(kUtf8ByteOrderMark)) return DecodeText(bytes, TextEncoding::Utf8());
  return DecodeText(bytes, TextEncoding::InCodePage(CodePageNamedBy(bytes, codePages)));
}

std::string IniTextOf(std::string bytes, const CodePageRule& codePages) {
  std::optional<DecodedText> decoded = DecodeIniBytes(bytes, codePages);
  return decoded ? std::move(decoded->text) : std::move(bytes);
}

std::string EncodeIniText(const IniDocument& document, std::string_view text, const DecodedText& onDisk,
                          const std::string& fileName, const CodePageRule& codePages) {
  if (!onDisk.exact) {
    throw EIniFileException("Unable to write to " + fileName + ": it holds bytes that are no text in " +
                            onDisk.encoding.Name() + ", which writing would lose");
  }
  TextEncoding encoding = onDisk.encoding;
  // An edit may have changed the value that names the code page, so the one used for reading need
  // not fit any more.
  if (encoding.form == TextEncoding::Form::CodePage) encoding.codePage = CodePageNamedBy(document, codePages);
  std::optional<std::string> bytes = EncodeText(text, encoding);
  if (!bytes) RaiseUnencodable(document, encoding, fileName);
  // Bytes that are valid UTF-8 are read as UTF-8 (DecodeIniBytes): once the
  // last bytes that are not have been written over, a code page file would
  // read back as other text.
  if (encoding.form == TextEncoding::Form::CodePage && *bytes != text && IsValidUtf8(*bytes)) {
    // For example, "Ã©" becomes the bytes C3 A9 in CP1252, which would read back as "é". Plain
    // ASCII text equals its bytes and passes.
    throw EIniFileException("Unable to write to " + fileName + ": in " + encoding.Name() +
                            " its texts would read back as other texts, as UTF-8; convert the file to UTF-8 first");
  }
  return std::move(*bytes);
}

}  // namespace Encoding
