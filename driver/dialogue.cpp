/*
 * Handles a dialogue sentence once the sentence-type solutions have run. dialogueStage calls
 * runVirtualDialogue only when the solutions left the kDialogueHandling exit. runVirtualDialogue
 * picks a path by the carried mood of a virtual-dialogue sentence: it writes a heading, draws a
 * scene mark or face, stores a knowledge record and, for a question, answers it; any other
 * sentence falls to classifyRealDialogue. replayCommand is shared by the virtual path and by
 * reactToDialogueMood for the 把/被 and subjectless libraries: it rewrites the command's words into
 * statement forms and feeds them to the word maps inside a replay loop counted by g_solutions. All
 * state passes through globals such as g_sentence, g_collocationRun, g_scripts and g_blackboard.
 */
#include "driver/dialogue.h"

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/shared_objects.h"
#include "common/text_utils.h"
#include "driver/answers.h"
#include "driver/collocation_check.h"
#include "driver/read_out.h"
#include "driver/solutions.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "state/collocation_state.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {

namespace {

// Both widths go to drawSceneMark: triangles are drawn at kFaceWidth, and the tree and question
// marks at kMarkWidth.
constexpr float kMarkWidth = 0.5f;
constexpr float kFaceWidth = 2.0f;
// The robot token is dispatched at the start of every replay round, ahead of the object words.
constexpr std::string_view kRobot = "我_ss00100400rr";
constexpr std::string_view kRobotReply = "机器人：看到听到，我才能言听计从！----------";

// The triangle of an action code at (400, 700): 103 up, 203 down; false for another code.
bool drawFaceOfCode(int code) {
  if (code == 103) {
    drawSceneMark(drawTriangleUp, kFaceWidth, 400, 700);
    return true;
  }
  if (code == 203) {
    drawSceneMark(drawTriangleDown, kFaceWidth, 400, 700);
    return true;
  }
  return false;
}

// A statement form of a command word: d5 d6 := 0 and `mood`.
std::string form(std::string_view token, char mood = '4') { return rewriteTokenCodeDigits(token, "_s", 7, '0', mood); }

// Sends a form to the pronoun map for tag "rr", to the noun map for "n", nowhere otherwise.
void sendByTag(const std::string& token, std::string_view tag) {
  if (tag == "rr")
    dispatchRrWord(token);
  else if (tag == "n")
    dispatchNWord(token);
}

// Only a form tagged "v" reaches the verb map, and any other tag drops the word; the predicates
// use this instead of sendByTag.
void sendIfVerb(const std::string& token, std::string_view tag) {
  if (tag == "v") dispatchVWord(token);
}

// Describes how one CommandVariant replays; replayCommand picks its row by the enum's integer
// value.
struct CommandVariantRow {
  CommandVariant variant;
  ReplayLoop loop;
  bool resetInLaterCopy;      // the later sentences' copy resets the cursors in every pass too
  bool questionMarkInPasses;  // a question mark at (500, 700) in every pass
};

// The rows must stay in the order of CommandVariant (kBaBei, kSubjectless, kVirtual), because the
// enum value is used directly as the index.
constexpr CommandVariantRow kCommandVariants[] = {
    {CommandVariant::kBaBei, ReplayLoop::kCommandBaBei, true, false},
    {CommandVariant::kSubjectless, ReplayLoop::kCommandSubjectless, true, false},
    {CommandVariant::kVirtual, ReplayLoop::kCommandVirtual, false, true},
};

// first is printed for the first sentence of a run and later for every later sentence, as
// headingText selects.
struct Heading {
  std::string_view first, later;
};

std::string_view headingText(const Heading& h) { return g_run.firstSentence ? h.first : h.later; }

// The cases of the real-dialogue summary, in order.
struct RealDialogueCase {
  // The cases are tested in table order, and the first one whose applies() is true gives the
  // heading.
  bool (*applies)();
  Heading heading;
};

bool real() { return g_sentence.carriedDialogueKind == kRealDialogue; }
// A sentence counts as subjectless when its first subject token is empty.
bool noSubject() { return g_sentence.subjectToken[0].empty(); }
int mood() { return g_sentence.carriedMood; }

// Order decides overlaps. A real sentence with a 把/被 marker gets a 把/被 heading whatever its mood,
// and a subjectless one of mood 0-3 or 4-7 gets a subjectless heading before the single-mood cases
// are reached.
const RealDialogueCase kRealDialogueCases[] = {
    {[] { return real() && isBaBeiMarker(g_sentence.adverbialToken[0]); },
     {"-----把--被语句标注重构-------------------", "-----把--被语句标注重构---------------"}},
    {[] { return real() && isDialogueBaBeiMarker(g_sentence.adverbialToken[0]); },
     {"----基于对话的-把--被语句标注重构-------------------", "----基于对话的-把--被语句标注重构-------------------"}},
    {[] { return real() && mood() >= 0 && mood() <= 3 && noSubject(); },
     {"----基于非对话--无主句--句型---解决方案------------------",
      "----基于非对话--无主句--句型---解决方案------------------"}},
    {[] { return real() && mood() >= 4 && mood() <= 7 && noSubject(); },
     {"----基于---对话--无主句--句型---解决方案------------------",
      "----基于---对话--无主句--句型---解决方案------------------"}},
    {[] { return real() && mood() == kStatement; },
     {"---------现实对话--陈述句-----现实---陈述句-------------------",
      "---------现实对话--陈述句-----现实---陈述句-------------------"}},
    {[] { return real() && mood() == kImperative; },
     {"-----现实对话--祈使句-----现实---祈使句----------!!!!!!!!!!!!--------",
      "-----现实对话--祈使句-----现实---祈使句-----!!!!!!!!!!!!!!!!--------"}},
    {[] { return real() && mood() == kExclamation; },
     {"-----现实对话---感叹句----现实---感叹句------------------", "-----现实对话---感叹句----现实---感叹句------------------"}},
    {[] { return real() && mood() == kQuestion; },
     {"-----现实对话---疑问句----现实---疑问句------------------", "-----现实对话---疑问句----现实---疑问句------------------"}},
};

// These are the headings of the four virtual moods in runVirtualDialogue, each with first-sentence
// and later-sentence text.
const Heading kStatementHeading{"---------虚拟对话--陈述句-----虚拟---陈述句-------------------",
                                "---------虚拟对话--陈述句-----虚拟---陈述句-----------"};
const Heading kImperativeHeading{"-----虚拟对话--祈使句-----虚拟---祈使句---------", "-----虚拟对话--祈使句-----虚拟---祈使句----"};
const Heading kExclamationHeading{"-----虚拟对话---感叹句----虚拟---感叹句------------------",
                                  "-----虚拟对话---感叹句----虚拟---感叹句---------"};
const Heading kQuestionHeading{"-----虚拟对话---疑问句----虚拟---疑问句------------------",
                               "-----虚拟对话---疑问句----虚拟---疑问句------------------"};

// Looks the word up in the named-person map and returns the index the lookup leaves.
int personIndexOf(const std::string& word) {
  const std::string copy = word;
  dispatchNamedPersonAction(copy);
  return g_lexicon.namedPersonIndex;
}

}  // namespace

void drawExclamationFace() {
  // The main clause's action code comes first; clause 1's code is tried only when the main code is
  // neither 103 nor 203.
  if (drawFaceOfCode(g_collocationRun.mainObjectActionCode[0])) return;
  if (drawFaceOfCode(g_collocationRun.clause1ObjectActionCode)) return;
  // When neither code draws a triangle, both flags are set before the standing-robot token is
  // dispatched to the pronoun map.
  g_scripts.wishFlag = 1;
  g_blackboard.faceWidthFlag = 1;
  dispatchRrWord("我_ss00100700rr");
}

void reactToDialogueMood(LibraryKind kind) {
  using enum CollocationKind;
  const SentenceAnalysis& s = g_sentence;
  // A statement or an exclamation ends here after its mark. Only an imperative goes on to the
  // library-specific part, and any other mood does nothing.
  switch (s.carriedMood) {
    case kStatement: drawSceneMark(drawSmallTree, kMarkWidth, 300, 700); return;
    case kExclamation: drawExclamationFace(); return;
    case kImperative: break;
    default: return;
  }
  if (kind == LibraryKind::kBaBei) {
    // A command whose main-clause adverbial-predicate pair is improper but neither its
    // subject-predicate nor its predicate-complement pair, with a predicate and no object.
    if (!(collocationErrorCount(kAdverbialPredicate) >= 1 && collocationErrorCount(kSubjectPredicate) == 0 &&
          collocationErrorCount(kPredicateComplement) == 0 && !s.predicateToken[0].empty() && s.objectToken[0].empty()))
      return;
    drawSceneMark(drawQuestionMark, kMarkWidth, 500, 700);
    drawFaceOfCode(g_collocationRun.mainObjectActionCode[0]);
    const std::string& subject = s.subjectToken[0];
    const std::string& marker = s.adverbialToken[0];
    // Only the subject 你 with the marker 把, 叫 or 让 makes the robot carry the command out.
    if (subject == "你_ss00100600rr" &&
        (marker == "把_ss00500600pba" || marker == "叫_ss00500600v" || marker == "让_ss00500600v")) {
      replayCommand(CommandVariant::kBaBei);
    } else if (subject == "他_ss00100600rr" || subject == "她_ss00100600rr") {
      // A command to a third person: the second mark erases the first.
      drawSceneMark(drawQuestionMark, kMarkWidth, 500, 700);
    }
  } else if (kind == LibraryKind::kSubjectless) {
    // This returns only when both the predicate-object and the predicate-complement counts are
    // nonzero. For example, 1 predicate-object error and 0 complement errors still replays.
    if (!(collocationErrorCount(kPredicateObject) == 0 || collocationErrorCount(kPredicateComplement) == 0)) return;
    drawSceneMark(drawQuestionMark, kMarkWidth, 500, 700);
    drawFaceOfCode(g_collocationRun.mainObjectActionCode[0]);
    replayCommand(CommandVariant::kSubjectless);
  }
}

void replayCommand(CommandVariant variant) {
  // The row index is the enum value: kBaBei gives 0, kSubjectless 1 and kVirtual 2.
  const CommandVariantRow& row = kCommandVariants[static_cast<int>(variant)];
  SentenceAnalysis& s = g_sentence;
  const bool first = g_run.firstSentence;
  const bool baBei = variant == CommandVariant::kBaBei;

  // The statement forms and the tags of the command's words.
  const std::string attribute0 = form(s.attributeToken[0]), predicate0 = form(s.predicateToken[0]);
  // For 把/被, the second predicate is used only when the main predicate list holds at least two
  // entries, and is empty otherwise.
  const std::string predicate1 =
      !baBei || s.mainComponentLists[kPredicate].count >= 2 ? form(s.predicateToken[1]) : std::string();
  const std::string tAttribute0 = annotationTag(s.attributeAnnotation[0]);
  const std::string tPredicate0 = annotationTag(s.predicateAnnotation[0]);
  const std::string tPredicate1 = annotationTag(s.predicateAnnotation[1]);
  // 把/被: the word behind the marker becomes the object.
  const std::string baObject = form(rewriteTokenCodeDigits(s.adverbialToken[1], "_s", 4, '0', '3'));
  const std::string tAdverbial1 = annotationTag(s.adverbialAnnotation[1]);
  // Subjectless and virtual: objects, adverbial and complement.
  const std::string object0 = form(s.objectToken[0]), object1 = form(s.objectToken[1]);
  const std::string adverbial0 = form(s.adverbialToken[0], '3'), complement0 = form(s.complementToken[0]);
  const std::string tObject0 = annotationTag(s.objectAnnotation[0]), tObject1 = annotationTag(s.objectAnnotation[1]);
  const std::string tAdverbial0 = annotationTag(s.adverbialAnnotation[0]);
  const std::string tComplement0 = annotationTag(s.complementAnnotation[0]);

  // A pass runs once per loop step. Cursors and slot counts are reset on the first sentence, or in
  // later sentences when the row asks for it; the virtual variant keeps them there.
  auto pass = [&] {
    if (first || row.resetInLaterCopy) {
      g_scripts.resetSentenceCursors();
      s.subjectSlotCount = s.predicateSlotCount = s.objectSlotCount = 0;
      s.attributeSlotCount = s.adverbialSlotCount = s.complementSlotCount = 0;
    }
    // Only the virtual variant redraws the question mark in each pass.
    if (row.questionMarkInPasses) drawSceneMark(drawQuestionMark, kMarkWidth, 500, 700);
    sendByTag(attribute0, tAttribute0);
    // 把/被 sends only the attribute and the predicates, since its first adverbial is the marker
    // itself.
    if (!baBei) {
      sendByTag(adverbial0, tAdverbial0);
      sendByTag(complement0, tComplement0);
    }
    sendIfVerb(predicate0, tPredicate0);
    sendIfVerb(predicate1, tPredicate1);
  };
  auto round = [&] {
    // For 把/被, the subject is written to the console and the word behind the marker is sent as the
    // object, under the tag of adverbialAnnotation[1].
    if (baBei) {
      consoleWrite(s.subjectToken[0]);
      dispatchRrWord(kRobot);
      sendByTag(baObject, tAdverbial1);
      return;
    }
    dispatchRrWord(kRobot);
    sendByTag(object0, tObject0);
    // The second object is sent only when its rr or n tag differs from the first object's, so two
    // objects with the same tag send only the first.
    if (tObject1 == "rr" && tObject0 != "rr")
      dispatchRrWord(object1);
    else if (tObject1 == "n" && tObject0 != "n")
      dispatchNWord(object1);
  };
  // g_solutions gives the number of rounds, chosen by the variant's loop and by whether this is
  // the first sentence.
  runReplayLoop(g_solutions.countdown(row.loop, first), pass, round);
}

StageOutcome runVirtualDialogue() {
  SentenceAnalysis& s = g_sentence;
  const bool virtualDialogue = s.carriedDialogueKind == kVirtualDialogue;
  const bool first = g_run.firstSentence;
  // A failed store ends the whole run through endRunForLibraryFailure rather than just ending the
  // sentence.
  auto storeAndEnd = [] {
    return storeLibraryRecord(LibraryKind::kKnowledge) ? StageOutcome::kEndSentence : endRunForLibraryFailure();
  };
  if (virtualDialogue && s.carriedMood == kStatement) {
    consoleWrite(headingText(kStatementHeading));
    drawSceneMark(drawSmallTree, kMarkWidth, 300, 700);
    return storeAndEnd();
  }
  // On the first sentence any virtual imperative is handled here. Later, one without a subject or
  // a predicate falls through to classifyRealDialogue.
  if (virtualDialogue && s.carriedMood == kImperative &&
      (first || (!s.subjectToken[0].empty() && !s.predicateToken[0].empty()))) {
    consoleWrite(headingText(kImperativeHeading));
    // The command is replayed only when the sentence has no grammar errors, but the record is
    // stored either way.
    if (s.grammarErrorTotal == 0) replayCommand(CommandVariant::kVirtual);
    return storeAndEnd();
  }
  if (virtualDialogue && s.carriedMood == kExclamation) {
    consoleWrite(headingText(kExclamationHeading));
    drawExclamationFace();
    return storeAndEnd();
  }
  if (virtualDialogue && s.carriedMood == kQuestion) {
    consoleWrite(headingText(kQuestionHeading));
    SolutionRunState& persons = g_solutions;
    persons.subjectPersonIndex[0] = personIndexOf(s.subjectWord[0]);
    persons.subjectPersonIndex[1] = personIndexOf(s.subjectWord[1]);
    // Example: subject indices {0, 0} with object indices {0, 1} count as named. Subject indices
    // {2, 0} do not, whatever the objects hold.
    const bool named = persons.subjectPersonIndex[0] == 1 || persons.subjectPersonIndex[1] == 1 ||
                       (persons.subjectPersonIndex[0] == 0 && persons.subjectPersonIndex[1] == 0 &&
                        (persons.objectPersonIndex[0] == 1 || persons.objectPersonIndex[1] == 1));
    if (named) {
      const SceneBlackboard& board = g_blackboard;
      // subjectWord[1] is drawn at y 409 before subjectWord[0] at y 400.
      drawBigWordLabel(board.sceneWindow, g_shared.sceneDc, board.scenePen, s.subjectWord[1], 300, 409);
      drawBigWordLabel(board.sceneWindow, g_shared.sceneDc, board.scenePen, s.subjectWord[0], 300, 400);
    }
    // The record is stored before answering, and no answer is attempted when the store fails.
    if (!storeLibraryRecord(LibraryKind::kKnowledge)) return endRunForLibraryFailure();
    if (!answerQuestion(LibraryKind::kKnowledge)) return endRunForLibraryFailure();
    return StageOutcome::kEndSentence;
  }
  // Real dialogue and every virtual case not taken above end up here, and the sentence still ends
  // normally.
  classifyRealDialogue();
  return StageOutcome::kEndSentence;
}

void classifyRealDialogue() {
  // Once plus0 reaches 5, nothing is printed at all.
  if (g_sentence.plus0 >= 5) return;
  for (const RealDialogueCase& c : kRealDialogueCases) {
    if (!c.applies()) continue;
    consoleWrite(headingText(c.heading));
    consoleWrite(kRobotReply);
    return;
  }
  // No case matched: a later sentence also gets the grammar-error line before the trailer.
  if (g_run.firstSentence) {
    consoleWrite("---病句---plus-------------------");
  } else {
    consoleWrite("-------错误提示：-----------语法错误！---------------");
    consoleWrite("---病句---plus-----病句---plus------------");
  }
}

StageOutcome dialogueStage() {
  // Any other exit from the solutions lets the pipeline go on to its next stage untouched.
  if (g_solutions.exit != SolutionExit::kDialogueHandling) return StageOutcome::kNext;
  return runVirtualDialogue();
}

}  // namespace kesu
