// The scene handlers that the word maps lead to, one entry point per scene. A call plays one
// step of the scene (one animation phase) and returns. Each scene family declares its entry
// points in its own folder; this header gathers them for the word maps.
#pragma once

#include "scenes/body_action/body_action_entries.h"
#include "scenes/clause_actor/clause_actor_entries.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/media/media_entries.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/subject/subject_entries.h"
#include "scenes/three_d/three_d_entries.h"

namespace kesu {

// Verb-class map vn: 所见 as main-clause subject ("所见_ss00100000vn").
void sceneSeen00100000();

}  // namespace kesu
