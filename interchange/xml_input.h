// Reading XML from translators' tools with QXmlStreamReader, safely: a
// document type declaration is refused (entities declared in it could
// expand without bound or name files), except the bare "<!DOCTYPE TS>"
// that Qt's tools write, which declares nothing. Every error names the file
// and the line.
#pragma once

#include <QByteArray>
#include <QXmlStreamReader>
#include <string>
#include <string_view>

class XmlInput {
 public:
  // allowedDoctype: the one bare doctype name accepted ("" for none).
  XmlInput(std::string_view text, std::string fileName, std::string allowedDoctype = {});

  // Moves to the next start or end element (text, comments and processing
  // instructions are passed over); false at the end of the document.
  bool Next();
  bool IsStart() const { return reader_.isStartElement(); }
  bool IsEnd() const { return reader_.isEndElement(); }
  bool Is(const char* name) const { return reader_.name() == QLatin1StringView(name); }
  std::string Name() const { return reader_.name().toString().toStdString(); }
  // An attribute of the current start element, "" when absent.
  std::string Attribute(const char* name) const;
  bool HasAttribute(const char* name) const { return reader_.attributes().hasAttribute(QLatin1StringView(name)); }
  // The text of the current element, markup inside it dropped; moves to its end.
  std::string Text();
  // Passes over the current element and all it holds.
  void Skip();
  int Line() const { return static_cast<int>(reader_.lineNumber()); }
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  void CheckError() const;

  QByteArray bytes_;
  QXmlStreamReader reader_;
  std::string fileName_;
  std::string allowedDoctype_;
};
