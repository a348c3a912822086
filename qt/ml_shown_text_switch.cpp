/*
 * Puts the new language's answers in place of old ones in the windows' texts and reports what
 * happened. switchShownTexts builds one AnswerMatcher from the notes, the new file, the old locale
 * and the other translators, then has replaceShownTexts hand it each text through a callback. The
 * callback returns a text to set or nothing, and counts the outcome in the SwitchReport, which
 * toText turns into lines to read.
 */
#include "ml_shown_text_switch.h"

#include <QTranslator>

#include "ml_answer_match.h"
#include "ml_answer_notes.h"
#include "ml_shown_texts.h"

namespace ml {

QString SwitchReport::toText() const {
  if (off) return QStringLiteral("shown texts: not switched (setSwitchShownTexts(false))\n");
  // The total left includes those past the list's limit: 500 listed and 12 not listed give "512
  // left" here and "... and 12 more left" below.
  QString out = QStringLiteral("shown texts: %1 read, %2 switched, %3 in the new language already, %4 left\n")
                    .arg(textsRead)
                    .arg(switched)
                    .arg(alreadyNew)
                    .arg(left.size() + leftNotListed);
  for (const Left& one : left) {
    const bool ambiguous = one.reason == Left::Reason::Ambiguous;
    // All five strings go into one arg() call, so a "%1" inside a shown text is not taken for a
    // place marker.
    out += QStringLiteral("  left, %1: \"%2\", %3 of %4 in the window %5")
               .arg(ambiguous ? QStringLiteral("ambiguous") : QStringLiteral("glued from pieces"), one.text.left(200),
                    one.what, one.owner, one.window);
    if (ambiguous) out += QStringLiteral(" (contexts %1)").arg(one.contexts.join(QStringLiteral(", ")));
    out += QLatin1Char('\n');
  }
  if (leftNotListed > 0) out += QStringLiteral("  ... and %1 more left\n").arg(leftNotListed);
  if (cellsNotRead > 0) out += QStringLiteral("  %1 item-model cells not read (more than %2 a switch)\n").arg(cellsNotRead).arg(detail::ShownTextsWalk::kMaxCells);
  for (const QString& translator : programTranslators) {
    out += QStringLiteral("  the program's translator %1 is %2\n")
               .arg(translator, programTranslatorsRemoved ? QStringLiteral("removed") : QStringLiteral("superseded"));
  }
  if (answersNotNoted > 0) {
    out += QStringLiteral("  %1 tr() answers were not noted (the notes are full): their texts stay\n").arg(answersNotNoted);
  }
  return out;
}

namespace detail {

namespace {

QString describeObject(const QObject* object) {
  const QString name = object->objectName();
  const QString type = QString::fromLatin1(object->metaObject()->className());
  return name.isEmpty() ? type : type + QLatin1Char(' ') + name;
}

}  // namespace

SwitchReport switchShownTexts(const std::vector<QPointer<QWidget>>& windows, const AnswerNotes* notes,
                              const IniDocument* newFile, const QLocale& oldLocale,
                              const std::vector<QPointer<QTranslator>>& otherTranslators) {
  SwitchReport report;
  // Without notes the count stays 0, and the matcher is given the null pointer.
  if (notes) report.answersNotNoted = notes->notNoted();
  AnswerMatcher matcher(notes, newFile, oldLocale);
  for (const QPointer<QTranslator>& translator : otherTranslators) {
    if (translator) matcher.addAnswersOf(*translator);
  }
  // One walk serves all windows, so a model shown in two of them is walked once and the cell limit
  // holds for the whole switch.
  ShownTextsWalk walk;
  for (const QPointer<QWidget>& window : windows) {
    // A slot run by a text set in an earlier window may have deleted this one.
    if (!window) continue;
    const ReplaceText replace = [&](QObject* owner, const TextPlace& place,
                                    const QString& shown) -> std::optional<QString> {
      // Counted before matching: a text that is no answer adds to textsRead alone, so the other
      // counts need not add up to it.
      ++report.textsRead;
      AnswerMatcher::Result found = matcher.match(shown, owner);
      using Kind = AnswerMatcher::Result::Kind;
      switch (found.kind) {
        case Kind::Switched:
          ++report.switched;
          return std::move(found.text);
        case Kind::AlreadyNew:
          ++report.alreadyNew;
          return std::nullopt;
        case Kind::Ambiguous:
        case Kind::Glued:
          if (report.left.size() >= SwitchReport::kMaxListed) {
            ++report.leftNotListed;
          } else {
            report.left.append({found.kind == Kind::Ambiguous ? SwitchReport::Left::Reason::Ambiguous
                                                               : SwitchReport::Left::Reason::Glued,
                                window ? describeObject(window) : QString(), describeObject(owner), place.toString(), shown,
                                found.contexts});
          }
          return std::nullopt;
        case Kind::NotAnAnswer:
          return std::nullopt;
      }
      return std::nullopt;
    };
    replaceShownTexts(window, replace, walk);
  }
  report.cellsNotRead = walk.cellsNotRead;
  return report;
}

}  // namespace detail
}  // namespace ml
