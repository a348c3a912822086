// The text form of a stored form definition, parsed into a tree before
// anything is created: a syntax error then leaves no half-built form behind.
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Name = 'MS Sans Serif'
//     object Memo1: TMemo
//       Lines.Strings = ('first' 'second')
//     end
//   end
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Deeper nesting of objects and collections is refused, so that no input can
// exhaust the stack.
inline constexpr int kMaxDefinitionNesting = 1000;

enum class TDefValueKind {
  String,      // 'text'#13#10'more' + 'text' (decoded to UTF-8 bytes)
  Integer,     // 42, -11, $FF
  Float,       // 1.5, 2E3
  Identifier,  // alClient, True, MainMenu1, FormCreate, nil
  Set,         // [akLeft, akTop]
  List,        // ('line 1' 'line 2')
  Collection,  // <item ... end item ... end>
};

struct TDefItem;

struct TDefValue {
  TDefValueKind Kind = TDefValueKind::Integer;
  int Line = 0;
  std::string Text;                 // String: the bytes; Identifier: the name as written
  std::int64_t Integer = 0;
  double Float = 0;
  std::vector<std::string> Names;   // Set: element names
  std::vector<TDefValue> Elements;  // List: scalar values
  std::vector<TDefItem> Items;      // Collection
};

// "Path = Value"; Path may be dotted (Font.Name).
struct TDefProperty {
  std::string Path;
  int Line = 0;
  TDefValue Value;
};

// One "item ... end" of a collection value.
struct TDefItem {
  int Line = 0;
  std::vector<TDefProperty> Properties;
};

// One "object Name: TClass ... end" block; Name is empty for an unnamed
// object ("object TClass").
struct TDefObject {
  std::string Name;
  std::string ClassName;
  int Line = 0;
  std::vector<TDefProperty> Properties;
  std::vector<TDefObject> Children;
};

// Parses a whole definition. Raises EReadError naming the source (when given)
// and the line for any syntax error.
TDefObject ParseFormDefinition(std::string_view text, std::string_view sourceName = {});

// "Unit1.dfm(12): message", or "Line 12: message" without a source name.
std::string FormatReadError(std::string_view sourceName, int line, std::string_view message);
