/*
 * Builds the platform services and the Program that uses them, then runs start-up and the message
 * loop. The services are locals declared in dependency order (the internet service, then the
 * toolkit that uses it, then the skin library that uses the toolkit). Destruction runs in reverse
 * order, so each service outlives the ones built on it.
 */
#include "app/Launch.h"

#include "app/SkinInstaller.h"
#include "app/StartUp.h"
#include "platform/drive/Drive.h"
#include "platform/inet/CurlInternetService.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/toolkit/QtToolkit.h"

namespace cinevora {

int Launch(int& argc, char** argv, const RunChoices& choices,
           const std::function<void(Toolkit&)>& afterStartUp) {
  const std::unique_ptr<InternetService> inet =
      MakeCurlInternetService(CurlOptions{.userProxy = choices.proxy});
  QtToolkit toolkit(argc, argv, *inet);
  Drive drive = Drive::ForCurrentUser();
  SkinLibrary skin(toolkit, SkinLibrarySearchFolders(drive));
  Program program{.toolkit = toolkit,
                  .inet = *inet,
                  .skin = skin,
                  .drive = drive,
                  .addresses = choices.addresses,
                  .profile = choices.profile};
  // A failed start has ended the process already; the return is for toolkits whose end returns.
  if (!StartUp(program)) return 1;
  if (afterStartUp) afterStartUp(toolkit);
  // The loop's return value becomes the process's exit code through EndProgram; the return 0 below
  // is reached only if that call returns.
  toolkit.EndProgram(toolkit.RunMessageLoop());
  return 0;
}

}  // namespace cinevora
