/*
 * Matches texts shown on screen with the messages they may come from and builds the text the
 * current translators give for them. The constructor and addAnswersOf fill the tables, where each
 * text leads to its messages and a text with placeholders also becomes a pattern. After that,
 * match looks for the whole text, then for a source text in another letter case, then for a
 * pattern, and moves on only while no candidate was made. Each candidate's new text comes from
 * remake, which asks QCoreApplication, so the new translators and the new default QLocale must be
 * in place before match is called. When candidates differ, choose settles it by the classes around
 * the owner.
 */
#include "ml_answer_match.h"

#include <QCoreApplication>
#include <QObject>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

#include "LanguageFileRules.h"
#include "ini_document.h"
#include "ml_answer_notes.h"

namespace LF = LanguageFile;

namespace ml::detail {

namespace {

// %1..%99 and %L1 as QString::arg fills them; %n and %Ln as tr() does for
// a message asked for with a number.
const QRegularExpression& placeholders() {
  // Group 1 holds the L or nothing, group 2 the n or the number. At most two digits are read, so
  // "%123" is placeholder 12 followed by a literal 3, and "%0" is no placeholder.
  static const QRegularExpression expression(QStringLiteral("%(L?)(n|[1-9][0-9]?)"));
  return expression;
}

// The separators a program glues pieces of text with.
const QRegularExpression& gluePoints() {
  // A hyphen counts only with white space on both sides, so "re-open" stays one piece while "Save
  // - Draft" gives two.
  static const QRegularExpression expression(QStringLiteral("\\s*(?:[:|,;\\x{00B7}\\x{2022}\\x{2013}\\x{2014}]|\\s-\\s|\\n|\\t)\\s*"));
  return expression;
}

// Copies the bytes: the views from the notes and the file need not outlive the messages, and
// constData() of the copy ends in the zero that translate() needs.
QByteArray utf8Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Only A-Z change, other letters keep their case. The keys of foldedSources_ and the texts looked
// up in it must both pass through here.
QString foldAscii(const QString& text) {
  QString folded = text;
  for (QChar& c : folded) {
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  }
  return folded;
}

bool hasLetterOrDigit(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

// Either pointer may be null. Everything needed is copied, so neither object is used after
// construction. The notes come first, so a message found in both keeps the spelling the program
// asked with.
AnswerMatcher::AnswerMatcher(const AnswerNotes* notes, const IniDocument* newFile, const QLocale& oldLocale)
    : oldLocale_(oldLocale) {
  if (notes) {
    notes->forEach([this](const AnswerNotes::Message& noted) {
      const std::uint32_t message =
          addMessage(utf8Bytes(noted.context), utf8Bytes(noted.source), utf8Bytes(noted.disambiguation), noted.plural);
      addSource(QString::fromUtf8(noted.source.data(), static_cast<qsizetype>(noted.source.size())), message);
      for (std::size_t i = 0; i < noted.answers.size(); ++i) {
        // answers and numbers run in parallel; the number lets a plural text that shows none be
        // made again.
        addText(noted.answers[i].toString(), message, noted.numbers[i]);
      }
    });
  }
  if (newFile) {
    // A window built before the first switch shows these source texts.
    for (const std::string& section : newFile->SectionNames()) {
      const std::string_view context = LF::ContextOf(section);
      if (context.empty()) continue;
      newFile->ForEachEntry(section, [&](std::string_view key, std::string_view) {
        const std::optional<LF::ContextKey> parsed = LF::ParseContextKey(key);
        if (!parsed) return;
        // Keys that differ only in their plural category give the same message here, since only
        // the presence of a category goes into its identity.
        const std::uint32_t message = addMessage(utf8Bytes(context), utf8Bytes(parsed->source),
                                                 utf8Bytes(parsed->disambiguation), parsed->category.has_value());
        addSource(QString::fromStdString(parsed->source), message);
      });
    }
  }
}

// Asks only for messages known by now, so it belongs after construction and before the first
// match. A message the translator lacks gives an empty text, which addText drops.
void AnswerMatcher::addAnswersOf(const QTranslator& translator) {
  // A plural message by the numbers that take each category in most
  // languages.
  constexpr int kNumbers[] = {0, 1, 2, 3, 5, 11, 21, 100, 101};
  const std::size_t count = messages_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Message& message = messages_[i];
    const char* disambiguation = message.disambiguation.isEmpty() ? nullptr : message.disambiguation.constData();
    if (!message.plural) {
      addText(translator.translate(message.context.constData(), message.source.constData(), disambiguation),
              static_cast<std::uint32_t>(i));
      continue;
    }
    for (const int n : kNumbers) {
      addText(translator.translate(message.context.constData(), message.source.constData(), disambiguation, n),
              static_cast<std::uint32_t>(i), n);
    }
  }
}

std::uint32_t AnswerMatcher::addMessage(QByteArray context, QByteArray source, QByteArray disambiguation,
                                        bool plural) {
  // The zero bytes keep the parts apart, so "ab" + "c" and "a" + "bc" stay different. Letter case
  // is ignored, and a plural message has a mark at the end that keeps it apart from the same
  // message without a number. The key must be built before the parts are moved away below.
  QByteArray key = context.toLower() + '\0' + source.toLower() + '\0' + disambiguation.toLower() + (plural ? "\1" : "\0");
  const auto found = messageIndex_.constFind(key);
  if (found != messageIndex_.constEnd()) return *found;
  const auto index = static_cast<std::uint32_t>(messages_.size());
  messages_.push_back({std::move(context), std::move(source), std::move(disambiguation), plural});
  messageIndex_.insert(std::move(key), index);
  return index;
}

// A source text is also an answer: it shows wherever a message has no translation. It is therefore
// entered like one, and once more under its folded spelling.
void AnswerMatcher::addSource(const QString& source, std::uint32_t message) {
  addText(source, message);
  std::vector<std::uint32_t>& messages = foldedSources_[foldAscii(source)];
  if (std::find(messages.begin(), messages.end(), message) == messages.end()) messages.push_back(message);
}

void AnswerMatcher::addText(const QString& text, std::uint32_t message, int number) {
  if (text.isEmpty()) return;
  // Stands before the duplicate check, so a text already known for the message still gets a
  // number; the number given last stays.
  if (number >= 0 && messages_[message].plural) numbers_.insert({message, text}, number);
  std::vector<std::uint32_t>& messages = exact_[text];
  // A text already listed for this message has had its pattern made too, so leaving here avoids a
  // second one.
  if (std::find(messages.begin(), messages.end(), message) != messages.end()) return;
  messages.push_back(message);
  // A text with values put in is matched by its pattern.
  const bool plural = messages_[message].plural;
  QRegularExpressionMatchIterator it = placeholders().globalMatch(text);
  // For "Copied %1 of %2 files" the prefix becomes "Copied ", the suffix " files", and literal
  // turns true at the first piece.
  Pattern pattern{message, text, {}, {}, std::nullopt, {}};
  qsizetype end = 0;
  bool literal = false;
  bool any = false;
  while (it.hasNext()) {
    const QRegularExpressionMatch found = it.next();
    if (found.capturedView(2) == u"n" && !plural) continue;  // only tr() of a number fills %n
    const QStringView before = QStringView(text).mid(end, found.capturedStart() - end);
    if (!any) pattern.prefix = before.toString();
    literal = literal || hasLetterOrDigit(before);
    end = found.capturedEnd();
    any = true;
  }
  if (!any) return;
  pattern.suffix = text.mid(end);
  // A text of values alone ("%1", "%1 %2") would fit every shown text.
  if (!literal && !hasLetterOrDigit(pattern.suffix)) return;
  patterns_.push_back(std::move(pattern));
}

// Fills values in the order of pattern.groups: values[i] is what placeholder groups[i] stood for.
// The expression is built on the first call that gets past the test of the ends.
bool AnswerMatcher::matchPattern(const Pattern& pattern, const QString& shown, QStringList& values) const {
  // A cheap test that spares most patterns the expression. The size check keeps prefix and suffix
  // from sharing characters: "ab%1ba" must not accept "aba".
  if (shown.size() < pattern.prefix.size() + pattern.suffix.size() || !shown.startsWith(pattern.prefix) ||
      !shown.endsWith(pattern.suffix)) {
    return false;
  }
  if (!pattern.expression) {
    const bool plural = messages_[pattern.message].plural;
    QString expression = QStringLiteral("^");
    // groups is filled together with the expression, once, although the pattern comes in as const.
    // Calls on one matcher must therefore not run at the same time.
    QList<int>& groups = const_cast<Pattern&>(pattern).groups;
    qsizetype end = 0;
    QRegularExpressionMatchIterator it = placeholders().globalMatch(pattern.text);
    while (it.hasNext()) {
      const QRegularExpressionMatch found = it.next();
      const bool isCount = found.capturedView(2) == u"n";
      if (isCount && !plural) continue;
      expression += QRegularExpression::escape(pattern.text.mid(end, found.capturedStart() - end));
      end = found.capturedEnd();
      // 0 can stand for the count because numbered placeholders start at 1.
      const int number = isCount ? 0 : found.capturedView(2).toInt();
      const qsizetype before = groups.indexOf(number);
      if (before >= 0) {
        // Capture groups count from 1, the list from 0. "%1 and %1" thus needs the same value in
        // both places to match.
        expression += QStringLiteral("\\%1").arg(before + 1);  // the same value again
        continue;
      }
      groups.append(number);
      // A count needs at least one character, while a value put in with arg() may have been empty.
      expression += isCount ? QStringLiteral("(.+?)") : QStringLiteral("(.*?)");
    }
    expression += QRegularExpression::escape(pattern.text.mid(end)) + QLatin1Char('$');
    pattern.expression.emplace(expression, QRegularExpression::DotMatchesEverythingOption);
  }
  const QRegularExpressionMatch found = pattern.expression->match(shown);
  if (!found.hasMatch()) return false;
  values.clear();
  // The groups take as little as they can: "%1 of %2" on "a of b of c" gives "a" and "b of c".
  for (int group = 1; group <= pattern.groups.size(); ++group) values.append(found.captured(group));
  return true;
}

// Gives nothing when a plural message's number cannot be found, since the right plural form could
// not be chosen. values and groups are parallel, and both are empty for a text matched whole.
std::optional<QString> AnswerMatcher::remake(const Message& message, const QStringList& values,
                                             const QList<int>& groups, int number) const {
  int n = -1;
  if (message.plural) {
    const qsizetype at = groups.indexOf(0);
    if (at < 0 && number < 0) return std::nullopt;  // a variant that shows no number, asked with one not known
    // True from the start when the text shows no count, so values[at] is not read with an index of
    // -1.
    bool ok = at < 0;
    n = at < 0 ? number : values[at].toInt(&ok);
    // A count written with separators fails the plain reading: "1.234" is 1234 only to a locale
    // that groups with points.
    if (!ok) n = oldLocale_.toInt(values[at], &ok);
    if (!ok) return std::nullopt;
  }
  // Asks the installed translators and falls back to the source text. For a plural message this
  // call also puts n in place of %n.
  const QString answer = QCoreApplication::translate(message.context.constData(), message.source.constData(),
                                                     message.disambiguation.isEmpty() ? nullptr
                                                                                      : message.disambiguation.constData(),
                                                     n);
  if (values.isEmpty()) return answer;
  QString made;
  qsizetype end = 0;
  QRegularExpressionMatchIterator it = placeholders().globalMatch(answer);
  while (it.hasNext()) {
    const QRegularExpressionMatch found = it.next();
    // A %n still here belongs to a message without a number and is plain text. end is not moved,
    // so it is copied with the next piece.
    if (found.capturedView(2) == u"n") continue;
    const qsizetype at = groups.indexOf(found.capturedView(2).toInt());
    if (at < 0) continue;  // a value the old text did not show stays a placeholder
    made += QStringView(answer).mid(end, found.capturedStart() - end);
    // Values go in by hand rather than through arg(), which could take a "%2" inside a value for a
    // placeholder.
    QString value = values[at];
    if (!found.capturedView(1).isEmpty()) {
      // %L: the number again in the new locale's digits and separators.
      bool ok = false;
      // Whole numbers are tried first because toString(double) keeps six digits by default and
      // would turn 1234567 into an exponent form. A value that is no number in the old locale goes
      // in unchanged.
      const qlonglong whole = oldLocale_.toLongLong(value, &ok);
      if (ok) {
        value = QLocale().toString(whole);
      } else if (const double real = oldLocale_.toDouble(value, &ok); ok) {
        value = QLocale().toString(real);
      }
    }
    made += value;
    end = found.capturedEnd();
  }
  made += QStringView(answer).mid(end);
  return made;
}

AnswerMatcher::Result AnswerMatcher::match(const QString& shown, const QObject* owner) {
  std::vector<Candidate> candidates;
  const auto addExact = [&](const std::vector<std::uint32_t>& messages) {
    for (const std::uint32_t message : messages) {
      // Found only under the exact spelling shown; -1 makes remake give up on a plural message.
      const int number = numbers_.value({message, shown}, -1);
      if (auto made = remake(messages_[message], {}, {}, number)) candidates.push_back({message, std::move(*made)});
    }
  };
  if (const auto exact = exact_.constFind(shown); exact != exact_.constEnd()) addExact(*exact);
  // Tests for candidates, not for a hit: a text found above whose plural number is unknown still
  // gets the later tries.
  if (candidates.empty() && !foldedSources_.isEmpty()) {
    if (const auto folded = foldedSources_.constFind(foldAscii(shown)); folded != foldedSources_.constEnd()) {
      addExact(*folded);
    }
  }
  if (candidates.empty()) {
    QStringList values;
    for (const Pattern& pattern : patterns_) {
      if (!matchPattern(pattern, shown, values)) continue;
      if (auto made = remake(messages_[pattern.message], values, pattern.groups)) {
        candidates.push_back({pattern.message, std::move(*made)});
      }
    }
  }
  if (candidates.empty()) {
    Result result;
    // Asked last, so a message that itself contains a colon or dash is matched as a whole first.
    if (looksGlued(shown)) result.kind = Result::Kind::Glued;
    return result;
  }
  return choose(candidates, shown, owner);
}

// candidates must not be empty, and must stay unchanged while the pointers into it are in use.
AnswerMatcher::Result AnswerMatcher::choose(std::vector<Candidate>& candidates, const QString& shown,
                                            const QObject* owner) const {
  Result result;
  // The new answer of one of them already (a changeEvent set it): it stays.
  for (const Candidate& candidate : candidates) {
    if (candidate.newText == shown) {
      result.kind = Result::Kind::AlreadyNew;
      return result;
    }
  }
  const auto agree = [](const std::vector<const Candidate*>& some) {
    return std::all_of(some.begin(), some.end(), [&](const Candidate* c) { return c->newText == some.front()->newText; });
  };
  std::vector<const Candidate*> all;
  for (const Candidate& candidate : candidates) all.push_back(&candidate);
  const auto pick = [&](const std::vector<const Candidate*>& chosen) {
    result.kind = Result::Kind::Switched;
    result.text = chosen.front()->newText;
    return result;
  };
  // Contexts matter only when the new texts differ; messages that agree need no choice.
  if (agree(all)) return pick(all);
  all = nearestContext(all, owner);
  if (agree(all)) return pick(all);
  result.kind = Result::Kind::Ambiguous;
  for (const Candidate* candidate : all) {
    const QString context = QString::fromUtf8(messages_[candidate->message].context);
    if (!result.contexts.contains(context)) result.contexts.append(context);
  }
  return result;
}

// For a QLabel placed directly in a QDialog window the order is QLabel, QFrame, QWidget, QObject,
// then QDialog, QWidget, QObject. The first class that names a candidate ends the search, and
// several candidates may share it. With a null owner all come back.
std::vector<const AnswerMatcher::Candidate*> AnswerMatcher::nearestContext(
    const std::vector<const Candidate*>& candidates, const QObject* owner) const {
  // Contexts are class names: the object's classes, most derived first,
  // then its parents' up to the window.
  for (const QObject* at = owner; at; at = at->parent()) {
    for (const QMetaObject* meta = at->metaObject(); meta; meta = meta->superClass()) {
      std::vector<const Candidate*> named;
      for (const Candidate* candidate : candidates) {
        // Case is ignored because addMessage merges contexts that way and keeps only one spelling.
        if (messages_[candidate->message].context.compare(meta->className(), Qt::CaseInsensitive) == 0) {
          named.push_back(candidate);
        }
      }
      if (!named.empty()) return named;
    }
    // Tested after the window's own classes had their turn; a parent beyond the window has no say.
    if (at->isWidgetType() && static_cast<const QWidget*>(at)->isWindow()) break;
  }
  return candidates;
}

bool AnswerMatcher::looksGlued(const QString& shown) const {
  if (!gluePoints().match(shown).hasMatch()) return false;
  const QStringList pieces = shown.split(gluePoints(), Qt::SkipEmptyParts);
  // "Name:" leaves a single piece once the empty one is dropped, so a trailing colon alone is not
  // glue.
  if (pieces.size() < 2) return false;
  // One known piece is enough: "Size: 12 KB" counts as glued when "Size" is a known text. Only
  // whole texts are looked up, not patterns.
  return std::any_of(pieces.begin(), pieces.end(), [this](const QString& piece) { return exact_.contains(piece); });
}

}  // namespace ml::detail
