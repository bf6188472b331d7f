// Handler maps: a map from an annotated token (GBK bytes, compared whole) to its handler,
// filled once by its registrar on the first lookup. A lookup that misses prints
// "no function0:", the token and a line end, and does nothing else.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kesu {

class HandlerMap {
 public:
  using Handler = std::function<void()>;
  using Registrar = void (*)(HandlerMap&);

  explicit HandlerMap(const char* name, Registrar registrar = nullptr) : name_(name), registrar_(registrar) {}

  // Runs the registrar if it has not completed, then calls the token's handler or prints the
  // miss line. A registrar that throws counts as not completed; its exception passes on.
  void dispatch(std::string_view token);

  // Stores a key: inserted when absent, then its handler set (a key stored twice keeps the
  // later handler).
  void add(std::string_view key, Handler handler);

  // Fills the map now if it has not been filled (tests and inspection).
  void ensureFilled();
  bool filled() const { return filled_; }
  bool contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  const char* name() const { return name_; }
  // Back to the empty, unfilled state of start-up (tests).
  void resetForTest();

 private:
  const char* name_;
  Registrar registrar_;
  bool filled_ = false;
  std::map<std::string, Handler, std::less<>> entries_;
};

// The shared empty handler: a key stored with it is accepted without any effect.
void doNothing();

// Prints the miss line of the word and action maps: "no function0:", the key, a line end.
void printMissLine(std::string_view key);

// The test set: six handlers that print one fixed line each, registered under the same six
// keys in many maps, and the two further trace handlers.
namespace test {
void func1();  // "call test::func1"
void func2();  // "call test::func2"
void func3();  // "call test::func3"
}  // namespace test
void traceEights();          // "8888888"
void traceNinesCarets();     // "9999^^^^^^999"
void traceRr333rr();         // "rr333rr"
void traceNines();           // "9999999"
void traceDashedRr333rr();   // "-----rr333rr----"

// The six test keys, in their standard order.
inline constexpr const char* kTestKeyFun1 = "fun1";
inline constexpr const char* kTestKeyFun2 = "fun2";
inline constexpr const char* kTestKeyFun3 = "fun3";
inline constexpr const char* kTestKeyEights = "一个s00400000mq";
inline constexpr const char* kTestKeyNinesCarets = "苹果_ss00400000n";
inline constexpr const char* kTestKeyRr333rr = "他_ss00100000rr";

// Which of the six test keys a map holds, in the standard order.
enum TestKeys : unsigned {
  kTestFun1 = 1u << 0,
  kTestFun2 = 1u << 1,
  kTestFun3 = 1u << 2,
  kTestEights = 1u << 3,
  kTestNinesCarets = 1u << 4,
  kTestRr333rr = 1u << 5,
  kTestAll = 0x3Fu,
};

// Stores the selected test keys with their test-set handlers, in the standard order.
void addTestSet(HandlerMap& map, unsigned keys = kTestAll);

}  // namespace kesu
