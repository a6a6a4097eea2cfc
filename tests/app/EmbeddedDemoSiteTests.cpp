// The demo site the program serves itself: only for the demo addresses, on the demo port when it
// is free and on another one (that the addresses then name) when it is not, and gone with its
// object; a module that cannot serve it is a failure that says why.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "DemoSite.h"
#include "app/EmbeddedDemoSite.h"

namespace cinevora::testing {
namespace {

using ::testing::HasSubstr;

// Listens on 127.0.0.1:port for as long as it lives; holds() is false when the port was taken.
class PortHolder {
 public:
  explicit PortHolder(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // As the site does: connections of earlier runs still waiting out TIME_WAIT must not count.
    const int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    holds_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             ::listen(fd_, 1) == 0;
  }
  ~PortHolder() { ::close(fd_); }
  bool holds() const { return holds_; }

 private:
  int fd_;
  bool holds_ = false;
};

// The port of "http://127.0.0.1:<port>", or 0.
int PortOf(const std::string& base) {
  const std::string prefix = "http://127.0.0.1:";
  return base.starts_with(prefix) ? std::stoi(base.substr(prefix.size())) : 0;
}

std::string Get(int port, const std::string& path) {
  httplib::Client client("127.0.0.1", port);
  const auto result = client.Get(path);
  return result ? result->body : "(no answer)";
}

TEST(EmbeddedDemoSiteTest, AnyOtherAddressStartsNothing) {
  const SiteAddresses demo = DemoDefaultAddresses();
  for (Text SiteAddresses::*field : {&SiteAddresses::updateBase, &SiteAddresses::siteBase,
                                     &SiteAddresses::pictureBase, &SiteAddresses::promoLinkUrl}) {
    SiteAddresses addresses = demo;
    addresses.*field = "http://movies.example/";
    EmbeddedDemoSite site;
    EXPECT_TRUE(site.ServeIfDemo(addresses));
    EXPECT_FALSE(site.serving());
    EXPECT_EQ(addresses.*field, "http://movies.example/");
    EXPECT_EQ(addresses.siteBase, field == &SiteAddresses::siteBase ? "http://movies.example/"
                                                                    : demo.siteBase);
  }
}

TEST(EmbeddedDemoSiteTest, ServesOnTheDemoPortOrAnotherAndStopsWithItsObject) {
  const int demoPort = demo::ConfiguredDemoPort();
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "demo port taken" : "demo port free");
    // On a shared machine another program may hold the demo port; then neither case can be set up.
    if (!PortHolder(demoPort).holds()) GTEST_SKIP() << "port " << demoPort << " is in use";
    int port = 0;
    {
      std::optional<PortHolder> holder;
      if (taken) holder.emplace(demoPort);
      SiteAddresses addresses = DemoDefaultAddresses();
      EmbeddedDemoSite site;
      ASSERT_TRUE(site.ServeIfDemo(addresses)) << site.error();
      EXPECT_TRUE(site.serving());
      port = PortOf(addresses.updateBase);
      EXPECT_EQ(port == demoPort, !taken) << addresses.updateBase;
      EXPECT_EQ(addresses.siteBase, addresses.updateBase);
      EXPECT_EQ(addresses.pictureBase, addresses.updateBase);
      EXPECT_EQ(addresses.promoLinkUrl, addresses.updateBase + "/promo/");
      EXPECT_EQ(Get(port, "/qatrelux.txt"), "1");
      // The pages lead back to this site, wherever it ended up.
      EXPECT_THAT(Get(port, "/ys/"), HasSubstr(addresses.siteBase + "/html/"));
    }
    EXPECT_EQ(Get(port, "/qatrelux.txt"), "(no answer)") << "still listening after the end";
  }
}

// The module is loaded only for the demo addresses; one that cannot serve is a failure that names
// the file and the loader's reason, with the addresses left as they were.
TEST(EmbeddedDemoSiteTest, AModuleThatCannotBeUsedFailsNamingItAndWhy) {
  const std::string missing = ::testing::TempDir() + "no-such-demo-site.so";
  SiteAddresses other = DemoDefaultAddresses();
  other.siteBase = "http://movies.example";
  EmbeddedDemoSite unused(missing);
  EXPECT_TRUE(unused.ServeIfDemo(other)) << unused.error();

  const std::string notALibrary = ::testing::TempDir() + "not-a-demo-site.so";
  std::ofstream(notALibrary) << std::string(200, '#') << "\nplain text, not a shared object\n";
  struct Case {
    std::string path;
    const char* reason;  // part of what the loader says
  };
  const Case cases[] = {
      {missing, "No such file or directory"},
      {notALibrary, "invalid ELF header"},
      // A library the loader finds by its name, without the demo site's entries.
      {"libm.so.6", "undefined symbol: cinevora_demo_site_start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SiteAddresses addresses = DemoDefaultAddresses();
    EmbeddedDemoSite site(c.path);
    EXPECT_FALSE(site.ServeIfDemo(addresses));
    EXPECT_FALSE(site.serving());
    EXPECT_THAT(site.error(), HasSubstr(c.path));
    EXPECT_THAT(site.error(), HasSubstr(c.reason));
    EXPECT_EQ(addresses, DemoDefaultAddresses());
  }
  std::remove(notALibrary.c_str());
}

}  // namespace
}  // namespace cinevora::testing
