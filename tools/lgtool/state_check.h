// The state sections of a language file ([State:<section>], unit_states.h)
// against the texts they note: each entry must begin with a state name and
// stand under the key of a text of its section, or its note is lost
// without a word (the tools read a state entry only where they find it).
#pragma once

#include <string>

#include "entry_table.h"
#include "findings.h"

// The findings of check "state": an entry with no or an unknown state name
// (an error); a key that names no text of the section, a plural variant's
// key in place of its text's, a state the section overrides, a state
// section for a section the file lacks or one that holds no texts
// (warnings).
void CheckStateSections(const std::string& file, const EntryTable& table, bool escapes, Findings& findings);
