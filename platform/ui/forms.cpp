#include "forms.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include "formreader.h"
#include "menus.h"
#include "published.h"
#include "registerclasses.h"
#include "widgetevents.h"

const TEnumInfo PositionEnumInfo{{"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                  "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}};

// The top-level widget of a form: reports that the user (or Close) closed it.
class TFormWindow : public QWidget {
 public:
  TFormWindow() : QWidget(nullptr, Qt::Window) {}
  std::function<void()> onClosed;

 protected:
  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    if (event->isAccepted() && onClosed) onClosed();
  }
};

namespace {
// Assistive technology sees a plain top-level widget as a nameless filler;
// a form is a window named by its caption (the window title).
QAccessibleInterface* FormWindowAccessible(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<TFormWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  return nullptr;
}
}  // namespace

const TClassInfo& TForm::StaticClass() {
  static const TClassInfo info = ClassDef<TForm>("TForm").WithProps({
      Published::String<TForm>("Caption", &TForm::Caption, &TForm::SetCaption),
      Published::Integer<TForm>("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight),
      Published::Integer<TForm>("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth),
      Published::Object<TForm, TMainMenu>("Menu", &TForm::Menu, &TForm::SetMenu),
      Published::Event<TForm>("OnCreate", &TForm::OnCreate, &TForm::SetOnCreate),
      Published::Boolean<TForm>("OldCreateOrder", &TForm::oldCreateOrder_),
      Published::Integer<TForm>("PixelsPerInch", &TForm::pixelsPerInch_),
      Published::Enumeration<TForm>("Position", PositionEnumInfo, &TForm::position_),
      Published::Integer<TForm>("TextHeight", &TForm::textHeight_),
  });
  return info;
}

TForm::TForm(TComponent* owner) : TForm(owner, new TFormWindow) {}

TForm::TForm(TComponent* owner, TFormWindow* window) : TWinControl(owner, window) {
  static const bool accessibleInstalled = (QAccessible::installFactory(FormWindowAccessible), true);
  (void)accessibleInstalled;
  window->onClosed = [this] { Closed(); };
  menuBar_ = new QMenuBar(window);
  menuBar_->setNativeMenuBar(false);  // inside the window on every desktop
  menuBar_->hide();
  menuBarEvents_ = new TWidgetEvents(menuBar_, [this](QEvent::Type type) {
    if (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved) {
      MenuBarEntriesChanged();
    }
  });
  client_ = new QWidget(window);
  client_->show();
  SetParentFont(false);
  SetVisible(false);
  LayoutFrame();
}

TForm::~TForm() {
  // The window outlives this part of the object.
  delete menuBarEvents_.data();
  // The components may use the form (and its widgets) while they go.
  DestroyComponents();
  if (menu_) menu_->Items()->DetachHost(menuBar_);
}

void TForm::SetClientWidth(int width) { SetBounds(Left(), Top(), width, Height()); }

void TForm::SetClientHeight(int height) {
  SetBounds(Left(), Top(), Width(), height + MenuBarHeight());
  keepClientHeight_ = true;
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  if (menu_) {
    menu_->Items()->DetachHost(menuBar_);
    RemoveFreeNotification(menu_);
  }
  menu_ = menu;
  if (menu_) {
    FreeNotification(menu_);
    menu_->Items()->AttachHost(menuBar_);
  }
  FitMenuBar();
}

void TForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == menu_) {
    // The menu's entries are already gone with it.
    menu_ = nullptr;
    LayoutFrame();
  }
}

void TForm::InitFromDefinition(std::string_view text, std::string_view sourceName) {
  // The classes a definition names must be known before it is read.
  static const bool registered = (RegisterStandardClasses(), true);
  (void)registered;
  // Everything that follows its text (labels, the menu bar) is measured
  // once, when the definition and OnCreate are through: OnCreate usually
  // applies a language, with a font of its own, and measuring in the stored
  // font first would load that font only to measure everything again.
  TextFit::Batch fits;
  ReadComponentDefinition(text, this, sourceName);
  DoCreate();
  fits.End();
}

void TForm::DoCreate() {
  if (!onCreate_) return;
  try {
    onCreate_(this);
  } catch (...) {
    Application->HandleException();
  }
}

void TForm::Close() {
  if (QWidget* window = Widget()) {
    window->close();  // reaches Closed() through the window
  } else {
    Closed();
  }
}

void TForm::Closed() {
  SetVisible(false);
  if (Application->MainForm() == this) Application->Terminate();
}

void TForm::TextChanged() {
  if (QWidget* window = Widget()) window->setWindowTitle(QString::fromStdString(GetText()));
}

QWidget* TForm::ClientWidget() const { return client_.data(); }

QRect TForm::ClientRect() const {
  // The area the client widget has now; a menu bar fit still waiting (see
  // FitMenuBar) lays the controls out again when it comes.
  return client_ ? QRect(QPoint(0, 0), client_->size()) : QRect();
}

int TForm::MenuBarHeight() const {
  if (!menu_ || !menuBar_) return 0;
  return menuBar_->sizeHint().height();
}

void TForm::SetBounds(int left, int top, int width, int height) {
  keepClientHeight_ = false;
  TControl::SetBounds(left, top, width, height);
  LayoutFrame();
}

void TForm::BoundsChangedByWidget() { LayoutFrame(); }

void TForm::LayoutFrame() {
  menuHeight_ = MenuBarHeight();
  if (menuBar_) {
    menuBar_->setGeometry(0, 0, Width(), menuHeight_);
    menuBar_->setVisible(menuHeight_ > 0);
  }
  if (client_) client_->setGeometry(0, menuHeight_, Width(), std::max(Height() - menuHeight_, 0));
  Realign();
}

void TForm::FitMenuBar() {
  // Measured once per batch of changes, like a label's text.
  TextFit::Batch::Request(*this);
}

void TForm::FitToText() {
  // A bar lower than its entries hides them all behind its extension
  // button.
  if (MenuBarHeight() == menuHeight_) return;
  // A form sized by its client area (as stored definitions do) keeps it:
  // the menu bar sits outside it, as on the original platform.
  if (keepClientHeight_) {
    SetBounds(Left(), Top(), Width(), ClientHeight() + MenuBarHeight());
    keepClientHeight_ = true;
  } else {
    LayoutFrame();
  }
}

void TForm::MenuBarEntriesChanged() {
  // The bar measures its entries anew only after it has seen the change
  // itself; a language switch changes them all, one fit does for them.
  if (menuBarFitPending_ || !menuBar_) return;
  menuBarFitPending_ = true;
  QTimer::singleShot(0, menuBar_, [this] {
    menuBarFitPending_ = false;
    FitMenuBar();
  });
}

void TForm::ApplyFont() {
  // The menu bar shows the form's font.
  TWinControl::ApplyFont();
  FitMenuBar();
}
