// Name-keyed texts of QML items beyond plain names: items that share a name
// are written and applied by qualified names, and a switch with
// restoreFormTexts puts back the texts a file lacks.
#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include "ml_languageswitcher.h"
#include "ml_quick.h"
#include "quick_test_window.h"

namespace {

// The item of that id in the QML file that made it, or of that objectName.
QObject* itemNamed(QQuickWindow* window, const char* name) {
  if (QObject* found = window->findChild<QObject*>(QLatin1String(name))) return found;
  return qmlContext(window)->objectForName(QLatin1String(name));
}

// The label inside one of SharedNames.qml's cards.
QString cardTitle(QQuickWindow* window, const char* card) {
  QObject* page = itemNamed(window, card);
  if (!page) return QStringLiteral("<no %1>").arg(QLatin1String(card));
  const auto labels = page->findChildren<QObject*>();
  for (QObject* child : labels) {
    if (child->metaObject()->indexOfProperty("text") >= 0) return child->property("text").toString();
  }
  return QStringLiteral("<no label in %1>").arg(QLatin1String(card));
}

TEST(QuickNames, SharedNamesAreWrittenQualifiedAndAppliedBack) {
  qttest::Folder folder;
  QQmlApplicationEngine engine(QUrl::fromLocalFile(quicktest::qmlFile("SharedNames.qml")));
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_TRUE(window);
  const QString file = folder.path("English.lg");
  const ml::WriteResult written = ml::quick::writeLanguageFile(window, file);
  ASSERT_TRUE(written.ok()) << written.error.toStdString();
  const qttest::Section expected = {
      {"home/title.text", "Home"},
      {"settings/title.text", "Settings"},
      {"status.text", "Ready"},  // a name only it has stays short
      {"row.text", "Row"},       // the first row: a plain key reaches it
  };
  EXPECT_EQ(qttest::readSection(file, "Pages"), expected);
  // The second row has the first one's ancestors all the way up.
  ASSERT_EQ(written.skipped.size(), 1);
  EXPECT_EQ(written.skipped[0].reason, ml::SkippedObject::Reason::DuplicateName);
  EXPECT_EQ(written.skipped[0].name, "row");

  const struct {
    const char* entries;
    const char *home, *settings, *status;
    int applied;
    const char* ambiguous;
  } cases[] = {
      {"home/title.text=Start\nSETTINGS/Title.text=Einstellungen\n", "Start", "Einstellungen", "Ready", 2, ""},
      // The window by its section name, then as many ancestors as given.
      {"Pages/status.text=Bereit\nPages/settings/title.text=Optionen\n", "Home", "Optionen", "Bereit", 2, ""},
      // A plain key of a shared name reaches the first, and says so.
      {"title.text=Erste\n", "Erste", "Settings", "Ready", 1, "title.text"},
      // Qualifiers that fit no ancestor reach nothing.
      {"status/title.text=x\nPages/home/status.text=y\n", "Home", "Settings", "Ready", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    QQmlApplicationEngine fresh(QUrl::fromLocalFile(quicktest::qmlFile("SharedNames.qml")));
    auto* shown = qobject_cast<QQuickWindow*>(fresh.rootObjects().value(0));
    ASSERT_TRUE(shown);
    const QString lg = folder.write("Case.lg", QByteArray("[Pages]\n") + c.entries);
    const ml::ApplyReport report = ml::quick::applyLanguageFile(shown, lg);
    EXPECT_EQ(report.applied, c.applied);
    EXPECT_EQ(report.ambiguousKeys.join(","), c.ambiguous);
    EXPECT_EQ(cardTitle(shown, "home"), c.home);
    EXPECT_EQ(cardTitle(shown, "settings"), c.settings);
    EXPECT_EQ(itemNamed(shown, "status")->property("text").toString(), c.status);
  }
}

// A literal text, a qsTr() binding, an attached tool tip and a text set from
// JavaScript, each given by a first file.
constexpr char kRestoreQml[] = R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    objectName: "RestoreWindow"
    visible: true
    Column {
        Label { id: plain; text: "Plain" }
        Label { id: bound; text: qsTr("Bound") }
        Button { id: tipped; text: "Send"; ToolTip.text: "Sends" }
        Label { id: scripted }
        ComboBox { id: sizes; model: ["Small", "Large"] }
    }
    function setPlain(text) { plain.text = text }
    Component.onCompleted: scripted.text = "Scripted"
}
)";

TEST(QuickNames, RestoreFormTextsPutsBackWhatAFileLacksAndKeepsBindings) {
  qttest::Folder folder;
  const QString given = folder.write("Given.lg", R"([General]
Locale=de
[Context:Restore]
Bound=Gebunden (qsTr)
[RestoreWindow]
plain.text=Schlicht
bound.text=Gebunden
tipped.ToolTip.text=Schickt
scripted.text=Skript
sizes.model[1]=Groß
)");
  const QString lacking = folder.write("Lacking.lg", R"([General]
Locale=fr
[Context:Restore]
Bound=Lié (qsTr)
[RestoreWindow]
tipped.text=Envoyer
)");
  const QString noSection = folder.write("NoSection.lg", "[General]\nLocale=it\n");
  struct Shown {
    const char *plain, *bound, *tip, *scripted, *button, *size;
  };
  const struct {
    bool restore;
    const char* programSets;  // plain's text, set by the program after the first file
    const QString* second;
    Shown afterFirst, afterSecond;
  } cases[] = {
      // The qsTr() binding stays one: the second file's translation shows.
      {false, nullptr, &lacking, {"Schlicht", "Gebunden", "Schickt", "Skript", "Send", "Groß"},
       {"Schlicht", "Lié (qsTr)", "Schickt", "Skript", "Envoyer", "Groß"}},
      // The qsTr() binding stays one: the second file's translation shows.
      {true, nullptr, &lacking, {"Schlicht", "Gebunden", "Schickt", "Skript", "Send", "Groß"},
       {"Plain", "Lié (qsTr)", "Sends", "Scripted", "Envoyer", "Large"}},
      {true, nullptr, &noSection, {"Schlicht", "Gebunden", "Schickt", "Skript", "Send", "Groß"},
       {"Plain", "Bound", "Sends", "Scripted", "Send", "Large"}},
      // What the program set since is the program's.
      {true, "Mine", &lacking, {"Mine", "Gebunden", "Schickt", "Skript", "Send", "Groß"},
       {"Mine", "Lié (qsTr)", "Sends", "Scripted", "Envoyer", "Large"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second->toStdString() + (c.restore ? " restoring" : " not restoring"));
    ml::LanguageSwitcher switcher;
    switcher.setRestoreFormTexts(c.restore);
    // The window is shown with a file that has no section for it.
    ASSERT_TRUE(switcher.setLanguageFile(noSection));
    QQmlApplicationEngine engine;
    engine.loadData(kRestoreQml, QUrl::fromLocalFile(folder.path("Restore.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    ASSERT_TRUE(window);
    quicktest::settle();
    const auto shown = [&] {
      const auto text = [&](const char* name, const char* property = "text") {
        return itemNamed(window, name)->property(property).toString().toStdString();
      };
      QObject* tip = nullptr;
      for (QObject* child : itemNamed(window, "tipped")->children()) {
        if (QByteArray(child->metaObject()->className()).contains("ToolTipAttached")) tip = child;
      }
      return std::vector<std::string>{text("plain"), text("bound"),
                                      tip ? tip->property("text").toString().toStdString() : "<no tip>",
                                      text("scripted"), text("tipped"),
                                      itemNamed(window, "sizes")->property("model").toStringList().value(1).toStdString()};
    };
    const auto expected = [](const Shown& s) {
      return std::vector<std::string>{s.plain, s.bound, s.tip, s.scripted, s.button, s.size};
    };
    ASSERT_TRUE(switcher.setLanguageFile(given));
    quicktest::settle();
    if (c.programSets) QMetaObject::invokeMethod(window, "setPlain", Q_ARG(QVariant, QString::fromUtf8(c.programSets)));
    EXPECT_EQ(shown(), expected(c.afterFirst));
    ASSERT_TRUE(switcher.setLanguageFile(*c.second));
    quicktest::settle();
    EXPECT_EQ(shown(), expected(c.afterSecond));
    // And forth again: the first file's texts are all back.
    if (c.restore && !c.programSets) {
      ASSERT_TRUE(switcher.setLanguageFile(given));
      quicktest::settle();
      EXPECT_EQ(shown(), expected(c.afterFirst));
    }
  }
}

}  // namespace
