// The word dispatch maps: one handler map per part-of-speech tag (the tags of the tag table
// and the key group "adj"), 97 in all, from a whole annotated token (word, "_ss", eight code
// digits and tag, without the closing "$") to its handler. Each map is filled by its
// registrar on its first lookup; a token that is not a key prints "no function0:", the token
// and a line end.
#pragma once

#include <span>
#include <string_view>

#include "lexicon/verb_maps.h"
#include "state/handler_map.h"

namespace kesu {

// The one table of the word maps, in the order the maps are built. Each row names the tag
// and its capitalised form (for dispatch<Tag>Word). VERB rows are the verb maps (declared
// in verb_maps.h, filled with the verb scripts); FILLED rows have a registrar
// register<Tag>Handlers; EMPTY rows hold no key, so every lookup misses.
#define KESU_WORD_TAGS(VERB, FILLED, EMPTY)                                                     \
  VERB(v, V) VERB(vd, Vd) VERB(vn, Vn) VERB(vshi, Vshi) VERB(vyou, Vyou) VERB(vf, Vf)           \
  VERB(vx, Vx) VERB(vi, Vi) VERB(vl, Vl) VERB(vg, Vg)                                           \
  FILLED(r, R) FILLED(rr, Rr) FILLED(rz, Rz) FILLED(rzt, Rzt) FILLED(rzs, Rzs) FILLED(rzv, Rzv) \
  FILLED(ry, Ry) FILLED(ryt, Ryt) FILLED(rys, Rys) FILLED(ryv, Ryv) FILLED(rg, Rg)              \
  FILLED(n, N) EMPTY(nr, Nr) EMPTY(nr1, Nr1) EMPTY(nr2, Nr2) EMPTY(nrj, Nrj) EMPTY(nrf, Nrf)    \
  EMPTY(ns, Ns) EMPTY(nsf, Nsf) EMPTY(nt, Nt) EMPTY(nz, Nz) EMPTY(nl, Nl) EMPTY(ng, Ng)         \
  EMPTY(nw, Nw)                                                                                 \
  FILLED(t, T) EMPTY(tg, Tg) EMPTY(s, S) FILLED(f, F)                                           \
  FILLED(a, A) FILLED(ad, Ad) FILLED(adj, Adj) EMPTY(an, An) EMPTY(ag, Ag) EMPTY(al, Al)        \
  EMPTY(b, B) EMPTY(bl, Bl) EMPTY(z, Z)                                                         \
  FILLED(m, M) FILLED(mq, Mq) FILLED(q, Q) FILLED(qv, Qv) EMPTY(qt, Qt)                         \
  FILLED(d, D) EMPTY(p, P) FILLED(pba, Pba) FILLED(pbei, Pbei) EMPTY(c, C) FILLED(cc, Cc)       \
  EMPTY(u, U) EMPTY(uzhe, Uzhe) FILLED(ule, Ule) EMPTY(uguo, Uguo) FILLED(ude1, Ude1)           \
  FILLED(ude2, Ude2) EMPTY(ude3, Ude3) EMPTY(usuo, Usuo) EMPTY(udeng, Udeng) EMPTY(uyy, Uyy)    \
  EMPTY(udh, Udh) EMPTY(uls, Uls) EMPTY(uzhi, Uzhi) EMPTY(ulian, Ulian)                         \
  EMPTY(e, E) FILLED(y, Y) EMPTY(o, O) EMPTY(h, H) EMPTY(k, K)                                  \
  EMPTY(x, X) EMPTY(xx, Xx) EMPTY(xu, Xu) EMPTY(URL, URL)                                       \
  EMPTY(w, W) EMPTY(wkz, Wkz) EMPTY(wky, Wky) EMPTY(wyz, Wyz) EMPTY(wyy, Wyy) EMPTY(wj, Wj)     \
  FILLED(ww, Ww) FILLED(wt, Wt) EMPTY(wd, Wd) EMPTY(wf, Wf) EMPTY(wn, Wn) FILLED(wm, Wm)        \
  EMPTY(ws, Ws) EMPTY(wp, Wp) EMPTY(wb, Wb) EMPTY(wh, Wh)

#define KESU_TAG_IGNORE(tag, Tag)

// The map objects g_<tag>HandlerMap (the verb maps come from verb_maps.h).
#define KESU_DECLARE_TAG_MAP(tag, Tag) extern HandlerMap g_##tag##HandlerMap;
KESU_WORD_TAGS(KESU_TAG_IGNORE, KESU_DECLARE_TAG_MAP, KESU_DECLARE_TAG_MAP)
#undef KESU_DECLARE_TAG_MAP

// The named lookups dispatch<Tag>Word(token), one per row.
#define KESU_DECLARE_TAG_DISPATCH(tag, Tag) void dispatch##Tag##Word(std::string_view token);
KESU_WORD_TAGS(KESU_DECLARE_TAG_DISPATCH, KESU_DECLARE_TAG_DISPATCH, KESU_DECLARE_TAG_DISPATCH)
#undef KESU_DECLARE_TAG_DISPATCH

struct TagMapEntry {
  const char* tag;
  HandlerMap* map;
};

inline constexpr std::size_t kWordTagCount = 97;

// The 97 rows of the table, in the order the maps are built.
std::span<const TagMapEntry> tagMapTable();

// The map of a tag, or nullptr when the tag has none.
HandlerMap* handlerMapForTag(std::string_view tag);

// Looks the token up in the map of the tag. A tag that has no map reports the token with
// the miss line, like a token its map does not hold.
void dispatchWordByTag(std::string_view tag, std::string_view token);

}  // namespace kesu
