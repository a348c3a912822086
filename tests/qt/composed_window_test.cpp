// A window composed of forms made apart, whose objects share names: each
// is written and reached by a name qualified with its nearest named
// ancestors, only where the plain name is shared; what no name tells apart
// is reported by the writer and, when a file names it, by the apply.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <memory>

#include "ml_languagefile.h"
#include "qt_test_files.h"

namespace {

// A panel as a Designer form of its own makes it: its top widget named
// after the form, an action and a label of names the main window uses too.
QWidget* addPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName("EntryPanel");
  auto* remove = new QAction("Delete entry", panel);
  remove->setObjectName("actionDelete");
  panel->addAction(remove);
  auto* title = new QLabel("Entry", panel);
  title->setObjectName("title");
  return panel;
}

std::unique_ptr<QMainWindow> composedWindow(int panels) {
  auto window = std::make_unique<QMainWindow>();
  window->setObjectName("MainWindow");
  auto* remove = new QAction("Delete", window.get());
  remove->setObjectName("actionDelete");
  window->addAction(remove);
  auto* central = new QWidget;
  central->setObjectName("centralwidget");
  window->setCentralWidget(central);
  auto* sidebar = new QGroupBox("Sidebar", central);
  sidebar->setObjectName("sidebar");
  auto* title = new QLabel("Overview", sidebar);
  title->setObjectName("title");
  auto* unique = new QLabel("Status", central);
  unique->setObjectName("status");
  for (int i = 0; i < panels; ++i) addPanel(central);
  return window;
}

TEST(ComposedWindowTest, SharedNamesAreWrittenQualifiedAndEachSwitches) {
  qttest::Folder folder;
  auto window = composedWindow(1);
  const QString file = folder.path("English.lg");
  const ml::WriteResult written = ml::writeLanguageFile(window.get(), file);
  ASSERT_TRUE(written.ok()) << written.error.toStdString();
  EXPECT_TRUE(written.skipped.isEmpty());
  const qttest::Section section = qttest::readSection(file, "MainWindow");
  const qttest::Section expected{{"EntryPanel/actionDelete.text", "Delete entry"},
                                 {"EntryPanel/title.text", "Entry"},
                                 {"MainWindow/actionDelete.text", "Delete"},
                                 {"sidebar.title", "Sidebar"},
                                 {"sidebar/title.text", "Overview"},
                                 {"status.text", "Status"}};
  for (const auto& [key, value] : expected) {
    ASSERT_TRUE(section.count(key)) << key;
    EXPECT_EQ(section.at(key), value) << key;
  }
  EXPECT_FALSE(section.count("actionDelete.text"));
  EXPECT_FALSE(section.count("title.text"));

  auto fresh = composedWindow(1);
  const QString german = folder.write("Deutsch.lg",
                                      "[MainWindow]\nMainWindow/actionDelete.text=Löschen\n"
                                      "EntryPanel/actionDelete.text=Eintrag löschen\n"
                                      "sidebar/title.text=Übersicht\nentrypanel/TITLE.text=Eintrag\n");
  const ml::ApplyReport report = ml::applyLanguageFile(fresh.get(), german);
  EXPECT_EQ(report.applied, 4);
  EXPECT_TRUE(report.unmatchedKeys.isEmpty()) << report.unmatchedKeys.join(", ").toStdString();
  EXPECT_TRUE(report.ambiguousKeys.isEmpty());
  EXPECT_EQ(fresh->findChild<QAction*>("actionDelete", Qt::FindDirectChildrenOnly)->text(), "Löschen");
  auto* panel = fresh->findChild<QWidget*>("EntryPanel");
  EXPECT_EQ(panel->findChild<QAction*>("actionDelete")->text(), "Eintrag löschen");
  EXPECT_EQ(panel->findChild<QLabel*>("title")->text(), "Eintrag");
  EXPECT_EQ(fresh->findChild<QGroupBox*>("sidebar")->findChild<QLabel*>("title")->text(), "Übersicht");
}

TEST(ComposedWindowTest, WhatNoNameTellsApartIsReported) {
  qttest::Folder folder;
  // The same panel twice: its objects' nearest named ancestors have the
  // same names all the way up.
  auto window = composedWindow(2);
  const QString file = folder.path("English.lg");
  const ml::WriteResult written = ml::writeLanguageFile(window.get(), file);
  ASSERT_TRUE(written.ok());
  QStringList skipped;
  for (const ml::SkippedObject& object : written.skipped) {
    EXPECT_EQ(object.reason, ml::SkippedObject::Reason::DuplicateName);
    skipped << object.name + ":" + object.text;
  }
  skipped.sort();
  // Both panels' action and label; the main window's own are reached.
  EXPECT_EQ(skipped, (QStringList{"actionDelete:Delete entry", "actionDelete:Delete entry", "title:Entry",
                                  "title:Entry"}));
  const qttest::Section section = qttest::readSection(file, "MainWindow");
  EXPECT_TRUE(section.count("MainWindow/actionDelete.text"));
  EXPECT_TRUE(section.count("sidebar/title.text"));

  const QString german = folder.write("Deutsch.lg",
                                      "[MainWindow]\nEntryPanel/actionDelete.text=Eintrag löschen\n"
                                      "actionDelete.text=Löschen\nstatus.text=Bereit\n");
  const ml::ApplyReport report = ml::applyLanguageFile(window.get(), german);
  EXPECT_EQ(report.ambiguousKeys, (QStringList{"EntryPanel/actionDelete.text", "actionDelete.text"}));
  EXPECT_EQ(report.applied, 3);
}

}  // namespace
