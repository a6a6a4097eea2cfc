#pragma once
// The bundled demo site, served by the program itself when it runs with the build's demo
// addresses: an installed package then shows a catalogue with nothing else started, and nothing
// is left running after the program ends. The site's server is a module of its own
// (cinevora-demo-site.so), loaded only then: a run against any other site never loads it nor the
// libraries under it.

#include <memory>
#include <string>

#include "program/SiteAddresses.h"

struct CinevoraDemoSite;

namespace cinevora {

// The four addresses that mean "the demo site": http://127.0.0.1:<CINEVORA_DEMO_PORT> for the
// three bases and that followed by "/promo/" for the link. Never fails.
SiteAddresses DemoDefaultAddresses();

class EmbeddedDemoSite {
 public:
  // Loads the package's copy of the module (<prefix>/lib/<multiarch>/cinevora/, for the program
  // in <prefix>/bin) when it is there, else the build's.
  EmbeddedDemoSite();
  // Loads the module at `modulePath` instead.
  explicit EmbeddedDemoSite(std::string modulePath);
  ~EmbeddedDemoSite();  // stops the site
  EmbeddedDemoSite(const EmbeddedDemoSite&) = delete;
  EmbeddedDemoSite& operator=(const EmbeddedDemoSite&) = delete;

  // When `addresses` equal DemoDefaultAddresses(), loads the module and serves the demo site on
  // 127.0.0.1 from a thread of its own (on the demo port when it is free, else on a free port) and
  // points `addresses` at it; requests are answered as soon as this returns. Other addresses are
  // left alone and nothing is loaded or started. False, with error() saying why, when the site
  // was wanted but could not start: the module cannot be loaded or lacks its entries (error()
  // names the file and the loader's reason), or the site itself fails; the addresses are then
  // unchanged. Call once, from the main thread.
  bool ServeIfDemo(SiteAddresses& addresses);

  bool serving() const { return site_ != nullptr; }
  const std::string& error() const { return error_; }

 private:
  struct ModuleCloser {
    void operator()(void* module) const;
  };

  std::string modulePath_;  // empty: the package's copy or the build's
  std::unique_ptr<void, ModuleCloser> module_;  // loaded while the site serves
  CinevoraDemoSite* site_ = nullptr;
  void (*stop_)(CinevoraDemoSite*) = nullptr;
  std::string error_;
};

}  // namespace cinevora
