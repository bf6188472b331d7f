// The handler maps of the verb tags: the verb map and the verb-class maps.
#pragma once

#include "state/handler_map.h"

namespace kesu {

extern HandlerMap g_vHandlerMap;
extern HandlerMap g_vdHandlerMap;
extern HandlerMap g_vnHandlerMap;
extern HandlerMap g_vshiHandlerMap;
extern HandlerMap g_vyouHandlerMap;
extern HandlerMap g_vfHandlerMap;
extern HandlerMap g_vxHandlerMap;
extern HandlerMap g_viHandlerMap;
extern HandlerMap g_vlHandlerMap;
extern HandlerMap g_vgHandlerMap;

// The handler of words that are known but have no action (the verb and noun maps): writes
// "--无代码--" and a line end, and flushes the console.
void printNoCode();

}  // namespace kesu
