// Lists and texts that live in the widgets: what the user types is what the
// properties return, memo lines follow the original's line rules, and
// writing a text the widget already shows does not repaint it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QWindow>

#include "comctrls.h"
#include "extctrls.h"
#include "forms.h"
#include "statusbar.h"
#include "stdctrls.h"
#include "stringlist.h"
#include "tabs.h"
#include "valedit.h"

namespace {
// Types text into a widget as the keyboard would; "\n" presses Return.
void Type(QWidget* widget, const QString& text) {
  // Sends one press and one release for each UTF-16 unit, which is enough for characters such as 中
  // that fit in a single unit.
  for (const QChar ch : text) {
    const bool isReturn = ch == QLatin1Char('\n');
    // Qt's edit widgets insert ordinary characters from the event's text, so those need no key
    // code; Return is recognised by its key.
    const int key = isReturn ? Qt::Key_Return : 0;
    const QString typed = isReturn ? QStringLiteral("\r") : QString(ch);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    // The event is handled before this call returns, so callers can read the new text at once
    // without running the event loop.
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &release);
  }
}

template <class W>
W* WidgetOf(TControl* control) {
  // Gives null when the control's own widget is of another Qt class.
  return dynamic_cast<W*>(control->Widget());
}
}  // namespace

TEST(ControlListsTest, TypedTextIsWhatTheTextPropertiesReturn) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  auto* labeled = new TLabeledEdit(&form);
  auto* combo = new TComboBox(&form);
  // The casts give the list a single element type, which the compiler cannot work out from three
  // different pointer types.
  for (TControl* c : {static_cast<TControl*>(edit), static_cast<TControl*>(labeled), static_cast<TControl*>(combo)}) {
    c->SetParent(&form);
  }
  edit->SetText("x");
  // The cursor stands after the text just set, so the typed characters are added at its end.
  Type(WidgetOf<QLineEdit>(edit), QStringLiteral("y中"));
  EXPECT_EQ(GetStrProp(edit, "Text"), "xy中");
  Type(WidgetOf<QLineEdit>(labeled), QStringLiteral("ab"));
  EXPECT_EQ(GetStrProp(labeled, "Text"), "ab");
  combo->Items()->Add("first");
  // The keys go to the line edit inside the combo box, which holds the text, not to the combo box
  // itself.
  Type(WidgetOf<QComboBox>(combo)->lineEdit(), QStringLiteral("typed"));
  EXPECT_EQ(GetStrProp(combo, "Text"), "typed");
  EXPECT_EQ(combo->Items()->Count(), 1);  // typing adds no line
}

TEST(ControlListsTest, TypedLinesAreWhatLinesReturn) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  auto* rich = new TRichEdit(&form);
  // The two controls sit on different Qt widgets but have to return the same lines for the same
  // keys.
  const std::pair<TControl*, QWidget*> edits[] = {
      {memo, WidgetOf<QPlainTextEdit>(memo)},
      {rich, WidgetOf<QTextEdit>(rich)},
  };
  for (const auto& [control, widget] : edits) {
    SCOPED_TRACE(control->ClassName());
    // The last Return leaves an empty paragraph in the widget, which must not be counted as a
    // third line.
    Type(widget, QStringLiteral("one\n二\n"));
    auto* lines = dynamic_cast<TStrings*>(GetObjectProp(control, "Lines"));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->ToVector(), (std::vector<std::string>{"one", "二"}));
  }
}

TEST(ControlListsTest, EditedCellsAreWhatTheValueListReturns) {
  TValueListEditor editor(nullptr);
  editor.Strings()->Add("项1=我爱你");
  editor.Strings()->Add("bare");
  // Column 1 holds the value, so the name before the equals sign has to stay as it was.
  editor.Table()->item(0, 1)->setText("你爱我");  // as an edit in the cell ends
  EXPECT_EQ(editor.Strings()->Strings(0), "项1=你爱我");
  EXPECT_EQ(editor.Strings()->Strings(1), "bare");  // given without "=", read back so
  // Replacing the whole item counts as an edit too, and a line that now has a value gets its
  // equals sign.
  editor.Table()->setItem(1, 1, new QTableWidgetItem("v"));
  EXPECT_EQ(editor.Strings()->Strings(1), "bare=v");
  EXPECT_EQ(editor.TitleCaptions()->ToVector(), (std::vector<std::string>{"Key", "Value"}));
}

// A memo counts lines as the original's edit control does: a final line
// break ends the last line rather than starting an empty one.
TEST(ControlListsTest, MemoLinesFollowTheLineRules) {
  // One row of the table: the text put into the widget, the change made through Lines, then the
  // text and line count expected afterwards.
  struct Case {
    const char* name;
    const char* before;
    std::function<void(TStrings&)> change;
    const char* after;
    int count;
  };
  // Add keeps the way the text ended: "a\n" becomes "a\nx\n" and "a" becomes "a\nx", while a line
  // added to empty text gets a break. Deleting the last line of "a\nb" leaves "a\n", since the
  // break before b belongs to line a.
  const Case cases[] = {
      {"empty text has no lines", "", [](TStrings&) {}, "", 0},
      {"final break ends the line", "a\n", [](TStrings&) {}, "a\n", 1},
      {"a blank line counts", "a\n\n", [](TStrings&) {}, "a\n\n", 2},
      {"add to empty", "", [](TStrings& l) { l.Add("x"); }, "x\n", 1},
      {"add after final break", "a\n", [](TStrings& l) { l.Add("x"); }, "a\nx\n", 2},
      {"add after last line without break", "a", [](TStrings& l) { l.Add("x"); }, "a\nx", 2},
      {"insert before first", "a\nb", [](TStrings& l) { l.Insert(0, "x"); }, "x\na\nb", 3},
      {"replace keeps the breaks", "a\nb\n", [](TStrings& l) { l.SetStrings(1, "z"); }, "a\nz\n", 2},
      {"delete first", "a\nb\n", [](TStrings& l) { l.Delete(0); }, "b\n", 1},
      {"delete last without break", "a\nb", [](TStrings& l) { l.Delete(1); }, "a\n", 1},
      {"clear", "a\nb", [](TStrings& l) { l.Clear(); }, "", 0},
      {"assign", "old", [](TStrings& l) { l.Assign(std::make_unique<TStringList>(std::vector<std::string>{"1", "2"}).get()); },
       "1\n2\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMemo memo(nullptr);
    auto* edit = WidgetOf<QPlainTextEdit>(&memo);
    // The text goes straight into the widget, so Lines has to work from what the widget holds and
    // not from a copy of its own.
    edit->setPlainText(QString::fromUtf8(c.before));
    c.change(*memo.Lines());
    // Both are checked because the count alone would not show a break lost or gained at the end.
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8(c.after));
    EXPECT_EQ(memo.Lines()->Count(), c.count);
  }
}

TEST(ControlListsTest, WidgetListsRejectIndexesOutOfRange) {
  TForm form(nullptr);
  // Declared after the form, these controls are destroyed before it, although the form is their
  // owner.
  TListBox list(&form);
  TTabSet tabs(&form);
  TMemo memo(&form);
  for (TStrings* lines : {list.Items(), tabs.Tabs(), memo.Lines()}) {
    for (const char* line : {"0", "1", "2"}) lines->Add(line);
    // With three lines the valid indexes are 0 to 2. Insert is tried with 4 because 3 is the place
    // just after the last line.
    EXPECT_THROW(lines->Strings(3), EStringListError);
    EXPECT_THROW(lines->SetStrings(-1, "x"), EStringListError);
    EXPECT_THROW(lines->Insert(4, "x"), EStringListError);
    EXPECT_THROW(lines->Delete(3), EStringListError);
    // A refused call must leave the lines as they were, with nothing half done.
    EXPECT_EQ(lines->ToVector(), (std::vector<std::string>{"0", "1", "2"}));
  }
}

TEST(ControlListsTest, ComboBoxLinesLeaveTheEditTextAlone) {
  TComboBox combo(nullptr);
  combo.SetText("ComboBox1");
  TStringList lines({"ComboBoxItem0", "ComboBoxItem1"});
  SetObjectProp(&combo, GetPropInfo(&combo, "Items"), &lines);
  EXPECT_EQ(combo.Text(), "ComboBox1");
  // Filling the list selects nothing, even though the box shows a text.
  EXPECT_EQ(combo.ItemIndex(), -1);

  combo.SetItemIndex(1);
  EXPECT_EQ(combo.Text(), "ComboBoxItem1");
  // Renaming the chosen line and then removing the one before it changes only the list. The edit
  // keeps the text it took when the line was chosen.
  combo.Items()->SetStrings(1, "Item1");
  combo.Items()->Delete(0);
  EXPECT_EQ(combo.Text(), "ComboBoxItem1");
  EXPECT_EQ(combo.Items()->ToVector(), (std::vector<std::string>{"Item1"}));
}

namespace {
// Counts the paint events of one widget and everything inside it.
class PaintCounter : public QObject {
 public:
  // Filtering at the application sees events for every widget, so inner parts are counted without
  // a filter on each of them.
  explicit PaintCounter(QWidget* watched) : watched_(watched) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    // Qt does not count a widget as its own ancestor, so the watched widget is compared
    // separately.
    if (event->type() == QEvent::Paint && widget && (widget == watched_ || watched_->isAncestorOf(widget))) ++count;
    // Returning false passes the event on, so the widgets still paint as usual.
    return false;
  }

 private:
  // Not owned; the widget has to outlive the counter.
  QWidget* watched_;
};

// Handling one event can post others, such as a layout that asks for a repaint, so several rounds
// are run.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
}  // namespace

// A language switch applies every text twice: the second pass must not
// repaint anything.
TEST(ControlListsTest, WritingTheTextShownDoesNotRepaint) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* label = new TLabel(&form);
  auto* button = new TButton(&form);
  auto* group = new TGroupBox(&form);
  auto* edit = new TEdit(&form);
  auto* list = new TListBox(&form);
  auto* tabs = new TTabSet(&form);
  auto* memo = new TMemo(&form);
  auto* bar = new TStatusBar(&form);
  int top = 0;
  for (TControl* c : std::initializer_list<TControl*>{label, button, group, edit, list, tabs, memo, bar}) {
    c->SetParent(&form);
    c->SetBounds(0, top, 150, 30);
    top += 32;
  }
  list->Items()->Add("line");
  tabs->Tabs()->Add("tab");
  memo->Lines()->Add("line");
  bar->Panels()->Add();

  struct Case {
    TControl* control;
    std::function<void(const std::string&)> write;
  };
  const Case cases[] = {
      {label, [&](const std::string& s) { SetStrProp(label, "Caption", s); }},
      {button, [&](const std::string& s) { SetStrProp(button, "Caption", s); }},
      {group, [&](const std::string& s) { SetStrProp(group, "Caption", s); }},
      {edit, [&](const std::string& s) { SetStrProp(edit, "Text", s); }},
      {list, [&](const std::string& s) { list->Items()->SetStrings(0, s); }},
      {tabs, [&](const std::string& s) { tabs->Tabs()->SetStrings(0, s); }},
      {memo, [&](const std::string& s) { memo->Lines()->SetStrings(0, s); }},
      {bar, [&](const std::string& s) { SetStrProp(bar->Panels()->Items(0), "Text", s); }},
  };
  // Sets the text before the form is shown, so writing the same text later changes nothing.
  for (const Case& c : cases) c.write("英文");
  form.Show();
  Settle();
  // A window that is not exposed gets no paint events, and a count of zero would then prove
  // nothing.
  ASSERT_TRUE(form.Widget()->windowHandle() && form.Widget()->windowHandle()->isExposed());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->ClassName());
    // Made anew for each control, after earlier painting has settled, so it counts only what this
    // case causes.
    PaintCounter paints(c.control->Widget());
    c.write("英文");
    Settle();
    EXPECT_EQ(paints.count, 0);
    c.write("中文");
    Settle();
    EXPECT_GT(paints.count, 0);  // the counter does see a real change
  }
  form.Close();
}
