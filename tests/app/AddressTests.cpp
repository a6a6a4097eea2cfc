// The addresses of a run: the command line, the environment, the settings file and the compiled-in
// values in that order, and what each source may hold.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AddressCheck.h"
#include "app/CommandLine.h"
#include "app/RunTimeAddresses.h"
#include "app/SettingsFile.h"
#include "tests/skin/SkinTestSupport.h"

namespace cinevora::testing {
namespace {

using ::testing::HasSubstr;

// The fallback for every case: its values differ from every value a case supplies, so a field
// equal to one of these proves that no higher source was used for it. The picture base carries a
// port and no trailing slash, and the promo link ends in a slash, so both pass the slash rule that
// AddressCheckTest checks.
const SiteAddresses COMPILED{"http://compiled-update", "http://compiled-site",
                             "http://compiled-pictures:8080", "http://compiled-promo/"};

struct PrecedenceCase {
  const char* name;
  std::vector<const char*> arguments;  // after the program name
  std::map<std::string, std::string> environment;
  // nullopt leaves the file unwritten, so the settings path names a file that does not exist in
  // the fresh scratch folder.
  std::optional<std::string> settingsFile;  // content; nullopt: no file at all
  SiteAddresses expected;
  // Each complaint is matched only by substring and position; the count must match exactly.
  std::vector<std::string> complaints;  // one text each complaint must contain, in order
};

class PrecedenceTest : public ::testing::TestWithParam<PrecedenceCase> {};

// Parsing must end in Run, because a refused command line yields no addresses to compare; the
// streamed problem shows why it was refused. The environment is read through a lookup over the
// case's map, so the real process environment never reaches the result.
TEST_P(PrecedenceTest, HighestUsableSourceWinsPerAddress) {
  const PrecedenceCase& c = GetParam();
  skintest::ScratchFolder folder;
  const std::string settingsPath = folder.File("cinevora.conf");
  if (c.settingsFile) skintest::WriteBytes(settingsPath, *c.settingsFile);
  std::vector<const char*> argv{"cinevora"};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  ASSERT_EQ(line.action, CommandLine::Action::Run) << line.problem;

  std::vector<std::string> complaints;
  const SiteAddresses chosen = ChooseAddresses(
      line.addresses,
      [&](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? std::nullopt : std::optional(found->second);
      },
      settingsPath, COMPILED, complaints);

  // The fields are compared one by one, so a failure names the address that came from the wrong
  // source.
  EXPECT_EQ(chosen.updateBase, c.expected.updateBase);
  EXPECT_EQ(chosen.siteBase, c.expected.siteBase);
  EXPECT_EQ(chosen.pictureBase, c.expected.pictureBase);
  EXPECT_EQ(chosen.promoLinkUrl, c.expected.promoLinkUrl);
  // This is an ASSERT so that the loop below never indexes past the end of either vector.
  ASSERT_EQ(complaints.size(), c.complaints.size());
  for (std::size_t i = 0; i < complaints.size(); ++i) {
    EXPECT_THAT(complaints[i], HasSubstr(c.complaints[i]));
    // Every complaint must fit on a single line.
    EXPECT_EQ(complaints[i].find('\n'), std::string::npos) << "one line per complaint";
  }
}

// Returns the compiled values with only the site base replaced, which is the shape most cases
// expect.
SiteAddresses WithSite(const char* site) {
  SiteAddresses addresses = COMPILED;
  addresses.siteBase = site;
  return addresses;
}

// Names only site_base, so the other three addresses still come from COMPILED.
const char* const FILE_SITE = "[addresses]\nsite_base = http://file-site\n";

// In MalformedVariableFallsToFile, the environment value ends in a slash, which a base may not; it
// is refused with a complaint and the file's value is used. In EachAddressFromItsOwnSource, the
// update base comes from the environment over the file, the site base from the compiled values,
// the picture base from the file with its quotes removed (the environment's trailing slash is
// refused), and the promo link from the option. The last argument names each instance after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Sources, PrecedenceTest,
    ::testing::Values(
        PrecedenceCase{"NothingSetNoFile", {}, {}, std::nullopt, COMPILED, {}},
        PrecedenceCase{"SettingsFile", {}, {}, FILE_SITE, WithSite("http://file-site"), {}},
        PrecedenceCase{"EnvironmentOverFile", {}, {{"CINEVORA_SITE_BASE", "https://env-site"}},
                       FILE_SITE, WithSite("https://env-site"), {}},
        PrecedenceCase{"OptionOverEnvironment", {"--site-base=http://option-site"},
                       {{"CINEVORA_SITE_BASE", "https://env-site"}}, FILE_SITE,
                       WithSite("http://option-site"), {}},
        PrecedenceCase{"OptionWithSpaceLastOneWins",
                       {"--site-base", "http://first", "--site-base", "http://option-site:81"},
                       {}, FILE_SITE, WithSite("http://option-site:81"), {}},
        PrecedenceCase{"EmptyVariableCountsAsUnset", {}, {{"CINEVORA_SITE_BASE", ""}}, FILE_SITE,
                       WithSite("http://file-site"), {}},
        PrecedenceCase{"MalformedVariableFallsToFile", {},
                       {{"CINEVORA_SITE_BASE", "http://env-site/"}}, FILE_SITE,
                       WithSite("http://file-site"),
                       {"environment variable CINEVORA_SITE_BASE: \"http://env-site/\""}},
        PrecedenceCase{"MalformedFileValueFallsToCompiled", {}, {},
                       "[addresses]\nsite_base=ftp://file-site\n", COMPILED,
                       {"site_base in [addresses] of "}},
        PrecedenceCase{"OtherGroupsAndCommentsAreNotRead", {}, {},
                       "; site_base = http://commented\n[elsewhere]\nsite_base=http://other\n"
                       "[addresses]\n# site_base = http://hash\n",
                       COMPILED, {}},
        PrecedenceCase{"EachAddressFromItsOwnSource",
                       {"--promo-link-url", "https://option-promo/offer/"},
                       {{"CINEVORA_UPDATE_BASE", "http://env-update"},
                        {"CINEVORA_PICTURE_BASE", "http://env-pictures:8080/"}},
                       "[addresses]\nupdate_base=http://file-update\n"
                       "picture_base=\"http://file-pictures:9090\"\npromo_link_url=http://x/\n",
                       {"http://env-update", "http://compiled-site", "http://file-pictures:9090",
                        "https://option-promo/offer/"},
                       {"CINEVORA_PICTURE_BASE"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  std::vector<const char*> arguments;
  CommandLine::Action action;
  // An empty text matches any problem under HasSubstr, so such cases check only the action.
  const char* problem;  // a text the problem contains; "" when there is none
};

class CommandLineTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CommandLineTest, HelpVersionAndRefusals) {
  std::vector<const char*> argv{"cinevora"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(line.action, GetParam().action);
  EXPECT_THAT(line.problem, HasSubstr(GetParam().problem));
  if (line.action == CommandLine::Action::Refuse) {
    // A refusal's message is printed as it is, so it must end with its own newline.
    EXPECT_TRUE(line.problem.ends_with('\n'));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        RefusalCase{"Help", {"--site-base=http://a", "--help"}, CommandLine::Action::Help, ""},
        RefusalCase{"HelpEvenAfterAnUnknownOption", {"--bogus", "-h"}, CommandLine::Action::Help,
                    ""},
        RefusalCase{"Version", {"--version"}, CommandLine::Action::Version, ""},
        RefusalCase{"UnknownOptionShowsUsage", {"--site=http://a"}, CommandLine::Action::Refuse,
                    "unknown option \"--site=http://a\"\nusage: cinevora"},
        RefusalCase{"PlainArgument", {"http://a"}, CommandLine::Action::Refuse, "usage:"},
        RefusalCase{"OptionNameOnlyAsPrefix", {"--site-basement=http://a"},
                    CommandLine::Action::Refuse, "unknown option"},
        RefusalCase{"MissingValue", {"--update-base"}, CommandLine::Action::Refuse,
                    "--update-base needs a URL"},
        RefusalCase{"MalformedValue", {"--picture-base", "http://pictures/"},
                    CommandLine::Action::Refuse,
                    "command line --picture-base: \"http://pictures/\" is not usable"},
        RefusalCase{"MalformedValueAfterAGoodOne",
                    {"--site-base=http://a", "--promo-link-url=http://promo"},
                    CommandLine::Action::Refuse, "--promo-link-url"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddressCase {
  const char* value;
  // Selects the slash rule: a link must end in a slash and a base must not.
  bool isLink;
  bool usable;
};

TEST(AddressCheckTest, SchemeHostPortAndTheSlashRule) {
  const AddressCase cases[] = {
      {"http://127.0.0.1:48619", false, true},
      {"HTTPS://Movies.example", false, true},
      {"http://[::1]:8080", false, true},
      {"http://movies.example/mirror", false, true},
      {"http://movies.example/promo/", true, true},
      {"http://movies.example/", true, true},
      {"http://movies.example/", false, false},   // a base with a trailing slash
      {"http://movies.example", true, false},     // a link without one
      {"ftp://movies.example", false, false},
      {"movies.example", false, false},
      {"http://", false, false},
      {"http://:80", false, false},
      {"http://movies.example:0", false, false},
      {"http://movies.example:65536", false, false},
      {"http://movies.example:8o", false, false},
      {"http://movies.example:", false, false},
      {"http://[::1", false, false},
      {"http://user@movies.example", false, false},
      {"http://movies.example/?q=1", true, false},
      {"http://movies example", false, false},
      {"http://movies.example\n", false, false},
      {"http://movi_es.example", false, false},
  };
  for (const AddressCase& c : cases) {
    // AddressProblem returns empty text for a usable address. The message repeats the problem text
    // so that a failing row shows why it was judged.
    EXPECT_EQ(AddressProblem(c.value, c.isLink).empty(), c.usable)
        << c.value << (c.isLink ? " as a link: " : " as a base: ")
        << AddressProblem(c.value, c.isLink);
  }
}

TEST(SettingsFileTest, PathFollowsXdgConfigHomeWhenAbsolute) {
  // XDG_CONFIG_HOME is used only when it is absolute; a null, empty or relative value falls back
  // to home/.config.
  EXPECT_EQ(SettingsFilePath("/cfg", "/home/u"), "/cfg/cinevora/cinevora.conf");
  EXPECT_EQ(SettingsFilePath(nullptr, "/home/u"), "/home/u/.config/cinevora/cinevora.conf");
  EXPECT_EQ(SettingsFilePath("", "/home/u"), "/home/u/.config/cinevora/cinevora.conf");
  EXPECT_EQ(SettingsFilePath("relative", "/home/u"), "/home/u/.config/cinevora/cinevora.conf");
}

}  // namespace
}  // namespace cinevora::testing
