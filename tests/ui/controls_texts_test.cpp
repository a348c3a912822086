// Every standard control publishes exactly the texts its class has, and a
// text set by property name, as a language file sets it, is what the Qt
// widget shows.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

#include "collection.h"
#include "extctrls.h"
#include "forms.h"
#include "registerclasses.h"
#include "statusbar.h"
#include "stringlist.h"
#include "widgettext.h"

namespace {
// What the widget of a control shows at line or item 1 (or of the text
// itself for a plain property).
using Shown = std::function<QString(TControl*)>;

// Throws instead of returning null, so a probe that names the wrong Qt class fails with a clear
// message and not a crash. The cast accepts derived classes as well.
template <class W>
W* WidgetOf(QWidget* widget) {
  auto* w = dynamic_cast<W*>(widget);
  if (!w) throw std::runtime_error("the widget is not of the expected Qt class");
  return w;
}
// Passes the control's widget on to the overload above. A control without a widget throws too,
// since casting a null pointer gives null.
template <class W>
W* WidgetOf(TControl* control) {
  return WidgetOf<W>(control->Widget());
}
// For controls that draw their text with an inner widget, such as the label of a panel or the tab
// bar of a tab control. findChild searches the whole subtree and returns one match, so the class
// asked for must be unambiguous there.
template <class W>
W* Child(TControl* control) {
  auto* w = control->Widget()->findChild<W*>();
  if (!w) throw std::runtime_error("the widget has no child of the expected Qt class");
  return w;
}

// Reads through the common base class, so one reader serves check boxes, radio buttons and push
// buttons alike.
QString ButtonText(TControl* c) { return WidgetOf<QAbstractButton>(c)->text(); }
QString LabelText(TControl* c) { return WidgetOf<QLabel>(c)->text(); }
// Blocks are numbered from 0, so this is the second line, the one SetByName replaces.
QString DocumentLine(QTextDocument* doc) { return doc->findBlockByNumber(1).text(); }
// Asks the header's model, where the section texts are stored; a header view has no text getter of
// its own.
QString SectionText(TControl* c) { return WidgetOf<QHeaderView>(c)->model()->headerData(1, Qt::Horizontal).toString(); }

// How a text property is reached, as the paths of a language file do.
enum class Reach {
  Property,   // Caption: a string property of the control
  ListLine,   // Items.Strings[1]: line 1 of a string list (three lines)
  ItemProp,   // Panels.Panels[1].Text: a property of item 1 (three items)
  SubObject,  // EditLabel.Caption: a property of an object the control holds
};

// Pairs a way to set one text by property name with a way to read it back from Qt. The two must
// agree on index 1 for lists and items.
struct Probe {
  Reach reach;
  const char* prop;
  // Null for Property and ListLine, which need no second name.
  const char* inner;  // the property of the item or sub-object
  Shown shown;
  // Mixes Chinese and Latin letters, so a wrong conversion from UTF-8 shows up as a different
  // text.
  const char* value = "文本 Text";
};

Probe Property(const char* prop, Shown shown) { return {Reach::Property, prop, nullptr, std::move(shown)}; }
// The value can be replaced because a line may need a certain form: the value list editor splits
// its line at the equals sign.
Probe Line(const char* prop, Shown shown, const char* value = "行 Line") {
  return {Reach::ListLine, prop, nullptr, std::move(shown), value};
}
Probe Item(const char* prop, const char* inner, Shown shown) { return {Reach::ItemProp, prop, inner, std::move(shown)}; }
Probe Sub(const char* prop, const char* inner, Shown shown) { return {Reach::SubObject, prop, inner, std::move(shown)}; }

// One row of the table: which of Caption and Text the class publishes, and the probes for its
// texts. A false flag is checked as well, so it says that the property must be absent.
struct ControlTexts {
  const char* className;
  bool caption, text;  // Hint: every control
  std::vector<Probe> probes;
  // Needed by classes that live inside a certain container, such as a tab sheet in a page control.
  // It has to name a TWinControl class, because Create casts the new parent to that.
  const char* parentClass = nullptr;  // placed on the form unless given
};

// Sets the probe's text by name and checks the property gives it back.
void SetByName(TControl* control, const Probe& probe) {
  switch (probe.reach) {
    case Reach::Property:
      SetStrProp(control, probe.prop, probe.value);
      EXPECT_EQ(GetStrProp(control, probe.prop), probe.value);
      return;
    case Reach::ListLine: {
      ASSERT_NE(GetPropInfo(control, probe.prop, {TTypeKind::tkClass}), nullptr);
      auto* lines = dynamic_cast<TStrings*>(GetObjectProp(control, probe.prop));
      ASSERT_NE(lines, nullptr);
      // Some controls may start with lines of their own, so the list is emptied to make the index
      // certain.
      lines->Clear();
      for (const char* line : {"0", "1", "2"}) lines->Add(line);
      lines->SetStrings(1, probe.value);
      EXPECT_EQ(lines->Count(), 3);
      EXPECT_EQ(lines->Strings(1), probe.value);
      return;
    }
    case Reach::ItemProp: {
      ASSERT_NE(GetPropInfo(control, probe.prop, {TTypeKind::tkClass}), nullptr);
      auto* items = dynamic_cast<TCollection*>(GetObjectProp(control, probe.prop));
      ASSERT_NE(items, nullptr);
      items->Clear();
      for (int i = 0; i < 3; ++i) items->Add();
      // The text belongs to the item, not the control, so the change has to travel from the item
      // through its collection to the widget.
      SetStrProp(items->Items(1), probe.inner, probe.value);
      EXPECT_EQ(GetStrProp(items->Items(1), probe.inner), probe.value);
      return;
    }
    case Reach::SubObject: {
      TObject* sub = GetObjectProp(control, probe.prop);
      ASSERT_NE(sub, nullptr);
      // Here the property is set on the held object itself, as with the Caption of EditLabel, and
      // that object must update its own widget.
      SetStrProp(sub, probe.inner, probe.value);
      EXPECT_EQ(GetStrProp(sub, probe.inner), probe.value);
      return;
    }
  }
}

const std::vector<ControlTexts>& AllControls() {
  // Built on the first call and shared by the tests that walk through it. A new control class
  // needs a row here to be covered, with a probe for each text it shows.
  static const std::vector<ControlTexts> table = {
      {"TPageControl", false, false, {}},
      {"TTabSheet", true, false,
       {Property("Caption", [](TControl* c) {
          // The caption of a sheet is drawn by the tab widget of its parent, so the tab is looked
          // up by the sheet's widget.
          auto* tabs = WidgetOf<QTabWidget>(c->Parent());
          return tabs->tabText(tabs->indexOf(c->Widget()));
        })},
       "TPageControl"},
      {"TLabel", true, false, {Property("Caption", LabelText)}},
      {"TMemo", false, false, {Line("Lines", [](TControl* c) { return DocumentLine(WidgetOf<QPlainTextEdit>(c)->document()); })}},
      {"TCheckBox", true, false, {Property("Caption", ButtonText)}},
      {"TRadioButton", true, false, {Property("Caption", ButtonText)}},
      {"TListBox", false, false, {Line("Items", [](TControl* c) { return WidgetOf<QListWidget>(c)->item(1)->text(); })}},
      {"TComboBox", false, true,
       {Property("Text", [](TControl* c) { return WidgetOf<QComboBox>(c)->currentText(); }),
        Line("Items", [](TControl* c) { return WidgetOf<QComboBox>(c)->itemText(1); })}},
      {"TGroupBox", true, false, {Property("Caption", [](TControl* c) { return WidgetOf<QGroupBox>(c)->title(); })}},
      {"TEdit", false, true, {Property("Text", [](TControl* c) { return WidgetOf<QLineEdit>(c)->text(); })}},
      {"TSpeedButton", true, false, {Property("Caption", ButtonText)}},
      {"TRadioGroup", true, false,
       {Property("Caption", [](TControl* c) { return WidgetOf<QGroupBox>(c)->title(); }),
        Line("Items", [](TControl* c) { return dynamic_cast<TRadioGroup*>(c)->Button(1)->text(); })}},
      {"TPanel", true, false, {Property("Caption", [](TControl* c) { return Child<QLabel>(c)->text(); })}},
      {"TBitBtn", true, false, {Property("Caption", ButtonText)}},
      {"TCheckListBox", false, false, {Line("Items", [](TControl* c) { return WidgetOf<QListWidget>(c)->item(1)->text(); })}},
      {"TStaticText", true, false, {Property("Caption", LabelText)}},
      {"TValueListEditor", false, false,
       {Line("Strings",
             [](TControl* c) {
               // The editor splits a line into two cells, key in column 0 and value in column 1.
               // Joining them with an equals sign gives back the line that was set.
               auto* table = WidgetOf<QTableWidget>(c);
               return table->item(1, 0)->text() + "=" + table->item(1, 1)->text();
             },
             "键=值 value"),
        Line("TitleCaptions", [](TControl* c) { return WidgetOf<QTableWidget>(c)->horizontalHeaderItem(1)->text(); })}},
      {"TLabeledEdit", false, true,
       {Property("Text", [](TControl* c) { return WidgetOf<QLineEdit>(c)->text(); }),
        Sub("EditLabel", "Caption", [](TControl* c) {
          // The label is a control of its own beside the edit, so its text is read from its own
          // widget.
          return WidgetOf<QLabel>(dynamic_cast<TLabeledEdit*>(c)->EditLabel()->Widget())->text();
        })}},
      {"TTabControl", false, false, {Line("Tabs", [](TControl* c) { return Child<QTabBar>(c)->tabText(1); })}},
      {"TRichEdit", false, false, {Line("Lines", [](TControl* c) { return DocumentLine(WidgetOf<QTextEdit>(c)->document()); })}},
      {"TTabSet", false, false, {Line("Tabs", [](TControl* c) { return WidgetOf<QTabBar>(c)->tabText(1); })}},
      {"TTabbedNotebook", false, false, {Line("Pages", [](TControl* c) { return WidgetOf<QTabWidget>(c)->tabText(1); })}},
      {"THeader", false, false, {Line("Sections", SectionText)}},
      {"TToolBar", true, false, {Property("Caption", [](TControl* c) { return c->Widget()->windowTitle(); })}},
      {"TToolButton", true, false, {Property("Caption", ButtonText)}, "TToolBar"},
      {"TStatusBar", false, false,
       {Property("SimpleText", [](TControl* c) { return dynamic_cast<TStatusBar*>(c)->SimpleLabel()->text(); }),
        Item("Panels", "Text", [](TControl* c) { return dynamic_cast<TStatusBar*>(c)->PanelLabel(1)->text(); })}},
      {"TButton", true, false, {Property("Caption", ButtonText)}},
      {"TListView", false, false,
       {Item("Columns", "Caption", [](TControl* c) { return WidgetOf<QTreeWidget>(c)->headerItem()->text(1); })}},
      {"THeaderControl", false, false, {Item("Sections", "Text", SectionText)}},
  };
  return table;
}

// Creates controls by class name through the class registry. gtest builds a new fixture for each
// test, so controls of one test are not seen by the next.
class ControlTextsTest : public ::testing::Test {
 protected:
  // Runs before each test of this fixture, so the registration can happen more than once in a
  // process. Without it FindClass would have nothing to return.
  void SetUp() override { RegisterStandardClasses(); }

  // A control of the named class owned by the form, on the form or on a
  // parent of the class the row names.
  TControl* Create(const ControlTexts& row) {
    TWinControl* parent = &form_;
    if (row.parentClass) parent = dynamic_cast<TWinControl*>(CreateOwned(row.parentClass, parent));
    return CreateOwned(row.className, parent);
  }

  // Owner and parent are separate here: the form owns the control even when it sits inside another
  // one. The errors are thrown because a function that returns a value cannot use ASSERT.
  TControl* CreateOwned(const char* className, TWinControl* parent) {
    const TClassInfo* cls = FindClass(className);
    if (!cls) throw std::runtime_error(std::string(className) + " is not registered");
    auto* control = dynamic_cast<TControl*>(cls->Create(&form_));
    if (!control) throw std::runtime_error(std::string(className) + " is no control");
    control->SetParentComponent(parent);
    return control;
  }

  // Owns the controls made in a test and deletes them when the fixture is destroyed, so the tests
  // free nothing themselves.
  TForm form_{nullptr};
};
}  // namespace

TEST_F(ControlTextsTest, EachClassPublishesExactlyItsTexts) {
  for (const ControlTexts& row : AllControls()) {
    SCOPED_TRACE(row.className);
    TControl* control = Create(row);
    EXPECT_EQ(control->ClassName(), row.className);
    EXPECT_EQ(control->Owner(), &form_);
    // Comparing with the flag checks both directions. A TEdit row has caption false and text true,
    // so a published Caption would fail it just as a missing Text would.
    EXPECT_EQ(GetPropInfo(control, "Caption", tkStrings) != nullptr, row.caption);
    EXPECT_NE(GetPropInfo(control, "Hint", tkStrings), nullptr);
    EXPECT_EQ(GetPropInfo(control, "Text", tkStrings) != nullptr, row.text);
  }
}

TEST_F(ControlTextsTest, TextsSetByNameShowInTheWidget) {
  for (const ControlTexts& row : AllControls()) {
    SCOPED_TRACE(row.className);
    TControl* control = Create(row);
    SetStrProp(control, "Hint", "提示 Hint");
    EXPECT_EQ(control->Widget()->toolTip(), QStringLiteral("提示 Hint"));
    for (const Probe& probe : row.probes) {
      // Adds the property to the class name traced above, so a failure tells which probe of which
      // row it came from.
      SCOPED_TRACE(probe.prop);
      SetByName(control, probe);
      // SetByName has checked the property itself; this compares with what Qt displays, which
      // catches a setter that stores the text but leaves the widget alone.
      EXPECT_EQ(probe.shown(control), QString::fromStdString(probe.value));
    }
  }
}

TEST_F(ControlTextsTest, StatusPanelsAndColumnsTakeTheirWidths) {
  auto* bar = dynamic_cast<TStatusBar*>(CreateOwned("TStatusBar", &form_));
  for (int width : {100, 100, 50}) bar->Panels()->Add()->SetWidth(width);
  // Changes a panel that already exists, so the new width must reach a label made earlier with 50.
  bar->Panels()->Items(2)->SetWidth(70);
  ASSERT_NE(bar->PanelLabel(2), nullptr);
  EXPECT_EQ(bar->PanelLabel(0)->minimumWidth(), 100);
  EXPECT_EQ(bar->PanelLabel(2)->maximumWidth(), 70);
  // The later panels move down by one: the panel of width 70 goes from index 2 to 1, and index 2
  // has no label any more.
  bar->Panels()->Delete(0);
  EXPECT_EQ(bar->PanelLabel(2), nullptr);
  EXPECT_EQ(bar->PanelLabel(1)->maximumWidth(), 70);

  TControl* view = CreateOwned("TListView", &form_);
  auto* columns = dynamic_cast<TCollection*>(GetObjectProp(view, "Columns"));
  ASSERT_NE(columns, nullptr);
  columns->Add();
  // The collection is reached by property name, so the width is set by name as well, through the
  // setter for ordinal properties.
  SetOrdProp(columns->Items(0), "Width", 120);
  SetStrProp(columns->Items(0), "Caption", "名称");
  auto* tree = WidgetOf<QTreeWidget>(view);
  EXPECT_EQ(tree->columnWidth(0), 120);
  EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("名称"));
  // A hidden header would hold the right caption but show none of it.
  EXPECT_FALSE(tree->isHeaderHidden());
}

// Whether a widget shows a text already is decided without converting it;
// the answer must be that of converting it first, for every kind of byte.
TEST(WidgetTextTest, ShownTextComparesAsItsConversionWould) {
  // Near pairs differ in one byte or in length, so a comparison that stops early is caught. Some
  // entries are malformed UTF-8, which Qt turns into replacement characters, and there a plain
  // comparison of bytes would not do.
  const std::vector<std::string> texts = {
      "",       "Caption",          "Caption!", "Captio",  "caf\xC3\xA9",       "caf\xC3\xA8",
      "\xE4\xB8\xAD\xE6\x96\x87",   "\xE4\xB8\xAD\xE6\x96\x88",               "\xF0\x9F\x98\x80 smile",
      "\xF0\x9F\x98\x81 smile",     "bad \xFF byte",    "bad \xC3 cut",       "over\xC0\xAF",
      "\xED\xA0\x80 lone surrogate", "\xE4\xB8",        "A\xE4\xB8\xAD",      "A\xE4\xB8\xADz",
  };
  for (const std::string& shownText : texts) {
    const QString shown = QString::fromStdString(shownText);
    // Pairs each text with the whole list, itself included, so both answers occur and either text
    // gets its turn as the one shown.
    for (const std::string& text : texts) {
      EXPECT_EQ(ShowsText(shown, text), shown == QString::fromStdString(text))
          << "shown \"" << shownText << "\", text \"" << text << "\"";
    }
  }
}

namespace {
// What a caption label shows, read back from its widget: the text as a
// reader sees it, and the characters drawn underlined.
struct LabelShows {
  QString text;
  QString underlined;
};
// A label that is not rich text shows its string as it is, with no underlines. For rich text the
// string is HTML, so a QTextDocument parses it and gives back the plain text a reader sees.
LabelShows ShownByLabel(const QLabel& label) {
  if (label.textFormat() != Qt::RichText) return {label.text(), {}};
  QTextDocument document;
  document.setHtml(label.text());
  LabelShows shown{document.toPlainText(), {}};
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // A fragment is a run of characters with one format, so an underlined access key forms a run
    // of its own and can be collected without its neighbours.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (fragment.fragment().charFormat().fontUnderline()) shown.underlined += fragment.fragment().text();
    }
  }
  return shown;
}
}  // namespace

// A single ampersand marks the next character as access key, a doubled one stands for the
// character itself, and one at the end of the caption shows nothing.
TEST_F(ControlTextsTest, LabelsShowAccessKeysAndKeepTheCaptionAsSet) {
  struct Case {
    const char* caption;
    const char* shows;
    const char* underlined;
  };
  // In the mixed case the single mark underlines the character after it, the doubled ones become
  // one ampersand each, and the b tags stay visible as text, so the caption must be escaped before
  // it becomes HTML. The case with two spaces and a line break checks that HTML does not collapse
  // them.
  const Case cases[] = {
      {"Tom && Jerry", "Tom & Jerry", ""},
      {"&Name", "Name", "N"},
      {"Save &As...", "Save As...", "A"},
      {"两&个 && <b>&&x</b>", "两个 & <b>&x</b>", "个"},
      {"a  b\nc&", "a  b\nc", ""},
      {"&&&&", "&&", ""},
      {"Label1", "Label1", ""},
  };
  for (const char* className : {"TLabel", "TStaticText", "TPanel"}) {
    TControl* control = CreateOwned(className, &form_);
    const bool panel = std::string(className) == "TPanel";
    // A panel draws its caption with a label of its own, centred.
    auto* label = panel ? WidgetOf<QWidget>(control)->findChild<QLabel*>() : WidgetOf<QLabel>(control);
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(className) + " " + c.caption);
      SetStrProp(control, "Caption", c.caption);
      // The property must return the caption with its marks, not the converted text or the HTML
      // given to the label.
      EXPECT_EQ(GetStrProp(control, "Caption"), c.caption);
      const LabelShows shown = ShownByLabel(*label);
      EXPECT_EQ(shown.text.toStdString(), c.shows);
      EXPECT_EQ(shown.underlined.toStdString(), c.underlined);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
      ASSERT_NE(accessible, nullptr);
      // A screen reader must get the text as shown, without marks or tags.
      EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.shows);
      if (panel) continue;  // a panel keeps its size
      // Sized to the text it shows, as a plain label of that text is.
      QLabel plain(QString::fromUtf8(c.shows));
      plain.setTextFormat(Qt::PlainText);
      plain.setFont(label->font());
      plain.setFrameStyle(label->frameStyle());
      EXPECT_EQ(control->Width(), plain.sizeHint().width());
      // The height is compared for TLabel alone; for TStaticText the test holds just the width.
      if (std::string(className) == "TLabel") {
        EXPECT_EQ(control->Height(), plain.sizeHint().height());
      }
    }
    // A text written to the label behind the control's back is no reason
    // to skip the caption that was shown before it.
    label->setText(QStringLiteral("Other"));
    SetStrProp(control, "Caption", "Label1");
    EXPECT_EQ(label->text(), QStringLiteral("Label1"));
  }
}

TEST_F(ControlTextsTest, DoubledAccessKeyMarkDrawsAsOneAmpersand) {
  TControl* control = CreateOwned("TLabel", &form_);
  SetStrProp(control, "Caption", "Tom && Jerry");
  QLabel plain(QStringLiteral("Tom & Jerry"));
  // Fixes the format, so that the label does not guess from the text whether it is rich.
  plain.setTextFormat(Qt::PlainText);
  // Alignment, font and size are matched to the control, so what is left to differ in the images
  // is the drawing of the text.
  plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plain.setFont(control->Widget()->font());
  plain.resize(control->Widget()->size());
  // Compared pixel by pixel: a rich-text label may keep an alpha channel.
  const auto image = [](QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  EXPECT_EQ(image(*control->Widget()), image(plain));
}
