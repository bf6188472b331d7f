#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "structure/position_lists.h"

namespace kesu {
namespace {

using Filter = std::function<void(std::span<const int>, PositionList&)>;

PositionList runFilter(const Filter& f, const PositionList& source) {
  PositionList target = {99, 98, 97, 96, 95, 94, 93, 92};  // stale entries must not survive
  f(source, target);
  return target;
}

struct FilterCase {
  PositionList source;
  PositionList ends, starts, members, withoutEnds, withoutStarts;
};

TEST(RunFilters, Table) {
  const FilterCase cases[] = {
      {{}, {}, {}, {}, {}, {}},
      {{7}, {7}, {7}, {}, {7}, {7}},
      // The run start at index 0 goes like every other run start.
      {{3, 4, 5, 9, 11, 12}, {5, 9, 12}, {3, 9, 11}, {3, 4, 5, 11, 12}, {3, 4, 9, 11}, {4, 5, 9, 12}},
      {{3, 4, 5}, {5}, {3}, {3, 4, 5}, {3, 4}, {4, 5}},
      {{1, 3, 4, 5}, {1, 5}, {1, 3}, {3, 4, 5}, {1, 3, 4}, {1, 4, 5}},
      // A run at the very end: the last entry is never taken as followed by its successor.
      {{2, 8, 9}, {2, 9}, {2, 8}, {8, 9}, {2, 8}, {2, 9}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runFilter(keepRunEnds, c.source), c.ends);
    EXPECT_EQ(runFilter(keepRunStarts, c.source), c.starts);
    EXPECT_EQ(runFilter(keepRunMembers, c.source), c.members);
    EXPECT_EQ(runFilter(dropRunEnds, c.source), c.withoutEnds);
    EXPECT_EQ(runFilter(dropRunStarts, c.source), c.withoutStarts);
  }
}

}  // namespace
}  // namespace kesu
