// "lgtool update": a translation brought up to date with its reference.
#pragma once

#include <string>

#include "loaded_file.h"

struct UpdateCounts {
  int kept = 0;       // translations the reference still has
  int added = 0;      // keys new in the reference, added empty
  int obsoleted = 0;  // keys the reference lost, moved to [Obsolete:<section>]
  int restored = 0;   // keys back in the reference, moved out of [Obsolete:...]
};

// Writes the updated translation to target (the file itself or another).
UpdateCounts UpdateLanguageFile(const LoadedFile& file, const LoadedFile& reference, const std::string& target);
