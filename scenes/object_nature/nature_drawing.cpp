/*
 * Wraps the glyph drawers so each prop is drawn with the blackboard's scene window and pen, the
 * shared scene device context and kSceneRop. playFrame and framedMover record each frame's point
 * in g_objectNatureScenes.frames, which startFrames empties first.
 */
#include "scenes/object_nature/nature_drawing.h"

#include <memory>

#include "common/shared_objects.h"
#include "platform/timing.h"
#include "scenes/pacing.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/object_nature/object_nature_state.h"
#include "scenes/scene_step.h"

namespace kesu {
namespace {

WindowHandle window() { return g_blackboard.sceneWindow; }
DcHandle dc() { return g_shared.sceneDc; }
const Pen& pen() { return g_blackboard.scenePen; }

}  // namespace

void drawBigTreeAt(int x, int y) { drawTree(window(), dc(), pen(), kSceneRop, 2.1f, x, y, 0.0f, 1.57f); }

void drawSmallTreeAt(int x, int y) { drawSmallTree(window(), dc(), pen(), kSceneRop, 2.1f, x, y); }

void drawEndStick() { drawBentStick(window(), dc(), pen(), kSceneRop, 1.57f, 270, 700, 0.8f, 1.9f); }

void drawBarredCrossAt(int x, int y) { drawBarredCross(window(), dc(), pen(), kSceneRop, 0.8f, x, y); }

void drawBranchingFigureAt(int x, int y) { drawBranchingFigure(window(), dc(), pen(), kSceneRop, 1.67f, x, y); }

void startFrames() { g_objectNatureScenes.frames.clear(); }

// The second draw at the same point undoes the first, so only the pushed point records the frame.
void playFrame(const std::function<void(int x, int y)>& draw, int x, int y, std::uint64_t wait) {
  g_objectNatureScenes.frames.push_back({x, y});
  draw(x, y);
  waitCounts(wait);
  draw(x, y);
}

WalkMover framedMover(std::function<void(int x, int y)> draw) {
  // The counter is shared between copies of the mover, and only calls 0, 2, 4… push, so each pace
  // drawn twice is listed once.
  auto calls = std::make_shared<int>(0);
  return [draw = std::move(draw), calls](int x, int y, int, int) {
    if ((*calls)++ % 2 == 0) g_objectNatureScenes.frames.push_back({x, y});
    draw(x, y);
  };
}

}  // namespace kesu
