#include "qt_window_measure.h"

#include <QCoreApplication>

#include "application.h"

namespace {
// Qt's own notes while a window is built offscreen ("This plugin does not
// support propagateSizeHints()") are no findings of the check: they are
// dropped for the time of the measure.
void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

class QuietQt {
 public:
  QuietQt() : previous_(qInstallMessageHandler(DropQtMessages)) {}
  ~QuietQt() { qInstallMessageHandler(previous_); }
  QuietQt(const QuietQt&) = delete;
  QuietQt& operator=(const QuietQt&) = delete;

 private:
  QtMessageHandler previous_;
};
}  // namespace

WindowFit QtWindowMeasure::Measure(WindowDefinition kind, const std::string& definition,
                                   const std::string& languageFile) const {
  // Windows are built offscreen unless a display was asked for.
  if (!QCoreApplication::instance() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const QuietQt quiet;
  Application->Initialize();
  return kind == WindowDefinition::Form ? MeasureFormDefinition(definition, languageFile)
                                        : MeasureDesignerForm(definition, languageFile);
}
