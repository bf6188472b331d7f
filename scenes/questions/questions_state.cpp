/*
 * Defines the one QuestionSceneState record that the question, quantity and money scenes share.
 */
#include "scenes/questions/questions_state.h"

namespace kesu {

QuestionSceneState g_questionScenes;

}  // namespace kesu
