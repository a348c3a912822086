#include "inifiles.h"

#include <exception>

#include "exceptions.h"
#include "file_content.h"
#include "ini_file_encoding.h"
#include "text_encoding.h"
#include "sysutils.h"

TIniFile::TIniFile(std::string fileName, Encoding::CodePageRule codePages)
    : fileName_(std::move(fileName)),
      codePages_(std::move(codePages)),
      uncaughtAtConstruction_(std::uncaught_exceptions()) {}

TIniFile::TIniFile(std::string fileName, std::shared_ptr<const IniDocument> loaded, Encoding::CodePageRule codePages)
    : TIniFile(std::move(fileName), std::move(codePages)) {
  shared_ = std::move(loaded);
}

TIniFile::~TIniFile() noexcept(false) {
  // An exception passing through means the operation that wrote has failed
  // already. Raising a second one would end the program, so the writes are
  // dropped and the file stays as it was before the operation.
  if (std::uncaught_exceptions() > uncaughtAtConstruction_) return;
  UpdateFile();
}

const IniDocument& TIniFile::Document() const {
  if (document_) return *document_;
  if (shared_) return *shared_;
  document_.emplace(Encoding::IniTextOf(ReadFileContent(fileName_).value_or(""), codePages_));
  return *document_;
}

IniDocument& TIniFile::EditableDocument() {
  if (!document_ && shared_) document_.emplace(*shared_);  // others may still read the shared one
  shared_.reset();
  Document();
  return *document_;
}

std::string_view TIniFile::LastKnownContent() const {
  // A saved document is copied out by the first edit after the save, and
  // only edits lead here.
  return knownContent_ ? std::string_view(*knownContent_) : Document().LoadedBytes();
}

bool TIniFile::FileHoldsKnownContent(FileRewrite* file) const {
  const std::string_view known = LastKnownContent();
  const bool holds = file ? file->Holds(known) : FileHolds(fileName_, known);
  // Bytes that are UTF-8 read as themselves (ini_file_encoding.h); others
  // are read through their encoding, so equal bytes do not mean equal text.
  return holds && Encoding::IsValidUtf8(known);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  std::optional<std::string> value = Document().Value(section, key, &readCursor_);
  return value ? std::move(*value) : defaultValue;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
  return StrToIntDef(ReadString(section, key, ""), defaultValue);
}

bool TIniFile::SectionExists(const std::string& section) const { return Document().HasEntries(section); }

void TIniFile::ReadSection(const std::string& section, TStrings& keys) const {
  keys.BeginUpdate();
  keys.Clear();
  Document().ForEachEntry(section, [&](std::string_view key, std::string_view) { keys.Add(std::string(key)); });
  keys.EndUpdate();
}

void TIniFile::ReadSectionValues(const std::string& section, TStrings& lines) const {
  lines.BeginUpdate();
  lines.Clear();
  std::string line;
  Document().ForEachEntry(section, [&](std::string_view key, std::string_view value) {
    line.assign(key).append("=").append(value);
    lines.Add(line);
  });
  lines.EndUpdate();
}

void TIniFile::VisitSectionValues(const std::string& section,
                                  const std::function<void(std::string_view, std::string_view)>& visit) const {
  Document().ForEachEntry(section, visit);
}

void TIniFile::ReadSections(TStrings& names) const {
  names.BeginUpdate();
  names.Clear();
  for (const std::string& name : Document().SectionNames()) names.Add(name);
  names.EndUpdate();
}

void TIniFile::Edit(const IniEdit& edit) {
  IniDocument& document = EditableDocument();  // the edit applies to the file as loaded
  if (savedDocument_) {  // the edit is about to change what the last save wrote
    knownContent_.emplace(document.Bytes());
    savedDocument_ = false;
  }
  // These rebuild the document, which then forgets what it was loaded from.
  if (edit.kind != IniEdit::Kind::WriteValue && !knownContent_) knownContent_.emplace(document.LoadedBytes());
  // An edit that changes nothing is not kept: it has nothing to save, and
  // replayed onto a file another program changed meanwhile it would undo
  // that program's change rather than make one of ours.
  wroteSinceSave_ = true;
  if (edit.kind == IniEdit::Kind::WriteValue) {
    document.Apply(edit);  // the document marks the line it wrote, if any
    return;
  }
  // The document is about to be rebuilt, losing which lines were written.
  document.ForEachWrittenLine([this](const IniEdit& write) { KeepPendingEdit(write); });
  document.ForgetWrites();
  if (document.Apply(edit)) KeepPendingEdit(edit);
}

void TIniFile::KeepPendingEdit(const IniEdit& edit) {
  pending_.push_back({edit.kind, static_cast<std::uint32_t>(edit.section.size()),
                      static_cast<std::uint32_t>(edit.key.size()), static_cast<std::uint32_t>(edit.value.size())});
  pendingText_.append(edit.section).append(edit.key).append(edit.value);
}

bool TIniFile::HasPendingEdits() const { return !pending_.empty() || (document_ && document_->HasWrittenLines()); }

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  if (const auto unwritable = IniDocument::UnwritableEntry(section, key, value)) {
    throw EIniFileException("Cannot write " + unwritable->what + " to " + fileName_ + ": " + unwritable->reason);
  }
  const std::string stored = IniDocument::StoredValue(value);
  Edit({IniEdit::Kind::WriteValue, section, key, stored});
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::EraseSection(const std::string& section) { Edit({IniEdit::Kind::EraseSection, section, {}, {}}); }

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  Edit({IniEdit::Kind::DeleteKey, section, key, {}});
}

void TIniFile::UpdateFile() {
  if (!HasPendingEdits()) {
    // Writes that changed nothing save nothing, but the object must go on
    // reading what the file holds, which another program may have replaced.
    if (wroteSinceSave_) ReloadDocument();
    return;
  }
  std::optional<IniDocument> merged;
  const FileWriteResult saved = RewriteFileContent(fileName_, [&](FileRewrite& file) {
    std::optional<Encoding::DecodedText> legacy;
    // Mostly nobody changed the file since it was loaded: the edited
    // document is the result already, and telling so reads no copy of it.
    if (!FileHoldsKnownContent(&file)) {
      legacy = Encoding::DecodeIniBytes(file.Current(), codePages_);
      const std::string_view current = legacy ? std::string_view(legacy->text) : std::string_view(file.Current());
      if (current != LastKnownContent()) merged.emplace(ReplayedOnto(current));
    }
    const IniDocument& result = merged ? *merged : *document_;
    if (!legacy) {
      result.WriteBytes([&file](std::string_view piece) { file.Write(piece); });
      return;
    }
    // A file in another encoding keeps it (or raises, leaving it as it was).
    file.Write(Encoding::EncodeIniText(result, result.Bytes(), *legacy, fileName_, codePages_));
  });
  if (!saved) throw EIniFileException(saved.FailureMessage(fileName_));
  if (merged) document_ = std::move(merged);
  document_->ForgetWrites();
  knownContent_.reset();
  savedDocument_ = true;
  pending_.clear();
  pendingText_.clear();
  wroteSinceSave_ = false;
}

IniDocument TIniFile::ReplayedOnto(std::string_view current) const {
  IniDocument document{std::string(current)};
  std::string_view texts = pendingText_;
  const auto take = [&texts](std::uint32_t length) {
    const std::string_view piece = texts.substr(0, length);
    texts.remove_prefix(length);
    return piece;
  };
  for (const PendingEdit& edit : pending_) {
    const std::string_view section = take(edit.sectionLength);
    const std::string_view key = take(edit.keyLength);
    document.Apply({edit.kind, section, key, take(edit.valueLength)});
  }
  // Every edit kept above came before the writes still on their lines.
  document_->ForEachWrittenLine([&document](const IniEdit& write) { document.Apply(write); });
  return document;
}

void TIniFile::ReloadDocument() {
  wroteSinceSave_ = false;
  // A file that still holds what was loaded is not read again whole.
  if (FileHoldsKnownContent(nullptr)) return;
  std::string onDisk = Encoding::IniTextOf(ReadFileContent(fileName_).value_or(""), codePages_);
  if (onDisk == LastKnownContent()) return;
  shared_.reset();
  knownContent_.reset();
  savedDocument_ = false;
  document_.emplace(std::move(onDisk));
}
