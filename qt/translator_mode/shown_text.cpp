/*
 * Turns the keys and paths of shown texts into labels, plural variant keys and list positions, and
 * picks one object's texts out of a window's. The last step of a dotted path decides both the
 * index and the part of the view, and textsOfObject compares these with the place pointed at.
 */
#include "shown_text.h"

#include "LanguageFileRules.h"

namespace LF = LanguageFile;

namespace ml::translator {

QString keyLabel(const ShownText& text) {
  const QString key = QString::fromStdString(text.key);
  if (LF::SectionKindOf(text.section) == LF::SectionKind::Window) return key;
  // One arg() call fills both places in a single pass, so a "%1" or "%2" inside the key itself
  // stays as it is.
  return QStringLiteral("[%1] %2").arg(QString::fromStdString(text.section), key);
}

std::string variantKey(const ShownText& text, std::string_view category) {
  const auto named = LF::PluralCategoryNamed(category);
  if (text.number < 0 || !named) return text.key;
  // A context key is taken apart and formatted again with the category, while other sections' keys
  // get it through FormatFreeStringKey. A key that can't be parsed or formatted comes back
  // unchanged.
  if (LF::SectionKindOf(text.section) == LF::SectionKind::Context) {
    if (auto key = LF::ParseContextKey(text.key)) {
      key->category = named;
      if (auto formatted = LF::FormatContextKey(*key)) return *formatted;
    }
    return text.key;
  }
  return LF::FormatFreeStringKey(text.key, named);
}

int listIndexOfKey(const std::string& key) {
  const std::size_t dot = key.find_last_of('.');
  const std::string_view lastStep = std::string_view(key).substr(dot == std::string::npos ? 0 : dot + 1);
  const auto entry = LF::ParseListEntry(lastStep);
  return entry ? entry->index : -1;
}

namespace {

// "items" of "items[3]" (the last step of a path); empty for a plain property.
std::string_view listOfPath(std::string_view path) {
  const std::size_t dot = path.find_last_of('.');
  if (dot != std::string_view::npos) path.remove_prefix(dot + 1);
  const std::size_t bracket = path.find('[');
  return bracket == std::string_view::npos ? std::string_view() : path.substr(0, bracket);
}

}  // namespace

std::vector<ShownText> textsOfObject(const std::vector<ShownText>& texts, const QObject* object,
                                     const ListPlace& place) {
  std::vector<ShownText> found;
  for (const ShownText& text : texts) {
    if (text.object != object) continue;
    if (place.listIndex >= 0 && text.listIndex >= 0) {
      if (text.part != place.part) continue;
      // With three columns, cell 7 lies in row 2, so a text that counts rows must have index 2 to
      // match there.
      if (text.listIndex != (text.entryIsRow ? place.row : place.listIndex)) continue;
    }
    found.push_back(text);
  }
  return found;
}

ListPart listPartOfPath(std::string_view path) {
  // A path without a bracket has an empty list name, so a plain "headerText" counts as Entry.
  const std::string_view list = listOfPath(path);
  if (list.starts_with("verticalHeader")) return ListPart::RowHeader;
  if (list.starts_with("header") || list.starts_with("horizontalHeader")) return ListPart::Header;
  return ListPart::Entry;
}

}  // namespace ml::translator
