#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/shared_objects.h"
#include "driver/passage_preparation.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

class PassagePreparation : public ::testing::Test {
 protected:
  void SetUp() override {
    g_run.reset();
    g_sentence.reset();
    g_shared.reset();
  }
  void TearDown() override { SetUp(); }
  // Runs the whole preparation on the two texts; returns the console bytes.
  std::string prepare(const std::string& passage, const std::string& parameters) {
    g_shared.annotatedText = passage;
    g_shared.parameterText = parameters;
    ConsoleCapture console;
    preparePassage();
    return console.take();
  }
};

TEST_F(PassagePreparation, SentenceCounts) {
  const struct {
    std::string parameters;
    std::vector<int> counts;
  } cases[] = {
      {"3,5,", {3, 5}},
      {"4,", {4}},
      {"4,6", {4}},       // one comma: only the first item is read
      {"3", {3}},         // no comma: the whole text is the one count
      {"", {0}},
      {"a,b,", {0, 0}},
      {"3,5,\r\n", {3, 5}},
      {" 2,+3,-1,9", {2, 3, -1}},
  };
  for (const auto& c : cases) {
    g_run.reset();
    g_run.parameterChars = c.parameters;
    ConsoleCapture console;
    parseSentenceCounts();
    EXPECT_EQ(g_run.p001, c.counts) << c.parameters;
    EXPECT_EQ(g_run.n036, static_cast<int>(c.counts.size())) << c.parameters;
  }
}

TEST_F(PassagePreparation, CountAndIndexTraces) {
  EXPECT_EQ(prepare("我_ss00100000rr$", "3,5,"),
            "----------p001-----------3---5-------n036------2"
            "-----------str000-----------------我_ss00100000rr$"
            "----str000中分格符数组p0f0[]---- 2, "
            "\n标注参数各句词数之和8超过标注文本的1个词，本段不作分析。\n");
  // The passage is printed before its '@' become '0'.
  EXPECT_EQ(prepare("我_ss@0100000rr$吃_ss00200000v$", "2,"),
            "----------p001-----------2---"
            "----n036------1-----------str000-----------------我_ss@0100000rr$吃_ss00200000v$"
            "----str000中分格符数组p0f0[]---- 2,  18, ");
  EXPECT_EQ(g_run.str000, "我_ss00100000rr$吃_ss00200000v$");
  EXPECT_FALSE(g_run.passageRefused);
}

TEST_F(PassagePreparation, PositionsLengthsAndMaskedText) {
  prepare("我_ss00100000rr$吃_ss00200000v$苹果_ss00300000n$", "3,");
  EXPECT_EQ(g_run.dollarPositions, (std::vector<int>{15, 30, 47}));
  EXPECT_EQ(g_run.p0f0, (std::vector<int>{2, 18, 35}));
  EXPECT_EQ(g_run.dollarPositionsCopy, g_run.dollarPositions);
  EXPECT_EQ(g_run.annotationLengths, (std::vector<int>{13, 12, 12}));
  EXPECT_EQ(g_run.maskedText, "我" + std::string(13, '@') + "$吃" + std::string(12, '@') + "$苹果" + std::string(13, '@'));
  EXPECT_EQ(g_run.tokenCount(), 3);
  EXPECT_EQ(g_run.textPos, 0);
}

TEST_F(PassagePreparation, GbkTrailBytesAreNotMarks) {
  // Two-byte characters whose second byte equals '@' and '_' stay as they are.
  const std::string word = "\x81\x40\x81\x5F";
  prepare(word + "_ss00100000n$", "1,");
  EXPECT_EQ(g_run.p0f0, (std::vector<int>{4}));
  EXPECT_EQ(g_run.str000, word + "_ss00100000n$");
  EXPECT_FALSE(g_run.passageRefused);
}

TEST_F(PassagePreparation, FullThousandBytePassage) {
  std::string passage;
  for (int i = 0; i < 62; ++i) passage += "我_ss00100000rr$";
  passage += "吃_ss00200000v$";  // 1007 bytes, of which the hand-over keeps 1000
  passage.resize(1000);
  prepare(passage, "31,31,");
  EXPECT_FALSE(g_run.passageRefused);
  EXPECT_EQ(g_run.tokenCount(), 62);
  ASSERT_EQ(g_run.maskedText.size(), passage.size());
  // Token 60 keeps its word and '$'; everything from the last token's '_' on is masked.
  EXPECT_EQ(g_run.maskedText.substr(960, 16), "我" + std::string(13, '@') + "$");
  EXPECT_EQ(g_run.maskedText.substr(976), "我" + std::string(22, '@'));
}

TEST_F(PassagePreparation, FaultyPassagesAreRefusedWithOneMessage) {
  const std::string tail = "，本段不作分析。";
  const struct {
    std::string passage, parameters, message;
  } cases[] = {
      {"", "1,", "标注文本中没有任何词"},
      {"我_ss00100000rr", "1,", "标注文本中的词都缺少结尾的'$'"},
      {"$我_ss00100000rr$", "2,", "标注文本第1个词“”缺少'_'"},
      {"我_ss00100000rr$$", "2,", "标注文本第2个词“”缺少'_'"},
      {"我_ss00_100000rr$", "1,", "标注文本第1个词“我_ss00_100000rr”含有多余的'_'"},
      {"我_ss001rr$", "1,", "标注文本第1个词“我_ss001rr”的标注短于代码和词性"},
      {"我_ss00100000$", "1,", "标注文本第1个词“我_ss00100000”的标注短于代码和词性"},
      {"_ss00100000rr$", "1,", "标注文本第1个词“_ss00100000rr”没有词文"},
      {"我_xxABCDEFGHrr$", "1,", "标注文本第1个词“我_xxABCDEFGHrr”的标注不以“_ss”开头"},
      {"我_ss0010A000rr$", "1,", "标注文本第1个词“我_ss0010A000rr”的代码不是八位数字"},
      {"我_ss00100000r1$", "1,", "标注文本第1个词“我_ss00100000r1”的词性不是字母"},
      // A lone lead byte is shown as an escape, so it cannot swallow the closing quote.
      {std::string("\x81") + "$", "1,", "标注文本第1个词“\\x81”缺少'_'"},
      {std::string("我_ss00100000rr$\xFF") + "_ss0010000012$", "2,",
       "标注文本第2个词“\\xff_ss0010000012”的词性不是字母"},
      {"我_ss00100000rr$", "", "标注参数文件缺失或为空"},
      {"我_ss00100000rr$", "1,0,", "标注参数第2句的词数0不是正数"},
      {"我_ss00100000rr$", "-1,", "标注参数第1句的词数-1不是正数"},
      {"我_ss00100000rr$吃_ss00200000v$", "1,2,", "标注参数各句词数之和3超过标注文本的2个词"},
  };
  for (const auto& c : cases) {
    std::string console = prepare(c.passage, c.parameters);
    EXPECT_TRUE(g_run.passageRefused) << c.passage;
    std::string expected = "\n" + c.message + tail + "\n";
    ASSERT_GE(console.size(), expected.size()) << c.passage;
    EXPECT_EQ(console.substr(console.size() - expected.size()), expected) << c.passage;
  }
  // A passage whose counts cover only its first tokens is fine; so is text after the last
  // '$', even the start of a token that the 1000-byte limit cut off.
  prepare("我_ss00100000rr$吃_ss00200000v$\r\n", "1,");
  EXPECT_FALSE(g_run.passageRefused);
  prepare("我_ss00100000rr$吃_ss002", "1,");
  EXPECT_FALSE(g_run.passageRefused);
}

}  // namespace
}  // namespace kesu
