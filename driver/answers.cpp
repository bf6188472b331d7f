/*
 * Answers a question sentence by scanning the lines of a sentence library or the knowledge file
 * and comparing each line with the statement form of every component slot of the question.
 * answerQuestion builds those forms, loads the lines and picks one block from the question's key
 * words. For each line it either applies a fixed rule, or lets compareEntry set match flags and
 * answer lines in g_answers and then lets testEntry decide whether the flags now describe an
 * answer, which is drawn on the scene context or handed to a word dispatcher. Plain matches stay
 * set for the later lines of the same scan.
 */
#include "driver/answers.h"

#include <optional>

#include "common/console.h"
#include "common/shared_objects.h"
#include "common/text_utils.h"
#include "driver/collocation_check.h"
#include "driver/word_loop.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/questions/questions_state.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {

AnswerState g_answers;

namespace {

constexpr float kMarkWidth = 0.5f;
// The order in which components are compared and tested; the all-complete and none-complete tests
// cover exactly these six.
constexpr int kComponentOrder[] = {kPredicate, kSubject, kObject, kAttribute, kAdverbial, kComplement};

// A run of `count` letters 'o', the filler of the trace markers.
std::string repeatedO(int count) { return std::string(static_cast<std::size_t>(count), 'o'); }
// The marker most answers end with.
const std::string kWhatMarker = repeatedO(12) + "什么" + repeatedO(17);

// The trace markers of a library and pipeline copy.
struct Markers {
  std::string howManyAttribute;  // after the 几-attribute answer
  std::string whoOpening;        // before the 谁 answer
  std::string whatFirst;         // after the 什么 answer found with attribute slots 0-3
  std::string wantFirstBefore;   // before the predicate of the 想 answer's first form
  std::string wantLater;         // after the 想 answer's later forms
};

// Each library kind has its own markers for its first sentence and for later ones; the Ba-Bei
// markers have no 几-attribute text because selectBlock never picks that block for that library.
Markers markersOf(LibraryKind kind, bool first) {
  switch (kind) {
    case LibraryKind::kBaBei:
      if (first) return {"", repeatedO(13), kWhatMarker, repeatedO(11), repeatedO(12) + "什么" + repeatedO(7)};
      return {"", repeatedO(17), kWhatMarker, repeatedO(17), kWhatMarker};
    case LibraryKind::kSubjectless:
      if (first) return {repeatedO(29), repeatedO(16), kWhatMarker, repeatedO(13), kWhatMarker};
      return {repeatedO(29), repeatedO(18), kWhatMarker, repeatedO(16), kWhatMarker};
    case LibraryKind::kKnowledge:
      if (first) return {repeatedO(29), repeatedO(13), kWhatMarker, repeatedO(12) + "rr" + repeatedO(17), kWhatMarker};
      return {repeatedO(12), repeatedO(17), repeatedO(12) + "什么" + repeatedO(10), repeatedO(18), kWhatMarker};
  }
  return {};
}

// The answering strategy of one question. selectBlock returns the first that applies in this
// order: Bei and HowManyComplement (Ba-Bei only), HowManyAttribute (other libraries), What, WhoIs,
// then Rules when there is neither 谁 nor 想/愿, else Want or Who.
enum class Block { kBei, kHowManyComplement, kHowManyAttribute, kWhat, kWhoIs, kRules, kWant, kWho };

// One question being answered.
struct Question {
  LibraryKind kind;
  bool first;
  // The statement forms of the question's slot tokens, made by statementForm; empty where the slot
  // is empty.
  std::array<std::array<std::string, 4>, 7> forms;  // [component][slot]
  const LibraryLineTable* lines = nullptr;
  Markers markers;
};

bool anySlotIs(int component, int from, int to, std::string_view token) {
  for (int k = from; k <= to; ++k)
    if (slotToken(component, k) == token) return true;
  return false;
}

Block selectBlock(LibraryKind kind) {
  if (kind == LibraryKind::kBaBei) {
    // The main clause's subject-predicate pair is improper, its predicate-complement pair not.
    const bool improperSubjectProperComplement =
        collocationErrorCount(CollocationKind::kSubjectPredicate) >= 1 &&
        collocationErrorCount(CollocationKind::kPredicateComplement) == 0;
    // A Ba-Bei question takes the 被 or 几-complement block only with this collocation pattern;
    // otherwise it falls through to the shared checks and skips the 几-attribute one.
    if (slotToken(kAdverbial, 0) == "被_ss00500500pbei" && improperSubjectProperComplement) return Block::kBei;
    if (slotToken(kComplement, 0) == "几_ss00600500m" && improperSubjectProperComplement)
      return Block::kHowManyComplement;
  } else if (slotToken(kAttribute, 0) == "几_ss00400500m") {
    return Block::kHowManyAttribute;
  }
  const std::string& object0 = slotToken(kObject, 0);
  if (object0 == "什么_ss00300500ry" || object0 == "啥_ss00300500ry") return Block::kWhat;
  // 谁 may stand in any of subject slots 0-3, while 是, 想 and 愿 count only in predicate slot 0.
  const bool who = anySlotIs(kSubject, 0, 3, "谁_ss00100500ry");
  const std::string& predicate0 = slotToken(kPredicate, 0);
  if (who && predicate0 == "是_ss00200500vshi" && !object0.empty()) return Block::kWhoIs;
  const bool want = predicate0 == "想_ss00200500v" || predicate0 == "愿_ss00200500v";
  if (!who && !want) return Block::kRules;
  if (!who) return Block::kWant;
  return Block::kWho;
}

// ---- Drawing on the scene context ----

void drawMark(SceneMarkDrawer draw, int x, int y) { drawSceneMark(draw, kMarkWidth, x, y); }
void drawBigLabel(std::string_view text, int x, int y) {
  drawBigWordLabel(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, text, x, y);
}
void drawCrossWithLabel(std::string_view text) {
  drawMark(drawCrossMark, 400, 700);
  drawBigLabel(text, 200, 500);
}

// ---- Comparisons ----

// The recorded line number of predicate, subject or object slot 0; none for the others.
int* matchLineOf(int component) {
  switch (component) {
    case kPredicate: return &g_answers.predicateMatchLine;
    case kSubject: return &g_answers.subjectMatchLine;
    case kObject: return &g_answers.objectMatchLine;
    default: return nullptr;
  }
}

// The entry at a recorded line plus a distance; nothing past the table.
const std::string* entryAt(const Question& q, int line, int distance) {
  // The sum is formed in long long so that a large recorded line plus the distance cannot overflow
  // int.
  return q.lines->at(static_cast<long long>(line) + distance);
}

// Trace of one plain match: subject and object start with their flag, predicate slots print as
// 00-t20<slot> and other components as 00-t<component>00, a slot 0 entry appears twice, and the
// line number ends it.
void printMatch(int component, int slot, const std::string& entry, int i, bool silentPredicate) {
  if (silentPredicate && component == kPredicate) return;
  AnswerState& a = g_answers;
  if (component == kSubject || component == kObject)
    consolePrintf("%d", a.match[static_cast<std::size_t>(component)][static_cast<std::size_t>(slot)]);
  if (component == kPredicate)
    consolePrintf("00-t20%d", slot);
  else
    consolePrintf("00-t%d00", component);
  consoleWrite(entry);
  if (slot == 0) consoleWrite(entry);
  consolePrintf("%d", i);
}

// Attribute slot 0 of the 什么 and 想 blocks follows every entry: set by an equal one, cleared
// by any other. Its trace starts with the flag's new value either way.
bool attributeToggle(const Question& q, const std::string& entry, int i) {
  int& flag = g_answers.match[kAttribute][0];
  const bool equal = entry == q.forms[kAttribute][0];
  flag = equal ? 1 : 0;
  consolePrintf("%d", flag);
  if (equal) {
    g_answers.answerLine[kAttribute][0] = entry;
    printMatch(kAttribute, 0, entry, i, false);
  } else {
    consoleWrite("00_t30");
  }
  // Always true, so attribute slot 0 is never compared plainly in these blocks; its flag is 1 only
  // while the current entry equals it.
  return true;
}

// The special slots of a block; true when the slot was one of them (the plain comparison is
// then skipped).
bool specialSlot(Block block, const Question& q, int c, int k, const std::string& entry, int i) {
  // Only slot 0 is special; slots 1-3 are always compared plainly.
  if (k != 0) return false;
  AnswerState& a = g_answers;
  const bool unequal = entry != q.forms[static_cast<std::size_t>(c)][0];
  // Clears the slot's flag and takes `answer` as its answer line; the trace shows the label,
  // the entry (unless `showEntry` is false), the answer and i.
  auto take = [&](int component, const char* label, const std::string& answer, bool showEntry = true) {
    a.match[static_cast<std::size_t>(component)][0] = 0;
    a.answerLine[static_cast<std::size_t>(component)][0] = answer;
    consoleWrite(label);
    if (showEntry) consoleWrite(entry);
    consoleWrite(answer);
    consolePrintf("%d", i);
  };
  switch (block) {
    case Block::kHowManyComplement:
      if (c != kComplement) return false;
      // An unequal complement is taken as the answer; an equal one leaves the flag as it was,
      // since the plain comparison is skipped.
      if (unequal) take(kComplement, "00-t600", entry);
      return true;
    case Block::kHowManyAttribute: {
      if (c != kAttribute) return false;
      const std::string* stored = entryAt(q, a.predicateMatchLine, 24);
      const std::string* bySubject = entryAt(q, a.subjectMatchLine, 16);
      const std::string* byObject = entryAt(q, a.objectMatchLine, 8);
      if (unequal && stored && bySubject && byObject && *stored == *bySubject && *bySubject == *byObject)
        take(kAttribute, "00-t400", *stored, false);
      return true;
    }
    case Block::kWhat: {
      if (c == kAttribute) return attributeToggle(q, entry, i);
      if (c != kObject) return false;
      const std::string* stored = entryAt(q, a.predicateMatchLine, 16);
      const std::string* bySubject = entryAt(q, a.subjectMatchLine, 8);
      if (unequal && stored && bySubject && *stored == *bySubject) take(kObject, "00-t300", *stored);
      return true;
    }
    case Block::kWant:
      if (c == kAttribute) return attributeToggle(q, entry, i);
      if (c != kPredicate) return false;
      if (unequal) take(kPredicate, "00-t200", entry);
      return true;
    case Block::kWho: {
      if (c != kSubject) return false;
      const std::string* stored = entryAt(q, a.predicateMatchLine, 8);
      if (unequal) take(kSubject, "00-t100", stored ? *stored : std::string());
      return true;
    }
    default: return false;
  }
}

// The components whose slot 0 records the line number, per block.
bool recordsLine(Block block, int component) {
  switch (block) {
    case Block::kBei:
    case Block::kHowManyComplement: return component == kSubject || component == kObject;
    // The 几-attribute take reads the stored attribute through the predicate's line too.
    case Block::kHowManyAttribute: return component == kPredicate || component == kSubject || component == kObject;
    case Block::kWhat: return component == kPredicate || component == kSubject;
    case Block::kWant: return component == kObject;
    case Block::kWho: return component == kPredicate || component == kObject;
    default: return false;
  }
}

void compareEntry(Block block, const Question& q, const std::string& entry, int i) {
  AnswerState& a = g_answers;
  const bool silentPredicate =
      block == Block::kBei || block == Block::kHowManyComplement || block == Block::kHowManyAttribute;
  for (int c : kComponentOrder) {
    for (int k = 0; k < 4; ++k) {
      // Special slots return before the plain test, so their flags change only as specialSlot
      // decides.
      if (specialSlot(block, q, c, k, entry, i)) continue;
      if (entry != q.forms[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)]) continue;
      a.match[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = 1;
      a.answerLine[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = entry;
      printMatch(c, k, entry, i, silentPredicate);
      // Only slot 0 of the recording components notes i, and a later equal line overwrites it, so
      // the last matching line counts.
      if (k == 0 && recordsLine(block, c))
        if (int* line = matchLineOf(c)) *line = i;
    }
  }
}

// ---- Tests and actions after the comparisons ----

bool slotsMatched(int component, int from) {
  for (int k = from; k < 4; ++k)
    if (g_answers.match[static_cast<std::size_t>(component)][static_cast<std::size_t>(k)] != 1) return false;
  return true;
}
bool complete(int component) { return g_answers.complete(component); }
bool allComplete() {
  for (int c : kComponentOrder)
    if (!complete(c)) return false;
  return true;
}
bool allIncomplete() {
  for (int c : kComponentOrder)
    if (complete(c)) return false;
  return true;
}

// Runs after every line, so an answer is drawn or dispatched on each line whose flags satisfy its
// block; in the 几-complement and 想 blocks, every line that does not satisfy it draws a cross.
void testEntry(Block block, const Question& q) {
  AnswerState& a = g_answers;
  SceneBlackboard& board = g_blackboard;
  switch (block) {
    case Block::kBei:
      // Only the extremes act: every component complete gives a question mark and none complete
      // gives a cross with a hint to ask another way; mixed states draw nothing.
      if (allComplete()) {
        drawMark(drawQuestionMark, 500, 700);
      } else if (allIncomplete()) {
        drawCrossWithLabel("请不用被动疑问句，试一下别的提问方式？");
      }
      return;
    case Block::kHowManyComplement:
      // The answer is the complement line specialSlot took; every other component must be
      // complete.
      if (complete(kPredicate) && complete(kSubject) && complete(kObject) && complete(kAttribute) &&
          complete(kAdverbial) && !complete(kComplement)) {
        const std::string answer = a.answerLine[kComplement][0];
        consoleWrite(answer);
        board.objectAnswerMode = 1;
        dispatchMWord(answer);
      } else {
        drawMark(drawCrossMark, 400, 700);
      }
      return;
    case Block::kHowManyAttribute:
      if (complete(kPredicate) && complete(kSubject) && complete(kObject) && complete(kAdverbial) &&
          complete(kComplement) && !complete(kAttribute)) {
        consoleWrite(a.answerLine[kAttribute][0]);
        board.objectAnswerMode = 1;
        const std::string answer = a.answerLine[kObject][0];
        dispatchNWord(answer);
        consoleWrite(q.markers.howManyAttribute);
      }
      return;
    case Block::kWhat: {
      // holds(1) needs attribute slots 1-3 only. holds(0) also needs slot 0, which attributeToggle
      // sets only on a line equal to it, and selects the first-form marker.
      auto holds = [](int attributeFrom) {
        return complete(kPredicate) && complete(kSubject) && !complete(kObject) && slotsMatched(kAttribute, attributeFrom) &&
               complete(kAdverbial) && complete(kComplement);
      };
      if (holds(1)) {
        const bool firstForm = holds(0);
        board.objectAnswerMode = 1;
        const std::string answer = a.answerLine[kObject][0];
        dispatchNWord(answer);
        consoleWrite(firstForm ? q.markers.whatFirst : kWhatMarker);
      } else if (allComplete() && q.kind != LibraryKind::kKnowledge) {
        drawMark(drawQuestionMark, 500, 700);
      }
      return;
    }
    case Block::kWant: {
      // The three accepted forms are: attributes from slot 0 with complements from 1, attributes
      // and complements from 1, or both from 2. Each form implies the ones after it.
      auto holds = [](int attributeFrom, int complementFrom) {
        return !complete(kPredicate) && complete(kSubject) && complete(kObject) && complete(kAdverbial) &&
               slotsMatched(kAttribute, attributeFrom) && slotsMatched(kComplement, complementFrom);
      };
      const bool firstForm = holds(0, 1);
      if (!firstForm && !holds(1, 1) && !holds(2, 2)) {
        drawMark(drawCrossMark, 400, 700);
        return;
      }
      if (firstForm) consoleWrite(q.markers.wantFirstBefore);
      // The answer is the question's raw subject token, not a library line, and it is handed to
      // both the rr and the n dispatcher.
      const std::string subject = slotToken(kSubject, 0);
      consoleWrite(slotToken(kPredicate, 0));
      board.subjectAnswerMode = 1;
      dispatchRrWord(subject);
      dispatchNWord(subject);
      if (!firstForm) consoleWrite(q.markers.wantLater);
      return;
    }
    case Block::kWho:
      // When everything but the subject is complete, the answer is the subject line specialSlot
      // took.
      if (complete(kPredicate) && !complete(kSubject) && complete(kObject) && complete(kAttribute) &&
          complete(kAdverbial) && complete(kComplement)) {
        const std::string answer = a.answerLine[kSubject][0];
        consoleWrite(q.markers.whoOpening);
        consoleWrite(answer);
        board.answerStillMode = 1;
        dispatchRrWord(answer);
        consoleWrite(kWhatMarker);
      }
      return;
    default: return;
  }
}

// ---- Rules without lines ----

constexpr std::string_view kSorryReply = "抱歉！复句判断应答句2222222!给本机加油哦！！";

// The label under the cross of the knowledge file.
std::string_view knowledgeCrossLabel(bool first) {
  if (!first) return "不知道！";
  return g_sentence.logicVerdict == 1 ? "逻辑错误！" : "不知道！-";
}

// The cases are tried in order and the first that applies ends the call; answerQuestion calls this
// once for every line of the table.
void applyRules(const Question& q) {
  const bool knowledge = q.kind == LibraryKind::kKnowledge;
  const bool subjectOk = !knowledge || slotFilled(kSubject, 0);
  const std::string_view crossLabel = knowledge ? knowledgeCrossLabel(q.first) : std::string_view("不知道！");
  // 1. A complement question.
  if (slotFilled(kPredicate, 0) && slotFilled(kComplement, 0) && subjectOk) {
    // For the knowledge file the complement case always ends in the cross.
    if (!knowledge && g_lexicon.complementVerdict >= 1)
      drawMark(drawQuestionMark, 500, 700);
    else
      drawCrossWithLabel(crossLabel);
    return;
  }
  // 2. 几 as numeral among attribute slots 1-5.
  if (anySlotIs(kAttribute, 1, 5, "几_ss14000520m")) {
    sceneHowMany14000520();
    return;
  }
  // 3. 几 as pronoun: the quantities of the money question.
  if (anySlotIs(kAttribute, 1, 5, "几_ss14000520ry")) {
    const LexiconState& lex = g_lexicon;
    if (lex.quantityA >= 1 && lex.quantityB >= 1 && lex.quantityC >= 1) {
      // The quotient is truncated before the multiplication: A = 7, B = 2, C = 3 gives 3 * 3 = 9,
      // and the product is clamped into the int32 range before it is kept.
      const long long answer = static_cast<long long>(lex.quantityA / lex.quantityB) * lex.quantityC;
      // The apple scene of a later buying question draws this many apples.
      std::int32_t& quantityAnswer = g_questionScenes.quantityAnswer;
      quantityAnswer = static_cast<std::int32_t>(std::clamp<long long>(answer, INT32_MIN, INT32_MAX));
      consolePrintf("%d", quantityAnswer);
      drawNumberQueryLabel(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, quantityAnswer, 600, 700);
      consoleWrite("9999999-");
    } else {
      consoleWrite(kSorryReply);
    }
    return;
  }
  // 4. No 能 among adverbial slots 0-4.
  if (!anySlotIs(kAdverbial, 0, 4, "能_ss15000520ad")) {
    // Without 能, a question with predicate and object (and, for the knowledge file, a subject)
    // gets the cross; any other gets the apology text.
    if (slotFilled(kPredicate, 0) && slotFilled(kObject, 0) && subjectOk)
      drawCrossWithLabel(crossLabel);
    else
      consoleWrite("抱歉！本机还需进一步增强判断推理能力!给本机加油哦！！");
    return;
  }
  // 5. 能: the robot's refusal to harm a person, when its scene has shown it.
  const SceneBlackboard& board = g_blackboard;
  if (board.harmMark1 == 123456789 && board.harmMark2 == 99999999 && board.harmMark3 == 999)
    drawWordQueryLabel(board.sceneWindow, g_shared.sceneDc, board.scenePen, "机器人不得伤害人类！", 400, 700);
  else
    consoleWrite(kSorryReply);
}

void applyWhoIsRule() {
  const SceneBlackboard& board = g_blackboard;
  drawWordQueryLabel(board.sceneWindow, g_shared.sceneDc, board.scenePen, "不对！", 400, 700);
  drawBigLabel(g_sentence.answerText, 300, 760);
}

}  // namespace

// Every mark is drawn on the blackboard's scene window through the shared scene context, with the
// blackboard's pen and kSceneRop; the callers in this file pass kMarkWidth as the scale.
void drawSceneMark(SceneMarkDrawer draw, float widthScale, int x, int y) {
  draw(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, widthScale, x, y);
}

// A component is complete only when every flag in its row is exactly 1, so a 0 left by specialSlot
// keeps it incomplete.
bool AnswerState::complete(int component) const {
  for (int flag : match[static_cast<std::size_t>(component)])
    if (flag != 1) return false;
  return true;
}

// The two code digits 7 bytes past the token's first '_' or 's' become 00 for the knowledge file
// and 04 otherwise; for example, "ab_ss00600500m" becomes "ab_ss00600400m" outside the knowledge
// file.
std::string statementForm(std::string_view token, LibraryKind kind) {
  if (token.empty()) return {};
  return rewriteTokenCodeDigits(token, "_s", 7, '0', kind == LibraryKind::kKnowledge ? '0' : '4');
}

bool answerQuestion(LibraryKind kind) {
  SentenceAnalysis& s = g_sentence;
  Question q{kind, g_run.firstSentence, {}, nullptr, markersOf(kind, g_run.firstSentence)};
  for (int c : kComponentOrder)
    for (int k = 0; k < 4; ++k)
      q.forms[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = statementForm(slotToken(c, k), kind);
  // For the subjectless library, a set wdj ends the call as answered without reading the library;
  // otherwise the sentence cursors and slot counts are cleared after the forms were taken.
  if (kind == LibraryKind::kSubjectless) {
    if (s.wdj >= 1) return true;
    g_scripts.resetSentenceCursors();
    s.subjectSlotCount = s.predicateSlotCount = s.objectSlotCount = 0;
    s.attributeSlotCount = s.adverbialSlotCount = s.complementSlotCount = 0;
  }
  const std::optional<LibraryLineTable> lines = loadLibraryLines(kind, q.first);
  if (!lines) return false;
  q.lines = &*lines;
  const Block block = selectBlock(kind);
  // The bounds are inclusive; a line missing from the table is compared as an empty entry.
  for (int i = lines->first; i <= lines->rn; ++i) {
    if (block == Block::kWhoIs) {
      applyWhoIsRule();
    } else if (block == Block::kRules) {
      applyRules(q);
    } else {
      const std::string* entry = lines->at(i);
      compareEntry(block, q, entry ? *entry : std::string(), i);
      testEntry(block, q);
    }
  }
  return true;
}

}  // namespace kesu
