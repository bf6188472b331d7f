#include "lexicon/verb_maps.h"

#include "common/console.h"

namespace kesu {

// Registrars are filled in with the verb scripts.
HandlerMap g_vHandlerMap("v");
HandlerMap g_vdHandlerMap("vd");
HandlerMap g_vnHandlerMap("vn");
HandlerMap g_vshiHandlerMap("vshi");
HandlerMap g_vyouHandlerMap("vyou");
HandlerMap g_vfHandlerMap("vf");
HandlerMap g_vxHandlerMap("vx");
HandlerMap g_viHandlerMap("vi");
HandlerMap g_vlHandlerMap("vl");
HandlerMap g_vgHandlerMap("vg");

void printNoCode() {
  consoleWriteLine("--无代码--");
  consoleFlush();
}

}  // namespace kesu
