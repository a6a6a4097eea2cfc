// The service keeps connections alive: consecutive requests to one server travel over one TCP
// connection (and one TLS handshake), and a reused connection carries exactly the bytes a fresh
// one would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ServiceCall.h"
#include "tests/support/LoopbackServer.h"

namespace cinevora::testing {
namespace {

struct ReuseCase {
  const char* name;
  bool secure;
};

TEST(ConnectionReuseTest, TenPagesTravelOverOneConnectionWithUnchangedRequestBytes) {
  TlsIdentity identity;
  ASSERT_TRUE(identity.Valid());
  for (const ReuseCase& c : {ReuseCase{"http", false}, ReuseCase{"https", true}}) {
    auto server = c.secure ? std::make_unique<LoopbackServer>(identity)
                           : std::make_unique<LoopbackServer>();
    server->Get(R"(/page/\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("page " + req.path, "text/html");
    });
    CurlOptions options = QuickOptions();
    options.caBundle = identity.CaFile();
    const auto service = MakeCurlInternetService(options);

    for (int page = 1; page <= 10; ++page) {
      ServiceCall call;
      call.port = server->Port();
      call.path = "/page/" + std::to_string(page);
      call.flags = c.secure ? INTERNET_FLAG_SECURE : 0;
      call.headers = "Referer: " + server->Url(call.path) + "\r\nAccept: */*";
      EXPECT_EQ(CallService(*service, call).body, "page " + call.path) << c.name;
      EXPECT_EQ(server->Requests().Last(),
                "GET " + call.path + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                    std::to_string(server->Port()) + "\r\nUser-Agent: TestAgent/1.0\r\nReferer: " +
                    server->Url(call.path) + "\r\nAccept: */*\r\n\r\n")
          << c.name << " page " << page;
    }
    EXPECT_EQ(server->ConnectionCount(), 1) << c.name;
  }
}

}  // namespace
}  // namespace cinevora::testing
