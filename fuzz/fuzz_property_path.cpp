// Assigns texts through arbitrary property paths on the demonstration's main
// form, and checks after each one that the form still holds the same
// components, each owned by the form and found under its own name, and that
// a hint reached directly reads back as assigned.
//
// Input: repeated (target byte, path, value); the target picks the form or
// one of its components.
#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Unit1.h"
#include "sysutils.h"
#include "typinfo.h"

namespace {
QApplication* application = nullptr;

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_property_path: %s %s\n", what, detail.c_str());
  std::abort();
}

struct Member {
  TComponent* component;
  std::string name;
};

std::vector<Member> MembersOf(const TForm& form) {
  std::vector<Member> members;
  for (int i = 0; i < form.ComponentCount(); ++i) members.push_back({form.Components(i), form.Components(i)->Name()});
  return members;
}

void CheckConsistent(const TForm& form, const std::vector<Member>& before) {
  if (form.ComponentCount() != static_cast<int>(before.size())) Fail("component count changed");
  for (int i = 0; i < form.ComponentCount(); ++i) {
    TComponent* component = form.Components(i);
    if (component != before[static_cast<std::size_t>(i)].component) Fail("component list reordered");
    if (component->Owner() != &form) Fail("owner changed", component->Name());
    if (!component->Name().empty() && form.FindComponent(component->Name()) != component) {
      Fail("not found under its name", component->Name());
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  auto* form = new TForm1(nullptr);
  const std::vector<Member> members = MembersOf(*form);
  while (input.remaining_bytes() > 0) {
    const std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, members.size());
    TObject* target = pick == members.size() ? static_cast<TObject*>(form) : members[pick].component;
    const std::string path = input.ConsumeRandomLengthString(128);
    const std::string value = input.ConsumeRandomLengthString(64);
    try {
      form->MultiLanguages1->SetObjectProp(target, path, value);
      if (SameText(path, "Hint") && GetStrProp(target, "Hint") != value) Fail("hint not assigned", value);
    } catch (const Exception&) {
      // A setter or a range check refused the value: the walk passes that on.
    }
    // A rename is allowed (Name is a string property); losing, adding or
    // moving a component is not.
    CheckConsistent(*form, members);
  }
  delete form;
  return 0;
}
