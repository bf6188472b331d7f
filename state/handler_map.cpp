/*
 * Dispatches tokens through lazily filled handler maps without letting exceptions escape. A
 * registrar failure is reported as a miss, and a handler failure is printed with its token and
 * message. addRows and addTestSet register handlers in table order.
 */
#include "state/handler_map.h"

#include "common/console.h"

#include <exception>

namespace kesu {

namespace {
// Rethrows the captured exception to recover its text. Exceptions not derived from std::exception
// give "unknown error".
std::string failureText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}
}  // namespace

void HandlerMap::dispatch(std::string_view token) {
  try {
    ensureFilled();
  } catch (...) {
    // The map stays unfilled and empty, so the token is not there: report it as a miss.
    printMissLine(token);
    return;
  }
  const Handler* handler = find(token);
  if (handler == nullptr) {
    printMissLine(token);
    return;
  }
  // A key stored with an empty std::function is accepted silently instead of being called.
  if (!*handler) return;
  try {
    (*handler)();
  } catch (...) {
    consoleWrite("handler failed:");
    consoleWrite(token);
    consoleWrite(": ");
    consoleWrite(failureText(std::current_exception()));
    consoleWrite("\n");
    consoleFlush();
  }
}

void addRows(HandlerMap& map, std::span<const HandlerRow> rows) {
  for (const HandlerRow& row : rows) map.add(row.key, row.handler);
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
  // Each row's bit must match its key in TestKeys. Bits outside the six rows select nothing.
  static constexpr Row kRows[] = {
      {kTestFun1, kTestKeyFun1, test::func1},
      {kTestFun2, kTestKeyFun2, test::func2},
      {kTestFun3, kTestKeyFun3, test::func3},
      {kTestEights, kTestKeyEights, traceEights},
      {kTestNinesCarets, kTestKeyNinesCarets, traceNinesCarets},
      {kTestRr333rr, kTestKeyRr333rr, traceRr333rr},
  };
  for (const Row& r : kRows)
    if (keys & r.bit) map.add(r.key, r.handler);
}

}  // namespace kesu
