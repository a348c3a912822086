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

void CheckFile(const LoadedFile& file, const LoadedFile* reference, const FormOutline* form, Findings& findings);
