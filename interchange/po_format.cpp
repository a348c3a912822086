#include "po_format.h"

#include <cctype>

#include "text_encoding.h"

namespace {

// The PO header field that carries each header key of a language file.
struct HeaderField {
  const char* key;
  const char* field;
};
constexpr HeaderField kHeaderFields[] = {
    {"Title", "X-Lg-Title"}, {"FontName", "X-Lg-FontName"}, {"FontCharset", "X-Lg-FontCharset"},
    {"FontSize", "X-Lg-FontSize"}, {"Locale", "Language"},
};

bool IsEscaped(char c) { return c == '"' || c == '\\' || c == '\n' || c == '\r' || c == '\t'; }

// Appends the text as a PO string: in quotes, with C escapes. Runs of
// plain characters are copied whole.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (;;) {
    std::size_t special = 0;
    while (special < text.size() && !IsEscaped(text[special])) ++special;
    out.append(text.substr(0, special));
    if (special == text.size()) break;
    switch (text[special]) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
    }
    text.remove_prefix(special + 1);
  }
  out += '"';
}

// ---- reading ----

class PoReader {
 public:
  PoReader(std::string_view text, const std::string& fileName, const UnitSink& unit)
      : text_(text), fileName_(fileName), unit_(unit) {}

  Catalog Read() {
    if (!Encoding::IsValidUtf8(text_)) Fail(1, "the file is not UTF-8; convert it with msgconv --to-code=UTF-8");
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    while (NextLine()) Take();
    Finish();
    return std::move(catalog_);
  }

 private:
  enum class Field { None, Context, Id, Str };
  struct Entry {
    bool started = false, obsolete = false, fuzzy = false, hasContext = false, hasId = false, hasStr = false;
    int line = 0;
    std::string context, id, str;
  };

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw InterchangeError(fileName_, line, message);
  }

  bool NextLine() {
    if (offset_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', offset_);
    line_ = text_.substr(offset_, end == std::string_view::npos ? std::string_view::npos : end - offset_);
    if (line_.ends_with('\r')) line_.remove_suffix(1);
    offset_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++lineNumber_;
    return true;
  }

  static std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }

  void Take() {
    std::string_view line = Trimmed(line_);
    bool obsolete = false;
    if (line.starts_with("#~")) {
      // An obsolete entry: read to know where it ends, then dropped.
      obsolete = true;
      line.remove_prefix(2);
      if (line.starts_with("|")) return;  // its previous strings
      line = Trimmed(line);
      if (line.empty()) return;
    } else if (line.starts_with("#")) {
      if (line.starts_with("#,")) TakeFlags(line.substr(2));
      return;
    }
    if (line.empty()) return;
    if (line.front() == '"') {
      if (field_ == Field::None || obsolete != entry_.obsolete) Fail(lineNumber_, "string without a keyword before it");
      Target() += Unquoted(line);
      return;
    }
    const std::size_t space = line.find_first_of(" \t\"");
    const std::string_view keyword = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : Trimmed(line.substr(space));
    if (keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
      Fail(lineNumber_, "plural entries have no place in a language file; give each form its own key");
    }
    Field field;
    if (keyword == "msgctxt") field = Field::Context;
    else if (keyword == "msgid") field = Field::Id;
    else if (keyword == "msgstr") field = Field::Str;
    else Fail(lineNumber_, "unknown keyword \"" + std::string(keyword) + "\"");
    // msgctxt or msgid after a complete entry starts the next one.
    if (field != Field::Str && entry_.hasStr) Finish();
    if (!entry_.started) {
      entry_.started = true;
      entry_.obsolete = obsolete;
      entry_.fuzzy = pendingFuzzy_;
      entry_.line = lineNumber_;
      pendingFuzzy_ = false;
    }
    if (obsolete != entry_.obsolete) Fail(lineNumber_, "obsolete and current lines mixed in one entry");
    bool& seen = field == Field::Context ? entry_.hasContext : field == Field::Id ? entry_.hasId : entry_.hasStr;
    if (seen) Fail(lineNumber_, "repeated " + std::string(keyword));
    if (field == Field::Context && entry_.hasId) Fail(lineNumber_, "msgctxt after msgid");
    if (field == Field::Str && !entry_.hasId) Fail(lineNumber_, "msgstr without msgid");
    seen = true;
    field_ = field;
    if (rest.empty() || rest.front() != '"') Fail(lineNumber_, std::string(keyword) + " without a string");
    Target() = Unquoted(rest);
  }

  void TakeFlags(std::string_view flags) {
    while (!flags.empty()) {
      const std::size_t comma = flags.find(',');
      if (Trimmed(flags.substr(0, comma)) == "fuzzy") pendingFuzzy_ = true;
      if (comma == std::string_view::npos) break;
      flags.remove_prefix(comma + 1);
    }
  }

  std::string& Target() {
    return field_ == Field::Context ? entry_.context : field_ == Field::Id ? entry_.id : entry_.str;
  }

  // The text of a "..." string, its escapes resolved; nothing may follow it.
  std::string Unquoted(std::string_view s) const {
    std::string out;
    std::size_t i = 1;
    for (;; ++i) {
      // A run of plain characters is copied whole.
      std::size_t end = i;
      while (end < s.size() && s[end] != '"' && s[end] != '\\') ++end;
      out.append(s.substr(i, end - i));
      i = end;
      if (i >= s.size()) Fail(lineNumber_, "string without its closing quote");
      if (s[i] == '"') break;
      if (++i >= s.size()) Fail(lineNumber_, "string without its closing quote");
      const char e = s[i];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case '"': case '\\': case '\'': case '?': out += e; break;
        case 'x': {
          int value = 0, digits = 0;
          while (i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) && digits < 2) {
            const char h = s[++i];
            value = value * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
            ++digits;
          }
          if (digits == 0) Fail(lineNumber_, "\\x without hexadecimal digits");
          out += static_cast<char>(value);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            int value = e - '0';
            for (int digits = 1; digits < 3 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++digits) {
              value = value * 8 + (s[++i] - '0');
            }
            out += static_cast<char>(value & 0xFF);
          } else {
            Fail(lineNumber_, std::string("unknown escape \\") + e);
          }
      }
    }
    if (!Trimmed(s.substr(i + 1)).empty()) Fail(lineNumber_, "text after the closing quote");
    return out;
  }

  void Finish() {
    if (entry_.started) {
      if (!entry_.hasId || !entry_.hasStr) Fail(entry_.line, "entry without msgid or msgstr");
      if (!Encoding::IsValidUtf8(entry_.context) || !Encoding::IsValidUtf8(entry_.id) || !Encoding::IsValidUtf8(entry_.str)) {
        Fail(entry_.line, "escapes that make no UTF-8 text");
      }
      if (!entry_.obsolete) Keep();
    }
    entry_ = Entry{};
    field_ = Field::None;
  }

  void Keep() {
    if (!entry_.hasContext && entry_.id.empty()) {
      if (sawHeader_) Fail(entry_.line, "a second header entry");
      sawHeader_ = true;
      TakeHeader(entry_.str);
      return;
    }
    TranslationUnit unit;
    if (!entry_.hasContext || !SplitContext(entry_.context, unit.section, unit.key)) {
      Fail(entry_.line, "msgctxt \"Section|Key\" missing: this entry names no text of a language file");
    }
    unit.source = std::move(entry_.id);
    unit.target = std::move(entry_.str);
    unit.fuzzy = entry_.fuzzy;
    unit.line = entry_.line;
    unit_(std::move(unit));
  }

  void TakeHeader(std::string_view header) {
    while (!header.empty()) {
      const std::size_t end = header.find('\n');
      const std::string_view field = header.substr(0, end);
      header.remove_prefix(end == std::string_view::npos ? header.size() : end + 1);
      const std::size_t colon = field.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view name = Trimmed(field.substr(0, colon));
      const std::string value(Trimmed(field.substr(colon + 1)));
      if (name == "Content-Type") {
        const std::size_t charset = value.find("charset=");
        const std::string code = charset == std::string::npos ? "" : value.substr(charset + 8);
        if (code != "UTF-8" && code != "utf-8" && code != "CHARSET" && code != "ASCII") {
          Fail(entry_.line, "charset " + code + " is not UTF-8; convert the file with msgconv --to-code=UTF-8");
        }
      }
      for (const HeaderField& known : kHeaderFields) {
        if (name == known.field) catalog_.header.emplace_back(known.key, value);
      }
    }
  }

  std::string_view text_;
  const std::string& fileName_;
  const UnitSink& unit_;
  std::size_t offset_ = 0;
  std::string_view line_;
  int lineNumber_ = 0;
  Entry entry_;
  Field field_ = Field::None;
  bool pendingFuzzy_ = false;
  bool sawHeader_ = false;
  Catalog catalog_;
};


class PoWriter final : public CatalogWriter {
 public:
  PoWriter(const Catalog& head, const TextSink& sink) : sink_(sink) {
    std::string out;
    out += "# Texts of the language file \"" + head.HeaderValue("Title") + "\", for translators' tools.\n";
    out += "# Import with: lgtool import THIS-FILE --into FILE.lg\n";
    out += "msgid \"\"\nmsgstr \"\"\n";
    const auto field = [&out](std::string_view name, std::string_view value) {
      AppendQuoted(out, std::string(name) + ": " + std::string(value) + "\n");
      out += '\n';
    };
    field("Project-Id-Version", "language file");
    field("PO-Revision-Date", "2000-01-01 00:00+0000");
    field("Last-Translator", "none");
    field("Language-Team", "none");
    // The language only when the file names one: a guess would be wrong for
    // some (msgfmt -c then warns that the field is missing).
    const std::string locale = head.HeaderValue(kLocaleKey);
    if (!locale.empty()) field("Language", locale);
    field("MIME-Version", "1.0");
    field("Content-Type", "text/plain; charset=UTF-8");
    field("Content-Transfer-Encoding", "8bit");
    for (const auto& [key, value] : head.header) {
      for (const HeaderField& known : kHeaderFields) {
        if (key == known.key && key != std::string(kLocaleKey)) field(known.field, value);
      }
    }
    sink_(out);
  }

  void Unit(const TranslationUnit& unit) override {
    entry_.assign("\n");
    if (unit.fuzzy) entry_ += "#, fuzzy\n";
    entry_ += "msgctxt ";
    AppendQuoted(entry_, JoinContext(unit.section, unit.key));
    entry_ += "\nmsgid ";
    AppendQuoted(entry_, unit.source);
    entry_ += "\nmsgstr ";
    AppendQuoted(entry_, unit.target);
    entry_ += '\n';
    sink_(entry_);
  }

  void Finish() override {}

 private:
  TextSink sink_;  // a copy: the sink given may be a temporary
  std::string entry_;  // reused: one allocation for all units
};

}  // namespace

std::unique_ptr<CatalogWriter> StartPo(const Catalog& head, const TextSink& sink) {
  return std::make_unique<PoWriter>(head, sink);
}

Catalog ReadPo(std::string_view text, const std::string& fileName, const UnitSink& unit) {
  return PoReader(text, fileName, unit).Read();
}
