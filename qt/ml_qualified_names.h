// The rule by which a key tells apart objects of one window that share a
// name, for every kind of window (Widgets, Qt Quick): a qualified name
// "Ancestor/Name" gives the names of the object's nearest named ancestors
// before its own, the nearest last, as many as tell it from the others; the
// window counts as an ancestor by its section name (see language_keys.h).
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace ml::detail {

// Whether two names are the same, A-Z case ignored.
bool sameFoldedName(const QString& a, const QString& b);

// Whether an object whose named ancestors are ancestors (nearest first, the
// window's section name last) fits the qualifiers of a parsed qualified
// name (LanguageFile::ParseQualifiedName: outermost first, the object's own
// name last).
bool fitsQualifiers(const QStringList& ancestors, const std::vector<std::string_view>& names);

// The shortest qualified name that reaches the object named name, whose
// ancestors are own, and none of the others of that name (their ancestors);
// empty when no qualified name tells it from them. Ancestors whose names no
// key can hold end what can qualify it.
QString qualifiedKeyName(const QString& name, QStringList own, const std::vector<QStringList>& others);

}  // namespace ml::detail
