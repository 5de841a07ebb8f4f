#include "model/exit_cleanup.hpp"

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
    sigaction(sig, &fallback, nullptr);
    raise(sig);
}

}  // namespace

void InstallExitCleanup() {
    struct sigaction handler {};
    handler.sa_handler = EndBySignal;
    sigemptyset(&handler.sa_mask);
    for (const int sig : kEndingSignals)
        sigaddset(&handler.sa_mask, sig);
    for (const int sig : kEndingSignals) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &handler, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

void SetTerminalRestore(void (*restore)()) {
    gTerminalRestore = restore;
}

int RememberTemporaryFile(const char* path) {
    const std::size_t length = std::strlen(path);
    for (int slot = 0; slot < kSlots; ++slot) {
        TemporarySlot& entry = gTemporaries[slot];
        if (entry.used != 0 || length >= sizeof entry.path) continue;
        std::memcpy(entry.path, path, length + 1);
        entry.used = 1;
        return slot;
    }
    return -1;
}

void ForgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < kSlots) gTemporaries[slot].used = 0;
}

void CleanUpForExit() {
    for (TemporarySlot& entry : gTemporaries) {
        if (entry.used != 0) unlink(entry.path);
    }
    if (void (*restore)() = gTerminalRestore) restore();
}

}  // namespace pna
