#pragma once
// The bundled demo site, served by the program itself when it runs with the build's demo
// addresses: an installed package then shows a catalogue with nothing else started, and nothing
// is left running after the program ends.

#include <memory>
#include <string>

#include "program/SiteAddresses.h"

namespace cinevora {

namespace demo {
class DemoSite;
}

// The four addresses that mean "the demo site": http://127.0.0.1:<CINEVORA_DEMO_PORT> for the
// three bases and that followed by "/promo/" for the link. Never fails.
SiteAddresses DemoDefaultAddresses();

class EmbeddedDemoSite {
 public:
  EmbeddedDemoSite();
  ~EmbeddedDemoSite();  // stops the site
  EmbeddedDemoSite(const EmbeddedDemoSite&) = delete;
  EmbeddedDemoSite& operator=(const EmbeddedDemoSite&) = delete;

  // When `addresses` equal DemoDefaultAddresses(), serves the demo site on 127.0.0.1 from a
  // thread of its own (on the demo port when it is free, else on a free port) and points
  // `addresses` at it; requests are answered as soon as this returns. Other addresses are left
  // alone and nothing is started. False, with error() saying why, when the site was wanted but
  // could not start (the addresses are then unchanged). Call once, from the main thread.
  bool ServeIfDemo(SiteAddresses& addresses);

  bool serving() const { return site_ != nullptr; }
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<demo::DemoSite> site_;
  std::string error_;
};

}  // namespace cinevora
