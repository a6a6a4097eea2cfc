// Addresses taken apart without libcurl: the plain download's own, and where a redirect leads.

#include <gtest/gtest.h>

#include "platform/inet/HttpAddress.h"

namespace cinevora::testing {
namespace {

struct ParseCase {
  const char* text;
  std::optional<HttpAddress> expected;
};

TEST(HttpAddressTest, TakesHttpAndHttpsAddressesApart) {
  const ParseCase cases[] = {
      {"http://127.0.0.1:8080/qatrelux.txt", HttpAddress{false, "127.0.0.1", 8080, "/qatrelux.txt"}},
      {"HTTPS://Example.test", HttpAddress{true, "Example.test", 443, "/"}},
      {"example.test/a?b=1#top", HttpAddress{false, "example.test", 80, "/a?b=1"}},
      {"http://example.test?q", HttpAddress{false, "example.test", 80, "/?q"}},
      {"http://[::1]:81/x", HttpAddress{false, "[::1]", 81, "/x"}},
      {"http://[::1]/x", HttpAddress{false, "[::1]", 80, "/x"}},
      {"http://example.test:/x", HttpAddress{false, "example.test", 80, "/x"}},
      // Refused: another scheme, no host, user information, a bad port, blanks and controls.
      {"ftp://example.test/", std::nullopt},
      {"", std::nullopt},
      {"http:///x", std::nullopt},
      {"http://user:secret@example.test/", std::nullopt},
      {"http://example.test:0/", std::nullopt},
      {"http://example.test:65536/", std::nullopt},
      {"http://example.test:8o/", std::nullopt},
      {"http://exa mple.test/", std::nullopt},
      {"http://example.test/a b", std::nullopt},
      {"http://example.test/\r\nX: y", std::nullopt},
      {"http://[::1/", std::nullopt},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(ParseHttpAddress(c.text), c.expected) << c.text;
}

struct LocationCase {
  const char* location;
  std::optional<HttpAddress> expected;
};

TEST(HttpAddressTest, ResolvesRedirectsFromTheAddressTheyAnswered) {
  const HttpAddress from{false, "site.test", 8080, "/dir/page.html?old=1"};
  const LocationCase cases[] = {
      {"https://other.test/x", HttpAddress{true, "other.test", 443, "/x"}},
      {"//other.test:81/x", HttpAddress{false, "other.test", 81, "/x"}},
      {"/top?n=2", HttpAddress{false, "site.test", 8080, "/top?n=2"}},
      {"next.html", HttpAddress{false, "site.test", 8080, "/dir/next.html"}},
      {"?new=2", HttpAddress{false, "site.test", 8080, "/dir/page.html?new=2"}},
      {"  /spaced name  ", HttpAddress{false, "site.test", 8080, "/spaced%20name"}},
      {"/a/b://c", HttpAddress{false, "site.test", 8080, "/a/b://c"}},
      {"file:///etc/passwd", std::nullopt},
      {"javascript://x", std::nullopt},
  };
  for (const LocationCase& c : cases) {
    EXPECT_EQ(ResolveLocation(from, c.location), c.expected) << c.location;
  }
}

}  // namespace
}  // namespace cinevora::testing
