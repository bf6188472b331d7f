#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/console.h"
#include "common/gbk.h"

namespace kesu {
namespace {

TEST(Gbk, RoundTripAndInvalidBytes) {
  const std::string gbk = "搭配正确";  // a GBK literal
  ASSERT_EQ(gbk.size(), 8u);
  EXPECT_EQ(gbkToUtf8(gbk), std::string(reinterpret_cast<const char*>(u8"搭配正确")));
  EXPECT_EQ(utf8ToGbk(gbkToUtf8(gbk)), gbk);
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"ab\xFF" "c", "ab?c"},      // 0xFF is never a GBK byte
      {"x\xB4", "x?"},              // a lead byte cut off at the end
      {"\x81\x20", "? "},       // a lead byte with an invalid trail byte
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(gbkToUtf8(c.in), c.out);
  EXPECT_EQ(utf8ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no GBK form
}

TEST(Gbk, ScanStepsOverTwoByteCharacters) {
  const std::string text = std::string("\xBC\x73") + "_s$";  // a character whose trail byte is 's'
  EXPECT_EQ(gbkFindByte(text, 's'), 3u);
  EXPECT_EQ(gbkFindByte(text, '_'), 2u);
  EXPECT_EQ(gbkFindByte(text, '$'), 4u);
  EXPECT_EQ(gbkFindByte(text, '@'), std::string::npos);
  EXPECT_EQ(gbkFindByte("a$b$", '$', 2), 3u);
  EXPECT_EQ(gbkPrefixLength("ab搭配", 3), 2u);  // never splits a character
  EXPECT_EQ(gbkPrefixLength("ab搭配", 4), 4u);
}

TEST(Console, CapturesRawGbkBytes) {
  ConsoleCapture cap;
  consoleWrite("----------定语-宾语 的搭配判断：");
  consoleWriteLine("no function0:abc");
  consolePrintf("%s%d", "i036=", 7);
  EXPECT_EQ(cap.bytes(), std::string("----------定语-宾语 的搭配判断：") + "no function0:abc\n" + "i036=7");
}

TEST(Console, ConvertsToUtf8OnOutputAndKeepsSplitCharacters) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  ConsoleState saved = g_console;
  g_console = ConsoleState{};
  g_console.out = f;
  const std::string gbk = "正确";
  consoleWrite(gbk.substr(0, 3));  // ends in the middle of a character
  consoleWrite(gbk.substr(3));
  consoleWrite("\n");
  g_console.passThroughGbk = true;
  consoleWrite(gbk);
  std::rewind(f);
  char buf[64] = {};
  std::size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  g_console = saved;
  EXPECT_EQ(std::string(buf, n), std::string(reinterpret_cast<const char*>(u8"正确\n")) + gbk);
}

// Passage bytes reach the terminal through the console: control bytes other than newline and
// tab are shown as escapes in the UTF-8 form, and kept raw with KESU_CONSOLE=gbk.
TEST(Console, ShowsControlBytesAsEscapes) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  ConsoleState saved = g_console;
  g_console = ConsoleState{};
  g_console.out = f;
  const std::string token = std::string("苹果\x1b[2J\x1b]0;title\x07") + "\t\r\x7f\x01\n";
  consoleWrite(token);
  g_console.passThroughGbk = true;
  consoleWrite(token);
  std::rewind(f);
  char buf[256] = {};
  std::size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  g_console = saved;
  EXPECT_EQ(std::string(buf, n), std::string(reinterpret_cast<const char*>(u8"苹果")) +
                                     "\\x1b[2J\\x1b]0;title\\x07\t\\x0d\\x7f\\x01\n" + token);
  // A trail byte is never a control byte: characters whose trail byte looks like '[' or '\\'
  // pass unchanged.
  EXPECT_EQ(consoleVisible("\x81\x5b\x81\x5c"), "\x81\x5b\x81\x5c");
}

}  // namespace
}  // namespace kesu
