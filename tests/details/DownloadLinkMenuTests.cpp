// The link box's context menu entries for each kind of line the box can hold.

#include <gtest/gtest.h>

#include <vector>

#include "details/DownloadLinkMenu.h"
#include "platform/codepage/Codepage.h"

namespace cinevora::test {
namespace {

// One expected menu entry; the caption is written in UTF-8 and converted with Gbk before it is
// compared.
struct Entry {
  const char* caption;  // UTF-8
  LineAction::Kind kind;
  Text argument;
  bool enabled;
};

// Shorthands for the two action kinds, to keep the case table readable.
constexpr auto COPY = LineAction::Kind::CopyText;
constexpr auto OPEN = LineAction::Kind::OpenUrl;
const Text THUNDER = "thunder://QUFodHRwOi8vZXhhbXBsZS5vcmcvYS5ta3ZaWg==";  // wraps http://example.org/a.mkv
const Text REAL = "http://example.org/a.mkv";

// Each line gets "copy address" and "open"; a thunder line adds a third entry that copies its real
// address. Open and the real-address copy use the decoded address and are disabled with an empty
// argument when decoding fails. A line with no link keeps the whole line as its argument, but
// every entry is disabled.
TEST(DownloadLinkActions, EveryKindOfLine) {
  const struct {
    const char* what;
    Text line;
    std::vector<Entry> entries;
  } cases[] = {
      {"numbered ed2k line", Gbk("下载地址1： ed2k://|file|a|1|B|/\r\n"),
       {{"复制地址", COPY, "ed2k://|file|a|1|B|/", true}, {"打开", OPEN, "ed2k://|file|a|1|B|/", true}}},
      {"magnet line", Gbk("下载地址2： magnet:?xt=urn:btih:abc"),
       {{"复制地址", COPY, "magnet:?xt=urn:btih:abc", true}, {"打开", OPEN, "magnet:?xt=urn:btih:abc", true}}},
      {"fallback thunder line opens its real address", Gbk("下载地址： ") + THUNDER,
       {{"复制地址", COPY, THUNDER, true}, {"打开", OPEN, REAL, true}, {"复制真实地址", COPY, REAL, true}}},
      {"thunder link that does not decode", Gbk("下载地址3： thunder://not*base64"),
       {{"复制地址", COPY, "thunder://not*base64", true}, {"打开", OPEN, "", false}, {"复制真实地址", COPY, "", false}}},
      {"quick-share address line", "http://example.org/share/1.htm",
       {{"复制地址", COPY, "http://example.org/share/1.htm", true}, {"打开", OPEN, "http://example.org/share/1.htm", true}}},
      {"notice without a link", Gbk("没有找到下载资源地址"),
       {{"复制地址", COPY, Gbk("没有找到下载资源地址"), false}, {"打开", OPEN, Gbk("没有找到下载资源地址"), false}}},
      {"empty line", "", {{"复制地址", COPY, "", false}, {"打开", OPEN, "", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<LineAction> actions = DownloadLinkActions(c.line);
    // The size is asserted first so that the loop below indexes only entries that both vectors
    // have.
    ASSERT_EQ(actions.size(), c.entries.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
      EXPECT_EQ(actions[i].caption, Gbk(c.entries[i].caption)) << i;
      EXPECT_EQ(actions[i].kind, c.entries[i].kind) << i;
      EXPECT_EQ(actions[i].argument, c.entries[i].argument) << i;
      EXPECT_EQ(actions[i].enabled, c.entries[i].enabled) << i;
    }
  }
}

}  // namespace
}  // namespace cinevora::test
