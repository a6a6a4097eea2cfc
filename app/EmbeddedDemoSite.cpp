#include "app/EmbeddedDemoSite.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "DemoSite.h"
#include "platform/drive/Drive.h"

namespace cinevora {
namespace {

// The pictures installed beside the program (<prefix>/share/cinevora/demo-site for
// <prefix>/bin/cinevora), else the build's own folder of them.
std::string PictureFolder() {
  const std::string folder = ExecutableFolder();
  if (!folder.empty()) {
    const std::filesystem::path installed =
        std::filesystem::path(folder).parent_path() / "share" / "cinevora" / "demo-site";
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed.string();
  }
  return demo::DefaultPictureFolder();
}

}  // namespace

SiteAddresses DemoDefaultAddresses() {
  const std::string self = "http://127.0.0.1:" + std::to_string(demo::ConfiguredDemoPort());
  return {self, self, self, self + "/promo/"};
}

EmbeddedDemoSite::EmbeddedDemoSite() = default;
EmbeddedDemoSite::~EmbeddedDemoSite() = default;

bool EmbeddedDemoSite::ServeIfDemo(SiteAddresses& addresses) {
  if (addresses != DemoDefaultAddresses()) return true;
  demo::DemoSiteOptions options;
  options.addresses = {};  // every page links to the port the site ends up on
  options.pictureFolder = PictureFolder();
  options.fallBackToAnyPort = true;
  auto site = std::make_unique<demo::DemoSite>(options);
  if (!site->Start()) {
    error_ = site->error();
    return false;
  }
  addresses = site->addresses();
  site_ = std::move(site);
  return true;
}

}  // namespace cinevora
