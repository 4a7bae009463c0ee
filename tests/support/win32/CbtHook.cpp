#include "support/win32/CbtHook.h"

#include "support/win32/Windows.h"

#include <algorithm>
#include <vector>

namespace win32test {

namespace {

// One system hook serves every TCbtHook of the thread, so each filter sees each event once.
HHOOK hook = nullptr;
std::vector<TCbtHook*> filters; // oldest first

} // namespace

TCbtHook::TCbtHook(TFilter filter) : filter_(std::move(filter)) {
    if (filters.empty())
        hook = ::SetWindowsHookExW(WH_CBT, &Proc, nullptr, ::GetCurrentThreadId());
    filters.push_back(this);
}

TCbtHook::~TCbtHook() {
    filters.erase(std::find(filters.begin(), filters.end(), this));
    if (filters.empty()) {
        ::UnhookWindowsHookEx(hook);
        hook = nullptr;
    }
}

bool TCbtHook::Hooked() const {
    return hook != nullptr;
}

LRESULT CALLBACK TCbtHook::Proc(int code, WPARAM wParam, LPARAM lParam) {
    // A filter may end another hook of ours while it runs: the list is copied first.
    const std::vector<TCbtHook*> now(filters.rbegin(), filters.rend());
    for (TCbtHook* each : now)
        if (each->filter_(code, wParam, lParam))
            return 1;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TWindowRefused::TWindowRefused(std::wstring className)
    : className_(std::move(className)), hook_([this](int code, WPARAM wParam, LPARAM) {
          return code == HCBT_CREATEWND && ClassOf(reinterpret_cast<HWND>(wParam)) == className_;
      }) {}

} // namespace win32test
