#include "language_update.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "LanguageFileRules.h"
#include "language_save.h"
#include "plural_rules.h"
#include "plural_texts.h"
#include "sysutils.h"
#include "text_encoding.h"

namespace LF = LanguageFile;
using LF::SectionKind;

namespace {
constexpr std::string_view kLineEnd = "\r\n";

// Window and translation-context sections lose the keys their reference lost.
bool FollowsReference(SectionKind kind) { return LF::RulesOf(kind).followsReference; }
bool FollowsReference(std::string_view section) { return FollowsReference(LF::SectionKindOf(section)); }

// The update, made while the file's lines are written out. Each rule asks
// the two documents about one key; the cursors make a run of keys asked for
// in file order as cheap as walking the file.
class Update {
 public:
  Update(const IniDocument& file, const IniDocument& reference, const OutputSink& write)
      : file_(file),
        reference_(reference),
        write_(write),
        used_(LF::PluralCategoriesOf(LF::LocaleOfFile(file))) {
  }

  UpdateCounts Run() {
    if (file_.LoadedBytes().starts_with(Encoding::kUtf8ByteOrderMark)) write_(Encoding::kUtf8ByteOrderMark);
    file_.ForEachLineView([this](const IniLineView& line) { Take(line); });
    CloseSection();
    AddMissingSections();
    return counts_;
  }

 private:
  // A section of the file while its lines are written.
  struct Current {
    std::string_view name;
    SectionKind kind = SectionKind::Header;
    bool first = false;  // its first occurrence, the one the reader sees
    bool skipped = false;  // an [Obsolete:...] or context section that loses every entry
    std::string base;  // of an [Obsolete:<base>] section
  };

  void Take(const IniLineView& line) {
    if (line.kind == IniLineKind::SectionHeader) {
      CloseSection();
      OpenSection(line.section);
      if (!section_.skipped) Line(line.text, line.end);
      return;
    }
    if (section_.skipped) return;
    if (!section_.first) return Line(line.text, line.end);
    // New entries go after the section's last entry: the lines after an
    // entry wait until the next entry or the section's end.
    if (line.kind != IniLineKind::Entry) return held_.push_back(line);
    for (const IniLineView& held : held_) Line(held.text, held.end);
    held_.clear();
    if (!Drops(line.key)) Line(line.text, line.end);
  }

  void OpenSection(std::string_view name) {
    section_ = Current{name, LF::SectionKindOf(name), seen_.insert(name).second, false, {}};
    inSection_ = true;
    if (section_.kind == SectionKind::Retired) {
      section_.base = std::string(LF::LiveSectionOf(name));
      section_.skipped = section_.first && LosesEverything();
    } else if (section_.kind == SectionKind::Context) {
      section_.skipped = section_.first && ContextIsGone();
    }
  }

  void CloseSection() {
    if (inSection_ && section_.first && !section_.skipped) {
      if (section_.kind == SectionKind::Retired) {
        ForEachObsoleted(section_.base, [this](std::string_view key, std::string_view value) { Entry(key, value); });
      } else {
        ForEachFromReference(section_.name, [this](std::string_view key, std::string_view value) { Entry(key, value); });
      }
    }
    for (const IniLineView& held : held_) Line(held.text, held.end);
    held_.clear();
  }

  // Sections the file lacks: the reference's, then the [Obsolete:...] ones
  // that keys lost from the file's sections open.
  void AddMissingSections() {
    reference_.ForEachSectionName([this](std::string_view name) {
      if (!file_.HasSection(name)) NewSection(name, [&](const auto& entry) { ForEachFromReference(name, entry); });
    });
    file_.ForEachSectionName([this](std::string_view name) {
      const std::string obsolete = LF::RetiredSectionFor(name);
      if (!file_.HasSection(obsolete)) NewSection(obsolete, [&](const auto& entry) { ForEachObsoleted(name, entry); });
    });
  }

  // A section at the end of the file with the entries entries(visit) gives,
  // when it gives any.
  template <class Entries>
  void NewSection(std::string_view name, const Entries& entries) {
    bool any = false;
    entries([&](std::string_view key, std::string_view value) {
      if (!any) Header(name);
      any = true;
      Entry(key, value);
    });
  }

  // The keys of the reference's section the file needs, counted: kept,
  // restored from [Obsolete:<section>] (visited with the kept text) or added
  // (with an empty text). A plural text needs one variant per category of
  // the file's language (whatever the reference's has), where its first
  // variant stands.
  template <class Visit>
  void ForEachFromReference(std::string_view section, const Visit& visit) {
    if (!LF::RulesOf(LF::SectionKindOf(section)).holdsTexts) return;
    const std::string obsolete = LF::RetiredSectionFor(section);
    const auto take = [&](std::string_view key) {
      if (!LF::IsTranslationUnit(section, key)) return;
      if (FileHas(section, key)) {
        ++counts_.kept;
      } else if (const auto old = file_.FindEntry(obsolete, key, &obsoleteCursor_)) {
        ++counts_.restored;
        visit(old->key, old->value);
      } else {
        ++counts_.added;
        visit(key, std::string_view());
      }
    };
    std::unordered_set<std::string> pluralTexts;  // lower-cased identifiers done
    reference_.ForEachKey(section, [&](std::string_view key, std::string_view) {
      const auto variant = LF::PluralVariantOf(section, key);
      if (!variant) return take(key);
      if (!pluralTexts.insert(LowerCase(variant->id)).second) return;
      for (const LF::PluralCategory category : used_) take(LF::FormatFreeStringKey(variant->id, category));
    });
  }

  // The keys of a window or context section of the file that the
  // reference's section of that name lacks, counted, with their texts.
  template <class Visit>
  void ForEachObsoleted(std::string_view section, const Visit& visit) {
    if (!FollowsReference(section) || !reference_.HasSection(section)) return;
    file_.ForEachKey(section, [&](std::string_view key, std::string_view value) {
      if (Wanted(section, key)) return;
      ++counts_.obsoleted;
      visit(key, value);
    });
  }

  // Whether an entry line of the current section goes.
  bool Drops(std::string_view key) {
    if (section_.kind == SectionKind::Retired) return Restored(section_.base, key) || Superseded(section_.base, key);
    return FollowsReference(section_.kind) && reference_.HasSection(section_.name) && !Wanted(section_.name, key);
  }

  // Whether the file needs the key of a section that holds texts: the
  // reference has it, or it is a variant of one of the reference's plural
  // texts of a category the file's language uses (a Polish file's
  // "[few]", which an English reference lacks; no Chinese "[one]").
  bool Wanted(std::string_view section, std::string_view key) {
    if (!LF::IsTranslationUnit(section, key)) return false;
    if (const auto variant = LF::PluralVariantOf(section, key)) {
      return std::find(used_.begin(), used_.end(), variant->category) != used_.end() &&
             std::any_of(LF::kPluralCategories.begin(), LF::kPluralCategories.end(), [&](LF::PluralCategory c) {
               return ReferenceHas(section, LF::FormatFreeStringKey(variant->id, c));
             });
    }
    return ReferenceHas(section, key);
  }

  // The key of [Obsolete:<base>] goes back into base.
  bool Restored(std::string_view base, std::string_view key) { return Wanted(base, key) && !FileHas(base, key); }
  // The key of [Obsolete:<base>] gives way to the text base loses now.
  bool Superseded(std::string_view base, std::string_view key) {
    return FollowsReference(base) && reference_.HasSection(base) && FileHas(base, key) && !Wanted(base, key);
  }

  // True when the current [Obsolete:...] section loses every key it has
  // and gains none: it then goes altogether.
  bool LosesEverything() {
    bool losesAll = true, any = false;
    file_.ForEachKey(section_.name, [&](std::string_view key, std::string_view) {
      any = true;
      losesAll = losesAll && (Restored(section_.base, key) || Superseded(section_.base, key));
    });
    losesAll = losesAll && any;
    if (!losesAll || !FollowsReference(section_.base) || !reference_.HasSection(section_.base)) {
      return losesAll;
    }
    bool gains = false;
    file_.ForEachKey(section_.base, [&](std::string_view key, std::string_view) {
      gains = gains || !ReferenceHas(section_.base, key);
    });
    return !gains;
  }

  // True when every key of the current translation-context section moves
  // to [Obsolete:...] and the reference's section brings none: the context
  // is gone from the program, and its section goes altogether.
  bool ContextIsGone() {
    if (!reference_.HasSection(section_.name)) return false;
    bool any = false, losesAll = true;
    file_.ForEachKey(section_.name, [&](std::string_view key, std::string_view) {
      any = true;
      losesAll = losesAll && !ReferenceHas(section_.name, key);
    });
    if (!any || !losesAll) return false;
    bool gains = false;
    reference_.ForEachKey(section_.name, [&](std::string_view key, std::string_view) {
      gains = gains || LF::IsTranslationUnit(section_.name, key);
    });
    return !gains;
  }

  bool FileHas(std::string_view section, std::string_view key) {
    return file_.FindEntry(section, key, &fileCursor_).has_value();
  }
  bool ReferenceHas(std::string_view section, std::string_view key) {
    return reference_.FindEntry(section, key, &referenceCursor_).has_value();
  }

  void Line(std::string_view text, std::string_view end) {
    write_(text);
    write_(end);
    lastEnd_ = end;
    wroteLine_ = true;
  }
  void Header(std::string_view name) {
    if (wroteLine_ && lastEnd_.empty()) write_(kLineEnd);  // the last line had none
    write_("[");
    write_(name);
    write_("]");
    write_(kLineEnd);
    lastEnd_ = kLineEnd;
    wroteLine_ = true;
  }
  void Entry(std::string_view key, std::string_view value) {
    if (lastEnd_.empty()) write_(kLineEnd);
    write_(key);
    write_("=");
    write_(IniDocument::StoredValue(value));
    write_(kLineEnd);
    lastEnd_ = kLineEnd;
    wroteLine_ = true;
  }

  const IniDocument& file_;
  const IniDocument& reference_;
  const OutputSink& write_;
  const std::vector<LF::PluralCategory> used_;  // the plural categories of the file's language
  UpdateCounts counts_;
  Current section_;
  bool inSection_ = false;
  std::vector<IniLineView> held_;
  std::unordered_set<std::string_view, TextHash, TextEqual> seen_;  // the file's sections so far
  std::string_view lastEnd_ = kLineEnd;
  bool wroteLine_ = false;
  IniDocument::Cursor fileCursor_, referenceCursor_, obsoleteCursor_;
};
}  // namespace

UpdateCounts WriteUpdatedText(const IniDocument& file, const IniDocument& reference, const OutputSink& write) {
  return Update(file, reference, write).Run();
}

int MarkChangedSources(IniDocument& document, const IniDocument& previous, const IniDocument& reference) {
  const bool escapes = LF::UsesEscapes(previous), referenceEscapes = LF::UsesEscapes(reference);
  const bool fileEscapes = LF::UsesEscapes(document);
  struct Changed {
    std::string section, key, text;
  };
  std::vector<Changed> changed;
  reference.ForEachSectionName([&](std::string_view section) {
    // A tr() text's source is its key: a changed one is a new key.
    if (LF::SectionKindOf(section) == SectionKind::Context) return;
    reference.ForEachKey(section, [&](std::string_view key, std::string_view value) {
      if (!LF::IsTranslationUnit(section, key)) return;
      const std::optional<std::string> before = previous.Value(section, key);
      if (!before || LF::TextOfValue(*before, escapes) == LF::TextOfValue(value, referenceEscapes)) return;
      const std::optional<std::string> stored = document.Value(section, key);
      const std::string text = stored ? LF::TextOfValue(*stored, fileEscapes).value_or("") : "";
      if (!text.empty()) changed.push_back({std::string(section), std::string(key), text});
    });
  });
  int marked = 0;
  LF::TextWriter writer(document);
  for (const Changed& c : changed) {
    LF::UnitNotes notes = LF::NotesOf(document, c.section, c.key, c.text);
    if (notes.state == LF::UnitState::NeedsReview) continue;
    notes.state = LF::UnitState::NeedsReview;
    writer.Write(LF::StateSectionFor(c.section), c.key, LF::FormatUnitNotes(notes));
    ++marked;
  }
  return marked;
}

void UpdateLanguageFile(const LoadedFile& file, const LoadedFile& reference, const std::string& target,
                        UpdateCounts& counts, ToolContext& context, const IniDocument* previous) {
  if (previous) {
    // The whole text is made first: the texts whose source changed are
    // marked in it.
    const auto make = [&](const IniDocument& current) {
      std::string text;
      counts = WriteUpdatedText(current, reference.document, [&text](std::string_view piece) { text.append(piece); });
      IniDocument updated(std::move(text));
      counts.fuzzy = MarkChangedSources(updated, *previous, reference.document);
      return updated.Bytes();
    };
    std::string bytes = make(file.document);
    if (IsInPlace(file, target) && !IsStandardStream(target) && !counts.Changes()) return;
    SaveLanguageText(
        file, target,
        [&](const IniDocument& current, const OutputSink& write) {
          if (&current != &file.document) bytes = make(current);
          write(bytes);
        },
        context);
    return;
  }
  if (IsInPlace(file, target) && !IsStandardStream(target)) {
    counts = WriteUpdatedText(file.document, reference.document, [](std::string_view) {});
    if (!counts.Changes()) return;
  }
  SaveLanguageText(
      file, target,
      [&](const IniDocument& current, const OutputSink& write) {
        counts = WriteUpdatedText(current, reference.document, write);
      },
      context);
}
