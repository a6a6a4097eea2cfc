#pragma once
// The real HTTP service: InternetService over libcurl, HTTP/1.1 (also over TLS, never HTTP/2),
// and over a socket of its own for a plain http GET with HTTP/1.0 that needs nothing of
// libcurl's (no proxy, no cookies: the update check's, see DirectTransfer.h).
//
// Every limit that a peer could otherwise push without end has a bound here, so that an address
// read from a page cannot hang the program or exhaust its memory.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/inet/InternetService.h"
#include "platform/inet/UserProxy.h"

namespace cinevora {

// The CA bundle to verify servers against: the file named by SSL_CERT_FILE when that is set, else
// empty (the system store).
std::string CaBundleFromEnvironment();

struct CurlOptions {
  // Giving up on a server that does not accept the connection.
  std::chrono::milliseconds connectTimeout{60000};
  // A transfer that receives nothing for this long fails (libcurl counts whole seconds, at least 1).
  std::chrono::seconds stallTimeout{30};
  // The whole request, from connecting to the last body byte, redirects included: longer than
  // any page of the site takes on a slow link, short enough that a window never waits for ever.
  std::chrono::milliseconds transferTimeout{120000};
  // Redirects followed before the request fails.
  long maxRedirects = 20;
  // A body beyond this fails the transfer.
  std::size_t maxBodyBytes = std::size_t{256} << 20;
  // One response's header block beyond this fails the transfer.
  std::size_t maxHeaderBytes = std::size_t{1} << 20;
  // PEM file of trusted certificate authorities; empty means the system store.
  std::string caBundle = CaBundleFromEnvironment();
  // The way out of a request whose session is direct; a session opened with a proxy list uses
  // that list instead. Direct unless the program was given a proxy.
  UserProxy userProxy{};
};

// A new service. Each service keeps one share of kept-alive connections, DNS answers, TLS
// sessions and cookies for all its requests; a request with INTERNET_FLAG_NO_COOKIES still uses
// the connections but neither sends nor keeps cookies. Making a service loads nothing: the first
// request sent in the process that goes through libcurl loads it (SharedCurlLibrary), on the thread that sends it,
// while a request sent at the same time on another thread waits for it. When libcurl cannot be
// loaded, every request fails and LastTransferError() names the library and the reason. Safe on
// any thread; never returns null.
std::unique_ptr<InternetService> MakeCurlInternetService(CurlOptions options = {});

}  // namespace cinevora
