/*
 * Wraps libc's file-writing calls so that a test can count them and make a chosen one fail. The
 * wrappers ask Fails, which counts the call in gIo and says whether it is the one to fail;
 * otherwise the call goes on to libc through Real. A test calls StartCountingIo, runs its code,
 * calls StopCountingIo and then reads the results. The state is global, so one count runs at a
 * time.
 */
#include "faults/failing_io.hpp"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pna::testing {

namespace {

struct IoState {
    bool counting = false;
    int calls[5] = {};
    IoCall failing = IoCall::Write;
    int at = 0;
    bool failed = false;
};
IoState gIo;
// Kept out of gIo, so StartCountingIo does not reset it.
bool gRenameFlagsRejected = false;

// libc's own function of that name.
template <typename Function>
Function* Real(const char* name) {
    // RTLD_NEXT searches past this binary's definitions; a plain lookup could find the wrapper
    // itself and recurse.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsRegularFile(int fd) {
    struct stat info {};
    // Keeps output to a terminal or pipe out of the counts; a descriptor of -1 is left out too.
    return fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

constexpr int kNoFile = -2;  // a call that names its files by path

// Counts a call on a regular file (or by path); true when it is the one to
// fail, with errno set.
bool Fails(IoCall call, int fd, int error) {
    if (!gIo.counting || (fd != kNoFile && !IsRegularFile(fd))) return false;
    // The first call counts as 1, so an at of 0 never matches. With at 2 the first call passes,
    // the second fails and later ones pass again.
    const int count = ++gIo.calls[static_cast<int>(call)];
    if (call != gIo.failing || count != gIo.at) return false;
    gIo.failed = true;
    errno = error;
    return true;
}

}  // namespace

const char* IoCallName(IoCall call) {
    // Must keep the order of IoCall, whose value is the index.
    constexpr const char* kNames[] = {"write", "flush", "fsync", "close", "rename"};
    return kNames[static_cast<int>(call)];
}

void StartCountingIo(IoCall failing, int at) {
    gIo = IoState{true, {}, failing, at, false};
}

void StopCountingIo() {
    // The counts and the failed flag stay, to be read afterwards.
    gIo.counting = false;
}

int IoCalls(IoCall call) {
    return gIo.calls[static_cast<int>(call)];
}

bool IoFailed() {
    return gIo.failed;
}

void RejectRenameFlags(bool rejected) {
    gRenameFlagsRejected = rejected;
}

}  // namespace pna::testing

using pna::testing::Fails;
using pna::testing::IoCall;
using pna::testing::kNoFile;
using pna::testing::Real;

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count) {
    static auto* real = Real<ssize_t(int, const void*, size_t)>("write");
    if (Fails(IoCall::Write, fd, ENOSPC)) return -1;
    return real(fd, bytes, count);
}

int fsync(int fd) {
    static auto* real = Real<int(int)>("fsync");
    if (Fails(IoCall::Sync, fd, EIO)) return -1;
    return real(fd);
}

int fdatasync(int fd) {
    static auto* real = Real<int(int)>("fdatasync");
    if (Fails(IoCall::Sync, fd, EIO)) return -1;
    return real(fd);
}

int close(int fd) {
    static auto* real = Real<int(int)>("close");
    // Asked before the real close, after which the descriptor no longer names the file; errno is
    // set again below because the real call may change it.
    const bool fails = Fails(IoCall::Close, fd, EIO);
    const int result = real(fd);
    if (!fails) return result;
    errno = EIO;
    return -1;
}

int rename(const char* from, const char* to) {
    static auto* real = Real<int(const char*, const char*)>("rename");
    if (Fails(IoCall::Rename, kNoFile, EIO)) return -1;
    return real(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    static auto* real = Real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    if (Fails(IoCall::Rename, kNoFile, EIO)) return -1;
    // Applies whether or not counting is on; a call without flags still goes through.
    if (flags != 0 && pna::testing::gRenameFlagsRejected) {
        errno = EINVAL;
        return -1;
    }
    return real(fromDir, from, toDir, to, flags);
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* stream) {
    static auto* real = Real<size_t(const void*, size_t, size_t, FILE*)>("fwrite");
    if (Fails(IoCall::Write, fileno(stream), ENOSPC)) return 0;
    return real(bytes, size, count, stream);
}

int fflush(FILE* stream) {
    static auto* real = Real<int(FILE*)>("fflush");
    // A null stream means flush every open stream and has no descriptor to ask about, so it goes
    // straight to libc.
    if (stream != nullptr && Fails(IoCall::Flush, fileno(stream), ENOSPC)) return EOF;
    return real(stream);
}

int fclose(FILE* stream) {
    static auto* real = Real<int(FILE*)>("fclose");
    // Asked first, because the stream may not be used once fclose has released it.
    const bool fails = Fails(IoCall::Close, fileno(stream), EIO);
    const int result = real(stream);
    if (!fails) return result;
    errno = EIO;
    return EOF;
}

}  // extern "C"
