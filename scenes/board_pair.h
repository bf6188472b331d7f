// Two coordinates of the scene blackboard that belong together (a figure's standing point, a
// role position, a stand point), named once so that a table of scene members can say which
// pair a member reads or writes.
#pragma once

#include <cstdint>

#include "scenes/blackboard.h"

namespace kesu {

struct BoardPair {
  std::int32_t SceneBlackboard::*x = nullptr;
  std::int32_t SceneBlackboard::*y = nullptr;
  std::int32_t getX() const { return g_blackboard.*x; }
  std::int32_t getY() const { return g_blackboard.*y; }
  void set(std::int32_t px, std::int32_t py) const {
    g_blackboard.*x = px;
    g_blackboard.*y = py;
  }
  std::int32_t& bx() const { return g_blackboard.*x; }
  std::int32_t& by() const { return g_blackboard.*y; }
  bool isZero() const { return bx() == 0 && by() == 0; }
};

inline constexpr BoardPair kSubjectPair{&SceneBlackboard::subjectX, &SceneBlackboard::subjectY};
inline constexpr BoardPair kClause2SubjectPair{&SceneBlackboard::clause2SubjectX, &SceneBlackboard::clause2SubjectY};
inline constexpr BoardPair kClause3SubjectPair{&SceneBlackboard::clause3SubjectX, &SceneBlackboard::clause3SubjectY};
inline constexpr BoardPair kObjectPair{&SceneBlackboard::objectX, &SceneBlackboard::objectY};
inline constexpr BoardPair kObject2Pair{&SceneBlackboard::object2X, &SceneBlackboard::object2Y};
inline constexpr BoardPair kObject3Pair{&SceneBlackboard::object3X, &SceneBlackboard::object3Y};
inline constexpr BoardPair kWalkerPair{&SceneBlackboard::walkerX, &SceneBlackboard::walkerY};
inline constexpr BoardPair kClause3WalkerPair{&SceneBlackboard::clause3WalkerX, &SceneBlackboard::clause3WalkerY};
inline constexpr BoardPair kPutDownPair{&SceneBlackboard::putDownX, &SceneBlackboard::putDownY};
inline constexpr BoardPair kCarryTargetPair{&SceneBlackboard::carryTargetX, &SceneBlackboard::carryTargetY};

}  // namespace kesu
