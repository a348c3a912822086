// Which text properties each class publishes decides what a language file
// holds for it, so the sets must be exactly these.
#include <gtest/gtest.h>

#include "controls.h"
#include "dialogs.h"
#include "forms.h"
#include "menus.h"
#include "registerclasses.h"

namespace {
struct TextProps {
  const char* className;
  const TClassInfo& cls;
  bool caption, hint, text;
};

// The lookup is limited to string kinds, so the answer is false both when the class publishes no
// such property and when the property is of another kind.
bool HasStringProp(const TClassInfo& cls, const char* name) {
  return GetPropInfo(cls, name, tkStrings) != nullptr;
}
}  // namespace

TEST(PublishedNamesTest, CaptionHintAndTextPerClass) {
  const TextProps table[] = {
      {"TForm", TForm::StaticClass(), true, true, false},
      {"TControl", TControl::StaticClass(), false, true, false},
      {"TWinControl", TWinControl::StaticClass(), false, true, false},
      {"TMenuItem", TMenuItem::StaticClass(), true, true, false},
      {"TMainMenu", TMainMenu::StaticClass(), false, false, false},
      {"TPopupMenu", TPopupMenu::StaticClass(), false, false, false},
      {"TOpenDialog", TOpenDialog::StaticClass(), false, false, false},
      {"TSaveDialog", TSaveDialog::StaticClass(), false, false, false},
      {"TOpenPictureDialog", TOpenPictureDialog::StaticClass(), false, false, false},
      {"TSavePictureDialog", TSavePictureDialog::StaticClass(), false, false, false},
  };
  for (const TextProps& row : table) {
    SCOPED_TRACE(row.className);
    // Ties the row's label to its class, so that a row naming one class and holding another fails
    // here instead of testing the wrong class.
    EXPECT_EQ(row.cls.ClassName(), row.className);
    EXPECT_EQ(HasStringProp(row.cls, "Caption"), row.caption);
    EXPECT_EQ(HasStringProp(row.cls, "Hint"), row.hint);
    EXPECT_EQ(HasStringProp(row.cls, "Text"), row.text);
  }
}

TEST(PublishedNamesTest, OtherPropertiesTheLanguageComponentsUse) {
  for (const char* name : {"DefaultExt", "FileName", "Filter", "InitialDir", "Title"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(HasStringProp(TSavePictureDialog::StaticClass(), name));
  }
  for (const char* name : {"Left", "Top", "Width", "Height", "Visible", "Enabled", "ParentFont", "Color", "Align", "Tag"}) {
    SCOPED_TRACE(name);
    // No kind filter here: these properties are of several kinds, and only their being published
    // counts.
    EXPECT_NE(GetPropInfo(TControl::StaticClass(), name), nullptr);
  }
  const TPropInfo* font = GetPropInfo(TForm::StaticClass(), "Font");
  // An assertion, not an expectation, because the lines below read through this pointer.
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Kind, TTypeKind::tkClass);
  // Class infos are compared by address, which holds only while each class has a single TClassInfo
  // object.
  EXPECT_EQ(font->PropClass(), &TFont::StaticClass());
  EXPECT_EQ(GetPropInfo(TForm::StaticClass(), "Menu")->PropClass(), &TMainMenu::StaticClass());
  EXPECT_EQ(GetPropInfo(TForm::StaticClass(), "OnCreate")->Kind, TTypeKind::tkMethod);
  EXPECT_EQ(GetPropInfo(TMenuItem::StaticClass(), "OnClick")->Kind, TTypeKind::tkMethod);
}

TEST(PublishedNamesTest, ReflectionReachesTheLiveObjects) {
  TForm form(nullptr);
  SetStrProp(&form, "Caption", "语言");
  // Read from the Qt widget and not from the form, so that a setter that only stored the string
  // would fail.
  EXPECT_EQ(form.Widget()->windowTitle(), QStringLiteral("语言"));
  TObject* font = GetObjectProp(&form, "Font");
  // Has to be the form's own font object and not a copy: the name set through it next must reach
  // the widget.
  ASSERT_EQ(font, form.Font());
  SetStrProp(font, "Name", "SimSun");
  EXPECT_EQ(form.Widget()->font().family(), QStringLiteral("SimSun"));

  auto* menu = new TMainMenu(&form);
  SetObjectProp(&form, GetPropInfo(&form, "Menu"), menu);
  EXPECT_EQ(form.Menu(), menu);
  auto* popup = new TPopupMenu(&form);
  // A popup menu is a component too, but not of the property's class TMainMenu, so the assignment
  // must throw instead of storing a wrong pointer.
  EXPECT_THROW(SetObjectProp(&form, GetPropInfo(&form, "Menu"), popup), EInvalidCast);
}

TEST(PublishedNamesTest, RegisteredClassesCreateByName) {
  // Has to come before FindClass, which knows classes by their registered names.
  RegisterStandardClasses();
  // Owns what the loop creates, so nothing is deleted by hand.
  TComponent owner(nullptr);
  for (const char* name : {"TForm", "TMenuItem", "TMainMenu", "TPopupMenu", "TOpenDialog", "TSaveDialog",
                           "TOpenPictureDialog", "TSavePictureDialog", "TControl", "TWinControl"}) {
    SCOPED_TRACE(name);
    const TClassInfo* cls = FindClass(name);
    ASSERT_NE(cls, nullptr);
    TComponent* created = cls->Create(&owner);
    ASSERT_NE(created, nullptr);
    // Catches a name registered for a class info that builds some other class, such as a base
    // class.
    EXPECT_EQ(created->ClassName(), name);
    EXPECT_EQ(created->Owner(), &owner);
  }
}
