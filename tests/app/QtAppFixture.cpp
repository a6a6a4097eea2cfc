#include "QtAppFixture.h"

#include <memory>

#include "app/ConfiguredSiteAddresses.h"
#include "app/SkinInstaller.h"
#include "app/StartUp.h"
#include "platform/inet/CurlInternetService.h"

namespace cinevora::testing {
namespace {

std::unique_ptr<skintest::ScratchFolder> ownedScratch;
std::unique_ptr<LoopbackServer> ownedServer;

// The server and the scratch drive C go after the last test, before the process ends: the
// server's handler threads must be done before the HTTP library's own statics are destroyed.
class Cleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    ownedServer.reset();
    ownedScratch.reset();
  }
};
[[maybe_unused]] ::testing::Environment* const cleanup =
    ::testing::AddGlobalTestEnvironment(new Cleanup);

}  // namespace

void QtAppTest::SetUpTestSuite() {
  if (program_ != nullptr) return;
  static int argc = 1;
  static char name[] = "app_qt_test";
  static char* argv[] = {name, nullptr};
  ownedScratch = std::make_unique<skintest::ScratchFolder>();
  ownedServer = std::make_unique<LoopbackServer>();
  scratch_ = ownedScratch.get();
  server_ = ownedServer.get();
  server_->Get("/qatrelux.txt", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("1", "text/plain");
  });
  inet_ = MakeCurlInternetService().release();
  toolkit_ = new QtToolkit(argc, argv, *inet_);
  drive_ = new Drive(scratch_->File("drive_c"));
  skin_ = new SkinLibrary(*toolkit_, SkinLibrarySearchFolders(*drive_));
  SiteAddresses addresses = ConfiguredSiteAddresses();
  addresses.updateBase = server_->Url("");
  program_ = new Program{.toolkit = *toolkit_, .inet = *inet_, .skin = *skin_, .drive = *drive_,
                         .addresses = addresses};
  started_ = StartUp(*program_);
}

}  // namespace cinevora::testing
