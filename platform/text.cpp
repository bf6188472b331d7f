// Text: GBK bytes -> code points (iconv through platform/gbk_codec.h) -> FreeType glyphs, rendered
// without anti-aliasing so that every pixel is either text or background colour.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/gbk_codec.h"
#include "platform/state.h"
#include "platform/text_render.h"

namespace kesu {

namespace {

// One loaded face with its metrics in font units, filled in by faceFor from the OS/2 table or from
// FreeType fallbacks. setX and setY let glyphFor skip FT_Set_Char_Size when the face is already at
// the requested size, since one face is shared by every size.
struct FaceEntry {
  FT_Face face = nullptr;
  int upem = 1000;
  int ascentUnits = 800;
  int descentUnits = 200;
  int avgWidthUnits = 500;
  FT_F26Dot6 setX = 0, setY = 0;  // the size the face is set to
};

// Identifies one rendered bitmap. The same glyph index differs by face, 26.6 character size and
// synthetic bold or italic, so all six values must match for a cache hit.
struct GlyphKey {
  FT_Face face;
  FT_F26Dot6 sx, sy;
  bool bold, italic;
  FT_UInt index;
  bool operator==(const GlyphKey& o) const {
    return face == o.face && sx == o.sx && sy == o.sy && bold == o.bold && italic == o.italic && index == o.index;
  }
};
struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& k) const {
    std::size_t h = std::hash<const void*>()(k.face);
    h = h * 31 + std::hash<long>()(k.sx);
    h = h * 31 + std::hash<long>()(k.sy);
    // Bold and italic take the two low bits under the index times four: index 5 bold adds 22,
    // index 5 italic adds 21.
    h = h * 31 + k.index * 4 + (k.bold ? 2 : 0) + (k.italic ? 1 : 0);
    return h;
  }
};
// A glyph unpacked to one byte a pixel. left and top are FreeType's bitmap offsets, with top
// counting rows above the baseline. A glyph whose render failed keeps an empty bitmap but still
// has its advance.
struct Glyph {
  int left = 0, top = 0, width = 0, rows = 0;
  FT_Pos advance = 0;  // 26.6
  std::vector<std::uint8_t> bits;  // one byte a pixel: 1 = ink
};

// resolved maps a GBK family name and fixed-pitch flag to a font file and face index. faces maps
// that file and index to its loaded face, null after a failed load so the load is not retried.
// glyphs holds rendered bitmaps.
struct TextEngine {
  FT_Library library = nullptr;
  bool fontconfigReady = false;
  std::map<std::pair<std::string, bool>, std::pair<std::string, int>> resolved;
  std::map<std::pair<std::string, int>, std::unique_ptr<FaceEntry>> faces;
  std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs;
};

// Created lazily on first use and kept as an untyped pointer in g_platform.fontEngine. A failed
// FreeType init leaves library null, so faceFor returns null; a failed FcInit makes resolve find
// no file.
TextEngine& engine() {
  if (g_platform.fontEngine == nullptr) {
    auto* e = new TextEngine;
    if (FT_Init_FreeType(&e->library) != 0) e->library = nullptr;
    e->fontconfigReady = FcInit() == FcTrue;
    g_platform.fontEngine = e;
  }
  return *static_cast<TextEngine*>(g_platform.fontEngine);
}

// A font counts as covering Chinese only if its charset holds both of these code points; a font
// without a charset fails.
bool coversCjk(FcPattern* font) {
  FcCharSet* cs = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x4E2D) &&
         FcCharSetHasChar(cs, 0x914D);
}

// Matches a pattern; returns the file and index when the font covers Chinese text.
bool matchCjk(const std::string& family, bool fixed, bool withLang, std::pair<std::string, int>& out) {
  // An empty family adds no family, so the sort ranks fonts by the defaults alone. FcFontSort
  // without trimming lists fonts in preference order; the first that covers both code points and
  // names a file wins, with face index 0 when it gives none.
  FcPattern* p = FcPatternCreate();
  if (!family.empty()) FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (fixed) FcPatternAddInteger(p, FC_SPACING, FC_MONO);
  if (withLang) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcFontSet* set = FcFontSort(nullptr, p, FcFalse, nullptr, &result);
  bool found = false;
  if (set != nullptr) {
    for (int i = 0; i < set->nfont && !found; ++i) {
      FcPattern* f = set->fonts[i];
      FcChar8* file = nullptr;
      int index = 0;
      if (!coversCjk(f) || FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetInteger(f, FC_INDEX, 0, &index);
      out = {reinterpret_cast<const char*>(file), index};
      found = true;
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(p);
  return found;
}

// Results are cached per face name and fixed-pitch flag, failures included. An empty file name is
// stored and returned on later calls without asking fontconfig again.
std::pair<std::string, int> resolve(const Font& font) {
  TextEngine& e = engine();
  auto key = std::make_pair(font.face, font.fixedPitch);
  auto it = e.resolved.find(key);
  if (it != e.resolved.end()) return it->second;
  std::pair<std::string, int> out{"", 0};
  if (e.fontconfigReady) {
    // The requested family when it is installed and covers Chinese, else a CJK face of the
    // same kind (sans-serif, or fixed pitch for the fixed font).
    std::string family = gbkToUtf8(font.face);
    bool ok = false;
    if (!family.empty()) {
      FcPattern* p = FcPatternCreate();
      FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
      FcConfigSubstitute(nullptr, p, FcMatchPattern);
      FcDefaultSubstitute(p);
      FcResult result;
      // FcFontMatch returns a best substitute even for an unknown family, so the matched family is
      // compared case-insensitively with the request before its file is taken.
      FcPattern* m = FcFontMatch(nullptr, p, &result);
      if (m != nullptr) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(m, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
            coversCjk(m) && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
          FcPatternGetInteger(m, FC_INDEX, 0, &index);
          out = {reinterpret_cast<const char*>(file), index};
          ok = true;
        }
        FcPatternDestroy(m);
      }
      FcPatternDestroy(p);
    }
    // The fallbacks are a Chinese-language monospace or sans-serif face, then any font at all that
    // covers the code points.
    if (!ok) ok = matchCjk(font.fixedPitch ? "monospace" : "sans-serif", font.fixedPitch, true, out);
    if (!ok) ok = matchCjk("", false, false, out);
  }
  e.resolved[key] = out;
  return out;
}

// Loads each resolved file and index once and reuses the entry afterwards. A load failure stores
// null, so the same file is not opened again and later calls return null at once.
FaceEntry* faceFor(const Font& font) {
  TextEngine& e = engine();
  if (e.library == nullptr) return nullptr;
  auto file = resolve(font);
  if (file.first.empty()) return nullptr;
  auto it = e.faces.find(file);
  if (it != e.faces.end()) return it->second.get();
  auto entry = std::make_unique<FaceEntry>();
  if (FT_New_Face(e.library, file.first.c_str(), file.second, &entry->face) != 0) {
    e.faces[file] = nullptr;
    return nullptr;
  }
  FT_Face f = entry->face;
  entry->upem = f->units_per_EM > 0 ? f->units_per_EM : 1000;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
  // Cell metrics prefer the OS/2 Windows ascent and descent, then FreeType's ascender and
  // descender, then four fifths and one fifth of the em; with 2048 units per em the last gives
  // 1638 and 409.
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    entry->ascentUnits = os2->usWinAscent;
    entry->descentUnits = os2->usWinDescent;
  } else if (f->ascender - f->descender > 0) {
    entry->ascentUnits = f->ascender;
    entry->descentUnits = -f->descender;
  } else {
    entry->ascentUnits = entry->upem * 4 / 5;
    entry->descentUnits = entry->upem / 5;
  }
  // The average width is what a positive font.width is measured against; without a usable OS/2
  // value, half an em is used.
  entry->avgWidthUnits = (os2 != nullptr && os2->version != 0xFFFF && os2->xAvgCharWidth > 0)
                             ? os2->xAvgCharWidth
                             : entry->upem / 2;
  FaceEntry* raw = entry.get();
  e.faces[file] = std::move(entry);
  return raw;
}

// The face's scale for a font request: pixels per font unit across and down.
struct Metrics {
  FT_F26Dot6 sizeX, sizeY;  // character size in 26.6 pixels per em
  int ascent, descent;      // pixels
};

// A positive height sets the whole cell, a negative one the em, and 0 a 16-pixel cell. With ascent
// 1100, descent 300 and 1000 units per em, height 20 gives scale 20/1400, ascent 16 and descent 4;
// height -20 gives scale 0.02, a 20 px em, ascent 22 and descent 6.
Metrics metricsFor(const FaceEntry& fe, const Font& font) {
  double cellUnits = fe.ascentUnits + fe.descentUnits;
  double scaleY;
  if (font.height > 0) scaleY = font.height / cellUnits;
  else if (font.height < 0) scaleY = -static_cast<double>(font.height) / fe.upem;
  else scaleY = 16.0 / cellUnits;
  // A positive width scales across by the average character width; otherwise the glyphs keep the
  // vertical scale.
  double scaleX = font.width > 0 ? static_cast<double>(font.width) / fe.avgWidthUnits : scaleY;
  // Cells beyond a few thousand pixels are drawn at that size (no screen is larger).
  constexpr double kMaxScale = 2048.0;
  scaleX = std::min(scaleX, kMaxScale / fe.upem);
  scaleY = std::min(scaleY, kMaxScale / fe.upem);
  Metrics m;
  // Both sizes are at least 64, that is one pixel per em in 26.6, after capping the em at 2048
  // pixels.
  m.sizeX = std::max<FT_F26Dot6>(64, std::lround(scaleX * fe.upem * 64));
  m.sizeY = std::max<FT_F26Dot6>(64, std::lround(scaleY * fe.upem * 64));
  m.ascent = static_cast<int>(std::lround(fe.ascentUnits * scaleY));
  m.descent = static_cast<int>(std::lround(fe.descentUnits * scaleY));
  return m;
}

const Glyph* glyphFor(FaceEntry& fe, const Metrics& m, bool bold, bool italic, FT_UInt index) {
  TextEngine& e = engine();
  // A cache hit returns the stored bitmap. Otherwise the face is resized if needed, the outline
  // loaded, bold and shear applied, and the glyph rendered in mono and unpacked. Any FreeType
  // failure before rendering returns null and caches nothing.
  GlyphKey key{fe.face, m.sizeX, m.sizeY, bold, italic, index};
  auto it = e.glyphs.find(key);
  if (it != e.glyphs.end()) return &it->second;
  // The cache is emptied wholesale once it passes 8192 entries, with no per-entry eviction.
  if (e.glyphs.size() > 8192) e.glyphs.clear();
  if (fe.setX != m.sizeX || fe.setY != m.sizeY) {
    if (FT_Set_Char_Size(fe.face, m.sizeX, m.sizeY, 72, 72) != 0) return nullptr;
    fe.setX = m.sizeX;
    fe.setY = m.sizeY;
  }
  Glyph g;
  // NO_BITMAP forces the outline path; the embolden and shear below act only on outline slots.
  if (FT_Load_Glyph(fe.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) return nullptr;
  FT_GlyphSlot slot = fe.face->glyph;
  if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Embolden(slot);
  if (italic && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // slant of about 12 degrees
    FT_Outline_Transform(&slot->outline, &shear);
  }
  g.advance = slot->advance.x;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0) {
    const FT_Bitmap& b = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(b.width);
    g.rows = static_cast<int>(b.rows);
    g.bits.assign(static_cast<std::size_t>(g.width) * g.rows, 0);
    for (int r = 0; r < g.rows; ++r) {
      const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(r) * b.pitch;
      for (int c = 0; c < g.width; ++c)
        g.bits[static_cast<std::size_t>(r) * g.width + c] = (row[c >> 3] >> (7 - (c & 7))) & 1;
    }
  }
  return &e.glyphs.emplace(key, std::move(g)).first->second;
}

// GBK bytes -> code points; a lead byte at the end without its trail byte is left out.
std::vector<char32_t> codePoints(std::string_view gbk) {
  // A trailing lone lead byte is dropped: 'A' followed by a lead byte keeps only 'A'.
  std::size_t whole = 0;
  while (whole < gbk.size()) {
    bool lead = isGbkLead(static_cast<unsigned char>(gbk[whole]));
    if (lead && whole + 1 == gbk.size()) break;
    whole += lead ? 2 : 1;
  }
  gbk = gbk.substr(0, whole);
  std::string utf8 = gbkToUtf8(gbk);
  std::vector<char32_t> out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The UTF-8 length comes from the lead byte, and a byte that is no valid lead decodes as
    // itself. A sequence cut short at the end keeps the bits read so far. For example, C3 A9 gives
    // n = 2 and cp = 3, then (3 << 6) | 0x29 = 0xE9.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

struct Layout {
  FaceEntry* face = nullptr;
  Metrics metrics{};
  std::vector<std::pair<const Glyph*, FT_Pos>> glyphs;  // glyph and pen position (26.6)
  FT_Pos advance = 0;
};

// Glyphs that fail to load are dropped and add no advance, while code points the face lacks get
// index 0 and draw that glyph. Pen positions stay in 26.6 and are rounded only when drawn, so
// rounding errors never accumulate.
Layout layOut(const Font& font, std::string_view gbk) {
  Layout l;
  l.face = faceFor(font);
  if (l.face == nullptr) return l;
  l.metrics = metricsFor(*l.face, font);
  // Weight 600 and above selects the synthetic bold.
  bool bold = font.weight >= 600;
  for (char32_t cp : codePoints(gbk)) {
    FT_UInt index = FT_Get_Char_Index(l.face->face, cp);
    const Glyph* g = glyphFor(*l.face, l.metrics, bold, font.italic, index);
    if (g == nullptr) continue;
    l.glyphs.emplace_back(g, l.advance);
    l.advance += g->advance;
  }
  return l;
}

}  // namespace

// Only rendered glyphs are dropped; resolved names and loaded faces stay.
void resetTextEngineCaches() {
  if (g_platform.fontEngine != nullptr) static_cast<TextEngine*>(g_platform.fontEngine)->glyphs.clear();
}

std::string resolvedFontFile(const Font& font, int* faceIndex) {
  auto r = resolve(font);
  if (faceIndex) *faceIndex = r.second;
  return r.first;
}

Size measureText(const Font& font, std::string_view gbk) {
  Layout l = layOut(font, gbk);
  if (l.face == nullptr) return Size{};
  // (advance + 32) >> 6 rounds 26.6 to the nearest pixel, so an advance of 1000 (15.625 px) gives
  // 16. The height is the cell, not the inked rows; with no face the result is 0 by 0.
  return Size{static_cast<int>((l.advance + 32) >> 6), l.metrics.ascent + l.metrics.descent};
}

bool renderText(const Font& font, std::string_view gbk, const TextPlacement& place, std::uint32_t textXrgb,
                std::optional<std::uint32_t> fillXrgb) {
  Layout l = layOut(font, gbk);
  const Rect& c = place.clip;
  // Writes one horizontal run clipped to the clip rectangle; 64-bit coordinates keep y * width + x
  // from overflowing int.
  auto putRow = [&](std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t colour) {
    if (y < c.top || y >= c.bottom) return;
    x0 = std::max<std::int64_t>(x0, c.left);
    x1 = std::min<std::int64_t>(x1, c.right);
    for (std::int64_t x = x0; x < x1; ++x) place.pixels[y * place.width + x] = colour;
  };
  // Without a face the fill is 16 rows high and 0 wide.
  int cellHeight = l.face ? l.metrics.ascent + l.metrics.descent : 16;
  if (fillXrgb) {
    std::int64_t w = l.face ? (l.advance + 32) >> 6 : 0;
    std::int64_t y0 = std::max<std::int64_t>(place.y, c.top), y1 = std::min<std::int64_t>(place.y + cellHeight, c.bottom);
    for (std::int64_t y = y0; y < y1; ++y) putRow(y, place.x, place.x + w, *fillXrgb);
  }
  if (l.face == nullptr) return false;
  // Each bitmap starts at its rounded pen position plus bitmap_left, with top rows above the
  // baseline. Only ink pixels are written, so the surface keeps its background unless filled
  // above.
  const std::int64_t baseline = place.y + l.metrics.ascent;
  for (auto& [g, pen] : l.glyphs) {
    std::int64_t gx = place.x + ((pen + 32) >> 6) + g->left;
    std::int64_t gy = baseline - g->top;
    for (int r = 0; r < g->rows; ++r) {
      std::int64_t y = gy + r;
      if (y < c.top || y >= c.bottom) continue;
      const std::uint8_t* bits = g->bits.data() + static_cast<std::size_t>(r) * g->width;
      for (int col = 0; col < g->width; ++col) {
        if (!bits[col]) continue;
        std::int64_t x = gx + col;
        if (x < c.left || x >= c.right) continue;
        place.pixels[y * place.width + x] = textXrgb;
      }
    }
  }
  return true;
}

}  // namespace kesu
