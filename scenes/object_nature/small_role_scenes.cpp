// Fruit in small roles: the apple and the pear as subject of the main clause (drawn at the
// subject point or at fixed points, moved by the step code; the table row of fruit put back to
// (160, 760) at every call) and the apple and orange of an embedded predicate (they draw
// nothing; they tell the giving scenes that the fruit is ready and place the fruit row).
#include <array>
#include <optional>

#include "common/shared_objects.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

// ---------------------------------------------------------------- fruit as subject

// What a code of a subject fruit does: a fruit or the end mark (the dotted bar) at the subject
// point plus an offset or at a fixed point; code 0 of the two variants also clears the numeral.
enum class Draws { Nothing, Fruit, EndMark };
struct SubjectStep {
  std::int32_t firstCode, lastCode;
  Draws draws;
  bool atSubject;  // the point is the subject point plus (x, y); else (x, y) itself
  int x, y;
  bool clearsNumeral;
};

struct SubjectFruitMember {
  SceneId id;
  FruitGlyph glyph;
  std::array<std::optional<SubjectStep>, 9> steps;
};

const std::array<SubjectFruitMember, 3> kSubjectMembers = {{
    {SceneId::sceneApple00100000, drawApple,
     {SubjectStep{0, 1, Draws::Fruit, true, 0, 0, false}, SubjectStep{2, 2, Draws::Fruit, true, 0, 20, false},
      SubjectStep{3, 3, Draws::Fruit, true, 0, 40, false}, SubjectStep{4, 4, Draws::Fruit, true, 0, 0, false},
      SubjectStep{5, 5, Draws::Fruit, true, 200, 20, false}, SubjectStep{6, 6, Draws::Fruit, true, 400, 40, false},
      SubjectStep{7, 7, Draws::Fruit, true, 0, 60, false}, SubjectStep{31, 34, Draws::Fruit, true, 0, -20, false},
      SubjectStep{30, 30, Draws::EndMark, false, 680, 700, false}}},
    {SceneId::sceneApple90100000, drawApple,
     {SubjectStep{0, 0, Draws::Nothing, false, 0, 0, true}, SubjectStep{1, 1, Draws::Nothing, false, 0, 0, false},
      SubjectStep{30, 30, Draws::EndMark, false, 280, 700, false},
      SubjectStep{31, 33, Draws::Fruit, false, 260, 700, false}}},
    {SceneId::scenePear00100300, drawPear,
     {SubjectStep{0, 0, Draws::Fruit, true, 0, 0, true}, SubjectStep{1, 1, Draws::Nothing, false, 0, 0, false},
      SubjectStep{30, 30, Draws::EndMark, true, 20, 0, false},
      SubjectStep{31, 33, Draws::Fruit, true, 0, 0, false}}},
}};

const SubjectStep* stepOf(const SubjectFruitMember& m, std::int32_t code) {
  for (const auto& s : m.steps)
    if (s && code >= s->firstCode && code <= s->lastCode) return &*s;
  return nullptr;
}

void actSubjectFruit(const SubjectFruitMember& m, SceneCall& call) {
  const SubjectStep* s = stepOf(m, call.code());
  if (s == nullptr) return;
  if (s->clearsNumeral) g_lexicon.numeralValue = 0;
  const SceneBlackboard& b = g_blackboard;
  const int x = s->atSubject ? b.subjectX + s->x : s->x;
  const int y = s->atSubject ? b.subjectY + s->y : s->y;
  if (s->draws == Draws::Fruit) drawFruit(m.glyph, x, y);
  if (s->draws == Draws::EndMark) drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 1.5f, x, y);
}

SceneCases subjectCases(const SubjectFruitMember& m) {
  return SceneCases{
      .handles = [&m](std::int32_t code) { return stepOf(m, code) != nullptr; },
      .act = [&m](SceneCall& call) { actSubjectFruit(m, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      // The table row goes back to its start at every call, handled code or not.
      .presets =
          [](SceneCall&) { placeTableRow(); },
      .stillPicture = {},
  };
}

void playSubject(std::size_t member) { runMemberStep<kSubjectMembers, subjectCases>(member); }

// ---------------------------------------------------------------- fruit in the embedded predicate

// The apple raises the fruit flag at every acted call and places the row at the object point;
// the orange raises it only while it is down and leaves the row's origin alone.
SceneCases predicateCases(bool apple) {
  return SceneCases{
      .handles = [](std::int32_t code) { return code == 0; },
      .act =
          [apple](SceneCall&) {
            SceneBlackboard& b = g_blackboard;
            if (!apple && b.fruitReady != 0) return;
            g_lexicon.numeralValue = 0;
            b.fruitReady = 1;
          },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [apple](SceneCall&) {
            SceneBlackboard& b = g_blackboard;
            if (apple) b.fruitRowX = b.objectX, b.fruitRowY = b.objectY;
            b.fruitRowSpacing = 40;
          },
      .stillPicture = {},
  };
}

}  // namespace

void sceneApple00100000() { playSubject(0); }
void sceneApple90100000() { playSubject(1); }
void scenePear00100300() { playSubject(2); }
void sceneApple00320000() {
  static const SceneCases cases = predicateCases(true);
  runSceneStep(SceneId::sceneApple00320000, cases);
}
void sceneOrange00320000() {
  static const SceneCases cases = predicateCases(false);
  runSceneStep(SceneId::sceneOrange00320000, cases);
}

}  // namespace kesu
