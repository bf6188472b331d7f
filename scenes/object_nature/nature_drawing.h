// Drawing helpers of the object and nature scenes: the props they share (trees, the bent stick
// of the end code, the barred cross) drawn into the newest scene window with the XOR raster
// operation, and the frames of the pictures that move within one step.
#pragma once

#include <cstdint>
#include <functional>

#include "scenes/walk.h"

namespace kesu {

// The big tree (width 2.1, twig 0, knob 1.57) and the small tree (width 2.1) at (x, y).
void drawBigTreeAt(int x, int y);
void drawSmallTreeAt(int x, int y);
// The end mark of a run: the bent stick (width 1.57, angles 0.8 and 1.9) at (270, 700).
void drawEndStick();
// The barred cross (width 0.8) at (x, y).
void drawBarredCrossAt(int x, int y);
// The branching figure (width 1.67) at (x, y).
void drawBranchingFigureAt(int x, int y);

// One frame of a moving picture: `draw` at (x, y), a wait of `wait` counts (none for 0), `draw`
// again at the same point (erasing it). The point joins the step's frame list.
void playFrame(const std::function<void(int x, int y)>& draw, int x, int y, std::uint64_t wait = 0);
// A walk mover that draws with `draw` (the walk calls it twice per pace) and lists each pace once.
WalkMover framedMover(std::function<void(int x, int y)> draw);
// Starts the step's frame list afresh.
void startFrames();

}  // namespace kesu
