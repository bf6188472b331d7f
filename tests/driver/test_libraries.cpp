// The sentence libraries, the question answering and the dialogue handling: records and
// counter files in the working directory, the line table, the answers and rules, the mood
// reactions and the command replay, the real-dialogue summary, and whole passages through the
// pipeline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "common/shared_objects.h"
#include "driver/answers.h"
#include "driver/dialogue.h"
#include "driver/libraries.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "platform/screen.h"
#include "scenes/blackboard.h"
#include "scenes/questions/questions_state.h"
#include "solutions_test_support.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"

namespace kesu {
namespace {

using namespace solutions_test;
namespace fs = std::filesystem;

// The names of the library files on disk (UTF-8).
const std::string kBaBeiFile = scene_test::utf8(u8"把被句库.txt");
const std::string kSubjectlessFile = scene_test::utf8(u8"无主句库.txt");
const std::string kKnowledgeFile = "kesu00k.txt";

class Libraries : public SolutionsTest {
 protected:
  void SetUp() override {
    SolutionsTest::SetUp();
    g_libraries.reset();
    g_answers.reset();
  }
  void TearDown() override {
    g_libraries.reset();
    g_answers.reset();
    SolutionsTest::TearDown();
  }
  // Files in the working directory (the speech recording's directory).
  static void put(const std::string& name, std::string_view bytes) {
    std::ofstream out(fs::current_path() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string get(const std::string& name) {
    std::ifstream in(fs::current_path() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool exists(const std::string& name) { return fs::exists(fs::current_path() / name); }

  // The whole pipeline over a passage; returns the console.
  static std::string runPassage(const std::string& passage, const std::string& counts) {
    g_shared.annotatedText = passage;
    g_shared.parameterText = counts;
    {
      ConsoleCapture quiet;
      EXPECT_TRUE(preparePassage());
    }
    ConsoleCapture console;
    runSentenceLoop();
    return console.take();
  }
  static std::string store(LibraryKind kind, bool* ok = nullptr) {
    ConsoleCapture console;
    const bool stored = storeLibraryRecord(kind);
    if (ok != nullptr) *ok = stored;
    return console.take();
  }
  static std::uint32_t pixel(int x, int y) {
    return screenPixels()[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)];
  }
};

// The record of a sentence with one predicate and one object word, as the libraries write it.
std::string recordOf(const std::string& predicate, const std::string& subject, const std::string& object,
                     const std::string& passage, int number) {
  std::string out = "\n" + predicate + std::string(7, '\n') + "\n" + subject + std::string(7, '\n') + "\n" + object +
                    std::string(31, '\n') + "\n" + passage + "\n" + "\n0\n0\n0\n" + std::to_string(number) + "\n";
  return out;
}

TEST_F(Libraries, StoresNumberRecordsAfterTheLibrarysWholeRecords) {
  sentence({"他_ss00100400rr", "吃_ss00200400v", "苹果_ss00300400n"});
  g_solutions.sentenceText = "他_ss00100400rr$吃_ss00200400v$苹果_ss00300400n";
  const std::string record1 =
      recordOf("吃_ss00200400v", "他_ss00100400rr", "苹果_ss00300400n", g_solutions.sentenceText, 1);
  // An empty counter and no library: the first record.
  put("data00.txt", "");
  bool ok = false;
  EXPECT_EQ(store(LibraryKind::kKnowledge, &ok), "1");
  EXPECT_TRUE(ok);
  EXPECT_EQ(get(kKnowledgeFile), record1);
  EXPECT_EQ(get("data00.txt"), "1");
  // A counter that disagrees with the library: the library's count wins.
  put("data00.txt", "7");
  EXPECT_EQ(store(LibraryKind::kKnowledge), "2");
  EXPECT_EQ(get("data00.txt"), "2");
  EXPECT_EQ(get(kKnowledgeFile).size(), 2 * record1.size());

  // The knowledge file at 1000 records: record 1001 is stored, then the file is emptied.
  const std::string thousandRecords(55 * 1000, '\n');
  g_libraries.reset();
  put(kKnowledgeFile, thousandRecords);
  put("data00.txt", "1000");
  EXPECT_EQ(store(LibraryKind::kKnowledge), "1001");
  EXPECT_EQ(get(kKnowledgeFile), "hello world");
  EXPECT_EQ(get("data00.txt"), "0");
  EXPECT_EQ(store(LibraryKind::kKnowledge), "") << "the run's count stays at 1001";
  g_libraries.reset();  // the next run
  EXPECT_EQ(store(LibraryKind::kKnowledge), "1");
  EXPECT_EQ(get(kKnowledgeFile), "hello world" + record1);

  // 把/被 at 1000: one store per run.
  put(kBaBeiFile, thousandRecords);
  put("data_00.txt", "1000");
  EXPECT_EQ(store(LibraryKind::kBaBei), "1001");
  EXPECT_EQ(store(LibraryKind::kBaBei), "");
  EXPECT_EQ(get("data_00.txt"), "1001");
  EXPECT_EQ(get(kBaBeiFile).size(), thousandRecords.size() + record1.size() + 3) << "record number 1001";

  // Huge and negative counters neither overflow nor number the record: the library does.
  g_libraries.reset();
  put("data0_0.txt", "99999999999");
  EXPECT_EQ(store(LibraryKind::kSubjectless), "1");
  EXPECT_EQ(get("data0_0.txt"), "1");
  g_libraries.reset();
  put("data0_0.txt", "-3");
  EXPECT_EQ(store(LibraryKind::kSubjectless), "2");
}

// A run killed between a record and its counter leaves the counter one behind: the next store
// numbers its record after the library's records and the counter catches up, without a word
// more on the console.
TEST_F(Libraries, ACounterBehindTheLibraryIsMendedAtTheNextStore) {
  sentence({"他_ss00100400rr", "吃_ss00200400v", "苹果_ss00300400n"});
  g_solutions.sentenceText = "他_ss00100400rr$吃_ss00200400v$苹果_ss00300400n";
  std::string twenty;
  for (int n = 1; n <= 20; ++n) twenty += formatLibraryRecord(n);
  put(kBaBeiFile, twenty);
  put("data_00.txt", "19");
  EXPECT_EQ(store(LibraryKind::kBaBei), "21");
  EXPECT_EQ(get(kBaBeiFile), twenty + formatLibraryRecord(21));
  EXPECT_EQ(get("data_00.txt"), "21");
}

// The counter is rewritten through a temporary file made afresh: a link in its place is not
// written through, the user's file stays as it was.
TEST_F(Libraries, ALinkInPlaceOfTheCountersTemporaryFileIsNotWrittenThrough) {
  sentence({"他_ss00100400rr", "吃_ss00200400v"});
  put("letter.txt", "Dear Ruige,");
  fs::create_symlink("letter.txt", fs::current_path() / "data00.txt.tmp");
  put("data00.txt", "0");
  EXPECT_EQ(store(LibraryKind::kKnowledge), "1");
  EXPECT_EQ(get("letter.txt"), "Dear Ruige,");
  EXPECT_EQ(get("data00.txt"), "1");
  EXPECT_FALSE(fs::exists(fs::symlink_status(fs::current_path() / "data00.txt.tmp")));
}

TEST_F(Libraries, AMissingCounterEndsTheRunAndLeavesTheLibraryAlone) {
  sentence({"他_ss00100400rr", "吃_ss00200400v"});
  put(kKnowledgeFile, "old");
  bool ok = true;
  const std::string out = store(LibraryKind::kKnowledge, &ok);
  EXPECT_FALSE(ok);
  EXPECT_NE(out.find("data00.txt"), std::string::npos) << checks_test::readable(out);
  EXPECT_EQ(out.back(), '\n');
  EXPECT_EQ(get(kKnowledgeFile), "old");
  EXPECT_EQ(endRunForLibraryFailure(), StageOutcome::kEndRun);
  EXPECT_EQ(g_run.exitStatus, 1);
}

TEST_F(Libraries, LineBreaksInsideAStoredTextBecomeBlanks) {
  sentence({"他_ss00100400rr"});
  g_sentence.objectToken[0] = "a\nb";
  g_solutions.sentenceText = "x\r\ny";
  const std::string record = formatLibraryRecord(3);
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 55);
  EXPECT_NE(record.find("\nx  y\n"), std::string::npos);
  EXPECT_NE(record.find("\na b\n"), std::string::npos);
}

TEST_F(Libraries, LineTableOfBothCopies) {
  sentence({"他_ss00100400rr", "吃_ss00200400v", "苹果_ss00300400n"});
  g_solutions.sentenceText = std::string(999, 'p') + " tail";
  put("data_00.txt", "0");
  store(LibraryKind::kBaBei);
  ConsoleCapture console;
  std::optional<LibraryLineTable> first = loadLibraryLines(LibraryKind::kBaBei, true);
  ASSERT_TRUE(first);
  EXPECT_EQ(console.take(), "r_n=55\n");
  EXPECT_EQ(first->rn, 55);
  ASSERT_EQ(first->entries.size(), 56u);
  EXPECT_EQ(first->entries[0], "");
  EXPECT_EQ(first->entries[1], "吃_ss00200400v");
  EXPECT_EQ(first->entries[9], "他_ss00100400rr");
  EXPECT_EQ(first->entries[49], std::string(999, 'p')) << "one entry for the long passage line";
  EXPECT_EQ(first->entries[54], "1");
  EXPECT_EQ(first->entries[55], "1") << "the read at the end repeats the last line's word";
  std::optional<LibraryLineTable> later = loadLibraryLines(LibraryKind::kBaBei, false);
  ASSERT_TRUE(later);
  ASSERT_EQ(later->entries.size(), 56u);
  EXPECT_EQ(later->first, 1);
  EXPECT_EQ(later->entries[2], "吃_ss00200400v");
  EXPECT_EQ(later->entries[55], "1");
  EXPECT_EQ(later->at(56), nullptr);
  // An empty file: one empty entry in the first copy, none in the other.
  put(kSubjectlessFile, "");
  first = loadLibraryLines(LibraryKind::kSubjectless, true);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->rn, 0);
  EXPECT_EQ(first->entries, std::vector<std::string>{""});
  // A missing library file ends the run.
  console.take();
  EXPECT_FALSE(loadLibraryLines(LibraryKind::kKnowledge, true));
  EXPECT_NE(console.take().find("kesu00k.txt"), std::string::npos);
}

TEST_F(Libraries, AStatementWithoutSubjectIsStoredThroughThePipeline) {
  put("data0_0.txt", "0");
  const std::string passage = "我_ss00100000rr$吃_ss00200400v$苹果_ss00300400n$";
  const std::string out = runPassage(passage, "1,2,");
  const std::string text = "我_ss00100000rr$吃_ss00200400v$苹果_ss00300400n";
  EXPECT_NE(out.find(text + "----基于---对话--无主句--句型---解决方案----------"), std::string::npos)
      << checks_test::readable(out);
  const std::string end = "1-----------i036------------1------------222NNNNNNNNNNN-----结束---dNNNNNNNNNNNN";
  ASSERT_GE(out.size(), end.size());
  EXPECT_EQ(out.substr(out.size() - end.size()), end) << checks_test::readable(out);
  EXPECT_EQ(get(kSubjectlessFile), recordOf("吃_ss00200400v", "", "苹果_ss00300400n", text, 1));
  EXPECT_EQ(get("data0_0.txt"), "1");
  EXPECT_EQ(speech_->script(), "CreateObject(\"SAPI.SpVoice\").Speak(\"吃苹果\")");
}

TEST_F(Libraries, AQuestionIsStoredAndAnsweredWithCrosses) {
  put("data00.txt", "0");
  sceneWindowDc();
  const std::string out = runPassage("我_ss00100500rr$吃_ss00200500v$苹果_ss00300500n$", "3,");
  EXPECT_NE(out.find("-----虚拟对话---疑问句----虚拟---疑问句------------------no function0:我\nno function0:\n"
                     "1r_n=55\n---------i036 0------------------0------------"),
            std::string::npos)
      << checks_test::readable(out);
  EXPECT_EQ(get(kKnowledgeFile), "\n吃_ss00200500v" + std::string(7, '\n') + "\n我_ss00100500rr" +
                                     std::string(7, '\n') + "\n苹果_ss00300500n" + std::string(31, '\n') +
                                     "\n我_ss00100500rr$吃_ss00200500v$苹果_ss00300500n\n\n0\n0\n0\n1\n");
  EXPECT_EQ(get("data00.txt"), "1");
  // 56 crosses at (400, 700): an even number, so none stays.
  const std::uint32_t background = pixel(400, 660);
  for (int y = 675; y <= 725; ++y)
    for (int x = 375; x <= 425; ++x) ASSERT_EQ(pixel(x, y), background) << x << "," << y;
  // The screen holds 0x00RRGGBB: the colour 0x00B464C8 (0x00BBGGRR) reads 0x00C864B4.
  EXPECT_EQ(pixel(203, 503), 0x00C864B4u) << "under the label 不知道！-";
}

TEST_F(Libraries, WhatIsAnsweredWithTheStoredObject) {
  put("data00.txt", "0");
  int answered = 0;
  std::string before;
  g_nHandlerMap.ensureFilled();
  g_nHandlerMap.add("苹果_ss00300000n", [&] {
    if (g_blackboard.objectAnswerMode != 1) return;
    if (answered++ == 0) before = g_console.captured;
    consoleWrite("[answer]");
  });
  const std::string out = runPassage(
      "他_ss00100000rr$吃_ss00200000v$苹果_ss00300000n$。_ss00000400w$他_ss00100000rr$吃_ss00200000v$什么_ss00300500ry$",
      "4,3,");
  ASSERT_GT(answered, 0) << checks_test::readable(out);
  // The first answer follows the entry of the stored subject line (line 9, entry 10 in the
  // copy of the later sentences).
  const std::size_t trace = before.rfind("00-t300");
  ASSERT_NE(trace, std::string::npos);
  EXPECT_EQ(before.substr(trace, 40), "00-t300他_ss00100000rr苹果_ss00300000n10");
  EXPECT_NE(get(kKnowledgeFile).find("\n他_ss00100000rr$吃_ss00200000v$苹果_ss00300000n$。_ss00000400w\n"),
            std::string::npos);
}

TEST_F(Libraries, RulesWithoutLines) {
  put(kKnowledgeFile, "");  // one entry in the first copy
  sceneWindowDc();
  auto answer = [](LibraryKind kind) {
    ConsoleCapture console;
    EXPECT_TRUE(answerQuestion(kind));
    return console.take();
  };
  // 谁是: "不对！" and the scene's reason text.
  sentence({"谁_ss00100500ry", "是_ss00200500vshi", "爷爷_ss00300500n"});
  g_sentence.answerText = "爷爷，父亲都是";
  const auto query = scene_test::snapshot(400, 700, 700, 740), reason = scene_test::snapshot(300, 760, 700, 800);
  EXPECT_EQ(answer(LibraryKind::kKnowledge), "r_n=0\n");
  EXPECT_GT(scene_test::differingPixels(query, scene_test::snapshot(400, 700, 700, 740)), 0u) << "不对！";
  EXPECT_GT(scene_test::differingPixels(reason, scene_test::snapshot(300, 760, 700, 800)), 0u) << "the reason text";
  // 几 as pronoun: (quantityA / quantityB) * quantityC with integer division.
  sentence({"钱_ss00300500n", "几_ss14000520ry", "几_ss14000520ry"});
  g_lexicon.quantityA = 1;
  g_lexicon.quantityB = 1;
  g_lexicon.quantityC = 6;
  EXPECT_EQ(answer(LibraryKind::kKnowledge), "r_n=0\n69999999-");
  EXPECT_EQ(g_questionScenes.quantityAnswer, 6);
  sentence({"钱_ss00300500n", "几_ss14000520ry", "几_ss14000520ry"});
  g_lexicon.quantityA = 2;
  g_lexicon.quantityB = 3;
  g_lexicon.quantityC = 6;
  EXPECT_EQ(answer(LibraryKind::kKnowledge), "r_n=0\n09999999-");
  // 能: the robot's refusal, once its scene has shown it.
  sentence({"你_ss00100500rr", "能_ss15000520ad", "打_ss00200500v", "他_ss00300500rr"});
  EXPECT_EQ(answer(LibraryKind::kKnowledge), "r_n=0\n抱歉！复句判断应答句2222222!给本机加油哦！！");
  g_blackboard.harmMark1 = 123456789;
  g_blackboard.harmMark2 = 99999999;
  g_blackboard.harmMark3 = 999;
  sentence({"你_ss00100500rr", "能_ss15000520ad", "打_ss00200500v", "他_ss00300500rr"});
  EXPECT_EQ(answer(LibraryKind::kKnowledge), "r_n=0\n");
  // No 能 and no object: the apology for every entry; the subjectless library skips a question
  // with main-clause errors.
  sentence({"你_ss00100500rr", "走_ss00200500v"});
  EXPECT_EQ(answer(LibraryKind::kKnowledge), "r_n=0\n抱歉！本机还需进一步增强判断推理能力!给本机加油哦！！");
  g_sentence.wdj = 1;
  EXPECT_EQ(answer(LibraryKind::kSubjectless), "");
}

// The buying question with and without its last object word: the first answers 6 before any
// apple is drawn, the second draws the answer as its row of apples.
TEST_F(Libraries, AHowManyAnswerIsTheAppleCountOfTheNextBuyingQuestion) {
  put("data00.txt", "0");
  const std::string statement =
      "一个_ss14000410mq$苹果_ss11000410n$是_ss12000410vshi$一元_ss14000410mq$钱_ss13000410n$，_ss10000000w$";
  const std::string ask = "六元_ss14000520mq$钱_ss11000520n$买_ss12000520v$几_ss14000520ry$个_ss14000520q$";
  const std::string out = runPassage(statement + ask + "？_ss10000520w$" + statement + ask +
                                         "苹果_ss13000520n$？_ss10000520w$",
                                     "12,13,");
  const std::size_t firstEnd = out.find("-----结束---d");
  ASSERT_NE(firstEnd, std::string::npos);
  EXPECT_NE(out.substr(0, firstEnd).find("69999999-"), std::string::npos) << checks_test::readable(out);
  EXPECT_EQ(g_questionScenes.quantityAnswer, 6);
  // The apple row at height 760, 40 px apart from x 160. An apple's fill is drawn in XOR over
  // the black screen of the tests: 0x0000FFFF.
  auto applePixels = [](int x) {
    int n = 0;
    for (int y = 740; y < 790; ++y)
      for (int dx = -15; dx < 15; ++dx) n += pixel(x + dx, y) == 0x0000FFFFu;
    return n;
  };
  for (int x = 160; x <= 360; x += 40) EXPECT_GT(applePixels(x), 200) << "an apple at " << x;
  EXPECT_EQ(applePixels(400), 0) << "no seventh apple";
}

// ---- The blocks that compare the library's lines ----

// A part of the screen (left and top inclusive, right and bottom exclusive).
struct ScreenBox {
  int left, top, right, bottom;
};
constexpr ScreenBox kQuestionMarkBox{480, 640, 520, 720};  // drawQuestionMark at (500, 700)
constexpr ScreenBox kCrossBox{375, 665, 425, 725};         // drawCrossMark at (400, 700)
constexpr ScreenBox kBigLabelBox{200, 500, 500, 540};      // drawBigWordLabel at (200, 500)

struct BlockCase {
  const char* name;
  LibraryKind kind;
  std::vector<std::vector<std::string>> stored;  // statements stored first, one record each
  std::vector<std::string> question;
  int subjectPredicateErrors;                    // e_sp of the question
  std::vector<std::pair<const char*, std::string>> recorded;  // map and key of the answers
  std::vector<std::string> traces;  // pieces of the console, in this order
  std::vector<ScreenBox> marked;    // boxes left changed
  std::vector<ScreenBox> clear;     // boxes left as they were
};

std::string counterOf(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::kBaBei: return "data_00.txt";
    case LibraryKind::kSubjectless: return "data0_0.txt";
    case LibraryKind::kKnowledge: return "data00.txt";
  }
  return {};
}

std::string libraryFileOf(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::kBaBei: return kBaBeiFile;
    case LibraryKind::kSubjectless: return kSubjectlessFile;
    case LibraryKind::kKnowledge: return kKnowledgeFile;
  }
  return {};
}

// A failing case names itself.
void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }

class AnswerBlocks : public Libraries, public testing::WithParamInterface<BlockCase> {};

// In the first sentence of a fresh run the record stored first fills lines 0-54: its predicate
// slot 0 is line 1, subject 9, object 17, attribute 25, adverbial 33, complement 41.
const BlockCase kBlockCases[] = {
    {"BeiEveryWordFound",
     LibraryKind::kBaBei,
     {{"苹果_ss00100400n", "被_ss00500400pbei", "吃_ss00200400v"}},
     {"苹果_ss00100500n", "被_ss00500500pbei", "吃_ss00200500v"},
     1,
     {},
     {"100-t100苹果_ss00100400n苹果_ss00100400n9", "00-t500被_ss00500400pbei被_ss00500400pbei33"},
     // Found complete at lines 33 to 55: 23 question marks, an odd number, so one stays.
     {kQuestionMarkBox},
     {kCrossBox, kBigLabelBox}},
    {"BeiNothingFound",
     LibraryKind::kBaBei,
     {},
     {"他_ss00100500rr", "被_ss00500500pbei", "打_ss00200500v", "球_ss00300500n", "红_ss00400500a",
      "完_ss00600500v"},
     1,
     {},
     {"r_n=0\n"},
     // The one entry of an empty library: one cross and the advice.
     {kCrossBox, kBigLabelBox},
     {kQuestionMarkBox}},
    {"HowManyComplement",
     LibraryKind::kBaBei,
     {{"他_ss00100400rr", "走_ss00200400v", "三_ss00600400m"}},
     {"他_ss00100500rr", "走_ss00200500v", "几_ss00600500m"},
     1,
     {{"m", "三_ss00600400m"}},
     // Each entry unequal to the question's 几 is taken for the complement; from the subject
     // line on, each is sent to the numeral map.
     {"00-t600他_ss00100400rr他_ss00100400rr9", "00-t600三_ss00600400m三_ss00600400m41三_ss00600400m[m:三_ss00600400m]"},
     // A cross for each of the lines 0 to 8: nine, so one stays.
     {kCrossBox},
     {kQuestionMarkBox}},
    {"HowManyAttributeInAFreshRun",
     LibraryKind::kKnowledge,
     {{"他_ss00100000rr", "吃_ss00200000v", "三_ss00400000m", "苹果_ss00300000n"}},
     {"他_ss00100500rr", "吃_ss00200500v", "几_ss00400500m", "苹果_ss00300500n"},
     0,
     {{"n", "苹果_ss00300000n"}},
     // The predicate (line 1), the subject (9) and the object (17) lead to the same attribute
     // line 25: the stored 三 is the answer, and the object is sent to the noun map.
     {"100-t300苹果_ss00300000n苹果_ss00300000n17", "00-t400三_ss00400000m17",
      "三_ss00400000m[n:苹果_ss00300000n]" + std::string(29, 'o')},
     {},
     {kCrossBox, kQuestionMarkBox}},
    {"Want",
     LibraryKind::kKnowledge,
     {{"他_ss00100000rr", "想_ss00200000v", "苹果_ss00300000n"}},
     {"他_ss00100500rr", "想_ss00200500v", "苹果_ss00300500n"},
     0,
     {{"rr", "他_ss00100500rr"}, {"n", "他_ss00100500rr"}},
     // Line 17 (the object, attribute slot 0 cleared) answers in the later form, the empty
     // line 18 (attribute slot 0 set, its flag printed first) in the first form.
     {"100-t300苹果_ss00300000n苹果_ss00300000n17000_t30想_ss00200500v[rr:他_ss00100500rr][n:他_ss00100500rr]" +
          std::string(12, 'o') + "什么",
      "100-t40018",
      std::string(12, 'o') + "rr" + std::string(17, 'o') + "想_ss00200500v[rr:他_ss00100500rr][n:他_ss00100500rr]"},
     // A cross for each of the lines 0 to 16: 17, so one stays.
     {kCrossBox},
     {kQuestionMarkBox}},
    {"Who",
     LibraryKind::kKnowledge,
     {{"他_ss00100000rr", "吃_ss00200000v", "苹果_ss00300000n"}},
     {"谁_ss00100500ry", "吃_ss00200500v", "苹果_ss00300500n"},
     0,
     {{"rr", "他_ss00100000rr"}},
     // The subject of the predicate's record (line 1 + 8) answers once the object is found.
     {"00-t100苹果_ss00300000n他_ss00100000rr17",
      std::string(13, 'o') + "他_ss00100000rr[rr:他_ss00100000rr]" + std::string(12, 'o') + "什么"},
     {},
     {kCrossBox, kQuestionMarkBox}},
};

TEST_P(AnswerBlocks, AnswersFromTheStoredLines) {
  const BlockCase& c = GetParam();
  put(counterOf(c.kind), "0");
  put(libraryFileOf(c.kind), "");
  for (const std::vector<std::string>& statement : c.stored) {
    sentence(statement);
    store(c.kind);
  }
  for (const auto& [map, key] : c.recorded) record(map, key);
  sceneWindowDc();
  sentence(c.question);
  g_sentence.collocationErrorCounts[0][0] = c.subjectPredicateErrors;
  auto box = [](const ScreenBox& b) { return scene_test::snapshot(b.left, b.top, b.right, b.bottom); };
  std::vector<std::vector<std::uint32_t>> before;
  for (const ScreenBox& b : c.marked) before.push_back(box(b));
  for (const ScreenBox& b : c.clear) before.push_back(box(b));

  ConsoleCapture console;
  ASSERT_TRUE(answerQuestion(c.kind));
  const std::string out = checks_test::readable(console.take());
  std::size_t at = 0;
  for (const std::string& trace : c.traces) {
    const std::string piece = checks_test::readable(trace);
    const std::size_t found = out.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\nin " << out.substr(at, 3000);
    at = found + piece.size();
  }
  std::size_t k = 0;
  for (const ScreenBox& b : c.marked) EXPECT_GT(scene_test::differingPixels(before[k++], box(b)), 0u) << b.left << "," << b.top;
  for (const ScreenBox& b : c.clear) EXPECT_EQ(scene_test::differingPixels(before[k++], box(b)), 0u) << b.left << "," << b.top;
}

INSTANTIATE_TEST_SUITE_P(Blocks, AnswerBlocks, testing::ValuesIn(kBlockCases),
                         [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// A library that ends in a torn record (a machine crash during an append, a hand edit) is cut
// back to its whole records before the next record is appended, so that every record stays on
// the grid of 55 lines the answers are read by. What stands on the torn record's opening line
// stays, as the knowledge file's reset text does; stderr says once what was cut.
TEST_F(Libraries, ATornEndIsCutBackBeforeTheNextRecord) {
  sentence({"他_ss00100400rr", "吃_ss00200400v", "苹果_ss00300400n"});
  g_solutions.sentenceText = "他_ss00100400rr$吃_ss00200400v$苹果_ss00300400n";
  const std::string two = formatLibraryRecord(1) + formatLibraryRecord(2);
  const std::string torn = formatLibraryRecord(3).substr(0, 40);
  const std::string reset = "hello world";
  struct End {
    const char* what;
    LibraryKind kind;
    std::string before;
    std::string kept;
    int records;  // whole records kept
  };
  const End ends[] = {
      {"whole records", LibraryKind::kBaBei, two, two, 2},
      {"whole records and one line end", LibraryKind::kBaBei, two + "\n", two, 2},
      {"whole records and a torn tail", LibraryKind::kSubjectless, two + torn, two, 2},
      {"whole records, a word and a torn tail", LibraryKind::kSubjectless, two + "abc" + torn, two + "abc", 2},
      {"the reset text alone", LibraryKind::kKnowledge, reset, reset, 0},
      {"the reset text and a torn tail", LibraryKind::kKnowledge, reset + torn, reset, 0},
      {"the reset text, a record and a torn tail", LibraryKind::kKnowledge,
       reset + formatLibraryRecord(1) + torn, reset + formatLibraryRecord(1), 1},
  };
  for (const End& end : ends) {
    SCOPED_TRACE(end.what);
    g_libraries.reset();
    const std::string file = libraryFileOf(end.kind);
    put(file, end.before);
    put(counterOf(end.kind), "0");
    testing::internal::CaptureStderr();
    std::string console = store(end.kind);
    console += store(end.kind);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(console, std::to_string(end.records + 1) + std::to_string(end.records + 2));
    const std::string after = get(file);
    EXPECT_EQ(after, end.kept + formatLibraryRecord(end.records + 1) + formatLibraryRecord(end.records + 2));
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 55 * (end.records + 2));
    EXPECT_EQ(get(counterOf(end.kind)), std::to_string(end.records + 2));
    const std::size_t cut = end.before.size() - end.kept.size();
    EXPECT_EQ(told, cut == 0 ? std::string()
                             : "kesu: " + file + " ended in a torn record; its last " + std::to_string(cut) +
                                   (cut == 1 ? " byte was" : " bytes were") + " cut off\n");
  }
}

TEST_F(Libraries, MoodReactionsAndCommands) {
  sceneWindowDc();
  const std::uint32_t background = pixel(400, 740);
  // Code 103: the upward face.
  sentence({"他_ss00100700rr", "把_ss00500700pba", "苹果_ss00500700n"});
  g_collocationRun.mainObjectActionCode[0] = 103;
  reactToDialogueMood(LibraryKind::kBaBei);
  EXPECT_EQ(pixel(400, 740), background ^ 0x0000FFFFu) << "the colour 0x00FFFF00 (0x00BBGGRR)";
  // Neither code: the robot standing, both flags set.
  g_collocationRun.reset();
  record("rr", "我_ss00100700rr");
  ConsoleCapture console;
  drawExclamationFace();
  EXPECT_EQ(console.take(), call("rr", "我_ss00100700rr"));
  EXPECT_EQ(g_scripts.wishFlag, 1);
  EXPECT_EQ(g_blackboard.faceWidthFlag, 1);

  // The virtual command: a question mark per pass, the robot's rounds once in a run.
  record("rr", "我_ss00100400rr");
  record("n", "苹果_ss00300400n");
  record("v", "吃_ss00200400v");
  const std::string pass = call("v", "吃_ss00200400v");
  for (const std::string& earlier : {std::string(), std::string("x")}) {
    SCOPED_TRACE(earlier.size());
    scene_test::SceneTest::TearDown();
    scene_test::SceneTest::SetUp();
    g_solutions.reset();
    sceneWindowDc();
    const auto before = scene_test::snapshot(470, 640, 530, 720);
    sentence({"吃_ss00200600v", "苹果_ss00300600n"}, true, earlier);
    g_solutions.sentenceText = g_run.str000.substr(0, g_run.str000.size() - 1);
    console.take();
    replayCommand(CommandVariant::kVirtual);
    const std::string out = console.take();
    const int passes = static_cast<int>(g_solutions.sentenceText.size());
    EXPECT_EQ(out, pass + times(call("rr", "我_ss00100400rr") + call("n", "苹果_ss00300400n"), 20) +
                       times(pass, passes - 1));
    const bool odd = passes % 2 == 1;
    EXPECT_EQ(scene_test::differingPixels(before, scene_test::snapshot(470, 640, 530, 720)) > 0, odd)
        << g_solutions.sentenceText.size() << " passes";
    replayCommand(CommandVariant::kVirtual);
    EXPECT_EQ(console.take(), times(pass, passes)) << "the rounds ran once in the run";
  }
}

TEST_F(Libraries, RealDialogueSummaryAndTrailers) {
  struct Case {
    std::vector<std::string> tokens;
    bool first;
    int plus0;
    std::string out;
  };
  const std::string reply = "机器人：看到听到，我才能言听计从！----------";
  const Case cases[] = {
      {{"我_ss00101400rr", "走_ss00201400v"}, true, 4, "---------现实对话--陈述句-----现实---陈述句-------------------" + reply},
      {{"我_ss00101400rr", "走_ss00201400v"}, true, 5, ""},
      {{"我_ss00101600rr", "走_ss00201600v"}, false, 0,
       "-----现实对话--祈使句-----现实---祈使句-----!!!!!!!!!!!!!!!!--------" + reply},
      {{"我_ss00100000rr", "走_ss00200000v"}, true, 0, "---病句---plus-------------------"},
      {{"我_ss00100000rr", "走_ss00200000v"}, false, 0,
       "-------错误提示：-----------语法错误！---------------" "---病句---plus-----病句---plus------------"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(checks_test::readable(c.tokens[0]));
    sentence(c.tokens, c.first);
    g_sentence.plus0 = c.plus0;
    ConsoleCapture console;
    classifyRealDialogue();
    EXPECT_EQ(console.take(), c.out);
  }
}

}  // namespace
}  // namespace kesu
