/*
 * Turns dialog requests into modal Qt dialogs that block until they are closed. RunFileDialog
 * converts the request's filter text with ToQtNameFilters and returns the chosen path, or nothing
 * on cancel. RunMessageBox offers only an OK button, so it has no answer to return.
 */
#include "qtdialogseam.h"

#include <QFileDialog>
#include <QMessageBox>

QStringList ToQtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts are taken in pairs and a last one without a partner is dropped: "Text|*.txt;*.log|All"
  // gives the single filter "Text (*.txt *.log)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
  }
  return filters;
}

std::optional<std::string> TQtDialogSeam::RunFileDialog(const TFileDialogRequest& request) {
  QFileDialog dialog(nullptr, QString::fromStdString(request.Title), QString::fromStdString(request.InitialDir));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The name of a file that does not exist is accepted, and an existing one
  // is overwritten without a question.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = ToQtNameFilters(request.Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1: with three filters, 2 selects filters[1], while 0 or 4 falls back
    // to the first.
    const int index = request.FilterIndex >= 1 && request.FilterIndex <= filters.size() ? request.FilterIndex - 1 : 0;
    dialog.selectNameFilter(filters[index]);
  }
  if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

namespace {
QMessageBox::Icon ToQtIcon(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Error: return QMessageBox::Critical;
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Question: return QMessageBox::Question;
    // None, like a value outside the enumeration, ends in NoIcon.
    case TMsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

void TQtDialogSeam::RunMessageBox(const TMessageBoxRequest& request) {
  QMessageBox box(ToQtIcon(request.Icon), QString::fromStdString(request.Caption),
                  QString::fromStdString(request.Text), QMessageBox::Ok);
  box.exec();
}
