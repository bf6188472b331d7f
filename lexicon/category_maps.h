// The category maps: 17 word maps that give a component word its meaning class
// (`CategoryText`), 6 phrase maps that give each collocation kind's phrases the combined
// class (`CombinedCategory`) they must carry to be correct, and the 8 action maps called
// after a correct collocation (and by the sentence solutions, for named persons).
//
// Every map is filled by its registrar on its first lookup and never changes afterwards.
// A word or phrase lookup that misses yields "NULL" and prints nothing; an action dispatch
// that misses prints "no function0:", the key and a line end.
#pragma once

#include <string_view>

#include "lexicon/category_vocabulary.h"
#include "state/handler_map.h"

namespace kesu {

// The text of a word or phrase that a map does not hold: one object, so its address is the
// same wherever it is compared.
inline constexpr char kCategoryNullChars[] = "NULL";
inline constexpr const char* g_categoryNullText = kCategoryNullChars;

// Sentence components, as the component digits of a word code carry them.
enum ComponentCode : int {
  kNoComponent = 0,
  kSubject = 1,
  kPredicate = 2,
  kObject = 3,
  kAttribute = 4,
  kAdverbial = 5,
  kComplement = 6,
};

// The six collocations that the system judges, in the order the main clause runs them.
enum class CollocationKind {
  kAttributeObject,
  kAttributeSubject,
  kAdverbialPredicate,
  kPredicateComplement,
  kSubjectPredicate,
  kPredicateObject,
};

// The caller's result slot of one lookup: every lookup stores its answer here before
// returning it.
struct CategoryResultSlot {
  const char* text = g_categoryNullText;
};

// A map from a bare word (or a phrase's words run together) to the handler of its text.
class CategoryMap : public LazyKeyMap<CategoryMap, const CategoryHandler*> {
 public:
  using LazyKeyMap::LazyKeyMap;

  // Fills the map on first use, then yields the key's text (an echo handler prints it and a
  // line end first) or "NULL". Never throws: a map whose registrar fails answers "NULL" and
  // tries again on the next lookup.
  const char* lookup(std::string_view key);
  const char* lookup(CategoryResultSlot& slot, std::string_view key) { return slot.text = lookup(key); }
};

// One store of a category registrar: a key and the handler of its text.
struct CategoryRow {
  const char* key;
  const CategoryHandler* handler;
};

// The word maps (component, tag class) and the phrase maps (collocation kind). Each row
// gives the map object g_<name>CategoryMap / g_<name>PhraseCategoryMap, its registrar
// register<Name>Categories / register<Name>PhraseCategories and its lookup
// categoryOf<Name> / phraseCategoryOf<Name>.
#define KESU_WORD_CATEGORY_MAPS(X)                                                                  \
  X(subjectNoun, SubjectNoun) X(subjectPronoun, SubjectPronoun) X(subjectVerb, SubjectVerb)         \
  X(subjectAdjective, SubjectAdjective) X(subjectOther, SubjectOther) X(objectNoun, ObjectNoun)     \
  X(objectPronoun, ObjectPronoun) X(objectOther, ObjectOther) X(predicateVerb, PredicateVerb)       \
  X(predicateAdjective, PredicateAdjective) X(predicateOther, PredicateOther)                       \
  X(attributeAdjective, AttributeAdjective) X(attributeOther, AttributeOther)                       \
  X(adverbialAdverb, AdverbialAdverb) X(adverbialOther, AdverbialOther)                             \
  X(complementVerbAdjective, ComplementVerbAdjective) X(complementOther, ComplementOther)

#define KESU_PHRASE_CATEGORY_MAPS(X)                                                           \
  X(attributeObject, AttributeObject) X(attributeSubject, AttributeSubject)                    \
  X(adverbialPredicate, AdverbialPredicate) X(predicateComplement, PredicateComplement)        \
  X(subjectPredicate, SubjectPredicate) X(predicateObject, PredicateObject)

// The action maps: g_<name>ActionMap, register<Name>Actions, dispatch<Name>Action.
#define KESU_ACTION_MAPS(X)                                                                     \
  X(predicateObject, PredicateObject) X(predicateComplement, PredicateComplement)               \
  X(adverbialPredicate, AdverbialPredicate) X(attributeObjectSlot, AttributeObjectSlot)         \
  X(attributeSubjectSlot, AttributeSubjectSlot) X(adverbialPredicateSlot, AdverbialPredicateSlot) \
  X(predicateComplementSlot, PredicateComplementSlot) X(namedPerson, NamedPerson)

// One category map and its two lookups (the second also writes the caller's result slot).
#define KESU_DECLARE_CATEGORY_MAP(MAP, LOOKUP) \
  extern CategoryMap MAP;                      \
  const char* LOOKUP(std::string_view key);    \
  const char* LOOKUP(CategoryResultSlot& slot, std::string_view key);
#define KESU_DECLARE_WORD_CATEGORY_MAP(name, Name) KESU_DECLARE_CATEGORY_MAP(g_##name##CategoryMap, categoryOf##Name)
#define KESU_DECLARE_PHRASE_CATEGORY_MAP(name, Name) \
  KESU_DECLARE_CATEGORY_MAP(g_##name##PhraseCategoryMap, phraseCategoryOf##Name)
KESU_WORD_CATEGORY_MAPS(KESU_DECLARE_WORD_CATEGORY_MAP)
KESU_PHRASE_CATEGORY_MAPS(KESU_DECLARE_PHRASE_CATEGORY_MAP)
#undef KESU_DECLARE_PHRASE_CATEGORY_MAP
#undef KESU_DECLARE_WORD_CATEGORY_MAP
#undef KESU_DECLARE_CATEGORY_MAP

#define KESU_DECLARE_ACTION_MAP(name, Name) \
  extern HandlerMap g_##name##ActionMap;    \
  void dispatch##Name##Action(std::string_view key);
KESU_ACTION_MAPS(KESU_DECLARE_ACTION_MAP)
#undef KESU_DECLARE_ACTION_MAP

// The word lookup that the word loop uses for a word of `component` whose tag has the class
// letter `tagClass` (the first letter of its tag): subject n/v/r/a/other, object n/r/other,
// predicate v/a/other, attribute a/other, adverbial d/other, complement v or a/other.
// nullptr for kNoComponent and codes outside 1-6.
using WordCategoryLookup = const char* (*)(std::string_view word);
WordCategoryLookup wordCategoryLookupFor(int component, std::string_view tagClass);

// The phrase lookup of a collocation kind.
using PhraseCategoryLookup = const char* (*)(std::string_view candidate);
PhraseCategoryLookup phraseCategoryLookupFor(CollocationKind kind);

}  // namespace kesu
