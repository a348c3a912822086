// A switch measures labels that follow their text once, when all entries are
// in. Each label must end with the size and place it had when every text and
// font change was measured at once: two identical forms, one switched by
// Refresh, the other given the same font and entries one by one through
// SetObjectProp (no deferral), must agree on every label's geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MultiLanguages.h"
#include "font.h"
#include "forms.h"
#include "stdctrls.h"
#include "test_files.h"

namespace {

struct LabelCase {
  const char* name;
  bool autoSize;
  TAlign align;
  QRect bounds;
};

// Labels that follow their text or not, placed freely and aligned to every
// edge, in a panel-less form so the aligned ones share its client area.
const std::vector<LabelCase> kLabels = {
    {"Free", true, alNone, {10, 10, 40, 13}},      {"FreeFixed", false, alNone, {10, 40, 40, 13}},
    {"Top", true, alTop, {0, 0, 50, 13}},          {"TopFixed", false, alTop, {0, 0, 50, 20}},
    {"Bottom", true, alBottom, {0, 0, 50, 13}},    {"Left", true, alLeft, {0, 0, 30, 13}},
    {"LeftFixed", false, alLeft, {0, 0, 30, 13}},  {"Right", true, alRight, {0, 0, 30, 13}},
    {"Client", true, alClient, {0, 0, 10, 10}},    {"RightFixed", false, alRight, {0, 0, 30, 13}},
};

TForm* NewForm() {
  auto* form = new TForm(nullptr);
  form->SetName("Form1");
  form->SetBounds(0, 0, 500, 400);
  form->Font()->SetName("Sans");
  form->Font()->SetSize(8);
  for (const LabelCase& c : kLabels) {
    auto* label = new TLabel(form);
    label->SetName(c.name);
    label->SetParent(form);
    label->SetAutoSize(c.autoSize);
    label->SetBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
    label->SetAlign(c.align);
    label->SetCaption(std::string(c.name) + " label");
  }
  return form;
}

struct Entry {
  std::string key, value;
};

// Every label gets a longer text.
std::vector<Entry> Entries() {
  std::vector<Entry> entries;
  for (const LabelCase& c : kLabels) {
    entries.push_back({std::string(c.name) + ".Caption", std::string("标签 ") + c.name + " with a longer text"});
  }
  return entries;
}

struct Geometry {
  std::string name;
  QRect bounds, widget;
};

std::vector<Geometry> GeometryOf(TForm* form) {
  std::vector<Geometry> out;
  for (const LabelCase& c : kLabels) {
    auto* label = dynamic_cast<TLabel*>(form->FindComponent(c.name));
    out.push_back({c.name, label->BoundsRect(), label->Widget()->geometry()});
  }
  return out;
}

TEST(LabelFitSwitch, RefreshLeavesLabelsWhereImmediateFittingDoes) {
  TempFolder folder;
  std::vector<std::string> lines = {"[General]", "FontName=Sans", "FontSize=14", "[Form1]"};
  for (const Entry& e : Entries()) lines.push_back(e.key + "=" + e.value);
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  const std::string file = folder.WriteBytes("Chinese.lg", text);

  TForm* switched = NewForm();
  TForm* immediate = NewForm();
  const std::vector<Geometry> before = GeometryOf(switched);

  auto* ml = new TMultiLanguages(switched);
  ml->SetLanguageFile(file);  // reads the header and refreshes

  // The same changes, each measured as it is made.
  auto* byHand = new TMultiLanguages(immediate);
  immediate->Font()->SetSize(14);
  for (const Entry& e : Entries()) {
    const auto dot = e.key.find('.');
    byHand->SetObjectProp(immediate->FindComponent(e.key.substr(0, dot)), e.key.substr(dot + 1), e.value);
  }

  const std::vector<Geometry> after = GeometryOf(switched);
  const std::vector<Geometry> expected = GeometryOf(immediate);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    SCOPED_TRACE(kLabels[i].name);
    EXPECT_EQ(after[i].bounds, expected[i].bounds);
    EXPECT_EQ(after[i].widget, expected[i].widget);
    EXPECT_EQ(after[i].widget, after[i].bounds);
  }
  // The switch did resize and move: labels that follow their text took the
  // new font's size, the aligned ones moved with them, fixed ones kept theirs.
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    SCOPED_TRACE(kLabels[i].name);
    if (kLabels[i].autoSize) {
      EXPECT_NE(after[i].bounds.size(), before[i].bounds.size());
    }
    if (!kLabels[i].autoSize && kLabels[i].align == alNone) {
      EXPECT_EQ(after[i].bounds, before[i].bounds);
    }
  }
  delete switched;
  delete immediate;
}

}  // namespace
