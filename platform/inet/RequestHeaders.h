#pragma once
// The caller's request header text as the lines a request sends, and as libcurl's header list.

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inet/CurlLibrary.h"

namespace cinevora {

// One line of the caller's header text, as it goes out.
struct RequestHeaderLine {
  std::string_view name;  // into the caller's text
  std::string_view line;  // the whole line as the caller wrote it
  bool blankValue;        // nothing after the colon: it goes out as "Name:"
};

// One entry per "Name: value" line of `headers` (lines separated by CR, LF or both; a line without
// a colon, or no name before it, is not a header and is left out), in their order.
std::vector<RequestHeaderLine> ParseRequestHeaders(std::string_view headers);

// The first of `lines` with the header name `name` (in any case), or null.
const RequestHeaderLine* FindRequestHeader(const std::vector<RequestHeaderLine>& lines,
                                           std::string_view name);

// Frees the list with the library's curl_slist_free_all.
using HeaderList = std::unique_ptr<curl_slist, decltype(CurlFunctions::slist_free_all)>;

// One entry per line ParseRequestHeaders finds, built and later freed with the loaded library's
// functions `curl`. The lines go out as the caller wrote them; one with a blank value goes out as
// "Name:". libcurl's own Accept, Expect and (when `sendsData`) Content-Type lines are switched off
// unless the caller wrote them, so the server sees the caller's headers plus Host, the agent and
// the body's length. May return null (no lines, nothing to switch off).
HeaderList MakeHeaderList(const CurlFunctions& curl, std::string_view headers, bool sendsData);

}  // namespace cinevora
