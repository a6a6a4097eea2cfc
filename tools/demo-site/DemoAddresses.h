#pragma once
// Where the demo site is when it listens on 127.0.0.1:<port>: the pages it serves and the program
// that serves it (through the module, which hands over only the port) agree on this one form.

#include <string>

#include "program/SiteAddresses.h"

namespace cinevora::demo {

// "http://127.0.0.1:<port>" for the three bases, and that followed by "/promo/" for the link.
inline SiteAddresses DemoAddressesOnPort(int port) {
  const std::string self = "http://127.0.0.1:" + std::to_string(port);
  return {self, self, self, self + "/promo/"};
}

}  // namespace cinevora::demo
