#include "StdOutput.h"

#include "rtl/InOutError.h"

#include <algorithm>

namespace rtl {

bool TStdOutput::Open() {
    os::TOs& system = os::Current();
    const os::THandle handle = system.GetStdOutput();
    if (handle == nullptr)
        return false;
    switch (system.GetFileType(handle)) {
    case os::TFileType::Char:
        mode_ = TMode::Console;
        break;
    case os::TFileType::Disk:
    case os::TFileType::Pipe:
        mode_ = TMode::Buffered;
        break;
    case os::TFileType::Unknown:
        // A windowed program started from the desktop can inherit such a handle; nothing can be
        // written to it, and the attempt gives it back. The process forgets it too, so no later
        // attempt closes the same value again, when it may belong to something else.
        system.CloseHandle(handle);
        system.SetStdOutput(nullptr);
        return false;
    }
    handle_ = handle;
    return true;
}

std::uint32_t TStdOutput::Flush() {
    if (used_ == 0)
        return 0;
    const std::uint32_t error = os::Current().WriteFile(handle_, buffer_.data(), used_);
    // Bytes the handle refused are dropped, so a broken pipe does not hold the stream up forever.
    used_ = 0;
    return error;
}

bool TStdOutput::FlushChecked() {
    const std::uint32_t error = Flush();
    if (error != 0)
        SetInOutResult(static_cast<int>(error));
    return error == 0;
}

void TStdOutput::Write(std::string_view text) {
    if (mode_ == TMode::Closed && !Open()) {
        SetInOutResult(FileNotOpenForOutput);
        return;
    }
    while (!text.empty()) {
        const std::size_t count = std::min(text.size(), BufferSize - used_);
        std::copy_n(text.data(), count, buffer_.data() + used_);
        used_ += count;
        text.remove_prefix(count);
        if (used_ == BufferSize && !FlushChecked())
            return;
    }
}

void TStdOutput::WriteLn(std::string_view text) {
    Write(text);
    Write("\r\n");
    if (mode_ == TMode::Console)
        FlushChecked();
}

void TStdOutput::TryFlush() {
    if (used_ != 0 && os::Current().WriteFile(handle_, buffer_.data(), used_) == 0)
        used_ = 0;
}

void TStdOutput::Close() {
    if (mode_ == TMode::Closed)
        return;
    Flush();
    mode_ = TMode::Closed;
    handle_ = nullptr;
}

TStdOutput& Output() {
    static TStdOutput output;
    return output;
}

void CloseStandardOutput() {
    Output().Close();
}

} // namespace rtl
