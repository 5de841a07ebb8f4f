/*
 * Keeps a small static table of unfinished files and undoes them when a signal ends the process. A
 * writer registers a path, keeps the slot number and gives it back once the file is settled. The
 * handler walks the table, calls the terminal restore and raises its signal again under the
 * default action.
 */
#include "model/exit_cleanup.hpp"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace pna {

namespace {

// A signal handler reaches nothing but static storage, so this is state of the
// process: a few fixed slots, each a path and a flag set only once the path is whole.
struct TemporarySlot {
    volatile sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
    long long keepLength = -1;  // an appended file's length to cut back to; -1 removes it
};
constexpr int kSlots = 4;
TemporarySlot gTemporaries[kSlots];
void (*volatile gTerminalRestore)() = nullptr;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                  SIGBUS, SIGFPE,  SIGILL, SIGABRT};

extern "C" void EndBySignal(int sig) {
    CleanUpForExit();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    // The default action must be back before the raise, or the handler would run again. The signal
    // is blocked while its handler runs, so the raised one ends the process as the handler
    // returns.
    sigaction(sig, &fallback, nullptr);
    raise(sig);
}

}  // namespace

void InstallExitCleanup() {
    struct sigaction handler {};
    handler.sa_handler = EndBySignal;
    sigemptyset(&handler.sa_mask);
    // Blocks the other ending signals during the handler, so that a second one cannot start the
    // cleanup again halfway through.
    for (const int sig : kEndingSignals)
        sigaddset(&handler.sa_mask, sig);
    for (const int sig : kEndingSignals) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &handler, nullptr);
    }
    // With this signal ignored, the write fails with EFBIG, which ErrorCodeFromErrno turns into
    // DiskFull.
    std::signal(SIGXFSZ, SIG_IGN);
}

EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int sig : kEndingSignals)
        sigaddset(&held, sig);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    // Puts back the mask found at construction instead of unblocking, so an inner hold leaves an
    // outer one in force.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void SetTerminalRestore(void (*restore)()) {
    gTerminalRestore = restore;
}

int RememberTemporaryFile(const char* path) {
    return RememberAppendedFile(path, -1);
}

int RememberAppendedFile(const char* path, long long length) {
    const std::size_t size = std::strlen(path);
    for (int slot = 0; slot < kSlots; ++slot) {
        TemporarySlot& entry = gTemporaries[slot];
        // The terminating zero needs room too, so a path of PATH_MAX characters fits no slot and
        // the result is -1.
        if (entry.used != 0 || size >= sizeof entry.path) continue;
        std::memcpy(entry.path, path, size + 1);
        entry.keepLength = length;
        entry.used = 1;
        return slot;
    }
    return -1;
}

void ForgetTemporaryFile(int slot) {
    // A -1 from a refused registration is ignored, so callers can pass it on untested.
    if (slot >= 0 && slot < kSlots) gTemporaries[slot].used = 0;
}

void CleanUpForExit() {
    for (TemporarySlot& entry : gTemporaries) {
        if (entry.used == 0) continue;
        if (entry.keepLength < 0) {
            unlink(entry.path);
            continue;
        }
        // open, ftruncate and close are async-signal-safe; truncate is not.
        const int fd = open(entry.path, O_WRONLY | O_CLOEXEC);
        if (fd < 0) continue;
        [[maybe_unused]] const int cut = ftruncate(fd, static_cast<off_t>(entry.keepLength));
        close(fd);
    }
    if (void (*restore)() = gTerminalRestore) restore();
}

}  // namespace pna
