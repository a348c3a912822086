/*
 * Searches one section for entries whose value equals the text and ranks them by how near their
 * object is to the widget.
 */
#include "shown_text_key.h"

#include "language_keys.h"
#include "sysutils.h"

std::string KeyOfShownText(const IniDocument& file, std::string_view section, const std::vector<std::string>& names,
                           std::string_view text) {
  std::string anyKey;
  std::string bestKey;
  std::size_t bestRank = names.size();  // the place of the key's object in names
  file.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
    if (value != text) return;
    if (anyKey.empty()) anyKey = key;
    const auto parts = LanguageFile::ParseWindowKey(key);
    const std::string_view object = parts ? parts->name : key;
    // Only ranks below the best so far are tried, so a later entry must name a nearer object to
    // win.
    for (std::size_t rank = 0; rank < bestRank; ++rank) {
      if (SameText(object, names[rank])) {
        bestRank = rank;
        bestKey = key;
        break;
      }
    }
  });
  return bestKey.empty() ? anyKey : bestKey;
}
