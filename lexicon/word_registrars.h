// The registrars of the filled word maps (register<Tag>Handlers), one per FILLED row of the
// tag table; each stores its keys into its own map, once, on the map's first lookup.
#pragma once

#include "lexicon/tag_maps.h"

namespace kesu {

#define KESU_DECLARE_TAG_REGISTRAR(tag, Tag) void register##Tag##Handlers(HandlerMap& map);
KESU_WORD_TAGS(KESU_TAG_IGNORE, KESU_DECLARE_TAG_REGISTRAR, KESU_TAG_IGNORE)
#undef KESU_DECLARE_TAG_REGISTRAR

}  // namespace kesu
