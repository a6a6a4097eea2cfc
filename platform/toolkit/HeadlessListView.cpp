// HeadlessToolkit: the list view's rows, cells and selection.

#include "platform/toolkit/HeadlessToolkit.h"

namespace cinevora {

// --- List view -----------------------------------------------------------------------------------

void HeadlessToolkit::ListDeleteAllRows(std::string_view window, std::string_view list) {
  std::lock_guard lock(mutex_);
  if (Control* c = Find(window, list, {ControlKind::ListView})) {
    // The selection is reset to -1 together with the rows, because any old index would now point
    // past the end.
    c->rows.clear();
    c->selection = -1;
  }
}

int HeadlessToolkit::ListAppendRow(std::string_view window, std::string_view list) {
  std::lock_guard lock(mutex_);
  Control* c = Find(window, list, {ControlKind::ListView});
  if (c == nullptr) return -1;
  // Each new row gets one empty cell per defined column, so a list with 3 columns gets cells 0 to
  // 2. The returned index is the new size minus one, which is 0 for the first row, and -1 when
  // there is no such list.
  c->rows.emplace_back(c->definition.columns.size());
  return static_cast<int>(c->rows.size()) - 1;
}

int HeadlessToolkit::ListRowCount(std::string_view window, std::string_view list) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, list, {ControlKind::ListView});
  return c ? static_cast<int>(c->rows.size()) : 0;
}

void HeadlessToolkit::ListSetCell(std::string_view window, std::string_view list, int row, int column,
                                  const Text& text) {
  std::lock_guard lock(mutex_);
  Control* c = Find(window, list, {ControlKind::ListView});
  // Out-of-range rows and columns are ignored rather than growing the list. A row has cells only
  // for the columns its definition had when the row was appended.
  if (c == nullptr || row < 0 || row >= static_cast<int>(c->rows.size())) return;
  auto& cells = c->rows[static_cast<std::size_t>(row)];
  if (column < 0 || column >= static_cast<int>(cells.size())) return;
  cells[static_cast<std::size_t>(column)] = text;
}

Text HeadlessToolkit::ListGetCell(std::string_view window, std::string_view list, int row, int column) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, list, {ControlKind::ListView});
  if (c == nullptr || row < 0 || row >= static_cast<int>(c->rows.size())) return Text();
  const auto& cells = c->rows[static_cast<std::size_t>(row)];
  if (column < 0 || column >= static_cast<int>(cells.size())) return Text();
  return cells[static_cast<std::size_t>(column)];
}

int HeadlessToolkit::ListSelection(std::string_view window, std::string_view list) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, list, {ControlKind::ListView});
  // -1 means no selection, and a missing list also reads as -1.
  return c ? c->selection : -1;
}

void HeadlessToolkit::ListSelect(std::string_view window, std::string_view list, int row) {
  std::lock_guard lock(mutex_);
  Control* c = Find(window, list, {ControlKind::ListView});
  // -1 is accepted and clears the selection. A value below -1 or past the last row is ignored, so
  // the old selection stays.
  if (c == nullptr || row < -1 || row >= static_cast<int>(c->rows.size())) return;
  c->selection = row;
}

}  // namespace cinevora
