/*
 * Handles the main window's creation and destruction. Creation runs the update check, tints the
 * skin, registers the spinner font from resources, resets the spinner's first frame and points the
 * spinner label at that font; destruction unregisters the font.
 */
#include "app/MainWindowEvents.h"

#include "app/LoadingSpinner.h"
#include "app/UpdateCheck.h"
#include "platform/skin/SkinLibrary.h"
#include "program/MovieList.h"
#include "program/Program.h"
#include "resources/Resources.h"

namespace cinevora {

void MainWindowCreated(Program& program) {
  program.ExpectedVersion = Text(EXPECTED_VERSION);
  // When the update check fails, creation stops here, before the skin is tinted or the font is
  // registered.
  if (!UpdateCheck(program)) return;

  program.skin.AdjustHSV(120, 90, 40);
  if (program.skin.Failed()) return;

  Toolkit& toolkit = program.toolkit;
  // A failed registration leaves handle 0; the label then gets the system's substitute face.
  program.SpinnerFontHandle = toolkit.AddFontFromMemory(ResourceBytes("SpinnerFont"));
  // Resetting the glyph here means the step timer's first tick draws the first frame.
  program.SpinnerGlyph = FIRST_SPINNER_GLYPH;
  toolkit.SetFontFace(MAIN_WINDOW, SPINNER_LABEL, "Setup");
}

void MainWindowDestroyed(Program& program) {
  program.toolkit.RemoveFont(program.SpinnerFontHandle);
}

}  // namespace cinevora
