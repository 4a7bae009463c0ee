#include "support/win32/OutputPipe.h"

#include <stdexcept>

namespace win32test {

TOutputPipe::TOutputPipe() {
    // Only the write end is inheritable: the program gets it, this process keeps the read end.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!::CreatePipe(&read, &write, &inheritable, 0))
        throw std::runtime_error("cannot make the pipe, error " + std::to_string(::GetLastError()));
    read_.reset(read);
    write_.reset(write);
    ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    thread_ = std::thread([this] { Drain(); });
}

TOutputPipe::~TOutputPipe() {
    write_.reset();
    thread_.join();
}

std::string TOutputPipe::Text() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return text_;
}

bool TOutputPipe::Ended() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
}

void TOutputPipe::Drain() {
    char block[256];
    DWORD got = 0;
    while (::ReadFile(read_.get(), block, sizeof block, &got, nullptr)) {
        const std::lock_guard<std::mutex> lock(mutex_);
        text_.append(block, got);
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
}

} // namespace win32test
