// Handler maps: a map from an annotated token (GBK bytes, compared whole) to its handler,
// filled once by its registrar on the first lookup. A lookup that misses prints
// "no function0:", the token and a line end, and does nothing else.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kesu {

// A map from GBK key texts to values, filled once by its registrar on first use and never
// changed afterwards. `Derived` is the concrete map (its registrar receives it).
template <class Derived, class Value>
class LazyKeyMap {
 public:
  using Registrar = void (*)(Derived&);

  explicit LazyKeyMap(const char* name, Registrar registrar = nullptr) : name_(name), registrar_(registrar) {}
  LazyKeyMap(const LazyKeyMap&) = delete;
  LazyKeyMap& operator=(const LazyKeyMap&) = delete;

  // Stores a key: inserted when absent, then its value set (a key stored twice keeps the
  // later value).
  void add(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Value{}).first;
    it->second = std::move(value);
  }

  // Fills the map now if it has not been filled. A registrar that throws counts as not
  // completed: the map is left empty and unfilled, and the exception passes on.
  void ensureFilled() {
    if (filled_) return;
    if (registrar_ != nullptr) {
      try {
        registrar_(static_cast<Derived&>(*this));
      } catch (...) {
        entries_.clear();
        throw;
      }
    }
    filled_ = true;
  }

  // The value stored for the key, or nullptr (does not fill the map).
  const Value* find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }

  bool filled() const { return filled_; }
  bool contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  const char* name() const { return name_; }
  // Visits every entry in key order (inspection and tests only; lookups never iterate).
  template <class F>
  void forEachEntry(F&& visit) const {
    for (const auto& [key, value] : entries_) visit(std::string_view(key), value);
  }
  // Back to the empty, unfilled state of start-up (tests).
  void resetForTest() {
    entries_.clear();
    filled_ = false;
  }

 private:
  const char* name_;
  Registrar registrar_;
  bool filled_ = false;
  std::map<std::string, Value, std::less<>> entries_;
};

class HandlerMap : public LazyKeyMap<HandlerMap, std::function<void()>> {
 public:
  using Handler = std::function<void()>;
  using LazyKeyMap::LazyKeyMap;

  // Runs the registrar if it has not completed, then calls the token's handler or prints the
  // miss line. Never throws: a registrar that fails leaves the map unfilled (the next lookup
  // tries again) and the token is reported like a miss; a handler that fails is reported on
  // the console with the token and the run goes on.
  void dispatch(std::string_view token);
};

// One store of a registrar's table: a key and its handler.
struct HandlerRow {
  const char* key;
  void (*handler)();
};

// Stores the rows in their order.
void addRows(HandlerMap& map, std::span<const HandlerRow> rows);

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
