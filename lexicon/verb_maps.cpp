/*
 * Defines the ten verb-tag maps and their registrars. The v map gets the verb step programs, then
 * the no-code keys, then the silent keys. vshi and vf get their program tables. The rest get some
 * or all of the test set, and vn and vi also get one extra key each.
 */
#include "lexicon/verb_maps.h"

#include "common/console.h"
#include "lexicon/verb_programs.h"
#include "scenes/scene_entries.h"

namespace kesu {

namespace {

// Each key's handler captures a pointer to its row's program in a static table, so several keys
// share one program. Key slots left null are skipped.
void addPrograms(HandlerMap& map, std::span<const VerbHandlerRow> rows) {
  for (const VerbHandlerRow& row : rows) {
    const StepProgram* program = &row.program;
    for (const char* key : row.keys)
      if (key != nullptr) map.add(key, [program] { runStepProgram(*program); });
  }
}

// The order matters because add overwrites. A key that is also listed among the no-code or silent
// keys ends with that later handler.
void registerVHandlers(HandlerMap& map) {
  addPrograms(map, verbHandlerRows());
  for (const char* key : verbNoCodeKeys()) map.add(key, printNoCode);
  for (const char* key : verbSilentKeys()) map.add(key, doNothing);
}

void registerVdHandlers(HandlerMap& map) { addTestSet(map, kTestAll); }

void registerVnHandlers(HandlerMap& map) {
  // The mask 0x11 stores only "fun1" and "苹果_ss00400000n" before the scene key.
  addTestSet(map, kTestFun1 | kTestNinesCarets);
  map.add("所见_ss00100000vn", sceneSeen00100000);
}

void registerVshiHandlers(HandlerMap& map) {
  addTestSet(map, kTestFun1 | kTestEights | kTestNinesCarets);
  addPrograms(map, vshiHandlerRows());
}

void registerVyouHandlers(HandlerMap& map) { addTestSet(map, kTestEights | kTestNinesCarets | kTestRr333rr); }

void registerVfHandlers(HandlerMap& map) { addPrograms(map, vfHandlerRows()); }

void registerVxHandlers(HandlerMap& map) { addTestSet(map, kTestAll); }

void registerViHandlers(HandlerMap& map) {
  addTestSet(map, kTestFun1);
  map.add("向前_ss15000410vi", doNothing);
}

void registerVlHandlers(HandlerMap& map) { addTestSet(map, kTestAll); }

void registerVgHandlers(HandlerMap& map) { addTestSet(map, kTestAll); }

}  // namespace

HandlerMap g_vHandlerMap("v", registerVHandlers);
HandlerMap g_vdHandlerMap("vd", registerVdHandlers);
HandlerMap g_vnHandlerMap("vn", registerVnHandlers);
HandlerMap g_vshiHandlerMap("vshi", registerVshiHandlers);
HandlerMap g_vyouHandlerMap("vyou", registerVyouHandlers);
HandlerMap g_vfHandlerMap("vf", registerVfHandlers);
HandlerMap g_vxHandlerMap("vx", registerVxHandlers);
HandlerMap g_viHandlerMap("vi", registerViHandlers);
HandlerMap g_vlHandlerMap("vl", registerVlHandlers);
HandlerMap g_vgHandlerMap("vg", registerVgHandlers);

// Is stored for every kNoCodeKeys entry of the v map.
void printNoCode() {
  consoleWriteLine("--无代码--");
  consoleFlush();
}

}  // namespace kesu
