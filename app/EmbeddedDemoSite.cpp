/*
 * Starts the bundled demo site from a separately loaded module, but only when the chosen addresses
 * equal the demo defaults exactly. ServeIfDemo opens the module, looks up its start and stop
 * entries, and calls start with the pictures folder and a reason buffer. Only when start succeeds
 * are the module handle, the site and the stop entry moved into the object. The destructor body
 * then calls stop before the members are destroyed, so the module is still loaded when stop runs.
 */
#include "app/EmbeddedDemoSite.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "DemoAddresses.h"
#include "DemoSiteModule.h"
#include "platform/drive/Drive.h"

namespace cinevora {
namespace {

// <prefix>/<below> for the program installed as <prefix>/bin/cinevora, when that exists; else
// empty.
std::string Installed(const std::filesystem::path& below) {
  const std::string folder = ExecutableFolder();
  if (folder.empty()) return {};
  // The parent of the executable's folder is the prefix: for <prefix>/bin this gives
  // <prefix>/<below>.
  const std::filesystem::path path = std::filesystem::path(folder).parent_path() / below;
  std::error_code error;
  // The error_code overload turns a failed existence check into "not there" instead of an
  // exception.
  return std::filesystem::exists(path, error) ? path.string() : std::string();
}

// The package's copy of the module when it is there, else the build's.
std::string DefaultModulePath() {
  const std::string installed =
      Installed(std::filesystem::path(CINEVORA_PRIVATE_LIB_DIR) / CINEVORA_DEMO_SITE_MODULE_NAME);
  return installed.empty() ? CINEVORA_DEMO_SITE_MODULE_BUILT : installed;
}

}  // namespace

SiteAddresses DemoDefaultAddresses() { return demo::DemoAddressesOnPort(CINEVORA_DEMO_PORT); }

void EmbeddedDemoSite::ModuleCloser::operator()(void* module) const { ::dlclose(module); }

EmbeddedDemoSite::EmbeddedDemoSite() = default;

EmbeddedDemoSite::EmbeddedDemoSite(std::string modulePath) : modulePath_(std::move(modulePath)) {}

EmbeddedDemoSite::~EmbeddedDemoSite() {
  // site_ is set only after every step has succeeded, so stop_ is set whenever site_ is.
  if (site_ != nullptr) stop_(site_);  // before the module goes
}

bool EmbeddedDemoSite::ServeIfDemo(SiteAddresses& addresses) {
  if (addresses != DemoDefaultAddresses()) return true;
  const std::string path = modulePath_.empty() ? DefaultModulePath() : modulePath_;
  // The unique_ptr closes the module on each early return below. RTLD_NOW resolves every symbol at
  // load time, so a missing dependency fails here rather than later.
  std::unique_ptr<void, ModuleCloser> module(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (module == nullptr) {
    error_ = "cannot load the demo site's module " + path + ": " + ::dlerror();
    return false;
  }
  void* start = nullptr;
  void* stop = nullptr;
  for (auto [name, entry] : {std::pair{"cinevora_demo_site_start", &start},
                             std::pair{"cinevora_demo_site_stop", &stop}}) {
    *entry = ::dlsym(module.get(), name);
    if (*entry == nullptr) {
      error_ = "the demo site's module " + path + " lacks " + name + ": " + ::dlerror();
      return false;
    }
  }
  // The pictures installed beside the program, else the build's own folder of them.
  const std::string pictures = Installed("share/cinevora/demo-site");
  int port = 0;
  // The start entry writes its failure reason into this buffer, bounded by the size passed with
  // it; error_ copies the text out.
  char reason[1024] = "";
  CinevoraDemoSite* site = reinterpret_cast<DemoSiteStartFunction>(start)(
      pictures.empty() ? nullptr : pictures.c_str(), &port, reason, sizeof reason);
  if (site == nullptr) {
    error_ = reason;
    return false;
  }
  module_ = std::move(module);
  site_ = site;
  stop_ = reinterpret_cast<DemoSiteStopFunction>(stop);
  // The port the site reports may differ from the demo port when that port was taken, so the
  // addresses are rebuilt from it.
  addresses = demo::DemoAddressesOnPort(port);
  return true;
}

}  // namespace cinevora
