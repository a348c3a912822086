// After a switch: every text the program's windows show that is an old
// answer of a translator gets the new language's answer (AnswerMatcher
// finds it, the table of ml_shown_texts.h reaches each text), and the
// report tells what was left and why.
#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "ml_switch_report.h"

class IniDocument;
class QTranslator;

namespace ml::detail {

class AnswerNotes;

// oldLocale: the default QLocale before the switch (numbers shown with %L);
// otherTranslators: the program's own, whose answers show too.
SwitchReport switchShownTexts(const std::vector<QPointer<QWidget>>& windows, const AnswerNotes* notes,
                              const IniDocument* newFile, const QLocale& oldLocale,
                              const std::vector<QPointer<QTranslator>>& otherTranslators);

}  // namespace ml::detail
