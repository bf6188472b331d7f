// The body-part pose setters: the signature each code leaves, the partial clears, the traces,
// the left hand's budget in one 摆 sentence and the both-hands step that leaves the flag.
#include <vector>

#include "common/console.h"
#include "object_nature_test_support.h"
#include "scenes/object_nature/object_nature_entries.h"

namespace kesu::scene_test {
namespace {

using PoseSetters = ObjectNatureTest;

// The signature as (active, kind; codes 1 to n).
std::vector<std::int32_t> signature(int n) {
  const PoseSignature& s = g_blackboard.pose;
  std::vector<std::int32_t> out = {s.active, s.kind};
  for (int i = 0; i < n; ++i) out.push_back(s.codes[static_cast<std::size_t>(i)]);
  return out;
}

TEST_F(PoseSetters, EachSetterWritesAndClearsOnItsCodes) {
  struct Case {
    void (*setter)();
    std::int32_t code;
    std::vector<std::int32_t> after;  // the signature after the code, from the start state
    bool handled;
  };
  const Case cases[] = {
      {setPoseLeftHand, 20, {1, 1, 30, 0}, true},
      {setPoseLeftHand, 24, {1, 1, 29, 30}, true},
      {setPoseLeftHand, 5, {1, 0, 0, 0}, true},
      {setPoseLeftHand, 30, {1, 0, 0, 0}, false},
      {setPoseRightHand, 20, {1, 1, 32, 0}, true},
      {setPoseRightHand, 24, {1, 1, 31, 32}, true},
      {setPoseRightHand, 29, {1, 0, 0, 0}, false},
      {setPoseBothHands, 20, {1, 2, 30, 32}, true},
      {setPoseBothHands, 24, {1, 4, 29, 30, 31, 32}, true},
      {setPoseLeftLeg, 28, {1, 3, 88, 89, 120}, true},
      {setPoseRightLeg, 28, {1, 3, 84, 85, 120}, true},
      {setPoseRightLeg, 24, {1, 4, 29, 30, 31, 32}, true},
      {setPoseWaist, 33, {1, 14, 29, 30, 31, 32, 33, 15, 16, 17, 18, 19, 20, 21, 22, 23}, true},
      {setPoseWaist, 20, {1, 0, 0}, false},
  };
  ConsoleCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    g_blackboard.reset();
    g_scripts.reset();
    g_scripts.objectScript.store(0, c.code);
    c.setter();
    EXPECT_EQ(signature(static_cast<int>(c.after.size()) - 2), c.after);
    EXPECT_EQ(g_scripts.objectCursor, c.handled ? 1 : 0);
    EXPECT_EQ(g_blackboard.stepSync, c.handled ? 1 : 0);
    EXPECT_EQ(g_blackboard.objectX, 500);
  }
}

TEST_F(PoseSetters, PartialClearsLeaveTheHigherSlots) {
  // 举左腿 (24, 25, 26), then 跨左腿 (28, 29, 30).
  for (std::int32_t code : {24, 25, 26}) g_scripts.objectScript.store(code - 24, code);
  for (int i = 0; i < 3; ++i) setPoseLeftLeg();
  EXPECT_EQ(signature(4), (std::vector<std::int32_t>{1, 4, 29, 30, 31, 32}));
  g_scripts.objectCursor = 0;
  for (std::int32_t code : {28, 29, 30}) g_scripts.objectScript.store(code - 28, code);
  for (int i = 0; i < 3; ++i) setPoseLeftLeg();
  EXPECT_EQ(signature(4), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 32}));
}

TEST_F(PoseSetters, TracesFollowEveryCallAndTheLeftHandSpendsItsBudget) {
  {
    ConsoleCapture console;
    g_scripts.objectScript.store(0, 5);  // not handled by either
    setPoseBothHands();
    setPoseRightLeg();
    EXPECT_EQ(console.take(), "双手-------双手----右腿---右腿-----右腿----");
  }
  ConsoleCapture quiet;
  // 摆 writes 20-23; the zeros behind keep the left hand acting in every round.
  g_scripts.reset();
  for (std::int32_t code : {20, 21, 22, 23}) g_scripts.objectScript.store(code - 20, code);
  for (int call = 0; call < 21; ++call) setPoseLeftHand();
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::setPoseLeftHand)], 0);
  EXPECT_EQ(g_scripts.objectCursor, 21);
  // Both hands at 25 spend the step and leave the flag.
  g_scripts.reset();
  g_scripts.objectScript.store(0, 25);
  g_blackboard.stepSync = 0;
  setPoseBothHands();
  EXPECT_EQ(g_blackboard.stepSync, 0);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::setPoseBothHands)], 19);
}

TEST_F(PoseSetters, TheWaistClearsTheBowOnlyWithTheFlagDown) {
  g_scripts.objectScript.store(0, 33);
  g_scripts.objectScript.store(1, 34);
  setPoseWaist();
  setPoseWaist();  // the flag is still 1 from 33: the bow stays
  EXPECT_EQ(signature(1), (std::vector<std::int32_t>{1, 14, 29}));
  g_scripts.objectCursor = 1;
  g_blackboard.stepSync = 0;
  setPoseWaist();
  EXPECT_EQ(signature(1), (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(g_blackboard.stepSync, 1);
}

}  // namespace
}  // namespace kesu::scene_test
