#pragma once
// The program as the desktop starts it: the command line, the addresses, the embedded demo site
// and the launch.

namespace cinevora {

// Handles --help, --version and a refused command line before anything of the GUI starts (exit
// code 0, 0 and 2), chooses the addresses (complaints about ignored values go to stderr), serves
// the demo site when the addresses are the demo defaults, and launches the program with only the
// program name on Qt's command line. Returns the exit code for the cases that return. Main
// thread; call once.
int ProgramMain(int argc, char** argv);

}  // namespace cinevora
