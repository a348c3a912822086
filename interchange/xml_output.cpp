#include "xml_output.h"

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

XmlOutput::XmlOutput() : writer_(&bytes_) {
  writer_.setAutoFormatting(true);
  writer_.setAutoFormattingIndent(2);
}

void XmlOutput::Attribute(const char* name, std::string_view value) {
  writer_.writeAttribute(QLatin1StringView(name), ToQString(value));
}

void XmlOutput::Element(const char* name, std::string_view text) {
  writer_.writeTextElement(QLatin1StringView(name), ToQString(text));
}

void XmlOutput::Element(const QString& ns, const char* name, std::string_view text) {
  writer_.writeTextElement(ns, QLatin1StringView(name), ToQString(text));
}

std::string XmlOutput::Finish() {
  writer_.writeEndDocument();
  return bytes_.toStdString();
}
