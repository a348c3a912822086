// The mode's own language files, as built into the library.
#pragma once

#include <string_view>

namespace ml::translator {

struct ModeLanguageFile {
  std::string_view language;  // the language subtag of the locales it serves
  std::string_view name;
  std::string_view content;
};
extern const ModeLanguageFile kModeLanguageFiles[2];  // English first: the fallback

}  // namespace ml::translator
