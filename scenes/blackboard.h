// The scene blackboard: the process-wide values that the scenes share with each other and
// with the driver. Scenes run one after another on the program's one thread and meet only
// through these values: places of the figures, the numbers of the last walks, hand points,
// hand-over flags, the counters shown on screen, the pose signature, the OpenGL read-back and
// the step budgets. Nothing here is reset between sentences; reset() is the state at
// program start.
//
// Kept elsewhere: the newest scene context, the position texts and fields and the scene file
// object (g_shared), the action scripts and cursors and the want and wish flags (g_scripts),
// the counting switches set by the particle 了 and the numeral (g_lexicon), the sentence
// number (g_run).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/gdi.h"
#include "scenes/scene_ids.h"

namespace kesu {

// The read buffers of one position file (the subject file or the object file), shared by
// every scene that reads that file. The text itself and the field handed to the number
// conversion are kept with the shared objects (g_shared).
struct PositionBuffers {
  std::string raw;                          // the bytes of the last read (at most 1000)
  std::string chars;                        // working copy of the text that is parsed (at most 199 bytes)
  std::string piece;                        // the characters of one number while it is cut out
  std::array<std::int32_t, 200> values{};   // the parsed numbers; kept until a parse overwrites them
};

// The request of the body-action scene (see pose_signature.h).
struct PoseSignature {
  std::int32_t active = 1;  // 1 at start, with kind 0: nothing is requested
  std::int32_t kind = 0;
  std::array<std::int32_t, 20> codes{};  // codes[0] is the first joint code
};

struct SceneBlackboard {
  // --- the newest scene window ---
  WindowHandle sceneWindow = WindowHandle::Null;
  Pen scenePen{};                     // the pen the newest scene that makes one made
  std::string speechSyncText;         // the decimal text last written to the speech-sync file

  // --- position files ---
  PositionBuffers subjectPosition;
  PositionBuffers objectPosition;

  // --- places (window pixels, y downward) ---
  std::int32_t subjectX = 0, subjectY = 0;  // main-clause (and clause-1) actor
  std::int32_t clause2SubjectX = 0, clause2SubjectY = 0;
  std::int32_t clause3SubjectX = 0, clause3SubjectY = 0;
  std::int32_t objectX = 0, objectY = 0;  // the object figure, target of the actor walks
  std::int32_t object2X = 0, object2Y = 0;
  std::int32_t object3X = 0, object3Y = 0;
  std::int32_t walkerX = 0, walkerY = 0;  // where the walking figure stands
  std::int32_t clause3WalkerX = 0, clause3WalkerY = 0;
  std::int32_t fallbackTargetX = 0, fallbackTargetY = 0;  // (600, 700) once a scene needs it
  std::int32_t carryTargetX = 0, carryTargetY = 0;

  // --- walks ---
  std::int32_t stepLength = 0;  // step of the aim and of the step count (the scenes set 20)
  std::int32_t walkStride = 0;  // stride of one pace
  float walkSlope = 0;          // figure walks
  std::int32_t walkDirX = 0, walkDirY = 0;
  std::int32_t walkStepTotal = 0;
  std::int32_t walkStepsDone = 0;
  float carrySlope = 0;  // things carried along a path
  std::int32_t carryDirX = 0, carryDirY = 0;
  float receiverWalkSlope = 0;  // receiver figures
  std::int32_t receiverWalkDirX = 0, receiverWalkDirY = 0;
  std::int32_t receiverWalkStepTotal = 0;
  std::int32_t carryWalkFrom = 0, carryWalkTo = 0;  // the last carry walk, replayed by object scenes
  float carryWalkStride = 0;

  // --- hand and thing points ---
  std::int32_t leftHandX = 0, leftHandY = 0;
  std::int32_t rightHandX = 0, rightHandY = 0;
  std::array<std::int32_t, 2> targetHandX{}, targetHandY{};
  std::array<std::int32_t, 2> heldObjectX{}, heldObjectY{};
  std::int32_t putDownX = 0, putDownY = 0;
  std::int32_t receivedObjectX = 0, receivedObjectY = 0;  // where a given thing is once its receiver has it
  std::int32_t fruitLeftX = 0, fruitLeftY = 0, fruitRightX = 0, fruitRightY = 0;
  std::int32_t fruitRowX = 0, fruitRowY = 0, fruitRowSpacing = 0;
  std::array<std::int32_t, 2> eatFrameX{}, eatFrameY{};
  std::array<std::int32_t, 2> receiverForearmX{}, receiverForearmY{};
  std::array<std::int32_t, 3> eatFrameWidth{}, eatFrameAngle{}, eatFrameStalkAngle{};

  // --- hand-over flags (0 or 1) ---
  std::int32_t stepSync = 0;
  std::int32_t receiverReady = 0;
  std::int32_t partnerReady = 0;
  std::int32_t fruitReady = 0;
  std::int32_t eatFrameDrawn = 0;
  std::int32_t glPartnerDone = 0;
  std::int32_t discPartnerDone = 0;
  std::int32_t partnerRedrawMode = 1;
  std::int32_t alsoStepClause2 = 0;
  std::int32_t objectSync = 0;
  std::int32_t objectSyncBase = 0;    // never written
  std::int32_t objectSyncFactor = 9;  // never written
  float objectSyncFloat = 0;
  std::int32_t fruitSyncBase = 0;  // never written
  std::int32_t fruitSyncValue = 0;

  // --- counters on screen and still pictures ---
  std::int32_t actionCount = 0;       // acted steps counted over the whole run
  std::int32_t actionStartClock = 0;  // clock at the start of the timed action
  std::int32_t actionLastClock = 0;   // clock at its last stamp
  std::int32_t answerStillMode = 0;   // set by the question answering: subject scenes show a still figure
  std::int32_t subjectAnswerMode = 0;
  std::int32_t objectAnswerMode = 0;
  std::int32_t faceWidthFlag = 0;
  // The robot's refusal to harm a person, read by the question answering: it counts as shown
  // only while the marks hold exactly 123456789, 99999999 and 999. Never cleared.
  std::int32_t harmMark1 = 0, harmMark2 = 0, harmMark3 = 0;
  // The texts of the labels, shared by the labels of one group (labels.h).
  std::string countLabelText, elapsedLabelText, levelLabelText, wordLabelText;

  // --- the body-action request ---
  PoseSignature pose;

  // --- OpenGL ---
  std::array<double, 16> glModelviewMatrix{}, glProjectionMatrix{};
  std::array<std::int32_t, 4> glViewport{};
  float objectWinX = 0, objectWinY = 0, objectDepth = 0;
  double posXb = 0, posYb = 0, posZb = 0;
  float subjectWinX = 0, subjectWinY = 0, subjectWinZ = 0;
  double posX0 = 0, posY0 = 0, posZ0 = 0;
  // The paper-tube man's right hand (the right wrist of his pose); the objects he holds are
  // drawn there.
  float paperManHandX = 0, paperManHandY = 0, paperManHandZ = 0;
  float modelSpinAngle = 0;     // degrees; the spinning sphere and the cylinder figure
  float squareAngle = 0;        // degrees; the spinning square
  std::int32_t rotationStopped = 0;  // while 0 the spinning sphere turns
  float pictureAngle = 0;       // degrees; the picture wall
  std::int32_t pictureTexture = 0, secondTexture = 0;
  GlContextHandle glContext = GlContextHandle::Null;  // never assigned; passed on by the idle callback
  // The picture wall drawer (drawTexturedWall); the idle callback draws through it.
  int (*texturedWall)(WindowHandle window, DcHandle dc, GlContextHandle context, int texture, int secondTexture,
                      float angle) = nullptr;

  // --- step budgets, one per scene ---
  std::array<std::int32_t, kSceneCount> budgets{};

  SceneBlackboard();
  // Back to the state at program start.
  void reset();
};

extern SceneBlackboard g_blackboard;

// The object hand-over reset: objectSyncFloat := 0; objectSync := objectSyncBase x
// objectSyncFactor (0 x 9 in every run). With `keepFloat` only objectSync goes back to its rest
// value and objectSyncFloat is left as it is.
void resetObjectSync(bool keepFloat = false);

// The object scene's hand-over test: the step flag down (the person scene has taken the last
// turn) and objectSync at its rest value.
bool handOverPasses();

// The same reset when a person scene ends its hand action: also stepSync := 0.
void resetObjectSyncAndTurn(bool keepFloat = false);

// The step flag between a person scene and the object scene opposite it. The object scene
// raises it when it has acted (stepSync := 1 when it is 0); the person scene takes that turn
// (stepSync := 0 when it is 1) and learns whether it was there.
void raiseStepSync();
bool takeStepSync();

// The walk preset of the scenes whose walker starts where the subject stands: stepLength := 20,
// walker point := subject point.
void startWalkerAtSubject();

// The standing point after the paces of the last walk of any scene, counted from the walker
// without the walk's direction (a stride toward -x carries its sign): subjectX := walkerX +
// 2 * stride * walkStepsDone, subjectY := walkerY.
void standSubjectAtPaceEnd(std::int32_t stride);

// The carry walk that the object scenes replay with the thing in hand: from pace 8 up to the
// step total of the walk made last, with the stride `stride`.
void publishCarryWalk(std::int32_t stride);

// The hand points of a standing figure whose hip is at (x, y) (standingFigureHandPoints): the
// left and the right hand point; with `alsoHandOverPoints` also the target hand (the left
// point) and both held-object points (the right point), where the receiver takes the thing.
void placeStandingHands(double x, double y, bool alsoHandOverPoints = false);
// The hand points of a figure handing a thing over, each from a standing figure at the given x
// (standingFigureHandPoints, all at height y): the left hand from the one at `leftX`, the right
// hand from the one at `rightX`, the target hand and the first held point from the one at
// `handOverX`, the second held point from the one at `secondX`.
void placeHandOverPoints(double leftX, double rightX, double handOverX, double secondX, double y);

// The eat tables as every eater and fruit sets them: the fruit's widths 6, 3, 2, body angles
// 0, 0, 0 and stalk angles 1, 0, 0 at its three stages.
void fillEatTables();
// The eat frames of a person eating with its hip at (x, y): where the first stroke of the
// right hand ends for the right upper arm at 0.41, the hand at 4.07 and the forearm at 3.2
// (frame 0, the fruit at the mouth) or 2.1 (frame 1, at the chest), without the glyph offset;
// then the eat tables.
void placeEatFrames(std::int32_t x, std::int32_t y);

// The fruit row starts at (x, y), its fruits 40 px apart.
void placeFruitRow(std::int32_t x, std::int32_t y);

}  // namespace kesu
