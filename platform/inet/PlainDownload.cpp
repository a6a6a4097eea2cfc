/*
 * Fetches an address with one HTTP/1.0 GET by making the service's calls in the order they need:
 * open a session, connect, open the request, send, read the body in chunks, then close.
 */
#include "platform/inet/PlainDownload.h"

#include "platform/inet/HttpAddress.h"

namespace cinevora {

Bytes PlainDownload(InternetService& service, const Text& url) {
  const std::optional<HttpAddress> address = ParseHttpAddress(url);
  if (!address) return {};
  Bytes body;
  const InetHandle session = service.Open(PLAIN_DOWNLOAD_AGENT, INTERNET_OPEN_TYPE_DIRECT, {});
  // Each handle is asked for only when the handle it hangs under exists; otherwise it stays 0, and
  // the steps that follow are skipped.
  const InetHandle connection = session ? service.Connect(session, address->host, address->port) : 0;
  const std::uint32_t flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                              INTERNET_FLAG_NO_COOKIES |
                              (address->secure ? INTERNET_FLAG_SECURE : 0);
  const InetHandle request =
      connection ? service.OpenRequest(connection, "GET", address->target, "HTTP/1.0", flags) : 0;
  if (request && service.SendRequest(request, "Accept: */*", nullptr, 0)) {
    std::uint8_t chunk[1024];
    while (const std::size_t count = service.ReadFile(request, chunk, sizeof chunk)) {
      body.insert(body.end(), chunk, chunk + count);
    }
  }
  // Closed without a check, 0 included, which the service accepts; the request goes first and its
  // session last.
  service.CloseHandle(request);
  service.CloseHandle(connection);
  service.CloseHandle(session);
  return body;
}

}  // namespace cinevora
