// batch_bench PNA FILE...: for each design file, the median wall time of a whole
// `PNA --batch FILE` process (start-up, read, check, solve, reports, exit),
// replacing the reports of the run before and writing them into a new directory,
// beside the median of the whole batch run inside this process and of its stages:
// the read, the solve (the check and the Hardy Cross run, as solve_bench times
// it), the reports' bytes and their files; and first, the start-up and exit alone
// (a `PNA --version` process). Prints "start_exit_us=V", then per file "FILE
// process_us=P new_dir_us=N batch_us=B (read R solve S reports T write W)
// overhead_us=P-S".

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.hpp"
#include "batch/report_files.hpp"
#include "batch/unattended_analysis.hpp"
#include "designfile/whole_file.hpp"
#include "median_micros.hpp"

extern char** environ;

namespace {

constexpr int kWarmUps = 20;
constexpr int kRuns = 200;

// One whole process; false when it did not exit with 0.
bool RunProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

int Bench(const std::string& pna, const std::string& design, const std::string& out) {
    pna::BatchOptions options;
    options.design = design;
    options.outputDirectory = out;
    bool ok = true;
    const double process = pna::bench::MedianMicros(kWarmUps, kRuns, [&] {
        ok = RunProcess({pna, "--batch", design, "-o", out}) && ok;
    });
    int fresh = 0;
    const double newDirectory = pna::bench::MedianMicros(kWarmUps, kRuns, [&] {
        const std::string dir = out + "/" + std::to_string(++fresh);
        ok = RunProcess({pna, "--batch", design, "-o", dir}) && ok;
    });
    const double batch = pna::bench::MedianMicros(kWarmUps, kRuns, [&] {
        std::ostringstream ignored;
        ok = pna::RunBatch(options, ignored, ignored) == 0 && ok;
    });
    const double read =
        pna::bench::MedianMicros(kWarmUps, kRuns, [&] { pna::RetrievedDesign(design); });
    const pna::Network retrieved = pna::RetrievedDesign(design);
    pna::Network solved = retrieved;
    const double solve = pna::bench::MedianMicros(kWarmUps, kRuns, [&] {
        solved = retrieved;
        pna::RandomSource random;
        pna::AnalyseUnattended(solved, false, random);
    });
    std::vector<pna::OutputFile> files;
    const double reports = pna::bench::MedianMicros(
        kWarmUps, kRuns, [&] { files = pna::ReportFiles(solved, options, pna::IterationTable{}); });
    const double write = pna::bench::MedianMicros(kWarmUps, kRuns, [&] {
        for (const pna::OutputFile& file : files)
            pna::ReplaceFile(file.path, file.bytes, pna::kReportReplacing);
    });
    std::printf(
        "%s process_us=%.1f new_dir_us=%.1f batch_us=%.1f (read %.1f solve %.1f reports %.1f "
        "write %.1f) overhead_us=%.1f%s\n",
        design.c_str(), process, newDirectory, batch, read, solve, reports, write, process - solve,
        ok ? "" : " FAILED");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: batch_bench PNA FILE...\n");
        return 2;
    }
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("batch_bench-" + std::to_string(getpid()));
    bool started = true;
    const double startExit = pna::bench::MedianMicros(kWarmUps, kRuns, [&] {
        started = RunProcess({argv[1], "--version"}) && started;
    });
    std::printf("start_exit_us=%.1f%s\n", startExit, started ? "" : " FAILED");
    int failures = started ? 0 : 1;
    for (int i = 2; i < argc; ++i)
        failures += Bench(argv[1], argv[i], out.string());
    std::filesystem::remove_all(out);
    return failures == 0 ? 0 : 1;
}
