#include "Dpi.h"

#include "os/Os.h"
#include "os/win32/SystemFunction.h"

namespace forms {

int SystemDpi() {
    return static_cast<int>(os::Current().GetSystemDpi());
}

int MonitorDpi(HMONITOR monitor) {
    if (const auto dpi = os::Current().GetDpiForMonitor(monitor))
        return static_cast<int>(*dpi);
    return SystemDpi();
}

int WindowDpi(HWND window) {
    if (const auto dpi = os::Current().GetDpiForWindow(window))
        return static_cast<int>(*dpi);
    return MonitorDpi(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

LOGFONTW StatusFont(int dpi) {
    using TSystemParametersInfoForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    const auto systemParametersInfoForDpi = os::FindSystemFunction<TSystemParametersInfoForDpi>(
        L"user32.dll", "SystemParametersInfoForDpi");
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
