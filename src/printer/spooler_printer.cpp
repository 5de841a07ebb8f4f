#include "printer/spooler_printer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "model/run_time_error.hpp"

extern char** environ;

namespace pna {

namespace {

// The spooler's own messages ("request id is ...") must not reach the terminal.
constexpr const char* kNullDevice = "/dev/null";

// Starts program with its standard input on inputFd and its output discarded;
// the child's id, or -1 with errno set.
pid_t SpawnReading(std::string& program, int inputFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputFd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNullDevice, O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kNullDevice, O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // A group of its own, so that ending a stuck spooler ends whatever it started.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    char* argv[] = {program.data(), nullptr};
    pid_t child = -1;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        errno = failure;
        return -1;
    }
    return child;
}

// write() with SIGPIPE held back, so that a spooler that went away gives EPIPE
// instead of ending the program. Whether every byte went out.
bool WriteAll(int fd, std::string_view bytes) {
    sigset_t pipeSignal, saved;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigprocmask(SIG_BLOCK, &pipeSignal, &saved);
    bool ok = true;
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (!ok && errno == EPIPE) {
        const timespec now{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &now);  // the pending SIGPIPE of this write
    }
    sigprocmask(SIG_SETMASK, &saved, nullptr);
    return ok;
}

// How often a wait for the spooler looks whether it has ended, and how long a
// stuck spooler's group gets to end before it is killed.
constexpr std::chrono::milliseconds kLookEvery{10};
constexpr std::chrono::milliseconds kTermination{1000};

// Whether the child ended by the deadline. It is not reaped yet, so that its
// id, the id of its group, cannot go to another process meanwhile.
bool HasEnded(pid_t child, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        siginfo_t info{};
        const int looked =
            waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT);
        if (looked == 0 && info.si_pid == child) return true;
        if (looked < 0 && errno != EINTR) return true;  // no such child: nothing to wait on
        if (std::chrono::steady_clock::now() >= deadline) return false;
        const timespec pause{0, std::chrono::nanoseconds(kLookEvery).count()};
        nanosleep(&pause, nullptr);
    }
}

}  // namespace

void SpoolerPrinter::Open() {
    Abandon();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw RunTimeError(DeviceFault);
    child_ = SpawnReading(program_, fds[0]);
    close(fds[0]);
    if (child_ < 0) {
        close(fds[1]);
        throw RunTimeError(DeviceFault);
    }
    pipe_ = fds[1];
}

void SpoolerPrinter::Write(std::string_view bytes) {
    if (pipe_ < 0) throw RunTimeError(BadFileNumber);
    if (!WriteAll(pipe_, bytes)) {
        Abandon();
        throw RunTimeError(DeviceFault);
    }
}

void SpoolerPrinter::Close() {
    if (child_ < 0) return;
    if (!Finish()) throw RunTimeError(DeviceFault);
}

void SpoolerPrinter::Abandon() noexcept {
    if (child_ >= 0) Finish();
}

bool SpoolerPrinter::Finish() noexcept {
    if (pipe_ >= 0) close(pipe_);
    pipe_ = -1;
    using Clock = std::chrono::steady_clock;
    const bool byItself = HasEnded(child_, Clock::now() + patience_);
    if (!byItself) {
        kill(-child_, SIGTERM);
        HasEnded(child_, Clock::now() + kTermination);
        kill(-child_, SIGKILL);  // and whatever it started that is still there
    }
    int status = 0;
    pid_t ended;
    do {
        ended = waitpid(child_, &status, 0);
    } while (ended < 0 && errno == EINTR);
    child_ = -1;
    return byItself && ended >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pna
