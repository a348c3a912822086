// TForm: a window with a menu bar, a client area for its controls and a
// context menu, built from a stored definition.
#pragma once

#include <string>
#include <string_view>

#include <QPointer>

#include "controls.h"

class QMenuBar;
class TMainMenu;
class TFormWindow;
class TWidgetEvents;

enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
extern const TEnumInfo PositionEnumInfo;

class TForm : public TWinControl {
  ORVO_CLASS(TForm, TWinControl)
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  // The size of the client area: the window below the menu bar.
  int ClientWidth() const { return Width(); }
  void SetClientWidth(int width);
  int ClientHeight() const { return Height() - menuHeight_; }
  void SetClientHeight(int height);

  // The main menu shown as the window's menu bar.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  const TNotifyEvent& OnCreate() const { return onCreate_; }
  void SetOnCreate(TNotifyEvent onCreate) { onCreate_ = std::move(onCreate); }

  // Builds the form from its stored definition (the components it owns,
  // their values, then the references among them), then fires OnCreate.
  // A descendant calls it at the end of its constructor. A definition that
  // cannot be read raises an EFilerError naming the source and the line.
  void InitFromDefinition(std::string_view text, std::string_view sourceName);

  // Fires OnCreate; an exception raised there is shown by the application
  // object and construction goes on.
  void DoCreate();

  // Closes the window; closing the main form ends the application.
  void Close();

  QWidget* ClientWidget() const override;
  QRect ClientRect() const override;
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void TextChanged() override;
  void ApplyFont() override;
  bool IsTopLevel() const override { return true; }
  void BoundsChangedByWidget() override;
  void Notification(TComponent* component, TOperation operation) override;
  // Gives the menu bar the height its entries need in the form's font.
  void FitToText() override;

 private:
  TForm(TComponent* owner, TFormWindow* window);
  void Closed();
  // The height the menu bar needs for its font and entries now.
  int MenuBarHeight() const;
  // Places the menu bar and the client area inside the window.
  void LayoutFrame();
  // Asks for the menu bar to get the height it needs, keeping the client
  // area of a form sized by it; an open TextFit::Batch defers it.
  void FitMenuBar();
  // Fits the menu bar once the entries it shows have changed.
  void MenuBarEntriesChanged();

  QPointer<QMenuBar> menuBar_;
  QPointer<QWidget> client_;
  QPointer<TWidgetEvents> menuBarEvents_;
  int menuHeight_ = 0;  // the menu bar's height at the last layout
  bool menuBarFitPending_ = false;
  TMainMenu* menu_ = nullptr;
  TNotifyEvent onCreate_;
  // Stored by a definition; the window manager decides these.
  TPosition position_ = poDesigned;
  bool keepClientHeight_ = false;  // last sized through ClientHeight
  int pixelsPerInch_ = 96;
  int textHeight_ = 13;
  bool oldCreateOrder_ = false;
};

// The application object belongs with the forms it creates.
#include "application.h"
