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

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

}  // namespace

bool RunTransfer(const RequestTarget& target, const std::string& headers, const std::uint8_t* data,
                 std::size_t size, const CurlOptions& options, const TransferShare& share,
                 ResponseBuffer& response) {
  response.Discard();
  const bool secure = (target.flags & INTERNET_FLAG_SECURE) != 0;
  const std::string scheme = secure ? "https" : "http";
  const int port = target.port == 0 ? (secure ? 443 : 80) : target.port;
  if (!IsUsableHost(target.host) || port < 1 || port > 65535) return false;
  std::unique_ptr<CURL, EasyCleanup> owner(curl_easy_init());
  CURL* easy = owner.get();
  if (easy == nullptr) return false;

  const std::string url = scheme + "://" + target.host + ":" + std::to_string(port) +
                          RequestTargetPath(target.objectName);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Redirect targets come from the server: never let one reach a file or another protocol.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION,
                   (target.flags & INTERNET_FLAG_NO_AUTO_REDIRECT) != 0 ? 0L : 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
  // HTTP/2 would change the header block the callers read.
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION,
                   target.version == "HTTP/1.0" ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, target.agent.empty() ? nullptr : target.agent.c_str());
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
  curl_easy_setopt(easy, CURLOPT_PROXY, proxy.c_str());
  curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // libcurl reads 0 as "no limit" for both; a zero here means as short as possible.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   std::max(1L, static_cast<long>(options.connectTimeout.count())));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                   std::max(1L, static_cast<long>(options.stallTimeout.count())));
  // A server that trickles a byte now and then passes the stall bound for ever; this one ends it.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   std::max(1L, static_cast<long>(options.transferTimeout.count())));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  // The body is handed on exactly as the server sent it.
  curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  if (!options.caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caBundle.c_str());
  share.Attach(easy, (target.flags & INTERNET_FLAG_NO_COOKIES) == 0);

  const bool post = target.verb == "POST";
  const bool sendsData = post || size > 0;
  if (sendsData) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data != nullptr ? static_cast<const void*>(data) : "");
    if (!post) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, target.verb.c_str());
  } else if (target.verb == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (target.verb != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, target.verb.c_str());
  }
  HeaderList headerList = MakeHeaderList(headers, sendsData);
  // libcurl marks a request it sends to an HTTP proxy with "Proxy-Connection: Keep-Alive"; the
  // empty line switches that off, so a proxied request is the direct one but for its address.
  if (!proxy.empty()) {
    curl_slist* list = headerList.release();
    if (curl_slist* extended = curl_slist_append(list, "Proxy-Connection:")) list = extended;
    headerList.reset(list);
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList.get());

  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response);
  const CURLcode result = curl_easy_perform(easy);
  NoteTransferError(result == CURLE_OK ? std::string() : curl_easy_strerror(result));
  if (result != CURLE_OK) {
    response.Discard();
    return false;
  }
  return true;
}

}  // namespace cinevora
