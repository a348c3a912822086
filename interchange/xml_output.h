// Writing XML for translators' tools with QXmlStreamWriter from UTF-8 texts,
// the bytes going to a sink as they are written.
#pragma once

#include <QIODevice>
#include <QXmlStreamWriter>
#include <string>
#include <string_view>

#include "catalog.h"

class XmlOutput {
 public:
  explicit XmlOutput(const TextSink& sink);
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
  // Closes what is open and ends the document.
  void Finish() { writer_.writeEndDocument(); }

 private:
  // What QXmlStreamWriter writes to, handing every write on to the sink.
  class SinkDevice final : public QIODevice {
   public:
    explicit SinkDevice(const TextSink& sink) : sink_(sink) { QIODevice::open(QIODevice::WriteOnly); }

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
      sink_(std::string_view(data, static_cast<std::size_t>(size)));
      return size;
    }

   private:
    TextSink sink_;  // a copy: the sink given may be a temporary
  };

  SinkDevice device_;
  QXmlStreamWriter writer_;
};

QString ToQString(std::string_view text);

// A catalog in XML, one element around each section's units: the format
// says how a section starts and how a unit is written.
class XmlCatalogWriter : public CatalogWriter {
 public:
  void Unit(const TranslationUnit& unit) final {
    if (!inSection_ || section_ != unit.section) {
      if (inSection_) xml_.End();
      inSection_ = true;
      section_ = unit.section;
      StartSection(unit.section);
    }
    WriteUnit(unit);
  }
  void Finish() final { xml_.Finish(); }

 protected:
  explicit XmlCatalogWriter(const TextSink& sink) : xml_(sink) {}
  // Opens the section's element, which Unit closes.
  virtual void StartSection(const std::string& section) = 0;
  virtual void WriteUnit(const TranslationUnit& unit) = 0;

  XmlOutput xml_;

 private:
  bool inSection_ = false;
  std::string section_;  // of the open element
};
