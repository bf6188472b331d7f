/*
 * Checks the tag tables behind dispatch. In tagClasses, each class lists its tags with the
 * one-letter parent tag last, and every tag of posTagTable appears in exactly one class.
 * findDispatchTag picks a tag only when it is listed under the given class.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "driver/tag_table.h"

namespace kesu {
namespace {

TEST(TagTable, EveryTagIsInExactlyOneClassWithItsParentLast) {
  std::map<std::string, int> seen;
  std::string letters;
  for (const TagClass& c : tagClasses) {
    letters += c.letter;
    ASSERT_FALSE(c.tags.empty());
    EXPECT_EQ(c.tags.back(), std::string(1, c.letter)) << "the parent tag is compared last";
    // Counting each tag's appearances lets the check below catch a tag listed in two classes.
    for (std::string_view t : c.tags) ++seen[std::string(t)];
  }
  EXPECT_EQ(letters, "rntsfvabzmqdpcueyohkxw");
  EXPECT_EQ(seen.size(), posTagTable.size());
  for (std::string_view t : posTagTable) EXPECT_EQ(seen[std::string(t)], 1) << t;
}

TEST(TagTable, DispatchTagChoice) {
  const struct {
    const char *tagClass, *tag, *chosen;
  } cases[] = {
      {"v", "v", "v"},     {"v", "vshi", "vshi"}, {"n", "n", "n"},   {"n", "nq", ""},   {"U", "URL", ""},
      {"x", "URL", "URL"}, {"a", "al", "al"},     {"m", "mq", "mq"}, {"", "", ""},      {"g", "g", ""},
      {"w", "wkz", "wkz"}, {"r", "rr", "rr"},     {"e", "e", "e"},   {"v", "n", ""},
  };
  // An empty result means no dispatch, as for a tag missing from its class (nq under n), a class
  // with no entry (U, g), or a tag of another class (n under v).
  for (const auto& c : cases) EXPECT_EQ(findDispatchTag(c.tagClass, c.tag), c.chosen) << c.tag;
}

}  // namespace
}  // namespace kesu
