/*
 * Starts a category run: claims a new generation, recolours the list, shows the loading labels,
 * tints the skin and hands a copy of the entry to CategoryScraper on a worker.
 */
#include "catalogue/CategoryClick.h"

#include "catalogue/CategoryScraper.h"
#include "platform/skin/SkinLibrary.h"
#include "program/MovieList.h"

namespace cinevora {

void CategoryClick(Program& program, const CategoryEntry& entry) {
  Toolkit& toolkit = program.toolkit;
  // The incremented value becomes this run's number; any older worker that compares its own number
  // against it now sees a mismatch and stops.
  const std::uint64_t generation = ++program.CategoryGeneration;

  toolkit.SetListBackgroundColour(MAIN_WINDOW, MOVIE_LIST, entry.listColour);
  toolkit.SetListTextBackgroundColour(MAIN_WINDOW, MOVIE_LIST, entry.listColour);
  toolkit.SetListTextColour(MAIN_WINDOW, MOVIE_LIST, kWhite);
  toolkit.SetVisible(MAIN_WINDOW, SPINNER_LABEL, true);
  toolkit.SetVisible(MAIN_WINDOW, STATUS_LABEL, true);

  program.skin.AdjustHSV(entry.hue, entry.saturation, entry.brightness);
  if (program.skin.Failed()) return;

  // The entry is copied: the worker must not depend on where the caller keeps it.
  toolkit.StartThread(
      [&program, entry, generation] { CategoryScraper(program, entry, generation); });
}

}  // namespace cinevora
