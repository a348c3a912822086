// form-switch: how much of real Qt Designer forms switches language with
// the Qt layer's default rules. Each folder holds one program's forms:
//
//   form-switch [--lupdate PATH] [--rules FILE] [--keep DIR] [--pictures DIR] [--forms] FOLDER...
//
// For each program: the texts lupdate lists, how many of them a
// pseudo-language file made from the written language file changes, what
// stays (grouped by class and text, with examples), what the writer could
// not give a key, and how many texts duplicate names would hide with the
// program's widget forms put into one window.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <map>

#include "form_switch.h"

namespace {

using formswitch::Outcome;

QTextStream& out() {
  static QTextStream stream(stdout);
  return stream;
}

// Custom widgets QUiLoader builds as their base class, and icons it does
// not find, make warnings by the hundred: counted, not shown.
int quietWarnings = 0;
void countMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::abort();
  }
  ++quietWarnings;
}

QString percent(int part, int whole) {
  return whole == 0 ? QStringLiteral("-") : QString::number(100.0 * part / whole, 'f', 1) + " %";
}

QString shortened(QString text) {
  text.replace('\n', ' ');
  return text.size() > 50 ? text.left(47) + "..." : text;
}

// What kind of text it is, for grouping what stays.
QString groupOf(const formswitch::TextResult& text) {
  switch (text.outcome) {
    case Outcome::NoSite:
      return QStringLiteral("(a line holding no object's string)");
    case Outcome::NotInWindow:
      return text.site.objectClass + "." + text.site.name + " (not in the loaded window)";
    default:
      break;
  }
  QString what = text.site.objectClass + "." + text.site.name;
  if (text.site.kind != formswitch::TextSite::Kind::Property) what += " (item)";
  if (text.dynamicProperty) what += " (dynamic property)";
  return what;
}

struct Totals {
  int forms = 0, failed = 0, texts = 0, switched = 0, noName = 0, duplicates = 0;
  int dynamicStays = 0;  // dynamic properties: style classes, ids, custom widgets' texts built as base classes
  std::map<QString, QStringList> stays;  // group: examples
};

void reportProgram(const QString& folder, const QString& lupdate, const QString& work, const ml::WriteOptions& write,
                   const QString& pictures, bool perForm) {
  const QDir dir(folder);
  QStringList forms;
  for (const QString& name : dir.entryList({"*.ui"}, QDir::Files, QDir::Name)) forms.append(dir.absoluteFilePath(name));
  QString error;
  const std::vector<formswitch::ListedText> listed = formswitch::lupdateTexts(lupdate, forms, &error);
  out() << "== " << dir.dirName() << ": " << forms.size() << " forms, " << listed.size() << " texts lupdate lists\n";
  if (!error.isEmpty()) {
    out() << "   lupdate failed: " << error << "\n";
    return;
  }
  Totals totals;
  for (const QString& form : forms) {
    const formswitch::FormResult result = formswitch::measureForm(form, listed, work, write, pictures);
    ++totals.forms;
    int switched = 0;
    for (const auto& text : result.texts) {
      ++totals.texts;
      if (text.outcome == Outcome::Switched) {
        ++switched;
        continue;
      }
      if (text.dynamicProperty) ++totals.dynamicStays;
      QStringList& examples = totals.stays[groupOf(text)];
      examples.append(QFileInfo(form).completeBaseName() + ":" + QString::number(text.listed.line) + " " +
                      text.site.describe() + " \"" + shortened(text.listed.source) + "\"");
    }
    totals.switched += switched;
    for (const ml::SkippedObject& skipped : result.skipped) {
      (skipped.reason == ml::SkippedObject::Reason::NoName ? totals.noName : totals.duplicates) += 1;
    }
    if (!result.error.isEmpty()) {
      ++totals.failed;
      out() << "   " << QFileInfo(form).fileName() << ": " << result.error << "\n";
    } else if (perForm) {
      out() << "   " << QFileInfo(form).fileName() << ": " << switched << " of " << result.texts.size() << "\n";
    }
  }
  out() << "   switched: " << totals.switched << " of " << totals.texts << " ("
        << percent(totals.switched, totals.texts) << ")"
        << (totals.failed ? QStringLiteral(", %1 forms not measured").arg(totals.failed) : QString()) << "\n";
  if (totals.dynamicStays > 0) {
    // lupdate lists a form's dynamic properties (a style sheet's class
    // names, ids) unless marked notr; the default rules name none.
    const int texts = totals.texts - totals.dynamicStays;
    out() << "   without the " << totals.dynamicStays << " dynamic properties that stay: " << totals.switched << " of "
          << texts << " (" << percent(totals.switched, texts) << ")\n";
  }
  for (const auto& [group, examples] : totals.stays) {
    out() << "   stays " << examples.size() << "  " << group << "\n";
    for (qsizetype i = 0; i < examples.size() && i < 3; ++i) out() << "         " << examples[i] << "\n";
  }
  out() << "   writer skipped: " << totals.noName << " objects with text but no name, " << totals.duplicates
        << " duplicate names\n";
  const formswitch::ComposedResult composed = formswitch::measureComposed(forms, listed, work, write);
  out() << "   composed window (" << composed.forms << " forms): " << composed.switched << " of " << composed.texts
        << " texts switched (" << percent(composed.switched, composed.texts) << "); " << composed.sharedTexts
        << " texts on objects whose name another has, " << composed.sharedSwitched << " of them switched";
  if (!composed.sharedNames.isEmpty()) out() << " (" << composed.sharedNames.join(", ") << ")";
  out() << "\n";
  if (!composed.error.isEmpty()) out() << "   composed window: " << composed.error << "\n";
  const int shown = composed.texts - composed.placedTitles - composed.dynamicProperties;
  out() << "   composed window without the " << composed.placedTitles << " titles of forms placed inside it (not shown)"
        << " and " << composed.dynamicProperties << " dynamic properties that stay: " << composed.switched << " of "
        << shown << " (" << percent(composed.switched, shown) << ")\n";
  for (const QString& stays : composed.stays) out() << "         stays in the composed window: " << stays << "\n";
  int unreachable = 0;
  for (const ml::SkippedObject& skipped : composed.skipped) {
    unreachable += skipped.reason == ml::SkippedObject::Reason::DuplicateName;
  }
  out() << "   composed window, writer skipped: " << unreachable
        << " objects no qualified name tells from another of their name\n";
  out().flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription("How much of Qt Designer forms switches language with the default rules.");
  options.addHelpOption();
  options.addOption({"lupdate", "Qt's lupdate.", "path", "/usr/lib/qt6/bin/lupdate"});
  options.addOption(
      {"rules", "Write with the rules of this file (ClassName=path|path a line), not the default ones.", "file"});
  options.addOption({"keep", "Keep the language files in this folder.", "dir"});
  options.addOption({"pictures", "Save pictures of each form before and after the pseudo-language here.", "dir"});
  options.addOption({"forms", "Show the figure of each form."});
  options.addPositionalArgument("folder", "A folder of one program's .ui files.", "FOLDER...");
  options.process(app);
  if (options.positionalArguments().isEmpty()) options.showHelp(2);

  ml::WriteOptions write;
  if (options.isSet("rules")) {
    QFile rules(options.value("rules"));
    if (!rules.open(QIODevice::ReadOnly | QIODevice::Text)) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(rules.fileName()), qPrintable(rules.errorString()));
      return 2;
    }
    write.controlProps = QString::fromUtf8(rules.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  const QTemporaryDir scratch;
  const QString work = options.isSet("keep") ? options.value("keep") : scratch.path();
  QDir().mkpath(work);
  if (options.isSet("pictures")) QDir().mkpath(options.value("pictures"));
  qInstallMessageHandler(countMessages);
  for (const QString& folder : options.positionalArguments()) {
    reportProgram(folder, options.value("lupdate"), work, write, options.value("pictures"), options.isSet("forms"));
  }
  out() << "(" << quietWarnings << " warnings of Qt while loading, not shown)\n";
  return 0;
}
