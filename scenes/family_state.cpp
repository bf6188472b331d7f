/*
 * kFamilies is a compile-time table with one entry per family. Each entry holds function pointers
 * made by familyStateOf that forward to that family's global record. The two loops call reset or
 * endSentence on each entry in table order.
 */
#include "scenes/family_state.h"

#include "scenes/body_action/body_action_state.h"
#include "scenes/clause_actor/clause_actor_state.h"
#include "scenes/figures/figures_state.h"
#include "scenes/media/media_state.h"
#include "scenes/object_nature/object_nature_state.h"
#include "scenes/questions/questions_state.h"
#include "scenes/subject/subject_state.h"
#include "scenes/three_d/three_d_state.h"

namespace kesu {
namespace {

constexpr SceneFamilyState kFamilies[] = {
    familyStateOf<g_subjectScenes>("subject"),
    familyStateOf<g_clauseActorScenes>("clause_actor"),
    familyStateOf<g_figureScenes>("figures"),
    familyStateOf<g_questionScenes>("questions"),
    familyStateOf<g_objectNatureScenes>("object_nature"),
    familyStateOf<g_bodyActionScenes>("body_action"),
    familyStateOf<g_threeDScenes>("three_d"),
    familyStateOf<g_mediaScenes>("media"),
};

}  // namespace

std::span<const SceneFamilyState> sceneFamilyStates() { return kFamilies; }

void resetSceneFamilies(std::span<const SceneFamilyState> families) {
  for (const SceneFamilyState& f : families) f.reset();
}

// afterFirstSentence is passed unchanged to every record. An empty span calls nothing.
void endSentenceOfSceneFamilies(bool afterFirstSentence, std::span<const SceneFamilyState> families) {
  for (const SceneFamilyState& f : families) f.endSentence(afterFirstSentence);
}

}  // namespace kesu
