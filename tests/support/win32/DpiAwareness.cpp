#include "support/win32/DpiAwareness.h"

#include "os/win32/SystemFunction.h"
#include "support/win32/ActivationContext.h"
#include "support/win32/Windows.h"

namespace win32test {

namespace {

using TGetThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
using TSetThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using TContextsEqual = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
using TValidContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
using TAwarenessOf = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
// PROCESS_DPI_AWARENESS as an int: shellscalingapi.h declares it for Windows 8.1 builds only.
using TGetProcessAwareness = HRESULT(WINAPI*)(HANDLE, int*);

template <class TFunction> TFunction User32(const char* name) {
    return os::FindSystemFunction<TFunction>(L"user32.dll", name);
}

const char* NameOf(int awareness) {
    switch (awareness) {
    case DPI_AWARENESS_UNAWARE:
        return "unaware";
    case DPI_AWARENESS_SYSTEM_AWARE:
        return "system";
    case DPI_AWARENESS_PER_MONITOR_AWARE:
        return "per-monitor";
    default:
        return "unknown";
    }
}

// Per-monitor v2 where this Windows knows it (IsValidDpiAwarenessContext, 1607 on, answers false
// for it in 1607), else per-monitor; none before 1607.
DPI_AWARENESS_CONTEXT BestPerMonitorContext() {
    const auto valid = User32<TValidContext>("IsValidDpiAwarenessContext");
    if (valid == nullptr)
        return nullptr;
    return valid(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)
               ? DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
               : DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE;
}

} // namespace

std::string ThreadDpiAwareness() {
    const auto context = User32<TGetThreadContext>("GetThreadDpiAwarenessContext");
    const auto awarenessOf = User32<TAwarenessOf>("GetAwarenessFromDpiAwarenessContext");
    const auto equal = User32<TContextsEqual>("AreDpiAwarenessContextsEqual");
    if (context != nullptr && awarenessOf != nullptr && equal != nullptr) {
        const DPI_AWARENESS_CONTEXT current = context();
        if (equal(current, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
            return "per-monitor v2";
        return NameOf(awarenessOf(current));
    }
    os::TSystemLibrary shcore(L"shcore.dll");
    if (const auto process =
            os::FindSystemFunction<TGetProcessAwareness>(shcore.Get(), "GetProcessDpiAwareness")) {
        int awareness = -1;
        return SUCCEEDED(process(nullptr, &awareness)) ? NameOf(awareness) : "unknown";
    }
    return ::IsProcessDPIAware() ? "system" : "unaware";
}

std::string DpiManifestProblem(const std::wstring& exe) {
    const TActivationContext context(exe);
    if (context.Handle() == INVALID_HANDLE_VALUE)
        return "no manifest that Windows takes, error " + std::to_string(context.Error());
    struct TSetting {
        const wchar_t* nameSpace;
        const wchar_t* name;
        const wchar_t* value;
    };
    const TSetting settings[] = {
        {nullptr, L"dpiAware", L"true"},
        {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness",
         L"PerMonitorV2, PerMonitor"},
    };
    std::string problem;
    for (const TSetting& setting : settings)
        if (const std::wstring value = context.Setting(setting.nameSpace, setting.name);
            value != setting.value)
            problem += Utf8(setting.name) + " is \"" + Utf8(value) + "\", not \"" +
                       Utf8(setting.value) + "\"; ";
    return problem;
}

std::string ManifestDpiAwareness() {
    const DPI_AWARENESS_CONTEXT best = BestPerMonitorContext();
    if (best == nullptr)
        return "system";
    return best == DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 ? "per-monitor v2" : "per-monitor";
}

TPhysicalPixels::TPhysicalPixels() {
    const auto set = User32<TSetThreadContext>("SetThreadDpiAwarenessContext");
    if (const DPI_AWARENESS_CONTEXT best = BestPerMonitorContext(); set != nullptr && best)
        previous_ = set(best);
}

TPhysicalPixels::~TPhysicalPixels() {
    if (previous_ != nullptr)
        User32<TSetThreadContext>("SetThreadDpiAwarenessContext")(previous_);
}

} // namespace win32test
