// The checks of "lgtool check": one file alone, against the reference, and
// against the form definition's menus and containers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "findings.h"
#include "loaded_file.h"

// Which components of a stored form share a menu or a container, so that
// their texts' access keys must differ.
struct FormOutline {
  std::string formName;  // the section its texts sit in
  // Each group: the names of the items of one menu, or of the controls of
  // one container, in definition order.
  std::vector<std::vector<std::string>> siblingGroups;
};

// The outline of the definition in the file; nothing (and error set) when
// it cannot be read.
std::optional<FormOutline> ReadFormOutline(const std::string& path, std::string& error);

// What a file is checked against, besides the rules of the format.
struct CheckAgainst {
  const LoadedFile* reference = nullptr;  // missing, obsolete, untranslated keys...
  const FormOutline* form = nullptr;      // access keys shared within a menu or container
  // Warn about texts equal to the reference's: off by default, since a
  // form's own texts mix languages and some texts (language names) never
  // change.
  bool sameText = false;
};

void CheckFile(const LoadedFile& file, const CheckAgainst& against, Findings& findings);
