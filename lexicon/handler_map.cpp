/*
 * Implements HandlerMap and the handlers it shares. dispatch calls ensureFilled first, so the
 * registrar runs once and a map's keys exist only from its first lookup on. add overwrites any
 * earlier handler of a key. addTestSet stores a chosen subset of the six test rows.
 */
#include "lexicon/handler_map.h"

#include "common/console.h"

namespace kesu {

void HandlerMap::ensureFilled() {
  if (filled_) return;
  if (registrar_ != nullptr) {
    try {
      registrar_(*this);
    } catch (...) {
      // Clearing drops whatever keys the failed registrar had already stored. Because filled_
      // stays false, the next dispatch runs the registrar again on an empty map.
      entries_.clear();
      throw;
    }
  }
  filled_ = true;
}

void HandlerMap::dispatch(std::string_view token) {
  ensureFilled();
  auto it = entries_.find(token);
  if (it == entries_.end()) {
    printMissLine(token);
    return;
  }
  // A key stored with an empty Handler is accepted without any call.
  if (it->second) it->second();
}

void HandlerMap::add(std::string_view key, Handler handler) {
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Handler{}).first;
  it->second = std::move(handler);
}

void HandlerMap::resetForTest() {
  entries_.clear();
  filled_ = false;
}

void doNothing() {}

void printMissLine(std::string_view key) {
  consoleWrite("no function0:");
  consoleWrite(key);
  consoleWrite("\n");
  consoleFlush();
}

namespace {
void printLine(const char* text) {
  consoleWriteLine(text);
  consoleFlush();
}
}  // namespace

namespace test {
void func1() { printLine("call test::func1"); }
void func2() { printLine("call test::func2"); }
void func3() { printLine("call test::func3"); }
}  // namespace test
void traceEights() { printLine("8888888"); }
void traceNinesCarets() { printLine("9999^^^^^^999"); }
void traceRr333rr() { printLine("rr333rr"); }
void traceNines() { printLine("9999999"); }
void traceDashedRr333rr() { printLine("-----rr333rr----"); }

void addTestSet(HandlerMap& map, unsigned keys) {
  struct Row {
    unsigned bit;
    const char* key;
    void (*handler)();
  };
  static constexpr Row kRows[] = {
      {kTestFun1, kTestKeyFun1, test::func1},
      {kTestFun2, kTestKeyFun2, test::func2},
      {kTestFun3, kTestKeyFun3, test::func3},
      {kTestEights, kTestKeyEights, traceEights},
      {kTestNinesCarets, kTestKeyNinesCarets, traceNinesCarets},
      {kTestRr333rr, kTestKeyRr333rr, traceRr333rr},
  };
  // Each set bit adds its row, in table order: kTestFun1 | kTestNinesCarets (0x11) adds only
  // "fun1" and "苹果_ss00400000n".
  for (const Row& r : kRows)
    if (keys & r.bit) map.add(r.key, r.handler);
}

}  // namespace kesu
