// Every check "lgtool check" runs, by name: the registry of the checks
// library (check_registry.h). The names are what "; lgtool: ignore NAME"
// comments and baselines use; "check --list-checks" prints them.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "string_checks.h"

const std::vector<TextChecks::CheckInfo>& AllChecks();

// True when a check of that name exists.
bool IsKnownCheck(std::string_view name);

// One line per check: name, severity, reason.
void PrintCheckList(std::ostream& out);
