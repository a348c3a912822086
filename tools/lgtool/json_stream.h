// A JSON document whose one long array is written item by item, in the
// bytes nlohmann::json::dump(2) gives for the whole document: a check of a
// million entries prints its findings without holding them all as a tree
// (a tree takes some 2 KiB a finding).
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>

// Prints frame with the array at arrayAt made of itemAt(0) ... itemAt(count
// - 1), and a line end. Bytes that are not UTF-8 become U+FFFD, as in the
// rest of lgtool's JSON.
void DumpWithStreamedArray(nlohmann::json frame, const nlohmann::json::json_pointer& arrayAt, std::size_t count,
                           const std::function<nlohmann::json(std::size_t)>& itemAt, std::ostream& out);
