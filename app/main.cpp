// Cinevora: a desktop catalogue of one movie download site.
#include "app/ProgramMain.h"

int main(int argc, char** argv) { return cinevora::ProgramMain(argc, argv); }
