/*
 * Defines every category map with its two lookups, and every action map with its dispatcher, by
 * expanding the header's lists; each map is a global built from a label and its registrar. A
 * lookup fills its map if needed, finds the key and returns the handler's text, or else the shared
 * "NULL" pointer, so callers can compare results by address. wordCategoryLookupFor picks a lookup
 * by component and tag class, and phraseCategoryLookupFor picks one by collocation kind.
 * categoryVocabulary exposes 80 category handlers as one read-only list.
 */
#include "lexicon/category_maps.h"

#include <array>

#include "common/console.h"
#include "lexicon/category_registrars.h"

namespace kesu {

const char* CategoryMap::lookup(std::string_view key) {
  try {
    // A failure while filling is swallowed here, so no exception ever leaves a lookup; that call
    // answers "NULL".
    ensureFilled();
  } catch (...) {
    return g_categoryNullText;
  }
  const CategoryHandler* const* found = find(key);
  // A stored null handler is treated like an absent key.
  if (found == nullptr || *found == nullptr) return g_categoryNullText;
  const CategoryHandler& handler = **found;
  // Echo handlers print their text and a line end before answering; the flush makes the line
  // appear at once.
  if (handler.echo) {
    consoleWriteLine(handler.text);
    consoleFlush();
  }
  return handler.text;
}

void addCategoryRows(CategoryMap& map, std::span<const CategoryRow> rows) {
  // Rows are added in the order the registrar lists them.
  for (const CategoryRow& row : rows) map.add(row.key, row.handler);
}

// One category map, named LABEL and filled by REGISTRAR on first use, and its two lookups.
#define KESU_DEFINE_CATEGORY_MAP(MAP, LOOKUP, LABEL, REGISTRAR)                                   \
  CategoryMap MAP(LABEL, REGISTRAR);                                                              \
  const char* LOOKUP(std::string_view key) { return MAP.lookup(key); }                            \
  const char* LOOKUP(CategoryResultSlot& slot, std::string_view key) { return MAP.lookup(slot, key); }
// Example: X(subjectNoun, SubjectNoun) yields g_subjectNounCategoryMap labelled "subjectNoun",
// filled by registerSubjectNounCategories and read through categoryOfSubjectNoun.
#define KESU_DEFINE_WORD_CATEGORY_MAP(name, Name) \
  KESU_DEFINE_CATEGORY_MAP(g_##name##CategoryMap, categoryOf##Name, #name, register##Name##Categories)
// Phrase maps take their list name as the label, e.g. "attributeObject" for
// g_attributeObjectPhraseCategoryMap, which registerAttributeObjectPhraseCategories fills.
#define KESU_DEFINE_PHRASE_CATEGORY_MAP(name, Name)                                      \
  KESU_DEFINE_CATEGORY_MAP(g_##name##PhraseCategoryMap, phraseCategoryOf##Name, #name, \
                           register##Name##PhraseCategories)
// Expanding the two lists defines 17 word maps and 6 phrase maps. The action maps below are built
// the same way, and their dispatchers pass the key on to HandlerMap::dispatch.
KESU_WORD_CATEGORY_MAPS(KESU_DEFINE_WORD_CATEGORY_MAP)
KESU_PHRASE_CATEGORY_MAPS(KESU_DEFINE_PHRASE_CATEGORY_MAP)
#undef KESU_DEFINE_PHRASE_CATEGORY_MAP
#undef KESU_DEFINE_WORD_CATEGORY_MAP
#undef KESU_DEFINE_CATEGORY_MAP

#define KESU_DEFINE_ACTION_MAP(name, Name)                          \
  HandlerMap g_##name##ActionMap(#name, register##Name##Actions);   \
  void dispatch##Name##Action(std::string_view key) { g_##name##ActionMap.dispatch(key); }
KESU_ACTION_MAPS(KESU_DEFINE_ACTION_MAP)
#undef KESU_DEFINE_ACTION_MAP

WordCategoryLookup wordCategoryLookupFor(int component, std::string_view tagClass) {
  // The tag class is compared as a whole string, so only an exact one-letter class picks a
  // specific map. Example: an object word tagged "nr" has class "n" and uses categoryOfObjectNoun,
  // while one tagged "v" falls to categoryOfObjectOther.
  switch (component) {
    case kSubject:
      if (tagClass == "n") return categoryOfSubjectNoun;
      if (tagClass == "v") return categoryOfSubjectVerb;
      if (tagClass == "r") return categoryOfSubjectPronoun;
      if (tagClass == "a") return categoryOfSubjectAdjective;
      return categoryOfSubjectOther;
    case kObject:
      if (tagClass == "n") return categoryOfObjectNoun;
      if (tagClass == "r") return categoryOfObjectPronoun;
      return categoryOfObjectOther;
    case kPredicate:
      if (tagClass == "v") return categoryOfPredicateVerb;
      if (tagClass == "a") return categoryOfPredicateAdjective;
      return categoryOfPredicateOther;
    case kAttribute:
      if (tagClass == "a") return categoryOfAttributeAdjective;
      return categoryOfAttributeOther;
    case kAdverbial:
      if (tagClass == "d") return categoryOfAdverbialAdverb;
      return categoryOfAdverbialOther;
    case kComplement:
      if (tagClass == "v" || tagClass == "a") return categoryOfComplementVerbAdjective;
      return categoryOfComplementOther;
    // Only kNoComponent and codes outside 1-6 reach here; fileWordInSlot passes only the six codes
    // of its filing table.
    default:
      return nullptr;
  }
}

PhraseCategoryLookup phraseCategoryLookupFor(CollocationKind kind) {
  switch (kind) {
    case CollocationKind::kAttributeObject: return phraseCategoryOfAttributeObject;
    case CollocationKind::kAttributeSubject: return phraseCategoryOfAttributeSubject;
    case CollocationKind::kAdverbialPredicate: return phraseCategoryOfAdverbialPredicate;
    case CollocationKind::kPredicateComplement: return phraseCategoryOfPredicateComplement;
    case CollocationKind::kSubjectPredicate: return phraseCategoryOfSubjectPredicate;
    case CollocationKind::kPredicateObject: return phraseCategoryOfPredicateObject;
  }
  // Reached only with a value outside the six enumerators, which then gets the attribute-object
  // lookup.
  return phraseCategoryOfAttributeObject;
}

namespace {
// The element count is fixed at 80; fewer initializers would leave null pointers at the end rather
// than fail to compile.
constexpr std::array<const CategoryHandler*, 80> kVocabulary{
    &yieldFruitClass,     &echoVegetableClass,   &echoHerbaceousPlant,  &echoFruitTreeClass,
    &echoVehicleClass,    &echoMotorVehicle,     &echoAnimalCart,       &yieldHumanClass,
    &yieldSeasonClass,    &yieldCurrencyClass,   &yieldAnimalClass,     &yieldSprite,
    &yieldSuppliesClass,  &yieldFileClass,       &yieldModelClass,      &yieldMusic,
    &yieldAnimal,         &yieldPronoun,         &yieldActionVerb,      &yieldExistenceChange,
    &yieldMentalVerb,     &yieldDirectionalVerb, &yieldCausativeVerb,   &yieldModalVerb,
    &yieldQualityClass,   &echoQualityClass,     &echoStateClass,       &yieldStateClass,
    &yieldVerbalNoun,     &yieldXClass,          &echoXClass,           &echoX,
    &echoTrafficClass,    &yieldPlaceClass,      &yieldMachineClass,    &yieldThingClass,
    &yieldRankClass,      &yieldQuestionNoun,    &yieldScopeClass,      &yieldAction,
    &yieldHead,           &yieldSongClass,       &yieldVideo,           &yieldFile,
    &yieldGame,           &yieldArtClass,        &yieldQuestionWord,    &yieldMeasureWord,
    &yieldActionVerbActionVerb, &yieldJudgementWord, &yieldColorClass,  &yieldQuantityClass,
    &yieldQuestionWordClass, &yieldParticleClass, &yieldNoun,           &yieldNumeral,
    &yieldMusicClass,     &yieldDegreeAdverb,    &yieldScopeAdverb,     &yieldPolarityAdverb,
    &yieldMannerAdverb,   &yieldMoodAdverb,      &yieldPlaceAdverb,     &yieldTimeAdverb,
    &yieldQuantityNoun,   &yieldResult,          &yieldDegreeClass,     &yieldModalAdverb,
    &yieldLocalityWord,   &yieldPreposition,     &yieldTimePlace,       &yieldSubstanceClass,
    &yieldTimeClass,      &yieldDegree,          &yieldState,           &yieldDirection,
    &yieldQuantity,       &yieldTime,            &yieldPossibility,     &yieldLocality,
};
}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const CategoryHandler* const> categoryVocabulary() { return kVocabulary; }

}  // namespace kesu
