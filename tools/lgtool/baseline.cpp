/*
 * Keeps accepted findings as JSON and takes them out of a later run's findings. Writing and
 * filtering both name a finding's file relative to the baseline's folder, so the two sides compare
 * equal; reading uses the stored names unchanged. Reading turns the entries into a count per
 * identity, which filtering then uses up.
 */
#include "baseline.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "file_content.h"
#include "tool_context.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFormatVersion = 1;

// The file as the baseline names it: relative to the baseline's folder.
std::string RelativeName(const std::string& file, const std::string& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error).lexically_normal();
  if (error) return file;
  // Works on the path text alone, without resolving links: /p/src/de.lg against /p gives
  // src/de.lg, with forward slashes on every platform.
  return absolute.lexically_proximate(fs::path(folder)).generic_string();
}

std::string Identity(const std::string& file, const std::string& check, const std::string& section,
                     const std::string& key, const std::string& message) {
  std::string identity;
  // The zero byte after each part keeps the borders: without it, section "ab" with key "c" would
  // equal section "a" with key "bc".
  for (const std::string* part : {&file, &check, &section, &key, &message}) identity.append(*part).append(1, '\0');
  return identity;
}

std::string FolderOf(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error).lexically_normal();
  return absolute.parent_path().string();
}
}  // namespace

std::optional<Baseline> Baseline::Read(const std::string& path) {
  const std::optional<std::string> text = ReadFileContent(path);
  if (!text) {
    // Only a file without a stamp counts as absent; one that has a stamp but yields no text must
    // not pass for a missing baseline.
    if (CurrentFileStamp(path)) throw ToolFailure("cannot read the baseline " + path);
    return std::nullopt;
  }
  Baseline baseline(FolderOf(path));
  try {
    const nlohmann::json json = nlohmann::json::parse(*text);
    if (!json.is_object() || json.value("baseline", 0) != kFormatVersion || !json.contains("findings") ||
        !json["findings"].is_array()) {
      throw ToolFailure(path + ": no lgtool baseline (version " + std::to_string(kFormatVersion) + ")");
    }
    for (const nlohmann::json& item : json["findings"]) {
      // A field that is missing or no string reads as empty, so such an entry does not fail the
      // whole baseline.
      const auto field = [&item](const char* name) {
        return item.contains(name) && item[name].is_string() ? item[name].get<std::string>() : std::string();
      };
      ++baseline.accepted_[Identity(field("file"), field("check"), field("section"), field("key"), field("message"))];
    }
  } catch (const nlohmann::json::exception& e) {
    throw ToolFailure(path + ": no lgtool baseline: " + e.what());
  }
  return baseline;
}

void Baseline::Write(const std::string& path, const std::vector<Finding>& findings) {
  const std::string folder = FolderOf(path);
  nlohmann::json list = nlohmann::json::array();
  for (const Finding& f : findings) {
    list.push_back({{"file", RelativeName(f.file, folder)},
                    {"check", f.check},
                    {"section", f.section},
                    {"key", f.key},
                    {"message", f.message}});
  }
  const std::string text =
      nlohmann::json{{"baseline", kFormatVersion}, {"findings", list}}.dump(2, ' ', false,
                                                                            nlohmann::json::error_handler_t::replace) +
      "\n";
  if (!RewriteFileContent(path, [&text](std::string_view) -> const std::string& { return text; })) {
    throw ToolFailure("cannot write the baseline " + path);
  }
}

void Baseline::Filter(Findings& findings) const {
  // A copy, since the counts are used up below: with 2 accepted, the first two equal findings
  // tested are dropped and a third is kept.
  std::unordered_map<std::string, int> left = accepted_;
  findings.KeepIf([&](const Finding& f) {
    const auto found = left.find(Identity(RelativeName(f.file, folder_), f.check, f.section, f.key, f.message));
    if (found == left.end() || found->second == 0) return true;
    --found->second;
    return false;
  });
}
