// Findings as SARIF 2.1.0 (OASIS's Static Analysis Results Interchange
// Format), which code-review platforms show beside the lines they concern:
// one run of the tool "lgtool", every check it has as a rule (its name, its
// reason, its usual level), one result per finding with its level, message
// and place (file as a URI reference, line when there is one).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "findings.h"

void PrintSarif(std::size_t count, const FindingAt& at, std::ostream& out);

// A file name as a URI reference: a relative path with "/" between its
// parts, or a file: URI for an absolute one, with every byte outside the
// unreserved characters and "/" percent-encoded.
std::string FileUri(const std::string& file);
