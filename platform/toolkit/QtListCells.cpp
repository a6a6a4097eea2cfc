/*
 * Caches the costly parts of drawing a list cell in four bounded hashes: finished pictures by text
 * and look, style size hints by text, text-free backgrounds by look, and elided laid-out texts by
 * text and width. paint builds a Look from the styled option and reuses or makes a picture through
 * Draw, which copies the Beneath background and draws the Fitted text on it. KeepFor runs before
 * any lookup in paint and sizeHint, so a font change empties every hash, and SetCellBackground
 * empties the pictures and backgrounds. Each hash is emptied as a whole once it reaches its limit.
 */
#include "platform/toolkit/QtListCells.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace cinevora {

namespace {

// An option naming no widget falls back to the application's style.
QStyle* StyleOf(const QStyleOptionViewItem& cell) {
  return cell.widget != nullptr ? cell.widget->style() : QApplication::style();
}

}  // namespace

ListCellPainter::ListCellPainter(QObject* parent) : QStyledItemDelegate(parent) {}

// An equal colour returns early and keeps the caches; sizes and laid-out texts do not depend on
// the background, so they stay.
void ListCellPainter::SetCellBackground(const QColor& colour) {
  if (colour == cellBackground_) return;
  cellBackground_ = colour;
  pictures_.clear();
  grounds_.clear();
}

// Fitted lays out in font_, so this must have run for the cell's font before it; font_ is mutable
// because const paint and sizeHint call this.
void ListCellPainter::KeepFor(const QFont& font) const {
  if (font == font_) return;
  pictures_.clear();
  sizes_.clear();
  grounds_.clear();
  fits_.clear();
  font_ = font;
}

QSize ListCellPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  KeepFor(cell.font);
  if (const auto it = sizes_.constFind(cell.text); it != sizes_.constEnd()) return *it;
  // Emptying before the insert caps the hash: with 96 texts kept, a 97th leaves only itself.
  if (sizes_.size() >= MAX_PICTURES) sizes_.clear();
  return *sizes_.insert(cell.text, QStyledItemDelegate::sizeHint(option, index));
}

// The returned reference lives only until the next insert or clear; Draw copies it at once. A
// 200x20 cell at ratio 1.5 gets 300x30 device pixels, shown as 200x20.
const QPixmap& ListCellPainter::Beneath(const QStyleOptionViewItem& option, const Ground& ground) const {
  if (const auto it = grounds_.constFind(ground); it != grounds_.constEnd()) return *it;
  if (grounds_.size() >= MAX_GROUNDS) grounds_.clear();
  QPixmap picture(option.rect.size() * ground.pixelRatio);
  picture.setDevicePixelRatio(ground.pixelRatio);
  picture.fill(cellBackground_);
  QStyleOptionViewItem cell = option;
  cell.rect.moveTopLeft(QPoint(0, 0));
  // Without text, the style draws only background, selection and focus frame, at the picture's
  // origin.
  cell.text.clear();
  QPainter painter(&picture);
  StyleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, cell.widget);
  painter.end();
  return *grounds_.insert(ground, picture);
}

// The elide mode is not part of the key.
const QStaticText& ListCellPainter::Fitted(const QString& text, Qt::TextElideMode mode, int width) const {
  const Fit fit{text, width};
  if (const auto it = fits_.constFind(fit); it != fits_.constEnd()) return *it;
  if (fits_.size() >= MAX_FITS) fits_.clear();
  QStaticText layout(QFontMetrics(font_).elidedText(text, mode, width));
  layout.setTextFormat(Qt::PlainText);
  layout.prepare(QTransform(), font_);
  return *fits_.insert(fit, layout);
}

QPixmap ListCellPainter::Draw(const QStyleOptionViewItem& cell, const Look& look) const {
  QPixmap picture = Beneath(cell, look.ground);
  if (look.text.isEmpty()) return picture;

  // The text's place, colour and ellipsis as the style gives them to a plain text cell.
  const int margin = StyleOf(cell)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
  // With a metric of 2 the margin is 3, so a 100-wide cell gives text 94 pixels from x 3.
  const QRect area = QRect(QPoint(0, 0), cell.rect.size()).adjusted(margin, 0, -margin, 0);
  // The background alone is returned when no text or width is left.
  if (area.width() <= 0) return picture;
  QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
  const QColor colour =
      cell.palette.color(group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
  const QStaticText& layout = Fitted(look.text, cell.textElideMode, area.width());
  const QSize size = layout.size().toSize();
  const QRect placed =
      QStyle::alignedRect(cell.direction, QStyle::visualAlignment(cell.direction, cell.displayAlignment),
                          QSize(std::min(size.width(), area.width()), size.height()), area);
  QPainter painter(&picture);  // the copy of the cell beneath becomes this picture's own here
  painter.setFont(cell.font);
  painter.setPen(colour);
  painter.drawStaticText(placed.topLeft(), layout);
  return picture;
}

void ListCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (option.rect.isEmpty()) return;  // a column of width 0 (the address) shows nothing
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  KeepFor(cell.font);
  if (pictures_.size() >= MAX_PICTURES) pictures_.clear();
  // Without a device, ratio 1 is used; the ratio is in the key, so another screen's ratio draws
  // afresh.
  const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  // The palette's cacheKey changes with its colours, so re-colouring gives new keys.
  const Look look{cell.text, {cell.rect.size(), static_cast<int>(cell.state), cell.palette.cacheKey(), pixelRatio}};
  auto it = pictures_.constFind(look);
  if (it == pictures_.constEnd()) it = pictures_.insert(look, Draw(cell, look));
  painter->drawPixmap(cell.rect.topLeft(), *it);
}

}  // namespace cinevora
