#pragma once
// The program as the desktop starts it: the command line, the addresses, the embedded demo site
// and the launch.

namespace cinevora {

// Handles --help, --version, --print-site-profile and a refused command line before anything of the
// GUI starts (exit code 0, 0, 0 and 2), chooses the addresses, the site profile and the proxy
// (complaints about ignored values go to stderr; a site profile file given on the command line that
// fails gives exit code 2), serves the demo site when the addresses are the demo defaults, then
// runs the site check (--check-site, exit code 0 or 1, no display needed) or launches the program
// with only the program name on Qt's command line. Returns the exit code for the cases that return.
// Main thread; call once.
int ProgramMain(int argc, char** argv);

}  // namespace cinevora
