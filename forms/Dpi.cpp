#include "Dpi.h"

#include "Handles.h"

#include <cstring>

namespace forms {

namespace {

// A system library, loaded when first asked for and kept for the rest of the program, when
// Windows has it.
class TSystemLibrary {
public:
    explicit constexpr TSystemLibrary(const wchar_t* name) : name_(name) {}
    ~TSystemLibrary() {
        if (module_ != nullptr)
            ::FreeLibrary(module_);
    }
    TSystemLibrary(const TSystemLibrary&) = delete;
    TSystemLibrary& operator=(const TSystemLibrary&) = delete;
    HMODULE Get() {
        if (!asked_) {
            asked_ = true;
            module_ = ::LoadLibraryExW(name_, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        }
        return module_;
    }

private:
    const wchar_t* name_;
    HMODULE module_ = nullptr;
    bool asked_ = false;
};

// The function `name` of `module` as a TFunction, or null.
template <class TFunction> TFunction Find(HMODULE module, const char* name) {
    const FARPROC found = module != nullptr ? ::GetProcAddress(module, name) : nullptr;
    TFunction function;
    static_assert(sizeof function == sizeof found);
    std::memcpy(&function, &found, sizeof function);
    return function;
}

constexpr int MonitorEffectiveDpi = 0; // MDT_EFFECTIVE_DPI
using TGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using TSystemParametersInfoForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

// Nothing is looked up at start-up: only a hint asks, and only when it shows.
TSystemLibrary shcore(L"shcore.dll");

} // namespace

int SystemDpi() {
    return ::GetDeviceCaps(TWindowDC(nullptr).Get(), LOGPIXELSY);
}

int MonitorDpi(HMONITOR monitor) {
    const auto getDpiForMonitor = Find<TGetDpiForMonitor>(shcore.Get(), "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (getDpiForMonitor != nullptr &&
        SUCCEEDED(getDpiForMonitor(monitor, MonitorEffectiveDpi, &x, &y)) && y != 0)
        return static_cast<int>(y);
    return SystemDpi();
}

LOGFONTW StatusFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    const auto systemParametersInfoForDpi = Find<TSystemParametersInfoForDpi>(
        ::GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi");
    if (systemParametersInfoForDpi != nullptr &&
        systemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                   static_cast<UINT>(dpi)))
        return metrics.lfStatusFont;
    // The system's own metrics are for its resolution.
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfStatusFont.lfHeight = ::MulDiv(metrics.lfStatusFont.lfHeight, dpi, SystemDpi());
    return metrics.lfStatusFont;
}

} // namespace forms
