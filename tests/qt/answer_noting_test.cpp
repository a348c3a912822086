// What a translator notes of its answers, through the lookup's lock-free
// check of where it noted from already: every ask that could give a new
// answer is noted, from buffers used again, from two places, with numbers,
// into notes given later, from several threads at once; and the notes keep
// texts of any length exactly.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ml_answer_notes.h"
#include "ml_translator.h"
#include "qt_test_files.h"

namespace {

using Notes = ml::detail::AnswerNotes;

// "context|source|disambiguation|plural" -> its answers, "text#number" each.
std::map<std::string, std::vector<std::string>> NotedOf(const Notes& notes) {
  std::map<std::string, std::vector<std::string>> noted;
  notes.forEach([&](const Notes::Message& message) {
    std::vector<std::string>& answers = noted[std::string(message.context) + "|" + std::string(message.source) + "|" +
                                              std::string(message.disambiguation) + (message.plural ? "|n" : "|")];
    for (std::size_t i = 0; i < message.answers.size(); ++i) {
      answers.push_back(message.answers[i].toString().toStdString() + "#" + std::to_string(message.numbers[i]));
    }
  });
  return noted;
}

class AnswerNotingTest : public ::testing::Test {
 protected:
  qttest::Folder folder_;
  QString german_ = folder_.write("German.lg",
                                  "[General]\nLocale=de\n[Context:W]\nOpen=Öffnen\nSave=Sichern\n"
                                  "%n file(s)[one]=%n Datei\n%n file(s)[other]=%n Dateien\n");
  QString french_ = folder_.write("French.lg", "[General]\nLocale=fr\n[Context:W]\nOpen=Ouvrir\nSave=Enregistrer\n");
};

TEST_F(AnswerNotingTest, EveryAskThatCouldGiveANewAnswerIsNoted) {
  ml::Translator translator;
  ASSERT_TRUE(translator.loadLanguageFile(german_));
  // One buffer used again for other texts of the same length, in the
  // file and not.
  char buffer[] = "Open";
  translator.translate("W", buffer);
  std::strcpy(buffer, "Save");
  translator.translate("W", buffer);
  std::strcpy(buffer, "Quit");
  translator.translate("W", buffer);
  std::strcpy(buffer, "Exit");
  translator.translate("W", buffer);
  // The same message written in other case, from another place.
  translator.translate("W", "OPEN");
  // One place asked with numbers of each variant, turn about.
  for (const int n : {1, 5, 1, 5}) translator.translate("W", "%n file(s)", nullptr, n);
  EXPECT_EQ(NotedOf(*translator.answerNotes()),
            (std::map<std::string, std::vector<std::string>>{
                {"W|Open||", {"Öffnen#-1"}},
                {"W|Save||", {"Sichern#-1"}},
                {"W|Quit||", {}},
                {"W|Exit||", {}},
                {"W|OPEN||", {"Öffnen#-1"}},
                {"W|%n file(s)||n", {"%n Datei#1", "%n Dateien#5"}},
            }));
}

TEST_F(AnswerNotingTest, TranslatorsSharingNotesEachNoteTheirAnswersAndNotesGivenLaterGetThemAgain) {
  auto shared = std::make_shared<Notes>();
  ml::Translator german, french;
  ASSERT_TRUE(german.loadLanguageFile(german_));
  ASSERT_TRUE(french.loadLanguageFile(french_));
  german.setAnswerNotes(shared);
  french.setAnswerNotes(shared);
  const char* open = "Open";
  for (int round = 0; round < 2; ++round) {
    german.translate("W", open);
    french.translate("W", open);
  }
  EXPECT_EQ(NotedOf(*shared), (std::map<std::string, std::vector<std::string>>{{"W|Open||", {"Öffnen#-1", "Ouvrir#-1"}}}));

  // A file loaded again answers under a new serial, into the same notes.
  ASSERT_TRUE(german.loadLanguageFile(french_));
  german.translate("W", open);
  EXPECT_EQ(NotedOf(*shared).at("W|Open||"), (std::vector<std::string>{"Öffnen#-1", "Ouvrir#-1"}));

  // New notes: what the old ones hold is asked for again and noted there.
  auto fresh = std::make_shared<Notes>();
  french.setAnswerNotes(fresh);
  french.translate("W", open);
  french.translate("W", "%n file(s)", nullptr, 2);
  EXPECT_EQ(NotedOf(*fresh), (std::map<std::string, std::vector<std::string>>{{"W|Open||", {"Ouvrir#-1"}},
                                                                              {"W|%n file(s)||n", {}}}));
}

TEST_F(AnswerNotingTest, AsksFromSeveralThreadsAtOnceAreEachNotedOnce) {
  ml::Translator translator;
  ASSERT_TRUE(translator.loadLanguageFile(german_));
  std::vector<std::string> absent;
  for (int i = 0; i < 3000; ++i) absent.push_back("Absent " + std::to_string(i));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 3; ++round) {
        translator.translate("W", "Open");
        translator.translate("W", "%n file(s)", nullptr, 1 + 4 * (t % 2));
        for (std::size_t i = t; i < absent.size(); i += 2) translator.translate("W", absent[i].c_str());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  const auto noted = NotedOf(*translator.answerNotes());
  EXPECT_EQ(translator.answerNotes()->size(), absent.size() + 2);
  EXPECT_EQ(noted.at("W|Open||"), (std::vector<std::string>{"Öffnen#-1"}));
  std::vector<std::string> plural = noted.at("W|%n file(s)||n");
  std::sort(plural.begin(), plural.end());
  EXPECT_EQ(plural, (std::vector<std::string>{"%n Datei#1", "%n Dateien#5"}));
  for (const std::string& source : absent) EXPECT_EQ(noted.count("W|" + source + "||"), 1u) << source;
}

// A translator's answers share its table's block: the notes hold them at
// the cost of a reference each, counting the block once, and keep them
// after the translator and its file are gone.
TEST_F(AnswerNotingTest, AnswersShareTheirTranslatorsBlockAndOutliveIt) {
  constexpr int kMessages = 101;
  const auto answerOf = [](int i) { return QString(400, QChar(0x4E00 + i)) + QString::number(i); };
  std::string file = "[General]\nLocale=zh\n[Context:W]\n";
  for (int i = 0; i < kMessages; ++i) file += "Source " + std::to_string(i) + "=" + answerOf(i).toStdString() + "\n";
  const QString path = folder_.write("Chinese.lg", QByteArray::fromStdString(file));
  std::vector<std::string> sources;
  for (int i = 0; i < kMessages; ++i) sources.push_back("Source " + std::to_string(i));
  auto notes = std::make_shared<Notes>();
  std::size_t afterFirst = 0;
  qsizetype answerBytes = 0;
  {
    ml::Translator translator;
    ASSERT_TRUE(translator.loadLanguageFile(path));
    translator.setAnswerNotes(notes);
    for (int i = 0; i < kMessages; ++i) {
      answerBytes += translator.translate("W", sources[i].c_str()).size() * 2;
      if (i == 0) afterFirst = notes->memoryBytes();
    }
  }
  // Copies of the other answers would take their bytes.
  EXPECT_LT(notes->memoryBytes() - afterFirst, static_cast<std::size_t>(answerBytes) / 4);
  // Its memory is another's by now.
  ml::Translator german;
  ASSERT_TRUE(german.loadLanguageFile(german_));
  for (int i = 0; i < kMessages; ++i) german.translate("W", sources[i].c_str());
  QFile::remove(path);
  const auto noted = NotedOf(*notes);
  for (int i = 0; i < kMessages; ++i) {
    EXPECT_EQ(noted.at("W|" + sources[i] + "||"), (std::vector<std::string>{answerOf(i).toStdString() + "#-1"})) << i;
  }
}

TEST(AnswerNotes, KeepsTextsOfAnyLengthExactlyAcrossTheirBlocks) {
  Notes notes;
  // Short and empty texts, and texts longer than a block, in turn, so that
  // blocks fill, overflow and stand alone.
  std::vector<std::string> sources;
  std::vector<QString> answers;
  for (int i = 0; i < 400; ++i) {
    const std::size_t length = i % 7 == 3 ? 40000 + i : (i % 5 == 0 ? 0 : 100 + i);
    sources.push_back("s" + std::to_string(i) + std::string(length, static_cast<char>('a' + i % 26)));
    answers.push_back(i % 11 == 4 ? QString("") : QString(static_cast<qsizetype>(length / 2 + 1), QChar(0x4E00 + i)));
    ASSERT_TRUE(notes.note(i % 3 ? "C" : "", sources.back(), i % 4 ? "" : "d", false, answers.back()));
  }
  std::size_t at = 0;
  notes.forEach([&](const Notes::Message& message) {
    ASSERT_LT(at, sources.size());
    EXPECT_EQ(message.context, at % 3 ? "C" : "");
    EXPECT_EQ(message.source, sources[at]);
    EXPECT_EQ(message.disambiguation, at % 4 ? "" : "d");
    ASSERT_EQ(message.answers.size(), 1u);
    EXPECT_EQ(message.answers[0], answers[at]);
    ++at;
  });
  EXPECT_EQ(at, sources.size());
}

}  // namespace
