// A text with line breaks, a tab, blanks at its ends and backslashes,
// carried by the form library's components from the form into a language
// file, back onto the form, into a file again, out to each translators'
// format and back in: byte for byte all the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LanguageFileRules.h"
#include "demo_support.h"
#include "formats.h"
#include "language_file_catalog.h"

namespace LF = LanguageFile;

namespace {

const std::string kText = "  Line one\r\n\tTabbed \\ back\\slash, a literal \\n  ";

std::string TextIn(const std::string& path, const std::string& key) {
  return LF::ReadText(LF::Open(path), "Form1", key, "<absent>");
}

TEST(TextRoundTrip, ComponentsCarryATextByteForByte) {
  DemoFolder folder(false);
  const std::unique_ptr<TForm1> form(new TForm1(nullptr));
  form->Label1->SetCaption(kText);
  const std::string a = folder.File("a.lg"), b = folder.File("b.lg");

  form->GenLangFile1->SaveFormLanguage(form.get(), a);
  const std::string written = ReadBytes(a);
  EXPECT_NE(written.find("\r\nEscapes=1\r\n"), std::string::npos);
  EXPECT_NE(written.find("\r\nLabel1.Caption=\"  Line one\\r\\n\\tTabbed \\\\ back\\\\slash, a literal \\\\n  \"\r\n"),
            std::string::npos);

  form->Label1->SetCaption("changed");
  form->MultiLanguages1->SetLanguageFile(a);
  EXPECT_EQ(form->Label1->Caption(), kText);

  form->GenLangFile1->SaveFormLanguage(form.get(), b);
  EXPECT_EQ(ReadBytes(b), written);

  for (const InterchangeFormat format : {InterchangeFormat::Po, InterchangeFormat::Xliff, InterchangeFormat::Ts}) {
    SCOPED_TRACE(ExtensionOf(format));
    const Catalog exported = CatalogOfLanguageFile(b, a);
    const Catalog read = ReadCatalog(WriteCatalog(exported, format, b), format, "tool file");
    // Into a copy of the file whose text has changed meanwhile.
    const std::string c = folder.File("c.lg");
    std::filesystem::copy_file(b, c, std::filesystem::copy_options::overwrite_existing);
    {
      TIniFile ini = LF::Open(c);
      LF::TextWriter(ini).Write("Form1", "Label1.Caption", "old");
    }
    ASSERT_EQ(TextIn(c, "Label1.Caption"), "old");
    const ImportResult result = ImportCatalog(read, c, {});
    EXPECT_EQ(result.written, 1);
    EXPECT_TRUE(result.notes.empty()) << result.notes.front().message;
    EXPECT_EQ(ReadBytes(c), written);
    form->Label1->SetCaption("changed");
    form->MultiLanguages1->SetLanguageFile(c);
    form->MultiLanguages1->Refresh(form.get());
    EXPECT_EQ(form->Label1->Caption(), kText);
  }
}

// A value whose escapes are bad is not known: nothing is applied, and the
// free string is empty.
TEST(TextRoundTrip, ComponentsApplyNothingForABadEscape) {
  DemoFolder folder(false);
  const std::unique_ptr<TForm1> form(new TForm1(nullptr));
  const std::string file = folder.File("bad.lg");
  std::ofstream(file, std::ios::binary) << "[General]\r\nEscapes=1\r\n[Strings]\r\nMessage=a\\qb\r\nTitle=ok\\tyes\r\n"
                                           "[Form1]\r\nLabel1.Caption=bad \\u12\r\nLabel2.Caption=good\\nline\r\n";
  form->MultiLanguages1->SetLanguageFile(file);
  EXPECT_EQ(form->Label1->Caption(), "Label1");
  EXPECT_EQ(form->Label2->Caption(), "good\nline");
  EXPECT_EQ(form->MultiLanguages1->GetString("Message"), "");
  EXPECT_EQ(form->MultiLanguages1->GetString("Title"), "ok\tyes");
}

}  // namespace
