/*
 * Tests the lexicon's per-tag handler maps through what they bind, what they print and the global
 * state they leave. Each test reaches a map either by tag through handlerMapForTag or through a
 * per-tag dispatch function. It then checks the plain function bound to a key (via handlerOf), the
 * text captured from the console, or the values left in g_lexicon, g_scripts, g_blackboard and
 * g_sentence. The fixture resets those four globals around every test, but the maps keep their
 * filled state from test to test unless resetForTest is called on one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "common/console.h"
#include "lexicon/tag_maps.h"
#include "lexicon/word_handlers.h"
#include "scenes/blackboard.h"
#include "scenes/scene_entries.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

using Handler = void (*)();

// The plain function a key of a map is bound to (nullptr when absent or not a plain function).
Handler handlerOf(HandlerMap& map, const char* key) {
  // find is only reliable on a filled map, so the map is filled first; a map filled by an earlier
  // test is not filled again.
  map.ensureFilled();
  const HandlerMap::Handler* h = map.find(key);
  if (h == nullptr) return nullptr;
  // std::function::target gives a pointer only when the stored callable is exactly a void(*)()
  // function pointer, so a lambda-bound key yields nullptr here even if the lambda has no
  // captures.
  const Handler* target = h->target<Handler>();
  return target == nullptr ? nullptr : *target;
}

// Each test dispatches words that write into shared globals and print to the console, so the
// fixture isolates both.
class TagMaps : public ::testing::Test {
 protected:
  // Resetting before the test makes the start state independent of which test ran earlier, since
  // the globals outlive any single test.
  void SetUp() override {
    g_lexicon.reset();
    g_scripts.reset();
    g_blackboard.reset();
    g_sentence.reset();
  }
  // Resetting again afterwards keeps values set here from reaching code that runs after this
  // suite; the handler maps themselves are not reset by either hook.
  void TearDown() override {
    g_lexicon.reset();
    g_scripts.reset();
    g_blackboard.reset();
    g_sentence.reset();
  }
  // Captures everything the dispatches print; each take() returns the text printed since the
  // previous take, which is why the tests call it after every group of dispatches.
  ConsoleCapture console;
};

// Checks both the order of the table and that lookup by tag returns the very map the table holds
// for it.
TEST_F(TagMaps, TableHoldsTheTagsInBuildOrderWithTheirMaps) {
  const char* const kOrder[] = {
      "v",    "vd",   "vn",   "vshi", "vyou", "vf",   "vx",   "vi",   "vl",   "vg",    "r",    "rr",   "rz",
      "rzt",  "rzs",  "rzv",  "ry",   "ryt",  "rys",  "ryv",  "rg",   "n",    "nr",    "nr1",  "nr2",  "nrj",
      "nrf",  "ns",   "nsf",  "nt",   "nz",   "nl",   "ng",   "nw",   "t",    "tg",    "s",    "f",    "a",
      "ad",   "adj",  "an",   "ag",   "al",   "b",    "bl",   "z",    "m",    "mq",    "q",    "qv",   "qt",
      "d",    "p",    "pba",  "pbei", "c",    "cc",   "u",    "uzhe", "ule",  "uguo",  "ude1", "ude2", "ude3",
      "usuo", "udeng", "uyy", "udh",  "uls",  "uzhi", "ulian", "e",   "y",    "o",     "h",    "k",    "x",
      "xx",   "xu",   "URL",  "w",    "wkz",  "wky",  "wyz",  "wyy",  "wj",   "ww",    "wt",   "wd",   "wf",
      "wn",   "wm",   "ws",   "wp",   "wb",   "wh"};
  // Each entry pairs a tag string with the map registered for it; the map's name() must equal its
  // tag.
  auto table = tagMapTable();
  ASSERT_EQ(table.size(), std::size(kOrder));
  std::set<HandlerMap*> maps;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_STREQ(table[i].tag, kOrder[i]);
    EXPECT_STREQ(table[i].map->name(), kOrder[i]);
    EXPECT_EQ(handlerMapForTag(kOrder[i]), table[i].map);
    maps.insert(table[i].map);
  }
  // kOrder has 97 tags (seven rows of 13 plus 6), so 97 distinct pointers means no two tags share
  // a map object.
  EXPECT_EQ(maps.size(), 97u);  // every tag has a map of its own
  EXPECT_EQ(handlerMapForTag("v"), &g_vHandlerMap);
  EXPECT_EQ(handlerMapForTag("URL"), &g_URLHandlerMap);
  // Lookup is exact and case-sensitive: "URL" has a map while "url", a tag with a trailing space
  // and the empty tag all give nullptr.
  EXPECT_EQ(handlerMapForTag("url"), nullptr);
  EXPECT_EQ(handlerMapForTag("n "), nullptr);
  EXPECT_EQ(handlerMapForTag(""), nullptr);
}

// Fixes the key count of every map that registers keys, and proves that the fill happens on the
// first lookup even when that lookup misses.
TEST_F(TagMaps, EveryMapHoldsItsNumberOfKeysAfterItsFirstLookupEvenOnAMiss) {
  struct Row {
    const char* tag;
    std::size_t keys;
  };
  const Row kFilled[] = {{"r", 7},    {"rr", 40},  {"rz", 6},   {"rzt", 6}, {"rzs", 6},  {"rzv", 6},  {"ry", 8},
                         {"ryt", 6},  {"rys", 6},  {"ryv", 6},  {"rg", 6},  {"n", 141},  {"t", 3},    {"f", 2},
                         {"a", 4},    {"ad", 9},   {"adj", 15}, {"m", 13},  {"mq", 17},  {"q", 6},    {"qv", 3},
                         {"d", 8},    {"pba", 3},  {"pbei", 1}, {"cc", 10}, {"ule", 14}, {"ude1", 3}, {"ude2", 2},
                         {"y", 2},    {"ww", 1},   {"wt", 1},   {"wm", 1}};
  std::set<std::string> filled;
  for (const Row& row : kFilled) {
    SCOPED_TRACE(row.tag);
    HandlerMap* map = handlerMapForTag(row.tag);
    ASSERT_NE(map, nullptr);
    // Puts the map back in its unfilled state, so the miss below is its first lookup whatever
    // earlier tests did with it.
    map->resetForTest();
    dispatchWordByTag(row.tag, "没有这个词_ss00000000x");
    EXPECT_TRUE(map->filled());
    // The count is taken after a miss, so it holds only what the registrar added; a later miss
    // must not change it.
    EXPECT_EQ(map->size(), row.keys);
    dispatchWordByTag(row.tag, "没有这个词_ss00000000x");
    EXPECT_EQ(map->size(), row.keys);  // a miss adds nothing
    filled.insert(row.tag);
  }
  // The other maps of this lexicon (all but the verb maps) hold no key: every lookup misses.
  int empty = 0;
  // Each map that is neither in kFilled nor a tag starting with 'v' must stay empty after a lookup
  // fills it.
  for (const TagMapEntry& e : tagMapTable()) {
    // Only the first character is tested, so every tag beginning with 'v' is skipped, ten tags in
    // kOrder.
    if (filled.count(e.tag) || e.tag[0] == 'v') continue;
    ++empty;
    e.map->dispatch("fun1");
    EXPECT_EQ(e.map->size(), 0u) << e.tag;
  }
  // 97 tags minus the 32 in kFilled minus the 10 'v' tags leaves 55, so a tag added to either list
  // changes this count.
  EXPECT_EQ(empty, 55);
  // Drops the 55 miss lines printed above so they cannot leak into another check.
  console.take();
}

// A miss prints "no function0:" followed by the whole token and a newline, also for an empty token
// and for a tag with no map.
TEST_F(TagMaps, MissesPrintTheExactMissLine) {
  struct Row {
    const char* tag;
    const char* token;
  };
  const Row kMisses[] = {
      {"n", "苹果_ss00400000n"},     // a test key of other maps
      {"n", "苹果_ss00300000n$"},    // the closing '$' never hits
      {"n", ""},                    // an empty token
      {"nr", "阿朴_ss00100000nr"},   // an empty map
      {"a", "苹果_ss00400000n"},
      {"rr", "fun3"},               // rr holds only fun1 and fun2 of the test set
      {"q", "次_ss16000410qv"},
      {"t", "今天_ss00500000t"},
      {"t", "昨天_ss00500001t"},     // one code digit differs
      {"zz", "苹果_ss00300000zz"},   // a tag without a map
  };
  // take() is called after each row, so every row must print exactly its own miss line and nothing
  // else.
  for (const Row& row : kMisses) {
    dispatchWordByTag(row.tag, row.token);
    EXPECT_EQ(console.take(), std::string("no function0:") + row.token + "\n") << row.tag << " " << row.token;
  }
  // Repeating the same miss prints the line again; a miss leaves no entry behind to make the
  // second lookup hit.
  dispatchNrWord("阿朴_ss00100000nr");
  dispatchNrWord("阿朴_ss00100000nr");
  EXPECT_EQ(console.take(), "no function0:阿朴_ss00100000nr\nno function0:阿朴_ss00100000nr\n");
}

// The same token can print different lines in different maps: the 他 key prints a dashed line in r
// but the plain one in rz and rg.
TEST_F(TagMaps, TraceKeysPrintTheirLinesThroughEachMap) {
  struct Row {
    void (*dispatch)(std::string_view);
    const char* token;
    const char* printed;
  };
  const Row kRows[] = {
      {dispatchRWord, "他_ss00100000rr", "-----rr333rr----\n"},
      {dispatchRzWord, "他_ss00100000rr", "rr333rr\n"},
      {dispatchRgWord, "他_ss00100000rr", "rr333rr\n"},
      {dispatchRWord, "苹果s00300000n", "9999999\n"},
      {dispatchRWord, "苹果_ss00400000n", "9999^^^^^^999\n"},
      {dispatchRytWord, "一个s00400000mq", "8888888\n"},
      {dispatchRysWord, "一个_ss00400000mq", "no function0:一个_ss00400000mq\n"},
      {dispatchRyWord, "fun3", "call test::func3\n"},
      {dispatchRyWord, "什么s00400500ry", "8888888\n"},
      {dispatchRyvWord, "fun2", "call test::func2\n"},
      {dispatchNWord, "fun1", "call test::func1\n"},
      {dispatchNWord, "阿楠_ss00100000n", "--无代码--\n"},
      {dispatchNWord, "kalimba0_ss00400000n", "--无代码--\n"},
      {dispatchTWord, "九点10分_ss00500000t", "8888888\n"},
      {dispatchAWord, "勤快_ss00400000a", "000\n"},
      {dispatchDWord, "都_ss00500000d", "9999999\n"},
      {dispatchDWord, "很_ss00600000d", "9999999\n"},
      {dispatchUde1Word, "的_ss00400000ude1", "8888888\n"},
      {dispatchPbaWord, "把_ss00100000pba", "把\n"},
      {dispatchPbeiWord, "被_ss00500700pbei", "被\n"},
      {dispatchYWord, "吗_ss00600500rr", "----????????????" "----\n"},
      {dispatchYWord, "吗_ss16000520y", "----????????????" "----\n"},
      {dispatchWwWord, "？_ss00000000ww", "？\n"},
  };
  // Each row runs twice and expects its line twice, so a handler that printed only on its first
  // call would fail.
  for (const Row& row : kRows) {
    row.dispatch(row.token);
    row.dispatch(row.token);  // a trace prints again on every lookup
    EXPECT_EQ(console.take(), std::string(row.printed) + row.printed) << row.token;
  }
  // "0k!!!" has no line end: two lookups print on one line.
  dispatchAdjWord("好_ss20500100adj");
  dispatchAdjWord("好_ss20500100adj");
  dispatchAdWord("好_ss20500100ad");  // under "ad" the word is only accepted
  // Two "0k!!!" from the adj lookups and nothing from the ad lookup, joined with no separator.
  EXPECT_EQ(console.take(), "0k!!!0k!!!");
}

// kKeys and kHandlers are parallel arrays; bit i of a row's mask says whether that map binds
// kKeys[i] to kHandlers[i].
TEST_F(TagMaps, TestKeysStandInTheMapsThatHoldThem) {
  // Which of fun1, fun2, fun3, 一个s00400000mq, 苹果_ss00400000n, 他_ss00100000rr each map binds
  // to its test-set handler.
  const char* const kKeys[] = {kTestKeyFun1, kTestKeyFun2, kTestKeyFun3, kTestKeyEights, kTestKeyNinesCarets,
                               kTestKeyRr333rr};
  // Plain functions, so handlerOf can compare them by address with what a map stores.
  const Handler kHandlers[] = {test::func1, test::func2, test::func3, traceEights, traceNinesCarets, traceRr333rr};
  struct Row {
    const char* tag;
    unsigned keys;
  };
  const Row kRows[] = {
      {"rz", kTestAll},  {"rzt", kTestAll}, {"rzs", kTestAll}, {"rzv", kTestAll},
      {"ryt", kTestAll}, {"rys", kTestAll}, {"ryv", kTestAll}, {"rg", kTestAll},
      {"r", kTestFun1 | kTestFun2 | kTestFun3 | kTestEights | kTestNinesCarets},  // 他 has its dashed trace
      {"rr", kTestFun1 | kTestFun2},
      {"ry", kTestFun1 | kTestFun2 | kTestFun3},
      {"n", kTestFun1 | kTestFun2 | kTestFun3},
      {"m", 0},  // "fun1" plays the 几 scene there
      {"mq", 0}, {"t", 0}, {"d", 0}, {"cc", 0},
  };
  for (const Row& row : kRows) {
    HandlerMap& map = *handlerMapForTag(row.tag);
    for (int i = 0; i < 6; ++i) {
      // A clear bit asserts only that the key is not bound to its test handler: the key may be
      // absent or bound to another function.
      const bool held = (row.keys >> i) & 1u;
      EXPECT_EQ(handlerOf(map, kKeys[i]) == kHandlers[i], held) << row.tag << " " << kKeys[i];
    }
  }
  // The r map binds the rr333rr key to a dashed trace instead, which is why that bit is clear in
  // r's mask.
  EXPECT_EQ(handlerOf(g_rHandlerMap, kTestKeyRr333rr), &traceDashedRr333rr);
  // A mask of 0 for m only says fun1 is not test::func1; this line pins down what it is bound to.
  EXPECT_EQ(handlerOf(g_mHandlerMap, "fun1"), &sceneHowMany14000520);
}

// Because handlerOf returns nullptr for anything but a plain function pointer, each row also
// checks that the scene is stored as a function, not wrapped in a lambda.
TEST_F(TagMaps, ScenesAreBoundToTheirKeys) {
  struct Row {
    HandlerMap* map;
    const char* key;
    Handler scene;
  };
  const Row kRows[] = {
      {&g_rrHandlerMap, "我_ss00100000rr", sceneMe00100000},
      {&g_rrHandlerMap, "他_ss00100000rr", sceneHe00100000},
      {&g_rrHandlerMap, "她_ss00310001rr", sceneShe00310001},
      {&g_rrHandlerMap, "它_ss00310000rr", sceneIt00310000},
      {&g_rrHandlerMap, "我_ss11000030rr", sceneMe11000030},
      {&g_rrHandlerMap, "他_ss11000010rr", sceneHe11000010},
      {&g_rrHandlerMap, "我_ss00100700rr", sceneMe00100700},
      {&g_rrHandlerMap, "我_ss00100400rr", sceneMe00100400},
      {&g_rrHandlerMap, "你_ss00100200rr", sceneYou00100200},
      {&g_rrHandlerMap, "爷爷_ss00100500rr", sceneGrandpa00100500},
      {&g_rrHandlerMap, "父亲_ss00100500rr", sceneFather00100500},
      {&g_rrHandlerMap, "她_ss00500500rr", doNothing},
      {&g_rrHandlerMap, "他_ss20100300rr", doNothing},
      {&g_ryHandlerMap, "什么_ss00300500ry", sceneWhat00300500},
      {&g_ryHandlerMap, "啥_ss00300500ry", sceneWhatColloquial00300500},
      {&g_ryHandlerMap, "谁_ss00100500ry", sceneWho00100500},
      {&g_mqHandlerMap, "十分钟_ss00500000mq", sceneTenMinutes00500000},
      {&g_nHandlerMap, "苹果_ss00300000n", sceneApple00300000},
      {&g_nHandlerMap, "苹果_ss00100000n", sceneApple00100000},
      {&g_nHandlerMap, "苹果_ss90100000n", sceneApple90100000},
      {&g_nHandlerMap, "梨子_ss00330001n", scenePear00330001},
      {&g_nHandlerMap, "精灵_ss00100000n", sceneSprite00100000},
      {&g_nHandlerMap, "精灵_ss00100700n", sceneSprite00100700},
      {&g_nHandlerMap, "精灵_ss00310000n", sceneSprite00310000},
      {&g_nHandlerMap, "精灵_ss00300300n", sceneSprite00300300},
      {&g_nHandlerMap, "阿芮_ss11000520n", sceneArui11000520},
      {&g_nHandlerMap, "钱_ss11000520n", sceneMoney11000520},
      {&g_nHandlerMap, "左手_ss00300000n", setPoseLeftHand},
      {&g_nHandlerMap, "腰_ss00300000n", setPoseWaist},
      {&g_nHandlerMap, "芮戈_ss00100000n", sceneRuige00100000},
      {&g_nHandlerMap, "筋斗_ss00300000n", sceneSomersault00300000},
      {&g_nHandlerMap, "圆盘_ss00600000n", sceneDisc00600000},
      {&g_nHandlerMap, "嘴_ss00300000n", sceneMouth00300000},
      {&g_nHandlerMap, "嘴_ss13000520n", sceneMouth13000520},
      {&g_nHandlerMap, "墙壁_ss00500000n", sceneWall00500000},
      {&g_nHandlerMap, "变形体_ss00100300n", sceneDeformableBody00100300},
      {&g_nHandlerMap, "苹果_ss00100700n", printNoCode},
      {&g_nHandlerMap, "阿朴_ss20100000n", doNothing},
      {&g_nHandlerMap, "变形体_ss20100300n", doNothing},
      {&g_nHandlerMap, "数量_ss14000526n", doNothing},
  };
  // Fills n, rr, ry and mq through handlerOf, which the contains checks below depend on.
  for (const Row& row : kRows) EXPECT_EQ(handlerOf(*row.map, row.key), row.scene) << row.key;

  // Every key of the noun and pronoun maps whose code begins with "20" is accepted silently.
  for (HandlerMap* map : {&g_nHandlerMap, &g_rrHandlerMap}) {
    // forEachEntry visits every stored key with its handler, so the rule below is checked over the
    // whole map, not a sample.
    map->forEachEntry([&](std::string_view key, const HandlerMap::Handler& h) {
      const auto at = key.find("_ss");
      // Two characters after "_ss" are compared: for "阿朴_ss20100000n" they are "20", so its
      // handler must be doNothing; keys without "_ss", such as "fun1", are skipped.
      if (at != std::string_view::npos && key.substr(at + 3, 2) == "20") {
        const Handler* f = h.target<Handler>();
        EXPECT_TRUE(f != nullptr && *f == &doNothing) << key;
      }
    });
  }
  // The literal keys that the sentence solutions send are all present.
  for (const char* key : {"精灵_ss00100000n", "精灵_ss00100100n", "精灵_ss00100200n", "精灵_ss00100300n",
                          "精灵_ss00100400n", "精灵_ss00100500n", "精灵_ss00100600n", "精灵_ss00100700n",
                          "精灵_ss00310000n"})
    EXPECT_TRUE(g_nHandlerMap.contains(key)) << key;
  EXPECT_TRUE(g_rrHandlerMap.contains("我_ss00100400rr"));
  EXPECT_TRUE(g_rrHandlerMap.contains("我_ss00100700rr"));
  // pba is not reached through handlerOf in this test, so it is filled explicitly before contains
  // is queried.
  g_pbaHandlerMap.ensureFilled();
  EXPECT_TRUE(g_pbaHandlerMap.contains("把_ss00500600pba"));
}

// Each row carries its own checks as a std::function, run after the dispatch so the assertions see
// the state the word left.
TEST_F(TagMaps, SettersLeaveTheirValues) {
  struct Row {
    const char* tag;
    const char* token;
    std::function<void()> expect;
  };
  const Row kRows[] = {
      {"m", "五_ss16000410m", [] { EXPECT_EQ(g_lexicon.numeralValue, 1); }},
      {"m", "六_ss14000410m", [] { EXPECT_EQ(g_lexicon.numeralValue, 6); }},
      {"m", "三_ss00400000m", [] { EXPECT_EQ(g_lexicon.numeralValue, 3); }},
      {"m", "二_ss14000410m", [] { EXPECT_EQ(g_lexicon.numeralValue, 2); }},
      {"m", "一_ss16000410m", [] { EXPECT_EQ(g_lexicon.numeralValue, 1); }},
      {"m", "几_ss14000520m",
       [] {
         EXPECT_EQ(g_lexicon.numeralValue, 2);
         EXPECT_EQ(g_lexicon.showQuantityQuestion, 1);
       }},
      {"mq", "一个_ss00400000mq", [] { EXPECT_EQ(g_lexicon.numeralValue, 2); }},
      {"mq", "一个_ss14000410mq",
       [] {
         EXPECT_EQ(g_lexicon.numeralValue, 0);
         EXPECT_EQ(g_lexicon.itemCount, 1);
       }},
      {"mq", "一元_ss14000410mq", [] { EXPECT_EQ(g_lexicon.itemPrice, 1); }},
      {"mq", "六元_ss14000520mq", [] { EXPECT_EQ(g_lexicon.moneyAmount, 6); }},
      {"mq", "一个_ss00200300mq",
       [] {
         EXPECT_EQ(g_scripts.subjectScript.at(0), 11);
         EXPECT_EQ(g_scripts.objectScript.at(0), 11);
         EXPECT_EQ(g_lexicon.numeralValue, 0);
       }},
      {"ry", "几_ss14000520ry", [] { EXPECT_EQ(g_lexicon.howManyPronounAsked, 1); }},
      {"n", "机器人_ss14000410n",
       [] {
         for (int i = 0; i < 32; ++i) EXPECT_EQ(g_lexicon.robotA.data[i], i == 30 ? 123456789 : 0);
         EXPECT_EQ(g_lexicon.robotB.data[30], 0);
       }},
      {"ad", "好_ss00200100ad", [] { EXPECT_EQ(g_scripts.subjectScript.at(0), 33); }},
      {"ad", "红色_ss00200300ad", [] { EXPECT_EQ(g_scripts.objectScript.at(0), 33); }},
      {"adj", "好_ss00200000adj", [] { EXPECT_EQ(g_scripts.objectScript.at(0), 29); }},
      {"adj", "绿色_ss00200300adj", [] { EXPECT_EQ(g_scripts.subjectScript.at(0), 11); }},
      {"adj", "绿色_ss00400300adj", [] { EXPECT_EQ(g_scripts.subjectScript.at(0), 0); }},
      {"d", "慢慢_ss00500000d", [] { EXPECT_EQ(g_lexicon.slowFrameCount, 150); }},
      {"pba", "把_ss00500000pba",
       [] {
         EXPECT_EQ(g_blackboard.objectX, 260);
         EXPECT_EQ(g_blackboard.objectY, 700);
       }},
      {"pba", "把_ss00100000pba", [] { EXPECT_EQ(g_blackboard.objectX, 0); }},
      {"cc", "和_ss00000000cc", [] { EXPECT_EQ(g_lexicon.andConjunction, 1); }},
      {"ule", "了_ss16000000ule",
       [] {
         EXPECT_EQ(g_lexicon.countActions, 1);
         EXPECT_EQ(g_lexicon.timeActions, 1);
       }},
      {"ule", "了_ss20600100ule", [] { EXPECT_EQ(g_lexicon.countActions, 0); }},
      {"ww", "？_ss00000000ww", [] { EXPECT_EQ(g_scripts.sentenceMood, 1); }},
      {"wt", "！_ss00000000wt", [] { EXPECT_EQ(g_scripts.sentenceMood, 1); }},
      {"wm", "：_ss00000000wm", [] { EXPECT_EQ(g_scripts.sentenceMood, 34); }},
  };
  // SCOPED_TRACE attaches the token to any failing check inside the expect lambda.
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.token);
    // Resets the three globals the setters write before each row, so one row's values cannot
    // satisfy the next row's checks; g_sentence is left as the fixture set it.
    g_lexicon.reset();
    g_scripts.reset();
    g_blackboard.reset();
    dispatchWordByTag(row.tag, row.token);
    row.expect();
    dispatchWordByTag(row.tag, row.token);  // a setter called twice leaves what one call leaves
    row.expect();
  }
  console.take();
}

// Words of the two adjective tags write to cell 0 of the same scripts, so the later word's value
// replaces the earlier one.
TEST_F(TagMaps, FirstStepsOfAdjectivesOverwriteEachOther) {
  dispatchAdWord("好_ss00200100ad");
  dispatchAdjWord("好_ss00200000adj");
  // The ad word left 33 in cell 0 of the subject script; the adj word that follows leaves 29 there
  // and in the object script.
  EXPECT_EQ(g_scripts.subjectScript.at(0), 29);
  EXPECT_EQ(g_scripts.objectScript.at(0), 29);
  dispatchAdjWord("好_ss00200100adj");
  EXPECT_EQ(g_scripts.subjectScript.at(0), 33);
  EXPECT_EQ(g_scripts.subjectCursor, 0);  // no cursor is touched
  EXPECT_EQ(console.take(), "");
}

// Each token is looked up successfully but has a handler that prints nothing, unlike a miss, which
// would print a line.
TEST_F(TagMaps, AcceptedWordsPrintNothingAndChangeNothing) {
  const struct {
    const char* tag;
    const char* token;
  } kRows[] = {{"q", "个_ss14000410q"},   {"qv", "次_ss16000410qv"},  {"f", "下_ss15000410f"},
               {"vi", "向前_ss15000410vi"}, {"d", "能_ss15000520d"},    {"ude2", "地_ss15000410ude2"},
               {"ule", "了_ss00560000ule"}, {"ude1", "的_ss14000520ude1"}, {"ad", "绿色_ss00400000ad"},
               {"adj", "小_ss20400300adj"}, {"n", "数量_ss14000520n"}};
  for (const auto& row : kRows) {
    dispatchWordByTag(row.tag, row.token);
    EXPECT_EQ(console.take(), "") << row.token;
  }
  // The fixture reset these values before the test, so they still holding their reset values shows
  // that no row wrote them.
  EXPECT_EQ(g_scripts.subjectScript.at(0), 0);
  EXPECT_EQ(g_lexicon.numeralValue, 0);
  EXPECT_EQ(g_lexicon.countActions, 0);
}

// The mark, level and clause number for a clause follow the last conjunction dispatched, as the 或者
// repeated after 并且 shows by changing the mark again.
TEST_F(TagMaps, ClauseMarksOfTheLastConjunctionOfAClauseHold) {
  dispatchCcWord("或者_ss10000022cc");
  dispatchCcWord("并且_ss10000022cc");
  EXPECT_EQ(g_lexicon.clause2Mark, "||");
  EXPECT_EQ(g_lexicon.clause2MarkLevel, 2);
  EXPECT_EQ(g_lexicon.clause2MarkClause, 2);
  dispatchCcWord("或者_ss10000022cc");
  EXPECT_EQ(g_lexicon.clause2Mark, "㈩");
  dispatchCcWord("所以_ss10000031cc");
  EXPECT_EQ(g_lexicon.clause3Mark, "▲");
  dispatchCcWord("但是_ss10000031cc");
  EXPECT_EQ(g_lexicon.clause3Mark, "丁");
  EXPECT_EQ(g_lexicon.clause3MarkLevel, 1);
  EXPECT_EQ(g_lexicon.clause3MarkClause, 3);
  dispatchCcWord("或者_ss10000033cc");
  EXPECT_EQ(g_lexicon.clause3MarkLevel, 3);
  dispatchCcWord("因为_ss10000011cc");
  EXPECT_EQ(g_lexicon.clause1Mark, "●");
  EXPECT_EQ(g_lexicon.clause1MarkLevel, 2);
  EXPECT_EQ(g_lexicon.clause1MarkClause, 1);
  dispatchCcWord("不仅_ss10000012cc");
  EXPECT_EQ(g_lexicon.clause1Mark, "->");
  for (const std::string* mark : {&g_lexicon.clause1Mark, &g_lexicon.clause2Mark, &g_lexicon.clause3Mark})
    EXPECT_EQ(mark->size(), 2u);  // a two-byte mark: one GBK character or two ASCII characters
  EXPECT_EQ(console.take(), "");
}

// sentenceMood is not cleared between words; only the punctuation words here change it, and only
// the ww word prints.
TEST_F(TagMaps, TheMoodBelongsToTheRun) {
  dispatchWwWord("？_ss00000000ww");
  EXPECT_EQ(g_scripts.sentenceMood, 1);
  dispatchNWord("圆球_ss20100300n");  // later words of later sentences keep it
  EXPECT_EQ(g_scripts.sentenceMood, 1);
  dispatchWmWord("：_ss00000000wm");
  EXPECT_EQ(g_scripts.sentenceMood, 34);
  dispatchWtWord("！_ss00000000wt");
  EXPECT_EQ(g_scripts.sentenceMood, 1);
  EXPECT_EQ(console.take(), "？\n");
}

// After reset, robotA holds three behaviours and robotB's data cells are all zero; reset does not
// empty the behaviour maps.
TEST_F(TagMaps, RobotsStartBlankAndKeepTheirBehaviours) {
  EXPECT_EQ(g_lexicon.robotA.behaviours.size(), 3u);
  EXPECT_TRUE(g_lexicon.robotB.behaviours.contains("机器人::非法行为"));
  for (int v : g_lexicon.robotB.data) EXPECT_EQ(v, 0);
  // The two lookups together print exactly one line.
  g_lexicon.robotA.behaviours.dispatch("机器人::行为法人");
  g_lexicon.robotA.behaviours.dispatch("机器人::s0100000rr");
  EXPECT_EQ(console.take(), "call 人类A::s0300000rr\n");
}

// Cancelling needs both a harmful predicate and the person object, and it only clears a script
// cell when the cursor is inside the script.
TEST_F(TagMaps, IllegalActCancelsOnlyAHarmfulActAgainstAPerson) {
  // Rebuilds a known start for each case: 20 dispatch rounds and value 7 in cell 2 of the subject
  // script, with the subject cursor on that cell.
  auto setUp = [] {
    g_sentence.reset();
    g_scripts.reset();
    g_blackboard.reset();
    g_lexicon.reset();
    g_sentence.dispatchRounds = 20;
    g_scripts.subjectScript.store(2, 7);
    g_scripts.subjectCursor = 2;
  };
  setUp();
  // The predicate and the object sit at different indexes here, and the act is still recognised.
  g_sentence.predicateWord[1] = "打";
  g_sentence.objectWord[2] = "人";
  g_lexicon.robotA.behaviours.dispatch("机器人::非法行为");
  // Cancelling zeroes the rounds, clears the cell under the subject cursor, moves every listed
  // cursor to -200 and sets hitCount to -1.
  EXPECT_EQ(g_sentence.dispatchRounds, 0);
  EXPECT_EQ(g_scripts.subjectScript.at(2), 0);
  for (std::int32_t cursor : {g_scripts.subjectCursor, g_scripts.clause1SubjectCursor, g_scripts.clause2SubjectCursor,
                              g_scripts.clause3SubjectCursor, g_scripts.unusedCursorA, g_scripts.unusedCursorB,
                              g_blackboard.walkStepsDone})
    EXPECT_EQ(cursor, -200);
  EXPECT_EQ(g_lexicon.hitCount, -1);

  // A harmful act with no person as object, and a person with a harmless act, change nothing.
  setUp();
  g_sentence.predicateWord[0] = "打";
  g_sentence.objectWord[0] = "苹果";
  g_lexicon.robotA.behaviours.dispatch("机器人::非法行为");
  // setUp runs again before the checks, so the assertions below apply to the 给 case only.
  setUp();
  g_sentence.predicateWord[0] = "给";
  g_sentence.objectWord[0] = "人";
  g_lexicon.robotA.behaviours.dispatch("机器人::非法行为");
  EXPECT_EQ(g_sentence.dispatchRounds, 20);
  EXPECT_EQ(g_scripts.subjectCursor, 2);
  EXPECT_EQ(g_scripts.subjectScript.at(2), 7);
  EXPECT_EQ(g_lexicon.hitCount, 0);

  // A cursor already outside the script clears no cell.
  setUp();
  g_sentence.predicateWord[0] = "踹";
  g_sentence.objectWord[1] = "人";
  // A cursor of -200 lies outside the script, so the act is cancelled without any cell being
  // cleared and cell 2 keeps its 7.
  g_scripts.subjectCursor = -200;
  g_lexicon.robotA.behaviours.dispatch("机器人::非法行为");
  EXPECT_EQ(g_scripts.subjectScript.at(2), 7);
  EXPECT_EQ(g_scripts.subjectCursor, -200);
  EXPECT_EQ(console.take(), "");
}

}  // namespace
}  // namespace kesu
