#include "entry_marks.h"

#include <map>
#include <tuple>

#include "sysutils.h"

namespace ml::translator {

namespace {

class MarksForTheRun : public EntryMarks {
 public:
  Mark markOf(const QString& file, const ShownText& text) const override {
    const auto found = marks_.find(nameOf(file, text));
    return found == marks_.end() ? Mark::None : found->second;
  }
  QString setMark(const QString& file, const ShownText& text, Mark mark) override {
    marks_[nameOf(file, text)] = mark;
    return {};
  }

 private:
  // Sections and keys compare without regard to the case of A-Z.
  static std::tuple<QString, std::string, std::string> nameOf(const QString& file, const ShownText& text) {
    return {file, LowerCase(text.section), LowerCase(text.key)};
  }
  std::map<std::tuple<QString, std::string, std::string>, Mark> marks_;
};

}  // namespace

std::unique_ptr<EntryMarks> marksForTheRun() { return std::make_unique<MarksForTheRun>(); }

}  // namespace ml::translator
