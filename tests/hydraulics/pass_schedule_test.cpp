#include "hydraulics/pass_schedule.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "hydraulics/small_networks.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::AddLoop;
using testing::EnglishNetwork;
using testing::ReadDesign;
using testing::TestDataPath;

struct ScheduleCase {
    const char* what;
    std::vector<std::vector<float>> loops;
    int lag;
    int lastLevel;
    std::vector<std::vector<int>> levels;  // the loops of each level
    int pipeCount;
};

std::vector<std::vector<int>> Levels(const PassSchedule& schedule) {
    std::vector<std::vector<int>> levels;
    for (int l = 0; l <= schedule.lastLevel; ++l) {
        levels.emplace_back();
        for (int i = schedule.levelBegin(l); i < schedule.levelEnd(l); ++i)
            levels.back().push_back(schedule.byLevel[i]);
    }
    return levels;
}

TEST(PassSchedule, LevelsLagAndRowsFollowTheSharedPipes) {
    const ScheduleCase cases[] = {
        {"one loop", {{1, 2, -3}}, 1, 0, {{1}}, 3},
        {"a chain", {{1, 2, 3}, {-3, 4, 5}, {-5, 6, 7}}, 2, 2, {{1}, {2}, {3}}, 7},
        {"independent loops share a level",
         {{1, 2, 3}, {4, 5, 6}, {-3, -6, 7}},
         2,
         1,
         {{1, 2}, {3}},
         7},
        // Pipe 8 is named at levels 0 and 2: the lag is 3.
        {"a pipe spanning two levels",
         {{1, 2, 3}, {-3, 4, 5}, {6, 7, 8}, {-5, -8, 9}},
         3,
         2,
         {{1, 3}, {2}, {4}},
         9},
        // An entry of 0 names no pipe; a pipe named twice in a loop is one pipe.
        {"entries naming no pipe or one pipe twice", {{1, 0, 2, 1}, {-2, 3}}, 2, 1, {{1}, {2}}, 3},
    };
    for (const ScheduleCase& c : cases) {
        Network net = EnglishNetwork(2);
        net.pipeCount = 9;
        for (const std::vector<float>& loop : c.loops) {
            AddLoop(net, {});
            Loop& added = net.loops[net.loopCount];
            for (const float entry : loop)
                added.entries[++added.entryCount] = entry;
        }
        const PassSchedule schedule{SolverLoops(net)};
        EXPECT_EQ(schedule.lag, c.lag) << c.what;
        EXPECT_EQ(schedule.lastLevel, c.lastLevel) << c.what;
        EXPECT_EQ(schedule.rows, c.lastLevel / c.lag + 2) << c.what;
        EXPECT_EQ(Levels(schedule), c.levels) << c.what;
        EXPECT_EQ(schedule.pipeCount, c.pipeCount) << c.what;
        EXPECT_EQ(schedule.overlaps(), c.lastLevel >= c.lag) << c.what;
    }
}

// The grids, whose loops share pipes with their neighbours along rows and
// columns, keep several passes in flight: levels two apart at most on any
// pipe.
TEST(PassSchedule, TheGridsOverlapTheirPasses) {
    for (const char* file : {"capacity_grid.pna", "plain_grid.pna"}) {
        const Network net = ReadDesign(TestDataPath(file));
        const PassSchedule schedule{SolverLoops(net)};
        EXPECT_EQ(schedule.lag, 2) << file;
        EXPECT_TRUE(schedule.overlaps()) << file;
        EXPECT_GE(schedule.rows, 3) << file;
    }
}

}  // namespace
}  // namespace pna
