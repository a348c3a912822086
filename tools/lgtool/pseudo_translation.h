// "lgtool pseudo": a pseudo-language made from the reference, which shows
// clipped texts and texts that never switch at a glance.
#pragma once

#include <string>
#include <string_view>

#include "loaded_file.h"

// Pseudo.lg in the reference's folder.
std::string PseudoFileName(const std::string& referencePath);

// Writes the pseudo-language file; returns the number of texts written.
int WritePseudoFile(const LoadedFile& reference, const std::string& target, int expandPercent);
