/*
 * Expands KESU_WORD_TAGS three times. The first defines the map object of each FILLED and EMPTY
 * row, since the verb maps are defined with their registrars. The second defines one
 * dispatch<Tag>Word per row. The third builds the tag table that handlerMapForTag scans.
 */
#include "lexicon/tag_maps.h"

#include <array>

#include "lexicon/word_registrars.h"

namespace kesu {

#define KESU_DEFINE_FILLED_MAP(tag, Tag) HandlerMap g_##tag##HandlerMap(#tag, register##Tag##Handlers);
// An EMPTY map has no registrar, so its first lookup only marks it filled and every token misses.
#define KESU_DEFINE_EMPTY_MAP(tag, Tag) HandlerMap g_##tag##HandlerMap(#tag);
KESU_WORD_TAGS(KESU_TAG_IGNORE, KESU_DEFINE_FILLED_MAP, KESU_DEFINE_EMPTY_MAP)
#undef KESU_DEFINE_FILLED_MAP
#undef KESU_DEFINE_EMPTY_MAP

#define KESU_DEFINE_TAG_DISPATCH(tag, Tag) \
  void dispatch##Tag##Word(std::string_view token) { g_##tag##HandlerMap.dispatch(token); }
KESU_WORD_TAGS(KESU_DEFINE_TAG_DISPATCH, KESU_DEFINE_TAG_DISPATCH, KESU_DEFINE_TAG_DISPATCH)
#undef KESU_DEFINE_TAG_DISPATCH

namespace {

#define KESU_TAG_ROW(tag, Tag) TagMapEntry{#tag, &g_##tag##HandlerMap},
constexpr std::array kTagMaps{KESU_WORD_TAGS(KESU_TAG_ROW, KESU_TAG_ROW, KESU_TAG_ROW)};
#undef KESU_TAG_ROW
// A row added to KESU_WORD_TAGS must also raise kWordTagCount, or compilation stops here.
static_assert(kTagMaps.size() == kWordTagCount);

}  // namespace

std::span<const TagMapEntry> tagMapTable() { return kTagMaps; }

// This is a linear, case-sensitive scan over the rows, so "URL" matches but "url" does not.
HandlerMap* handlerMapForTag(std::string_view tag) {
  for (const TagMapEntry& entry : kTagMaps)
    if (tag == entry.tag) return entry.map;
  return nullptr;
}

void dispatchWordByTag(std::string_view tag, std::string_view token) {
  if (HandlerMap* map = handlerMapForTag(tag)) {
    map->dispatch(token);
  } else {
    // An unknown tag prints the same miss line as an unknown token, so the output cannot tell the
    // two cases apart.
    printMissLine(token);
  }
}

}  // namespace kesu
