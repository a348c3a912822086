/*
 * Works out, for texts a window shows, the label to list them under, the list index in their key,
 * and which of them belong to one object.
 */
#include "shown_text.h"

#include "LanguageFileRules.h"

namespace LF = LanguageFile;

namespace ml::translator {

QString keyLabel(const ShownText& text) {
  const QString key = QString::fromStdString(text.key);
  if (LF::SectionKindOf(text.section) == LF::SectionKind::Window) return key;
  return QStringLiteral("[%1] %2").arg(QString::fromStdString(text.section), key);
}

int listIndexOfKey(const std::string& key) {
  const std::size_t dot = key.find_last_of('.');
  // Without a dot the whole key is the last step; "tabs.items[2]" leaves "items[2]".
  const std::string_view lastStep = std::string_view(key).substr(dot == std::string::npos ? 0 : dot + 1);
  const auto entry = LF::ParseListEntry(lastStep);
  return entry ? entry->index : -1;
}

std::vector<ShownText> textsOfObject(const std::vector<ShownText>& texts, const QObject* object, int listIndex) {
  std::vector<ShownText> found;
  for (const ShownText& text : texts) {
    if (text.object != object) continue;
    // A text with index -1 passes, so asking for tab 2 also gives the object's own texts.
    if (listIndex >= 0 && text.listIndex >= 0 && text.listIndex != listIndex) continue;
    found.push_back(text);
  }
  return found;
}

}  // namespace ml::translator
