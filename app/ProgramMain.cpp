#include "app/ProgramMain.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ConfiguredSiteAddresses.h"
#include "app/EmbeddedDemoSite.h"
#include "app/Launch.h"
#include "app/ProxySetting.h"
#include "app/RunTimeAddresses.h"
#include "app/SettingsFile.h"
#include "app/SiteCheck.h"
#include "app/SiteProfileFile.h"
#include "platform/drive/Drive.h"
#include "platform/inet/CurlInternetService.h"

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
    case CommandLine::Action::PrintSiteProfile:
      std::fputs(SiteProfileJson(BuiltInSiteProfile()).c_str(), stdout);
      return 0;
    case CommandLine::Action::Run:
    case CommandLine::Action::CheckSite:
      break;
  }

  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const std::string settingsPath = SettingsFilePath(configHome, HomeFolder());
  std::vector<std::string> complaints;
  RunChoices choices{.addresses = ChooseAddresses(line.addresses, ProcessEnvironment, settingsPath,
                                                  ConfiguredSiteAddresses(), complaints)};
  const std::optional<SiteProfile> profile =
      ChooseSiteProfile(line.siteProfile, ProcessEnvironment,
                        ConfigFolder(configHome, HomeFolder()) + "/site.json", complaints);
  choices.proxy = ChooseProxy(ProcessEnvironment, settingsPath, complaints);
  for (const std::string& complaint : complaints) std::fprintf(stderr, "%s\n", complaint.c_str());
  if (!profile) return 2;
  choices.profile = *profile;

  // Lives until the process ends: the program's end does not return here.
  EmbeddedDemoSite demoSite;
  if (!demoSite.ServeIfDemo(choices.addresses)) {
    // The update check will then fail and say so; the user still sees the program's boxes.
    std::fprintf(stderr, "cinevora: cannot serve the demo site: %s\n", demoSite.error().c_str());
  }
  // A proxy elsewhere cannot reach this machine's loopback, where the demo site then is.
  if (demoSite.serving()) {
    UserProxy& proxy = choices.proxy;
    proxy.noProxy += proxy.noProxy.empty() ? "127.0.0.1" : ",127.0.0.1";
  }
  if (line.action == CommandLine::Action::CheckSite) {
    const auto inet = MakeCurlInternetService(CurlOptions{.userProxy = choices.proxy});
    return CheckSite(*inet, choices.addresses, choices.profile, line.checkCategory, std::cout,
                     std::cerr);
  }
  // Qt sees the program name only: every option is ours, and an unknown one was refused above.
  int qtArgc = 1;
  return Launch(qtArgc, argv, choices);
}

}  // namespace cinevora
