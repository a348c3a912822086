// A language file as the product reads it, with the name it was given on
// the command line (findings name it so).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ini_document.h"
#include "platform_files.h"
#include "text_encoding.h"

struct LoadedFile {
  std::string name;
  IniDocument document;  // the text as UTF-8
  // What the bytes were decoded from (ini_file_encoding.h); exact is false
  // when some bytes were no text of it and read as U+FFFD.
  Encoding::TextEncoding encoding;
  bool exact = true;
};

// A language file as check reads it: its text alone, whose lines are read
// by the INI layer's rules as they are walked. A document would index every
// line and key besides, which a check of a large file does not use. A file
// in UTF-8 is not copied: its text is the file's bytes, mapped, and Forget()
// gives back the memory of the pages read so far (they are read again when
// touched), so that a large file's text costs little memory as it is walked.
struct LanguageText {
  std::string name;
  std::string_view text;  // as UTF-8, held by held
  Encoding::TextEncoding encoding;  // as in LoadedFile
  bool exact = true;
  std::shared_ptr<const void> held;  // the decoded text, or the mapping
  const Platform::FileMapping* mapping = nullptr;  // the mapping text is, if it is one

  void Forget() const {
    if (mapping) mapping->Forget();
  }

  // As IniDocument::ForEachLineView for a document of the text; forgets
  // the pages walked every so many lines.
  template <class Visit>
  void ForEachLineView(const Visit& visit) const {
    constexpr int kLinesBetweenForgets = 1 << 14;
    IniDocument::ForEachLineViewIn(text, [&](const IniLineView& line) {
      if (line.number % kLinesBetweenForgets == 0) Forget();
      visit(line);
    });
  }
};

// The bytes decoded as the INI layer decodes a language file's (UTF-16 or
// the code page its header names to UTF-8).
LanguageText LanguageTextFromBytes(const std::string& name, std::string bytes);
LoadedFile LoadedFromBytes(const std::string& name, std::string bytes);

// The file read through the INI layer; nothing when it is absent or cannot
// be read.
std::optional<LoadedFile> LoadFile(const std::string& name);

// Why the text is no language file, or "" when it may be one: a language
// file is text (no control characters but tab and line ends), and text that
// is not blank or comments only has sections. What check reports as
// findings, the other sub-commands refuse with this.
std::string NoLanguageFileReason(const LoadedFile& file);

// The file's text, decoded; nothing when it is absent or cannot be read.
std::optional<LanguageText> LoadText(const std::string& name);

struct ToolContext;
// LoadFile for a sub-command ("-" is standard input): a file that cannot be
// read fails the run (ToolFailure) with the system's reason.
LoadedFile LoadFileOrFail(const std::string& name, ToolContext& context);
LanguageText LoadTextOrFail(const std::string& name, ToolContext& context);
// The same, and a file that is no language file fails the run too.
LoadedFile LoadLanguageFileOrFail(const std::string& name, ToolContext& context);
