// Applying a language file's form section to a form owning N components:
// the whole Refresh (read the section, look up every component, assign
// every text) must grow linearly with N.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "MultiLanguages.h"
#include "forms.h"
#include "published.h"

namespace {

// A component with one text and nothing else, so the figures show the cost
// of the language component rather than of any widget.
class TTextHolder : public TComponent {
  ORVO_CLASS(TTextHolder, TComponent)
 public:
  using TComponent::TComponent;
  std::string caption;
};

const TClassInfo& TTextHolder::StaticClass() {
  static const TClassInfo info = ClassDef<TTextHolder>("TTextHolder").WithProps({
      Published::String<TTextHolder>("Caption", &TTextHolder::caption, &TTextHolder::caption),
  });
  return info;
}

struct SwitchFixture {
  explicit SwitchFixture(int n) {
    file = (std::filesystem::temp_directory_path() / ("orvo-bench-switch-" + std::to_string(n) + ".lg")).string();
    std::ofstream out(file, std::ios::binary);
    out << "[General]\r\nFontName=Sans\r\nFontSize=9\r\n[Form1]\r\nForm1.Caption=Bench\r\n";
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    for (int i = 0; i < n; ++i) {
      auto* holder = new TTextHolder(form);
      holder->SetName("Label" + std::to_string(i));
      out << "Label" << i << ".Caption=Text number " << i << "\r\n";
    }
  }
  ~SwitchFixture() {
    delete form;
    std::filesystem::remove(file);
  }
  std::string file;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
};

void BM_RefreshSection(benchmark::State& state) {
  SwitchFixture fixture(static_cast<int>(state.range(0)));
  fixture.ml->SetLanguageFile(fixture.file);
  for (auto _ : state) fixture.ml->Refresh(fixture.form);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshSection)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// One free string out of a [Strings] section of N entries: GetString reads
// the file anew each time, so it grows with the file.
void BM_GetString(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SwitchFixture fixture(0);
  {
    std::ofstream out(fixture.file, std::ios::binary | std::ios::app);
    out << "[Strings]\r\n";
    for (int i = 0; i < n; ++i) out << "Message" << i << "=Free string number " << i << "\r\n";
  }
  fixture.ml->SetLanguageFile(fixture.file);
  const std::string last = "Message" + std::to_string(n - 1);
  for (auto _ : state) benchmark::DoNotOptimize(fixture.ml->GetString(last));
  if (fixture.ml->GetString(last) != "Free string number " + std::to_string(n - 1)) state.SkipWithError("wrong string");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GetString)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
