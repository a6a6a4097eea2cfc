// The HTTP service over libcurl against loopback servers: what goes out on the wire, what comes
// back through the handles, cookies, proxies and TLS.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "ServiceCall.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScriptedServer.h"

namespace cinevora::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Drives the curl-backed InternetService against loopback servers and checks both sides of each
// exchange: the exact request bytes the server recorded, and the body, headers and success flags
// CallService gathered through the handles. Each CurlServiceTest gets a fresh server_ and
// service_. To() sets only port and path, so the default host and the TestAgent/1.0 agent show up
// in every expected request. ProxyTest swaps the loopback server for a scripted proxy that answers
// every request with one fixed body. The TLS tests build their own services so they can vary the
// CA bundle.
class CurlServiceTest : public ::testing::Test {
 protected:
  // Leaves host, verb, version, agent, headers and flags at ServiceCall's defaults, which the
  // expected Host and User-Agent lines depend on.
  ServiceCall To(const std::string& path) {
    ServiceCall call;
    call.port = server_.Port();
    call.path = path;
    return call;
  }
  std::string HostLine() const { return "Host: 127.0.0.1:" + std::to_string(server_.Port()); }

  LoopbackServer server_;
  // Declared after server_, so it is built after the server and destroyed before it.
  std::unique_ptr<InternetService> service_ = MakeCurlInternetService(QuickOptions());
};

TEST_F(CurlServiceTest, SendsTheCallersHeaderLinesAsWrittenAndNothingElseButHostAndAgent) {
  server_.Get("/p", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("fine", "text/plain");
  });
  ServiceCall call = To("/p?q=1");
  // The text has no trailing CRLF and includes a blank-valued line. The expectation keeps the
  // caller's order after Host and User-Agent, and drops the blank after X-Blank's colon.
  call.headers = "Referer: http://x/\r\nAccept: */*\r\nX-Blank: \r\nContent-Type: a/b";
  const ServiceReply reply = CallService(*service_, call);

  EXPECT_TRUE(reply.sent);
  EXPECT_EQ(reply.body, "fine");
  EXPECT_EQ(server_.Requests().Last(),
            "GET /p?q=1 HTTP/1.1\r\n" + HostLine() +
                "\r\nUser-Agent: TestAgent/1.0\r\nReferer: http://x/\r\nAccept: */*\r\n"
                "X-Blank:\r\nContent-Type: a/b\r\n\r\n");
}

TEST_F(CurlServiceTest, WithoutAgentAndHeadersOnlyHostGoesOut) {
  ServiceCall call = To("/");
  // An empty agent must suppress the User-Agent line entirely rather than send an empty one.
  call.agent = "";
  CallService(*service_, call);
  EXPECT_EQ(server_.Requests().Last(), "GET / HTTP/1.1\r\n" + HostLine() + "\r\n\r\n");
}

TEST_F(CurlServiceTest, SendsRequestDataWithTheGivenVerbAndNoExpectOrAddedContentType) {
  server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(std::to_string(req.body.size()), "text/plain");
  });
  // Above libcurl's threshold for "Expect: 100-continue".
  ServiceCall post = To("/form");
  post.verb = "POST";
  // 1536 KiB is 1,572,864 bytes, the figure the Content-Length check below expects.
  post.data = std::string(1536 * 1024, 'd');
  EXPECT_EQ(CallService(*service_, post).body, std::to_string(post.data.size()));
  const std::string posted = server_.Requests().Last();
  EXPECT_THAT(posted, StartsWith("POST /form HTTP/1.1\r\n"));
  EXPECT_THAT(posted, HasSubstr("\r\nContent-Length: 1572864\r\n"));
  EXPECT_THAT(posted, Not(HasSubstr("Expect")));
  EXPECT_THAT(posted, Not(HasSubstr("Content-Type")));
  // The body is compared as the last post.data.size() bytes of the recorded request, so nothing
  // may follow it.
  EXPECT_EQ(posted.substr(posted.size() - post.data.size()), post.data);

  // httplib ignores the body of a GET, so a raw server takes this one.
  ScriptedServer raw([](ScriptedServer::Connection& c) {
    c.ReadRequest();
    c.Send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  });
  ServiceCall get = To("/form");
  get.port = raw.Port();
  // Data on a GET keeps the verb and goes out with a Content-Length of 3 for a=1, and no
  // Content-Type.
  get.data = "a=1";
  EXPECT_TRUE(CallService(*service_, get).sent);
  EXPECT_EQ(raw.Requests().Last(), "GET /form HTTP/1.1\r\nHost: " + raw.HostAndPort() +
                                       "\r\nUser-Agent: TestAgent/1.0\r\nContent-Length: 3\r\n\r\na=1");
}

TEST_F(CurlServiceTest, AnHttp10RequestSaysSo) {
  ServiceCall call = To("/old");
  call.version = "HTTP/1.0";
  CallService(*service_, call);
  EXPECT_THAT(server_.Requests().Last(), StartsWith("GET /old HTTP/1.0\r\n"));
}

TEST_F(CurlServiceTest, ReadsTheBodyInChunksOfAtMostTheBufferAndEveryByteOfIt) {
  // The first byte is NUL (i = 0) and the rest follow i * 7, so the body is binary, not a C
  // string. At 3000 bytes it needs more than one read, so largestRead reaches the 1024 cap while
  // available reports all 3000.
  std::string body(3000, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
  server_.Get("/bin", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/octet-stream");
  });
  const ServiceReply reply = CallService(*service_, To("/bin"));
  EXPECT_EQ(reply.available, body.size());
  EXPECT_EQ(reply.body, body);
  EXPECT_EQ(reply.largestRead, 1024u);
}

TEST_F(CurlServiceTest, HeadersAreTheFinalResponsesOfARedirectChain) {
  server_.Get("/a", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/b");
    res.set_header("X-First", "1");
  });
  server_.Get("/b", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("X-Final", "2");
    res.set_content("at b", "text/plain");
  });
  const ServiceReply followed = CallService(*service_, To("/a"));
  EXPECT_EQ(followed.body, "at b");
  ASSERT_TRUE(followed.haveHeaders);
  EXPECT_THAT(followed.headers, StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(followed.headers, HasSubstr("\r\nX-Final: 2\r\n"));
  // X-First belonged to the 302 hop, and only the final hop's block may remain.
  EXPECT_THAT(followed.headers, Not(HasSubstr("X-First")));
  EXPECT_THAT(followed.headers, ::testing::EndsWith("\r\n\r\n"));

  ServiceCall stay = To("/a");
  // With auto-redirect off, the 302 itself is the answer, so its status line and Location are what
  // the header query returns.
  stay.flags = INTERNET_FLAG_NO_AUTO_REDIRECT;
  const ServiceReply kept = CallService(*service_, stay);
  EXPECT_THAT(kept.headers, StartsWith("HTTP/1.1 302 Found\r\n"));
  EXPECT_THAT(kept.headers, HasSubstr("\r\nLocation: /b\r\n"));
  // Two requests come from the followed chain (/a, then /b) and one from the kept redirect.
  EXPECT_EQ(server_.Requests().Count(), 3u);
}

TEST_F(CurlServiceTest, HeaderQueryNeedsRoomForTheBlockAndItsNulAndOtherwiseLeavesTheBuffer) {
  // No handler serves /none, so the loopback server answers 404.
  const ServiceCall call = To("/none");
  // Calls the handle API directly, in the order session, connection, request, send, query, so the
  // buffer sizes passed to QueryRawHeaders can be chosen by hand.
  const InetHandle session = service_->Open("a", INTERNET_OPEN_TYPE_DIRECT, "");
  const InetHandle connection = service_->Connect(session, call.host, call.port);
  const InetHandle request = service_->OpenRequest(connection, "GET", "/none", "HTTP/1.1", 0);
  ASSERT_TRUE(service_->SendRequest(request, "", nullptr, 0));
  // The buffer starts as all '#', so strlen afterwards stops at the NUL the query wrote and gives
  // the block's length.
  std::string block(4096, '#');
  ASSERT_TRUE(service_->QueryRawHeaders(request, block.data(), block.size()));
  const std::size_t length = std::strlen(block.c_str());
  EXPECT_THAT(block, StartsWith("HTTP/1.1 404 Not Found\r\n"));

  // A buffer exactly as long as the text has no room for the NUL. The query must fail and leave
  // every byte untouched.
  std::string tight(length, ' ');
  EXPECT_FALSE(service_->QueryRawHeaders(request, tight.data(), tight.size()));
  EXPECT_EQ(tight, std::string(length, ' '));
  // One byte more fits both the text and the NUL, and the NUL lands in the last slot.
  std::string exact(length + 1, ' ');
  EXPECT_TRUE(service_->QueryRawHeaders(request, exact.data(), exact.size()));
  EXPECT_EQ(exact.substr(0, length), block.substr(0, length));
  EXPECT_EQ(exact.back(), '\0');
  // Closes the handles in the reverse order of opening: request, connection, session.
  for (InetHandle h : {request, connection, session}) service_->CloseHandle(h);
}

TEST_F(CurlServiceTest, OneCookieStorePerServiceUnlessTheRequestSaysNoCookies) {
  server_.Get("/set", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Set-Cookie", "kept=1; path=/");
  });
  server_.Get("/set-ignored", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Set-Cookie", "ignored=1; path=/");
  });
  // The no-cookies request runs first. Its Set-Cookie must not enter the store, so only kept=1 may
  // come back later.
  ServiceCall noCookies = To("/set-ignored");
  noCookies.flags = INTERNET_FLAG_NO_COOKIES;
  CallService(*service_, noCookies);
  CallService(*service_, To("/set"));

  // No handler serves /again, but the 404 request still has to carry the stored cookie.
  CallService(*service_, To("/again"));
  EXPECT_THAT(server_.Requests().Last(), HasSubstr("\r\nCookie: kept=1\r\n"));
  EXPECT_THAT(server_.Requests().Last(), Not(HasSubstr("ignored")));

  // The no-cookies flag on a new path: even with kept=1 stored, no Cookie line may be sent.
  noCookies.path = "/private";
  CallService(*service_, noCookies);
  EXPECT_THAT(server_.Requests().Last(), Not(HasSubstr("Cookie")));
  // Leaving the cookies out does not mean leaving the kept-alive connection.
  EXPECT_EQ(server_.ConnectionCount(), 1);

  // A second service starts with its own empty store, so kept=1 does not carry over to it.
  const auto other = MakeCurlInternetService(QuickOptions());
  CallService(*other, To("/elsewhere"));
  EXPECT_THAT(server_.Requests().Last(), Not(HasSubstr("Cookie")));
}

TEST_F(CurlServiceTest, UnreachableServerFailsTheSendTheReadsAndTheHeaderQuery) {
  ServiceCall call = To("/");
  call.port = ScriptedServer([](ScriptedServer::Connection&) {}).Port();  // closed again
  const ServiceReply reply = CallService(*service_, call);
  EXPECT_FALSE(reply.sent);
  EXPECT_EQ(reply.body, "");
  EXPECT_FALSE(reply.haveHeaders);
}

TEST_F(CurlServiceTest, AHostThatWouldReshapeTheAddressIsNotContacted) {
  // Each host holds something that would change a URL built from it: nothing at all, a user-info
  // @, a path /, a blank, or a query ?. None may reach the server, which must record no request.
  for (const std::string host : {"", "127.0.0.1@evil", "127.0.0.1/x", "a b", "x?y=1"}) {
    ServiceCall call = To("/");
    call.host = host;
    EXPECT_FALSE(CallService(*service_, call).sent) << host;
  }
  EXPECT_EQ(server_.Requests().Count(), 0u);
}

TEST_F(CurlServiceTest, BlanksAndLineBreaksInThePathAreEscapedNotSent) {
  // The CRLF must not split the request line. It is percent-encoded along with the blanks: blank
  // as %20, CR as %0D, LF as %0A.
  const ServiceReply reply = CallService(*service_, To("/a b\r\nX-Injected: 1"));
  EXPECT_TRUE(reply.sent);
  EXPECT_THAT(server_.Requests().Last(), StartsWith("GET /a%20b%0D%0AX-Injected:%201 HTTP/1.1\r\n"));
}

TEST_F(CurlServiceTest, PortZeroMeansTheSchemesPort) {
  // Nothing listens on port 80 here; what matters is that no request is refused up front.
  ServiceCall call = To("/");
  // With port 0 behind a proxy, the absolute URL sent to the proxy carries no port, so the
  // scheme's default applies.
  call.port = 0;
  call.accessType = INTERNET_OPEN_TYPE_PROXY;
  ScriptedServer proxy([](ScriptedServer::Connection& c) {
    c.ReadRequest();
    c.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  });
  call.proxyList = proxy.HostAndPort();
  call.host = "example.test";
  EXPECT_EQ(CallService(*service_, call).body, "ok");
  EXPECT_THAT(proxy.Requests().Last(), StartsWith("GET http://example.test/ HTTP/1.1\r\n"));
}

// --- proxies ---------------------------------------------------------------------------------

class ProxyTest : public ::testing::Test {
 protected:
  // The proxy reads any request and answers 200 with the 7-byte body proxied, so a reply of
  // proxied proves the request went through it.
  ProxyTest()
      : proxy_([](ScriptedServer::Connection& c) {
          c.ReadRequest();
          c.Send("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nproxied");
        }) {}

  // Builds a proxied call to host at /x and leaves the port at its default.
  ServiceCall Through(const std::string& list, const std::string& host, std::uint32_t flags = 0) {
    ServiceCall call;
    call.accessType = INTERNET_OPEN_TYPE_PROXY;
    call.proxyList = list;
    call.host = host;
    call.path = "/x";
    call.flags = flags;
    return call;
  }

  ScriptedServer proxy_;
  std::unique_ptr<InternetService> service_ = MakeCurlInternetService(QuickOptions());
};

TEST_F(ProxyTest, AnEntryForTheSchemeOrABareOneCarriesTheRequest) {
  const std::string at = proxy_.HostAndPort();
  // Tried in turn: a scheme entry, a bare address, a bare address after another scheme's entry
  // (separated by a blank), and an http entry after an https one (separated by ;). Each must
  // select proxy_.
  for (const std::string& list : {"http=" + at, at, "ftp=1.2.3.4:1 " + at, "https=1.2.3.4:1;http=" + at}) {
    EXPECT_EQ(CallService(*service_, Through(list, "example.test")).body, "proxied") << list;
    EXPECT_THAT(proxy_.Requests().Last(), StartsWith("GET http://example.test/x HTTP/1.1\r\n"));
  }
  // Four lists and four requests: none was retried or sent twice.
  EXPECT_EQ(proxy_.Requests().Count(), 4u);
}

TEST_F(ProxyTest, AnHttpsRequestTunnelsToPort443OrItsOwnPort) {
  // A secure request through the proxy opens a CONNECT tunnel, and with no port set it names 443.
  ServiceCall call = Through("https=" + proxy_.HostAndPort(), "example.test", INTERNET_FLAG_SECURE);
  CallService(*service_, call);
  EXPECT_THAT(proxy_.Requests().Last(), StartsWith("CONNECT example.test:443 HTTP/1.1\r\n"));
  // An explicit port replaces 443 in the CONNECT target.
  call.port = 8443;
  CallService(*service_, call);
  EXPECT_THAT(proxy_.Requests().Last(), StartsWith("CONNECT example.test:8443 HTTP/1.1\r\n"));
}

TEST_F(ProxyTest, AnEntryForAnotherSchemeOrTheEnvironmentLeavesTheConnectionDirect) {
  LoopbackServer direct;
  // Only an https entry exists, so a plain http request finds no proxy for its scheme and goes
  // straight to the loopback server.
  ServiceCall call = Through("https=" + proxy_.HostAndPort(), "127.0.0.1");
  call.port = direct.Port();
  // Both variables point at the proxy. The service must ignore them under the PROXY access type
  // and the DIRECT one alike.
  setenv("http_proxy", ("http://" + proxy_.HostAndPort()).c_str(), 1);
  setenv("ALL_PROXY", ("http://" + proxy_.HostAndPort()).c_str(), 1);
  CallService(*service_, call);
  call.accessType = INTERNET_OPEN_TYPE_DIRECT;
  CallService(*service_, call);
  unsetenv("http_proxy");
  unsetenv("ALL_PROXY");
  // Both calls reached the direct server and neither reached the proxy.
  EXPECT_EQ(direct.Requests().Count(), 2u);
  EXPECT_EQ(proxy_.Requests().Count(), 0u);
}

// --- TLS -------------------------------------------------------------------------------------

TEST(TlsTest, VerifiesTheServerAgainstTheConfiguredAuthority) {
  TlsIdentity identity;
  ASSERT_TRUE(identity.Valid());
  LoopbackServer server(identity);
  server.Get("/s", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secret", "text/plain");
  });
  ServiceCall call;
  call.port = server.Port();
  call.path = "/s";
  // No host is set, so the call goes to the default loopback host over TLS.
  call.flags = INTERNET_FLAG_SECURE;

  // Trusting only the identity's CA file lets verification succeed.
  CurlOptions trusting = QuickOptions();
  trusting.caBundle = identity.CaFile();
  const ServiceReply reply = CallService(*MakeCurlInternetService(trusting), call);
  EXPECT_EQ(reply.body, "secret");
  EXPECT_THAT(reply.headers, StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(server.Requests().Last(), StartsWith("GET /s HTTP/1.1\r\n"));

  CurlOptions systemStore = QuickOptions();
  // An empty bundle leaves the test CA out. The handshake must fail before any request arrives, so
  // the count stays at the one request above.
  systemStore.caBundle = "";
  EXPECT_FALSE(CallService(*MakeCurlInternetService(systemStore), call).sent);
  EXPECT_EQ(server.Requests().Count(), 1u);
}

TEST(TlsTest, TheCaBundleComesFromSslCertFile) {
  // Saves the current value and restores it at the end, so other tests see the environment
  // unchanged. If it was absent, it stays absent after the unsetenv.
  const char* before = std::getenv("SSL_CERT_FILE");
  const std::string saved = before != nullptr ? before : "";
  setenv("SSL_CERT_FILE", "/some/ca.pem", 1);
  // Each default-constructed CurlOptions reads the variable when built: set gives its path, unset
  // gives the empty string.
  EXPECT_EQ(CurlOptions().caBundle, "/some/ca.pem");
  unsetenv("SSL_CERT_FILE");
  EXPECT_EQ(CurlOptions().caBundle, "");
  if (before != nullptr) setenv("SSL_CERT_FILE", saved.c_str(), 1);
}

}  // namespace
}  // namespace cinevora::testing
