// TApplication: the process's application object. It creates the forms,
// runs the message loop until the main form closes and shows the errors
// that reach it.
#pragma once

#include <new>
#include <string>
#include <type_traits>

#include "component.h"
#include "forms.h"

// The direction the application's windows are laid out in: right to left
// mirrors every window, its menus, controls and their places.
enum class TBiDiMode { bdLeftToRight, bdRightToLeft };

class TApplication : public TComponent {
  ORVO_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* owner);

  // Makes sure Qt's application exists, and makes a control's starting
  // font (TFont's defaults) Qt's default font.
  void Initialize();

  // Creates a form of class T owned by the application. The reference is
  // set before the form is constructed, as the original did, so the form's
  // OnCreate handler can already reach the form through it. The first form
  // created becomes the main form.
  template <class T>
  void CreateForm(T*& ref);

  TForm* MainForm() const { return mainForm_; }
  // Shows the main form and runs the message loop until it closes.
  void Run();
  // Ends the message loop (at once, or before it starts).
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The caption of the application's message boxes: the executable's file
  // name without folder or extension unless set.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // An error box: error icon, one OK button, captioned with Title().
  void ShowException(const Exception& e);
  // For a catch block: shows the exception being handled; a thrown value
  // that is no Exception shows as an Exception with an empty message.
  void HandleException();

  // The direction of every window, open and to come (left to right until
  // set). Right to left mirrors each window: menus start at the right, and
  // controls placed by their bounds are placed from the right edge of their
  // parent. Does nothing before Initialize.
  TBiDiMode BiDiMode() const;
  void SetBiDiMode(TBiDiMode mode);

  // The text an error box shows for a message: a full stop is appended when
  // the message is not empty and its last byte orders after ".".
  static std::string ExceptionText(const std::string& message);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void SetMainForm(TForm* form);

  TForm* mainForm_ = nullptr;
  std::string title_;
  bool terminated_ = false;
};

template <class T>
void TApplication::CreateForm(T*& ref) {
  static_assert(std::is_base_of_v<TForm, T>, "CreateForm creates forms");
  void* memory = ::operator new(sizeof(T));
  ref = static_cast<T*>(memory);
  try {
    new (memory) T(this);
  } catch (...) {
    ref = nullptr;
    ::operator delete(memory);
    throw;
  }
  if (!mainForm_) SetMainForm(ref);
}

// The application object of the process, created on first use:
// Application->Initialize(), Application->CreateForm(Form1), ...
struct TApplicationRef {
  TApplication* operator->() const { return Get(); }
  TApplication& operator*() const { return *Get(); }
  operator TApplication*() const { return Get(); }
  static TApplication* Get();
};
inline constexpr TApplicationRef Application{};
