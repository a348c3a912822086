// The plural texts of tests/fixtures/plurals/ for the numbers each
// language's rules tell apart: English (one, other), Chinese (other
// alone), Arabic (all six, three without the number) and Polish.
#pragma once

#include <array>
#include <string>

inline std::string PluralFixture(const std::string& name) { return std::string(ORVO_FIXTURE_DIR) + "/plurals/" + name; }

inline constexpr std::array<long long, 7> kPluralNumbers = {0, 1, 2, 5, 11, 22, 101};

struct PluralCase {
  const char* file;
  std::array<const char*, kPluralNumbers.size()> texts;  // "files" for each number
};

inline constexpr PluralCase kPluralCases[] = {
    {"English.lg", {"0 files", "1 file", "2 files", "5 files", "11 files", "22 files", "101 files"}},
    {"Chinese.lg", {"0 个文件", "1 个文件", "2 个文件", "5 个文件", "11 个文件", "22 个文件", "101 个文件"}},
    {"Arabic.lg", {"لا ملفات", "ملف واحد", "ملفان", "5 ملفات", "11 ملفًا", "22 ملفًا", "101 ملف"}},
    {"Polish.lg", {"0 plików", "1 plik", "2 pliki", "5 plików", "11 plików", "22 pliki", "101 plików"}},
};
