#pragma once
// What has to happen however the program ends, by a fatal signal too: files
// being written under a temporary name are removed and the terminal is put
// back. What the signal handlers do is async-signal-safe.

#include <signal.h>

namespace pna {

// Installs the handlers for the signals that end the program (interrupt,
// terminate, hang-up, quit, and the crash signals); a signal ignored at start
// stays ignored, as nohup wants. Each handler removes the temporary files, runs
// the terminal restore, then ends the program by the same signal. A write beyond
// the file-size limit fails with an error instead of ending the program.
void InstallExitCleanup();

// The terminal's restore for the handlers (async-signal-safe); nullptr for none.
void SetTerminalRestore(void (*restore)());

// Marks a file being written under a temporary name, for the handlers to remove.
// Returns the slot for ForgetTemporaryFile; -1 when every slot is taken or the
// path does not fit one (the file is then only removed by its writer).
int RememberTemporaryFile(const char* path);
// Marks a file being appended to, for the handlers to cut back to the length
// it had; the slot as above.
int RememberAppendedFile(const char* path, long long length);
// The file was renamed into place, removed or cut back by its writer.
void ForgetTemporaryFile(int slot);

// Holds the signals the handlers serve back while it lives, so that a file
// created and then remembered cannot be left behind by a signal in between (one
// that comes during the creating call is handled as that call returns).
class EndingSignalsHeld {
  public:
    EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld();

  private:
    sigset_t before_;
};

// What the handlers do before the program ends: remove the temporary files, cut
// the appended ones back and put the terminal back.
void CleanUpForExit();

}  // namespace pna
