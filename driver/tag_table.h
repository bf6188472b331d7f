// The part-of-speech tags of the annotated words: the table of the ICTCLAS tag set plus
// "URL", and the classes the word loop searches when it hands a word to the map of its tag.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kesu {

// The 96 tags, sub-tags after their parent's row as the front end lists them.
extern const std::array<std::string_view, 96> posTagTable;

// One class of tags: its class letter and its full tags in the order they are compared
// (sub-tags first, the parent tag last).
struct TagClass {
  char letter;
  std::span<const std::string_view> tags;
};

// The classes in the order the class letter is compared: r n t s f v a b z m q d p c u e y
// o h k x w. "URL" is in the x class; its own first letter U opens no class.
extern const std::array<TagClass, 22> tagClasses;

// The tag that the word loop dispatches a token with class letter `tagClass` and full tag
// `tag` by: the first class whose letter equals the class letter, then the first of its
// tags that equals the full tag. Empty when either search finds nothing.
std::string_view findDispatchTag(std::string_view tagClass, std::string_view tag);

}  // namespace kesu
