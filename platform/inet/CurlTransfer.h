#pragma once
// One HTTP request run to its end with libcurl's easy interface.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/inet/CurlInternetService.h"
#include "platform/inet/CurlLibrary.h"
#include "platform/inet/HttpAddress.h"
#include "platform/inet/ResponseBuffer.h"
#include "platform/inet/TransferShare.h"

namespace cinevora {

// Everything a request handle knows once it is opened.
struct RequestTarget {
  std::string agent;      // empty: no agent line
  std::string proxyList;  // the session's list; empty for a direct session
  std::string host;
  int port = 0;           // 0: the scheme's own port
  std::string verb;
  std::string objectName;
  std::string version;    // "HTTP/1.0" or "HTTP/1.1"
  std::uint32_t flags = 0;
};

// The address `target` names: https with INTERNET_FLAG_SECURE, the scheme's own port when it
// names none, the object name as a request target (RequestTargetPath). Nothing when the host is
// not usable (IsUsableHost) or the port is out of range.
std::optional<HttpAddress> TargetAddress(const RequestTarget& target);

// Sends the request with `headers` (CR LF separated) and `size` bytes of `data` through
// `library`'s functions, and collects the final response into `response`. Returns false, with
// `response` emptied, when the address is not usable, the library did not load, the user's proxy
// for its scheme is unusable (options.userProxy), the server cannot be reached or the transfer
// fails or passes a bound; LastTransferError() then names a library that did not load with its
// error. The connection comes from and goes back to `share`; its cookies are used unless the flags
// say INTERNET_FLAG_NO_COOKIES. Blocks the calling thread until the end, at most
// options.transferTimeout.
bool RunTransfer(const CurlLibrary& library, const RequestTarget& target,
                 const std::string& headers, const std::uint8_t* data, std::size_t size,
                 const CurlOptions& options, TransferShare& share, ResponseBuffer& response);

}  // namespace cinevora
