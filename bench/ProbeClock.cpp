#include "ProbeClock.h"

#include <cwchar>
#include <string>

namespace probe {

namespace {

constexpr double MillisecondsPerDay = 24.0 * 3600 * 1000;
constexpr wchar_t ClockPrefix[] = L"-Quorvandel-";

// The caption as the window manager holds it. Read without a message to the program, so that
// watching does not hold up its message loop.
std::wstring Caption(HWND window) {
    wchar_t text[128] = L"";
    ::GetWindowTextW(window, text, 128);
    return text;
}

double MillisecondOfDay(const SYSTEMTIME& time) {
    return ((time.wHour * 60.0 + time.wMinute) * 60.0 + time.wSecond) * 1000.0 + time.wMilliseconds;
}

// `later` - `earlier`, both in milliseconds of the day, across midnight too.
double Since(double earlier, double later) {
    double difference = later - earlier;
    if (difference < -MillisecondsPerDay / 2)
        difference += MillisecondsPerDay;
    else if (difference > MillisecondsPerDay / 2)
        difference -= MillisecondsPerDay;
    return difference;
}

// The second of the day that a clock caption ("-Quorvandel-9:05:07", the 24-hour clock of the
// Japanese region) shows, in milliseconds; negative for any other caption.
double ShownSecond(const std::wstring& caption) {
    int hour = 0, minute = 0, second = 0;
    if (caption.rfind(ClockPrefix, 0) != 0 ||
        std::swscanf(caption.c_str() + std::wcslen(ClockPrefix), L"%d:%d:%d", &hour, &minute,
                     &second) != 3)
        return -1;
    return ((hour * 60.0 + minute) * 60.0 + second) * 1000.0;
}

double Now() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return MillisecondOfDay(now);
}

} // namespace

std::vector<double> CaptionLateness(HWND window, DWORD seconds) {
    std::vector<double> lateness;
    std::wstring last = Caption(window);
    const ULONGLONG end = ::GetTickCount64() + seconds * 1000ull;
    while (::GetTickCount64() < end) {
        const std::wstring caption = Caption(window);
        const double seen = Now();
        if (caption != last) {
            const double shown = ShownSecond(caption);
            if (shown >= 0)
                lateness.push_back(Since(shown, seen));
            last = caption;
        }
        ::Sleep(1);
    }
    return lateness;
}

double ShutdownMoment(HWND window, int minuteOfDay, DWORD boundMs) {
    const ULONGLONG end = ::GetTickCount64() + boundMs;
    while (::GetTickCount64() < end) {
        const std::wstring caption = Caption(window);
        const double seen = Now();
        if (caption == L"ShutDownします。")
            return Since(minuteOfDay * 60000.0, seen);
        ::Sleep(1);
    }
    return -1;
}

} // namespace probe
