#pragma once
// A failing file layer for tests: this binary's own definitions of the libc
// calls that write files take the place of libc's. While counting, each call on
// a regular file is counted by its kind, and the chosen call of the chosen kind
// fails with an error instead of doing its work (renameat2 is a rename) (a failed close and fclose
// still release the file, as the kernel does).

namespace pna::testing {

enum class IoCall { Write, Flush, Sync, Close, Rename };
inline constexpr IoCall kIoCalls[] = {IoCall::Write, IoCall::Flush, IoCall::Sync, IoCall::Close,
                                      IoCall::Rename};
const char* IoCallName(IoCall call);

// Starts counting from zero; the call number `at` (from 1) of that kind fails,
// none when at is 0.
void StartCountingIo(IoCall failing = IoCall::Write, int at = 0);
// Stops counting and failing.
void StopCountingIo();
// The calls of that kind since counting started.
int IoCalls(IoCall call);
// Whether the chosen call was reached and failed.
bool IoFailed();

// While rejected, a rename with flags fails as on a file system without them (NFS).
void RejectRenameFlags(bool rejected);

}  // namespace pna::testing
