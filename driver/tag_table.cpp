/*
 * Gives the tag list and the tag classes their storage, and resolves a token's class letter and
 * full tag to the entry the word loop dispatches by. findDispatchTag first picks a class by its
 * one letter, then compares the full tag only against that class's list, so a tag filed under
 * another letter is never found. The returned view refers into these static arrays and stays valid
 * for the whole run.
 */
#include "driver/tag_table.h"

namespace kesu {

// Fewer strings than the declared 96 would still compile; the remaining entries would be empty
// views.
const std::array<std::string_view, 96> posTagTable = {
    "n",  "nr",  "nr1",  "nr2", "nrj", "nrf", "ns",  "nsf", "nt",    "nz",  "nl",  "ng",  "nw",   "t",    "tg",   "s",
    "f",  "v",   "vd",   "vn",  "vshi", "vyou", "vf", "vx",  "vi",    "vl",  "vg",  "a",   "ad",   "an",   "ag",   "al",
    "b",  "bl",  "z",    "r",   "rr",  "rz",  "rzt", "rzs", "rzv",   "ry",  "ryt", "rys", "ryv",  "rg",   "m",    "mq",
    "q",  "qv",  "qt",   "d",   "p",   "pba", "pbei", "c",  "cc",    "u",   "uzhe", "ule", "uguo", "ude1", "ude2", "ude3",
    "usuo", "udeng", "uyy", "udh", "uls", "uzhi", "ulian", "e", "y",  "o",   "h",   "k",   "x",    "xx",   "xu",   "URL",
    "w",  "wkz", "wky",  "wyz", "wyy", "wj",  "ww",  "wt",  "wd",    "wf",  "wn",  "wm",  "ws",   "wp",   "wb",   "wh",
};

namespace {

// Matching is by whole-string equality, so the order inside a list changes only how many
// comparisons a search takes, never which tag comes back.
constexpr std::string_view kR[] = {"rr", "rz", "rzt", "rzs", "rzv", "ry", "ryt", "rys", "ryv", "rg", "r"};
constexpr std::string_view kN[] = {"nr", "nr1", "nr2", "nrj", "nrf", "ns", "nsf", "nt", "nz", "nl", "ng", "nw", "n"};
constexpr std::string_view kT[] = {"tg", "t"};
constexpr std::string_view kS[] = {"s"};
constexpr std::string_view kF[] = {"f"};
constexpr std::string_view kV[] = {"vd", "vn", "vshi", "vyou", "vf", "vx", "vi", "vl", "vg", "v"};
constexpr std::string_view kA[] = {"ad", "an", "al", "ag", "a"};
constexpr std::string_view kB[] = {"bl", "b"};
constexpr std::string_view kZ[] = {"z"};
constexpr std::string_view kM[] = {"mq", "m"};
constexpr std::string_view kQ[] = {"qv", "qt", "q"};
constexpr std::string_view kD[] = {"d"};
constexpr std::string_view kP[] = {"pba", "pbei", "p"};
constexpr std::string_view kC[] = {"cc", "c"};
constexpr std::string_view kU[] = {"uzhe", "ule", "uguo", "ude1", "ude2", "ude3", "usuo",
                                   "udeng", "uyy", "udh", "uls", "uzhi", "ulian", "u"};
constexpr std::string_view kE[] = {"e"};
constexpr std::string_view kY[] = {"y"};
constexpr std::string_view kO[] = {"o"};
constexpr std::string_view kH[] = {"h"};
constexpr std::string_view kK[] = {"k"};
// Because cutToken takes the class letter from the tag's first character, a token tagged "URL"
// brings class "U" and is never dispatched through this list.
constexpr std::string_view kX[] = {"xx", "xu", "URL", "x"};
constexpr std::string_view kW[] = {"wkz", "wky", "wyz", "wyy", "wj", "ww", "wt", "wd",
                                   "wf", "wn", "wm", "ws", "wp", "wb", "wh", "w"};

}  // namespace

const std::array<TagClass, 22> tagClasses = {{
    {'r', kR}, {'n', kN}, {'t', kT}, {'s', kS}, {'f', kF}, {'v', kV}, {'a', kA}, {'b', kB},
    {'z', kZ}, {'m', kM}, {'q', kQ}, {'d', kD}, {'p', kP}, {'c', kC}, {'u', kU}, {'e', kE},
    {'y', kY}, {'o', kO}, {'h', kH}, {'k', kK}, {'x', kX}, {'w', kW},
}};

std::string_view findDispatchTag(std::string_view tagClass, std::string_view tag) {
  // Any class text that is not exactly one character, including the empty class of a token without
  // a tag, finds nothing.
  if (tagClass.size() != 1) return {};
  for (const TagClass& c : tagClasses) {
    if (c.letter != tagClass[0]) continue;
    for (std::string_view t : c.tags)
      if (t == tag) return t;
    // The 22 letters are all different, so a miss in the matching class is final and later classes
    // are not searched.
    return {};
  }
  return {};
}

}  // namespace kesu
