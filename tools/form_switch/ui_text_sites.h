// Where each string of a Qt Designer form (.ui) sits: the object it belongs
// to and which of that object's texts it is. Qt's lupdate lists a form's
// texts by line; this tells what each line holds.
#pragma once

#include <QString>
#include <map>

namespace formswitch {

struct TextSite {
  enum class Kind {
    Property,               // a property of the object (name)
    ListItem,               // entry `index` of a combo box or list widget
    TreeHeader,             // column `column` of a tree widget's header
    TreeItem,               // column `column` of item `index`, items counted as drawn with every branch open
    TableHorizontalHeader,  // column `column` of a table widget's header
    TableVerticalHeader,    // row `index` of a table widget's header
    TableItem,              // the cell at row `index`, column `column`
    PageAttribute,          // the page `index` of a tab widget or tool box (the object) gives it
  };
  Kind kind = Kind::Property;
  QString objectName;   // the widget or action
  QString objectClass;  // its class as the form names it ("QAction" for actions)
  QString name;         // the property, item role or page attribute ("text", "toolTip", "title", "label")
  int index = -1;
  int column = -1;
  QString source;            // the string
  bool translatable = true;  // not marked notr="true"
  int line = 0;

  // For reports: "label1.text", "tree1.item[3][1].toolTip", "tabs.page[2].title".
  QString describe() const;
};

// The form's strings by the line their <string> element starts on (a form
// written by hand may hold several on one line); error tells why when the
// file cannot be read or is no well-formed XML.
using TextSites = std::multimap<int, TextSite>;
TextSites readTextSites(const QString& uiPath, QString* error);

// The string on that line with that text (the first on the line when none
// has it); null when the line holds none.
const TextSite* findSite(const TextSites& sites, int line, const QString& source);

}  // namespace formswitch
