#pragma once
// How the movie list draws its cells. Every page of rows a worker hands over repaints the whole
// list, and Qt's item painting lays each visible title out three or four times per repaint (the
// titles are wider than their column, and the ellipsis is found by laying out again): that set
// the pace of a category run. This painter draws a cell once, background, selection, focus frame
// and text exactly as the style draws them, keeps the picture, and puts it back on later repaints
// while nothing the cell looks like has changed. UI thread only.
//
// Each cell is filled with the list's text background first, which the palette has no role for:
// a kept picture covers whatever lies beneath the cell.
//
// A new category re-colours the list and fills it anew: every visible cell is drawn again. What a
// picture is made of is kept apart for that: the laid-out text (its ellipsis found) by text and
// width, whatever the colours, and the cell beneath the text by its look, whatever the text. A
// cell drawn again then costs a copy and the glyphs.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace cinevora {

class ListCellPainter final : public QStyledItemDelegate {
 public:
  explicit ListCellPainter(QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The style's size of the cell, kept per text as well: the list asks for it at every relayout,
  // that is at every page of rows, and the style lays the whole title out to answer.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The colour beneath each cell's selection and text (white until set). A new one lets the kept
  // pictures go, the laid-out texts stay; the palette's colours are told apart by the pictures
  // themselves.
  void SetCellBackground(const QColor& colour);

 private:
  // Everything a cell's picture depends on besides its text, the font, the style and the cell
  // background: what the cell beneath the text looks like.
  struct Ground {
    QSize size;
    int state = 0;
    qint64 palette = 0;
    qreal pixelRatio = 1;
    bool operator==(const Ground&) const = default;
    friend size_t qHash(const Ground& ground, size_t seed = 0) {
      return qHashMulti(seed, ground.size.width(), ground.size.height(), ground.state, ground.palette);
    }
  };
  // Everything a cell's picture depends on, besides the font, the style and the cell background.
  struct Look {
    QString text;
    Ground ground;
    bool operator==(const Look&) const = default;
    friend size_t qHash(const Look& look, size_t seed = 0) { return qHashMulti(seed, look.text, look.ground); }
  };
  // A text laid out for a width.
  struct Fit {
    QString text;
    int width = 0;
    bool operator==(const Fit&) const = default;
    friend size_t qHash(const Fit& fit, size_t seed = 0) { return qHashMulti(seed, fit.text, fit.width); }
  };
  // Lets everything kept go when `font` is not the one it was kept for.
  void KeepFor(const QFont& font) const;
  // Draws the cell into a picture of its size.
  QPixmap Draw(const QStyleOptionViewItem& cell, const Look& look) const;
  // The cell without its text: background, selection and focus frame as the style draws them.
  const QPixmap& Beneath(const QStyleOptionViewItem& cell, const Ground& ground) const;
  // `text` with the ellipsis it needs in `width`, laid out in the kept font.
  const QStaticText& Fitted(const QString& text, Qt::TextElideMode mode, int width) const;

  // The visible cells and a few more: the movie list shows about forty. Once full, the kept
  // pictures (or sizes) are let go together, so texts from the site cannot grow them without
  // bound.
  static constexpr qsizetype MAX_PICTURES = 96;
  // The visible titles and dates of every category, with room to spare: about 1 KB each.
  static constexpr qsizetype MAX_FITS = 512;
  // The looks beneath a text are few: plain, selected, focused, in an active window or not.
  static constexpr qsizetype MAX_GROUNDS = 16;
  QColor cellBackground_ = Qt::white;
  mutable QFont font_;  // everything kept holds for one font; another one starts afresh
  mutable QHash<Look, QPixmap> pictures_;
  mutable QHash<QString, QSize> sizes_;  // by text, bounded as the pictures
  mutable QHash<Ground, QPixmap> grounds_;
  mutable QHash<Fit, QStaticText> fits_;
};

}  // namespace cinevora
