#pragma once
// The plain download's own way to a server: an HTTP/1.0 GET over a socket of the program's own,
// for requests that need nothing libcurl adds (plain http, no proxy, no cookies). The start-up
// update check is such a request, so a start does not load libcurl and its two dozen libraries
// before the window appears; everything else goes through libcurl (CurlTransfer.h).

#include <cstddef>
#include <string>

#include "platform/inet/CurlInternetService.h"
#include "platform/inet/CurlTransfer.h"
#include "platform/inet/ResponseBuffer.h"
#include "platform/inet/TransferShare.h"

namespace cinevora {

// Whether `target` with `dataSize` bytes of data goes this way under `options`: a GET with
// HTTP/1.0 and no data over plain http, on a direct session that the user's proxy does not take,
// with INTERNET_FLAG_NO_COOKIES.
bool GoesDirect(const RequestTarget& target, std::size_t dataSize, const CurlOptions& options);

// Runs a request GoesDirect accepted, as RunTransfer would: sends the request line, Host, the
// agent and the caller's `headers`, and collects the final response into `response` (the body as
// the server sent it, whatever the status; chunked bodies decoded). Redirects are followed unless
// the flags say INTERNET_FLAG_NO_AUTO_REDIRECT: over this way while they stay on plain http, over
// RunTransfer with `share` (and so libcurl, loaded then) from the first one that leaves it. Returns false, with
// `response` emptied and LastTransferError() saying why in libcurl's words, when the host cannot
// be resolved or reached, the answer is not HTTP or ends early, a bound of `options` is passed
// (connect, stall and whole-transfer time, body and header size, redirects). Blocks the calling
// thread until the end, at most options.transferTimeout; safe on any thread.
bool RunDirectTransfer(const RequestTarget& target, const std::string& headers,
                       const CurlOptions& options, TransferShare& share, ResponseBuffer& response);

}  // namespace cinevora
