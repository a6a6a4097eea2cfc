// Which proxy a run uses: the settings file's [network] group over the environment's proxy
// variables, and what a broken value does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ProxySetting.h"
#include "tests/skin/SkinTestSupport.h"

namespace cinevora::testing {
namespace {

using ::testing::HasSubstr;
using Kind = ProxyRoute::Kind;

// One row of the table: the environment the lookup answers from, the settings file text, and what
// ChooseProxy must give back for each scheme, for no_proxy and in its complaints.
struct ProxyCase {
  const char* name;
  std::map<std::string, std::string> environment;
  const char* settingsFile;  // nullptr: no file
  // The expected route per scheme; its address is compared only when its kind is Proxy, so
  // Unusable rows leave it empty.
  ProxyRoute http;
  ProxyRoute https;
  const char* noProxy;
  std::vector<std::string> complaints;  // one text each complaint must contain, in order
};

// A value-initialised route: whatever kind a default ProxyRoute holds is what a scheme must get
// when no source names a proxy for it.
const ProxyRoute DIRECT{};

const ProxyCase kProxyCases[] = {
    {"NothingSetIsDirect", {}, nullptr, DIRECT, DIRECT, "", {}},
    {"EmptyVariablesAreUnset", {{"http_proxy", ""}, {"HTTPS_PROXY", ""}}, "[network]\nproxy =\n",
     DIRECT, DIRECT, "", {}},
    {"VariablesPerScheme",
     {{"http_proxy", "http://p1:3128/"}, {"https_proxy", "p2:8080"}, {"no_proxy", "localhost"}},
     nullptr, {Kind::Proxy, "http://p1:3128"}, {Kind::Proxy, "http://p2:8080"}, "localhost", {}},
    {"LowerCaseBeforeUpperCase",
     {{"http_proxy", "http://low:1"}, {"HTTP_PROXY", "http://up:2"}, {"NO_PROXY", ".corp"}},
     nullptr, {Kind::Proxy, "http://low:1"}, DIRECT, ".corp", {}},
    {"UpperCaseAlone", {{"HTTPS_PROXY", "http://up:2"}}, nullptr, DIRECT,
     {Kind::Proxy, "http://up:2"}, "", {}},
    {"SettingsFileServesBothSchemesAndHidesTheEnvironment",
     {{"http_proxy", "http://env:1"}, {"no_proxy", "env.test"}},
     "[addresses]\nproxy = http://wrong:9\n[network]\nproxy = http://[::1]:3128\n"
     "no_proxy = 127.0.0.1\n",
     {Kind::Proxy, "http://[::1]:3128"}, {Kind::Proxy, "http://[::1]:3128"}, "127.0.0.1", {}},
    {"BrokenVariableFailsItsSchemeOnly",
     {{"http_proxy", "socks5://s:1080"}, {"https_proxy", "http://good:1"}}, nullptr,
     {Kind::Unusable, ""}, {Kind::Proxy, "http://good:1"}, "",
     {"environment variable http_proxy: \"socks5://s:1080\" is not usable: a proxy must start "
      "with http://"}},
    {"ProxyWithoutPort", {{"HTTPS_PROXY", "http://p"}}, nullptr, DIRECT, {Kind::Unusable, ""}, "",
     {"environment variable HTTPS_PROXY: \"http://p\" is not usable: it has no port"}},
    {"BrokenSettingFailsBothSchemes", {{"http_proxy", "http://env:1"}},
     "[network]\nproxy = http://p:99999\n", {Kind::Unusable, ""}, {Kind::Unusable, ""}, "",
     {"proxy in [network] of"}},
    {"ProxyWithAPath", {{"http_proxy", "http://p:1/x"}}, nullptr, {Kind::Unusable, ""}, DIRECT, "",
     {"a proxy has no path"}},
};

class ProxyChoiceTest : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyChoiceTest, SettingsFileElseEnvironmentElseDirect) {
  const ProxyCase& c = GetParam();
  skintest::ScratchFolder folder;
  const std::string settingsPath = folder.File("cinevora.conf");
  // For a null settingsFile nothing is written, so ChooseProxy gets the path of a file that does
  // not exist.
  if (c.settingsFile != nullptr) skintest::WriteBytes(settingsPath, c.settingsFile);
  std::vector<std::string> complaints;
  const UserProxy chosen = ChooseProxy(
      [&](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? std::nullopt : std::optional(found->second);
      },
      settingsPath, complaints);

  EXPECT_EQ(chosen.http.kind, c.http.kind);
  EXPECT_EQ(chosen.https.kind, c.https.kind);
  if (c.http.kind == Kind::Proxy) {
    EXPECT_EQ(chosen.http.address, c.http.address);
  }
  if (c.https.kind == Kind::Proxy) {
    EXPECT_EQ(chosen.https.address, c.https.address);
  }
  EXPECT_EQ(chosen.noProxy, c.noProxy);
  // ASSERT stops the case before the loop could read past c.complaints; an extra or a missing
  // complaint fails it.
  ASSERT_EQ(complaints.size(), c.complaints.size());
  for (std::size_t i = 0; i < complaints.size(); ++i) {
    EXPECT_THAT(complaints[i], HasSubstr(c.complaints[i]));
    // Whatever its cause, each complaint must also say that requests through that route fail.
    EXPECT_THAT(complaints[i], HasSubstr("requests that would use it fail"));
  }
}

// Each case's name becomes its test name, so names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Sources, ProxyChoiceTest, ::testing::ValuesIn(kProxyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cinevora::testing
