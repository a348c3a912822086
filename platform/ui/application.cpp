#include "application.h"

#include <filesystem>
#include <system_error>

#include <QApplication>

#include "dialogseam.h"
#include "font.h"
#include "platform_files.h"
#include "published.h"

const TClassInfo& TApplication::StaticClass() {
  static const TClassInfo info = ClassDef<TApplication>("TApplication");
  return info;
}

TApplication* TApplicationRef::Get() {
  // Lives as long as the process: forms and widgets may outlive main().
  static TApplication* application = new TApplication(nullptr);
  return application;
}

namespace {
std::filesystem::path ExecutablePath() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath().toStdString();
  return Platform::ExecutablePath();
}
}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner), title_(ExecutablePath().stem().string()) {}

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static std::string program = ExecutablePath().string();
    static char* argv[] = {program.data(), nullptr};
    new QApplication(argc, argv);  // kept for the life of the process
  }
  // What Qt builds on its own (a text edit's document, a dialog) starts in
  // the font a control starts in, so a window loads that one font rather
  // than Qt's default beside it.
  QApplication::setFont(TFont().ToQFont());
}

TBiDiMode TApplication::BiDiMode() const {
  return QGuiApplication::layoutDirection() == Qt::RightToLeft ? TBiDiMode::bdRightToLeft : TBiDiMode::bdLeftToRight;
}

void TApplication::SetBiDiMode(TBiDiMode mode) {
  if (!QCoreApplication::instance()) return;
  // Set even when it is the same: a direction set by the program is kept,
  // where Qt would otherwise take one from the translations installed.
  QGuiApplication::setLayoutDirection(mode == TBiDiMode::bdRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void TApplication::Run() {
  if (!mainForm_) return;
  mainForm_->Show();
  if (!terminated_) QApplication::exec();
  terminated_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::SetMainForm(TForm* form) {
  mainForm_ = form;
  terminated_ = false;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == mainForm_) mainForm_ = nullptr;
}

std::string TApplication::ExceptionText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    return message + ".";
  }
  return message;
}

void TApplication::ShowException(const Exception& e) {
  DialogSeam().RunMessageBox({ExceptionText(e.Message()), title_, TMsgIcon::Error});
}

void TApplication::HandleException() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    std::rethrow_exception(current);
  } catch (const Exception& e) {
    ShowException(e);
  } catch (...) {
    ShowException(Exception(""));
  }
}
