// The fruit steps: what a fruit scene does with its fruit at one step code, shared by every
// scene that lays out, takes, carries, hands over or eats a fruit (the apple, orange and pear
// object scenes of the main and the embedded clause, the apple scenes of the moods).
//
// A fruit is one call of the scene's glyph routine (drawApple, drawOrange or drawPear) into the
// newest scene window with the XOR raster operation; "a fruit at P" is that glyph with width
// scale 6.0, body angle 0.0 and stalk angle 1.57 at P, and a second fruit at the same point
// erases it. The steps read and write the hand points, the recorded fruit points (FL, FR), the
// fruit row, the eat frames and the eat tables on the blackboard; the turn flags and the
// conditions of a step are left to the scene, which knows its own rule.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi.h"
#include "scenes/pacing.h"

namespace kesu {

// A fruit glyph routine.
using FruitGlyph = void (*)(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x,
                            int y, float bodyAngle, float stalkAngle);

inline constexpr float kFruitWidth = 6.0f;
inline constexpr float kFruitStalkAngle = 1.57f;

// The glyph with the given width and angles at (x, y).
void drawFruitGlyph(FruitGlyph glyph, float widthScale, float bodyAngle, float stalkAngle, int x, int y);
// A fruit at (x, y): width 6.0, angles 0.0 and 1.57.
void drawFruit(FruitGlyph glyph, int x, int y);
// The same fruit twice at (x, y): a flash that leaves nothing.
void flashFruit(FruitGlyph glyph, int x, int y);

// An apple at (x, y): width 6.0, angles 0.0 and 1.57.
void drawAppleAt(int x, int y);

// The fruit row on the table starts at (160, 760), its fruits 40 px apart (placeFruitRow).
void placeTableRow();
// The row on the table: `count` fruits at (fruitRowX + spacing * i, fruitRowY). Drawn a second
// time it erases the row.
void drawFruitRow(FruitGlyph glyph, int count, int spacing);

// Erases the held fruits: a fruit at FL and at FR (drawing them where none stands).
void eraseHeldFruit(FruitGlyph glyph);
// A fruit at the left hand point, recorded in FL, and one at the right hand point, recorded in FR.
void holdFruitAtHands(FruitGlyph glyph);
// Take (the row is erased and the fruits go to the hands): the row once more, a wait of
// `waitAfterRow` counts (none for 0), then holdFruitAtHands.
void takeFruit(FruitGlyph glyph, int count, int spacing, std::uint64_t waitAfterRow = 0);
// Lift: the held fruits follow the hands (eraseHeldFruit, then holdFruitAtHands).
void liftFruit(FruitGlyph glyph);
// Records the current hand points in FL and FR without drawing.
void recordHandPoints();

// The waits of one pass of a carried walk, in counts (0: no wait there): before the draw at
// the left hand point, between the two draws, after the right-hand draw, after the pass's
// flag update.
struct CarryPassWaits {
  std::uint64_t beforeLeft = 0, betweenHands = 0, afterRight = 0, afterFlag = 0;
};
struct CarryWaits {
  CarryPassWaits out, back;
  std::uint64_t beforeFinal = 0;  // before the last pair is erased
};

// The fruits carried in both hands along the walk the actor published (subjectX/Y, the leg
// range carryWalkFrom ... carryWalkTo and the stride carryWalkStride): the held fruits at FL and
// FR are erased; when `goesAhead`, every pass n of the course over the leg range (out, then
// back) puts the hand points of a walking figure whose hip stands at subjectX + 2 * stride * n
// into the blackboard's hand points and draws a fruit at each (every pair stays), the pass
// sets stepSync to 1, and after the course the last pair is erased and stepSync set to 1; in
// any case a fruit is then drawn at the right and at the left hand point. FL and FR keep their
// points.
void carryAlongWalk(FruitGlyph glyph, bool goesAhead, const CarryWaits& waits);

// The carry line: the fruit flashes along the path of the actor's carry, from the walker
// (walkerX, walkerY) toward the second target (object2X, object2Y) with the standard aim, in the
// blackboard's walkStride; at every pace the left hand point becomes the pace's point and a fruit
// is drawn there twice. The line's slope, directions and pace count go to the carried-thing set
// (carrySlope, carryDirX/Y, walkStepTotal); walkStepsDone is not written. A line that cannot be
// walked (no distance, no step length, a vertical aim) flashes nothing.
void carryLine(FruitGlyph glyph);

// The hand points of a carried walk at leg value `legValue` (the course's loop value), after
// `passCount` passes: the hip stands at subjectX + 2 * carryWalkStride * passCount, the left
// hand swings with the leg (upper arm 0.1 * legValue), the right hand keeps one pose (6 px
// lower).
struct CarryHands {
  int leftX = 0, leftY = 0, rightX = 0, rightY = 0;
};
CarryHands carryHandPoints(int legValue, int passCount);

// --- eating ---
// (The eat tables every eater and fruit fills are fillEatTables, blackboard.h.)

// The eat turn: open while eatFrameDrawn is 0 (the eater has drawn its pose).
bool eatTurnOpen();
// Hands the eat turn back to the eater (eatFrameDrawn := 1).
void closeEatTurn();
// The glyph at eat frame `frame` with width table entry `widthEntry` and angle entries `angleEntry`.
void drawEatGlyph(FruitGlyph glyph, int frame, int widthEntry, int angleEntry);
// The glyph with width entry `widthEntry` and angle entries `angleEntry` at (x, y).
void drawEatGlyphAt(FruitGlyph glyph, int widthEntry, int angleEntry, int x, int y);
// First bite: a fruit at the left hand point (erasing the held one), the tables filled, a wait
// of `waitAfterTables`, the glyph at eat frame 0 with entries (0; 0, 0) and again with (0; 1, 1):
// the two bodies cancel and the two stalks stay.
void eatFirstBite(FruitGlyph glyph, std::uint64_t waitAfterTables = 0);
// Second bite: the glyph (1; 2, 2) at eat frame 0, a wait, the same glyph again (erasing it), a
// wait, the glyph (2; 2, 2) at eat frame 1.
void eatSecondBite(FruitGlyph glyph, std::uint64_t waitAfterFirst, std::uint64_t waitBeforeLast);

}  // namespace kesu
