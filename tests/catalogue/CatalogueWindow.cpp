/*
 * Builds the MainWindow definition the catalogue tests load: a three-column list view, two hidden
 * labels sized 128 by 24, and one 250-by-62 button per CategoryTable entry, each wired to
 * CategoryClick.
 */
#include "CatalogueWindow.h"

#include "catalogue/CategoryClick.h"
#include "program/MovieList.h"

namespace cinevora::test {

WindowDefinition CatalogueWindow(Program& program) {
  WindowDefinition window;
  window.name = MAIN_WINDOW;
  window.outerWidth = 764;
  window.outerHeight = 632;
  ControlDefinition list;
  list.kind = ControlKind::ListView;
  list.name = MOVIE_LIST;
  list.left = 2;
  list.top = 212;
  list.width = 753;
  list.height = 341;
  // The address column has width 0, yet its cells still hold each row's link, which the tests read
  // back with ListGetCell.
  list.columns = {{"title", 300}, {"date", 100}, {"address", 0}};
  list.headerVisible = false;
  window.controls.push_back(list);
  for (std::string_view name : {SPINNER_LABEL, STATUS_LABEL}) {
    ControlDefinition label;
    label.kind = ControlKind::Label;
    label.name = name;
    label.width = 128;
    label.height = 24;
    label.visible = false;
    window.controls.push_back(label);
  }
  for (const CategoryEntry& entry : CategoryTable()) {
    ControlDefinition button;
    button.kind = ControlKind::Button;
    button.name = entry.button;
    button.caption = entry.caption;
    button.width = 250;
    button.height = 62;
    // The handler captures both by reference, so at click time it works on the caller's program
    // and the table entry it was built from.
    button.onClick = [&program, &entry] { CategoryClick(program, entry); };
    window.controls.push_back(button);
  }
  return window;
}

}  // namespace cinevora::test
