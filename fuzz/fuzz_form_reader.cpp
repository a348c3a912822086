// Reads arbitrary text as a stored form definition, either creating the
// root from the class it names or reading into an existing form, and checks
// that a definition that fails raises only the library's errors and that
// freeing the root frees every widget it made (leaks of plain memory are
// the leak checker's part).
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "exceptions.h"
#include "formreader.h"
#include "forms.h"
#include "registercomponents.h"
#include "registerclasses.h"
#include "stdctrls.h"

namespace {
QApplication* application = nullptr;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_form_reader: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(*argc, *argv);
  RegisterStandardClasses();
  RegisterLanguageComponents();
  // A label's widget waits in a hidden widget, made once and kept, until its
  // control is placed: made here, it is among the widgets before each input.
  delete new TLabel(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool intoExistingRoot = data[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto widgetsBefore = QApplication::allWidgets().size();

  if (intoExistingRoot) {
    auto* root = new TForm(nullptr);
    try {
      ReadComponentDefinition(text, root, "fuzz.dfm");
    } catch (const Exception&) {
      // Refused: what was created before the error stays owned by the root.
    }
    delete root;
  } else {
    TComponent* root = nullptr;
    try {
      root = CreateComponentFromDefinition(text, nullptr, "fuzz.dfm");
    } catch (const Exception&) {
      // Refused: the new root is gone with everything it owned.
    }
    delete root;
  }
  if (QApplication::allWidgets().size() != widgetsBefore) Fail("widgets outlive their root");
  return 0;
}
