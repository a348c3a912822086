// The main() of a benchmark program that needs Qt's widgets: offscreen
// unless a platform is chosen, and the widgets the benchmarks kept are freed
// (freeWidgets) before the application object goes.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

inline int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& freeWidgets = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (freeWidgets) freeWidgets();
  return 0;
}
