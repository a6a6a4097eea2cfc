/*
 * Tests ConvertCharset, which recodes a byte buffer between named charsets, taking UTF-8 in and
 * GBK out when names are empty or absent and writing the names it used back through its pointer
 * arguments. It works on threads with or without COM, leaving the caller's state as it found it,
 * whereas RecodeThroughStream returns empty bytes on a thread without COM.
 */
#include <gtest/gtest.h>

#include <thread>

#include "automation/ConvertCharset.h"
#include "platform/codepage/Codepage.h"
#include "platform/com/Apartment.h"

namespace cinevora {
namespace {

// Copies a view's bytes, embedded NULs included when the view's length covers them.
Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

struct ConvertCase {
  const char* what;
  Bytes input;
  Text source;
  Text target;
  Bytes expected;
};

TEST(ConvertCharset, Conversions) {
  // Each character without a target form becomes one "?", and so do a stray 0xFF and a truncated
  // multi-byte sequence.
  const ConvertCase cases[] = {
      {"UTF-8 Chinese to GBK", B("<p>简体中文页面</p>\r\n"), "", "",
       BytesFromText(Gbk("<p>简体中文页面</p>\r\n"))},
      {"empty in, empty out", {}, "", "", {}},
      {"no GBK form: one ? each, the rest unchanged", B("中ก文😀!"), "", "",
       BytesFromText(Gbk("中?文?!"))},
      {"invalid UTF-8 becomes ?", B("a\xFF" "b\xE4\xB8"), "", "", B("a?b?")},
      {"a byte-order mark is dropped", B("\xEF\xBB\xBF" "中"), "", "", BytesFromText(Gbk("中"))},
      {"NUL bytes pass through", B(std::string_view("a\0b", 3)), "", "",
       B(std::string_view("a\0b", 3))},
      {"GBK to UTF-8", BytesFromText(Gbk("电影")), "GBK", "UTF-8", B("电影")},
      {"through the code page to Big5", B("臺灣ก"), "utf-8", "big5",
       B("\xBB\x4F\xC6\x57?")},
  };
  for (const ConvertCase& c : cases) {
    // Copies, because ConvertCharset may write the names it used into them.
    Text source = c.source;
    Text target = c.target;
    EXPECT_EQ(ConvertCharset(c.input, &source, &target), c.expected) << c.what;
  }
}

TEST(ConvertCharset, EmptyOrMissingCharsetsTakeTheDefaults) {
  Text source;
  Text target;
  Bytes gbk = ConvertCharset(B("电影"), &source, &target);
  EXPECT_EQ(source, "UTF-8");
  EXPECT_EQ(target, "GBK");
  // Passing no pointers gives the same result as passing empty names.
  EXPECT_EQ(ConvertCharset(B("电影")), gbk);
  Text big5 = "big5";
  // A null source still converts, and a target name that is already set is left as given.
  ConvertCharset(B("电影"), nullptr, &big5);
  EXPECT_EQ(big5, "big5");
}

TEST(ConvertCharset, KeepsTheCallersApartment) {
  ComInit();
  EXPECT_EQ(ConvertCharset(B("中")), BytesFromText(Gbk("中")));
  EXPECT_TRUE(ComInitialised());
  ComUninit();
  EXPECT_FALSE(ComInitialised());
  EXPECT_EQ(ConvertCharset(B("中")), BytesFromText(Gbk("中")));
  EXPECT_FALSE(ComInitialised());  // its own init is undone
}

TEST(ConvertCharset, WorksOnAFreshWorkerThread) {
  Bytes out;
  std::thread([&] { out = ConvertCharset(B("片名")); }).join();
  EXPECT_EQ(out, BytesFromText(Gbk("片名")));
}

// Without ComInit the stream-based recode yields empty bytes instead of failing loudly.
TEST(RecodeThroughStream, NeedsAnInitialisedThread) {
  EXPECT_EQ(RecodeThroughStream(B("中"), "UTF-8", "GBK"), Bytes());
  ComInit();
  EXPECT_EQ(RecodeThroughStream(B("中"), "UTF-8", "GBK"), BytesFromText(Gbk("中")));
  ComUninit();
}

}  // namespace
}  // namespace cinevora
