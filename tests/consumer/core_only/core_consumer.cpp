// Reads a value from an INI file with TIniFile: exit code 0 when it reads
// what the file holds.
#include <MultiLanguages/inifiles.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

int main() {
  const auto file = std::filesystem::temp_directory_path() / "multilanguages-core-consumer.ini";
  std::ofstream(file, std::ios::binary) << "[General]\r\nTitle=Deutsch\r\n";
  std::string title;
  {
    TIniFile ini(file.string());
    title = ini.ReadString("General", "Title", "");
  }
  std::filesystem::remove(file);
  if (title != "Deutsch") {
    std::fprintf(stderr, "read \"%s\"\n", title.c_str());
    return 1;
  }
  return 0;
}
