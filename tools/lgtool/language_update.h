// "lgtool update": a translation brought up to date with its reference
// after the window gained or lost texts.
//
// Every translation, the header, comments and the order of the lines stay.
// A key new in the reference is added, empty (an empty text changes nothing
// at run time), after the last entry of its section, in the reference's
// order. A key the reference no longer has moves to [Obsolete:<section>] at
// the end of the file, kept for the translator and never applied; it moves
// back when the reference has it again; a translation-context section that
// loses every key goes whole. [Strings] only gains keys: it holds
// the application's own texts, which a saved form does not list. Sections
// the reference lacks altogether (another form's) stay as they are.
#pragma once

#include <string>

#include "ini_document.h"
#include "loaded_file.h"

struct UpdateCounts {
  int kept = 0;       // translations the reference still has
  int added = 0;      // keys new in the reference, added empty
  int obsoleted = 0;  // keys the reference lost, moved to [Obsolete:<section>]
  int restored = 0;   // keys back in the reference, moved out of [Obsolete:...]
  bool operator==(const UpdateCounts&) const = default;
};

struct UpdatedText {
  std::string bytes;
  UpdateCounts counts;
};

// The file's bytes brought up to date; unchanged lines keep their bytes.
UpdatedText UpdateText(const IniDocument& file, const IniDocument& reference);

// Writes the updated translation to target (the file itself or another)
// through the INI layer's locked, atomic replacement. A file that is up to
// date already is not written. Raises EIniFileException when target cannot
// be written.
UpdateCounts UpdateLanguageFile(const LoadedFile& file, const LoadedFile& reference, const std::string& target);
