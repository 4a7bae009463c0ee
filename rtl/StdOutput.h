// The standard output text stream.
//
// It opens itself on first use from the handle the process was started with. A console gets every
// line as soon as it ends; a disk file or a pipe gets the text in blocks of BufferSize bytes, and
// whatever is left over when the program ends normally (CloseStandardOutput) or a caller writes it
// out ahead (TryFlush), so a process that is killed loses it. A failed operation leaves its I/O
// result pending for the I/O check (rtl/InOutError.h): FileNotOpenForOutput when there is no usable
// handle, else the system's code for a write the handle refused.
#pragma once

#include "os/Os.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rtl {

class TStdOutput {
public:
    static constexpr std::size_t BufferSize = 128;

    // Appends text to the stream.
    void Write(std::string_view text);
    // Writes the text and then the line end, CR LF.
    void WriteLn(std::string_view text);
    // Hands what the buffer holds to the handle now, for a caller about to have the process ended
    // without its normal end. A refusal leaves the stream exactly as it was, bytes and all, so the
    // refusal is met and reported when the buffer fills, as it would be without this call. A
    // closed stream stays closed.
    void TryFlush();
    // The final write at normal program end: what is buffered goes to the handle, with nothing
    // left pending whatever the outcome; the stream is closed again.
    void Close();

private:
    enum class TMode { Closed, Console, Buffered };

    // No usable handle (none, or one whose type cannot be told, which is closed and cleared from
    // the process) leaves the stream closed. A failed open is not remembered: the next operation
    // tries again.
    bool Open();
    // Hands the buffer to the handle and empties it; answers the system's error code, or 0.
    std::uint32_t Flush();
    // The same, leaving a refused write's code pending; answers whether the handle took it.
    bool FlushChecked();

    TMode mode_ = TMode::Closed;
    os::THandle handle_ = nullptr;
    std::array<char, BufferSize> buffer_{};
    std::size_t used_ = 0;
};

// The process's standard output stream.
TStdOutput& Output();

// Called when the program ends normally: when the session ends, and after the message loop has
// returned. A second call writes only what was written after the first.
void CloseStandardOutput();

} // namespace rtl
