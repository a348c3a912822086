// check --ui and --form with the window measure: the windows are built
// offscreen, the language file applied, and each text measured in its
// widget ("needs N px, has M px"); a Designer form's menus and containers
// give the sibling groups for the access-key checks.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "lgtool_test_support.h"
#include "qt_window_measure.h"

namespace {

// Runs the tool's check command on temporary or example language files together with window
// definitions, and compares the printed findings with the widths those windows allow. The tests
// run it through Measured, which lends the run a window measure, and where only cut texts are
// expected CutTexts turns the output into records. Expected line numbers come from LineOfKey for a
// generated file, or from the order in which a test writes its lines. The width a text needs
// depends on the font, so the tests pin only the available width, and require the needed one to be
// larger.
const std::string kExample = ORVO_SOURCE_DIR "/examples/qt_widgets_demo/";

// RunTool with windows to measure texts in.
ToolRun Measured(const std::vector<std::string>& arguments) {
  // RunTool gets only the address, so the measure must live until the call returns. Each run
  // builds its own.
  const QtWindowMeasure measure;
  return RunTool(arguments, "", &measure);
}

// One parsed finding: the 1-based line in the language file, both widths in pixels, and "error" or
// "warning". CutTexts fills it by position, so the order of the members matters.
struct Cut {
  int line, needed, available;
  std::string severity;
};

// The fit findings of a text run; any other finding fails the test.
std::vector<Cut> CutTexts(const ToolRun& run) {
  std::vector<Cut> cuts;
  // The groups are 1 the line, 2 the severity, 3 the pixels needed and 4 the pixels available. A
  // line ending in "de.lg:8: warning: "Postleitzahl" is cut in labelFixed: needs 70 px, has 40 px
  // [fit]" would give 8, warning, 70 and 40.
  const std::regex fit(R"(^.*\.lg:(\d+): (error|warning): .* is cut in .*: needs (\d+) px, has (\d+) px \[fit\]$)");
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    // The whole line must match, so a finding of another kind cannot slip through. ADD_FAILURE
    // does not stop the test, and the remaining lines are still read.
    if (!std::regex_match(line, m, fit)) {
      ADD_FAILURE() << "not a fit finding: " << line;
      continue;
    }
    // The severity is the second group but the last member, hence the changed order. The matches
    // point into the current line, so they are copied out before the next one is read.
    cuts.push_back({std::stoi(m[1]), std::stoi(m[3]), std::stoi(m[4]), m[2]});
  }
  return cuts;
}

// Finds the first line that starts with the key and returns its number, counted from 1, or 0 if
// there is none. Sections are ignored, so a key that occurs in several sections gives its first
// place.
int LineOfKey(const ScratchFolder& folder, const std::string& name, const std::string& key) {
  std::istringstream lines(folder.Read(name));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Searching backwards from position 0 tests the start of the line only. The added "=" keeps a
    // key from matching a longer one that begins with it.
    if (line.rfind(key + "=", 0) == 0) return number;
  }
  return 0;
}

// Checks both directions on the same two forms: a lengthened pseudo-language must be cut in the
// known places and nowhere else, and the real translations must give no finding at all.
TEST(WindowFit, ExampleFormsCutAPseudoLanguageAndFitGermanAndChinese) {
  ScratchFolder folder;
  const std::string english = kExample + "languages/English.lg";
  // Every later step of the pseudo-language part reads this file, so the test stops here if it was
  // not made.
  ASSERT_EQ(RunTool({"pseudo", english, "-o", folder.File("Pseudo.lg"), "--expand", "200"}).status, 0);
  const std::vector<std::string> windows = {"--ui", kExample + "demo_window.ui", "--ui", kExample + "preferences_dialog.ui"};

  // The arguments stay in a variable because the same check is repeated below with --strict added.
  std::vector<std::string> arguments = {"check", folder.File("Pseudo.lg"), "-r", english};
  arguments.insert(arguments.end(), windows.begin(), windows.end());
  const ToolRun pseudo = Measured(arguments);
  EXPECT_EQ(pseudo.status, 1) << pseudo.err;
  // A set, so a text reported more than once still counts as one line.
  std::set<int> cutLines;
  for (const Cut& cut : CutTexts(pseudo)) {
    EXPECT_GT(cut.needed, cut.available);
    EXPECT_EQ(cut.severity, "warning");
    cutLines.insert(cut.line);
  }
  // The product and stock columns of the catalogue and the name field's
  // placeholder are cut; the price column's label may just fit.
  const std::set<int> cut = {LineOfKey(folder, "Pseudo.lg", "treeProducts.headerText[0]"),
                             LineOfKey(folder, "Pseudo.lg", "treeProducts.headerText[2]"),
                             LineOfKey(folder, "Pseudo.lg", "editName.placeholderText")};
  for (const int line : cut) EXPECT_EQ(cutLines.count(line), 1u) << "line " << line << " not reported";
  // The price column may be reported or not: erasing its line accepts both. Once the required
  // lines are erased too, whatever remains is a text that should have fitted.
  cutLines.erase(LineOfKey(folder, "Pseudo.lg", "treeProducts.headerText[1]"));
  for (const int line : cut) cutLines.erase(line);
  // The message is evaluated only when the check fails, that is when the set has an element, so
  // begin() is never dereferenced on an empty set.
  EXPECT_TRUE(cutLines.empty()) << "another text reported, line " << *cutLines.begin();

  // Same files and windows as before; only the severity of the findings changes from warning to
  // error.
  arguments.push_back("--strict");
  for (const Cut& c : CutTexts(Measured(arguments))) EXPECT_EQ(c.severity, "error");

  for (const char* language : {"Deutsch.lg", "Chinese.lg"}) {
    std::vector<std::string> translated = {"check", kExample + "languages/" + language, "-r", english};
    translated.insert(translated.end(), windows.begin(), windows.end());
    const ToolRun run = Measured(translated);
    EXPECT_EQ(run.status, 0) << language << "\n" << run.out;
    // Empty output is stricter than having no cut texts: a finding of any other kind fails here
    // too.
    EXPECT_EQ(run.out, "") << language;
  }
}

// A window of its own: a label of fixed width, a menu whose items share an
// access key in German, two buttons of one container that read alike.
const char* const kWindow = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>OrderWindow</class>
 <widget class="QMainWindow" name="OrderWindow">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
  <widget class="QWidget" name="central">
   <widget class="QLabel" name="labelNote">
    <property name="geometry"><rect><x>10</x><y>10</y><width>80</width><height>20</height></rect></property>
    <property name="text"><string>Note</string></property>
   </widget>
   <widget class="QPushButton" name="buttonSend">
    <property name="geometry"><rect><x>10</x><y>40</y><width>120</width><height>30</height></rect></property>
    <property name="text"><string>Send</string></property>
   </widget>
   <widget class="QPushButton" name="buttonMail">
    <property name="geometry"><rect><x>140</x><y>40</y><width>120</width><height>30</height></rect></property>
    <property name="text"><string>Mail</string></property>
   </widget>
  </widget>
  <widget class="QMenuBar" name="menubar">
   <widget class="QMenu" name="menuFile">
    <property name="title"><string>&amp;File</string></property>
    <addaction name="actionSave"/>
    <addaction name="actionOptions"/>
   </widget>
   <addaction name="menuFile"/>
  </widget>
  <action name="actionSave"><property name="text"><string>&amp;Save</string></property></action>
  <action name="actionOptions"><property name="text"><string>&amp;Options</string></property></action>
 </widget>
</ui>
)";

// One form provokes three different findings, one from a label's fixed width, one from two buttons
// in a container and one from two items of a menu.
TEST(WindowFit, DesignerFormOfItsOwnMenusContainersAndAFixedWidth) {
  ScratchFolder folder;
  const std::string window = folder.Write("order.ui", kWindow);
  const std::string ref = folder.Write("ref.lg", Lines({
      "[General]", "Title=English", "Locale=en", "[OrderWindow]", "labelNote.text=Note", "buttonSend.text=Send",
      "buttonMail.text=Mail", "menuFile.title=&File", "actionSave.text=&Save", "actionOptions.text=&Options"}));
  // The numbers at the right are the lines the expected findings name, so a line inserted above
  // them shifts every expectation below.
  const std::string file = folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch", "Locale=de", "FontName=DejaVu Sans", "FontSize=9",   // 1-5
      "[OrderWindow]",                                                                   // 6
      "labelNote.text=Eine recht lange Anmerkung",                                      // 7: 80 px wide
      "buttonSend.text=Senden",                                                          // 8
      "buttonMail.text=Senden",                                                          // 9: reads like 8
      "menuFile.title=&Datei",                                                           // 10
      "actionSave.text=&Speichern",                                                      // 11
      "actionOptions.text=&Schalter",                                                    // 12: "s" again
  }));
  const ToolRun run = Measured({"check", file, "-r", ref, "--ui", window});
  EXPECT_EQ(run.status, 1);
  // Describes the complete output, so an extra finding or another order fails. The needed width is
  // left open because it varies with the font, while 80 is the width set in labelNote's geometry.
  const std::regex expected(
      ".*de\\.lg:7: warning: \"Eine recht lange Anmerkung\" is cut in labelNote: needs \\d+ px, has 80 px \\[fit\\]\n"
      ".*de\\.lg:9: warning: \"Senden\" reads like \"Senden\" \\(line 8\\) beside it, while the reference's \"Mail\" and "
      "\"Send\" differ \\[sibling-same-text\\]\n"
      ".*de\\.lg:12: error: access key \"s\" of \"&Schalter\" is also that of \"&Speichern\" \\(line 11\\) in the same "
      "menu or container \\[access-key-clash\\]\n");
  EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;

  // A definition that is none gives a finding, not a failure of the run.
  const std::string broken = folder.Write("broken.ui", "<ui version=\"4.0\"><widget class=\"QNoSuchWidget\"");
  // The definition breaks off in the middle of a tag and names an unknown class.
  const ToolRun unreadable = Measured({"check", file, "--ui", broken});
  EXPECT_EQ(unreadable.status, 1);
  // Searches for the message instead of matching the whole output, so other findings for the file
  // may stand beside it.
  EXPECT_NE(unreadable.out.find(": warning: the window cannot be measured: "), std::string::npos) << unreadable.out;
}

// The form names a class and two handlers that this test does not define. The window must be built
// all the same, or the button's caption could not be measured.
TEST(WindowFit, FormDefinitionBuiltWithoutItsClassAndHandlers) {
  ScratchFolder folder;
  // The form's own class and its event handlers belong to its program.
  const std::string form = folder.Write("Unit2.dfm",
                                        "object Form2: TForm2\n"
                                        "  Width = 300\n"
                                        "  Height = 120\n"
                                        "  OnCreate = FormCreate\n"
                                        "  object Button1: TButton\n"
                                        "    Left = 8\n"
                                        "    Top = 8\n"
                                        "    Width = 75\n"
                                        "    Height = 25\n"
                                        "    Caption = 'Save'\n"
                                        "    OnClick = Button1Click\n"
                                        "  end\n"
                                        "end\n");
  const std::string ref = folder.Write("ref.lg", Lines({"[General]", "Title=", "[Form2]", "Button1.Caption=Save"}));
  const std::string file = folder.Write("de.lg", Lines({"[General]", "Title=Deutsch", "Locale=de", "FontName=DejaVu Sans",
                                                        "FontSize=9", "[Form2]",
                                                        "Button1.Caption=Unter neuem Namen speichern"}));
  // With --strict the cut text is reported as an error, which the severity below relies on.
  const ToolRun run = Measured({"check", file, "-r", ref, "--form", form, "--strict"});
  const std::vector<Cut> cuts = CutTexts(run);
  // Stops the test when the count is wrong, since the lines below read the first element.
  ASSERT_EQ(cuts.size(), 1u) << run.out;
  // The caption is the seventh line written to de.lg, right after [Form2].
  EXPECT_EQ(cuts[0].line, 7);
  // The button's whole Width of 75 counts as available, with nothing taken off for its borders.
  EXPECT_EQ(cuts[0].available, 75);
  EXPECT_EQ(cuts[0].severity, "error");

  // With the window measured, the length is not guessed; a class the
  // library lacks leaves the window unmeasured, and the guess is made.
  const std::string unknown = folder.Write("Unit3.dfm", "object Form2: TForm2\n  object X: TNoSuchControl\n  end\nend\n");
  // The same language file and reference as above, so the different findings come from the form
  // alone.
  const ToolRun unmeasured = Measured({"check", file, "-r", ref, "--form", unknown});
  EXPECT_NE(unmeasured.out.find(": warning: the window cannot be measured: "), std::string::npos) << unmeasured.out;
  EXPECT_NE(unmeasured.out.find("[length]"), std::string::npos) << unmeasured.out;
}

// A label its layout widens beside a stretching field, and one of fixed
// width: the layout gives the long translation the room it needs, the
// fixed label has only its 40 px.
const char* const kLaidOutWindow = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>AddressWindow</class>
 <widget class="QWidget" name="AddressWindow">
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>120</height></rect></property>
  <widget class="QWidget" name="row">
   <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>40</height></rect></property>
   <layout class="QHBoxLayout" name="rowLayout">
    <item><widget class="QLabel" name="labelStreet"><property name="text"><string>Street</string></property></widget></item>
    <item><widget class="QLineEdit" name="editStreet"/></item>
   </layout>
  </widget>
  <widget class="QLabel" name="labelFixed">
   <property name="geometry"><rect><x>10</x><y>60</y><width>40</width><height>20</height></rect></property>
   <property name="text"><string>Zip</string></property>
  </widget>
 </widget>
</ui>
)";

// Both labels get a text longer than their original, and only the one outside the layout may be
// reported.
TEST(WindowFit, ALabelItsLayoutWidensFitsAFixedOneIsCut) {
  ScratchFolder folder;
  const std::string window = folder.Write("address.ui", kLaidOutWindow);
  const std::string ref = folder.Write("ref.lg", Lines({"[General]", "Title=English", "Locale=en", "[AddressWindow]",
                                                        "labelStreet.text=Street", "labelFixed.text=Zip"}));
  const std::string file = folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch", "Locale=de", "FontName=DejaVu Sans", "FontSize=9",  // 1-5
      "[AddressWindow]",                                                                // 6
      "labelStreet.text=Strasse und Hausnummer",                                        // 7: the layout widens it
      "labelFixed.text=Postleitzahl",                                                   // 8: 40 px wide
  }));
  const ToolRun run = Measured({"check", file, "-r", ref, "--ui", window});
  const std::vector<Cut> cuts = CutTexts(run);
  ASSERT_EQ(cuts.size(), 1u) << run.out;
  EXPECT_EQ(cuts[0].line, 8);
  // This is the width in labelFixed's geometry, which no layout changes.
  EXPECT_EQ(cuts[0].available, 40);
  EXPECT_GT(cuts[0].needed, 40);
}

}  // namespace
