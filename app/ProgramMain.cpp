#include "app/ProgramMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ConfiguredSiteAddresses.h"
#include "app/EmbeddedDemoSite.h"
#include "app/Launch.h"
#include "app/RunTimeAddresses.h"
#include "app/SettingsFile.h"
#include "platform/drive/Drive.h"

namespace cinevora {

int ProgramMain(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Refuse:
      std::fputs(line.problem.c_str(), stderr);
      return 2;
    case CommandLine::Action::Run:
      break;
  }

  std::vector<std::string> complaints;
  SiteAddresses addresses = ChooseAddresses(
      line.addresses, ProcessEnvironment,
      SettingsFilePath(std::getenv("XDG_CONFIG_HOME"), HomeFolder()), ConfiguredSiteAddresses(),
      complaints);
  for (const std::string& complaint : complaints) std::fprintf(stderr, "%s\n", complaint.c_str());

  // Lives until the process ends: the program's end does not return here.
  EmbeddedDemoSite demoSite;
  if (!demoSite.ServeIfDemo(addresses)) {
    // The update check will then fail and say so; the user still sees the program's boxes.
    std::fprintf(stderr, "cinevora: cannot serve the demo site: %s\n", demoSite.error().c_str());
  }
  // Qt sees the program name only: every option is ours, and an unknown one was refused above.
  int qtArgc = 1;
  return Launch(qtArgc, argv, addresses);
}

}  // namespace cinevora
