#pragma once
// The skin's style sheet, shown without re-polishing the whole application.
//
// Qt re-polishes every widget of the application whenever the application style sheet changes,
// whatever its rules reach. So the application sheet is written once, for the first skin shown;
// what is shown after that (a tint, another skin) goes as a style sheet of their own onto the few
// widgets the sheet's colour rules reach: scroll bars, edit boxes and message boxes (a message
// box's sheet reaches its labels and buttons). Widgets made later get it when they are polished,
// before they are first shown. A widget that has a style sheet of its own (the program's edit
// boxes) is left alone: its own sheet outranks the application's anyway.

#include <QString>

namespace cinevora {

// Shows `sheet`, a whole skin sheet (see ApplicationStyleSheet), on every widget of the
// application, those open and those made later; the same sheet again changes nothing. Needs a
// QApplication; UI thread only.
void ShowSkinSheet(const QString& sheet);

}  // namespace cinevora
