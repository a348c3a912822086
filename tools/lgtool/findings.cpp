/*
 * Collects findings, filters and orders them, and prints them as text, JSON or SARIF. They live in
 * all_ until Spool is called; from then on SpooledStore writes their texts to a scratch file and
 * keeps a small Place for each. Every operation that touches the list has a branch for both states
 * and must give the same result in either. Printing goes through a count and a function that
 * fetches one finding, so it does not depend on where they are stored.
 */
#include "findings.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <ostream>

#include "json_stream.h"
#include "scratch_file.h"
#include "sarif_output.h"

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: return "note";
  }
  return "error";
}

namespace {
// An empty name stands for "no check", and the printers then leave the check out.
std::string NameOrNone(std::optional<TextChecks::CheckId> check) { return check ? CheckName(*check) : std::string(); }

// A spooled finding's bytes: its line and severity, then file, message,
// check, section and key, each its length and its bytes.
void PutNumber(std::string& bytes, std::uint32_t number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
// Reads the number in the machine's own byte order, as PutNumber wrote it. With fewer than four
// bytes left the result is 0 and the rest is used up, because remove_prefix must not go past the
// end.
std::uint32_t TakeNumber(std::string_view& bytes) {
  std::uint32_t number = 0;
  if (bytes.size() >= sizeof number) std::memcpy(&number, bytes.data(), sizeof number);
  bytes.remove_prefix(std::min(bytes.size(), sizeof number));
  return number;
}
// The length comes first, so a text may hold line breaks or zero bytes: "ab" is stored as the
// number 2 and two bytes, six in all.
std::string TakeText(std::string_view& bytes) {
  const std::size_t size = std::min<std::size_t>(TakeNumber(bytes), bytes.size());
  std::string text(bytes.substr(0, size));
  bytes.remove_prefix(size);
  return text;
}
}  // namespace

// Filtering and sorting change only places; the bytes in the scratch file stay where they were
// written. Line, file and severity are repeated in Place so that sorting and AnyAboveNotes need
// not read the file.
struct Findings::SpooledStore {
  struct Place {
    std::uint64_t offset;
    std::uint32_t size;
    int line;
    std::uint32_t file;  // index into files
    Severity severity;
  };
  ScratchFile scratch;
  std::deque<Place> places;  // a deque: growing it copies nothing, and needs no second room
  std::vector<std::string> files;  // the findings' file names, each once

  // The order of the fields written here is the format that At reads back; a change to one needs
  // the same change in the other.
  void Add(const Finding& finding) {
    std::string bytes;
    PutNumber(bytes, static_cast<std::uint32_t>(finding.line));
    PutNumber(bytes, static_cast<std::uint32_t>(finding.severity));
    for (const std::string* text : {&finding.file, &finding.message, &finding.check, &finding.section, &finding.key}) {
      PutNumber(bytes, static_cast<std::uint32_t>(text->size()));
      bytes += *text;
    }
    // A file's findings mostly come together: its name is looked for from the last.
    auto file = std::find(files.rbegin(), files.rend(), finding.file);
    if (file == files.rend()) {
      files.push_back(finding.file);
      // Taken anew, since push_back may have moved the vector's storage and made the old iterator
      // invalid.
      file = files.rbegin();
    }
    // Turns the reverse position into an ordinary index: with three names, a match on the last
    // gives 3 - 0 - 1 = 2.
    const auto fileIndex = static_cast<std::uint32_t>(files.rend() - file - 1);
    places.push_back({scratch.Append(bytes), static_cast<std::uint32_t>(bytes.size()), finding.line, fileIndex,
                      finding.severity});
  }

  // Builds a fresh Finding from the scratch file at each call, so a caller needing several fields
  // should keep the result.
  Finding At(std::size_t i) const {
    const std::string bytes = scratch.Read(places[i].offset, places[i].size);
    std::string_view rest = bytes;
    Finding finding;
    finding.line = static_cast<int>(TakeNumber(rest));
    finding.severity = static_cast<Severity>(TakeNumber(rest));
    for (std::string* text : {&finding.file, &finding.message, &finding.check, &finding.section, &finding.key}) {
      *text = TakeText(rest);
    }
    return finding;
  }
};

// These are defined here because the unique_ptr can destroy a SpooledStore only where that type is
// complete, and the header merely declares it.
Findings::Findings() = default;
Findings::~Findings() = default;
Findings::Findings(Findings&&) noexcept = default;
Findings& Findings::operator=(Findings&&) noexcept = default;

void Findings::Error(const std::string& file, int line, std::string message, std::optional<TextChecks::CheckId> check) {
  Add({file, line, Severity::Error, std::move(message), NameOrNone(check), {}, {}});
}

void Findings::Warning(const std::string& file, int line, std::string message, std::optional<TextChecks::CheckId> check) {
  Add({file, line, Severity::Warning, std::move(message), NameOrNone(check), {}, {}});
}

void Findings::Add(Finding finding) {
  // The single point where a finding enters either store; Error and Warning come through here too.
  if (spool_) return spool_->Add(finding);
  all_.push_back(std::move(finding));
}

void Findings::Reserve(std::size_t more) {
  if (!spool_) all_.reserve(all_.size() + more);
}

void Findings::Spool() {
  // A second call changes nothing. The first carries over what was collected so far, in order, so
  // indices given to At keep their meaning.
  if (spool_) return;
  spool_ = std::make_unique<SpooledStore>();
  for (const Finding& finding : all_) spool_->Add(finding);
  all_ = {};
}

std::size_t Findings::Size() const { return spool_ ? spool_->places.size() : all_.size(); }

Finding Findings::At(std::size_t i) const { return spool_ ? spool_->At(i) : all_[i]; }

bool Findings::AnyAboveNotes() const {
  if (spool_) {
    // Decided from the places alone, without reading a finding back.
    return std::any_of(spool_->places.begin(), spool_->places.end(),
                       [](const SpooledStore::Place& p) { return p.severity != Severity::Note; });
  }
  return std::any_of(all_.begin(), all_.end(), [](const Finding& f) { return f.severity != Severity::Note; });
}

void Findings::KeepIf(const std::function<bool(const Finding&)>& keep) {
  if (spool_) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < spool_->places.size(); ++i) {
      // Closes the gaps in place. kept never passes i, so no place is overwritten before it is
      // read: if the second of four is refused, the third moves to 1, the fourth to 2, and three
      // remain.
      if (keep(spool_->At(i))) spool_->places[kept++] = spool_->places[i];
    }
    spool_->places.resize(kept);
    return;
  }
  all_.erase(std::remove_if(all_.begin(), all_.end(), [&](const Finding& f) { return !keep(f); }), all_.end());
}

void Findings::SortByFileAndLine(const std::function<std::size_t(const std::string& file)>& rank) {
  if (spool_) {
    // Ranks run parallel to files, so rank is called once for each name rather than at each
    // comparison. Names whose findings KeepIf has removed are still in the list, and rank is asked
    // about them as well.
    std::vector<std::size_t> fileRanks;
    for (const std::string& file : spool_->files) fileRanks.push_back(rank(file));
    std::stable_sort(spool_->places.begin(), spool_->places.end(), [&](const SpooledStore::Place& a, const SpooledStore::Place& b) {
      return fileRanks[a.file] != fileRanks[b.file] ? fileRanks[a.file] < fileRanks[b.file] : a.line < b.line;
    });
    return;
  }
  // Sorts pointers with their ranks, so each finding's strings move only once, at the end. The
  // pointers lead into all_, which must not change until then.
  std::vector<std::pair<std::size_t, Finding*>> order;
  order.reserve(all_.size());
  for (Finding& f : all_) order.emplace_back(rank(f.file), &f);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->line < b.second->line;
  });
  std::vector<Finding> sorted;
  sorted.reserve(all_.size());
  // Only after the sort, whose comparisons read the line through these pointers. Each finding is
  // pointed to once, so none is moved twice.
  for (const auto& [fileRank, finding] : order) sorted.push_back(std::move(*finding));
  all_ = std::move(sorted);
}

void AddFormatOption(CLI::App& command, OutputFormat& format, bool withSarif) {
  std::vector<std::string> names = {"text", "json"};
  if (withSarif) names.push_back("sarif");
  // The function stores into format during parsing, so format must live until then. default_str
  // only sets the default shown in the help; without --format the caller's initial value stands.
  command
      .add_option_function<std::string>(
          "--format",
          [&format](const std::string& name) {
            // The membership check runs before this function, so the last branch sees only "text",
            // and "sarif" arrives only where it was offered.
            format = name == "json" ? OutputFormat::Json : name == "sarif" ? OutputFormat::Sarif : OutputFormat::Text;
          },
          withSarif ? "Output format: text (FILE:LINE: error|warning: message [check]), json or sarif (SARIF 2.1.0)"
                    : "Output format: text (FILE:LINE: error|warning: message) or json")
      ->check(CLI::IsMember(names))
      ->default_str("text");
}

void PrintFindings(const Findings& findings, OutputFormat format, std::ostream& out) {
  PrintFindings(findings.Size(), [&findings](std::size_t i) { return findings.At(i); }, format, out);
}

void PrintFindings(const std::vector<Finding>& findings, OutputFormat format, std::ostream& out) {
  PrintFindings(findings.size(), [&findings](std::size_t i) { return findings[i]; }, format, out);
}

// The other overloads end here. Text output calls at once for each index and drops the finding
// before the next, which keeps a spooled list out of memory.
void PrintFindings(std::size_t count, const FindingAt& at, OutputFormat format, std::ostream& out) {
  if (format == OutputFormat::Sarif) return PrintSarif(count, at, out);
  if (format == OutputFormat::Text) {
    for (std::size_t i = 0; i < count; ++i) {
      const Finding finding = at(i);
      out << finding.file << ':';
      if (finding.line > 0) out << finding.line << ':';
      out << ' ' << SeverityName(finding.severity) << ": " << finding.message;
      if (!finding.check.empty()) out << " [" << finding.check << ']';
      out << '\n';
    }
    return;
  }
  // Bytes that are not UTF-8 (a file name, a quoted value) become U+FFFD
  // rather than stopping the output.
  DumpWithStreamedArray({{"findings", nullptr}}, nlohmann::json::json_pointer("/findings"), count,
                        [&at](std::size_t i) {
                          const Finding finding = at(i);
                          nlohmann::json item = {{"file", finding.file},
                                                 {"line", finding.line},
                                                 {"severity", SeverityName(finding.severity)},
                                                 {"message", finding.message}};
                          // The member is absent rather than empty when no check is named, whereas
                          // "line" is written even when it is 0.
                          if (!finding.check.empty()) item["check"] = finding.check;
                          return item;
                        },
                        out);
}
