#include "Dpi.h"

#include "Handles.h"

#include <cstring>

namespace forms {

namespace {

// A system library, loaded for the life of the program when Windows has it.
class TSystemLibrary {
public:
    explicit TSystemLibrary(const wchar_t* name)
        : module_(::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    ~TSystemLibrary() {
        if (module_ != nullptr)
            ::FreeLibrary(module_);
    }
    TSystemLibrary(const TSystemLibrary&) = delete;
    TSystemLibrary& operator=(const TSystemLibrary&) = delete;
    HMODULE Get() const { return module_; }

private:
    HMODULE module_;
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

const TSystemLibrary shcore(L"shcore.dll");
const auto getDpiForMonitor = Find<TGetDpiForMonitor>(shcore.Get(), "GetDpiForMonitor");
const auto systemParametersInfoForDpi = Find<TSystemParametersInfoForDpi>(
    ::GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi");

} // namespace

int SystemDpi() {
    return ::GetDeviceCaps(TWindowDC(nullptr).Get(), LOGPIXELSY);
}

int MonitorDpi(HMONITOR monitor) {
    UINT x = 0, y = 0;
    if (getDpiForMonitor != nullptr &&
        SUCCEEDED(getDpiForMonitor(monitor, MonitorEffectiveDpi, &x, &y)) && y != 0)
        return static_cast<int>(y);
    return SystemDpi();
}

LOGFONTW StatusFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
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
