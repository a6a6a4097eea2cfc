// The user's proxy: requests over a direct session go through it (the update check's plain
// download too), unchanged apart from what a proxy changes; the no_proxy hosts go direct; and a
// proxy that cannot be reached or a broken setting fails the request instead of going direct.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/inet/CurlInternetService.h"
#include "platform/inet/PlainDownload.h"
#include "platform/inet/TransferError.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordingProxy.h"
#include "tests/support/TlsIdentity.h"
#include "web/WebAccess.h"

namespace cinevora::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

ProxyRoute Through(const std::string& address) { return {ProxyRoute::Kind::Proxy, address}; }

// The request without its first line.
std::string AfterRequestLine(const std::string& request) {
  return request.substr(request.find("\r\n"));
}

class UserProxyTest : public ::testing::Test {
 protected:
  UserProxyTest() {
    origin_.Get("/page", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello", "text/html");
    });
  }

  // A fresh service, so that no kept-alive connection of an earlier request is reused.
  std::unique_ptr<InternetService> Service(const UserProxy& proxy) {
    CurlOptions options = QuickOptions();
    options.userProxy = proxy;
    return MakeCurlInternetService(options);
  }

  static CurlOptions QuickOptions() {
    CurlOptions options;
    options.connectTimeout = std::chrono::milliseconds(2000);
    return options;
  }

  LoopbackServer origin_;
  RecordingProxy proxy_;
};

TEST_F(UserProxyTest, AProxiedRequestIsTheDirectOneWithTheAddressInItsRequestLine) {
  const std::string url = origin_.Url("/page");
  ASSERT_EQ(WebAccess(*Service({}), url), "hello");
  const std::string direct = origin_.Requests().Last();

  ASSERT_EQ(WebAccess(*Service({.http = Through(proxy_.Address())}), url), "hello");
  ASSERT_EQ(proxy_.Requests().Count(), 1u);
  const std::string asked = proxy_.Requests().Last();
  EXPECT_THAT(asked, StartsWith("GET " + url + " HTTP/1.1\r\n"));
  EXPECT_EQ(AfterRequestLine(asked), AfterRequestLine(direct));
  // What reaches the site through the proxy is byte for byte what a direct request sends.
  EXPECT_EQ(origin_.Requests().Last(), direct);
}

TEST_F(UserProxyTest, AnHttpsRequestTunnelsThroughConnect) {
  TlsIdentity identity;
  ASSERT_TRUE(identity.Valid());
  LoopbackServer secure(identity);
  secure.Get("/page", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("secret", "text/html");
  });
  CurlOptions options = QuickOptions();
  options.caBundle = identity.CaFile();
  options.userProxy.http = Through("http://127.0.0.1:1");  // the http route must not be taken
  options.userProxy.https = Through(proxy_.Address());
  const auto service = MakeCurlInternetService(options);

  EXPECT_EQ(WebAccess(*service, secure.Url("/page")), "secret");
  ASSERT_EQ(proxy_.Requests().Count(), 1u);
  EXPECT_THAT(proxy_.Requests().Last(),
              StartsWith("CONNECT 127.0.0.1:" + std::to_string(secure.Port()) + " HTTP/1.1\r\n"));
  EXPECT_THAT(secure.Requests().Last(), StartsWith("GET /page HTTP/1.1\r\n"));
}

TEST_F(UserProxyTest, TheUpdateChecksPlainDownloadGoesThroughTheProxyToo) {
  const std::string url = origin_.Url("/page");
  const Bytes body = PlainDownload(*Service({.http = Through(proxy_.Address())}), url);
  EXPECT_EQ(std::string(body.begin(), body.end()), "hello");
  EXPECT_THAT(proxy_.Requests().Last(), StartsWith("GET " + url + " HTTP/1.0\r\n"));
}

TEST_F(UserProxyTest, HostsOfNoProxyGoDirectOthersThroughTheProxy) {
  const struct {
    const char* noProxy;
    bool direct;
  } cases[] = {{"127.0.0.1", true}, {"example.test, 127.0.0.1", true}, {"*", true},
               {"example.test,localhost", false}, {"", false}};
  for (const auto& c : cases) {
    const std::size_t before = proxy_.Requests().Count();
    const auto service = Service({.http = Through(proxy_.Address()), .noProxy = c.noProxy});
    EXPECT_EQ(WebAccess(*service, origin_.Url("/page")), "hello") << c.noProxy;
    EXPECT_EQ(proxy_.Requests().Count(), before + (c.direct ? 0 : 1)) << c.noProxy;
  }
}

TEST_F(UserProxyTest, AProxyThatRefusesOrABrokenSettingFailsInsteadOfGoingDirect) {
  std::string closedPort;
  {
    RecordingProxy gone;
    closedPort = gone.Address();
  }
  const UserProxy refusing{.http = Through(closedPort)};
  const UserProxy broken{.http = {ProxyRoute::Kind::Unusable, "http_proxy: no port"}};
  for (const UserProxy& proxy : {refusing, broken}) {
    NoteTransferError({});
    EXPECT_EQ(WebAccess(*Service(proxy), origin_.Url("/page")), "");
    EXPECT_FALSE(LastTransferError().empty());
  }
  EXPECT_THAT(LastTransferError(), HasSubstr("http_proxy: no port"));
  EXPECT_EQ(origin_.Requests().Count(), 0u);
}

}  // namespace
}  // namespace cinevora::testing
