// The giving scene of a pronoun subject: one step table that every giving member plays, and
// the table of members, which differ only in the constants below. A call plays one code of
// the subject script: walk to the object figure (1), stoop (2), reach (3), grasp (4), lift (5),
// clear (6), blink (7) and leave (8) the stand pose, hand over the carry walk (9), carry (10),
// give (11-14), acknowledge the eating steps (15-18, for the clause-style member), end steps
// (19, 20, 30), closing poses (31-33) and call over (61-64). The steps 3-10 act on the object
// scene's turn (stepSync) and are the person figure's shared steps (person_figure.h); the give
// and call steps wait on the flags of the receiver, partner and fruit scenes (the flag guards,
// person_figure.h).
#pragma once

#include <array>
#include <climits>
#include <cstdint>

#include "scenes/scene_ids.h"
#include "scenes/subject/subject_frame.h"
#include "scenes/subject/subject_geometry.h"

namespace kesu {

// A coordinate that is the subject's own (subjectX or subjectY) instead of a fixed value.
inline constexpr std::int32_t kAtSubject = INT32_MIN;

// Where a figure stands: each coordinate fixed or the subject's.
struct FigurePlace {
  std::int32_t x = kAtSubject, y = kAtSubject;
};

// Where code 12 stands the giving figure: at the giver's place G = (object2X + 4 stride,
// object2Y), 80 px right of the second figure, or at the subject's place.
enum class GivePlace : std::uint8_t { Giver, Subject };

struct GiveMember {
  SceneId id;
  HandledCodes handled;
  // Both: stepLength and walkStride 20, the walks take walkStride. StepLengthOnly: walkStride
  // is never written and the member takes stepLength wherever the others take the stride.
  WalkUnits walkUnits = WalkUnits::Both;
  bool walkerIsSubject = false;  // the frame puts the walker at the subject's place at every call
  double reachLeftUpperArm = 2.0;  // first angle of the left-hand chain of code 3
  double liftLeftUpperArm = 1.5;   // ... of codes 5 and 6
  bool stampsClockAt7 = true;      // code 7 takes the clock as the end of the action
  bool resetsSyncFloat = true;     // the object-sync resets also clear objectSyncFloat
  GivePlace code12Place = GivePlace::Giver;
  bool code14CallsOver = false;  // code 14 is the call over of code 64 (else: give at G)
  std::array<float, 2> callMarkWidths{0.5f, 0.2f};  // the dotted bars of the call over, first and second leg
  bool wishFaceAt62And64 = false;  // the figures of 62 and 64 widen the mouth by the wish flag (0.41 + wishFlag)
  bool code61HandPoints = false;   // code 61 publishes the hand points of the call (else: nothing)
  FlagGuard code63Guard = FlagGuard::C;
  bool code63HandPoints = true;  // code 63 publishes the hand points at the second figure
  bool yellowBlinkAt19 = false;  // code 19: on the object's turn, the yellow hold figure blinks twice at the object
  std::array<FigurePlace, 3> closingPlaces{};  // the standing figure of codes 31, 32, 33
  FigurePlace stillPlace{};        // the standing figure of the still picture (answer-still members)
};

// The member of `id` (a giving scene).
const GiveMember& giveMember(SceneId id);

// Plays one step of `member` (the scene step with the member's cases).
void runGiveScene(const GiveMember& member);

}  // namespace kesu
