/*
 * Turns a language file's bytes into UTF-8 text, either indexed as an IniDocument (LoadedFile) or
 * bare for a single walk (LanguageText), and tells which texts cannot be a language file. Bytes
 * are decoded first in both cases; where decoding yields nothing, they stand as UTF-8. The bare
 * form tries a file mapping before it reads the file into memory. The OrFail functions end in
 * ReadInput, and the strictest of them adds the language file test.
 */
#include "loaded_file.h"

#include "command_files.h"
#include "file_content.h"
#include "language_file.h"
#include "tool_context.h"

namespace {
// A control character other than tab and the line ends.
bool IsControl(unsigned char c) { return c < 0x20 && c != '\t' && c != '\r' && c != '\n'; }

// Where the text holds such a character first, or npos. A language file's
// text is read once for this, so the common case costs a compare per byte.
std::size_t FirstControl(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from passing the
    // cheap first test.
    if (static_cast<unsigned char>(text[at]) < 0x20 && IsControl(static_cast<unsigned char>(text[at]))) return at;
  }
  return std::string_view::npos;
}
}  // namespace

std::optional<LoadedFile> LoadFile(const std::string& name) {
  std::optional<std::string> bytes = ReadFileContent(name);
  if (!bytes) return std::nullopt;
  return LoadedFromBytes(name, std::move(*bytes));
}

namespace {
// The text and encoding of bytes (as UTF-8 when they are no other encoding).
Encoding::DecodedText Decoded(std::string bytes) {
  std::optional<Encoding::DecodedText> decoded = LanguageFile::DecodeBytes(bytes);
  if (!decoded) return {std::move(bytes), Encoding::TextEncoding::Utf8(), true};
  return std::move(*decoded);
}

// The string lives on the heap under a shared pointer because the result's text is a view of it:
// the view stays valid when the LanguageText is copied or moved.
LanguageText HeldText(const std::string& name, Encoding::DecodedText decoded) {
  auto held = std::make_shared<const std::string>(std::move(decoded.text));
  return LanguageText{name, *held, decoded.encoding, decoded.exact, held, nullptr};
}

// The file's text as its mapped bytes where they are UTF-8 already.
std::optional<LanguageText> MappedText(const std::string& name) {
  std::shared_ptr<const Platform::FileMapping> mapping = MapFileContent(name);
  if (!mapping) return std::nullopt;
  const std::string_view bytes = mapping->Bytes();
  std::optional<Encoding::DecodedText> decoded = LanguageFile::DecodeBytes(bytes);
  mapping->Forget();  // every byte was read to tell the encoding
  // Decoded text has its own storage, so the mapping is let go on return; only text that is UTF-8
  // already keeps it.
  if (decoded) return HeldText(name, std::move(*decoded));
  // Taken before the move below, which leaves mapping null by the time the last member is
  // initialized.
  const Platform::FileMapping* mapped = mapping.get();
  return LanguageText{name, bytes, Encoding::TextEncoding::Utf8(), true, std::move(mapping), mapped};
}
}  // namespace

LanguageText LanguageTextFromBytes(const std::string& name, std::string bytes) {
  return HeldText(name, Decoded(std::move(bytes)));
}

LoadedFile LoadedFromBytes(const std::string& name, std::string bytes) {
  Encoding::DecodedText text = Decoded(std::move(bytes));
  return LoadedFile{name, IniDocument(std::move(text.text)), text.encoding, text.exact};
}

std::optional<LanguageText> LoadText(const std::string& name) {
  if (std::optional<LanguageText> mapped = MappedText(name)) return mapped;
  std::optional<std::string> bytes = ReadFileContent(name);
  if (!bytes) return std::nullopt;
  return LanguageTextFromBytes(name, std::move(*bytes));
}

std::string NoLanguageFileReason(const LoadedFile& file) {
  const std::string_view text = file.document.LoadedBytes();
  if (const std::size_t control = FirstControl(text); control != std::string_view::npos) {
    int line = 0;
    file.document.ForEachLineView([&](const IniLineView& view) {
      if (!line && view.text.data() + view.text.size() >= text.data() + control) line = view.number;
    });
    return "line " + std::to_string(line) + " holds control characters: no language file (binary data?)";
  }
  bool hasSection = false;
  file.document.ForEachSectionName([&hasSection](std::string_view) { hasSection = true; });
  if (hasSection) return "";
  // An empty text, or one of blanks and comments only, passes without a section; one entry or
  // unrecognized line is enough to refuse it.
  bool hasText = false;
  file.document.ForEachLineView([&hasText](const IniLineView& line) {
    hasText = hasText || line.kind == IniLineKind::Entry || line.kind == IniLineKind::Other;
  });
  return hasText ? "it has no [section]: no language file" : "";
}

LoadedFile LoadFileOrFail(const std::string& name, ToolContext& context) {
  return LoadedFromBytes(name, ReadInput(name, context));
}

LanguageText LoadTextOrFail(const std::string& name, ToolContext& context) {
  // Standard input goes straight to ReadInput. A named file that cannot be mapped ends there too,
  // so a failure is reported in one way.
  if (!IsStandardStream(name)) {
    if (std::optional<LanguageText> mapped = MappedText(name)) return std::move(*mapped);
  }
  return LanguageTextFromBytes(name, ReadInput(name, context));
}

LoadedFile LoadLanguageFileOrFail(const std::string& name, ToolContext& context) {
  LoadedFile file = LoadFileOrFail(name, context);
  if (const std::string reason = NoLanguageFileReason(file); !reason.empty()) throw ToolFailure(name + ": " + reason);
  return file;
}
