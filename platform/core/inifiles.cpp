#include "inifiles.h"

#include <exception>

#include "file_content.h"
#include "published.h"
#include "sysutils.h"

const TClassInfo& TIniFile::StaticClass() {
  static const TClassInfo info = ClassDef<TIniFile>("TIniFile");
  return info;
}

TIniFile::TIniFile(std::string fileName)
    : fileName_(std::move(fileName)), uncaughtAtConstruction_(std::uncaught_exceptions()) {}

TIniFile::~TIniFile() noexcept(false) {
  // An exception passing through means the operation that wrote has failed
  // already. Raising a second one would end the program, so the writes are
  // dropped and the file stays as it was before the operation.
  if (std::uncaught_exceptions() > uncaughtAtConstruction_) return;
  UpdateFile();
}

const IniDocument& TIniFile::Document() const {
  if (!document_) {
    const std::optional<std::string> content = ReadFileContent(fileName_);
    document_.emplace(content ? std::string_view(*content) : std::string_view());
  }
  return *document_;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  std::optional<std::string> value = Document().Value(section, key);
  return value ? std::move(*value) : defaultValue;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
  return StrToIntDef(ReadString(section, key, ""), defaultValue);
}

bool TIniFile::SectionExists(const std::string& section) const { return Document().HasEntries(section); }

void TIniFile::ReadSection(const std::string& section, TStrings& keys) const {
  keys.BeginUpdate();
  keys.Clear();
  for (const auto& [key, value] : Document().Entries(section)) keys.Add(key);
  keys.EndUpdate();
}

void TIniFile::ReadSectionValues(const std::string& section, TStrings& lines) const {
  lines.BeginUpdate();
  lines.Clear();
  for (const auto& [key, value] : Document().Entries(section)) lines.Add(key + "=" + value);
  lines.EndUpdate();
}

void TIniFile::ReadSections(TStrings& names) const {
  names.BeginUpdate();
  names.Clear();
  for (const std::string& name : Document().SectionNames()) names.Add(name);
  names.EndUpdate();
}

void TIniFile::Edit(IniEdit edit) {
  Document();  // the edit applies to the file as loaded
  document_->Apply(edit);
  pending_.push_back(std::move(edit));
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  Edit({IniEdit::Kind::WriteValue, section, key, value});
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::EraseSection(const std::string& section) { Edit({IniEdit::Kind::EraseSection, section, {}, {}}); }

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  Edit({IniEdit::Kind::DeleteKey, section, key, {}});
}

void TIniFile::UpdateFile() {
  if (pending_.empty()) return;
  std::optional<IniDocument> saved;
  const bool written = RewriteFileContent(fileName_, [&](std::string_view onDisk) {
    IniDocument current(onDisk);
    for (const IniEdit& edit : pending_) current.Apply(edit);
    std::string bytes = current.Bytes();
    saved = std::move(current);
    return bytes;
  });
  if (!written) throw EIniFileException("Unable to write to " + fileName_);
  document_ = std::move(saved);
  pending_.clear();
}
