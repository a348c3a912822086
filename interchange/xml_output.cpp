/*
 * Converts UTF-8 names and texts for the stream writer, whose output passes through the device to
 * the sink, and keeps carriage returns in element text intact.
 */
#include "xml_output.h"

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

XmlOutput::XmlOutput(const TextSink& sink) : device_(sink), writer_(&device_) {
  writer_.setAutoFormatting(true);
  writer_.setAutoFormattingIndent(2);
}

void XmlOutput::Attribute(const char* name, std::string_view value) {
  writer_.writeAttribute(QLatin1StringView(name), ToQString(value));
}

void XmlOutput::Text(std::string_view text) {
  for (;;) {
    const std::size_t cr = text.find('\r');
    // Without a CR this writes all that is left. "a", CR, LF, "b" goes out as "a", the reference
    // &#13; and then LF with "b".
    writer_.writeCharacters(ToQString(text.substr(0, cr)));
    if (cr == std::string_view::npos) return;
    writer_.writeEntityReference(QStringLiteral("#13"));
    text.remove_prefix(cr + 1);
  }
}

void XmlOutput::Element(const char* name, std::string_view text) {
  writer_.writeStartElement(QLatin1StringView(name));
  Text(text);
  writer_.writeEndElement();
}

void XmlOutput::Element(const QString& ns, const char* name, std::string_view text) {
  writer_.writeStartElement(ns, QLatin1StringView(name));
  Text(text);
  writer_.writeEndElement();
}
