/*
 * Defines the one shared record of the figure scenes' own state.
 */
#include "scenes/figures/figures_state.h"

namespace kesu {

FigureSceneState g_figureScenes;

}  // namespace kesu
