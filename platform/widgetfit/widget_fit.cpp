#include "widget_fit.h"

#include <map>
#include <set>
#include <tuple>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QApplication>
#include <QCoreApplication>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTabBar>
#include <QTextLayout>
#include <QToolButton>


namespace WidgetFit {

namespace {

// The text as shown: "&&" is "&", a single "&" marks the access key.
QString WithoutAccessKeys(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// Whether a font, or a font it falls back to, has a glyph for the
// character. Asked per character, and remembered per font.
bool Drawable(const QFont& font, char32_t c) {
  static std::map<std::pair<QString, char32_t>, bool> known;
  const auto key = std::make_pair(font.key(), c);
  if (auto it = known.find(key); it != known.end()) return it->second;
  QTextLayout layout(QString::fromUcs4(&c, 1), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  bool drawable = true;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (quint32 glyph : run.glyphIndexes()) drawable = drawable && glyph != 0;
  }
  known.emplace(key, drawable);
  return drawable;
}

std::string MissingCharacters(const QString& text, const QFont& font) {
  QString missing;
  for (char32_t c : text.toUcs4()) {
    if (c < 0x20 || c == 0x7F || QChar::isSpace(c)) continue;
    if (!Drawable(font, c) && !missing.contains(QString::fromUcs4(&c, 1))) missing += QString::fromUcs4(&c, 1);
  }
  return missing.toStdString();
}

class ReportBuilder {
 public:
  explicit ReportBuilder(QWidget* window) : window_(window) {}

  std::vector<Finding> Run() {
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;  // pages not shown are not laid out
      if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        MenuBar(bar);
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        Label(label);
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        PushButton(button);
      } else if (auto* other = qobject_cast<QAbstractButton*>(widget)) {
        Button(other);
      } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        Group(group);
      } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        TabBar(tabs);
      } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        Header(header);
      } else {
        ItemTexts(widget);
      }
    }
    return std::move(found_);
  }

 private:

  // Texts that scroll or wrap rather than being cut: only their
  // characters are checked. An edit's placeholder text does not scroll.
  void ItemTexts(QWidget* widget) {
    std::vector<QString> texts;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      if (!qobject_cast<QComboBox*>(edit->parentWidget())) texts.push_back(edit->text());
      if (edit->text().isEmpty()) Placeholder(edit);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
      texts.push_back(plain->toPlainText());
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
      texts.push_back(rich->toPlainText());
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      texts.push_back(combo->currentText());
      for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i));
    } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
          if (const QTableWidgetItem* cell = table->item(row, column)) texts.push_back(cell->text());
        }
      }
    }
    for (const QString& text : texts) {
      const std::string missing = MissingCharacters(text, widget->font());
      if (!missing.empty()) {
        found_.push_back({Finding::Problem::Undrawable, widget, nullptr, {}, text.toStdString(), 0, 0, missing});
      }
    }
  }

  void Placeholder(QLineEdit* edit) {
    const QString text = edit->placeholderText();
    if (text.isEmpty()) return;
    // The text area as QLineEdit lays it out: the style's contents
    // rectangle, less the edit's text margins and its own two pixels a side.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int kEditMargin = 2;
    const int available = area.width() - margins.left() - margins.right() - 2 * kEditMargin;
    Check(edit, nullptr, "placeholder", text, edit->font(), edit->fontMetrics().horizontalAdvance(text), available);
  }

  // Checks one text: its characters, and whether `needed` pixels of it
  // fit into `available` and inside the widget's parent.
  void Check(const QWidget* widget, const QAction* action, const std::string& item, const QString& text,
             const QFont& font, int needed, int available) {
    if (text.isEmpty()) return;
    // A parent cuts what lies beyond its edge.
    if (const QWidget* parent = widget->parentWidget(); parent && !widget->isWindow()) {
      const int room = parent->rect().right() - widget->geometry().left() + 1;
      if (room < available) available = room;
    }
    if (needed > available) {
      found_.push_back({Finding::Problem::Clipped, widget, action, item, text.toStdString(), needed, available, {}});
    }
    const std::string missing = MissingCharacters(text, font);
    if (!missing.empty()) {
      found_.push_back({Finding::Problem::Undrawable, widget, action, item, text.toStdString(), 0, 0, missing});
    }
  }

  void Label(QLabel* label) {
    if (label->wordWrap()) {
      // A wrapped label runs out of height instead.
      Check(label, nullptr, {}, label->text(), label->font(), label->heightForWidth(label->width()),
            label->height());
      return;
    }
    Check(label, nullptr, {}, label->text(), label->font(), label->sizeHint().width(), label->width());
  }

  void PushButton(QPushButton* button) {
    // The style's own size hint widens short texts to a minimum; what the
    // text needs is its width and the button's margins and frame.
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int text = button->fontMetrics().horizontalAdvance(WithoutAccessKeys(button->text()));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    Check(button, nullptr, {}, button->text(), button->font(), text + icon + frame, button->width());
  }

  void Button(QAbstractButton* button) {
    // Check and radio boxes, tool buttons: their size hint is what the text
    // and the mark beside it need.
    if (button->text().isEmpty() || button->objectName() == QLatin1String("qt_menubar_ext_button")) return;
    Check(button, nullptr, {}, button->text(), button->font(), button->sizeHint().width(),
          button->width());
  }

  void Group(QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    Check(group, nullptr, {}, group->title(), group->font(), label.right() + 1, group->width());
  }

  void TabBar(QTabBar* bar) {
    // Tabs that do not fit scroll out of sight behind the bar's arrows.
    int visibleRight = bar->width();
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) {
      if (arrow->isVisibleTo(bar)) visibleRight = std::min(visibleRight, arrow->geometry().left());
    }
    for (int i = 0; i < bar->count(); ++i) {
      const QRect tab = bar->tabRect(i);
      const int shown = std::min(tab.right() + 1, visibleRight) - std::max(tab.left(), 0);
      Check(bar, nullptr, "tab " + std::to_string(i), bar->tabText(i), bar->font(), tab.width(), std::max(shown, 0));
    }
  }

  void Header(QHeaderView* header) {
    if (!header->model() || header->isHidden()) return;
    const QStyle* style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int viewWidth = header->orientation() == Qt::Horizontal ? header->viewport()->width()
                                                                  : header->viewport()->height();
    for (int i = 0; i < header->count(); ++i) {
      if (header->isSectionHidden(i)) continue;
      const QString text = header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString();
      const int start = header->sectionViewportPosition(i);
      // A section is cut by the next one (its own size) or by the view's edge.
      const int room = std::min(header->sectionSize(i), viewWidth - start);
      // The label starts a margin in (a centred one in the middle) and is
      // clipped, not shortened, at the section's edge.
      const auto alignment = header->model()->headerData(i, header->orientation(), Qt::TextAlignmentRole);
      const bool centred = (alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment()) &
                           Qt::AlignHCenter;
      Check(header, nullptr, "section " + std::to_string(i), text, header->font(),
            header->fontMetrics().horizontalAdvance(text) + (centred ? 0 : margin), room);
    }
  }

  void MenuBar(QMenuBar* bar) {
    // Items that do not fit go behind the bar's "»" button.
    int visibleRight = bar->width();
    for (const QToolButton* more : bar->findChildren<QToolButton*>()) {
      if (more->isVisibleTo(bar)) visibleRight = std::min(visibleRight, more->geometry().left());
    }
    for (QAction* action : bar->actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      const QRect item = bar->actionGeometry(action);
      const int shown = item.isValid() ? std::min(item.right() + 1, visibleRight) - item.left() : 0;
      Check(bar, action, {}, action->text(), bar->font(),
            std::max(item.width(), 1), std::max(shown, 0));
    }
  }

  QWidget* window_;
  std::vector<Finding> found_;
};

}  // namespace

std::vector<Finding> Report(QWidget* window) {
  if (!window) return {};
  return ReportBuilder(window).Run();
}

void SettleLayouts() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

std::vector<Finding> ReportEveryPage(QWidget* window, const PageShown& onPage) {
  if (!window) return {};
  std::vector<Finding> all;
  std::set<std::tuple<const QWidget*, std::string, std::string, Finding::Problem>> seen;
  const auto add = [&] {
    for (Finding& fit : Report(window)) {
      if (seen.emplace(fit.Widget, fit.Item, fit.Text, fit.What).second) all.push_back(std::move(fit));
    }
  };
  SettleLayouts();
  add();
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    const int shownBefore = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QApplication::processEvents();
      SettleLayouts();
      if (onPage) onPage(tabs, page);
      add();
    }
    tabs->setCurrentIndex(shownBefore);
  }
  QApplication::processEvents();
  return all;
}

std::string Describe(const Finding& fit) {
  return Describe(fit, fit.Widget ? fit.Widget->objectName().toStdString() : std::string("?"));
}

std::string Describe(const Finding& fit, const std::string& where) {
  const std::string at = fit.Item.empty() ? where : where + " " + fit.Item;
  if (fit.What == Finding::Problem::Clipped) {
    return at + ": \"" + fit.Text + "\" is cut: it needs " + std::to_string(fit.Needed) + " px, has " +
           std::to_string(fit.Available) + " px";
  }
  return at + ": \"" + fit.Text + "\" has characters its font cannot draw: " + fit.Missing;
}

}  // namespace WidgetFit
