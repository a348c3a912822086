// TextFit::Batch: a label that follows its text is measured once, at the end
// of the outermost batch, and anything that reads or changes its bounds, or
// whether it follows its text, meanwhile sees it fitted first, so every
// sequence of changes ends where it ends without a batch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms.h"
#include "stdctrls.h"
#include "textfitbatch.h"

namespace {

// The changes are a function of the label alone, so that the same steps can run on two labels, one
// of them inside a batch.
struct Sequence {
  const char* name;
  std::function<void(TLabel*)> changes;
};

// Several entries make the same changes in opposite orders, because the order decides the result:
// a width set after the caption meets a label already fitted, while a caption set after the width
// fits the label anew.
const std::vector<Sequence> kSequences = {
    {"caption", [](TLabel* l) { l->SetCaption("a much longer caption"); }},
    {"caption twice", [](TLabel* l) { l->SetCaption("first"); l->SetCaption("second, longer"); }},
    {"font then caption", [](TLabel* l) { l->Font()->SetSize(16); l->SetCaption("larger"); }},
    {"caption then left", [](TLabel* l) { l->SetCaption("a much longer caption"); l->SetLeft(70); }},
    {"caption then width", [](TLabel* l) { l->SetCaption("a much longer caption"); l->SetWidth(12); }},
    {"width then caption", [](TLabel* l) { l->SetWidth(12); l->SetCaption("a much longer caption"); }},
    {"caption then AutoSize off", [](TLabel* l) { l->SetCaption("a much longer caption"); l->SetAutoSize(false); }},
    {"AutoSize off then caption", [](TLabel* l) { l->SetAutoSize(false); l->SetCaption("a much longer caption"); }},
    {"caption, read width, caption",
     [](TLabel* l) {
       l->SetCaption("a much longer caption");
       // The width read here has to be that of the long caption just set, not of "short", or the
       // sum starts from a stale number.
       l->SetWidth(l->Width() + 5);
       l->SetCaption("x");
     }},
    {"aligned to the top", [](TLabel* l) { l->SetAlign(alTop); l->SetCaption("a much longer caption"); }},
};

// The form owns both labels, so deleting it frees them. The second label shares the parent and is
// aligned to its top, which shows whether a delayed fit disturbs the layout of a neighbour.
struct Fixture {
  Fixture() : form(new TForm(nullptr)), label(new TLabel(form)), other(new TLabel(form)) {
    form->SetBounds(0, 0, 400, 300);
    for (TLabel* l : {label, other}) {
      l->SetParent(form);
      l->SetBounds(10, 20, 30, 13);
      l->SetCaption("short");
    }
    other->SetAlign(alTop);
  }
  ~Fixture() { delete form; }
  TForm* form;
  TLabel* label;
  TLabel* other;
};

TEST(TextFitBatch, EverySequenceEndsWhereItEndsWithoutABatch) {
  for (const Sequence& s : kSequences) {
    SCOPED_TRACE(s.name);
    // Two separate forms with the same start, so neither run can move the other's labels.
    Fixture now, batched;
    s.changes(now.label);
    {
      // The batch ends with this block, before the comparison: reading BoundsRect inside it would
      // itself fit the label and hide a fit that the end missed.
      TextFit::Batch batch;
      s.changes(batched.label);
    }
    EXPECT_EQ(batched.label->BoundsRect(), now.label->BoundsRect());
    EXPECT_EQ(batched.label->Widget()->geometry(), now.label->Widget()->geometry());
    EXPECT_EQ(batched.other->BoundsRect(), now.other->BoundsRect());
  }
}

TEST(TextFitBatch, MeasuresAtTheEndOfTheOutermostBatch) {
  Fixture f;
  // Taken from the Qt widget, because reading the bounds through the label would fit it.
  const QRect before = f.label->Widget()->geometry();
  {
    TextFit::Batch outer;
    {
      TextFit::Batch inner;
      f.label->SetCaption("a much longer caption");
    }
    EXPECT_EQ(f.label->Widget()->geometry(), before);  // still waiting
    // Ends the batch by hand while the object lives on, so its effect can be checked inside the
    // block.
    outer.End();
    EXPECT_NE(f.label->Widget()->geometry(), before);
  }
  f.label->SetCaption("again a different caption");  // no batch: at once
  EXPECT_EQ(f.label->Widget()->geometry().size(), f.label->Widget()->sizeHint());
}

TEST(TextFitBatch, ReadingTheSizeInsideABatchFitsFirst) {
  Fixture f;
  TextFit::Batch batch;
  f.label->SetCaption("a much longer caption");
  EXPECT_EQ(f.label->Width(), f.label->Widget()->sizeHint().width());
  // The fit made by the read reaches the Qt widget as well, although the batch is still open.
  EXPECT_EQ(f.label->Widget()->geometry(), f.label->BoundsRect());
}

TEST(TextFitBatch, ALabelDeletedWhileWaitingIsForgotten) {
  Fixture f;
  TextFit::Batch batch;
  auto* gone = new TLabel(f.form);
  gone->SetParent(f.form);
  gone->SetCaption("goes before the end");
  f.label->SetCaption("a much longer caption");
  // Deleted after its caption was queued and before the end, so the batch still had it waiting.
  delete gone;
  batch.End();  // fits the label that is left, touches nothing freed
  EXPECT_EQ(f.label->Widget()->geometry().size(), f.label->Widget()->sizeHint());
}

}  // namespace
