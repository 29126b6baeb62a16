// How a grid cell shows a text wider than the cell: cut in the middle, as
// the printouts cut a name, so that the end of a club name (" II", a marker)
// stays in sight.
#include <string>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ui/core/text.h"
#include "ui/internal.h"

namespace pirol {

namespace {

class MiddleCutCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    Cut(opt);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  }

  // The option the table paints the cell with, its text cut.
  QString Shown(const QTableWidget* table, const QModelIndex& index) const {
    QStyleOptionViewItem opt;
    opt.initFrom(table->viewport());
    opt.widget = table;
    opt.font = table->font();
    opt.rect = table->visualRect(index);
    initStyleOption(&opt, index);
    Cut(opt);
    return opt.text;
  }

 private:
  static void Cut(QStyleOptionViewItem& opt) {
    if (!(opt.features & QStyleOptionViewItem::HasDisplay)) return;
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The style keeps this margin on both sides of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).width() - 2 * margin;
    const QFontMetrics fm(opt.font);
    const std::string cut = MiddleCut(opt.text.toStdString(), room, [&fm](const std::string& t) {
      return fm.horizontalAdvance(QString::fromStdString(t));
    });
    opt.text = QString::fromStdString(cut);
    // Cut to fit already; the style must not take off the end after all.
    opt.textElideMode = Qt::ElideNone;
  }
};

}  // namespace

void CutCellsInTheMiddle(QTableWidget* table) { table->setItemDelegate(new MiddleCutCells(table)); }

QString ShownCellText(const QTableWidget* table, int row, int column) {
  const QModelIndex index = table->model()->index(row, column);
  if (auto* cells = dynamic_cast<MiddleCutCells*>(table->itemDelegate()))
    return cells->Shown(table, index);
  return index.data(Qt::DisplayRole).toString();
}

}  // namespace pirol
