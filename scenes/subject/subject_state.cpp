/*
 * Defines the global subject-scene record, which keeps no values between scene calls.
 */
#include "scenes/subject/subject_state.h"

namespace kesu {

SubjectSceneState g_subjectScenes;

}  // namespace kesu
