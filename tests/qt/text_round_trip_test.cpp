// The Qt layer and the file format agree: every key the writer writes is
// one lgtool check accepts, object names that no key can hold are left out,
// and a text with line breaks, a tab, blanks at its ends and backslashes
// goes from a window into a file, back onto the window, into a file again,
// out through lgtool to each translators' format and back in, byte for
// byte.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LanguageFileRules.h"
#include "lgtool.h"
#include "ml_languagefile.h"
#include "qt_test_files.h"

namespace LF = LanguageFile;

namespace {

const QString kText = QStringLiteral("  Line one\r\n\tTabbed \\ back\\slash, a literal \\n  ");

struct LgtoolRun {
  int status;
  std::string out;
};
LgtoolRun Lgtool(std::vector<std::string> arguments) {
  std::vector<const char*> argv{"lgtool"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  const int status = RunLgtool(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str() + err.str()};
}

// A window with names as Qt programs give them.
struct Window {
  Window() {
    window = std::make_unique<QWidget>();
    window->setObjectName("MainWindow");
    window->setWindowTitle("Editor");
    label = new QLabel(kText, window.get());
    label->setObjectName("label1");
    auto* save = new QPushButton("&Save", window.get());
    save->setObjectName("save-button");
    auto* file = new QAction("&File", window.get());
    file->setObjectName("menu_File");
    auto* edit = new QAction("Édition", window.get());
    edit->setObjectName("édition");
    auto* spaced = new QLineEdit(window.get());
    spaced->setObjectName("find field");
    spaced->setPlaceholderText("Find");
    for (const char* unreachable : {"dotted.name", "a/b", "x=y", "list[1]"}) {
      auto* hidden = new QLabel("never written", window.get());
      hidden->setObjectName(unreachable);
    }
  }
  std::unique_ptr<QWidget> window;
  QLabel* label;
};

TEST(TextRoundTrip, CheckAcceptsEveryKeyTheWriterWrites) {
  Window w;
  const qttest::Folder folder;
  const QString file = folder.path("en.lg");
  const ml::WriteResult result = ml::writeLanguageFile(w.window.get(), file);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  QStringList unkeyable;
  for (const ml::SkippedObject& skipped : result.skipped) {
    if (skipped.reason == ml::SkippedObject::Reason::NameNoKeyCanHold) unkeyable.append(skipped.name);
  }
  EXPECT_EQ(unkeyable, (QStringList{"dotted.name", "a/b", "x=y", "list[1]"}));
  const qttest::Section section = qttest::readSection(file, "MainWindow");
  for (const char* key : {"save-button.text", "menu_File.text", "édition.text", "find field.placeholderText"}) {
    EXPECT_EQ(section.count(key), 1u) << key;
  }
  EXPECT_EQ(qttest::readAll(file).count("never written"), 0);
  const LgtoolRun check = Lgtool({"check", file.toStdString()});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out, "");
}

TEST(TextRoundTrip, TheQtLayerCarriesATextByteForByte) {
  Window w;
  const qttest::Folder folder;
  const QString a = folder.path("a.lg"), b = folder.path("b.lg"), c = folder.path("c.lg");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), a).ok());
  const QByteArray written = qttest::readAll(a);
  EXPECT_TRUE(written.contains("\r\nEscapes=1\r\n"));
  EXPECT_TRUE(written.contains("\r\nlabel1.text=\"  Line one\\r\\n\\tTabbed \\\\ back\\\\slash, a literal \\\\n  \"\r\n"));

  w.label->setText("changed");
  const ml::ApplyReport applied = ml::applyLanguageFile(w.window.get(), a);
  EXPECT_TRUE(applied.unmatchedKeys.isEmpty()) << applied.unmatchedKeys.join(' ').toStdString();
  EXPECT_EQ(w.label->text(), kText);

  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), b).ok());
  EXPECT_EQ(qttest::readAll(b), written);

  for (const char* format : {"po", "xliff", "ts"}) {
    SCOPED_TRACE(format);
    const std::string exported = folder.path(QStringLiteral("b.%1").arg(format)).toStdString();
    const LgtoolRun exportRun = Lgtool({"export", b.toStdString(), "-r", a.toStdString(), "-f", format, "-o", exported});
    ASSERT_EQ(exportRun.status, 0) << exportRun.out;
    // Into a copy whose text has changed meanwhile.
    folder.write("c.lg", written);
    {
      TIniFile ini = LF::Open(c.toStdString());
      LF::TextWriter(ini).Write("MainWindow", "label1.text", "old");
    }
    const LgtoolRun importRun = Lgtool({"import", exported, "--into", c.toStdString()});
    EXPECT_EQ(importRun.status, 0) << importRun.out;
    EXPECT_EQ(qttest::readAll(c), written);
    w.label->setText("changed");
    ml::applyLanguageFile(w.window.get(), c);
    EXPECT_EQ(w.label->text(), kText);
  }
}

// A value whose escapes are bad is not known: nothing is applied.
TEST(TextRoundTrip, TheQtLayerAppliesNothingForABadEscape) {
  Window w;
  const qttest::Folder folder;
  const QString file = folder.write("bad.lg",
                                    "[General]\r\nEscapes=1\r\n[MainWindow]\r\nlabel1.text=bad\\q\r\n"
                                    "MainWindow.windowTitle=Two\\nlines\r\n");
  const ml::ApplyReport report = ml::applyLanguageFile(w.window.get(), file);
  EXPECT_EQ(w.label->text(), kText);
  EXPECT_EQ(w.window->windowTitle(), "Two\nlines");
  EXPECT_EQ(report.applied, 1);
}

// A window whose name is that of another kind of section would write its
// texts into the header or the free strings.
TEST(TextRoundTrip, AWindowNamedLikeAnotherSectionIsRefused) {
  const qttest::Folder folder;
  for (const char* name : {"General", "Strings", "Context:Main", "Obsolete:Form1"}) {
    QWidget window;
    window.setObjectName(name);
    const ml::WriteResult result = ml::writeLanguageFile(&window, folder.path("x.lg"));
    EXPECT_FALSE(result.ok()) << name;
    EXPECT_TRUE(result.error.contains("give it another objectName")) << result.error.toStdString();
  }
  EXPECT_FALSE(QFile::exists(folder.path("x.lg")));
}

}  // namespace
