#include "ui_text_sites.h"

#include <QFile>
#include <QXmlStreamReader>
#include <vector>

namespace formswitch {

QString TextSite::describe() const {
  // How each kind names its place after the object: a word, then the item's
  // index and the column where the kind has them.
  struct Place {
    const char* word;
    bool hasIndex, hasColumn;
  };
  static constexpr Place kPlaces[] = {
      {"", false, false},                 // Property
      {"item", true, false},              // ListItem
      {"header", false, true},            // TreeHeader
      {"item", true, true},               // TreeItem
      {"horizontalHeader", false, true},  // TableHorizontalHeader
      {"verticalHeader", true, false},    // TableVerticalHeader
      {"cell", true, true},               // TableItem
      {"page", true, false},              // PageAttribute
  };
  const Place& place = kPlaces[static_cast<int>(kind)];
  QString text = objectName + ".";
  if (*place.word) {
    text += QLatin1String(place.word);
    if (place.hasIndex) text += "[" + QString::number(index) + "]";
    if (place.hasColumn) text += "[" + QString::number(column) + "]";
    text += ".";
  }
  return text + name;
}

namespace {

// One open element of the form and what the strings inside it belong to.
struct Frame {
  QString element;
  QString className, objectName;  // widget, action
  QString name;                   // property, attribute
  int ordinal = -1;               // a widget: its place among its parent widget's direct child widgets
  int childWidgets = 0;           // a widget: direct child widgets so far
  int listItems = 0, columns = 0, rows = 0, treeItems = 0;  // a widget: items, header columns and rows so far
  TextSite::Kind itemKind = TextSite::Kind::Property;       // an item, column or row
  int itemIndex = -1, itemColumn = -1;
  int textColumns = 0;  // a tree item: "text" properties so far, one per column
};

bool isWidgetElement(const QString& element) {
  return element == u"widget" || element == u"action" || element == u"actiongroup";
}

}  // namespace

const TextSite* findSite(const TextSites& sites, int line, const QString& source) {
  const auto [first, last] = sites.equal_range(line);
  for (auto it = first; it != last; ++it) {
    if (it->second.source == source) return &it->second;
  }
  return first == last ? nullptr : &first->second;
}

TextSites readTextSites(const QString& uiPath, QString* error) {
  TextSites sites;
  QFile file(uiPath);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = uiPath + ": " + file.errorString();
    return sites;
  }
  QXmlStreamReader xml(&file);
  std::vector<Frame> stack;
  const auto nearestWidget = [&stack](std::size_t below) -> Frame* {
    for (std::size_t i = below; i-- > 0;) {
      if (isWidgetElement(stack[i].element)) return &stack[i];
    }
    return nullptr;
  };
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      if (!stack.empty()) stack.pop_back();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    Frame frame;
    frame.element = xml.name().toString();
    Frame* parent = stack.empty() ? nullptr : &stack.back();
    const bool parentIsWidget = parent && parent->element == u"widget";
    if (isWidgetElement(frame.element)) {
      frame.className = frame.element == u"widget" ? attributes.value("class").toString() : QStringLiteral("QAction");
      if (frame.element == u"actiongroup") frame.className = QStringLiteral("QActionGroup");
      frame.objectName = attributes.value("name").toString();
      if (parentIsWidget && frame.element == u"widget") frame.ordinal = parent->childWidgets++;
    } else if (frame.element == u"property" || frame.element == u"attribute") {
      frame.name = attributes.value("name").toString();
    } else if (parent && (frame.element == u"item" || frame.element == u"column" || frame.element == u"row")) {
      // Items of item widgets; an <item> of a layout holds a widget, not a text.
      Frame* owner = parentIsWidget ? parent : nullptr;
      if (!owner && parent->element == u"item" && parent->itemKind == TextSite::Kind::TreeItem) {
        owner = nearestWidget(stack.size());  // a tree item's child
      }
      if (owner) {
        const bool tree = owner->className == u"QTreeWidget", table = owner->className == u"QTableWidget";
        if (frame.element == u"column") {
          frame.itemKind = tree ? TextSite::Kind::TreeHeader : TextSite::Kind::TableHorizontalHeader;
          frame.itemColumn = owner->columns++;
        } else if (frame.element == u"row") {
          frame.itemKind = TextSite::Kind::TableVerticalHeader;
          frame.itemIndex = owner->rows++;
        } else if (tree) {
          frame.itemKind = TextSite::Kind::TreeItem;
          frame.itemIndex = owner->treeItems++;
        } else if (table) {
          frame.itemKind = TextSite::Kind::TableItem;
          frame.itemIndex = attributes.value("row").toInt();
          frame.itemColumn = attributes.value("column").toInt();
        } else {
          frame.itemKind = TextSite::Kind::ListItem;
          frame.itemIndex = owner->listItems++;
        }
      } else {
        frame.element = QStringLiteral("layoutitem");
      }
    } else if (frame.element == u"string" && parent &&
               (parent->element == u"property" || parent->element == u"attribute")) {
      TextSite site;
      site.line = static_cast<int>(xml.lineNumber());
      site.name = parent->name;
      site.translatable = attributes.value("notr") != u"true";
      Frame* grand = stack.size() >= 2 ? &stack[stack.size() - 2] : nullptr;
      Frame* owner = nearestWidget(stack.size() - 1);
      if (grand && (grand->element == u"item" || grand->element == u"column" || grand->element == u"row")) {
        site.kind = grand->itemKind;
        site.index = grand->itemIndex;
        site.column = grand->itemColumn;
        if (site.kind == TextSite::Kind::TreeItem) {
          // Each "text" opens the next column; other roles belong to it.
          if (site.name == u"text") ++grand->textColumns;
          site.column = std::max(0, grand->textColumns - 1);
        }
      } else if (parent->element == u"attribute" && owner) {
        // A page's title or tool tip belongs to the tab widget or tool box.
        site.kind = TextSite::Kind::PageAttribute;
        site.index = owner->ordinal;
        const std::size_t ownerAt = static_cast<std::size_t>(owner - stack.data());
        owner = nearestWidget(ownerAt);
      }
      site.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (owner) {
        site.objectName = owner->objectName;
        site.objectClass = owner->className;
        sites.emplace(site.line, site);
      }
      continue;  // readElementText consumed the end element
    }
    stack.push_back(frame);
  }
  if (xml.hasError() && error) {
    *error = QStringLiteral("%1:%2: %3").arg(uiPath).arg(xml.lineNumber()).arg(xml.errorString());
  }
  return sites;
}

}  // namespace formswitch
