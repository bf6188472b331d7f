#include <gtest/gtest.h>

#include <stdexcept>

#include "common/console.h"
#include "state/handler_map.h"

namespace kesu {
namespace {

int g_registrarRuns = 0;
int g_hits = 0;

void registerSample(HandlerMap& m) {
  ++g_registrarRuns;
  addTestSet(m, kTestFun1 | kTestEights);
  m.add("吃_ss00320000v", [] { ++g_hits; });
  m.add("吃_ss00320000v", [] { g_hits += 10; });  // stored twice: the later handler wins
}

TEST(HandlerMap, FillsOnceHitsAndMisses) {
  g_registrarRuns = g_hits = 0;
  HandlerMap map("sample", registerSample);
  ConsoleCapture cap;
  map.dispatch("missing");  // the first lookup fills the map even when it misses
  EXPECT_EQ(g_registrarRuns, 1);
  EXPECT_EQ(cap.take(), "no function0:missing\n");
  map.dispatch("吃_ss00320000v");
  map.dispatch("吃_ss00320000v$");  // the closing '$' never hits
  map.dispatch("");
  map.dispatch("fun1");
  map.dispatch("fun1");
  map.dispatch("一个s00400000mq");
  map.dispatch("一个_ss00400000mq");
  EXPECT_EQ(g_registrarRuns, 1);
  EXPECT_EQ(g_hits, 10);
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(cap.take(), std::string("no function0:吃_ss00320000v$\n") + "no function0:\n" + "call test::func1\n" +
                            "call test::func1\n" + "8888888\n" + "no function0:一个_ss00400000mq\n");
}

TEST(HandlerMap, RegistrarThatThrowsRunsAgain) {
  static int runs;
  runs = 0;
  HandlerMap map("throws", [](HandlerMap& m) {
    m.add("x", doNothing);
    if (++runs == 1) throw 1;
  });
  EXPECT_ANY_THROW(map.ensureFilled());  // filling on its own passes the failure on
  EXPECT_FALSE(map.filled());
  EXPECT_EQ(map.size(), 0u);
  ConsoleCapture cap;
  map.dispatch("x");
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(cap.bytes(), "");
}

TEST(HandlerMap, LookupNeverThrowsPastItsCaller) {
  static int runs;
  runs = 0;
  HandlerMap map("fails", [](HandlerMap& m) {
    m.add("x", doNothing);
    m.add("boom", [] { throw std::runtime_error("bad step"); });
    if (++runs == 1) throw std::runtime_error("no memory");
  });
  ConsoleCapture cap;
  EXPECT_NO_THROW(map.dispatch("x"));  // the failed filling reports the token as a miss
  EXPECT_EQ(cap.take(), "no function0:x\n");
  EXPECT_FALSE(map.filled());
  EXPECT_NO_THROW(map.dispatch("x"));  // the next lookup fills the map and hits
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(cap.take(), "");
  EXPECT_NO_THROW(map.dispatch("boom"));  // a failing handler is reported and the run goes on
  EXPECT_EQ(cap.take(), "handler failed:boom: bad step\n");
}

}  // namespace
}  // namespace kesu
