/*
 * Checks how the global Application object reports errors, sets the default font, derives its
 * title, and creates and runs a main form. Message boxes are read back from a TScopedDialogSeam,
 * which collects them in order for as long as it is in scope. Application is shared by the tests,
 * so the form test deletes its form and clears the pointer at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "application.h"
#include "dialogseam.h"
#include "font.h"
#include "forms.h"

// The last byte decides: a full stop is added only when it orders after '.' (0x2E). So "a," (0x2C)
// stays as it is, while "a/" (0x2F) becomes "a/.". The Chinese text ends in byte 0xAF, which must
// compare as unsigned to count as higher.
TEST(ApplicationTest, ErrorTextGetsAFullStopAfterBytesThatOrderAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  const Case cases[] = {
      {"", ""},          {"abc", "abc."},     {"abc.", "abc."}, {"abc!", "abc!"},
      {"错误", "错误."}, {"a,", "a,"},        {"a/", "a/."},    {"x 1", "x 1."},
  };
  TScopedDialogSeam seam;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Application->ShowException(Exception(c.message));
    ASSERT_FALSE(seam.MessageBoxes().empty());
    const TMessageBoxRequest& box = seam.MessageBoxes().back();
    EXPECT_EQ(box.Text, c.shown);
    EXPECT_EQ(box.Caption, Application->Title());
    EXPECT_EQ(box.Icon, TMsgIcon::Error);
  }
}

TEST(ApplicationTest, InitializeGivesWhatQtBuildsOnItsOwnTheControlsStartingFont) {
  Application->Initialize();
  const QFont starting = TFont().ToQFont();
  EXPECT_EQ(QApplication::font(), starting);
  QPlainTextEdit edit;  // its document takes Qt's default font when made
  EXPECT_EQ(edit.document()->defaultFont(), starting);
  EXPECT_EQ(edit.document()->defaultFont().pixelSize(), 11);
}

TEST(ApplicationTest, TitleIsTheExecutableNameWithoutFolderOrExtension) {
  EXPECT_EQ(Application->Title(), "tests_ui");
}

TEST(ApplicationTest, HandleExceptionShowsLibraryErrorsAndBlanksOtherValues) {
  TScopedDialogSeam seam;
  try {
    throw EConvertError("Cannot assign a nil to a TFont");
  } catch (...) {
    // HandleException takes no argument, so it is called inside the catch block, while the
    // exception is still current.
    Application->HandleException();
  }
  try {
    throw 42;
  } catch (...) {
    Application->HandleException();
  }
  try {
    throw std::runtime_error("not ours");
  } catch (...) {
    Application->HandleException();
  }
  ASSERT_EQ(seam.MessageBoxes().size(), 3u);
  EXPECT_EQ(seam.MessageBoxes()[0].Text, "Cannot assign a nil to a TFont.");
  EXPECT_EQ(seam.MessageBoxes()[1].Text, "");
  EXPECT_EQ(seam.MessageBoxes()[2].Text, "");
}

namespace {
// A form whose OnCreate handler already uses the global reference and
// throws, as a failing language load would.
class TProbeForm;
TProbeForm* ProbeForm = nullptr;

class TProbeForm : public TForm {
 public:
  explicit TProbeForm(TComponent* owner) : TForm(owner) {
    SetCaption("Probe");
    SetOnCreate([this](TObject*) {
      seenSelf = ProbeForm == this;
      throw EListError("bad index");
    });
    DoCreate();
    // Reached only if DoCreate does not let the handler's EListError escape; otherwise
    // construction would be abandoned.
    constructed = true;
  }
  bool seenSelf = false;
  bool constructed = false;
};
}  // namespace

TEST(ApplicationTest, CreateFormSetsTheReferenceFirstAndOnCreateErrorsAreShown) {
  TScopedDialogSeam seam;
  Application->Initialize();
  Application->CreateForm(ProbeForm);
  ASSERT_NE(ProbeForm, nullptr);
  EXPECT_TRUE(ProbeForm->seenSelf);
  EXPECT_TRUE(ProbeForm->constructed);
  EXPECT_EQ(ProbeForm->Owner(), static_cast<TApplication*>(Application));
  EXPECT_EQ(Application->MainForm(), ProbeForm);
  ASSERT_EQ(seam.MessageBoxes().size(), 1u);
  EXPECT_EQ(seam.MessageBoxes()[0].Text, "bad index.");

  // Run shows the main form and returns once it is closed.
  bool shownWhileRunning = false;
  // The zero-delay timer fires only once Run is processing events, so the form is seen and closed
  // from inside the loop.
  QTimer::singleShot(0, [&] {
    shownWhileRunning = ProbeForm->Widget()->isVisible();
    ProbeForm->Close();
  });
  Application->Run();
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(ProbeForm->Visible());

  // Deleting the form must also clear MainForm, or Application would keep a dangling pointer.
  delete ProbeForm;
  EXPECT_EQ(Application->MainForm(), nullptr);
  ProbeForm = nullptr;
}
