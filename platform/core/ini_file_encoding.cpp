#include "ini_file_encoding.h"

#include "LanguageFileRules.h"
#include "exceptions.h"

namespace Encoding {

namespace {

// The code page a header's FontCharset value names; absent, the header's
// default charset applies.
std::string CodePageOfCharset(const std::optional<std::string>& charset) {
  return LanguageFile::CodePageOf(
      LanguageFile::CharsetFromName(charset.value_or(LanguageFile::kDefaultFontCharset)));
}

std::string CodePageNamedBy(const IniDocument& document) {
  return CodePageOfCharset(document.Value(LanguageFile::kHeaderSection, LanguageFile::kFontCharsetKey));
}

// The same for a legacy language file's bytes. The header's names and its
// FontCharset value are ASCII, so the raw bytes read well enough for that.
std::string CodePageNamedBy(std::string_view bytes) {
  return CodePageOfCharset(
      IniDocument::FirstValueIn(bytes, LanguageFile::kHeaderSection, LanguageFile::kFontCharsetKey));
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

std::optional<DecodedText> DecodeIniBytes(std::string_view bytes) {
  if (const auto form = Utf16ByteOrderMark(bytes)) {
    return DecodeText(bytes.substr(2), TextEncoding{*form, {}});
  }
  if (IsValidUtf8(bytes)) return std::nullopt;
  if (bytes.starts_with(kUtf8ByteOrderMark)) return DecodeText(bytes, TextEncoding::Utf8());
  return DecodeText(bytes, TextEncoding::InCodePage(CodePageNamedBy(bytes)));
}

std::string IniTextOf(std::string bytes) {
  std::optional<DecodedText> decoded = DecodeIniBytes(bytes);
  return decoded ? std::move(decoded->text) : std::move(bytes);
}

std::string EncodeIniText(const IniDocument& document, std::string_view text, const DecodedText& onDisk,
                          const std::string& fileName) {
  if (!onDisk.exact) {
    throw EIniFileException("Unable to write to " + fileName + ": it holds bytes that are no text in " +
                            onDisk.encoding.Name() + ", which writing would lose");
  }
  TextEncoding encoding = onDisk.encoding;
  if (encoding.form == TextEncoding::Form::CodePage) encoding.codePage = CodePageNamedBy(document);
  std::optional<std::string> bytes = EncodeText(text, encoding);
  if (!bytes) RaiseUnencodable(document, encoding, fileName);
  // Bytes that are valid UTF-8 are read as UTF-8 (DecodeIniBytes): once the
  // last bytes that are not have been written over, a code page file would
  // read back as other text.
  if (encoding.form == TextEncoding::Form::CodePage && *bytes != text && IsValidUtf8(*bytes)) {
    throw EIniFileException("Unable to write to " + fileName + ": in " + encoding.Name() +
                            " its texts would read back as other texts, as UTF-8; convert the file to UTF-8 first");
  }
  return std::move(*bytes);
}

}  // namespace Encoding
