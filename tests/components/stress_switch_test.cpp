// Switching with a very large language file. Skipped unless ORVO_STRESS is
// set (scripts/stress.sh) so the normal run stays fast.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MultiLanguages.h"
#include "fixture_components.h"
#include "forms.h"
#include "test_files.h"

namespace {

TEST(StressSwitch, AMillionEntriesMostlyNamingNothing) {
  if (!std::getenv("ORVO_STRESS")) GTEST_SKIP() << "set ORVO_STRESS=1 (scripts/stress.sh) to run";
  TempFolder folder;
  auto* form = new TForm(nullptr);
  form->SetName("Form1");
  auto* ml = new TMultiLanguages(form);
  auto* control = new TFixtureControl(form);
  control->SetName("Button1");
  control->items.SetText("a\nb\n");

  std::string bytes = "[Form1]\r\n";
  for (int i = 0; i < 1000000; ++i) {
    bytes += (i % 3 == 0   ? "Missing" + std::to_string(i) + ".Caption=x"
              : i % 3 == 1 ? "Button1.Items.Strings[" + std::to_string(i + 2) + "]=x"
                           : "Button1.Caption=" + std::to_string(i)) +
             "\r\n";
  }
  bytes += "Button1.Hint=last\r\n";
  ml->SetLanguageFile(folder.WriteBytes("huge.lg", bytes));
  EXPECT_EQ(control->caption, "2");  // the first entry of a key gives its value
  EXPECT_EQ(control->hint, "last");
  EXPECT_EQ(control->items.Text(), "a\nb\n");
  delete form;
}

}  // namespace
