// Finds, for a text shown on screen, the message it is an old answer of,
// and makes the new language's answer in its place: a switch's way of
// setting every tr() text again with no changeEvent.
//
// The messages a shown text may come from are those the translators
// answered (AnswerNotes: each with its answers in every language shown so
// far, and its source text) and those of the new file (a window built
// before the first switch shows their source texts). A shown text is
// matched whole; one made with arg() or a number (%1..%99, %L1, %n, %Ln)
// is matched by its answer's pattern and re-made from the new answer with
// the same values (a number written in the old locale's digits is written
// again in the new one's where %L asks for it).
//
// Where several messages fit and their new answers differ, the one whose
// tr() context is the class of the object showing the text (or of a class
// it derives from) wins, then that of its parents' classes up to the window,
// nearest first; what stays ambiguous is left as it is.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class IniDocument;
class QObject;
class QTranslator;

namespace ml::detail {

class AnswerNotes;

class AnswerMatcher {
 public:
  // oldLocale: the default QLocale the shown texts were made in.
  AnswerMatcher(const AnswerNotes* notes, const IniDocument* newFile, const QLocale& oldLocale);

  struct Result {
    enum class Kind {
      NotAnAnswer,  // no message's answer: the program's own text, or data
      Switched,     // text: the new answer
      AlreadyNew,   // shows the new answer already
      Ambiguous,    // several messages fit; contexts names them
      Glued,        // pieces that are answers, glued together by the program
    };
    Kind kind = Kind::NotAnAnswer;
    QString text;
    QStringList contexts;
  };
  // Adds what another translator (a program's own .qm) answers for the
  // messages known: texts it made show too.
  void addAnswersOf(const QTranslator& translator);

  // owner: the object that shows the text (an action, a widget, an item
  // view for its model's texts), whose classes choose among contexts.
  Result match(const QString& shown, const QObject* owner);

  std::size_t messageCount() const { return messages_.size(); }

 private:
  struct Message {
    QByteArray context, source, disambiguation;
    bool plural = false;
  };
  // A text with placeholders, split into literal pieces and placeholders.
  struct Pattern {
    std::uint32_t message;
    QString text;
    QString prefix, suffix;  // the literal text before the first and after the last placeholder
    mutable std::optional<QRegularExpression> expression;  // made when first needed
    QList<int> groups;  // the placeholder each capture group holds: 1..99, 0 for n
  };
  struct Candidate {
    std::uint32_t message;
    QString newText;
  };

  std::uint32_t addMessage(QByteArray context, QByteArray source, QByteArray disambiguation, bool plural);
  void addText(const QString& text, std::uint32_t message, int number = -1);
  void addSource(const QString& source, std::uint32_t message);
  // number: the one the old text was made for, where the text shows none.
  std::optional<QString> remake(const Message& message, const QStringList& values, const QList<int>& groups,
                                int number = -1) const;
  bool matchPattern(const Pattern& pattern, const QString& shown, QStringList& values) const;
  // Of candidates whose new answers differ, those of the context nearest
  // the owner; all when no context is one of its classes.
  std::vector<const Candidate*> nearestContext(const std::vector<const Candidate*>& candidates,
                                               const QObject* owner) const;
  Result choose(std::vector<Candidate>& candidates, const QString& shown, const QObject* owner) const;
  bool looksGlued(const QString& shown) const;

  QLocale oldLocale_;
  std::vector<Message> messages_;
  QHash<QByteArray, std::uint32_t> messageIndex_;
  QHash<QString, std::vector<std::uint32_t>> exact_;
  // The number a plural message's answer was asked with, by message and text.
  QHash<std::pair<std::uint32_t, QString>, int> numbers_;
  // Source texts with A-Z lowered: a file's keys compare so, and one key
  // answers each way a program writes its source ("Select &All").
  QHash<QString, std::vector<std::uint32_t>> foldedSources_;
  std::vector<Pattern> patterns_;
};

}  // namespace ml::detail
