// Writing XML for translators' tools with QXmlStreamWriter from UTF-8 texts.
#pragma once

#include <QByteArray>
#include <QXmlStreamWriter>
#include <string>
#include <string_view>

class XmlOutput {
 public:
  XmlOutput();
  QXmlStreamWriter& Writer() { return writer_; }
  void Start(const char* name) { writer_.writeStartElement(QLatin1StringView(name)); }
  void Start(const QString& ns, const char* name) { writer_.writeStartElement(ns, QLatin1StringView(name)); }
  void End() { writer_.writeEndElement(); }
  void Attribute(const char* name, std::string_view value);
  // Writes text as character data; a CR is written as a character
  // reference, since XML readers turn a literal CR LF into LF.
  void Text(std::string_view text);
  void Element(const char* name, std::string_view text);
  void Element(const QString& ns, const char* name, std::string_view text);
  std::string Finish();

 private:
  QByteArray bytes_;
  QXmlStreamWriter writer_;
};

QString ToQString(std::string_view text);
