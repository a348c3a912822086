/*
 * Steps through an XML text element by element and turns each parser error into an
 * InterchangeError. Next stops at start and end tags, and the caller then asks for the name and
 * attributes. Text and Skip consume a whole element, so its end tag never comes back from Next.
 */
#include "xml_input.h"

#include "catalog.h"

// The bytes are wrapped, not copied: the caller's text must outlive this object.
XmlInput::XmlInput(std::string_view text, std::string fileName, std::string allowedDoctype)
    : bytes_(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()))),
      fileName_(std::move(fileName)),
      allowedDoctype_(std::move(allowedDoctype)) {
  reader_.addData(bytes_);
  reader_.setNamespaceProcessing(true);
}

void XmlInput::Fail(const std::string& message) const { throw InterchangeError(fileName_, Line(), message); }

void XmlInput::CheckError() const {
  if (reader_.hasError()) Fail(reader_.errorString().toStdString());
}

bool XmlInput::Next() {
  for (;;) {
    const QXmlStreamReader::TokenType token = reader_.readNext();
    CheckError();
    switch (token) {
      case QXmlStreamReader::DTD: {
        // Looking for "[" also refuses an empty internal subset, as in "<!DOCTYPE TS []>".
        const bool bare = !allowedDoctype_.empty() && reader_.dtdName() == QString::fromStdString(allowedDoctype_) &&
                          reader_.dtdSystemId().isEmpty() && reader_.dtdPublicId().isEmpty() &&
                          !reader_.text().contains(u'[');
        if (!bare) Fail("document type declarations are refused (they may declare entities or name other files)");
        break;
      }
      case QXmlStreamReader::EntityReference:
        Fail("entity references are refused");
      case QXmlStreamReader::StartElement:
      case QXmlStreamReader::EndElement:
        return true;
      case QXmlStreamReader::EndDocument:
        return false;
      default:
        break;
    }
  }
}

// Absent and empty attributes look alike here; HasAttribute tells them apart.
std::string XmlInput::Attribute(const char* name) const {
  return reader_.attributes().value(QLatin1StringView(name)).toString().toStdString();
}

std::string XmlInput::Text() {
  const QString text = reader_.readElementText(QXmlStreamReader::IncludeChildElements);
  CheckError();
  return text.toStdString();
}

void XmlInput::Skip() {
  reader_.skipCurrentElement();
  CheckError();
}
