// Measures a live switch of a program that has the README's lines: built
// into the program (not one of its lines), 2 s after start it reads every
// text the windows show, switches through the language menu to Pseudo.lg,
// reads again and prints how many of the tr() texts shown (those lupdate
// lists, ML_MEASURE_TS names its TS) switched, and each one that stayed.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>

#include "ml_shown_texts.h"

namespace {

using Texts = std::map<std::pair<const QObject*, QString>, QString>;

// Runs inside the program being measured: a startup hook arms a timer, then measure() runs once
// from the event loop and ends the process, with 0 after a count or 2 when no menu entry fits.
// collect() takes a snapshot before and after the switch, both keyed by owner and place, so that
// entries can be paired. readTs() supplies the filter for which of them count. The snapshot
// callback only records: returning nullopt, it offers no replacement text.
Texts collect() {
  Texts texts;
  ml::detail::ShownTextsWalk walk;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Qt lists a menu among the top-level widgets even when it has a parent; such a menu is not
    // walked as a window of its own.
    if (qobject_cast<QMenu*>(window) && window->parentWidget()) continue;
    ml::detail::replaceShownTexts(
        window,
        [&](QObject* owner, const ml::detail::TextPlace& place, const QString& shown) -> std::optional<QString> {
          texts[{owner, place.toString()}] = shown;
          return std::nullopt;
        },
        walk);
  }
  return texts;
}

// Texts with placeholders appear on screen already filled in, so they need a pattern beside the
// exact strings.
struct Sources {
  QSet<QString> exact;
  std::vector<QRegularExpression> patterns;
  bool isTr(const QString& text) const {
    if (exact.contains(text)) return true;
    for (const auto& p : patterns)
      if (p.match(text).hasMatch()) return true;
    return false;
  }
};

Sources readTs(const QString& path) {
  Sources sources;
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source") {
      const QString source = xml.readElementText();
      sources.exact.insert(source);
      static const QRegularExpression ph("%L?(n|[1-9][0-9]?)");
      if (!source.contains(ph)) continue;
      QString re = "^";
      qsizetype end = 0;
      auto it = ph.globalMatch(source);
      QString literal;
      while (it.hasNext()) {
        auto m = it.next();
        literal += source.mid(end, m.capturedStart() - end);
        // Escaping keeps the fixed parts literal: "Page %1 of %2" gives a pattern that matches
        // "Page 3 of 12".
        re += QRegularExpression::escape(source.mid(end, m.capturedStart() - end)) + "(.*)";
        end = m.capturedEnd();
      }
      literal += source.mid(end);
      re += QRegularExpression::escape(source.mid(end)) + "$";
      // A source like "%1:" leaves only ":", and its pattern would accept any text ending in a
      // colon, so it stays an exact string alone.
      if (literal.trimmed().size() >= 2) sources.patterns.emplace_back(re, QRegularExpression::DotMatchesEverythingOption);
    }
  }
  return sources;
}

void measure() {
  const Sources sources = readTs(qEnvironmentVariable("ML_MEASURE_TS"));
  const Texts before = collect();
  QAction* pseudo = nullptr;
  for (QMenu* menu : qApp->findChildren<QMenu*>())
    for (QAction* a : menu->actions())
      if (a->data().toString().endsWith("Pseudo.lg")) pseudo = a;
  for (QWidget* w : QApplication::topLevelWidgets())
    for (QMenu* menu : w->findChildren<QMenu*>())
      for (QAction* a : menu->actions())
        if (a->data().toString().endsWith("Pseudo.lg")) pseudo = a;
  if (!pseudo) {
    std::fprintf(stderr, "measure: no language menu entry for Pseudo.lg\n");
    QCoreApplication::exit(2);
    return;
  }
  pseudo->trigger();
  // Delivers events the switch posted before the texts are read again.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  const Texts after = collect();
  int shown = 0, switched = 0, visibleShown = 0, visibleSwitched = 0;
  for (const auto& [where, text] : before) {
    if (!sources.isTr(text)) continue;
    // Climbs from the owner to its nearest window; an owner with none counts as not visible.
    const QObject* at = where.first;
    while (at && !(at->isWidgetType() && static_cast<const QWidget*>(at)->isWindow())) at = at->parent();
    const bool visible = at && static_cast<const QWidget*>(at)->isVisible();
    ++shown;
    visibleShown += visible;
    // Paired by object and place: a text missing from the second snapshot is reported as staying.
    const auto now = after.find(where);
    if (now != after.end() && now->second != text) {
      ++switched;
      visibleSwitched += visible;
    } else {
      std::fprintf(stderr, "measure: stays: %s of %s: \"%s\"\n", qPrintable(where.second),
                   where.first->metaObject()->className(), qPrintable(text.left(80)));
    }
  }
  std::fprintf(stderr, "measure: %d of %d tr() texts switched (%d of %d in the windows shown, the rest in hidden ones)\n",
               switched, shown, visibleSwitched, visibleShown);
  QCoreApplication::exit(0);
}

void start() { QTimer::singleShot(2000, measure); }

}  // namespace

// Qt calls start() when the application object is constructed, so main() needs no call of its own;
// the timer then waits for the event loop.
Q_COREAPP_STARTUP_FUNCTION(start)
