// The addresses behind the lines of the download-link box: the link without its label, and the
// real address a thunder:// link wraps.
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage/Codepage.h"
#include "web/LinkAddress.h"

namespace cinevora {
namespace {

// LinkOfLine drops a label only when its full-width colon and blank are present, and it trims CR,
// LF, ASCII blanks and full-width spaces at both ends. Text without a label comes back as it is.
TEST(LinkOfLine, Cases) {
  const struct {
    Text line;
    Text link;
  } cases[] = {
      {Gbk("下载地址1： ed2k://|file|a.mkv|1|ABC|/\r\n"), "ed2k://|file|a.mkv|1|ABC|/"},
      {Gbk("下载地址12： magnet:?xt=urn:btih:abc"), "magnet:?xt=urn:btih:abc"},
      // The fallback's line has no number.
      {Gbk("下载地址： thunder://QUFaWg=="), "thunder://QUFaWg=="},
      {"ftp://example.org/a.mkv\r", "ftp://example.org/a.mkv"},
      {Gbk("  http://example.org/电影.mkv　"), Gbk("http://example.org/电影.mkv")},
      {Gbk("没有找到下载资源地址"), Gbk("没有找到下载资源地址")},
      // A label without its colon is part of the text, not a label.
      {Gbk("下载地址1 http://a/"), Gbk("下载地址1 http://a/")},
      {"", ""},
      {"\r\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LinkOfLine(c.line), c.link) << c.line;
}

// The scheme is matched in any case, but the address must start with it: a leading blank, a single
// slash or a scheme outside the set is rejected.
TEST(IsLinkAddress, KnownSchemesInAnyCase) {
  for (const Text address : {"thunder://QUFaWg==", "magnet:?xt=1", "ed2k://|file|", "http://a/", "HTTPS://a/",
                             "ftp://a/", "Thunder://x"}) {
    EXPECT_TRUE(IsLinkAddress(address)) << address;
  }
  for (const Text text : {"", "thunder:/x", "mailto:a@b", "file:///etc/passwd", "javascript:alert(1)",
                          " http://a/", "www.example.org"}) {
    EXPECT_FALSE(IsLinkAddress(text)) << text;
  }
}

// A real address is returned only when the decoded bytes hold AA, a non-empty address with a known
// scheme and ZZ, with no control bytes or broken GBK characters. Any failure, including a label
// left on the line, gives an empty result.
TEST(ThunderRealAddress, Cases) {
  // base64 of "AAhttp://example.org/", of "aaa" and of ".mkvZZ": whole groups that concatenate.
  std::string longLink = "thunder://QUFodHRwOi8vZXhhbXBsZS5vcmcv";
  // Each appended group decodes to three letters, so 20000 groups give the 60000 a's expected in
  // the very long case.
  for (int i = 0; i < 20000; ++i) longLink += "YWFh";
  longLink += "Lm1rdlpa";

  const struct {
    const char* what;
    Text link;
    Text real;
  } cases[] = {
      {"valid, padded", "thunder://QUFodHRwOi8vZXhhbXBsZS5vcmcvYS5ta3ZaWg==", "http://example.org/a.mkv"},
      {"valid, padding left off", "thunder://QUFodHRwOi8vZXhhbXBsZS5vcmcvYS5ta3ZaWg", "http://example.org/a.mkv"},
      {"scheme in capitals", "THUNDER://QUFodHRwOi8vZXhhbXBsZS5vcmcvYS5ta3ZaWg==", "http://example.org/a.mkv"},
      {"magnet inside", "thunder://QUFtYWduZXQ6P3h0PXVybjpidGloOmFiY1pa", "magnet:?xt=urn:btih:abc"},
      {"ed2k inside", "thunder://QUFlZDJrOi8vfGZpbGV8YS5ta3Z8MXxBQkN8L1pa", "ed2k://|file|a.mkv|1|ABC|/"},
      {"GBK bytes inside", "thunder://QUFmdHA6Ly9leGFtcGxlLm9yZy+159OwLm1rdlpa", Gbk("ftp://example.org/电影.mkv")},
      {"very long", longLink, "http://example.org/" + std::string(60000, 'a') + ".mkv"},
      {"no AA and no ZZ", "thunder://aHR0cDovL2V4YW1wbGUub3JnL2EubWt2", ""},
      {"AA without ZZ", "thunder://QUFodHRwOi8vZXhhbXBsZS5vcmcvYS5ta3Y=", ""},
      {"nothing between the marks", "thunder://QUFaWg==", ""},
      {"no scheme inside", "thunder://QUFoZWxsbyB3b3JsZFpa", ""},
      {"control byte inside", "thunder://QUFodHRwOi8vYS8BWlo=", ""},
      {"broken GBK character inside", "thunder://QUFodHRwOi8vYS+BWlo=", ""},
      {"bad base64 character", "thunder://QUFodHRwOi8v*XhhbXBsZS5vcmcvYS5ta3ZaWg==", ""},
      {"impossible base64 length", "thunder://QUFodHRwOi8vZ", ""},
      {"padding in the middle", "thunder://QUFo=HRwOi8vZXhhbXBsZS5vcmcvYS5ta3ZaWg==", ""},
      {"empty after the scheme", "thunder://", ""},
      {"empty", "", ""},
      {"not a thunder link", "http://example.org/a.mkv", ""},
      {"label still on", Gbk("下载地址1： thunder://QUFodHRwOi8vZXhhbXBsZS5vcmcvYS5ta3ZaWg=="), ""},
  };
  // The description is streamed with each failure because several cases expect the same empty
  // result.
  for (const auto& c : cases) EXPECT_EQ(ThunderRealAddress(c.link), c.real) << c.what;
}

}  // namespace
}  // namespace cinevora
