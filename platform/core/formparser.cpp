/*
 * Turns the text of a form definition into a tree of objects, properties and values, or throws
 * EReadError with the line and, where known, the source and property. The tokenizer cuts tokens on
 * demand; a recursive descent parser holds one token of lookahead and chooses its next step from
 * that token alone. A parse method starts with the current token on the first token of its
 * construct and leaves it on the one after, so the order of the Advance calls matters. Nesting
 * depth and the current property's name are shared across the recursion.
 */
#include "formparser.h"

#include <charconv>
#include <limits>
#include <utility>

#include "exceptions.h"
#include "sysutils.h"
#include "text_encoding.h"

std::string FormatReadError(std::string_view sourceName, int line, std::string_view message) {
  std::string where = sourceName.empty() ? "Line " + IntToStr(line) + ": "
                                         : std::string(sourceName) + "(" + IntToStr(line) + "): ";
  return where + std::string(message);
}

namespace {

// ---- Tokens -------------------------------------------------------------------

enum class TTokenKind { EndOfText, Identifier, String, Integer, Float, Symbol };

// Kind decides which field counts: Text for identifiers, strings and symbols, Integer or Float for
// numbers. Numbers carry no sign here; "-" is a symbol of its own that ParseScalar applies.
struct TToken {
  TTokenKind Kind = TTokenKind::EndOfText;
  int Line = 1;
  std::string Text;  // identifier, decoded string or the symbol character
  std::int64_t Integer = 0;
  double Float = 0;
};

bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Valid only for characters IsHexDigit accepts. Setting bit 0x20 turns A-F into a-f and leaves a-f
// alone: 'B' (0x42) becomes 'b' (0x62), which gives 11.
int HexValue(char c) { return IsAsciiDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A tokenizer error; the parser adds the source and the property.
struct TTokenError {
  int Line;
  std::string Message;
};

// Splits the text into tokens. A string token is a whole run of quoted parts
// and #-codes written without blanks between them ('ab'#13#10'cd').
class TTokenizer {
 public:
  explicit TTokenizer(std::string_view text) : text_(text) {
    if (text_.starts_with(Encoding::kUtf8ByteOrderMark)) pos_ = Encoding::kUtf8ByteOrderMark.size();  // no content
  }

  TToken Next() {
    SkipBlanks();
    TToken token;
    token.Line = line_;
    // Needed beside Peek, which yields NUL at the end: only the position tells the end from a NUL
    // byte in the text, and the latter is skipped as a blank.
    if (AtEnd()) return token;
    const char c = Peek();
    if (IsIdentStart(c)) {
      token.Kind = TTokenKind::Identifier;
      while (IsIdentChar(Peek())) token.Text += Take();
    } else if (IsAsciiDigit(c) || c == '$') {
      ReadNumber(token);
    } else if (c == '\'' || c == '#') {
      token.Kind = TTokenKind::String;
      // '{' is accepted as a symbol although no value can start with it, so that ParseValue can
      // reject binary data by name instead of as an invalid character.
      token.Text = ReadString();
    } else if (std::string_view("=:.,+-()[]<>{}").find(c) != std::string_view::npos) {
      token.Kind = TTokenKind::Symbol;
      token.Text = std::string(1, Take());
    } else {
      // Printable ASCII is quoted, other bytes are given by number: a single byte cut from a UTF-8
      // sequence would make the message itself invalid UTF-8. The unsigned cast makes 0xC3 read as
      // 195 where char is signed.
      const auto byte = static_cast<unsigned char>(c);
      Fail(byte >= 0x21 && byte < 0x7F ? "Invalid character '" + std::string(1, c) + "'"
                                       : "Invalid character (byte " + IntToStr(byte) + ")");
    }
    return token;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  char Take() { return text_[pos_++]; }

  [[noreturn]] void Fail(std::string_view message) const { throw TTokenError{line_, std::string(message)}; }

  // Control bytes and spaces separate tokens; CR LF, LF and CR each end a line.
  void SkipBlanks() {
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
    // would be skipped as blanks.
    while (!AtEnd() && static_cast<unsigned char>(Peek()) <= ' ') {
      const char c = Take();
      // In CR LF the CR is passed over uncounted and the LF counts, so the pair adds one line; a
      // CR followed by something else counts itself.
      if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
    }
  }

  void ReadNumber(TToken& token) {
    if (Peek() == '$') {
      Take();
      if (!IsHexDigit(Peek())) Fail("Hexadecimal digits expected after $");
      std::uint64_t value = 0;
      while (IsHexDigit(Peek())) {
        // Tested before the shift, which would otherwise push the top bits out unnoticed. Sixteen
        // F digits pass this test and fail the one after the loop; a seventeenth digit fails here.
        // The largest accepted number is $7FFFFFFFFFFFFFFF.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) Fail("Number out of range");
        value = (value << 4) | static_cast<std::uint64_t>(HexValue(Take()));
      }
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail("Number out of range");
      token.Kind = TTokenKind::Integer;
      token.Integer = static_cast<std::int64_t>(value);
    } else {
      const std::size_t start = pos_;
      bool isFloat = false;
      while (IsAsciiDigit(Peek())) Take();
      // The dot belongs to the number only when a digit follows: "1.5" is one float, while "1."
      // gives the integer 1 and leaves the dot as a symbol.
      if (Peek() == '.' && IsAsciiDigit(Peek(1))) {
        isFloat = true;
        Take();
        while (IsAsciiDigit(Peek())) Take();
      }
      // Looks up to two characters ahead before taking the "e", so an exponent without digits is
      // not consumed: "2e-3" is a float, but "2e" stops after the 2 and is then refused as an
      // invalid number.
      if ((Peek() == 'e' || Peek() == 'E') &&
          (IsAsciiDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsAsciiDigit(Peek(2))))) {
        isFloat = true;
        Take();
        if (Peek() == '+' || Peek() == '-') Take();
        while (IsAsciiDigit(Peek())) Take();
      }
      const std::string_view digits = text_.substr(start, pos_ - start);
      // from_chars ignores the C locale, which a Qt application may have changed.
      std::from_chars_result result{};
      if (isFloat) {
        token.Kind = TTokenKind::Float;
        result = std::from_chars(digits.data(), digits.data() + digits.size(), token.Float);
      } else {
        token.Kind = TTokenKind::Integer;
        result = std::from_chars(digits.data(), digits.data() + digits.size(), token.Integer);
      }
      if (result.ec != std::errc()) Fail("Number out of range: " + std::string(digits));
    }
    // A number must not run straight into a name: "12abc" is an error here rather than the number
    // 12 followed by an identifier.
    if (IsIdentChar(Peek())) Fail("Invalid number");
  }

  // Joins quoted parts and character codes until something else follows. Zero can mean "none
  // pending" because high surrogates start at 0xD800. A high half must be followed at once by its
  // low half within the same token; a quoted part between them, even an empty one, is an error.
  std::string ReadString() {
    std::string out;
    char32_t pendingHigh = 0;  // a UTF-16 high surrogate waiting for its low half
    for (;;) {
      if (Peek() == '\'') {
        if (pendingHigh) Fail("Unpaired surrogate character code");
        ReadQuotedRun(out);
      } else if (Peek() == '#') {
        const char32_t code = ReadCharCode();
        if (IsHighSurrogate(code)) {
          if (pendingHigh) Fail("Unpaired surrogate character code");
          pendingHigh = code;
        } else if (IsLowSurrogate(code)) {
          if (!pendingHigh) Fail("Unpaired surrogate character code");
          // Each half carries ten bits above its base. For #$D83D#$DE00 that is 0x10000 + (0x3D <<
          // 10) + 0x200 = 0x1F600, written as one UTF-8 sequence rather than two.
          Encoding::AppendUtf8(0x10000 + ((pendingHigh - 0xD800) << 10) + (code - 0xDC00), out);
          pendingHigh = 0;
        } else {
          if (pendingHigh) Fail("Unpaired surrogate character code");
          Encoding::AppendUtf8(code, out);
        }
      } else {
        break;
      }
    }
    if (pendingHigh) Fail("Unpaired surrogate character code");
    return out;
  }

  // A quoted part: bytes copied as written, '' standing for one quote. A
  // string may not run past the end of its line.
  void ReadQuotedRun(std::string& out) {
    // Takes the opening quote. From there a quote ends the part unless another follows it
    // directly: 'it''s' yields it's, and '''' yields a single quote.
    Take();
    for (;;) {
      if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail("Unterminated string");
      const char c = Take();
      if (c != '\'') {
        out += c;
      } else if (Peek() == '\'') {
        Take();
        out += '\'';
      } else {
        return;
      }
    }
  }

  // #NNN (decimal) or #$HHHH: one Unicode code point.
  char32_t ReadCharCode() {
    Take();
    const bool hex = Peek() == '$';
    if (hex) Take();
    if (!(hex ? IsHexDigit(Peek()) : IsAsciiDigit(Peek()))) Fail("Character code expected after #");
    std::uint32_t value = 0;
    bool tooLarge = false;
    while (hex ? IsHexDigit(Peek()) : IsAsciiDigit(Peek())) {
      const char c = Take();
      value = hex ? value * 16 + static_cast<std::uint32_t>(HexValue(c)) : value * 10 + static_cast<std::uint32_t>(c - '0');
      // The flag outlives the clamp, so a code that was once too large stays refused whatever
      // digits follow. From the clamped value one more hex digit gives at most 0x10FFFFFF, well
      // within 32 bits; unclamped, a long code could wrap round to an acceptable one.
      if (value > 0x10FFFF) {
        tooLarge = true;
        value = 0x10FFFF;  // keep consuming digits without overflowing
      }
    }
    if (tooLarge) Fail("Character code out of range");
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// ---- Parser -------------------------------------------------------------------

class TParser {
 public:
  TParser(std::string_view text, std::string_view sourceName) : tokens_(text), sourceName_(sourceName) {
    // Loads the first token, so the parse methods can look at token_ straight away. A tokenizer
    // error there already leaves the constructor as EReadError.
    Advance();
  }

  TDefObject ParseDefinition() {
    TDefObject root = ParseObject();
    // One root object makes up the whole text; anything but blanks after its "end" is an error.
    if (token_.Kind != TTokenKind::EndOfText) Unexpected("end of text");
    return root;
  }

 private:
  // Counts the nesting of objects and collections while one is being parsed.
  class TNestingGuard {
   public:
    explicit TNestingGuard(TParser& parser) : parser_(parser) {
      // Objects and collections share this one count, which bounds the recursion and so the stack
      // a deeply nested text can use. Exactly kMaxDefinitionNesting levels are accepted. Lists and
      // sets need no guard, as they cannot contain further brackets.
      if (++parser_.depth_ > kMaxDefinitionNesting) {
        parser_.Fail("Definition nested too deeply (more than " + IntToStr(kMaxDefinitionNesting) + " levels)");
      }
    }
    ~TNestingGuard() { --parser_.depth_; }
    TNestingGuard(const TNestingGuard&) = delete;
    TNestingGuard& operator=(const TNestingGuard&) = delete;

   private:
    TParser& parser_;
  };

  void Advance() {
    try {
      token_ = tokens_.Next();
    } catch (const TTokenError& error) {
      // Uses the error's own line: token_ still holds the previous token, which may stand on an
      // earlier line.
      Fail(error.Line, error.Message);
    }
  }

  // Testing the kind first keeps a quoted '=' from passing for the symbol, and makes Text[0]
  // valid, since a symbol's text is one character.
  bool IsSymbol(char c) const { return token_.Kind == TTokenKind::Symbol && token_.Text[0] == c; }
  bool IsKeyword(std::string_view word) const {
    return token_.Kind == TTokenKind::Identifier && SameText(token_.Text, word);
  }
  // "inherited" and "inline" count as headers so that they reach ParseObject, which refuses them
  // by name, instead of being read as properties.
  bool IsObjectHeader() const { return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline"); }
  // An identifier that starts a property rather than a keyword ending the list.
  bool IsPropertyName() const {
    // "item" is not excluded, so a property may bear that name; ParseCollection looks for the
    // keyword only where an item may start.
    return token_.Kind == TTokenKind::Identifier && !IsObjectHeader() && !IsKeyword("end");
  }

  [[noreturn]] void Fail(std::string_view message) const { Fail(token_.Line, message); }
  [[noreturn]] void Fail(int line, std::string_view message) const {
    std::string text(message);
    if (!property_.empty()) text += " in property " + property_;
    throw EReadError(FormatReadError(sourceName_, line, text));
  }

  std::string DescribeToken() const {
    switch (token_.Kind) {
      case TTokenKind::EndOfText: return "end of text";
      case TTokenKind::Identifier: return "'" + token_.Text + "'";
      case TTokenKind::String: return "string";
      case TTokenKind::Integer: return "number " + IntToStr(token_.Integer);
      case TTokenKind::Float: return "number";
      case TTokenKind::Symbol: return "'" + token_.Text + "'";
    }
    return "?";
  }

  [[noreturn]] void Unexpected(std::string_view expected) const {
    Fail(std::string(expected) + " expected but " + DescribeToken() + " found");
  }

  void ExpectSymbol(char c) {
    if (!IsSymbol(c)) Unexpected("'" + std::string(1, c) + "'");
    Advance();
  }

  void ExpectKeyword(std::string_view word) {
    if (!IsKeyword(word)) Unexpected("'" + std::string(word) + "'");
    Advance();
  }

  std::string ExpectIdentifier(std::string_view what) {
    if (token_.Kind != TTokenKind::Identifier) Unexpected(what);
    // Copied before Advance, which overwrites token_.
    std::string name = token_.Text;
    Advance();
    return name;
  }

  // object [Name:] TClass  properties  child objects  end
  TDefObject ParseObject() {
    if (IsKeyword("inherited") || IsKeyword("inline")) {
      Fail("'" + token_.Text + "' definitions are not supported; write 'object'");
    }
    if (!IsKeyword("object")) Unexpected("'object'");
    TNestingGuard guard(*this);
    TDefObject object;
    object.Line = token_.Line;
    Advance();
    // Whether this is the name or the class shows only at the next token: "object Button1:
    // TButton" sets both, "object TButton" leaves Name empty.
    std::string first = ExpectIdentifier("component name");
    if (IsSymbol(':')) {
      Advance();
      object.Name = std::move(first);
      object.ClassName = ExpectIdentifier("class name");
    } else {
      object.ClassName = std::move(first);
    }
    // Properties must all come before the child objects. A property after a child's "end" stops
    // the loop below and fails as "'end' expected".
    object.Properties = ParseProperties();
    while (IsObjectHeader()) object.Children.push_back(ParseObject());
    ExpectKeyword("end");
    return object;
  }

  std::vector<TDefProperty> ParseProperties() {
    std::vector<TDefProperty> properties;
    while (IsPropertyName()) properties.push_back(ParseProperty());
    return properties;
  }

  TDefProperty ParseProperty() {
    TDefProperty property;
    property.Line = token_.Line;
    property.Path = ExpectIdentifier("property name");
    while (IsSymbol('.')) {
      Advance();
      property.Path += '.' + ExpectIdentifier("property name");
    }
    // Set before the "=" is checked, so a missing one is reported with this property. A
    // collection's items parse properties of their own meanwhile: inside Columns = < item Width =
    // 5 end >, errors in the value name Width, and Columns is put back afterwards. On an exception
    // the innermost name is the one reported.
    const std::string outerProperty = std::exchange(property_, property.Path);
    ExpectSymbol('=');
    property.Value = ParseValue();
    property_ = outerProperty;
    return property;
  }

  TDefValue ParseValue() {
    if (IsSymbol('[')) return ParseSet();
    if (IsSymbol('(')) return ParseList();
    if (IsSymbol('<')) return ParseCollection();
    if (IsSymbol('{')) Fail("Binary property values are not supported");
    return ParseScalar();
  }

  // A string, number or identifier: what a list may hold.
  TDefValue ParseScalar() {
    TDefValue value;
    value.Line = token_.Line;
    if (token_.Kind == TTokenKind::String) {
      value.Kind = TDefValueKind::String;
      value.Text = token_.Text;
      Advance();
      // The "+" decides between one value and two: in a list, ('a' + 'b' 'c') holds the elements
      // ab and c, because a blank alone separates strings.
      while (IsSymbol('+')) {  // 'long text ' + 'continued on the next line'
        Advance();
        if (token_.Kind != TTokenKind::String) Unexpected("string");
        value.Text += token_.Text;
        Advance();
      }
    } else if (token_.Kind == TTokenKind::Identifier) {
      value.Kind = TDefValueKind::Identifier;
      value.Text = ExpectIdentifier("value");
      while (IsSymbol('.')) {  // Form1.Button1: kept whole, judged where it is assigned
        Advance();
        value.Text += '.' + ExpectIdentifier("identifier");
      }
    } else {
      bool negative = false;
      // The sign is a token of its own, so blanks may follow it, and in a list (1 -2) is two
      // elements, not a subtraction.
      if (IsSymbol('-') || IsSymbol('+')) {
        negative = IsSymbol('-');
        Advance();
        if (token_.Kind != TTokenKind::Integer && token_.Kind != TTokenKind::Float) Unexpected("number");
      }
      if (token_.Kind == TTokenKind::Integer) {
        value.Kind = TDefValueKind::Integer;
        // Negating cannot overflow: the tokenizer yields integers from 0 to the largest 64-bit
        // signed value.
        value.Integer = negative ? -token_.Integer : token_.Integer;
      } else if (token_.Kind == TTokenKind::Float) {
        value.Kind = TDefValueKind::Float;
        value.Float = negative ? -token_.Float : token_.Float;
      } else {
        Unexpected("property value");
      }
      Advance();
    }
    return value;
  }

  // [a, b, c]
  TDefValue ParseSet() {
    TDefValue value;
    value.Kind = TDefValueKind::Set;
    value.Line = token_.Line;
    Advance();
    // "[]" is an empty set. After a comma another identifier is required, so "[a, ]" is refused.
    if (!IsSymbol(']')) {
      value.Names.push_back(ExpectIdentifier("set element"));
      while (IsSymbol(',')) {
        Advance();
        value.Names.push_back(ExpectIdentifier("set element"));
      }
    }
    ExpectSymbol(']');
    return value;
  }

  // ( value value ... )
  TDefValue ParseList() {
    TDefValue value;
    value.Kind = TDefValueKind::List;
    value.Line = token_.Line;
    Advance();
    while (!IsSymbol(')')) {
      // Without this test ParseScalar would report the end of text as a missing property value,
      // hiding that the list was never closed.
      if (token_.Kind == TTokenKind::EndOfText) Unexpected("')'");
      value.Elements.push_back(ParseScalar());
    }
    Advance();
    return value;
  }

  // < item properties end ... >
  TDefValue ParseCollection() {
    TNestingGuard guard(*this);
    TDefValue value;
    value.Kind = TDefValueKind::Collection;
    value.Line = token_.Line;
    Advance();
    while (IsKeyword("item")) {
      TDefItem item;
      item.Line = token_.Line;
      Advance();
      // An item holds properties only: an object header ends them, and the "end" expected next
      // then fails.
      item.Properties = ParseProperties();
      ExpectKeyword("end");
      value.Items.push_back(std::move(item));
    }
    // Checked by hand rather than through ExpectSymbol so that the message names both tokens that
    // could stand here.
    if (!IsSymbol('>')) Unexpected("'item' or '>'");
    Advance();
    return value;
  }

  TTokenizer tokens_;
  // A view, like the tokenizer's text: the caller's characters must stay alive for as long as the
  // parser is used.
  std::string_view sourceName_;
  TToken token_;
  std::string property_;  // whose value is being parsed, for error messages
  int depth_ = 0;
};

}  // namespace

// The parser is a temporary that lasts until the tree is returned, so text and sourceName need to
// live only for the call. The result is a whole tree or an EReadError, never a partial tree.
TDefObject ParseFormDefinition(std::string_view text, std::string_view sourceName) {
  return TParser(text, sourceName).ParseDefinition();
}
