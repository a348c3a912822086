// "lgtool update": a translation brought up to date with its reference
// after the window gained or lost texts.
//
// Every translation, the header, comments and the order of the lines stay.
// A key new in the reference is added, empty (an empty text changes nothing
// at run time), after the last entry of its section, in the reference's
// order. A key the reference no longer has moves to [Obsolete:<section>] at
// the end of the file, kept for the translator and never applied; it moves
// back when the reference has it again; so for [Context:...] sections, and
// a translation-context section that loses every key goes whole. A plural
// text gets a variant for each plural category of the file's language.
// [Strings] only gains keys: it holds the application's own texts, which a
// saved form does not list. Sections the reference lacks altogether
// (another form's) stay as they are.
//
// The new text is written as it is made, line by line, and every key is
// looked up in the two documents' own indexes: time and memory grow with
// the files and nothing more.
#pragma once

#include <string>

#include "command_files.h"
#include "ini_document.h"
#include "loaded_file.h"

struct UpdateCounts {
  int kept = 0;       // translations the reference still has
  int added = 0;      // keys new in the reference, added empty
  int obsoleted = 0;  // keys the reference lost, moved to [Obsolete:<section>]
  int restored = 0;   // keys back in the reference, moved out of [Obsolete:...]
  int fuzzy = 0;      // translations marked fuzzy: their source changed
  bool Changes() const { return added + obsoleted + restored + fuzzy > 0; }
  bool operator==(const UpdateCounts&) const = default;
};

// Writes the file's text brought up to date (UTF-8; unchanged lines keep
// their bytes) and returns what the update did. A file that needs no change
// is written as it is.
UpdateCounts WriteUpdatedText(const IniDocument& file, const IniDocument& reference, const OutputSink& write);

// Writes the updated translation to target: the file itself (in place,
// under its lock, in its own encoding), another file or standard output
// ("-"). A file that is up to date already is not written in place. ToolFailure
// with the reason when target cannot be written.
// With the previous reference (the one the file was last brought up to
// date with), each translation whose source text changed since is marked
// fuzzy (unit_states.h).
void UpdateLanguageFile(const LoadedFile& file, const LoadedFile& reference, const std::string& target,
                        UpdateCounts& counts, ToolContext& context, const IniDocument* previous = nullptr);

// Marks fuzzy each translated text of the document whose source differs
// between the previous reference and the reference (window and free-string
// texts: a tr() text's source is its key); returns how many it marked.
int MarkChangedSources(IniDocument& document, const IniDocument& previous, const IniDocument& reference);
