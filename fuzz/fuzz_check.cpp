// lgtool check's path on arbitrary bytes: the input, split at its first NUL
// byte into a reference and a translation (one file without a reference
// when there is none), is checked with a window outline made of the
// translation's keys, and the findings printed as text, JSON and SARIF,
// as kept in memory and as spooled out of it (the same bytes).
// Nothing may crash or hang; every finding names a known check and a line
// of its file; the machine outputs parse; the text spans of any text lie
// inside it, in order, none overlapping.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "check_list.h"
#include "entry_table.h"
#include "findings.h"
#include "language_check.h"
#include "loaded_file.h"
#include "string_checks.h"
#include "text_spans.h"

namespace {
[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_check: %s %s\n", what, detail.c_str());
  std::abort();
}

// The lines of the file as the reader counts them (CR LF, CR or LF ends one).
int LinesOf(const LanguageText& file) {
  int lines = 0;
  file.ForEachLineView([&lines](const IniLineView& line) { lines = line.number; });
  return lines;
}

void CheckSpans(std::string_view text) {
  std::size_t end = 0;
  for (const UiText::TextSpan& span : UiText::FindTextSpans(text)) {
    if (span.length == 0 || span.offset < end || span.offset + span.length > text.size()) Fail("bad span");
    end = span.offset + span.length;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const bool hasReference = split != std::string_view::npos;
  const std::string_view translationBytes = hasReference ? input.substr(split + 1) : input;

  const LanguageText translation = LanguageTextFromBytes("de.lg", std::string(translationBytes));
  const LanguageText reference = LanguageTextFromBytes("ref.lg", std::string(hasReference ? input.substr(0, split) : ""));
  CheckAgainst against;
  if (hasReference) against.reference = &reference;
  // Each section's keys side by side, as a window's menus and containers.
  const EntryTable table(std::string_view(translation.text));
  for (const SectionEntries& section : table.Sections()) {
    FormOutline outline{std::string(section.name), {{}}};
    for (const EntryInfo& entry : section.entries) outline.siblingGroups[0].emplace_back(entry.key());
    against.outlines.push_back(std::move(outline));
  }
  Findings findings;
  CheckFile(translation, against, findings);

  const int lines = LinesOf(translation);
  for (const Finding& finding : findings.All()) {
    if (!IsKnownCheck(finding.check)) Fail("unknown check", finding.check);
    if (finding.line < 0 || finding.line > lines) Fail("line outside the file", std::to_string(finding.line));
  }
  // The same findings spooled out of memory print the same bytes.
  Findings spooled;
  spooled.Spool();
  for (const Finding& finding : findings.All()) spooled.Add(finding);
  for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Json, OutputFormat::Sarif}) {
    std::ostringstream out, outOfSpool;
    PrintFindings(findings.All(), format, out);
    PrintFindings(spooled, format, outOfSpool);
    if (format != OutputFormat::Text && !nlohmann::json::accept(out.str())) Fail("output is no JSON");
    if (outOfSpool.str() != out.str()) Fail("spooled findings print otherwise");
  }
  // The per-string checks and the spans on the two halves as they are.
  const std::string_view source = input.substr(0, size / 2), text = input.substr(size / 2);
  for (const TextChecks::Issue& issue : TextChecks::CheckTranslation(source, text, {})) {
    if (!TextChecks::FindCheck(issue.check)) Fail("unknown per-string check", std::string(issue.check));
  }
  CheckSpans(source);
  CheckSpans(text);
  return 0;
}
