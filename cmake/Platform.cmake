# Libraries of the platform layer (platform/ is the only code that includes them):
# SDL2 (presentation), FreeType and fontconfig (text), OSMesa (off-screen OpenGL), GLU,
# X11 (opening the display, reading back the presented image), stb (pictures), libpng (the
# frames of --frames). No GLX toolkit: OSMesa is the one OpenGL of the process.
pkg_check_modules(KESU_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(KESU_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(KESU_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(KESU_OSMESA REQUIRED IMPORTED_TARGET osmesa)
pkg_check_modules(KESU_GLU REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(KESU_X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(KESU_PNG REQUIRED IMPORTED_TARGET libpng)
find_path(KESU_STB_INCLUDE_DIR stb/stb_image.h REQUIRED)
find_library(KESU_STB_LIBRARY NAMES stb REQUIRED)

# OSMesa comes first so that every OpenGL entry point (also those GLU calls)
# resolves to the off-screen renderer.
set(KESU_PLATFORM_LIBS
  PkgConfig::KESU_OSMESA
  PkgConfig::KESU_GLU
  PkgConfig::KESU_SDL2
  PkgConfig::KESU_FREETYPE
  PkgConfig::KESU_FONTCONFIG
  PkgConfig::KESU_X11
  PkgConfig::KESU_PNG
  ${KESU_STB_LIBRARY}
  m)
set(KESU_PLATFORM_INCLUDES ${KESU_STB_INCLUDE_DIR})
