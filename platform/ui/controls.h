// TControl and TWinControl: components that own a Qt widget, with the
// published position, alignment, visibility, hint and font a form definition
// and a language file set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "component.h"
#include "font.h"
#include "graphics.h"
#include "textfitbatch.h"

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
extern const TEnumInfo AlignEnumInfo;

class TWinControl;
class TPopupMenu;
class TWidgetWatcher;

// A visible control. It owns its widget and deletes it when destroyed,
// unless Qt deleted it first (a widget can go with a Qt parent that a
// descendant handed it to), so every use of the widget checks for that.
class TControl : public TComponent {
  ORVO_CLASS(TControl, TComponent)
 public:
  // A control shown as a plain widget.
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // nullptr once Qt has deleted the widget.
  QWidget* Widget() const { return widget_.data(); }

  TWinControl* Parent() const { return parent_; }
  // Moves the widget into the parent's client area (nullptr: out of any).
  void SetParent(TWinControl* parent);
  // Nesting in a form definition gives a control its parent.
  void SetParentComponent(TComponent* parent) override;
  void SetName(const std::string& name) override;

  int Left() const {
    SettleFit();
    return bounds_.left();
  }
  void SetLeft(int left);
  int Top() const {
    SettleFit();
    return bounds_.top();
  }
  void SetTop(int top);
  int Width() const {
    SettleFit();
    return bounds_.width();
  }
  void SetWidth(int width);
  int Height() const {
    SettleFit();
    return bounds_.height();
  }
  void SetHeight(int height);
  virtual void SetBounds(int left, int top, int width, int height);
  QRect BoundsRect() const {
    SettleFit();
    return bounds_;
  }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const std::string& Hint() const;
  void SetHint(const std::string& hint);

  // The control's own font object; setting it copies the values and makes
  // the font the control's own (ParentFont false).
  TFont* Font() const { return &font_; }
  void SetFont(TFont* font);
  // While true the control shows its parent's font and follows its changes.
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  // The context menu shown over the control.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Stored for the definition; the widget keeps its style's colours.
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

 protected:
  // For descendants that show a widget of their own class; the control
  // takes ownership of it.
  TControl(TComponent* owner, QWidget* widget);
  // A hidden parent for the widgets of controls with no parent yet: a
  // widget made without a parent gets a window's extra data, some 350
  // bytes it keeps for its whole life.
  static QWidget* WaitingRoom();

  // The widget as the class the descendant created it with (nullptr once
  // Qt deleted it). dynamic_cast, so widget classes need no Q_OBJECT.
  template <class W>
  W* WidgetAs() const {
    return dynamic_cast<W*>(widget_.data());
  }

  // The text the control shows. Each descendant publishes it under the name
  // its class uses (Caption or Text), so TControl publishes neither.
  virtual std::string GetText() const;
  virtual void SetText(const std::string& text);
  // Pushes the text to the widget after SetText stored it.
  virtual void TextChanged() {}

  // Pushes the font to the widget; descendants with inner widgets extend it.
  virtual void ApplyFont();
  // The parent's font changed (or the control got a parent).
  void ParentFontChanged();
  // Qt moved or resized the widget (the window manager, a Qt container's
  // layout); the bounds already hold the new values.
  virtual void BoundsChangedByWidget() {}
  // A window of its own (a form) rather than a control inside a parent.
  virtual bool IsTopLevel() const { return false; }
  // The application's layout direction changed (TBiDiMode): the control
  // takes its place again; controls that place widgets inside themselves
  // place those again too.
  virtual void LayoutDirectionChanged();
  // The bounds as the widget takes them inside its parent widget: the
  // same, or mirrored when the parent is laid out right to left (the left
  // edge then counts from the parent's right edge). Its own inverse.
  QRect PlacedRect(const QRect& rect) const;
  // Gives the control the size of its text, for controls that follow it;
  // asked through TextFit::Batch::Request, which may defer it (see textfitbatch.h).
  virtual void FitToText() {}

  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TWinControl;
  friend class TextFit::Batch;
  friend class TWidgetWatcher;  // tells the control what Qt did to its widget

  // A fit deferred by an open batch happens before the bounds are read or
  // set, so nothing sees the size from before it.
  void SettleFit() const {
    if (fitNoted_) TextFit::Batch::Settle(const_cast<TControl&>(*this));
  }

  // Qt moved or resized the widget.
  void WidgetGeometryChanged();
  // The widget's parent widget, none while it waits in the waiting room.
  QWidget* PlacedIn() const;
  void ApplyBounds();
  void ApplyVisible();
  void FontObjectChanged();
  QWidget* FontParentWidget() const;
  void InheritEqualFont();
  void ShowPopupMenu(const QPoint& pos);

  QPointer<QWidget> widget_;
  std::unique_ptr<TWidgetWatcher> watcher_;  // none for a widget that reports itself
  TWinControl* parent_ = nullptr;
  QRect bounds_;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  // Made by the first hint or text set: most controls have neither, and
  // the controls that show a text keep it in their widget.
  struct Strings {
    std::string hint, text;
  };
  Strings& OwnStrings();
  std::unique_ptr<Strings> strings_;
  mutable TFont font_;  // held in place: one allocation fewer per control
  bool parentFont_ = true;
  bool followingParent_ = false;  // the font change comes from the parent
  bool applyingBounds_ = false;   // the geometry change comes from us
  bool fitNoted_ = false;         // a fit to the text waits for an open TextFit::Batch
  TPopupMenu* popupMenu_ = nullptr;
  bool popupMenuConnected_ = false;
  TColor color_ = clBtnFace;
};

// A control that holds other controls in its client area and lays out the
// aligned ones: alTop and alBottom stack at the edges (ordered by position,
// ties by the order the controls joined), then alLeft and alRight, and
// alClient fills what is left; alNone keeps its own bounds. Hidden controls
// take no room. While a stored definition is read the layout waits for
// Loaded(), when every stored position is known.
class TWinControl : public TControl {
  ORVO_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Raises EListError for an index out of range.
  TControl* Controls(int index) const;

  // The widget child controls are placed in.
  virtual QWidget* ClientWidget() const { return Widget(); }
  // The area aligned controls share, in client-widget coordinates.
  virtual QRect ClientRect() const;

  void SetBounds(int left, int top, int width, int height) override;
  // Lays the aligned controls out again (not while loading).
  void Realign();
  void Loaded() override;

  // Marks a change of many controls at once (a language switch), up to the
  // matching UnlockDrawing; calls may nest. Once a control inside moves or
  // resizes meanwhile, the repaints of this control and everything in it are
  // held back until the unlock, which repaints it once: Qt would otherwise
  // merge the dirty rectangles of every moved control one by one. Changes
  // that keep every control in place (new texts of fixed-size controls) hold
  // nothing back, since holding and releasing costs a pass over every child.
  void LockDrawing();
  void UnlockDrawing();

 protected:
  TWinControl(TComponent* owner, QWidget* widget);

  // A control joins or leaves this one. Descendants that show children in a
  // widget of their own (a page of a tab widget) override these and call
  // the inherited version.
  virtual void InsertControl(TControl* control);
  virtual void RemoveControl(TControl* control);
  // A control on this one got new bounds, from its own SetBounds or from
  // this one's layout: an aligned one makes the layout run again.
  virtual void ControlBoundsChanged(TControl& control);

  void ApplyFont() override;
  void BoundsChangedByWidget() override;

 private:
  friend class TControl;

  std::vector<TControl*> controls_;
  bool realigning_ = false;
  int drawingLocks_ = 0;
  bool drawingHeld_ = false;  // repaints held back since a control moved
  void HoldDrawing();         // while locked, from a control about to move
};
