/*
 * Turns translation catalogs into gettext PO text and back. When reading, PoReader takes one line
 * at a time, gathers the strings of an entry, and hands each finished entry to the caller's sink
 * as a unit; the Catalog it returns carries only the header. When writing, PoWriter sends the
 * header from its constructor and then one block of text per entry as units come in. Both sides
 * share the header field table and the plural tables. The header has to come before the first
 * plural entry, since its language and formula decide what msgstr[i] means.
 */
#include "po_format.h"

#include <algorithm>
#include <cctype>

#include "format_flags.h"
#include "language_header.h"
#include "plural_forms.h"
#include "text_encoding.h"

namespace {

// The PO header field that carries each header key of a language file.
struct HeaderField {
  const char* key;
  const char* field;
};
namespace LF = LanguageFile;
// Searched in both directions: the reader looks up a key by field name, the writer a field by key.
// A header key without a row here is dropped on export, and a field without one is ignored on
// import. Names are compared exactly, case included.
constexpr HeaderField kHeaderFields[] = {
    {LF::kTitleKey, "X-Lg-Title"},       {LF::kFontNameKey, "X-Lg-FontName"}, {LF::kFontCharsetKey, "X-Lg-FontCharset"},
    {LF::kFontSizeKey, "X-Lg-FontSize"}, {LF::kLocaleKey, "Language"},
};

// Must name the same characters as the switch in AppendQuoted. One listed here but missing there
// would vanish from the output, because the loop steps over it after the switch.
bool IsEscaped(char c) { return c == '"' || c == '\\' || c == '\n' || c == '\r' || c == '\t'; }

// Appends the text as a PO string: in quotes, with C escapes. Runs of
// plain characters are copied whole.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  // Each round copies a plain run and then one escape. For a"b the first round gives a and \", the
  // second finds no special character in b, copies it and leaves. Empty text leaves in the first
  // round, so the result is just the two quotes.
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
  // Keeps a view of the text and references to the name and the sink, so all three must outlive
  // the reader. ReadPo meets this by using the reader within a single expression.
  PoReader(std::string_view text, const std::string& fileName, const UnitSink& unit)
      : text_(text), fileName_(fileName), unit_(unit) {}

  Catalog Read() {
    if (!Encoding::IsValidUtf8(text_)) Fail(1, "the file is not UTF-8; convert it with msgconv --to-code=UTF-8");
    if (text_.starts_with(Encoding::kUtf8ByteOrderMark)) text_.remove_prefix(Encoding::kUtf8ByteOrderMark.size());
    while (NextLine()) Take();
    // An entry is closed only by the keyword that starts the next one, so the last entry of the
    // file has to be closed here.
    Finish();
    return std::move(catalog_);
  }

 private:
  enum class Field { None, Context, Id, Plural, Str, Form };
  // The has... flags tell a missing string from an empty one: the header has msgid "" and so hasId
  // is true with an empty id.
  struct Entry {
    bool started = false, obsolete = false, fuzzy = false, hasContext = false, hasId = false, hasPlural = false,
         hasStr = false;
    // The line of the entry's first keyword, not of the comments above it; errors about the entry
    // as a whole point here.
    int line = 0;
    std::string context, id, plural, str, comment;
    std::vector<std::string> forms;  // msgstr[0], msgstr[1], ...
    bool Complete() const { return hasStr || !forms.empty(); }
  };

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw InterchangeError(fileName_, line, message);
  }

  bool NextLine() {
    // A last line without a line break is still delivered, while a break at the very end adds no
    // empty line: "a\nb" gives two lines, "a\n" gives one.
    if (offset_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', offset_);
    line_ = text_.substr(offset_, end == std::string_view::npos ? std::string_view::npos : end - offset_);
    // Takes the CR of a CRLF line end, which would otherwise end up in the translator's comments,
    // as they are read untrimmed.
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

  // Sorts one line into comment, continued string or keyword. Comments and flags stand before
  // their entry while the previous one is still open, so they are held as pending until a keyword
  // opens the new entry.
  void Take() {
    std::string_view line = Trimmed(line_);
    bool obsolete = false;
    if (line.starts_with("#~")) {
      // An obsolete entry: a retired text.
      obsolete = true;
      line.remove_prefix(2);
      if (line.starts_with("|")) return;  // its previous strings
      line = Trimmed(line);
      if (line.empty()) return;
    } else if (line.starts_with("#")) {
      if (line.starts_with("#,")) TakeFlags(line.substr(2));
      // "# text": the translator's comment; "#." "#:" "#|" are the tools'.
      // Its text is taken untrimmed: spaces at its end are the comment's.
      if (line == "#" || line.starts_with("# ")) {
        // line_ may be indented. The loop is sure to stop because the trimmed line is known to
        // start with "#".
        std::string_view text = line_;
        while (text.front() != '#') text.remove_prefix(1);
        // Drops the "#" and one space: "# ab " gives "ab " with its last space kept, while "#" and
        // "# " both give an empty line.
        TakeComment(text.size() > 2 ? text.substr(2) : std::string_view());
      }
      return;
    }
    if (line.empty()) return;
    if (line.front() == '"') {
      // A continued string belongs to the keyword read last, so it must be retired or current just
      // as that entry is.
      if (field_ == Field::None || obsolete != entry_.obsolete) Fail(lineNumber_, "string without a keyword before it");
      Target() += Unquoted(line);
      return;
    }
    // The quote counts as an end of the keyword too, so msgid"a" without a space still splits into
    // msgid and "a".
    const std::size_t space = line.find_first_of(" \t\"");
    const std::string_view keyword = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : Trimmed(line.substr(space));
    Field field;
    if (keyword == "msgctxt") field = Field::Context;
    else if (keyword == "msgid") field = Field::Id;
    else if (keyword == "msgid_plural") field = Field::Plural;
    else if (keyword == "msgstr") field = Field::Str;
    else if (keyword.starts_with("msgstr[")) field = Field::Form;
    else Fail(lineNumber_, "unknown keyword \"" + std::string(keyword) + "\"");
    // msgctxt or msgid after a complete entry starts the next one.
    if (field != Field::Str && field != Field::Form && entry_.Complete()) Finish();
    if (!entry_.started) {
      entry_.started = true;
      entry_.obsolete = obsolete;
      entry_.fuzzy = pendingFuzzy_;
      entry_.comment = std::move(pendingComment_);
      entry_.line = lineNumber_;
      // The pending parts are reset once the entry owns them, or the next entry would inherit
      // them. With hasPendingComment_ left true, the next comment would begin with a stray line
      // break.
      pendingFuzzy_ = false;
      pendingComment_.clear();
      hasPendingComment_ = false;
    }
    if (obsolete != entry_.obsolete) Fail(lineNumber_, "obsolete and current lines mixed in one entry");
    // msgstr[N] may occur many times in an entry and is checked by its number; each other keyword
    // may occur once, which its flag records.
    if (field == Field::Form) {
      TakeFormIndex(keyword);
    } else {
      bool& seen = field == Field::Context ? entry_.hasContext
                   : field == Field::Id    ? entry_.hasId
                   : field == Field::Plural ? entry_.hasPlural
                                            : entry_.hasStr;
      if (seen) Fail(lineNumber_, "repeated " + std::string(keyword));
      seen = true;
    }
    if (field == Field::Context && entry_.hasId) Fail(lineNumber_, "msgctxt after msgid");
    // Forms need no test here: TakeFormIndex asks for msgid_plural, and that in turn was accepted
    // only after a msgid.
    if ((field == Field::Str || field == Field::Plural) && !entry_.hasId) {
      Fail(lineNumber_, std::string(keyword) + " without msgid");
    }
    if (field == Field::Plural && entry_.hasStr) Fail(lineNumber_, "msgid_plural after msgstr");
    if (field == Field::Str && entry_.hasPlural) Fail(lineNumber_, "msgstr in a plural entry: write msgstr[0], msgstr[1], ...");
    // Set before Target() is called, since Target() picks the string by it. The first string is
    // assigned and the continued lines are appended to it.
    field_ = field;
    if (rest.empty() || rest.front() != '"') Fail(lineNumber_, std::string(keyword) + " without a string");
    Target() = Unquoted(rest);
  }

  void TakeFlags(std::string_view flags) {
    // Splits at the commas, so " fuzzy, c-format" is tried as "fuzzy" and "c-format". Flags other
    // than fuzzy are ignored; the writer works out format flags anew from the source text.
    while (!flags.empty()) {
      const std::size_t comma = flags.find(',');
      if (Trimmed(flags.substr(0, comma)) == "fuzzy") pendingFuzzy_ = true;
      if (comma == std::string_view::npos) break;
      flags.remove_prefix(comma + 1);
    }
  }

  // One line of a comment; an empty first line counts as a line too.
  void TakeComment(std::string_view text) {
    // Tests the flag and not whether the text is empty: "#" followed by "# T" must give "\nT", and
    // the empty first line would be lost otherwise.
    if (hasPendingComment_) pendingComment_ += '\n';
    pendingComment_.append(text);
    hasPendingComment_ = true;
  }

  // "msgstr[N]": N is the next form of an entry with msgid_plural.
  void TakeFormIndex(std::string_view keyword) {
    if (!entry_.hasPlural) Fail(lineNumber_, std::string(keyword) + " without msgid_plural");
    // The number is compared as text, so gaps, repeats and spellings such as msgstr[01] are all
    // refused. The new empty form is what Target() then fills.
    const std::string expected = "msgstr[" + std::to_string(entry_.forms.size()) + "]";
    if (keyword != expected) Fail(lineNumber_, std::string(keyword) + " where " + expected + " comes next");
    entry_.forms.emplace_back();
  }

  std::string& Target() {
    switch (field_) {
      case Field::Context: return entry_.context;
      case Field::Id: return entry_.id;
      case Field::Plural: return entry_.plural;
      case Field::Form: return entry_.forms.back();
      // Stands for Str. None does not get here: a continued string is refused while no keyword has
      // been read, and a keyword sets field_ first.
      default: return entry_.str;
    }
  }

  // The text of a "..." string, its escapes resolved; nothing may follow it.
  std::string Unquoted(std::string_view s) const {
    std::string out;
    // Starts behind the opening quote, which the callers have checked. Every case of the switch
    // leaves i on the last character it used, and the loop's ++i moves on from there.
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
          // Takes two digits at most, so \x414 is the byte 0x41 followed by the character 4.
          while (i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) && digits < 2) {
            const char h = s[++i];
            // Setting bit 0x20 turns A-F into a-f: for F it gives 'f' - 'a' + 10 = 15. Thus \x4F
            // is 4 * 16 + 15 = 79, the letter O.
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
            // Up to three octal digits: \101 is (1 * 8 + 0) * 8 + 1 = 65, the letter A. Three
            // digits can exceed a byte, so \777, which is 511, is cut to 255.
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
      if (!entry_.hasId || !entry_.Complete()) Fail(entry_.line, "entry without msgid or msgstr");
      const auto valid = [](const std::string& text) { return Encoding::IsValidUtf8(text); };
      // Hex and octal escapes give single bytes, so the check of the raw file does not cover them.
      // It waits for the whole entry because a character's bytes may be spread over several
      // continued strings.
      if (!valid(entry_.context) || !valid(entry_.id) || !valid(entry_.plural) || !valid(entry_.str) ||
          !std::all_of(entry_.forms.begin(), entry_.forms.end(), valid)) {
        Fail(entry_.line, "escapes that make no UTF-8 text");
      }
      Keep();
    }
    // Keep has moved strings out of the entry, so it is replaced as a whole rather than cleared
    // field by field.
    entry_ = Entry{};
    field_ = Field::None;
  }

  void Keep() {
    // An empty msgid without context is how PO marks its header.
    if (!entry_.hasContext && entry_.id.empty() && !entry_.hasPlural) {
      if (entry_.obsolete) return;  // a header made obsolete names no text
      if (sawHeader_) Fail(entry_.line, "a second header entry");
      sawHeader_ = true;
      TakeHeader(entry_.str);
      return;
    }
    TranslationUnit unit;
    if (!entry_.hasContext || !SplitContext(entry_.context, unit.section, unit.key)) {
      if (entry_.obsolete) return;  // another program's retired text
      Fail(entry_.line, "msgctxt \"Section|Key\" missing: this entry names no text of a language file");
    }
    unit.source = std::move(entry_.id);
    unit.target = std::move(entry_.str);
    unit.comment = std::move(entry_.comment);
    unit.line = entry_.line;
    // Comes before the state is chosen, so that the unit already holds its variants when it is
    // asked whether it has a translation.
    if (entry_.hasPlural) TakePluralForms(unit);
    const bool translated = unit.HasTranslation();
    // The order decides: a retired entry stays Obsolete whatever its text, and a fuzzy entry
    // without a translation is Untranslated, not NeedsReview.
    unit.state = entry_.obsolete ? LF::UnitState::Obsolete
                 : !translated   ? LF::UnitState::Untranslated
                 : entry_.fuzzy  ? LF::UnitState::NeedsReview
                                 : LF::UnitState::Finished;
    unit_(std::move(unit));
  }

  // A plural entry's msgstr[i] as the variants of the categories its
  // language numbers so (plural_forms.h).
  void TakePluralForms(TranslationUnit& unit) {
    const std::string language = catalog_.HeaderValue(LF::kLocaleKey);
    const PluralForms* forms = PluralFormsOf(language);
    if (!forms) {
      Fail(entry_.line, "a plural entry, but the header's Language (\"" + language +
                            "\") is none whose gettext forms are known as plural categories; give each variant an "
                            "entry of its own (msgctxt \"" + unit.section + "|" + unit.key + "[few]\")");
    }
    if (!SamePluralFormula(pluralFormula_, forms->gettext)) {
      Fail(entry_.line, "a plural entry, but the header's Plural-Forms (\"" + pluralFormula_ + "\") is not \"" +
                            forms->gettext + "\", gettext's for " + language);
    }
    if (entry_.forms.size() != forms->forms.size()) {
      Fail(entry_.line, std::to_string(entry_.forms.size()) + " plural forms, where " + language + " has " +
                            std::to_string(forms->forms.size()));
    }
    unit.sourcePlural = std::move(entry_.plural);
    for (std::size_t i = 0; i < entry_.forms.size(); ++i) {
      // The category is found by the position in the file, so this has to happen before the sort
      // below changes the order.
      unit.variants.push_back({forms->forms[i], {}, std::move(entry_.forms[i])});
    }
    std::sort(unit.variants.begin(), unit.variants.end(),
              [](const PluralVariant& a, const PluralVariant& b) { return a.category < b.category; });
  }

  void TakeHeader(std::string_view header) {
    while (!header.empty()) {
      const std::size_t end = header.find('\n');
      const std::string_view field = header.substr(0, end);
      header.remove_prefix(end == std::string_view::npos ? header.size() : end + 1);
      // Only the first colon divides, so values may hold colons themselves, as the time in
      // PO-Revision-Date does. Lines without a colon are passed over.
      const std::size_t colon = field.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view name = Trimmed(field.substr(0, colon));
      const std::string value(Trimmed(field.substr(colon + 1)));
      if (name == "Content-Type") {
        const std::size_t charset = value.find("charset=");
        const std::string code = charset == std::string::npos ? "" : value.substr(charset + 8);
        // CHARSET is the placeholder xgettext leaves in a fresh template, and ASCII is a subset of
        // UTF-8; the bytes themselves were already checked in Read.
        if (code != "UTF-8" && code != "utf-8" && code != "CHARSET" && code != "ASCII") {
          Fail(entry_.line, "charset " + code + " is not UTF-8; convert the file with msgconv --to-code=UTF-8");
        }
      }
      if (name == "Plural-Forms") pluralFormula_ = value;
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
  std::string pendingComment_;  // the translator's, for the next entry
  bool hasPendingComment_ = false;
  bool sawHeader_ = false;
  std::string pluralFormula_;  // the header's Plural-Forms
  Catalog catalog_;
};


class PoWriter final : public CatalogWriter {
 public:
  PoWriter(const Catalog& head, const TextSink& sink) : sink_(sink) {
    std::string out;
    // Quoted as a PO string is: a line break in the title would end the
    // comment and leave the rest of it a line no PO reader takes.
    out += "# Texts of the language file ";
    AppendQuoted(out, head.HeaderValue(LF::kTitleKey));
    out += ", for translators' tools.\n";
    out += "# Import with: lgtool import THIS-FILE --into FILE.lg\n";
    out += "msgid \"\"\nmsgstr \"\"\n";
    // Writes each field as a string on its own line, ending in an escaped line break: "Language:
    // de\n". PO readers join these strings into the one msgstr of the header.
    const auto field = [&out](std::string_view name, std::string_view value) {
      AppendQuoted(out, std::string(name) + ": " + std::string(value) + "\n");
      out += '\n';
    };
    // Fixed values, the date included, so the header depends on the catalog alone and not on when
    // it is exported.
    field("Project-Id-Version", "language file");
    field("PO-Revision-Date", "2000-01-01 00:00+0000");
    field("Last-Translator", "none");
    field("Language-Team", "none");
    // The language only when the file names one: a guess would be wrong for
    // some (msgfmt -c then warns that the field is missing).
    const std::string locale = head.HeaderValue(LF::kLocaleKey);
    if (!locale.empty()) field("Language", locale);
    field("MIME-Version", "1.0");
    field("Content-Type", "text/plain; charset=UTF-8");
    field("Content-Transfer-Encoding", "8bit");
    // The numbering of plural forms, for the file's language (msgfmt needs
    // it as soon as one entry is plural; Poedit shows the forms by it).
    plurals_ = PluralFormsOf(locale);
    if (plurals_) field("Plural-Forms", plurals_->gettext);
    for (const auto& [key, value] : head.header) {
      for (const HeaderField& known : kHeaderFields) {
        // Locale is left out because it was written above as Language; otherwise that field would
        // appear twice.
        if (key == known.key && key != std::string(LF::kLocaleKey)) field(known.field, value);
      }
    }
    sink_(out);
  }

  void Unit(const TranslationUnit& unit) override {
    if (!unit.IsPlural()) {
      Start(unit, false);
      Strings("msgstr ", unit.target);
      return End(unit);
    }
    // Without known plural forms for the language an empty list is passed in, and what fits no
    // form comes back in parts.apart to be written as entries of their own.
    const PluralParts parts = SplitPlural(unit, plurals_ ? plurals_->forms : std::span<const LF::PluralCategory>());
    if (!parts.forms.empty()) {
      Start(unit, true);
      Strings("msgid_plural ", unit.sourcePlural);
      for (std::size_t i = 0; i < parts.forms.size(); ++i) {
        // A form without a variant is written as an empty msgstr[i], not skipped: the numbers must
        // run without gaps and their count must match the language's, or the reader refuses the
        // entry.
        Strings("msgstr[" + std::to_string(i) + "] ", parts.forms[i] ? parts.forms[i]->target : "");
      }
      End(unit);
    }
    for (const TranslationUnit& apart : parts.apart) Unit(apart);
  }

  void Finish() override {}

 private:
  // An entry's lines up to its msgid: the translator's comment, the flags
  // (fuzzy, the placeholders' format), the context and the source.
  void Start(const TranslationUnit& unit, bool plural) {
    // Replaces the previous entry in the buffer; the line break gives the blank line between
    // entries.
    entry_.assign("\n");
    // One "# " line per line of the comment, an empty last line too
    // ("T\n" is two lines), so that the reader joins back the same text.
    if (!unit.comment.empty()) {
      std::string_view comment = unit.comment;
      for (std::size_t end = comment.find('\n');; end = comment.find('\n')) {
        const std::string_view line = comment.substr(0, end);
        // An empty line is "#" alone, as msgcat writes it.
        entry_.append(line.empty() ? "#" : "# ").append(line).append("\n");
        if (end == std::string_view::npos) break;
        comment.remove_prefix(end + 1);
      }
    }
    std::string flags;
    if (unit.NeedsReview()) flags += ", fuzzy";
    // Every flag brings its own ", " in front, so putting "#" before them yields "#, fuzzy,
    // c-format".
    for (const std::string& flag : FormatFlagsOf(unit.source, plural)) flags.append(", ").append(flag);
    if (!flags.empty()) entry_.append("#").append(flags).append("\n");
    // Taken after the comment and flags and before msgctxt, so that End puts "#~ " only before the
    // keyword lines.
    bodyStart_ = entry_.size();
    Strings("msgctxt ", JoinContext(unit.section, unit.key));
    Strings("msgid ", unit.source);
  }
  // Sends the entry, each line of a retired one behind "#~ ".
  void End(const TranslationUnit& unit) {
    if (unit.IsRetired()) {
      std::string body;
      std::string_view rest = std::string_view(entry_).substr(bodyStart_);
      while (!rest.empty()) {
        // A line break is always found, because Strings ends each line with one and AppendQuoted
        // escapes those inside the text. If one were missing, end + 1 would wrap to 0 and the loop
        // would not advance.
        const std::size_t end = rest.find('\n');
        body.append("#~ ").append(rest.substr(0, end + 1));
        rest.remove_prefix(end + 1);
      }
      entry_.replace(bodyStart_, std::string::npos, body);
    }
    // The buffer is overwritten by the next Start, so a sink that needs the text later has to copy
    // it.
    sink_(entry_);
  }
  void Strings(std::string_view keyword, std::string_view text) {
    entry_ += keyword;
    AppendQuoted(entry_, text);
    entry_ += '\n';
  }

  TextSink sink_;  // a copy: the sink given may be a temporary
  const PluralForms* plurals_ = nullptr;  // of the header's Language
  std::string entry_;  // reused: one allocation for all units
  std::size_t bodyStart_ = 0;  // where the entry's keywords start
};

}  // namespace

// The header has already gone to the sink when this returns. The catalog is read only during the
// call, while the sink is copied.
std::unique_ptr<CatalogWriter> StartPo(const Catalog& head, const TextSink& sink) {
  return std::make_unique<PoWriter>(head, sink);
}

// Units reach the sink in file order during reading, so when a later line raises an error the
// caller has already received the units before it.
Catalog ReadPo(std::string_view text, const std::string& fileName, const UnitSink& unit) {
  return PoReader(text, fileName, unit).Read();
}
