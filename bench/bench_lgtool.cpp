// lgtool on large language files, each row a command as a translator runs
// it (files read from disk, the result written to a new file):
//
// - check: a translation against its reference, one form section of N
//   entries (BM_Check: the check alone, files read; BM_Command/Check: the
//   command); the translation lacks every tenth key of the reference and
//   holds N/10 keys the reference no longer has, so every kind of finding
//   and every kind of move is exercised;
// - update: the same files;
// - update, new sections: a reference of N entries in sections of ten, the
//   translation holding every other section, so half the entries are in
//   sections new to the file;
// - export: the translation and its reference as a PO file;
// - import: a PO file that changes every text of the translation, into a
//   copy of it.
//
// Each should grow linearly with N. Run with --peak, the program measures
// instead the peak memory of each command at each N, each in a process of
// its own, against the bytes of the files it reads: one line per run,
// "peak command=<name> N=<n> inputs=<bytes> file=<bytes> rss=<bytes>
// hwm=<bytes>" (rss: the growth of the peak resident size while the
// command runs; hwm: the process's peak resident size then).
//
// The files are made once per size, in the folder ORVO_BENCH_FILES names
// (kept for further runs, such as the instruction counts under valgrind),
// else in one of the process's own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "findings.h"
#include "language_check.h"
#include "lgtool.h"
#include "loaded_file.h"

#include "support/bench_folder.h"

namespace fs = std::filesystem;

namespace {

fs::path FilesFolder() {
  const char* kept = std::getenv("ORVO_BENCH_FILES");
  if (!kept || !*kept) return BenchFolder();
  fs::create_directories(kept);
  return kept;
}

std::string FileOf(const std::string& name) { return (FilesFolder() / name).string(); }

// Writes the file by calling write(out) unless a file of that name is there.
template <class Write>
std::string Made(const std::string& name, const Write& write) {
  const std::string path = FileOf(name);
  if (fs::exists(path)) return path;
  {
    std::ofstream out(path + ".part", std::ios::binary);
    write(out);
  }
  fs::rename(path + ".part", path);
  return path;
}

struct Files {
  std::string reference, translation;
};

// One form section of N entries (see above).
Files FilesOf(int n) {
  const std::string suffix = std::to_string(n) + ".lg";
  return {Made("ref" + suffix,
               [n](std::ostream& out) {
                 out << "[General]\r\nTitle=\r\n[Strings]\r\nHello=Hello %s\r\n[Form1]\r\n";
                 for (int i = 0; i < n; ++i) out << "Component" << i << ".Caption=&Caption text " << i << "\r\n";
               }),
          Made("de" + suffix, [n](std::ostream& out) {
            out << "[General]\r\nTitle=Deutsch\r\nFontSize=9\r\n[Strings]\r\nHello=Hallo %s\r\n[Form1]\r\n";
            for (int i = 0; i < n; ++i) {
              if (i % 10 != 0) out << "Component" << i << ".Caption=&Beschriftung " << i << "\r\n";
              if (i % 10 == 5) out << "Removed" << i << ".Caption=Alt " << i << "\r\n";
            }
          })};
}

// N entries in sections of ten; the translation has every other section.
Files FilesWithNewSections(int n) {
  const std::string suffix = std::to_string(n) + ".lg";
  const auto write = [n](std::ostream& out, bool translation) {
    out << (translation ? "[General]\r\nTitle=Deutsch\r\n" : "[General]\r\nTitle=\r\n");
    for (int s = 0; s < n / 10; ++s) {
      if (translation && s % 2 == 1) continue;
      out << "[Form" << s << "]\r\n";
      for (int i = 0; i < 10; ++i) {
        out << "Component" << i << ".Caption=" << (translation ? "&Beschriftung " : "&Caption text ") << s << "."
            << i << "\r\n";
      }
    }
  };
  return {Made("sections-ref" + suffix, [&](std::ostream& out) { write(out, false); }),
          Made("sections-de" + suffix, [&](std::ostream& out) { write(out, true); })};
}

// A PO file that gives every text of FilesOf(n)'s translation a new one.
std::string PoOf(int n) {
  return Made("de" + std::to_string(n) + ".po", [n](std::ostream& out) {
    out << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (int i = 0; i < n; ++i) {
      if (i % 10 == 0) continue;
      out << "\nmsgctxt \"Form1|Component" << i << ".Caption\"\nmsgid \"&Caption text " << i
          << "\"\nmsgstr \"&Übersetzung " << i << "\"\n";
    }
  });
}

// A command with its files, made for size n.
struct Command {
  const char* name;       // for --peak-of
  const char* benchmark;  // its row: BM_Command/<benchmark>/<N>
  int smallest;           // its rows' smallest N (the largest is 1M)
  std::vector<std::string> (*arguments)(int n);
  std::size_t file;  // the place of the language file it works on among them
};

std::string Output(const char* extension) { return (BenchFolder() / (std::string("out.") + extension)).string(); }

const Command kCommands[] = {
    {"check", "Check", 10000, [](int n) {
       const Files files = FilesOf(n);
       return std::vector<std::string>{"check", files.translation, "-r", files.reference};
     }, 1},
    {"update", "Update", 1000, [](int n) {
       const Files files = FilesOf(n);
       return std::vector<std::string>{"update", files.translation, "-r", files.reference, "-o", Output("lg")};
     }, 1},
    {"update-new-sections", "UpdateNewSections", 10000, [](int n) {
       const Files files = FilesWithNewSections(n);
       return std::vector<std::string>{"update", files.translation, "-r", files.reference, "-o", Output("lg")};
     }, 1},
    {"export", "Export", 10000, [](int n) {
       const Files files = FilesOf(n);
       return std::vector<std::string>{"export", files.translation, "-r", files.reference, "-f", "po", "-o", Output("po")};
     }, 1},
    {"import", "Import", 10000, [](int n) {
       const std::string po = PoOf(n);
       return std::vector<std::string>{"import", po, "--into", FilesOf(n).translation, "-o", Output("lg")};
     }, 3},
};

const Command& CommandNamed(const std::string& name) {
  for (const Command& command : kCommands) {
    if (name == command.name) return command;
  }
  std::fprintf(stderr, "bench_lgtool: no command %s\n", name.c_str());
  std::exit(2);
}

// The command as main() runs it; its status (0, or 1 for import's notes
// and check's findings). What it prints goes to printed, else is kept.
int Run(const std::vector<std::string>& arguments, std::ostream* printed = nullptr) {
  std::vector<const char*> argv{"lgtool"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int status = RunLgtool(static_cast<int>(argv.size()), argv.data(), in, printed ? *printed : out, err);
  if (status > 1) std::fprintf(stderr, "bench_lgtool: %s", err.str().c_str());
  return status;
}

void BM_Check(benchmark::State& state) {
  const Files files = FilesOf(static_cast<int>(state.range(0)));
  std::size_t findings = 0;
  for (auto _ : state) {
    const auto reference = LoadText(files.reference);
    const auto translation = LoadText(files.translation);
    Findings found;
    CheckAgainst against;
    against.reference = &*reference;
    CheckFile(*translation, against, found);
    findings = found.All().size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.SetComplexityN(state.range(0));
}

void BM_Command(benchmark::State& state, const Command& command) {
  const std::vector<std::string> arguments = command.arguments(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (Run(arguments) > 1) state.SkipWithError("the command failed");
  }
  state.SetComplexityN(state.range(0));
}

long long StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::string(field).size()) * 1024;
  }
  return 0;
}

// In a process of its own: one command at one size.
int PeakOf(const std::string& name, int n) {
  const Command& command = CommandNamed(name);
  const std::vector<std::string> arguments = command.arguments(n);
  // The files the command reads: each argument naming one, but the output.
  long long inputs = 0;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i - 1] != "-o" && fs::is_regular_file(arguments[i])) {
      inputs += static_cast<long long>(fs::file_size(arguments[i]));
    }
  }
  const auto file = static_cast<long long>(fs::file_size(arguments[command.file]));
  std::ofstream("/proc/self/clear_refs") << "5";  // peak resident = resident now
  // What the command prints goes on as to a terminal, not kept: check's
  // findings at 1M entries are some 15 MB of text.
  std::ofstream printed("/dev/null");
  const long long before = StatusBytes("VmRSS:");
  if (Run(arguments, &printed) > 1) return 1;
  const long long hwm = StatusBytes("VmHWM:");
  std::printf("peak command=%s N=%d inputs=%lld file=%lld rss=%lld hwm=%lld\n", name.c_str(), n, inputs, file,
              hwm - before, hwm);
  return 0;
}

int Peaks(const char* self) {
  // The files are made here, once, for every child to read.
  const std::string folder = FilesFolder().string();
  ::setenv("ORVO_BENCH_FILES", folder.c_str(), 1);
  for (const Command& command : kCommands) {
    for (const int n : {10000, 100000, 1000000}) {
      command.arguments(n);
      const std::string run = std::string("'") + self + "' --peak-of " + command.name + " " + std::to_string(n);
      if (std::system(run.c_str()) != 0) return 1;
    }
  }
  return 0;
}

}  // namespace

BENCHMARK(BM_Check)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--peak") return Peaks(argv[0]);
  if (argc == 4 && std::string(argv[1]) == "--peak-of") return PeakOf(argv[2], std::atoi(argv[3]));
  for (const Command& command : kCommands) {
    benchmark::RegisterBenchmark((std::string("BM_Command/") + command.benchmark).c_str(), BM_Command, command)
        ->RangeMultiplier(10)
        ->Range(command.smallest, 1000000)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
