/*
 * Matches qualified key names to the objects of a window and makes such names. Both directions
 * compare ancestor names nearest first through sameFoldedName: fitsQualifiers tests a parsed name
 * against one object's ancestors, and qualifiedKeyName looks for the shortest run of ancestors
 * that no other object of that name shares. No state is kept between calls.
 */
#include "ml_qualified_names.h"

#include <algorithm>

#include "language_keys.h"
#include "sysutils.h"

namespace ml::detail {

bool sameFoldedName(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (FoldAscii<std::uint32_t>(a[i].unicode()) != FoldAscii<std::uint32_t>(b[i].unicode())) return false;
  }
  return true;
}

bool fitsQualifiers(const QStringList& ancestors, const std::vector<std::string_view>& names) {
  // A single name has no qualifiers and fits whatever the ancestors are; ancestors beyond the
  // qualifiers are not looked at.
  if (names.empty()) return false;
  const std::size_t qualifiers = names.size() - 1;
  if (static_cast<std::size_t>(ancestors.size()) < qualifiers) return false;
  // "A/B/x": the nearest named ancestor is B, the one above it A.
  for (std::size_t k = 0; k < qualifiers; ++k) {
    const std::string_view wanted = names[qualifiers - 1 - k];
    if (!sameFoldedName(ancestors[static_cast<qsizetype>(k)],
                        QString::fromUtf8(wanted.data(), static_cast<qsizetype>(wanted.size())))) {
      return false;
    }
  }
  return true;
}

QString qualifiedKeyName(const QString& name, QStringList own, const std::vector<QStringList>& others) {
  for (qsizetype i = 0; i < own.size(); ++i) {
    if (!LanguageFile::ObjectNameProblem(own[i].toStdString()).empty()) {
      own = own.mid(0, i);
      break;
    }
  }
  // With own {B, A} and another's {B, C}, count 1 fits both and count 2 only own, which gives
  // "A/B/name".
  for (qsizetype count = 1; count <= own.size(); ++count) {
    const auto sameStart = [&](const QStringList& other) {
      if (other.size() < count) return false;
      for (qsizetype k = 0; k < count; ++k) {
        if (!sameFoldedName(other[k], own[k])) return false;
      }
      return true;
    };
    if (std::none_of(others.begin(), others.end(), sameStart)) {
      QStringList parts = own.mid(0, count);
      std::reverse(parts.begin(), parts.end());
      return parts.join(QLatin1Char(LanguageFile::kQualifierSeparator)) + QLatin1Char(LanguageFile::kQualifierSeparator) +
             name;
    }
  }
  return {};
}

}  // namespace ml::detail
