// Peak memory while a language file's form section of N entries is applied
// (one TMultiLanguages::Refresh), against the size of the file.
//
// Each N runs in a process of its own (this program starts itself with N as
// its argument), so no size inherits the heap another one left. Two figures:
// - heap: the most bytes held through operator new at any moment of the
//   refresh, above what was held before it (every allocation of our code and
//   of the standard library goes through it; counted with malloc_usable_size);
// - rss: the growth of the process's peak resident memory (VmHWM, reset
//   through /proc/self/clear_refs after malloc_trim), which Qt's own
//   allocations and the allocator's slack count in too.
//
// Output: one line per N, "memory N=<n> file=<bytes> heap=<bytes> rss=<bytes>".
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "MultiLanguages.h"
#include "forms.h"
#include "published.h"
#include "support/text_holder.h"

namespace fs = std::filesystem;

namespace {
std::atomic<long long> heldBytes{0};
std::atomic<long long> peakBytes{0};

void Count(void* p) {
  if (!p) return;
  const long long now = heldBytes += static_cast<long long>(malloc_usable_size(p));
  long long peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}
void Uncount(void* p) {
  if (p) heldBytes -= static_cast<long long>(malloc_usable_size(p));
}
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  Count(p);
  return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
  Uncount(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

long long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::string(field).size());
  }
  return 0;
}

int Measure(int n) {
  const fs::path file = fs::temp_directory_path() / ("orvo-bench-memory-" + std::to_string(::getpid()) + ".lg");
  auto* form = new TForm(nullptr);
  form->SetName("Form1");
  auto* ml = new TMultiLanguages(form);
  ml->SetLanguageFile(file.string());  // not there yet: only the name is kept
  for (int i = 0; i < n; ++i) (new TTextHolder(form))->SetName("Label" + std::to_string(i));
  {
    std::ofstream out(file, std::ios::binary);
    out << "[General]\r\nFontName=Sans\r\nFontSize=9\r\n[Form1]\r\n";
    for (int i = 0; i < n; ++i) out << "Label" << i << ".Caption=第 " << i << " 号标签\r\n";
  }
  const auto fileSize = static_cast<long long>(fs::file_size(file));

  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // peak resident = resident now
  const long long rssBefore = StatusKilobytes("VmRSS:");
  const long long heldBefore = heldBytes.load();
  peakBytes = heldBefore;

  ml->Refresh(form);

  const long long heapPeak = peakBytes.load() - heldBefore;
  const long long rssPeak = (StatusKilobytes("VmHWM:") - rssBefore) * 1024;
  std::printf("memory N=%d file=%lld heap=%lld rss=%lld\n", n, fileSize, heapPeak, rssPeak);
  delete form;
  fs::remove(file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 2) {
    QApplication app(argc, argv);
    return Measure(std::atoi(argv[1]));
  }
  for (const char* n : {"1000", "10000", "100000"}) {
    const std::string command = std::string("'") + argv[0] + "' " + n;
    if (std::system(command.c_str()) != 0) return 1;
  }
  return 0;
}
