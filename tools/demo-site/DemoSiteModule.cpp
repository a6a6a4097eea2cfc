/*
 * Puts the demo site behind a C interface: start builds options that link every page to the bound
 * port and fall back to an ephemeral one, starts the site, and returns a heap handle with the port
 * written out. Stop deletes that handle, and the DemoSite destructor stops serving. Failures
 * return null and copy the reason into the caller's buffer.
 */
#include "DemoSiteModule.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "DemoSite.h"

struct CinevoraDemoSite {
  explicit CinevoraDemoSite(cinevora::demo::DemoSiteOptions options) : site(std::move(options)) {}
  cinevora::demo::DemoSite site;
};

namespace {

// Truncates to errorSize - 1 bytes and always terminates, so errorSize 4 with "cannot" leaves
// "can".
void WriteError(const std::string& text, char* error, std::size_t errorSize) {
  if (error == nullptr || errorSize == 0) return;
  const std::size_t length = std::min(text.size(), errorSize - 1);
  std::memcpy(error, text.data(), length);
  error[length] = '\0';
}

}  // namespace

extern "C" CinevoraDemoSite* cinevora_demo_site_start(const char* pictureFolder, int* port,
                                                      char* error, std::size_t errorSize) {
  *port = 0;
  cinevora::demo::DemoSiteOptions options;
  options.addresses = {};  // every page links to the port the site ends up on
  options.fallBackToAnyPort = true;
  if (pictureFolder != nullptr) options.pictureFolder = pictureFolder;
  // No exception may leave through the C interface.
  try {
    auto site = std::make_unique<CinevoraDemoSite>(std::move(options));
    if (!site->site.Start()) {
      WriteError(site->site.error(), error, errorSize);
      return nullptr;
    }
    *port = site->site.port();
    // The caller now owns the handle and must pass it to cinevora_demo_site_stop.
    return site.release();
  } catch (const std::exception& e) {
    WriteError(e.what(), error, errorSize);
    return nullptr;
  }
}

extern "C" void cinevora_demo_site_stop(CinevoraDemoSite* site) { delete site; }
