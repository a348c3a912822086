// Our own Designer forms hold one text of every kind Qt's lupdate lists:
// each of them switches through the default rules and a pseudo-language
// file, judged by Qt's lupdate (when installed) and read back with Qt's own
// accessors. A rich label so switched shows accented words, not markup.
#include "form_switch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUiLoader>
#include <memory>
#include <set>

#include "loaded_file.h"
#include "ml_languagefile.h"
#include "pseudo_translation.h"

namespace {

const QString kForms = QStringLiteral(ORVO_FIXTURE_DIR "/forms");

QStringList ownForms() {
  const QDir dir(kForms);
  QStringList forms;
  for (const QString& name : dir.entryList({"*.ui"}, QDir::Files, QDir::Name)) forms << dir.absoluteFilePath(name);
  return forms;
}

bool haveLupdate() { return QFileInfo(QStringLiteral(ORVO_LUPDATE)).isExecutable(); }

// The texts to judge: lupdate's list, or without lupdate the strings the
// forms do not mark notr="true" (what lupdate lists).
std::vector<formswitch::ListedText> listedTexts(const QStringList& forms) {
  if (haveLupdate()) {
    QString error;
    auto listed = formswitch::lupdateTexts(QStringLiteral(ORVO_LUPDATE), forms, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return listed;
  }
  std::vector<formswitch::ListedText> listed;
  for (const QString& form : forms) {
    QString error;
    for (const auto& [line, site] : formswitch::readTextSites(form, &error)) {
      if (site.translatable) listed.push_back({QDir::cleanPath(form), line, site.source});
    }
  }
  return listed;
}

TEST(FormSwitch, EveryTextLupdateListsSwitches) {
  if (!haveLupdate()) std::printf("lupdate not found: the forms' own strings stand in for its list\n");
  const QStringList forms = ownForms();
  ASSERT_EQ(forms.size(), 2);
  const auto listed = listedTexts(forms);
  const QTemporaryDir work;
  std::set<formswitch::TextSite::Kind> kinds;
  std::size_t measured = 0;
  for (const QString& form : forms) {
    const formswitch::FormResult result = formswitch::measureForm(form, listed, work.path());
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_TRUE(result.skipped.isEmpty());
    for (const formswitch::TextResult& text : result.texts) {
      ++measured;
      kinds.insert(text.site.kind);
      EXPECT_EQ(text.outcome, formswitch::Outcome::Switched)
          << QFileInfo(form).fileName().toStdString() << ":" << text.listed.line << " "
          << text.site.describe().toStdString() << " \"" << text.before.toStdString() << "\" is now \""
          << text.after.toStdString() << "\"";
    }
  }
  EXPECT_EQ(measured, listed.size()) << "every listed text belongs to one of the forms";
  EXPECT_EQ(kinds.size(), 8u) << "the forms hold texts of every kind of place";
}

// The form's strings as lupdate lists them, line by line: the reader of
// the forms knows what each line lupdate names holds.
TEST(FormSwitch, TheFormReaderFindsTheStringsLupdateLists) {
  if (!haveLupdate()) GTEST_SKIP() << "lupdate not found";
  for (const QString& form : ownForms()) {
    QString error;
    const auto sites = formswitch::readTextSites(form, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::set<std::pair<int, QString>> fromReader, fromLupdate;
    for (const auto& [line, site] : sites) {
      if (site.translatable) fromReader.emplace(line, site.source);
    }
    for (const auto& text : listedTexts({form})) fromLupdate.emplace(text.line, text.source);
    EXPECT_EQ(fromReader, fromLupdate) << form.toStdString();
  }
}

// Loads the form, writes its texts, makes the pseudo-language file of
// them and applies it to the form.
std::unique_ptr<QWidget> pseudoTranslated(const QString& form, const QTemporaryDir& work) {
  QUiLoader loader;
  QFile file(form);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::unique_ptr<QWidget> window(loader.load(&file));
  const QString written = work.filePath("written.lg"), pseudo = work.filePath("pseudo.lg");
  EXPECT_TRUE(ml::writeLanguageFile(window.get(), written).ok());
  const auto reference = LoadFile(written.toStdString());
  EXPECT_TRUE(reference.has_value());
  WritePseudoFile(*reference, pseudo.toStdString(), 40);
  ml::applyLanguageFile(window.get(), pseudo);
  return window;
}

TEST(FormSwitch, ARichLabelShowsAccentedWordsNotMarkup) {
  const QTemporaryDir work;
  const auto window = pseudoTranslated(kForms + "/every_text_kind.ui", work);
  auto* label = window->findChild<QLabel*>("labelRich");
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(Qt::mightBeRichText(label->text())) << label->text().toStdString();
  QTextDocument shown;
  shown.setHtml(label->text());
  const QString plain = shown.toPlainText();
  EXPECT_FALSE(plain.contains('<') || plain.contains('>')) << plain.toStdString();
  EXPECT_TRUE(plain.startsWith(QString::fromUtf8("[Ŕîçĥ ƀöļð & ļîñķéð ţéẋţ"))) << plain.toStdString();
  EXPECT_TRUE(plain.endsWith(']')) << plain.toStdString();
  EXPECT_TRUE(label->text().contains("href=\"https://example.org/\""));
}

// Forms put into one window that share object names: each object is
// written under a name qualified by its form's, and every text switches.
TEST(FormSwitch, SharedNamesInAComposedWindowAllSwitch) {
  const QTemporaryDir folder;
  const auto form = [&](const QString& name, const QString& labelText) {
    QFile file(folder.filePath(name + ".ui"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // As Designer writes a form: its class, one element a line.
    file.write(QStringLiteral("<ui version=\"4.0\">\n <class>%1</class>\n <widget class=\"QWidget\" name=\"%1\">\n"
                              "  <widget class=\"QLabel\" name=\"labelTitle\">\n   <property name=\"text\">\n"
                              "    <string>%2</string>\n   </property>\n  </widget>\n"
                              "  <widget class=\"QLabel\" name=\"label%1\">\n   <property name=\"text\">\n"
                              "    <string>Own</string>\n   </property>\n  </widget>\n </widget>\n</ui>\n")
                   .arg(name, labelText)
                   .toUtf8());
    return file.fileName();
  };
  const QStringList forms{form("First", "One"), form("Second", "Two"), form("Third", "Three")};
  const formswitch::ComposedResult result =
      formswitch::measureComposed(forms, listedTexts(forms), folder.path());
  EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
  EXPECT_EQ(result.forms, 3);
  EXPECT_EQ(result.texts, 6);
  EXPECT_EQ(result.switched, 6);
  EXPECT_EQ(result.sharedTexts, 3);
  EXPECT_EQ(result.sharedSwitched, 3);
  EXPECT_EQ(result.sharedNames, QStringList{"labelTitle"});
  EXPECT_TRUE(result.skipped.isEmpty());
}

}  // namespace
