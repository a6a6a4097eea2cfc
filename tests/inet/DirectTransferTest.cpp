// The plain download's own HTTP/1.0 exchange (plain http, no proxy, no cookies): it must answer
// exactly as the libcurl way does, for well-behaved servers and for broken ones.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ServiceCall.h"
#include "platform/inet/TransferError.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TlsIdentity.h"

namespace cinevora::testing {
namespace {

// A call that goes the direct way; without INTERNET_FLAG_NO_COOKIES the same call goes through
// libcurl.
ServiceCall DirectCall(int port, std::string path = "/") {
  // Tests the service's own HTTP/1.0 exchange against scripted servers in three ways. A table of
  // answers gives each its expected body, or the exact libcurl error text LastTransferError must
  // then hold. A byte-for-byte comparison checks the request sent each way for the same call. A
  // redirect test follows relative hops, hands an https hop to libcurl with the configured CA, and
  // stops a loop at the bound. A successful case expects an empty error, so every call must either
  // set the thread's error text or clear it.
  ServiceCall call;
  call.port = port;
  call.path = std::move(path);
  call.version = "HTTP/1.0";
  call.flags = INTERNET_FLAG_NO_COOKIES;
  return call;
}

// An empty error goes with success. The body bound defaults to 1 MiB, and only the two bound cases
// lower it to 4.
struct AnswerCase {
  const char* what;
  std::string answer;
  bool holdOpen;                      // the server keeps the connection after its answer
  std::optional<std::string> body;    // nothing: the request fails
  const char* error = "";             // LastTransferError() then
  std::size_t maxBodyBytes = 1 << 20;
};

TEST(DirectTransferTest, ReadsEveryKindOfAnswerAndRefusesBrokenOnes) {
  // In the bound cases, a 5-byte body 12345 against a bound of 4 fails while being read. A
  // Content-Length of 5 fails on the head alone, even though the server holds the connection.
  const AnswerCase cases[] = {
      {"body until close", "HTTP/1.0 200 OK\r\n\r\n1", false, "1"},
      {"length, connection kept", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n1", true, "1"},
      {"chunked with extension and trailer",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n1\r\n3;x=y\r\nabc\r\n0\r\n"
       "X-Trailer: t\r\n\r\n",
       true, "1abc"},
      {"informational answer first",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", true,
       "gone"},
      {"no content, connection kept", "HTTP/1.1 204 No Content\r\n\r\n", true, ""},
      {"bare line ends", "HTTP/1.0 200 OK\nContent-Length: 2\n\nok", true, "ok"},
      {"not HTTP", "garbage\r\n\r\n", false, std::nullopt, "Weird server reply"},
      {"nothing at all", "", false, std::nullopt, "Server returned nothing (no headers, no data)"},
      {"cut short", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nab", false, std::nullopt,
       "Transferred a partial file"},
      {"head cut short", "HTTP/1.0 200 OK\r\nContent-Le", false, std::nullopt,
       "Transferred a partial file"},
      {"two lengths", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", false,
       std::nullopt, "Weird server reply"},
      {"silent after the head", "HTTP/1.1 200 OK\r\n\r\n", true, std::nullopt,
       "Timeout was reached"},
      {"broken chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", true,
       std::nullopt, "Failure when receiving data from the peer"},
      {"body over the bound", "HTTP/1.0 200 OK\r\n\r\n12345", false, std::nullopt,
       "Maximum file size exceeded", 4},
      {"length over the bound", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n", true, std::nullopt,
       "Maximum file size exceeded", 4},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each server lives for one iteration. When holdOpen is set, reading until close is
    // impossible, so those answers must end on the length, the last chunk or the no-content
    // status. Otherwise they time out, as the silent-after-the-head case expects.
    ScriptedServer server([&c](ScriptedServer::Connection& connection) {
      connection.ReadRequest();
      connection.Send(c.answer);
      if (c.holdOpen) connection.HoldUntilStopped();
    });
    CurlOptions options = QuickOptions();
    // A fresh service per case, so the bound and any kept connection do not carry over.
    options.maxBodyBytes = c.maxBodyBytes;
    const auto service = MakeCurlInternetService(options);
    const ServiceReply reply = CallService(*service, DirectCall(server.Port()));
    // sent must be true exactly when a body is expected. The empty string is compared when none
    // is.
    EXPECT_EQ(reply.sent, c.body.has_value());
    EXPECT_EQ(reply.body, c.body.value_or(""));
    EXPECT_EQ(LastTransferError(), c.error);
    // The raw headers are the final answer's, as the libcurl way keeps them.
    if (c.body) {
      EXPECT_TRUE(reply.haveHeaders);
    }
    // Only this case has two heads, and the 100 Continue head must be left out of the stored
    // block.
    if (c.body && std::string(c.what) == "informational answer first") {
      EXPECT_EQ(reply.headers, "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\n");
    }
  }
}

TEST(DirectTransferTest, SendsTheSameRequestAsLibcurl) {
  // Covers a plain line; no headers; caller lines that repeat Host and User-Agent, with doubled
  // blanks, an empty value and a line with no colon; and an LF-only separator after a trailing
  // blank.
  const std::string headerTexts[] = {
      "Accept: */*",
      "",
      "Host: elsewhere.test\r\nUser-Agent: Mine/2\r\nX-A:  two  blanks\r\nX-Empty:\r\nno colon",
      "X-Empty: \nAccept: text/html",
  };
  for (const std::string& headers : headerTexts) {
    SCOPED_TRACE(headers);
    ScriptedServer server([](ScriptedServer::Connection& connection) {
      connection.ReadRequest();
      connection.Send("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");
    });
    const auto service = MakeCurlInternetService(QuickOptions());
    // The path has a blank and a query, so both ways must escape it identically.
    ServiceCall call = DirectCall(server.Port(), "/a b?q=1");
    call.headers = headers;
    ASSERT_TRUE(CallService(*service, call).sent);
    // Clearing the flag sends the same call through libcurl, and the two recorded requests must
    // match byte for byte.
    call.flags = 0;  // cookies allowed: libcurl's way
    ASSERT_TRUE(CallService(*service, call).sent);
    ASSERT_EQ(server.Requests().Count(), 2u);
    EXPECT_EQ(server.Requests().All()[0], server.Requests().All()[1]);
  }
}

TEST(DirectTransferTest, FollowsRedirectsAndHandsHttpsToLibcurl) {
  TlsIdentity identity;
  ASSERT_TRUE(identity.Valid());
  LoopbackServer secure(identity);
  secure.Get("/safe", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secure", "text/plain");
  });
  // One script serves every request according to its request line. Location next from /dir/start
  // resolves against /dir/ to /dir/next. /upgrade points at the https server, and anything else
  // loops to /again.
  ScriptedServer server([&secure](ScriptedServer::Connection& connection) {
    const std::string request = connection.ReadRequest();
    if (request.starts_with("GET /dir/start ")) {
      connection.Send("HTTP/1.0 302 Found\r\nLocation: next\r\nContent-Length: 5\r\n\r\nmoved");
    } else if (request.starts_with("GET /dir/next ")) {
      connection.Send("HTTP/1.0 200 OK\r\n\r\nfinal");
    } else if (request.starts_with("GET /upgrade ")) {
      connection.Send("HTTP/1.0 301 Moved\r\nLocation: " + secure.Url("/safe") + "\r\n\r\n");
    } else {
      connection.Send("HTTP/1.0 302 Found\r\nLocation: /again\r\n\r\n");
    }
  });
  CurlOptions options = QuickOptions();
  options.caBundle = identity.CaFile();
  options.maxRedirects = 3;
  const auto service = MakeCurlInternetService(options);

  ServiceReply reply = CallService(*service, DirectCall(server.Port(), "/dir/start"));
  EXPECT_TRUE(reply.sent);
  EXPECT_EQ(reply.body, "final");
  // Only the final answer's head is kept, not the 302's.
  EXPECT_EQ(reply.headers, "HTTP/1.0 200 OK\r\n\r\n");

  // The 301 points to https, which the direct exchange does not serve. The hop goes through
  // libcurl with the CA from options, and the secure server sees exactly one request.
  reply = CallService(*service, DirectCall(server.Port(), "/upgrade"));
  EXPECT_TRUE(reply.sent) << LastTransferError();
  EXPECT_EQ(reply.body, "secure");
  EXPECT_EQ(secure.Requests().Count(), 1u);

  ServiceCall stay = DirectCall(server.Port(), "/dir/start");
  stay.flags |= INTERNET_FLAG_NO_AUTO_REDIRECT;
  // With auto-redirect off, the 302's own body, moved, is returned as it stands.
  EXPECT_EQ(CallService(*service, stay).body, "moved");

  // Counting from here separates the loop's requests from the earlier ones on this server.
  const std::size_t before = server.Requests().Count();
  EXPECT_FALSE(CallService(*service, DirectCall(server.Port(), "/loop")).sent);
  EXPECT_EQ(LastTransferError(), "Number of redirects hit maximum amount");
  EXPECT_EQ(server.Requests().Count() - before, 4u);  // the first request and three redirects
}

}  // namespace
}  // namespace cinevora::testing
