// Position texts and their parse, the comma scans, and the number conversions of the scenes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "scene_test_support.h"
#include "scenes/position_file.h"
#include "scenes/scene_numeric.h"

namespace kesu::scene_test {
namespace {

TEST(SceneNumbers, ToIntTruncatesTowardZeroAndNeverOverflows) {
  struct Case {
    double in;
    std::int32_t out;
  };
  const Case cases[] = {
      {255.7, 255}, {-4.99, -4}, {0.0, 0}, {-0.5, 0}, {2147483647.9, INT32_MAX}, {1e30, INT32_MAX},
      {-1e30, INT32_MIN}, {std::numeric_limits<double>::infinity(), INT32_MAX},
      {-std::numeric_limits<double>::infinity(), INT32_MIN}, {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(toInt(c.in), c.out) << c.in;
}

TEST(SceneNumbers, ParseIsAtoiThatSaturates) {
  struct Case {
    const char* in;
    std::int32_t out;
  };
  const Case cases[] = {
      {"1000", 1000}, {" 260 ", 260}, {"\t-15x", -15}, {"+7", 7}, {"abc", 0}, {"", 0}, {"- 5", 0},
      {"12 34", 12}, {"2147483647", INT32_MAX}, {"2147483648", INT32_MAX}, {"99999999999999999999", INT32_MAX},
      {"-2147483648", INT32_MIN}, {"-99999999999", INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(parseIntSaturating(c.in), c.out) << c.in;
}

TEST(PositionText, CommaScansAgree) {
  EXPECT_EQ(findCommaPositions("10,20,30,"), (std::vector<std::int32_t>{2, 5, 8}));
  EXPECT_EQ(countCommas("10,20,30,"), 3);
  EXPECT_TRUE(findCommaPositions("1020").empty());
  EXPECT_EQ(countCommas("1020"), 0);
  const std::string withZero("1,2\0,3,", 7);  // the scan ends at the zero byte
  EXPECT_EQ(findCommaPositions(withZero), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(countCommas(withZero), 1);
}

TEST(PositionText, ParseKeepsWhatItDoesNotOverwrite) {
  // Texts parsed one after the other into the same values, as the scenes of one role do.
  struct Step {
    std::string text;
    std::vector<std::int32_t> values;  // values 0 to 3 afterwards
  };
  const Step steps[] = {
      {"", {0, 0, 0, 0}},                          // nothing read yet
      {"500,700", {0, 0, 0, 0}},                   // one comma: nothing parsed
      {"8,700,123", {8, 700, 0, 0}},               // 123 has no comma after it
      {"5,700,", {5, 700, 0, 0}},
      {"1000,700,200,300,", {1000, 700, 200, 300}},
      {"80,90,", {80, 90, 200, 300}},              // a shorter text after a longer one
      {" 260 , 700 ,", {260, 700, 200, 300}},      // blanks around the digits
      {"x1,y2,", {0, 0, 200, 300}},                // no leading digits: 0
      {"0,0,", {0, 0, 200, 300}},
      {"99999999999,-99999999999,", {INT32_MAX, INT32_MIN, 200, 300}},
      {std::string("12,\0 34,56,", 11), {INT32_MAX, INT32_MIN, 200, 300}},  // the text ends at the zero byte
      {"1,2,3\xA3\xAC" "4,", {1, 2, 3, 300}},       // a GBK full-width comma is no comma
  };
  PositionBuffers buffers;
  std::string field;
  for (const Step& s : steps) {
    parsePositionTextInto(s.text, buffers, field);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(buffers.values[i], s.values[i]) << '"' << s.text << "\" value " << i;
  }
  EXPECT_EQ(field, "3\xA3\xAC" "4");  // the last field handed to the conversion
}

TEST(PositionText, LongTextsAreCutAt199Bytes) {
  PositionBuffers buffers;
  std::string field;
  std::string text;
  for (int i = 0; i < 125; ++i) text += "7,";  // 250 bytes, 125 numbers
  buffers.values.fill(-1);
  parsePositionTextInto(text, buffers, field);
  EXPECT_EQ(buffers.chars.size(), 199u);
  for (std::size_t i = 0; i < 99; ++i) EXPECT_EQ(buffers.values[i], 7) << i;  // 99 commas in 199 bytes
  for (std::size_t i = 99; i < 200; ++i) EXPECT_EQ(buffers.values[i], -1) << i;

  // 199 commas: 199 empty numbers, all 0; the last value stays.
  buffers.values.fill(-1);
  parsePositionTextInto(std::string(1000, ','), buffers, field);
  for (std::size_t i = 0; i < 199; ++i) EXPECT_EQ(buffers.values[i], 0) << i;
  EXPECT_EQ(buffers.values[199], -1);
}

}  // namespace
}  // namespace kesu::scene_test
