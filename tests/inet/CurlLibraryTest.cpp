// libcurl loaded at run time: a library that is missing, or lacks one of the functions, is a
// failure in words that name the file and the loader's reason, never a crash; a transfer over such
// a library sends nothing and reports that failure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/inet/CurlLibrary.h"
#include "platform/inet/CurlTransfer.h"
#include "platform/inet/TransferError.h"
#include "tests/support/LoopbackServer.h"

namespace cinevora::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(CurlLibraryTest, ALibraryThatDoesNotLoadGivesNoFunctionsAndSaysWhy) {
  struct Case {
    const char* file;
    const char* reason;  // what the dynamic loader's part names
  };
  const Case cases[] = {
      {"libcurl-does-not-exist.so.4", "libcurl-does-not-exist.so.4"},
      // Loads, but is not libcurl: the first function looked for is missing.
      {"libc.so.6", "curl_global_init"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const CurlLibrary library = LoadCurlLibrary(c.file);
    EXPECT_FALSE(library.functions.has_value());
    const std::string prefix = std::string("cannot load libcurl from ") + c.file + ": ";
    EXPECT_THAT(library.error, StartsWith(prefix));
    EXPECT_THAT(library.error.substr(prefix.size()), HasSubstr(c.reason));
  }
}

TEST(CurlLibraryTest, TheProgramsLibraryLoadsOnceWithEveryFunction) {
  const CurlLibrary& library = SharedCurlLibrary();
  ASSERT_TRUE(library.functions.has_value()) << library.error;
  EXPECT_EQ(library.error, "");
  EXPECT_EQ(&SharedCurlLibrary(), &library);
  EXPECT_STREQ(library.functions->easy_strerror(CURLE_OK), "No error");
}

class TransferWithoutLibraryTest : public ::testing::Test {
 protected:
  bool Run(const CurlLibrary& library) {
    RequestTarget target;
    target.host = "127.0.0.1";
    target.port = server_.Port();
    target.verb = "GET";
    target.objectName = "/page";
    target.version = "HTTP/1.1";
    return RunTransfer(library, target, "", nullptr, 0, CurlOptions{}, share_, response_);
  }

  LoopbackServer server_;
  TransferShare share_;
  ResponseBuffer response_{1024, 1024};
};

TEST_F(TransferWithoutLibraryTest, FailsWithoutSendingAndLeavesTheLoadErrorForTheThread) {
  server_.Get("/page", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("hello", "text/html");
  });
  const CurlLibrary missing = LoadCurlLibrary("libcurl-does-not-exist.so.4");

  EXPECT_FALSE(Run(missing));
  EXPECT_EQ(LastTransferError(), missing.error);
  EXPECT_EQ(server_.Requests().Count(), 0u);
  EXPECT_EQ(response_.Unread(), 0u);

  // The same request over the program's library goes through, and the error is gone.
  EXPECT_TRUE(Run(SharedCurlLibrary()));
  EXPECT_EQ(LastTransferError(), "");
  EXPECT_EQ(response_.Unread(), 5u);
}

}  // namespace
}  // namespace cinevora::testing
