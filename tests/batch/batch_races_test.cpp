// The real program's batch runs racing each other over the same reports, and
// runs ended by signals part way: a report at its name is always whole (the old
// one or the new), no run fails for another's sake, and no temporary is left.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.hpp"

namespace pna {
namespace {

constexpr int kParallelRuns = 300;
constexpr int kSignalledRuns = 300;
constexpr int kAtOnce = 12;  // runs alive at the same time
// The signals a run can clean up after, and the one it cannot.
const std::vector<int> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
const std::vector<int> kKill = {SIGKILL};
const std::string kDesign = std::string(PNA_EXAMPLES_DIR) + "/jeppson_3loop.pna";
const std::vector<std::string> kReports = {"jeppson_3loop-flow.prn", "jeppson_3loop-node.prn"};

pid_t StartRun(const std::string& outputDirectory) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"pna",  "--batch", kDesign.c_str(), "-o", outputDirectory.c_str(),
                          nullptr};
    // A signal ignored here (as a shell's background job ignores INT and QUIT)
    // would stay ignored in the run.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int sig : kEndingSignals)
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, PNA_BINARY, &actions, &attributes,
                                   const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Reads the reports over and over while the runs go on, counting each read that
// found a report missing or not whole.
class Reader {
  public:
    Reader(const TempDir& dir, std::vector<std::string> whole)
        : dir_(dir), whole_(std::move(whole)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                for (std::size_t i = 0; i < kReports.size(); ++i) {
                    if (FileBytes(dir_ / kReports[i]) != whole_[i]) ++torn_;
                    ++reads_;
                }
            }
        });
    }
    ~Reader() { Stop(); }
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    int torn() const { return torn_; }
    int reads() const { return reads_; }

  private:
    const TempDir& dir_;
    std::vector<std::string> whole_;
    std::atomic<bool> stop_{false};
    std::atomic<int> torn_{0};
    std::atomic<int> reads_{0};
    std::thread thread_;
};

struct Tally {
    int failed = 0;     // ended by itself with a status other than 0
    int signalled = 0;  // ended by the signal sent
};

// Runs `count` runs, kAtOnce at a time; with signals, each run gets one of them
// at a random moment after its start, most of them while it runs.
Tally RunMany(const TempDir& dir, int count, const std::vector<int>& signals = {}) {
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delay(0, 300);  // microseconds
    std::uniform_int_distribution<std::size_t> which(0, signals.size() - 1);
    Tally tally;
    for (int started = 0; started < count; started += kAtOnce) {
        std::vector<pid_t> runs;
        for (int i = 0; i < kAtOnce && started + i < count; ++i) {
            runs.push_back(StartRun(dir.path()));
            if (signals.empty() || runs.back() < 0) continue;
            const timespec pause{0, delay(random) * 1000L};
            nanosleep(&pause, nullptr);
            kill(runs.back(), signals[which(random)]);
        }
        for (const pid_t pid : runs) {
            int status = 0;
            if (pid < 0 || waitpid(pid, &status, 0) != pid) {
                ++tally.failed;
            } else if (WIFSIGNALED(status)) {
                ++tally.signalled;
            } else if (WEXITSTATUS(status) != 0) {
                ++tally.failed;
            }
        }
    }
    return tally;
}

std::vector<std::string> WholeReports(const TempDir& dir) {
    std::vector<std::string> whole;
    for (const std::string& name : kReports)
        whole.push_back(FileBytes(dir / name));
    return whole;
}

// What a race left: how its runs ended, what the reader saw, what stays in the
// directory.
struct Race {
    Tally tally;
    int torn = 0;
    int reads = 0;
    std::vector<std::string> names;
};

// One run writes the reports first; then `count` runs race over them, with the
// signals given, while the reader reads.
Race RaceOver(int count, const std::vector<int>& signals = {}) {
    TempDir dir;
    Race race;
    race.tally = RunMany(dir, 1);
    if (race.tally.failed != 0) return race;
    Reader reader(dir, WholeReports(dir));
    race.tally = RunMany(dir, count, signals);
    reader.Stop();
    race.torn = reader.torn();
    race.reads = reader.reads();
    race.names = dir.Names();
    testing::Test::RecordProperty("reads", race.reads);
    testing::Test::RecordProperty("signalled", race.tally.signalled);
    return race;
}

TEST(BatchRaces, ParallelRunsNeverFailNorShowAReportMissing) {
    const Race race = RaceOver(kParallelRuns);
    EXPECT_EQ(race.tally.failed, 0);
    EXPECT_EQ(race.torn, 0) << "of " << race.reads << " reads";
    EXPECT_EQ(race.names, kReports);
}

TEST(BatchRaces, SignalsAnywhereLeaveEveryReportWholeAndNoTemporary) {
    const Race race = RaceOver(kSignalledRuns, kEndingSignals);
    EXPECT_EQ(race.tally.failed, 0);
    EXPECT_GT(race.tally.signalled, kSignalledRuns / 4);  // the signals came while runs went on
    EXPECT_EQ(race.torn, 0) << "of " << race.reads << " reads";
    EXPECT_EQ(race.names, kReports);
}

// Nothing can clean up after a kill: a file being written may stay behind under
// its temporary name, but the report at its name is still whole.
TEST(BatchRaces, AKillAnywhereLeavesEveryReportWhole) {
    const Race race = RaceOver(kSignalledRuns, kKill);
    EXPECT_EQ(race.tally.failed, 0);
    EXPECT_GT(race.tally.signalled, kSignalledRuns / 4);
    EXPECT_EQ(race.torn, 0) << "of " << race.reads << " reads";
    RecordProperty("left", static_cast<int>(race.names.size() - kReports.size()));
}

}  // namespace
}  // namespace pna
