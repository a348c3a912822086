// The example's preferences dialog: made when opened, it arrives in the
// language of the last switch.
#pragma once

#include <QDialog>

#include "ui_preferences_dialog.h"

class PreferencesDialog : public QDialog {
 public:
  explicit PreferencesDialog(QWidget* parent = nullptr) : QDialog(parent) { ui.setupUi(this); }
  Ui::PreferencesDialog ui;
};
