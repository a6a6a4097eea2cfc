// Cinevora's own start, for startup_bench: the program's launch with the update check sent to the
// address given as the only argument, or with the demo addresses and the demo site the program
// serves itself for the argument "embedded". Prints "shown" once the message loop has handled the
// window's first events, then ends the process.

#include <QTimer>
#include <cstdio>

#include <string_view>

#include "app/ConfiguredSiteAddresses.h"
#include "app/EmbeddedDemoSite.h"
#include "app/Launch.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup_probe UPDATE_BASE|embedded\n");
    return 2;
  }
  cinevora::SiteAddresses addresses = cinevora::ConfiguredSiteAddresses();
  cinevora::EmbeddedDemoSite demoSite;
  if (std::string_view(argv[1]) == "embedded") {
    addresses = cinevora::DemoDefaultAddresses();
    if (!demoSite.ServeIfDemo(addresses)) return 1;
  } else {
    addresses.updateBase = argv[1];
  }
  int qtArgc = 1;  // Qt sees the program name only
  const cinevora::RunChoices choices{addresses};
  return cinevora::Launch(qtArgc, argv, choices, [](cinevora::Toolkit& toolkit) {
    QTimer::singleShot(0, [&toolkit] {
      std::puts("shown");
      toolkit.EndProgram(0);
    });
  });
}
