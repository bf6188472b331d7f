#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_utils.h"

namespace kesu {
namespace {

struct ReplaceCase {
  const char* text;
  const char* pattern;
  const char* replacement;
  const char* expected;
};

TEST(ReplaceAllInPlace, Table) {
  const ReplaceCase cases[] = {
      {"123,", ",", "", "123"},                                      // comma stripped from a position field
      {"abc", "x", "", "abc"},                                       // pattern absent: unchanged
      {"aabb", "ab", "", ""},                                        // a deletion brings occurrences together
      {"苹果_ss00100500n", "s0010", "s0031", "苹果_ss00310500n"},   // same-length swap in place
      {"s0010s0010", "s0010", "s0031", "s0031s0031"},
      {"@@吃@@", "@", "0", "00吃00"},
      {"1,2,3,", ",", "", "123"},
      {"", "@", "", ""},
      {"abc", "", "x", "abc"},       // empty pattern refused (would never end)
      {"abab", "ab", "xab", "abab"},  // replacement holding its pattern refused (would never end)
      {"a", "a", "longer text", "longer text"},  // the text grows as needed
  };
  for (const auto& c : cases) {
    std::string t = c.text;
    EXPECT_EQ(replaceAllInPlace(t, c.pattern, c.replacement), c.expected) << c.text << " / " << c.pattern;
  }
}

// Positions of '_' and '$' and annotation lengths for a passage of whole tokens.
struct Index {
  std::vector<int> u, d, l;
};
Index indexOf(const std::string& passage) {
  Index ix;
  int under = -1;
  for (int i = 0; i < static_cast<int>(passage.size()); ++i) {
    if (passage[i] == '_' && under < 0) under = i;
    if (passage[i] == '$') {
      ix.u.push_back(under);
      ix.d.push_back(i);
      ix.l.push_back(i - under);
      under = -1;
    }
  }
  return ix;
}

TEST(MaskAnnotations, TwoTokens) {
  std::string passage = "吃_ss00320000v$苹果_ss00300000n$";
  Index ix = indexOf(passage);
  std::string masked = maskAnnotations(passage, g_maskFill, ix.u, ix.d, ix.l, 2);
  EXPECT_EQ(masked, "吃" + std::string(12, '@') + "$苹果" + std::string(13, '@'));
  EXPECT_EQ(masked.size(), 32u);
}

TEST(MaskAnnotations, EdgeCases) {
  // A one-byte first word stays in place.
  std::string p1 = "a_ss00100000n$b_ss00300000n$";
  Index i1 = indexOf(p1);
  EXPECT_EQ(maskAnnotations(p1, g_maskFill, i1.u, i1.d, i1.l, 2), "a" + std::string(12, '@') + "$b" + std::string(13, '@'));
  // No token: a copy of the passage.
  EXPECT_EQ(maskAnnotations("abc", g_maskFill, {}, {}, {}, 0), "abc");
  // A passage longer than the 800-byte fill is masked whole.
  std::string longPassage;
  while (longPassage.size() < 990) longPassage += "吃_ss00320000v$";
  Index il = indexOf(longPassage);
  std::string masked = maskAnnotations(longPassage, g_maskFill, il.u, il.d, il.l, static_cast<int>(il.u.size()));
  ASSERT_EQ(masked.size(), longPassage.size());
  EXPECT_EQ(masked.substr(masked.size() - 13), std::string(13, '@'));
  EXPECT_EQ(masked.substr(masked.size() - 17 - 13, 17), "吃" + std::string(12, '@') + "$" + "吃");
}

struct RewriteCase {
  const char* token;
  int skip;
  const char* digits;
  const char* expected;
};

TEST(RewriteTokenCodeDigits, Table) {
  const RewriteCase cases[] = {
      {"苹果_ss00100500n", 7, "04", "苹果_ss00100400n"},
      {"是_ss00200500vshi", 7, "04", "是_ss00200400vshi"},
      {"吃_ss00320000v", 3, "21", "吃_ss21320000v"},      // d1 d2
      {"吃_ss00320000v", 4, "31", "吃_ss03120000v"},      // d2 d3
      {"吃_ss00320000v", 5, "02", "吃_ss00020000v"},      // d3 d4
      {"abc", 7, "04", "abc04"},                        // no stop byte: digits appended
      {"", 7, "04", ""},                                // empty token
      {"a_s", 7, "04", "a_s04"},                        // shorter than n + skip: never reads past the end
      {"苹果s00300000n", 7, "04", "苹果s00300004n"},     // first stop is the single 's'
  };
  for (const auto& c : cases)
    EXPECT_EQ(rewriteTokenCodeDigits(c.token, "_s", c.skip, c.digits[0], c.digits[1]), c.expected) << c.token;
}

TEST(RewriteTokenCodeDigits, TrailByteIsNotAStop) {
  // "蒺" is 0xBC 0x73: its trail byte is the byte of 's'. The scan steps over the whole
  // character, so the digits are counted from the real "_ss".
  std::string word = "\xBC\x73";
  std::string token = word + "_ss00100500n";
  EXPECT_EQ(rewriteTokenCodeDigits(token, "_s", 7, '0', '4'), word + "_ss00100400n");
  std::string underscoreTrail = "\x81\x5F";  // a character whose trail byte is '_'
  EXPECT_EQ(rewriteTokenCodeDigits(underscoreTrail + "_ss00100500n", "_s", 7, '0', '4'),
            underscoreTrail + "_ss00100400n");
}

}  // namespace
}  // namespace kesu
