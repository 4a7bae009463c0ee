#include "support/FakeOs.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace fake {

namespace {
std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

// Flags as the system's names joined by " | ", e.g. "FLASHW_TRAY | FLASHW_TIMER"; `none` for none,
// and what no name covers as a number.
std::string FlagNames(std::uint32_t flags,
                      std::initializer_list<std::pair<std::uint32_t, const char*>> names,
                      const char* none = "0") {
    if (flags == 0)
        return none;
    std::string text;
    const auto add = [&text](const std::string& name) {
        text += (text.empty() ? "" : " | ") + name;
    };
    for (const auto& [flag, name] : names) {
        if (flags & flag)
            add(name);
        flags &= ~flag;
    }
    if (flags != 0)
        add(std::to_string(flags));
    return text;
}
} // namespace

std::string HandleText(os::THandle handle) {
    return Hex(handle);
}

void TFakeOs::RestrictDllSearch() {
    Calls.push_back("RestrictDllSearch");
}

os::TSystemTime TFakeOs::GetLocalTime() {
    if (OnClockRead)
        OnClockRead();
    if (Readings.empty())
        return Now;
    const os::TSystemTime reading = Readings.front();
    Readings.pop_front();
    return reading;
}

std::optional<std::wstring> TFakeOs::GetLocaleInfoW(os::TLocaleItem item) {
    if (OnLocaleRead)
        OnLocaleRead();
    const auto found = Locale.find(item);
    if (found == Locale.end())
        return std::nullopt;
    return found->second;
}

void TFakeOs::SetThreadLocaleToUserDefault() {
    Calls.push_back("SetThreadLocale(LOCALE_USER_DEFAULT)");
}

os::THandle TFakeOs::GetStdOutput() {
    Calls.push_back("GetStdHandle");
    return StdOutput;
}

void TFakeOs::SetStdOutput(os::THandle handle) {
    Calls.push_back("SetStdHandle(" + Hex(handle) + ")");
    StdOutput = handle;
}

os::TFileType TFakeOs::GetFileType(os::THandle handle) {
    Calls.push_back("GetFileType(" + Hex(handle) + ")");
    return StdOutputType;
}

std::uint32_t TFakeOs::WriteFile(os::THandle handle, const char* data, std::size_t size) {
    Calls.push_back("WriteFile(" + Hex(handle) + ", " + std::to_string(size) + ")");
    if (WriteError != 0)
        return WriteError;
    Writes.emplace_back(data, size);
    return 0;
}

bool TFakeOs::CloseHandle(os::THandle handle) {
    Calls.push_back("CloseHandle(" + Hex(handle) + ")");
    return true;
}

os::THandle TFakeOs::GetCurrentProcess() {
    return FakeProcess;
}

bool TFakeOs::OpenProcessToken(os::THandle process, std::uint32_t access, os::THandle* token) {
    Calls.push_back("OpenProcessToken(" + Hex(process) + ", " + std::to_string(access) + ")");
    if (!OpenTokenSucceeds) {
        LastError = 5;
        return false;
    }
    *token = Token;
    return true;
}

bool TFakeOs::LookupPrivilegeValueA(const char* systemName, const char* name, os::TLuid* luid) {
    Calls.push_back(std::string("LookupPrivilegeValueA(") + (systemName ? systemName : "null") +
                    ", " + name + ")");
    *luid = ShutdownLuid;
    return true;
}

bool TFakeOs::AdjustTokenPrivileges(os::THandle token, bool disableAll,
                                    const os::TTokenPrivileges* newState,
                                    std::uint32_t bufferLength, os::TTokenPrivileges* previousState,
                                    std::uint32_t* returnLength) {
    Calls.push_back("AdjustTokenPrivileges(" + Hex(token) + ", " + std::to_string(disableAll) +
                    ", count " + std::to_string(newState->PrivilegeCount) + ", luid " +
                    std::to_string(newState->Privileges[0].Luid.LowPart) + ", attributes " +
                    std::to_string(newState->Privileges[0].Attributes) + ", " +
                    std::to_string(bufferLength) + ", " + (previousState ? "previous" : "null") +
                    ")");
    if (returnLength != nullptr)
        *returnLength = 0;
    LastError = AdjustLastError;
    return AdjustLastError == 0 ||
           AdjustLastError == 1300; // ERROR_NOT_ALL_ASSIGNED still "succeeds"
}

std::uint32_t TFakeOs::GetLastError() {
    return LastError;
}

bool TFakeOs::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    char text[64];
    std::snprintf(text, sizeof text, "ExitWindowsEx(%u, 0x%08X)", static_cast<unsigned>(flags),
                  static_cast<unsigned>(reason));
    Calls.push_back(text);
    return AnswerShutdownRequest(ExitSucceeds);
}

bool TFakeOs::InitiateSystemShutdownExW(std::uint32_t timeout, bool forceAppsClosed,
                                        bool rebootAfterShutdown, std::uint32_t reason) {
    char text[80];
    std::snprintf(text, sizeof text, "InitiateSystemShutdownExW(%u, %d, %d, 0x%08X)",
                  static_cast<unsigned>(timeout), forceAppsClosed, rebootAfterShutdown,
                  static_cast<unsigned>(reason));
    Calls.push_back(text);
    return AnswerShutdownRequest(InitiateShutdownSucceeds);
}

bool TFakeOs::AnswerShutdownRequest(bool succeeds) {
    if (!ShutdownAnswers.empty()) {
        const std::uint32_t answer = ShutdownAnswers.front();
        ShutdownAnswers.pop_front();
        if (answer != 0)
            LastError = answer;
        return answer == 0;
    }
    if (!succeeds)
        LastError = 1314; // ERROR_PRIVILEGE_NOT_HELD
    return succeeds;
}

bool TFakeOs::SetTimer(os::THandle window, std::uintptr_t id, std::uint32_t milliseconds) {
    if (!IsProgramTimer(window))
        return OtherTimers->SetTimer(window, id, milliseconds);
    return SetProgramTimer("SetTimer", id, milliseconds, "");
}

bool TFakeOs::HasUncoalescedTimers() {
    return UncoalescedTimers;
}

bool TFakeOs::SetUncoalescedTimer(os::THandle window, std::uintptr_t id,
                                  std::uint32_t milliseconds) {
    if (!IsProgramTimer(window))
        return OtherTimers->SetUncoalescedTimer(window, id, milliseconds);
    return SetProgramTimer("SetCoalescableTimer", id, milliseconds, ", TIMERV_NO_COALESCING");
}

bool TFakeOs::SetProgramTimer(const char* function, std::uintptr_t id, std::uint32_t milliseconds,
                              const char* arguments) {
    if (TimerSucceeds)
        RunningTimers[id] = milliseconds;
    Calls.push_back(function + ("(" + std::to_string(id) + ", " + std::to_string(milliseconds)) +
                    arguments + ")");
    return TimerSucceeds;
}

bool TFakeOs::KillTimer(os::THandle window, std::uintptr_t id) {
    if (!IsProgramTimer(window))
        return OtherTimers->KillTimer(window, id);
    Calls.push_back("KillTimer(" + std::to_string(id) + ")");
    return RunningTimers.erase(id) > 0;
}

bool TFakeOs::IsProgramTimer(os::THandle window) const {
    return TimerWindow == nullptr || window == TimerWindow || OtherTimers == nullptr;
}

bool TFakeOs::SetThreadExecutionState(std::uint32_t flags) {
    Calls.push_back("SetThreadExecutionState(" +
                    FlagNames(flags, {{os::EsContinuous, "ES_CONTINUOUS"},
                                      {os::EsSystemRequired, "ES_SYSTEM_REQUIRED"}}) +
                    ")");
    return ExecutionStateSucceeds;
}

void TFakeOs::FlashWindowEx(os::THandle window, std::uint32_t flags) {
    Calls.push_back("FlashWindowEx(" + Hex(window) + ", " +
                    FlagNames(flags,
                              {{os::FlashTray, "FLASHW_TRAY"}, {os::FlashTimer, "FLASHW_TIMER"}},
                              "FLASHW_STOP") +
                    ")");
}

void TFakeOs::MessageBeep(std::uint32_t type) {
    Calls.push_back("MessageBeep(" + FlagNames(type, {{os::BeepWarning, "MB_ICONWARNING"}}) + ")");
}

std::optional<os::TSize>
TFakeOs::GetNonClientSizeForDpi(std::uint32_t style, std::uint32_t extendedStyle, unsigned dpi) {
    const auto found = NonClientSizes.find({style, extendedStyle, dpi});
    if (found == NonClientSizes.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> TFakeOs::CallsTo(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : Calls)
        if (call.rfind(prefix, 0) == 0)
            found.push_back(call);
    return found;
}

} // namespace fake
