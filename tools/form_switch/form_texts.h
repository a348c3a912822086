// Reads the text a form's string became in a window QUiLoader built, with
// Qt's own accessors: the judge of what a language file changed, apart from
// the Qt layer's table of paths that it judges.
#pragma once

#include <QString>
#include <optional>

#include "ui_text_sites.h"

class QObject;
class QWidget;

namespace formswitch {

// The object of that name under the root (the root itself when it has the
// name), the first in tree order.
QObject* findFormObject(QWidget* root, const QString& name);

// The text at the site; nothing when the window has no such object or text
// (a custom widget built as its base class lacks the property).
std::optional<QString> readSiteText(QWidget* root, const TextSite& site);
// The same on the site's object, found already.
std::optional<QString> readObjectText(QObject* object, const TextSite& site);

}  // namespace formswitch
