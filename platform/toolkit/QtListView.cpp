// QtToolkit: the list view's style sheet, rows, cells and selection.

#include "platform/toolkit/QtListCells.h"
#include "platform/toolkit/QtText.h"
#include "platform/toolkit/QtToolkitInternals.h"

namespace cinevora {

namespace {

// Each cell keeps the exact bytes it was given here; the shown text is only their rendering.
constexpr int CELL_TEXT_ROLE = Qt::UserRole;

}  // namespace

// The list's item delegate must be a ListCellPainter; the static_cast does not check it.
void QtToolkit::Control::ApplyListColours() const {
  // A palette change only repaints the list; a new style sheet would re-polish and lay it out.
  listColours->Set(state.textColour, state.backgroundColour);
  static_cast<ListCellPainter*>(list()->itemDelegate())->SetCellBackground(ToQColor(textBackgroundColour));
}

// --- List view -----------------------------------------------------------------------------------

void QtToolkit::ListDeleteAllRows(std::string_view window, std::string_view list) {
  // Unknown windows, lists or other control kinds do nothing.
  OnUi([&] {
    if (Control* c = Find(window, list, {ControlKind::ListView})) c->list()->clear();
  });
}

// Returns the new row's index, or -1 when the list is not found.
int QtToolkit::ListAppendRow(std::string_view window, std::string_view list) {
  return OnUi([&] {
    Control* c = Find(window, list, {ControlKind::ListView});
    if (c == nullptr) return -1;
    QTreeWidget* tree = c->list();
    tree->addTopLevelItem(new QTreeWidgetItem);
    return tree->topLevelItemCount() - 1;
  });
}

int QtToolkit::ListAppendRows(std::string_view window, std::string_view list,
                              const std::vector<std::vector<Text>>& rows) {
  // The base implementation runs inside one UI-thread call, so its per-row operations run directly
  // rather than each crossing threads.
  return OnUi([&] { return Toolkit::ListAppendRows(window, list, rows); });
}

// 0 for an unknown list.
int QtToolkit::ListRowCount(std::string_view window, std::string_view list) {
  return OnUi([&] {
    const Control* c = Find(window, list, {ControlKind::ListView});
    return c ? c->list()->topLevelItemCount() : 0;
  });
}

void QtToolkit::ListSetCell(std::string_view window, std::string_view list, int row, int column, const Text& text) {
  OnUi([&] {
    Control* c = Find(window, list, {ControlKind::ListView});
    if (c == nullptr || column < 0 || column >= c->list()->columnCount()) return;
    if (QTreeWidgetItem* item = c->list()->topLevelItem(row)) {
      // The exact bytes are stored beside the converted text so ListGetCell returns them
      // unchanged.
      item->setData(column, CELL_TEXT_ROLE, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
      item->setText(column, ToQString(text));
    }
  });
}

// Returns empty Text for an unknown list, a column outside 0..columnCount-1, a missing row, or a
// cell never set.
Text QtToolkit::ListGetCell(std::string_view window, std::string_view list, int row, int column) {
  return OnUi([&] {
    const Control* c = Find(window, list, {ControlKind::ListView});
    if (c == nullptr || column < 0 || column >= c->list()->columnCount()) return Text();
    const QTreeWidgetItem* item = c->list()->topLevelItem(row);
    return item ? item->data(column, CELL_TEXT_ROLE).toByteArray().toStdString() : Text();
  });
}

int QtToolkit::ListSelection(std::string_view window, std::string_view list) {
  return OnUi([&] {
    const Control* c = Find(window, list, {ControlKind::ListView});
    if (c == nullptr) return -1;
    int first = -1;
    // Selected items are not ordered by row, so the lowest row is taken; -1 when nothing is
    // selected.
    for (QTreeWidgetItem* item : c->list()->selectedItems()) {
      const int row = c->list()->indexOfTopLevelItem(item);
      if (first == -1 || row < first) first = row;
    }
    return first;
  });
}

void QtToolkit::ListSelect(std::string_view window, std::string_view list, int row) {
  OnUi([&] {
    Control* c = Find(window, list, {ControlKind::ListView});
    if (c == nullptr) return;
    // -1 clears the selection; an out-of-range row does nothing, and any other row becomes
    // current.
    if (row == -1) {
      c->list()->clearSelection();
    } else if (QTreeWidgetItem* item = c->list()->topLevelItem(row)) {
      c->list()->setCurrentItem(item);
    }
  });
}

}  // namespace cinevora
