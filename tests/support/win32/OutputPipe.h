// A pipe for a started program's standard output, drained by a thread of its own: a pipe that
// nobody reads fills up, and the program then blocks in its next write.
#pragma once

#include "support/win32/Process.h"

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>

namespace win32test {

class TOutputPipe {
public:
    // Makes the pipe and starts the thread that reads it; throws std::runtime_error when the pipe
    // cannot be made.
    TOutputPipe();
    // Waits for the thread, which ends when the last write end is closed: the started program must
    // have ended first (declare the pipe before the TProcess, which ends its program).
    ~TOutputPipe();
    TOutputPipe(const TOutputPipe&) = delete;
    TOutputPipe& operator=(const TOutputPipe&) = delete;

    // The write end, inheritable, for TProcess::Start; call Started once the program has it.
    HANDLE WriteEnd() const { return write_.get(); }
    // Closes this process's write end: from now on the pipe ends when the program's does.
    void Started() { write_.reset(); }

    // Everything read so far.
    std::string Text() const;
    // Whether the pipe has ended (every write end closed, the program's with its end).
    bool Ended() const;

private:
    void Drain();

    THandle read_;
    THandle write_;
    mutable std::mutex mutex_;
    std::string text_;
    bool ended_ = false;
    std::thread thread_;
};

} // namespace win32test
