/*
 * Shows two kinds of header bar on the same Qt view, whose sections are the columns of a model
 * without rows. THeader edits those columns through a string list built on a set of line
 * functions. THeaderControl keeps its sections as collection items, and a change to one leads to
 * ShowSections, which brings the view in line with the whole collection.
 */
#include "headers.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include "published.h"
#include "widgetstrings.h"

namespace {
// A header bar needs a model for its sections: an empty table whose column
// titles are the section texts.
QHeaderView* NewHeaderBar() {
  auto* view = new QHeaderView(Qt::Horizontal);
  // The view does not take ownership of a model set on it, so the model is made its child and goes
  // when it goes.
  view->setModel(new QStandardItemModel(0, 0, view));
  view->setSectionsClickable(true);
  view->setStretchLastSection(false);
  return view;
}

QAbstractItemModel& SectionModel(const QHeaderView& view) { return *view.model(); }

QString SectionText(const QHeaderView& view, int i) {
  return SectionModel(view).headerData(i, Qt::Horizontal).toString();
}

void SetSectionText(QHeaderView& view, int i, const QString& text) {
  // Unchanged text returns before the width check, so a section that was made narrower than its
  // text is not widened again by it.
  if (SectionText(view, i) == text) return;
  SectionModel(view).setHeaderData(i, Qt::Horizontal, text);
  // A longer text (another language) widens its section rather than being
  // cut by the next one; a shorter one keeps the width.
  if (view.sectionSize(i) < view.sectionSizeHint(i)) view.resizeSection(i, view.sectionSizeHint(i));
}

// The functions a string list needs to use the header as its lines: count, read, replace, insert,
// delete and clear. Line i is column i of the model, which holds the text.
TWidgetLines<QHeaderView> HeaderSectionLines() {
  return {
      [](const QHeaderView& view) { return SectionModel(view).columnCount(); },
      SectionText,
      [](QHeaderView& view, int i, const QString& s) { SetSectionText(view, i, s); },
      [](QHeaderView& view, int i, const QString& s) {
        // The column has to exist before its text can be set and its width measured.
        SectionModel(view).insertColumn(i);
        SetSectionText(view, i, s);
        // A new section is as wide as its text; the last one also takes
        // whatever room is left.
        view.resizeSection(i, view.sectionSizeHint(i));
      },
      [](QHeaderView& view, int i) { SectionModel(view).removeColumn(i); },
      [](QHeaderView& view) { SectionModel(view).removeColumns(0, SectionModel(view).columnCount()); },
  };
}
}  // namespace

// ---- THeader ------------------------------------------------------------------

const TClassInfo& THeader::StaticClass() {
  static const TClassInfo info = ClassDef<THeader>("THeader").WithProps({
      Published::Object<THeader, TStrings>("Sections", &THeader::Sections, &THeader::SetSections),
  });
  return info;
}

THeader::THeader(TComponent* owner) : TWinControl(owner, NewHeaderBar()) {
  // Overrides the setting made in NewHeaderBar, so here the last section fills the rest of the
  // bar.
  View()->setStretchLastSection(true);
  sections_ = std::make_unique<TWidgetStringsOf<QHeaderView>>(View(), HeaderSectionLines());
}

THeader::~THeader() = default;

QHeaderView* THeader::View() const { return WidgetAs<QHeaderView>(); }

void THeader::SetSections(TStrings* sections) { sections_->Assign(sections); }

int THeader::SectionWidth(int index) const {
  QHeaderView* view = View();
  // The index is checked against the view's own count, and a missing view also gives 0.
  return view && index >= 0 && index < view->count() ? view->sectionSize(index) : 0;
}

void THeader::SetSectionWidth(int index, int width) {
  if (QHeaderView* view = View(); view && index >= 0 && index < view->count()) view->resizeSection(index, width);
}

// ---- THeaderControl -------------------------------------------------------------

const TClassInfo& THeaderSection::StaticClass() {
  static const TClassInfo info = ClassDef<THeaderSection>("THeaderSection").WithProps({
      Published::String<THeaderSection>("Text", &THeaderSection::Text, &THeaderSection::SetText),
      Published::Integer<THeaderSection>("Width", &THeaderSection::Width, &THeaderSection::SetWidth),
  });
  return info;
}

// Ready is called in the body, when text_ and width_ already have their starting values, so the
// section can be shown as empty and 50 pixels wide.
THeaderSection::THeaderSection(TCollection* collection) : TShownItem(collection) { Ready(); }

void THeaderSection::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed();
}

void THeaderSection::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  Changed();
}

const TClassInfo& THeaderControl::StaticClass() {
  static const TClassInfo info = ClassDef<THeaderControl>("THeaderControl").WithProps({
      Published::Object<THeaderControl, THeaderSections>("Sections", &THeaderControl::Sections,
                                                         &THeaderControl::SetSections),
  });
  return info;
}

THeaderControl::THeaderControl(TComponent* owner) : TWinControl(owner, NewHeaderBar()) {
  // The callback captures this and may run before sections_ is assigned; ShowSections returns
  // early in that case.
  sections_ = std::make_unique<THeaderSections>(this, [this] { ShowSections(); });
}

THeaderControl::~THeaderControl() = default;

QHeaderView* THeaderControl::View() const { return WidgetAs<QHeaderView>(); }

void THeaderControl::SetSections(THeaderSections* sections) { sections_->Assign(sections); }

void THeaderControl::ShowSections() {
  QHeaderView* view = View();
  if (!view || !sections_) return;
  QAbstractItemModel& model = SectionModel(*view);
  const int count = sections_->ReadyCount();
  // Surplus columns are cut from the end, whichever section was removed. With A, B, C and B
  // deleted, the third column goes and the loop below writes C's text and width into the second.
  if (model.columnCount() > count) model.removeColumns(count, model.columnCount() - count);
  if (model.columnCount() < count) model.insertColumns(model.columnCount(), count - model.columnCount());
  for (int i = 0; i < count; ++i) {
    const THeaderSection* section = sections_->Items(i);
    SetSectionText(*view, i, QString::fromStdString(section->Text()));
    // Must follow the text: SetSectionText may widen the section to fit, and the item's own width
    // has the last word. A section of width 50 whose text needs 80 goes to 80 and back to 50.
    if (view->sectionSize(i) != section->Width()) view->resizeSection(i, section->Width());
  }
}
