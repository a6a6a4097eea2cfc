/*
 * Reads one cell of the main window's movie list, from whichever row is currently selected.
 */
#include "details/SelectedMovie.h"

#include "program/MovieList.h"

namespace cinevora {

Text SelectedMovieCell(Toolkit& toolkit, int column) {
  const int row = toolkit.ListSelection(MAIN_WINDOW, MOVIE_LIST);
  return toolkit.ListGetCell(MAIN_WINDOW, MOVIE_LIST, row, column);
}

}  // namespace cinevora
