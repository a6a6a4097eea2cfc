#include "app/EmbeddedDemoSite.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "DemoSite.h"

namespace cinevora {
namespace {

bool SameAddresses(const SiteAddresses& a, const SiteAddresses& b) {
  return a.updateBase == b.updateBase && a.siteBase == b.siteBase &&
         a.pictureBase == b.pictureBase && a.promoLinkUrl == b.promoLinkUrl;
}

// The pictures installed beside the program (<prefix>/share/cinevora/demo-site for
// <prefix>/bin/cinevora), else the build's own folder of them.
std::string PictureFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed =
        self.parent_path().parent_path() / "share" / "cinevora" / "demo-site";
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
  if (!SameAddresses(addresses, DemoDefaultAddresses())) return true;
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
