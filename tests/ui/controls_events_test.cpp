// A click on any clickable control runs its OnClick with the control as
// sender, and a handler's error is shown instead of leaving through Qt.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "application.h"
#include "buttons.h"
#include "dialogseam.h"
#include "forms.h"
#include "registerclasses.h"
#include "toolbar.h"

TEST(ControlEventsTest, ClickingRunsOnClickWithTheControlAsSender) {
  // The loop finds each class by its name, so the classes are registered before the first lookup.
  RegisterStandardClasses();
  TScopedDialogSeam seam;
  TForm form(nullptr);
  for (const char* className : {"TButton", "TBitBtn", "TCheckBox", "TRadioButton", "TSpeedButton", "TToolButton"}) {
    SCOPED_TRACE(className);
    auto* control = dynamic_cast<TControl*>(FindClass(className)->Create(&form));
    ASSERT_NE(control, nullptr);
    control->SetParent(&form);
    const TPropInfo* onClick = GetPropInfo(control, "OnClick", {TTypeKind::tkMethod});
    ASSERT_NE(onClick, nullptr);
    // Cleared on each pass, so a pointer left by the previous control cannot satisfy the check.
    TObject* sender = nullptr;
    SetMethodProp(control, onClick, [&](TObject* s) { sender = s; });
    auto* button = dynamic_cast<QAbstractButton*>(control->Widget());
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(sender, control);

    // Takes the place of the recording handler on the same property.
    SetMethodProp(control, onClick, [](TObject*) { throw EConvertError("bad click"); });
    // The seam outlives the loop and its boxes add up: the second class starts with one shown and
    // must end with two.
    const std::size_t shown = seam.MessageBoxes().size();
    EXPECT_NO_THROW(button->click());
    ASSERT_EQ(seam.MessageBoxes().size(), shown + 1);
    // The box shows the exception's message with a full stop added.
    EXPECT_EQ(seam.MessageBoxes().back().Text, "bad click.");
  }
}
