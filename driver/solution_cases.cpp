// The cases of the six solutions as data: one row per case with its selector and requirement,
// the person indices it records, its label, its re-annotated copies, the tags it reads and the
// dispatches before its loop, in every pass and in every round.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/text_utils.h"
#include "driver/collocation_check.h"
#include "driver/solutions.h"
#include "driver/word_loop.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"
#include "state/sentence_state.h"

namespace kesu {

namespace {

using enum CollocationKind;

// ---- Tokens ----

enum class Source { kSlot, kCopy, kLiteral, kSprite, kPlaceholder };

// A token a dispatch sends: a slot token, a re-annotated copy of this case, a literal, the
// sprite or the placeholder predicate of the sentence's mood.
struct TokenRef {
  // A default TokenRef is a literal. component and index are read only for kSlot and kCopy, and
  // literal only for kLiteral.
  Source source = Source::kLiteral;
  int component = 0;  // kSlot
  int index = 0;      // kSlot: the slot; kCopy: the copy
  std::string_view literal;
};

// Each helper fills only the fields its source reads and leaves the rest at 0 or empty.
TokenRef slot(int component, int index) { return {Source::kSlot, component, index, {}}; }
TokenRef copyOf(int index) { return {Source::kCopy, 0, index, {}}; }
TokenRef literal(std::string_view text) { return {Source::kLiteral, 0, 0, text}; }
TokenRef sprite() { return {Source::kSprite, 0, 0, {}}; }
TokenRef placeholder() { return {Source::kPlaceholder, 0, 0, {}}; }

// A re-annotated copy: a digit rewrite (skip > 0: the two digits behind "_ss" + skip - 3
// become first and second) or a literal rewrite of every occurrence of `pattern`.
struct CopyRecipe {
  // skip chooses the form: any skip above 0 makes a digit rewrite from first and second, and skip
  // 0 makes a rewrite of pattern by replacement.
  TokenRef from{};
  int skip = 0;
  char first = '0', second = '0';
  std::string_view pattern{}, replacement{};
};

// The digit form passes "_s", skip and the two digits on to rewriteTokenCodeDigits, so that
// function decides where the two digits sit.
CopyRecipe digits(TokenRef from, int skip, char first, char second) { return {from, skip, first, second, {}, {}}; }
// With skip 0, runCase calls replaceAllInPlace instead; first and second stay '0' and are never
// read.
CopyRecipe rewrite(TokenRef from, std::string_view pattern, std::string_view replacement) {
  return {from, 0, '0', '0', pattern, replacement};
}

// A tag the case reads: the tag of a slot annotation; with `onlyWhenFilled`, the empty tag
// while the slot's token is empty.
struct TagRef {
  // With onlyWhenFilled false, the annotation's tag is read whether or not the slot holds a token.
  int component = 0;
  int slot = 0;
  bool onlyWhenFilled = false;
};

// One alternative of a dispatch: when tag `tag` of the case is one of `tags` (blank-separated;
// tag -1: always), `token` goes to the map of `map`.
struct Alternative {
  // tag indexes the case's list of read tags; -1 skips the check, so such an alternative always
  // holds and ends its dispatch.
  int tag;
  std::string_view tags;
  std::string_view map;
  TokenRef token;
};

// A dispatch: the first alternative that holds is sent; none, nothing is sent.
using Send = std::vector<Alternative>;

// One unconditional alternative: the token always goes to `map`.
Send send(std::string_view map, TokenRef token) { return {{-1, {}, map, token}}; }

// The map choices by tag.
Send byTagRrN(int tag, TokenRef token) { return {{tag, "rr", "rr", token}, {tag, "n", "n", token}}; }
// Objects and attributes of the subjectless solutions: n, rr, adj (to the ad map), m.
Send byObjectTag(int tag, TokenRef token) {
  // The adj alternative goes to the ad map. A tag other than n, rr, adj or m sends nothing.
  return {{tag, "n", "n", token}, {tag, "rr", "rr", token}, {tag, "adj", "ad", token}, {tag, "m", "m", token}};
}

// kShort and kFull both call recordPersonIndices, with false and true respectively; kNone skips
// the call.
enum class PersonIndices { kNone, kShort, kFull };

struct SolutionCase {
  // runCase uses the loop together with the first-sentence flag to pick the countdown it hands to
  // runReplayLoop.
  ReplayLoop loop{};  // the case's replay loop
  // The selector says whether the case applies; the requirement, when present, says whether it
  // runs. runSolutionCases decides what a failed requirement leads to.
  bool (*selector)() = nullptr;
  bool (*requirement)() = nullptr;  // nullptr: none
  PersonIndices persons = PersonIndices::kNone;
  std::string_view labelFirst{}, labelLater{};  // printed after the person indices
  std::vector<CopyRecipe> copies{};
  std::vector<TagRef> tags{};
  bool (*beforeLoopGate)() = nullptr;  // nullptr: the dispatches before the loop always run
  // beforeLoop is sent once before the replay loop. passes and rounds are the two bodies given to
  // runReplayLoop, each sending its dispatches in list order.
  std::vector<Send> beforeLoop{}, passes{}, rounds{};
  // Handed to runReplayLoop as is, together with the pass body.
  bool withPasses = true;
  bool goesOn = false;  // after running, the next cases are tried too
};

// ---- Reading the sentence ----

bool adverbial0Is(std::string_view marker) { return slotToken(kAdverbial, 0) == marker; }
// b is optional; when it is empty, only a matches.
bool adverbial1AnnotationIs(std::string_view a, std::string_view b = {}) {
  const std::string_view ann = slotAnnotation(kAdverbial, 1);
  return ann == a || (!b.empty() && ann == b);
}
// The second adverbial counts as empty when its annotation is empty.
bool secondAdverbialEmpty() { return slotAnnotation(kAdverbial, 1).empty(); }
// anyObject looks at object slots 0-2, and anyAttribute at attribute slots 0-1 only.
bool anyObject() { return slotFilled(kObject, 0) || slotFilled(kObject, 1) || slotFilled(kObject, 2); }
bool anyAttribute() { return slotFilled(kAttribute, 0) || slotFilled(kAttribute, 1); }

// ---- 把/被 sentences outside dialogue ----

constexpr std::string_view kBei = "被_ss00500000pbei";
// The subject, the word behind the marker (the second adverbial) and the predicate.
const TokenRef kSubjectToken0 = slot(kSubject, 0), kAdverbialToken1 = slot(kAdverbial, 1),
               kPredicateToken0 = slot(kPredicate, 0);

// The cases are tried in order, and the first whose selector holds runs; none has a requirement or
// goesOn. kB1, kB2 and kB5 all need kBei in adverbial slot 0 and differ by the second adverbial,
// so when two of them would fit, the earlier one takes the sentence.
std::vector<SolutionCase> baBeiCases() {
  // The subject becomes the main object, the agent behind 被 (or the word behind 让/叫) the
  // main subject.
  const CopyRecipe subjectAsObject = digits(kSubjectToken0, 4, '0', '3');
  // Both copies use a digit rewrite with skip 4 and differ only in the second digit: '3' for the
  // subject's copy and '1' for the agent's.
  const CopyRecipe agentAsSubject = digits(kAdverbialToken1, 4, '0', '1');
  // In kB2-kB4, copy 0 is the subject's rewrite and copy 1 the agent's. Their rounds send the
  // first to the n map and the second to the rr map.
  return {
      {.loop = ReplayLoop::kB1,
       .selector = [] { return adverbial0Is(kBei) && secondAdverbialEmpty(); },
       .copies = {subjectAsObject},
       .rounds = {send("n", copyOf(0)), send("n", literal("精灵_ss00100000n"))}},
      {.loop = ReplayLoop::kB2,
       .selector = [] { return adverbial0Is(kBei) && adverbial1AnnotationIs("_ss00500000rr"); },
       .copies = {subjectAsObject, agentAsSubject},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.loop = ReplayLoop::kB3,
       .selector = [] { return adverbial0Is("让_ss00500000v") && adverbial1AnnotationIs("_ss00500000rr", "_ss00500000n"); },
       .copies = {subjectAsObject, agentAsSubject},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.loop = ReplayLoop::kB4,
       .selector = [] { return adverbial0Is("叫_ss00500000v") && adverbial1AnnotationIs("_ss00500000rr", "_ss00500000n"); },
       .copies = {subjectAsObject, agentAsSubject},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.loop = ReplayLoop::kB5,
       .selector =
           [] {
             // kB5 reads the subject's tag as tag 0 and the second adverbial's as tag 1. Its
             // second pass sends copy 2 to v or vf by tag 1, and its rounds send copy 0 to rr or n
             // by tag 0.
             return adverbial0Is(kBei) && slotToken(kAdverbial, 1) == "叫_ss00500000v" &&
                    slotAnnotation(kPredicate, 0) == "_ss00200001vf";
           },
       .copies = {rewrite(kSubjectToken0, "s0010", "s0031"), rewrite(kPredicateToken0, "s0020", "s0032"),
                  rewrite(kAdverbialToken1, "s005", "s002")},
       .tags = {{kSubject, 0}, {kAdverbial, 1}},
       .passes = {send("vf", copyOf(1)), {{1, "v", "v", copyOf(2)}, {1, "vf", "vf", copyOf(2)}}},
       .rounds = {send("n", literal("精灵_ss00100000n")), byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kB6,
       .selector =
           [] {
             // kB6 covers 把 with a noun behind it and object slot 0 unannotated. The subject token
             // goes to rr or n by its own tag, and the rewritten second adverbial goes to n.
             return adverbial0Is("把_ss00500000pba") && adverbial1AnnotationIs("_ss00500000n") &&
                    slotAnnotation(kObject, 0).empty();
           },
       .copies = {rewrite(kAdverbialToken1, "s005", "s003")},
       .tags = {{kSubject, 0}},
       .rounds = {byTagRrN(0, kSubjectToken0), send("n", copyOf(0))}},
  };
}

// ---- One-word sentences ----

std::vector<SolutionCase> oneWordCases() {
  // The first case with a filled slot 0 wins, in the order subject, predicate, adverbial,
  // attribute, object, complement. kOneWordComplement has no copies, tags or dispatches, so its
  // replay loop runs with empty bodies.
  return {
      {.loop = ReplayLoop::kOneWordSubject,
       .selector = [] { return slotFilled(kSubject, 0); },
       .copies = {rewrite(kSubjectToken0, "s201", "s001")},
       .tags = {{kSubject, 0}},
       .passes = {send("v", placeholder())},
       .rounds = {byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kOneWordPredicate,
       .selector = [] { return slotFilled(kPredicate, 0); },
       .copies = {digits(kPredicateToken0, 3, '0', '0')},
       .tags = {{kPredicate, 0}},
       .passes = {{{0, "v", "v", copyOf(0)}, {0, "vf", "vf", copyOf(0)}}},
       .rounds = {send("n", sprite())}},
      {.loop = ReplayLoop::kOneWordAdverbial,
       .selector = [] { return slotFilled(kAdverbial, 0); },
       .copies = {digits(slot(kAdverbial, 0), 3, '0', '0'), digits(copyOf(0), 4, '0', '2')},
       .tags = {{kAdverbial, 0}},
       .passes = {{{0, "adj", "adj", copyOf(1)}, {0, "vf", "vf", copyOf(1)}}},
       .rounds = {send("n", sprite())}},
      {.loop = ReplayLoop::kOneWordAttribute,
       .selector = [] { return slotFilled(kAttribute, 0); },
       .copies = {digits(slot(kAttribute, 0), 3, '0', '0'), digits(copyOf(0), 4, '0', '1'),
                  digits(copyOf(0), 4, '0', '2')},
       .tags = {{kAttribute, 0}},
       .passes = {{{0, "rr n", "v", placeholder()}, {0, "mq", "mq", copyOf(2)}, {0, "adj", "adj", copyOf(2)}}},
       .rounds = {{{0, "rr", "rr", copyOf(1)}, {0, "n", "n", copyOf(1)}, {-1, {}, "n", sprite()}}}},
      {.loop = ReplayLoop::kOneWordObject,
       .selector = [] { return slotFilled(kObject, 0); },
       .copies = {digits(slot(kObject, 0), 3, '0', '0')},
       .tags = {{kObject, 0}},
       .rounds = {send("v", placeholder()), byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kOneWordComplement, .selector = [] { return slotFilled(kComplement, 0); }},
  };
}

// ---- Sentences without subject and independent phrases, outside dialogue ----

// The selectors that the subjectless cases in and outside dialogue share.
// Predicate slot 1 or 2 filled; object, attribute, adverbial and complement slot 0 empty.
bool serialPredicatesOnly() {
  // Predicate slot 0 is not checked. One of predicate slots 1 and 2 must be filled, and slot 0 of
  // object, attribute, adverbial and complement must be empty.
  return (slotFilled(kPredicate, 1) || slotFilled(kPredicate, 2)) && !slotFilled(kObject, 0) &&
         !slotFilled(kAttribute, 0) && !slotFilled(kAdverbial, 0) && !slotFilled(kComplement, 0);
}
bool objectsWithAttributes() { return anyObject() && anyAttribute(); }
// Adverbial slot 0 filled; object, attribute and complement slot 0 empty.
bool adverbialWithoutObject() {
  return !slotFilled(kObject, 0) && !slotFilled(kAttribute, 0) && slotFilled(kAdverbial, 0) &&
         !slotFilled(kComplement, 0);
}
// Complement slot 0 or 1 filled; attribute, object and adverbial slot 0 empty.
bool complementsOnly() {
  return (slotFilled(kComplement, 0) || slotFilled(kComplement, 1)) && !slotFilled(kAttribute, 0) &&
         !slotFilled(kObject, 0) && !slotFilled(kAdverbial, 0);
}
// adverbialWithoutObject requires complement slot 0 empty, complementsOnly requires adverbial slot
// 0 empty, and this one needs both filled. So kS4, kS5 and kS6 (and kT4-kT6) never select the same
// sentence.
bool adverbialAndComplement() { return slotFilled(kAdverbial, 0) && slotFilled(kComplement, 0); }

// kObjectTag1 gives the empty tag while object slot 1 is empty. tagIn places the empty tag in no
// set, so byObjectTag(1, …) then sends nothing.
const TagRef kObjectTag0{kObject, 0}, kObjectTag1{kObject, 1, true};

std::vector<SolutionCase> subjectlessCases() {
  // Both round lists put one send to the n map first, followed by the two object sends.
  const std::vector<Send> objects = {byObjectTag(0, slot(kObject, 0)), byObjectTag(1, slot(kObject, 1))};
  std::vector<Send> s2Rounds = {send("n", literal("精灵_ss00100000n"))};
  s2Rounds.insert(s2Rounds.end(), objects.begin(), objects.end());
  std::vector<Send> s3Rounds = {send("n", sprite())};
  s3Rounds.insert(s3Rounds.end(), objects.begin(), objects.end());
  // Take a sentence with only predicate slot 1 filled. kS1 runs and goes on, then kS2's selector
  // holds through predicate slot 1, so it runs and goes on too. kS3-kS6 need an object, adverbial
  // or complement and are passed over. kS3 has no goesOn, so once it runs, kS4-kS6 are not tried.
  return {
      {.loop = ReplayLoop::kS1,
       .selector = serialPredicatesOnly,
       .rounds = {send("n", sprite())},
       .goesOn = true},
      {.loop = ReplayLoop::kS2,
       .selector = [] { return anyObject() || slotFilled(kPredicate, 1) || slotFilled(kPredicate, 2); },
       .tags = {kObjectTag0, kObjectTag1},
       .rounds = s2Rounds,
       .goesOn = true},
      {.loop = ReplayLoop::kS3,
       .selector = objectsWithAttributes,
       .tags = {kObjectTag0, kObjectTag1},
       .rounds = s3Rounds},
      {.loop = ReplayLoop::kS4,
       .selector = adverbialWithoutObject,
       .rounds = {send("n", sprite())}},
      {.loop = ReplayLoop::kS5,
       .selector = complementsOnly,
       .rounds = {send("n", sprite())}},
      {.loop = ReplayLoop::kS6,
       .selector = adverbialAndComplement,
       .rounds = {send("n", literal("精灵_ss00100000n"))}},
  };
}

// The rounds of two modifiers: a pronoun or noun among them plays the subject, else the sprite.
std::vector<Send> modifierRounds(int component) {
  // The alternatives are tried in order: rr before n, and slot 0 before slot 1. With tags {"n",
  // "rr"}, slot 1 goes to the rr map; with {"adj", "m"}, the sprite goes to n.
  return {{{0, "rr", "rr", slot(component, 0)},
           {1, "rr", "rr", slot(component, 1)},
           {0, "n", "n", slot(component, 0)},
           {1, "n", "n", slot(component, 1)},
           {-1, {}, "n", sprite()}}};
}

// The predicate is not looked at. The other four of the five components must have slot 0 empty,
// and `component` must have both slots 0 and 1 filled; a filled subject slot 0 alone makes kP1-kP3
// fail.
bool onlyComponentFilled(int component) {
  for (int c : {kSubject, kObject, kAttribute, kAdverbial, kComplement})
    if (c != component && slotFilled(c, 0)) return false;
  return slotFilled(component, 0) && slotFilled(component, 1);
}

std::vector<SolutionCase> independentPhraseCases() {
  const TokenRef attribute0 = slot(kAttribute, 0), attribute1 = slot(kAttribute, 1);
  const TokenRef adverbial0 = slot(kAdverbial, 0), adverbial1 = slot(kAdverbial, 1);
  // The first pass alternative that holds ends the dispatch. With attribute tags {"n", "m"}, kP1
  // sends the placeholder to the v map, and the later "m" alternative for slot 1 is never reached.
  return {
      {.loop = ReplayLoop::kP1,
       .selector = [] { return onlyComponentFilled(kAttribute); },
       .tags = {{kAttribute, 0}, {kAttribute, 1}},
       .passes = {{{0, "rr n m", "v", placeholder()},
                   {1, "rr n q", "v", placeholder()},
                   {0, "mq", "mq", attribute0},
                   {0, "adj", "adj", attribute0},
                   {0, "q", "q", attribute0},
                   {1, "m", "m", attribute1}}},
       .rounds = modifierRounds(kAttribute)},
      {.loop = ReplayLoop::kP2,
       .selector = [] { return onlyComponentFilled(kAdverbial); },
       .tags = {{kAdverbial, 0}, {kAdverbial, 1}},
       .passes = {{{0, "rr n p", "v", placeholder()},
                   {1, "rr n f r", "v", placeholder()},
                   {0, "mq", "mq", adverbial0},
                   {0, "adj", "adj", adverbial0},
                   {0, "f", "f", adverbial0},
                   {1, "p", "p", adverbial1}}},
       .rounds = modifierRounds(kAdverbial)},
      {.loop = ReplayLoop::kP3,
       .selector = [] { return onlyComponentFilled(kComplement); },
       .beforeLoopGate =
           [] {
             // The second token compared differs between the first sentence and later ones. When
             // the gate fails, only beforeLoop is skipped; the replay loop still runs, without
             // passes.
             return slotToken(kComplement, 0) == "很_ss00600000d" &&
                    slotToken(kComplement, 1) == (g_run.firstSentence ? "多_ss00600000ad" : "多_ss00600000adj");
           },
       .beforeLoop = {send("v", placeholder())},
       .rounds = {send("n", sprite())},
       .withPasses = false},
  };
}

// ---- 把/被 sentences in dialogue ----

constexpr std::string_view kPersonIndexTrace = "----------wdj12[]--23------------------";

// The main clause's improper pairs: adverbial-predicate, but neither subject-predicate nor
// predicate-complement; or adverbial-predicate and subject-predicate, but not
// predicate-complement.
bool improperAdverbialOnly() {
  // Each count is collocationErrorCount of one pair kind; "improper" means a count above 0.
  return collocationErrorCount(kAdverbialPredicate) > 0 && collocationErrorCount(kSubjectPredicate) == 0 &&
         collocationErrorCount(kPredicateComplement) == 0;
}
bool improperAdverbialAndSubject() {
  return collocationErrorCount(kAdverbialPredicate) > 0 && collocationErrorCount(kSubjectPredicate) > 0 &&
         collocationErrorCount(kPredicateComplement) == 0;
}
bool beiWithoutAgentMood7() { return adverbial0Is("被_ss00500700pbei") && secondAdverbialEmpty(); }
bool baWithObjectMood6() { return adverbial0Is("把_ss00500600pba") && !secondAdverbialEmpty(); }

// Only kD1a, kD1b and kD1c share a selector function. So when kD1a's requirement fails, kD1b is
// tried, then kD1c. Every other case has its own lambda or a different function, so a failed
// requirement there ends the search with nothing run.
std::vector<SolutionCase> dialogueBaBeiCases() {
  const TagRef subjectTag{kSubject, 0}, adverbialTag{kAdverbial, 1};
  const CopyRecipe subjectAsObject = digits(kSubjectToken0, 4, '0', '3');
  const CopyRecipe agentAsSubject = digits(kAdverbialToken1, 4, '0', '1');
  // The word behind 把 becomes the main object.
  const CopyRecipe adverbialAsObject = rewrite(kAdverbialToken1, "s005", "s003");
  return {
      {.loop = ReplayLoop::kD1a,
       .selector = beiWithoutAgentMood7,
       .requirement =
           [] {
             // kD1a requires these exact two predicate tokens. Its passes send literals rather
             // than the slot words, and its one copy rewrites the subject with skip 5.
             return improperAdverbialOnly() && slotToken(kPredicate, 0) == "叫_ss00200700v" &&
                    slotToken(kPredicate, 1) == "过来_ss00200701v" && !slotFilled(kObject, 0);
           },
       .persons = PersonIndices::kFull,
       .copies = {digits(kSubjectToken0, 5, '3', '1')},
       .tags = {subjectTag},
       .passes = {send("v", literal("叫_ss00200700v")), send("v", literal("过来_ss00320701v"))},
       .rounds = {send("n", literal("精灵_ss00100700n")), byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kD1b,
       .selector = beiWithoutAgentMood7,
       .requirement =
           [] {
             // kD1b differs from kD1c only in also requiring predicate slot 1 filled. With that
             // slot empty, kD1b fails and kD1c is tried next.
             return improperAdverbialAndSubject() && slotFilled(kPredicate, 0) && slotFilled(kPredicate, 1) &&
                    !slotFilled(kObject, 0);
           },
       .persons = PersonIndices::kFull,
       .labelFirst = kPersonIndexTrace,
       .labelLater = kPersonIndexTrace,
       .copies = {subjectAsObject},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100700n")), byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kD1c,
       .selector = beiWithoutAgentMood7,
       .requirement = [] { return improperAdverbialAndSubject() && slotFilled(kPredicate, 0) && !slotFilled(kObject, 0); },
       .persons = PersonIndices::kFull,
       .labelFirst = kPersonIndexTrace,
       .labelLater = kPersonIndexTrace,
       .copies = {subjectAsObject},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100700n")), byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kD2,
       .selector = [] { return adverbial0Is("被_ss00500400pbei") && secondAdverbialEmpty(); },
       .requirement =
           [] {
             return improperAdverbialAndSubject() && slotFilled(kPredicate, 0) && slotFilled(kPredicate, 1) &&
                    !slotFilled(kObject, 0);
           },
       .persons = PersonIndices::kShort,
       .labelFirst = kPersonIndexTrace,
       .labelLater = "----wdj12[]--23---------",
       .copies = {subjectAsObject},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100400n")), byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kD3,
       .selector = [] { return adverbial0Is("被_ss00500500pbei") && secondAdverbialEmpty(); },
       .requirement = [] { return improperAdverbialAndSubject() && slotFilled(kPredicate, 0) && !slotFilled(kObject, 0); },
       .persons = PersonIndices::kShort,
       .labelFirst = kPersonIndexTrace,
       .labelLater = "----------wdj12[]--23------",
       .copies = {subjectAsObject},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100500n")), byTagRrN(0, copyOf(0))}},
      {.loop = ReplayLoop::kD4,
       .selector = [] { return adverbial0Is("被_ss00500600pbei") && secondAdverbialEmpty(); },
       .copies = {subjectAsObject},
       .rounds = {send("n", copyOf(0)), send("n", literal("精灵_ss00100600n"))}},
      {.loop = ReplayLoop::kD5a,
       .selector = [] { return baWithObjectMood6() && slotFilled(kSubject, 0); },
       .requirement = [] { return improperAdverbialOnly() && slotFilled(kPredicate, 0) && !slotFilled(kObject, 0); },
       .persons = PersonIndices::kShort,
       .labelFirst = kPersonIndexTrace,
       .labelLater = kPersonIndexTrace,
       .copies = {adverbialAsObject},
       .tags = {subjectTag, adverbialTag},
       .beforeLoop = {send("pba", literal("把_ss00500600pba"))},
       .rounds = {byTagRrN(0, kSubjectToken0), {{1, "v", "rr", copyOf(0)}, {1, "n", "n", copyOf(0)}}}},
      {.loop = ReplayLoop::kD5b,
       .selector = [] { return baWithObjectMood6() && !slotFilled(kSubject, 0); },
       .copies = {adverbialAsObject},
       .tags = {adverbialTag},
       .beforeLoop = {send("pba", literal("把_ss00500600pba"))},
       .rounds = {send("n", sprite()), {{0, "n", "n", copyOf(0)}}}},
      {.loop = ReplayLoop::kD6,
       .selector = [] { return adverbial0Is("让_ss00500700v") && adverbial1AnnotationIs("_ss00500700rr", "_ss00500700n"); },
       .copies = {subjectAsObject, agentAsSubject},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.loop = ReplayLoop::kD7,
       .selector = [] { return adverbial0Is("让_ss00500500v") && adverbial1AnnotationIs("_ss00500500rr", "_ss00500500n"); },
       .requirement =
           [] {
             // The copies come in the order agent, then subject. The first round sends copy 0 by
             // tag 1 (the second adverbial) and the second sends copy 1 by tag 0 (the subject).
             return improperAdverbialAndSubject() && slotFilled(kPredicate, 0) && !slotFilled(kPredicate, 1) &&
                    !slotFilled(kObject, 0);
           },
       .persons = PersonIndices::kShort,
       .labelFirst = kPersonIndexTrace,
       .copies = {agentAsSubject, subjectAsObject},
       .tags = {subjectTag, adverbialTag},
       .rounds = {{{1, "rr", "rr", copyOf(0)}, {1, "n", "n", copyOf(0)}}, byTagRrN(0, copyOf(1))}},
  };
}

// ---- Sentences without subject in dialogue ----

std::vector<SolutionCase> dialogueSubjectlessCases() {
  const TokenRef object0 = slot(kObject, 0), object1 = slot(kObject, 1);
  const TokenRef attribute0 = slot(kAttribute, 0), attribute1 = slot(kAttribute, 1);
  // The predicate with digits d1 d2 cleared: a predicate of a one-clause sentence.
  const CopyRecipe predicateOfMainClause = digits(kPredicateToken0, 3, '0', '0');
  // No case here goes on, and the selectors differ from one case to the next. If kT1's selector
  // holds but a pair error fails its requirement, the search ends and kT2-kT6 are not tried. kT1
  // sends the attribute dispatches twice before its loop.
  return {
      {.loop = ReplayLoop::kT1,
       .selector = objectsWithAttributes,
       .requirement =
           [] { return collocationErrorCount(kPredicateObject) == 0 && collocationErrorCount(kAttributeObject) == 0; },
       .tags = {kObjectTag0, kObjectTag1, {kAttribute, 0}, {kAttribute, 1, true}},
       .beforeLoop = {byObjectTag(0, object0), byObjectTag(1, object1), byObjectTag(2, attribute0),
                      byObjectTag(3, attribute1), byObjectTag(2, attribute0), byObjectTag(3, attribute1)},
       .rounds = {send("n", sprite()), byObjectTag(2, attribute0), byObjectTag(3, attribute1), byObjectTag(0, object0),
                  byObjectTag(1, object1)}},
      {.loop = ReplayLoop::kT2,
       .selector = serialPredicatesOnly,
       .rounds = {send("n", sprite())}},
      {.loop = ReplayLoop::kT3,
       .selector = [] { return anyObject() || (slotFilled(kPredicate, 1) && slotFilled(kPredicate, 2)); },
       .requirement = [] { return collocationErrorCount(kPredicateObject) == 0; },
       .tags = {kObjectTag0, kObjectTag1},
       .passes = {byObjectTag(0, object0), byObjectTag(1, object1)},
       .rounds = {send("n", sprite()), byObjectTag(0, object0), byObjectTag(1, object1)}},
      {.loop = ReplayLoop::kT4,
       .selector = adverbialWithoutObject,
       .requirement = [] { return collocationErrorCount(kAdverbialPredicate) == 0; },
       .copies = {predicateOfMainClause},
       .passes = {send("v", copyOf(0))},
       .rounds = {send("n", sprite())}},
      {.loop = ReplayLoop::kT5,
       .selector = complementsOnly,
       .requirement = [] { return collocationErrorCount(kPredicateComplement) == 0; },
       .copies = {predicateOfMainClause},
       .tags = {{kPredicate, 0}},
       .passes = {{{0, "v", "v", copyOf(0)}, {0, "rr", "rr", copyOf(0)}, {0, "adj", "ad", copyOf(0)},
                   {0, "m", "m", copyOf(0)}}},
       .rounds = {send("n", sprite())}},
      {.loop = ReplayLoop::kT6,
       .selector = adverbialAndComplement,
       .requirement =
           [] {
             // Runs only when the sentence has no predicate-complement and no adverbial-predicate
             // error.
             return collocationErrorCount(kPredicateComplement) == 0 && collocationErrorCount(kAdverbialPredicate) == 0;
           },
       .rounds = {send("n", sprite())}},
  };
}

// The tables are built once, on the first call, and indexed by SolutionKind's integer value. The
// enum's order must therefore match this list: 把/被, one-word, subjectless, independent phrases,
// dialogue 把/被, dialogue subjectless.
const std::vector<SolutionCase>& casesOf(SolutionKind kind) {
  static const std::vector<SolutionCase> tables[] = {baBeiCases(),        oneWordCases(),
                                                     subjectlessCases(),  independentPhraseCases(),
                                                     dialogueBaBeiCases(), dialogueSubjectlessCases()};
  return tables[static_cast<int>(kind)];
}

// ---- Running a case ----

// The values a running case works with.
struct CaseRun {
  // copies are in recipe order and tags in TagRef order; copyOf indices and alternative tag
  // numbers refer to these positions.
  std::vector<std::string> copies;
  std::vector<std::string> tags;
};

// nullopt means nothing is sent. Sprite and placeholder give nullopt when the mood has none, while
// a copy index past the case's copies yields an empty string, which is sent.
std::optional<std::string> resolve(const TokenRef& ref, const CaseRun& run) {
  switch (ref.source) {
    case Source::kSlot: return slotToken(ref.component, ref.index);
    case Source::kCopy:
      return ref.index < static_cast<int>(run.copies.size()) ? run.copies[static_cast<std::size_t>(ref.index)]
                                                            : std::string();
    case Source::kLiteral: return std::string(ref.literal);
    case Source::kSprite: {
      std::string t = spriteOfMood(g_sentence.carriedMood);
      return t.empty() ? std::nullopt : std::optional<std::string>(t);
    }
    case Source::kPlaceholder: {
      std::string t = placeholderPredicateOfMood(g_sentence.carriedMood);
      return t.empty() ? std::nullopt : std::optional<std::string>(t);
    }
  }
  return std::nullopt;
}

// Whether `tag` is one of the blank-separated tags of `set` (the empty tag is in none).
bool tagIn(std::string_view tag, std::string_view set) {
  // Example: tag "n" against "rr n m". "rr" fails, the prefix is dropped to leave "n m", and "n"
  // matches. An empty set matches nothing.
  if (tag.empty()) return false;
  while (!set.empty()) {
    const std::size_t blank = set.find(' ');
    if (set.substr(0, blank) == tag) return true;
    // The last item has already been compared before the loop breaks.
    if (blank == std::string_view::npos) break;
    set.remove_prefix(blank + 1);
  }
  return false;
}

void sendOne(const Send& dispatch, const CaseRun& run) {
  for (const Alternative& alt : dispatch) {
    if (alt.tag >= 0) {
      const auto t = static_cast<std::size_t>(alt.tag);
      // A tag number past the case's read tags skips the alternative, just as a mismatch does.
      if (t >= run.tags.size() || !tagIn(run.tags[t], alt.tags)) continue;
    }
    if (std::optional<std::string> text = resolve(alt.token, run)) dispatchWordByTag(alt.map, *text);
    // The first alternative that holds ends the dispatch even when its token resolves to nothing.
    return;
  }
}

void sendAll(const std::vector<Send>& dispatches, const CaseRun& run) {
  for (const Send& dispatch : dispatches) sendOne(dispatch, run);
}

// Order of work: person indices, label, copies, tags, the gated before-loop sends, then the replay
// loop on the case's countdown.
void runCase(const SolutionCase& c) {
  const bool first = g_run.firstSentence;
  if (c.persons != PersonIndices::kNone) recordPersonIndices(c.persons == PersonIndices::kFull);
  // The label is picked by firstSentence and written even when the case sets none.
  consoleWrite(first ? c.labelFirst : c.labelLater);

  CaseRun run;
  // Each recipe pushes one copy, in order, so a recipe may read an earlier copy:
  // kOneWordAdverbial's copy 1 is rewritten from copy 0.
  for (const CopyRecipe& recipe : c.copies) {
    // A source that resolves to nothing is rewritten from the empty string.
    std::string from = resolve(recipe.from, run).value_or(std::string());
    if (recipe.skip > 0)
      run.copies.push_back(rewriteTokenCodeDigits(from, "_s", recipe.skip, recipe.first, recipe.second));
    else
      run.copies.push_back(std::move(replaceAllInPlace(from, recipe.pattern, recipe.replacement)));
  }
  // Each tag is taken from its slot's annotation through annotationTag, or is empty for an
  // onlyWhenFilled slot without a token.
  for (const TagRef& ref : c.tags)
    run.tags.push_back(ref.onlyWhenFilled && !slotFilled(ref.component, ref.slot)
                           ? std::string()
                           : annotationTag(slotAnnotation(ref.component, ref.slot)));

  if (c.beforeLoopGate == nullptr || c.beforeLoopGate()) sendAll(c.beforeLoop, run);
  // The countdown is taken by reference, so runReplayLoop works on the counter kept in g_solutions
  // for this loop and sentence kind.
  int& countdown = g_solutions.countdown(c.loop, first);
  runReplayLoop(
      countdown, [&] { sendAll(c.passes, run); }, [&] { sendAll(c.rounds, run); }, c.withPasses);
}

}  // namespace

void runSolutionCases(SolutionKind kind) {
  const std::vector<SolutionCase>& cases = casesOf(kind);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const SolutionCase& c = cases[i];
    // A case whose selector fails is skipped, whatever its requirement.
    if (!c.selector()) continue;
    if (c.requirement == nullptr || c.requirement()) {
      runCase(c);
      // With goesOn, the following cases are still tried, each against its own selector.
      if (c.goesOn) continue;
      return;
    }
    // The selector held but the requirement did not: only a case of the same selector is tried.
    if (i + 1 < cases.size() && cases[i + 1].selector == c.selector) continue;
    return;
  }
}

}  // namespace kesu
