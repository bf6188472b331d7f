// The dispatch of the slot words: the predicate pass, the 20 rounds and their order, the slot
// counts, the tags that are sent and to which map, the catch-alls and the echoes.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "checks_test_support.h"
#include "common/console.h"
#include "driver/slot_dispatch.h"
#include "driver/tag_table.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

// This is the line the dispatch prints for a token that no handler in its map takes, e.g. "no
// function0:甲_ss00300000n" followed by a newline.
std::string miss(const std::string& token) { return "no function0:" + token + "\n"; }

// `text` repeated `times` times.
std::string times(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class SlotDispatch : public ::testing::Test {
 protected:
  // Each test starts as the first sentence unless it calls start(false).
  void SetUp() override { start(true); }
  void TearDown() override {
    // The handlers that tests add to the real tag maps are removed here, so they do not leak into
    // other tests.
    for (const TagMapEntry& entry : tagMapTable()) entry.map->resetForTest();
    g_sentence.reset();
    g_lexicon.reset();
    g_run.reset();
  }
  // Clears the tag maps before a new sentence begins, so a loop of cases inside one test starts
  // each case fresh.
  void start(bool first) {
    for (const TagMapEntry& entry : tagMapTable()) entry.map->resetForTest();
    checks_test::startSentence(first);
  }
  // Files `fillers` words of component `digit` that are never sent (adverbs), so that the next
  // word of that component lands in slot `fillers`.
  static void fileFillers(char digit, int fillers) {
    // The filler token's tag is d; e.g. digit '3' with fillers 2 files two "乙_ss00300000d" tokens,
    // and the next object word lands in slot 2.
    for (int i = 0; i < fillers; ++i) checks_test::fileToken(std::string("乙_ss00") + digit + "00000d");
  }
  // Puts a handler into the real map of `tag` that counts the calls with `token`.
  int& record(std::string_view tag, const std::string& token) {
    HandlerMap* map = handlerMapForTag(tag);
    EXPECT_NE(map, nullptr) << tag;
    // A deque keeps earlier counters at stable addresses when new ones are added, so the lambda's
    // reference stays valid.
    int& calls = calls_.emplace_back(0);
    map->ensureFilled();
    map->add(token, [&calls] { ++calls; });
    return calls;
  }
  static std::string dispatch() {
    ConsoleCapture console;
    dispatchSlotWords();
    return console.take();
  }

  // Each counter belongs to one recorded handler and lives as long as the fixture.
  std::deque<int> calls_;
};

TEST_F(SlotDispatch, PredicatesOnceThenTwentyRoundsInComponentOrder) {
  // Filed in passage order object, subject, complement, adverbial; the attribute is never sent.
  for (const char* token : {"丁_ss00300000n", "丙_ss00100000n", "乙_ss00600000n", "甲_ss00500000n", "戊_ss00400000n",
                            "己_ss00200000n"})
    checks_test::fileToken(token);
  // The counter is preset to 7 so the test can show that the dispatch leaves it at 0.
  g_sentence.dispatchRounds = 7;
  // The predicate 己 is sent once. Then each of 20 rounds sends adverbial, complement, subject and
  // object in that order, whatever their filing order was; the attribute 戊 is never sent.
  EXPECT_EQ(dispatch(), miss("己_ss00200000n") + times(miss("甲_ss00500000n") + miss("乙_ss00600000n") +
                                                             miss("丙_ss00100000n") + miss("丁_ss00300000n"),
                                                         20));
  EXPECT_EQ(g_sentence.dispatchRounds, 0);
}

TEST_F(SlotDispatch, EachComponentSendsTheSlotsItsCountCovers) {
  struct Case {
    int subjects, complements, perRound;
  };
  // The number of lines per round is the number of slots sent. Subjects are capped at 8, so 9
  // subjects still give 8, and 9 subjects with 2 complements give 10. With no words there is no
  // output.
  for (const Case& c : {Case{3, 1, 4}, Case{8, 0, 8}, Case{9, 0, 8}, Case{9, 2, 10}, Case{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.subjects << " subjects, " << c.complements << " complements");
    start(true);
    for (int i = 0; i < c.subjects; ++i) checks_test::fileToken("甲_ss00100000n");
    for (int i = 0; i < c.complements; ++i) checks_test::fileToken("乙_ss00600000n");
    const std::string out = dispatch();
    // Every line is one miss, so the newline count equals 20 rounds times the slots sent per
    // round.
    EXPECT_EQ(static_cast<int>(std::count(out.begin(), out.end(), '\n')), 20 * c.perRound);
    EXPECT_EQ(g_sentence.dispatchRounds, 0);
  }
}

TEST_F(SlotDispatch, EveryTagOfTheTwelveRowsReachesItsOwnMapAndNoOtherTagIsSent) {
  const std::vector<std::string_view> sent = {
      "rr", "rz", "rzt", "rzs", "rzv", "ry", "ryt", "rys", "ryv", "rg", "r",  "nr", "nr1", "nr2",
      "nrj", "nrf", "ns", "nsf", "nt", "nz", "nl", "ng", "nw", "n", "t", "tg", "s", "f",
      "vd", "vn", "vshi", "vyou", "vf", "vx", "vi", "vl", "vg", "v", "ad", "an", "al", "ag",
      "a", "mq", "m", "qv", "qt", "q", "e", "y", "xx", "xu", "x"};
  ASSERT_EQ(sent.size(), 53u);
  std::vector<std::string_view> tags(posTagTable.begin(), posTagTable.end());
  tags.push_back("adj");
  // Only the subject case runs as the first sentence; the others run as later sentences.
  for (const char digit : {'1', '3', '5', '6'}) {  // subject, object, adverbial, complement slot 0
    for (std::string_view tag : tags) {
      const std::string token = std::string("甲_ss00") + digit + "00000" + std::string(tag);
      SCOPED_TRACE(token);
      start(digit == '1');
      checks_test::fileToken(token);
      int& calls = record(tag, token);
      const bool isSent = std::find(sent.begin(), sent.end(), tag) != sent.end();
      // A recorded handler takes the token, so nothing is printed. A tag that is not sent is
      // dispatched nowhere, so no miss line appears either.
      EXPECT_EQ(dispatch(), "");
      // A sent tag reaches its own map once per round, which is 20 calls.
      EXPECT_EQ(calls, isSent ? 20 : 0);
    }
  }
}

TEST_F(SlotDispatch, CatchAllsSendUnlistedTagsOfTheirRowsToTheRowsOneLetterMap) {
  struct Case {
    char digit;  // component digit
    int slot;
    const char* tag;
    const char* map;  // where a catch-all sends it
    int calls;
  };
  const Case cases[] = {
      {'6', 1, "adj", "a", 20}, {'6', 0, "adj", "a", 0}, {'5', 3, "adj", "a", 20}, {'5', 0, "adj", "a", 0},
      {'1', 7, "adj", "a", 20}, {'1', 2, "xq", "x", 20}, {'3', 0, "adj", "a", 0},  {'3', 6, "adj", "a", 0},
      {'3', 7, "adj", "a", 0},  {'3', 7, "nq", "n", 20}, {'3', 7, "rq", "r", 20}, {'3', 6, "nq", "n", 0},
      {'2', 1, "adj", "a", 0},  {'6', 1, "nq", "n", 0},
  };
  for (const Case& c : cases) {
    const std::string token = std::string("甲_ss00") + c.digit + "00000" + c.tag;
    SCOPED_TRACE(testing::Message() << token << " in slot " << c.slot);
    start(true);
    // The fillers take slots 0 to slot-1, so the tested token lands in c.slot.
    fileFillers(c.digit, c.slot);
    checks_test::fileToken(token);
    int& calls = record(c.map, token);
    EXPECT_EQ(dispatch(), "");
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(SlotDispatch, PredicateEchoes) {
  struct Case {
    bool first;
    int slot;
    const char* tag;
    const char* echo;
  };
  const std::string slot0 = "乙_ss00200000d", scratch = "丙_ss00300000n";
  // The echo is printed right after the miss line, with no newline. In slot 0 a v echoes itself;
  // in slot 1 an rr echoes itself; in slot 3 an ry echoes the slot-0 filler, but only in the first
  // sentence. An m in slot 5 (first sentence only) and an mq in slots 4 and 7 echo tokenScratch.
  const Case cases[] = {
      {true, 0, "v", "甲_ss00200000v"},   {false, 0, "v", "甲_ss00200000v"}, {true, 0, "vn", ""},
      {true, 1, "rr", "甲_ss00200000rr"}, {false, 1, "rr", "甲_ss00200000rr"}, {true, 2, "rr", ""},
      {true, 2, "v", ""},                 {true, 3, "ry", "乙_ss00200000d"},  {false, 3, "ry", ""},
      {true, 3, "rr", ""},                {true, 5, "m", "丙_ss00300000n"},   {false, 5, "m", ""},
      {true, 4, "mq", "丙_ss00300000n"},   {true, 7, "mq", "丙_ss00300000n"},   {true, 3, "m", ""},
  };
  for (const Case& c : cases) {
    const std::string token = std::string("甲_ss00200000") + c.tag;
    SCOPED_TRACE(testing::Message() << token << " in slot " << c.slot << (c.first ? ", first" : ", later"));
    start(c.first);
    fileFillers('2', c.slot);
    checks_test::fileToken(token);
    // tokenScratch is given a known value, so echoes of it can be seen in the output.
    g_sentence.tokenScratch = scratch;
    EXPECT_EQ(dispatch(), miss(token) + c.echo);
  }
}

TEST_F(SlotDispatch, OneSlotIsDispatchedOnItsOwn) {
  // The two fillers put the object 甲 in slot 2.
  fileFillers('3', 2);
  checks_test::fileToken("甲_ss00300000n");
  checks_test::fileToken("丁_ss00400000n");  // attribute: no member
  ConsoleCapture console;
  dispatchSlotWord(kObject, 2);
  dispatchSlotWord(kObject, 3);  // not filled
  dispatchSlotWord(kAttribute, 0);
  dispatchSlotWord(kObject, 8);  // no such slot
  // Only the filled object slot prints anything; the unfilled slot, the attribute and slot 8 print
  // nothing.
  EXPECT_EQ(console.take(), miss("甲_ss00300000n"));
  EXPECT_EQ(g_sentence.dispatchRounds, 0) << "a single slot runs no rounds";
}

}  // namespace
}  // namespace kesu
