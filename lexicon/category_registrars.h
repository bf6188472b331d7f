// The registrars of the category, phrase and action maps; each stores its keys into its own
// map, once, on the map's first lookup.
#pragma once

#include <span>

#include "lexicon/category_maps.h"

namespace kesu {

#define KESU_DECLARE_CATEGORY_REGISTRAR(name, Name) void register##Name##Categories(CategoryMap& map);
KESU_WORD_CATEGORY_MAPS(KESU_DECLARE_CATEGORY_REGISTRAR)
#undef KESU_DECLARE_CATEGORY_REGISTRAR

#define KESU_DECLARE_PHRASE_REGISTRAR(name, Name) void register##Name##PhraseCategories(CategoryMap& map);
KESU_PHRASE_CATEGORY_MAPS(KESU_DECLARE_PHRASE_REGISTRAR)
#undef KESU_DECLARE_PHRASE_REGISTRAR

#define KESU_DECLARE_ACTION_REGISTRAR(name, Name) void register##Name##Actions(HandlerMap& map);
KESU_ACTION_MAPS(KESU_DECLARE_ACTION_REGISTRAR)
#undef KESU_DECLARE_ACTION_REGISTRAR

// Stores the rows in their order.
void addCategoryRows(CategoryMap& map, std::span<const CategoryRow> rows);

}  // namespace kesu
