/*
 * Saves a language file by running the caller's maker over a document and passing its text to
 * WriteOutput. An in-place save first compares the disk with what was loaded and reparses the file
 * if they differ. Plain UTF-8 goes out piece by piece; other encodings are gathered whole and
 * encoded last.
 */
#include "language_save.h"

#include <optional>

#include "file_content.h"
#include "ini_file_encoding.h"
#include "language_file.h"

namespace {
bool IsPlainUtf8(const LoadedFile& file) { return file.encoding == Encoding::TextEncoding::Utf8() && file.exact; }

// True when the file on disk still holds the text that was loaded.
bool StillHolds(const LoadedFile& file, FileRewrite& onDisk) {
  if (IsPlainUtf8(file)) return onDisk.Holds(file.document.LoadedBytes());
  // LoadedBytes is text already decoded, so the disk's bytes are decoded the same way before the
  // comparison.
  return Encoding::IniTextOf(onDisk.Current(), LanguageFile::CodePages()) == file.document.LoadedBytes();
}
}  // namespace

bool IsInPlace(const LoadedFile& file, const std::string& target) {
  return target == file.name || SameFile(target, file.name);
}

void SaveLanguageText(const LoadedFile& file, const std::string& target, const LanguageTextMaker& make,
                      ToolContext& context) {
  const bool inPlace = IsInPlace(file, target) && !IsStandardStream(target);
  WriteOutput(
      target,
      [&](FileRewrite* onDisk, const OutputSink& write) {
        std::optional<LoadedFile> changed;
        if (inPlace && onDisk && !StillHolds(file, *onDisk)) changed = LoadedFromBytes(file.name, onDisk->Current());
        // An unchanged file passes the very document that was loaded, so a maker can tell by its
        // address whether earlier work still applies.
        const LoadedFile& current = changed ? *changed : file;
        if (IsPlainUtf8(current)) return make(current.document, write);
        std::string text;
        // Nothing reaches write until the whole text has been encoded, so a failed encoding leaves
        // no partial output.
        make(current.document, [&text](std::string_view piece) { text.append(piece); });
        const IniDocument result(text);
        write(Encoding::EncodeIniText(result, text, Encoding::DecodedText{{}, current.encoding, current.exact}, target,
                                      LanguageFile::CodePages()));
      },
      context);
}
