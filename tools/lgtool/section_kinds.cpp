/*
 * Sorts section names into kinds by comparing them without regard to case, and builds the prefixed
 * name that the same test recognises as obsolete.
 */
#include "section_kinds.h"

#include "LanguageFileRules.h"
#include "sysutils.h"

SectionKind SectionKindOf(std::string_view section) {
  if (SameText(section, LanguageFile::kHeaderSection)) return SectionKind::Header;
  if (SameText(section, LanguageFile::kStringsSection)) return SectionKind::Strings;
  if (section.size() >= kObsoletePrefix.size() && SameText(section.substr(0, kObsoletePrefix.size()), kObsoletePrefix)) {
    return SectionKind::Obsolete;
  }
  // Any other name counts as a form, misspelt ones included.
  return SectionKind::Form;
}

std::string ObsoleteSectionFor(std::string_view section) {
  return std::string(kObsoletePrefix).append(section);
}
