#include "platform/inet/CurlTransfer.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/inet/HttpAddress.h"
#include "platform/inet/ProxyList.h"
#include "platform/inet/RequestHeaders.h"
#include "platform/inet/TransferError.h"

namespace cinevora {

namespace {

std::size_t OnBody(char* data, std::size_t, std::size_t size, void* response) {
  return static_cast<ResponseBuffer*>(response)->AppendBody(data, size) ? size : 0;
}

std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* response) {
  return static_cast<ResponseBuffer*>(response)->AddHeaderLine({data, size}) ? size : 0;
}

}  // namespace

std::optional<HttpAddress> TargetAddress(const RequestTarget& target) {
  const bool secure = (target.flags & INTERNET_FLAG_SECURE) != 0;
  const int port = target.port == 0 ? (secure ? 443 : 80) : target.port;
  if (!IsUsableHost(target.host) || port < 1 || port > 65535) return std::nullopt;
  return HttpAddress{secure, target.host, port, RequestTargetPath(target.objectName)};
}

bool RunTransfer(const CurlLibrary& library, const RequestTarget& target,
                 const std::string& headers, const std::uint8_t* data, std::size_t size,
                 const CurlOptions& options, TransferShare& share, ResponseBuffer& response) {
  response.Discard();
  const std::optional<HttpAddress> address = TargetAddress(target);
  if (!address) return false;
  const bool secure = address->secure;
  const std::string scheme = secure ? "https" : "http";
  if (!library.functions) {
    NoteTransferError(library.error);
    return false;
  }
  const CurlFunctions& curl = *library.functions;
  std::unique_ptr<CURL, decltype(curl.easy_cleanup)> owner(curl.easy_init(), curl.easy_cleanup);
  CURL* easy = owner.get();
  if (easy == nullptr) return false;

  const std::string url = scheme + "://" + address->host + ":" + std::to_string(address->port) +
                          address->target;
  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Redirect targets come from the server: never let one reach a file or another protocol.
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION,
                   (target.flags & INTERNET_FLAG_NO_AUTO_REDIRECT) != 0 ? 0L : 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
  // HTTP/2 would change the header block the callers read.
  curl.easy_setopt(easy, CURLOPT_HTTP_VERSION,
                   static_cast<long>(target.version == "HTTP/1.0" ? CURL_HTTP_VERSION_1_0
                                                                  : CURL_HTTP_VERSION_1_1));
  curl.easy_setopt(easy, CURLOPT_USERAGENT, target.agent.empty() ? nullptr : target.agent.c_str());
  // Always set, even empty: otherwise libcurl would take a proxy from the environment.
  std::string proxy = ProxyForScheme(target.proxyList, scheme);
  std::string noProxy;
  if (target.proxyList.empty()) {
    const ProxyRoute& route = secure ? options.userProxy.https : options.userProxy.http;
    if (route.kind == ProxyRoute::Kind::Unusable) {
      NoteTransferError("the proxy setting is not usable: " + route.address);
      return false;
    }
    if (route.kind == ProxyRoute::Kind::Proxy) {
      proxy = route.address;
      noProxy = options.userProxy.noProxy;
    }
  }
  curl.easy_setopt(easy, CURLOPT_PROXY, proxy.c_str());
  curl.easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
  curl.easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // libcurl reads 0 as "no limit" for both; a zero here means as short as possible.
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   std::max(1L, static_cast<long>(options.connectTimeout.count())));
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                   std::max(1L, static_cast<long>(options.stallTimeout.count())));
  // A server that trickles a byte now and then passes the stall bound for ever; this one ends it.
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   std::max(1L, static_cast<long>(options.transferTimeout.count())));
  curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  // The body is handed on exactly as the server sent it.
  curl.easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  if (!options.caBundle.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, options.caBundle.c_str());
  share.Attach(curl, easy, (target.flags & INTERNET_FLAG_NO_COOKIES) == 0);

  const bool post = target.verb == "POST";
  const bool sendsData = post || size > 0;
  if (sendsData) {
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, data != nullptr ? static_cast<const void*>(data) : "");
    if (!post) curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, target.verb.c_str());
  } else if (target.verb == "HEAD") {
    curl.easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (target.verb != "GET") {
    curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, target.verb.c_str());
  }
  HeaderList headerList = MakeHeaderList(curl, headers, sendsData);
  // libcurl marks a request it sends to an HTTP proxy with "Proxy-Connection: Keep-Alive"; the
  // empty line switches that off, so a proxied request is the direct one but for its address.
  if (!proxy.empty()) {
    curl_slist* list = headerList.release();
    if (curl_slist* extended = curl.slist_append(list, "Proxy-Connection:")) list = extended;
    headerList.reset(list);
  }
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headerList.get());

  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &response);
  curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl.easy_setopt(easy, CURLOPT_HEADERDATA, &response);
  const CURLcode result = curl.easy_perform(easy);
  NoteTransferError(result == CURLE_OK ? std::string() : curl.easy_strerror(result));
  if (result != CURLE_OK) {
    response.Discard();
    return false;
  }
  return true;
}

}  // namespace cinevora
