// The real dialogs: QFileDialog and QMessageBox, without an owner window.
#pragma once

#include <QString>
#include <QStringList>

#include "dialogseam.h"

class TQtDialogSeam : public TDialogSeam {
 public:
  std::optional<std::string> RunFileDialog(const TFileDialogRequest& request) override;
  void RunMessageBox(const TMessageBoxRequest& request) override;
};

// "description|pattern|..." as Qt name filters "description (pattern)";
// several patterns "*.a;*.b" become "*.a *.b".
QStringList ToQtNameFilters(const std::string& filter);
