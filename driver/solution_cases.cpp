// The cases of the six solutions as data: one row per case with its selector and requirement,
// the person indices it records, its label, its re-annotated copies, the tags it reads and the
// dispatches before its loop, in every pass and in every round.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/text_utils.h"
#include "driver/sentence_state.h"
#include "driver/solutions.h"
#include "driver/word_loop.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"

namespace kesu {

namespace {

// ---- Tokens ----

enum class Source { kSlot, kCopy, kLiteral, kSprite, kPlaceholder };

// A token a dispatch sends: a slot token, a re-annotated copy of this case, a literal, the
// sprite or the placeholder predicate of the sentence's mood.
struct TokenRef {
  Source source = Source::kLiteral;
  int component = 0;  // kSlot
  int index = 0;      // kSlot: the slot; kCopy: the copy
  std::string_view literal;
};

TokenRef slot(int component, int index) { return {Source::kSlot, component, index, {}}; }
TokenRef copyOf(int index) { return {Source::kCopy, 0, index, {}}; }
TokenRef literal(std::string_view text) { return {Source::kLiteral, 0, 0, text}; }
TokenRef sprite() { return {Source::kSprite, 0, 0, {}}; }
TokenRef placeholder() { return {Source::kPlaceholder, 0, 0, {}}; }

// A re-annotated copy: a digit rewrite (skip > 0: the two digits behind "_ss" + skip - 3
// become first and second) or a literal rewrite of every occurrence of `pattern`.
struct CopyRecipe {
  TokenRef from{};
  int skip = 0;
  char first = '0', second = '0';
  std::string_view pattern{}, replacement{};
};

CopyRecipe digits(TokenRef from, int skip, char first, char second) { return {from, skip, first, second, {}, {}}; }
CopyRecipe rewrite(TokenRef from, std::string_view pattern, std::string_view replacement) {
  return {from, 0, '0', '0', pattern, replacement};
}

// A tag the case reads: the tag of a slot annotation; with `onlyWhenFilled`, the empty tag
// while the slot's token is empty.
struct TagRef {
  int component = 0;
  int slot = 0;
  bool onlyWhenFilled = false;
};

// One alternative of a dispatch: when tag `tag` of the case is one of `tags` (blank-separated;
// tag -1: always), `token` goes to the map of `map`.
struct Alternative {
  int tag;
  std::string_view tags;
  std::string_view map;
  TokenRef token;
};

// A dispatch: the first alternative that holds is sent; none, nothing is sent.
using Send = std::vector<Alternative>;

Send send(std::string_view map, TokenRef token) { return {{-1, {}, map, token}}; }

// The map choices by tag.
Send byTagRrN(int tag, TokenRef token) { return {{tag, "rr", "rr", token}, {tag, "n", "n", token}}; }
// Objects and attributes of the subjectless solutions: n, rr, adj (to the ad map), m.
Send byObjectTag(int tag, TokenRef token) {
  return {{tag, "n", "n", token}, {tag, "rr", "rr", token}, {tag, "adj", "ad", token}, {tag, "m", "m", token}};
}

enum class PersonIndices { kNone, kShort, kFull };

struct SolutionCase {
  std::string_view name{};  // names the case's replay loop
  bool (*selector)() = nullptr;
  bool (*requirement)() = nullptr;  // nullptr: none
  PersonIndices persons = PersonIndices::kNone;
  std::string_view labelFirst{}, labelLater{};  // printed after the person indices
  std::vector<CopyRecipe> copies{};
  std::vector<TagRef> tags{};
  bool (*beforeLoopGate)() = nullptr;  // nullptr: the dispatches before the loop always run
  std::vector<Send> beforeLoop{}, passes{}, rounds{};
  bool withPasses = true;
  bool goesOn = false;  // after running, the next cases are tried too
};

// ---- Reading the sentence ----

const SentenceAnalysis& S() { return g_sentence; }
const std::string& token(int component, int index) {
  return (g_sentence.*slotMembersOf(component).token)[static_cast<std::size_t>(index)];
}
bool filled(int component, int index) { return !token(component, index).empty(); }
const std::string& annotation(int component, int index) {
  static const std::string kNone;
  const ComponentSlotMembers& members = slotMembersOf(component);
  if (index < 0 || index >= members.annotationSlots) return kNone;
  return (g_sentence.*members.annotation)[static_cast<std::size_t>(index)];
}
// Main-clause error counts: subject-predicate, predicate-object, adverbial-predicate,
// predicate-complement, attribute-object.
int eSp() { return S().collocationErrorCounts[0][0]; }
int ePo() { return S().collocationErrorCounts[0][1]; }
int eAp() { return S().collocationErrorCounts[0][2]; }
int ePc() { return S().collocationErrorCounts[0][3]; }
int eAo() { return S().collocationErrorCounts[0][4]; }

bool adverbial0Is(std::string_view marker) { return token(kAdverbial, 0) == marker; }
bool adverbial1AnnotationIs(std::string_view a, std::string_view b = {}) {
  const std::string& ann = annotation(kAdverbial, 1);
  return ann == a || (!b.empty() && ann == b);
}
bool secondAdverbialEmpty() { return annotation(kAdverbial, 1).empty(); }
bool anyObject() { return filled(kObject, 0) || filled(kObject, 1) || filled(kObject, 2); }
bool anyAttribute() { return filled(kAttribute, 0) || filled(kAttribute, 1); }

// ---- 把/被 sentences outside dialogue ----

constexpr std::string_view kBei = "被_ss00500000pbei";
const TokenRef kS = slot(kSubject, 0), kA = slot(kAdverbial, 1), kP = slot(kPredicate, 0);

std::vector<SolutionCase> baBeiCases() {
  const CopyRecipe s1 = digits(kS, 4, '0', '3'), a1 = digits(kA, 4, '0', '1');
  return {
      {.name = "B1",
       .selector = [] { return adverbial0Is(kBei) && secondAdverbialEmpty(); },
       .copies = {s1},
       .rounds = {send("n", copyOf(0)), send("n", literal("精灵_ss00100000n"))}},
      {.name = "B2",
       .selector = [] { return adverbial0Is(kBei) && adverbial1AnnotationIs("_ss00500000rr"); },
       .copies = {s1, a1},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.name = "B3",
       .selector = [] { return adverbial0Is("让_ss00500000v") && adverbial1AnnotationIs("_ss00500000rr", "_ss00500000n"); },
       .copies = {s1, a1},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.name = "B4",
       .selector = [] { return adverbial0Is("叫_ss00500000v") && adverbial1AnnotationIs("_ss00500000rr", "_ss00500000n"); },
       .copies = {s1, a1},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.name = "B5",
       .selector =
           [] {
             return adverbial0Is(kBei) && token(kAdverbial, 1) == "叫_ss00500000v" &&
                    annotation(kPredicate, 0) == "_ss00200001vf";
           },
       .copies = {rewrite(kS, "s0010", "s0031"), rewrite(kP, "s0020", "s0032"), rewrite(kA, "s005", "s002")},
       .tags = {{kSubject, 0}, {kAdverbial, 1}},
       .passes = {send("vf", copyOf(1)), {{1, "v", "v", copyOf(2)}, {1, "vf", "vf", copyOf(2)}}},
       .rounds = {send("n", literal("精灵_ss00100000n")), byTagRrN(0, copyOf(0))}},
      {.name = "B6",
       .selector =
           [] {
             return adverbial0Is("把_ss00500000pba") && adverbial1AnnotationIs("_ss00500000n") &&
                    annotation(kObject, 0).empty();
           },
       .copies = {rewrite(kA, "s005", "s003")},
       .tags = {{kSubject, 0}},
       .rounds = {byTagRrN(0, kS), send("n", copyOf(0))}},
  };
}

// ---- One-word sentences ----

std::vector<SolutionCase> oneWordCases() {
  return {
      {.name = "W-subject",
       .selector = [] { return filled(kSubject, 0); },
       .copies = {rewrite(kS, "s201", "s001")},
       .tags = {{kSubject, 0}},
       .passes = {send("v", placeholder())},
       .rounds = {byTagRrN(0, copyOf(0))}},
      {.name = "W-predicate",
       .selector = [] { return filled(kPredicate, 0); },
       .copies = {digits(kP, 3, '0', '0')},
       .tags = {{kPredicate, 0}},
       .passes = {{{0, "v", "v", copyOf(0)}, {0, "vf", "vf", copyOf(0)}}},
       .rounds = {send("n", sprite())}},
      {.name = "W-adverbial",
       .selector = [] { return filled(kAdverbial, 0); },
       .copies = {digits(slot(kAdverbial, 0), 3, '0', '0'), digits(copyOf(0), 4, '0', '2')},
       .tags = {{kAdverbial, 0}},
       .passes = {{{0, "adj", "adj", copyOf(1)}, {0, "vf", "vf", copyOf(1)}}},
       .rounds = {send("n", sprite())}},
      {.name = "W-attribute",
       .selector = [] { return filled(kAttribute, 0); },
       .copies = {digits(slot(kAttribute, 0), 3, '0', '0'), digits(copyOf(0), 4, '0', '1'),
                  digits(copyOf(0), 4, '0', '2')},
       .tags = {{kAttribute, 0}},
       .passes = {{{0, "rr n", "v", placeholder()}, {0, "mq", "mq", copyOf(2)}, {0, "adj", "adj", copyOf(2)}}},
       .rounds = {{{0, "rr", "rr", copyOf(1)}, {0, "n", "n", copyOf(1)}, {-1, {}, "n", sprite()}}}},
      {.name = "W-object",
       .selector = [] { return filled(kObject, 0); },
       .copies = {digits(slot(kObject, 0), 3, '0', '0')},
       .tags = {{kObject, 0}},
       .rounds = {send("v", placeholder()), byTagRrN(0, copyOf(0))}},
      {.name = "W-complement", .selector = [] { return filled(kComplement, 0); }},
  };
}

// ---- Sentences without subject and independent phrases, outside dialogue ----

const TagRef kObjectTag0{kObject, 0}, kObjectTag1{kObject, 1, true};

std::vector<SolutionCase> subjectlessCases() {
  const std::vector<Send> objects = {byObjectTag(0, slot(kObject, 0)), byObjectTag(1, slot(kObject, 1))};
  std::vector<Send> s2Rounds = {send("n", literal("精灵_ss00100000n"))};
  s2Rounds.insert(s2Rounds.end(), objects.begin(), objects.end());
  std::vector<Send> s3Rounds = {send("n", sprite())};
  s3Rounds.insert(s3Rounds.end(), objects.begin(), objects.end());
  return {
      {.name = "S1",
       .selector =
           [] {
             return (filled(kPredicate, 1) || filled(kPredicate, 2)) && !filled(kObject, 0) && !filled(kAttribute, 0) &&
                    !filled(kAdverbial, 0) && !filled(kComplement, 0);
           },
       .rounds = {send("n", sprite())},
       .goesOn = true},
      {.name = "S2",
       .selector = [] { return anyObject() || filled(kPredicate, 1) || filled(kPredicate, 2); },
       .tags = {kObjectTag0, kObjectTag1},
       .rounds = s2Rounds,
       .goesOn = true},
      {.name = "S3",
       .selector = [] { return anyObject() && anyAttribute(); },
       .tags = {kObjectTag0, kObjectTag1},
       .rounds = s3Rounds},
      {.name = "S4",
       .selector =
           [] {
             return !filled(kObject, 0) && !filled(kAttribute, 0) && filled(kAdverbial, 0) && !filled(kComplement, 0);
           },
       .rounds = {send("n", sprite())}},
      {.name = "S5",
       .selector =
           [] {
             return (filled(kComplement, 0) || filled(kComplement, 1)) && !filled(kAttribute, 0) && !filled(kObject, 0) &&
                    !filled(kAdverbial, 0);
           },
       .rounds = {send("n", sprite())}},
      {.name = "S6",
       .selector = [] { return filled(kAdverbial, 0) && filled(kComplement, 0); },
       .rounds = {send("n", literal("精灵_ss00100000n"))}},
  };
}

// The rounds of two modifiers: a pronoun or noun among them plays the subject, else the sprite.
std::vector<Send> modifierRounds(int component) {
  return {{{0, "rr", "rr", slot(component, 0)},
           {1, "rr", "rr", slot(component, 1)},
           {0, "n", "n", slot(component, 0)},
           {1, "n", "n", slot(component, 1)},
           {-1, {}, "n", sprite()}}};
}

bool onlyComponentFilled(int component) {
  for (int c : {kSubject, kObject, kAttribute, kAdverbial, kComplement})
    if (c != component && filled(c, 0)) return false;
  return filled(component, 0) && filled(component, 1);
}

std::vector<SolutionCase> independentPhraseCases() {
  const TokenRef t0 = slot(kAttribute, 0), t1 = slot(kAttribute, 1);
  const TokenRef d0 = slot(kAdverbial, 0), d1 = slot(kAdverbial, 1);
  return {
      {.name = "P1",
       .selector = [] { return onlyComponentFilled(kAttribute); },
       .tags = {{kAttribute, 0}, {kAttribute, 1}},
       .passes = {{{0, "rr n m", "v", placeholder()},
                   {1, "rr n q", "v", placeholder()},
                   {0, "mq", "mq", t0},
                   {0, "adj", "adj", t0},
                   {0, "q", "q", t0},
                   {1, "m", "m", t1}}},
       .rounds = modifierRounds(kAttribute)},
      {.name = "P2",
       .selector = [] { return onlyComponentFilled(kAdverbial); },
       .tags = {{kAdverbial, 0}, {kAdverbial, 1}},
       .passes = {{{0, "rr n p", "v", placeholder()},
                   {1, "rr n f r", "v", placeholder()},
                   {0, "mq", "mq", d0},
                   {0, "adj", "adj", d0},
                   {0, "f", "f", d0},
                   {1, "p", "p", d1}}},
       .rounds = modifierRounds(kAdverbial)},
      {.name = "P3",
       .selector = [] { return onlyComponentFilled(kComplement); },
       .beforeLoopGate =
           [] {
             return token(kComplement, 0) == "很_ss00600000d" &&
                    token(kComplement, 1) == (g_run.firstSentence ? "多_ss00600000ad" : "多_ss00600000adj");
           },
       .beforeLoop = {send("v", placeholder())},
       .rounds = {send("n", sprite())},
       .withPasses = false},
  };
}

// ---- 把/被 sentences in dialogue ----

constexpr std::string_view kLabel = "----------wdj12[]--23------------------";

bool improperAdverbialOnly() { return eAp() > 0 && eSp() == 0 && ePc() == 0; }
bool improperAdverbialAndSubject() { return eAp() > 0 && eSp() > 0 && ePc() == 0; }
bool d1Selector() { return adverbial0Is("被_ss00500700pbei") && secondAdverbialEmpty(); }
bool d5Marker() { return adverbial0Is("把_ss00500600pba") && !secondAdverbialEmpty(); }

std::vector<SolutionCase> dialogueBaBeiCases() {
  const TagRef subjectTag{kSubject, 0}, adverbialTag{kAdverbial, 1};
  const CopyRecipe s1 = digits(kS, 4, '0', '3'), a1 = digits(kA, 4, '0', '1'), o3 = rewrite(kA, "s005", "s003");
  return {
      {.name = "D1a",
       .selector = d1Selector,
       .requirement =
           [] {
             return improperAdverbialOnly() && token(kPredicate, 0) == "叫_ss00200700v" &&
                    token(kPredicate, 1) == "过来_ss00200701v" && !filled(kObject, 0);
           },
       .persons = PersonIndices::kFull,
       .copies = {digits(kS, 5, '3', '1')},
       .tags = {subjectTag},
       .passes = {send("v", literal("叫_ss00200700v")), send("v", literal("过来_ss00320701v"))},
       .rounds = {send("n", literal("精灵_ss00100700n")), byTagRrN(0, copyOf(0))}},
      {.name = "D1b",
       .selector = d1Selector,
       .requirement =
           [] {
             return improperAdverbialAndSubject() && filled(kPredicate, 0) && filled(kPredicate, 1) && !filled(kObject, 0);
           },
       .persons = PersonIndices::kFull,
       .labelFirst = kLabel,
       .labelLater = kLabel,
       .copies = {s1},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100700n")), byTagRrN(0, copyOf(0))}},
      {.name = "D1c",
       .selector = d1Selector,
       .requirement = [] { return improperAdverbialAndSubject() && filled(kPredicate, 0) && !filled(kObject, 0); },
       .persons = PersonIndices::kFull,
       .labelFirst = kLabel,
       .labelLater = kLabel,
       .copies = {s1},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100700n")), byTagRrN(0, copyOf(0))}},
      {.name = "D2",
       .selector = [] { return adverbial0Is("被_ss00500400pbei") && secondAdverbialEmpty(); },
       .requirement =
           [] {
             return improperAdverbialAndSubject() && filled(kPredicate, 0) && filled(kPredicate, 1) && !filled(kObject, 0);
           },
       .persons = PersonIndices::kShort,
       .labelFirst = kLabel,
       .labelLater = "----wdj12[]--23---------",
       .copies = {s1},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100400n")), byTagRrN(0, copyOf(0))}},
      {.name = "D3",
       .selector = [] { return adverbial0Is("被_ss00500500pbei") && secondAdverbialEmpty(); },
       .requirement = [] { return improperAdverbialAndSubject() && filled(kPredicate, 0) && !filled(kObject, 0); },
       .persons = PersonIndices::kShort,
       .labelFirst = kLabel,
       .labelLater = "----------wdj12[]--23------",
       .copies = {s1},
       .tags = {subjectTag},
       .rounds = {send("n", literal("精灵_ss00100500n")), byTagRrN(0, copyOf(0))}},
      {.name = "D4",
       .selector = [] { return adverbial0Is("被_ss00500600pbei") && secondAdverbialEmpty(); },
       .copies = {s1},
       .rounds = {send("n", copyOf(0)), send("n", literal("精灵_ss00100600n"))}},
      {.name = "D5a",
       .selector = [] { return d5Marker() && filled(kSubject, 0); },
       .requirement = [] { return improperAdverbialOnly() && filled(kPredicate, 0) && !filled(kObject, 0); },
       .persons = PersonIndices::kShort,
       .labelFirst = kLabel,
       .labelLater = kLabel,
       .copies = {o3},
       .tags = {subjectTag, adverbialTag},
       .beforeLoop = {send("pba", literal("把_ss00500600pba"))},
       .rounds = {byTagRrN(0, kS), {{1, "v", "rr", copyOf(0)}, {1, "n", "n", copyOf(0)}}}},
      {.name = "D5b",
       .selector = [] { return d5Marker() && !filled(kSubject, 0); },
       .copies = {o3},
       .tags = {adverbialTag},
       .beforeLoop = {send("pba", literal("把_ss00500600pba"))},
       .rounds = {send("n", sprite()), {{0, "n", "n", copyOf(0)}}}},
      {.name = "D6",
       .selector = [] { return adverbial0Is("让_ss00500700v") && adverbial1AnnotationIs("_ss00500700rr", "_ss00500700n"); },
       .copies = {s1, a1},
       .rounds = {send("n", copyOf(0)), send("rr", copyOf(1))}},
      {.name = "D7",
       .selector = [] { return adverbial0Is("让_ss00500500v") && adverbial1AnnotationIs("_ss00500500rr", "_ss00500500n"); },
       .requirement =
           [] {
             return improperAdverbialAndSubject() && filled(kPredicate, 0) && !filled(kPredicate, 1) &&
                    !filled(kObject, 0);
           },
       .persons = PersonIndices::kShort,
       .labelFirst = kLabel,
       .copies = {a1, s1},
       .tags = {subjectTag, adverbialTag},
       .rounds = {{{1, "rr", "rr", copyOf(0)}, {1, "n", "n", copyOf(0)}}, byTagRrN(0, copyOf(1))}},
  };
}

// ---- Sentences without subject in dialogue ----

std::vector<SolutionCase> dialogueSubjectlessCases() {
  const TokenRef o0 = slot(kObject, 0), o1 = slot(kObject, 1), t0 = slot(kAttribute, 0), t1 = slot(kAttribute, 1);
  const CopyRecipe p1 = digits(kP, 3, '0', '0');
  return {
      {.name = "T1",
       .selector = [] { return anyObject() && anyAttribute(); },
       .requirement = [] { return ePo() == 0 && eAo() == 0; },
       .tags = {kObjectTag0, kObjectTag1, {kAttribute, 0}, {kAttribute, 1, true}},
       .beforeLoop = {byObjectTag(0, o0), byObjectTag(1, o1), byObjectTag(2, t0), byObjectTag(3, t1),
                      byObjectTag(2, t0), byObjectTag(3, t1)},
       .rounds = {send("n", sprite()), byObjectTag(2, t0), byObjectTag(3, t1), byObjectTag(0, o0),
                  byObjectTag(1, o1)}},
      {.name = "T2",
       .selector =
           [] {
             return (filled(kPredicate, 1) || filled(kPredicate, 2)) && !filled(kObject, 0) && !filled(kAttribute, 0) &&
                    !filled(kAdverbial, 0) && !filled(kComplement, 0);
           },
       .rounds = {send("n", sprite())}},
      {.name = "T3",
       .selector = [] { return anyObject() || (filled(kPredicate, 1) && filled(kPredicate, 2)); },
       .requirement = [] { return ePo() == 0; },
       .tags = {kObjectTag0, kObjectTag1},
       .passes = {byObjectTag(0, o0), byObjectTag(1, o1)},
       .rounds = {send("n", sprite()), byObjectTag(0, o0), byObjectTag(1, o1)}},
      {.name = "T4",
       .selector =
           [] {
             return !filled(kObject, 0) && !filled(kAttribute, 0) && filled(kAdverbial, 0) && !filled(kComplement, 0);
           },
       .requirement = [] { return eAp() == 0; },
       .copies = {p1},
       .passes = {send("v", copyOf(0))},
       .rounds = {send("n", sprite())}},
      {.name = "T5",
       .selector =
           [] {
             return (filled(kComplement, 0) || filled(kComplement, 1)) && !filled(kAttribute, 0) && !filled(kObject, 0) &&
                    !filled(kAdverbial, 0);
           },
       .requirement = [] { return ePc() == 0; },
       .copies = {p1},
       .tags = {{kPredicate, 0}},
       .passes = {{{0, "v", "v", copyOf(0)}, {0, "rr", "rr", copyOf(0)}, {0, "adj", "ad", copyOf(0)},
                   {0, "m", "m", copyOf(0)}}},
       .rounds = {send("n", sprite())}},
      {.name = "T6",
       .selector = [] { return filled(kAdverbial, 0) && filled(kComplement, 0); },
       .requirement = [] { return ePc() == 0 && eAp() == 0; },
       .rounds = {send("n", sprite())}},
  };
}

const std::vector<SolutionCase>& casesOf(SolutionKind kind) {
  static const std::vector<SolutionCase> tables[] = {baBeiCases(),        oneWordCases(),
                                                     subjectlessCases(),  independentPhraseCases(),
                                                     dialogueBaBeiCases(), dialogueSubjectlessCases()};
  return tables[static_cast<int>(kind)];
}

// ---- Running a case ----

// The values a running case works with.
struct CaseRun {
  std::vector<std::string> copies;
  std::vector<std::string> tags;
};

std::optional<std::string> resolve(const TokenRef& ref, const CaseRun& run) {
  switch (ref.source) {
    case Source::kSlot: return token(ref.component, ref.index);
    case Source::kCopy:
      return ref.index < static_cast<int>(run.copies.size()) ? run.copies[static_cast<std::size_t>(ref.index)]
                                                            : std::string();
    case Source::kLiteral: return std::string(ref.literal);
    case Source::kSprite: {
      std::string t = spriteOfMood(S().carriedMood);
      return t.empty() ? std::nullopt : std::optional<std::string>(t);
    }
    case Source::kPlaceholder: {
      std::string t = placeholderPredicateOfMood(S().carriedMood);
      return t.empty() ? std::nullopt : std::optional<std::string>(t);
    }
  }
  return std::nullopt;
}

// Whether `tag` is one of the blank-separated tags of `set` (the empty tag is in none).
bool tagIn(std::string_view tag, std::string_view set) {
  if (tag.empty()) return false;
  while (!set.empty()) {
    const std::size_t blank = set.find(' ');
    if (set.substr(0, blank) == tag) return true;
    if (blank == std::string_view::npos) break;
    set.remove_prefix(blank + 1);
  }
  return false;
}

void sendOne(const Send& dispatch, const CaseRun& run) {
  for (const Alternative& alt : dispatch) {
    if (alt.tag >= 0) {
      const auto t = static_cast<std::size_t>(alt.tag);
      if (t >= run.tags.size() || !tagIn(run.tags[t], alt.tags)) continue;
    }
    if (std::optional<std::string> text = resolve(alt.token, run)) dispatchWordByTag(alt.map, *text);
    return;
  }
}

void sendAll(const std::vector<Send>& dispatches, const CaseRun& run) {
  for (const Send& dispatch : dispatches) sendOne(dispatch, run);
}

void runCase(const SolutionCase& c) {
  const bool first = g_run.firstSentence;
  if (c.persons != PersonIndices::kNone) recordPersonIndices(c.persons == PersonIndices::kFull);
  consoleWrite(first ? c.labelFirst : c.labelLater);

  CaseRun run;
  for (const CopyRecipe& recipe : c.copies) {
    std::string from = resolve(recipe.from, run).value_or(std::string());
    if (recipe.skip > 0)
      run.copies.push_back(rewriteTokenCodeDigits(from, "_s", recipe.skip, recipe.first, recipe.second));
    else
      run.copies.push_back(std::move(replaceAllInPlace(from, recipe.pattern, recipe.replacement)));
  }
  for (const TagRef& ref : c.tags)
    run.tags.push_back(ref.onlyWhenFilled && !filled(ref.component, ref.slot)
                           ? std::string()
                           : annotationTag(annotation(ref.component, ref.slot)));

  if (c.beforeLoopGate == nullptr || c.beforeLoopGate()) sendAll(c.beforeLoop, run);
  int& countdown = g_solutions.countdown(c.name, first);
  runReplayLoop(
      countdown, [&] { sendAll(c.passes, run); }, [&] { sendAll(c.rounds, run); }, c.withPasses);
}

}  // namespace

void runSolutionCases(SolutionKind kind) {
  const std::vector<SolutionCase>& cases = casesOf(kind);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const SolutionCase& c = cases[i];
    if (!c.selector()) continue;
    if (c.requirement == nullptr || c.requirement()) {
      runCase(c);
      if (c.goesOn) continue;
      return;
    }
    // The selector held but the requirement did not: only a case of the same selector is tried.
    if (i + 1 < cases.size() && cases[i + 1].selector == c.selector) continue;
    return;
  }
}

}  // namespace kesu
