// The floor that Quorvandel's own layers are measured against: its main window built straight on
// the Win32 API, with no form definition and no library of the project. The same controls, places,
// texts and fonts; the same one-second timer writing the local time into the caption while armed;
// and an error in a handler thrown as a C++ exception that the window procedure catches and shows
// in a message box, so that it carries the same C++ runtime as the program.
#include <windows.h>

#include <commctrl.h>

#include <exception>

namespace {

constexpr UINT_PTR TickTimer = 1;
constexpr const wchar_t* Title = L"Quorvandel";
constexpr const wchar_t* FaceName = L"ＭＳ Ｐゴシック";

enum TControlId : int { HourPicker = 101, MinutePicker, ArmButton, CancelButton, HiddenButton };

// A handler's error: its text is what the message box shows.
class TError : public std::exception {
public:
    explicit TError(const wchar_t* text) : text_(text) {}
    const wchar_t* Text() const noexcept { return text_; }
    const char* what() const noexcept override { return "handler error"; }

private:
    const wchar_t* text_;
};

struct TChildControl {
    const wchar_t* ClassName;
    const wchar_t* Text;
    DWORD Style;
    int Left, Top, Width, Height; // in the window's client area
    int Id;
    bool LargeFont;
};

// The group box stands at (40, 8) of a raised panel that fills the client area; the pickers and
// buttons inside it are placed relative to the client area, on top of the box.
const TChildControl childControls[] = {
    {L"ComboBox", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 80, 26, 49, 190,
     HourPicker, true},
    {L"Static", L"時", SS_LEFT, 130, 30, 19, 19, 0, true},
    {L"ComboBox", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 152, 26, 49, 190,
     MinutePicker, true},
    {L"Static", L"分", SS_LEFT, 202, 29, 19, 19, 0, true},
    {L"Button", L"時刻セット", WS_TABSTOP | BS_PUSHBUTTON, 56, 64, 81, 25, ArmButton, false},
    {L"Button", L"セット解除", WS_TABSTOP | BS_PUSHBUTTON, 144, 64, 81, 25, CancelButton, false},
    {L"Button", L"シャットダウン設定時刻", BS_GROUPBOX, 40, 8, 209, 89, 0, false},
};

constexpr const wchar_t* GroupHint = L"設定時刻を選択し、時刻セットをするとスタートします。";
constexpr const wchar_t* ArmHint =
    L"現在時刻のまま時刻セットをすると、すぐにシャットダウンします。";

struct TWindowState {
    HWND Window = nullptr;
    HWND Tips = nullptr;
    HFONT FormFont = nullptr;
    HFONT LargeFont = nullptr;
    int TargetHour = -1;
    int TargetMinute = -1;
} state;

HWND Child(int id) {
    return ::GetDlgItem(state.Window, id);
}

HFONT CreateFace(int height) {
    return ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                         FaceName);
}

void AddHint(HWND control, const wchar_t* hint) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = state.Window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(hint);
    ::SendMessageW(state.Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void FillPicker(HWND picker, int count, int selected) {
    wchar_t item[3] = {};
    for (int value = 0; value < count; ++value) {
        item[0] = static_cast<wchar_t>(L'0' + value / 10);
        item[1] = static_cast<wchar_t>(L'0' + value % 10);
        ::SendMessageW(picker, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    ::SendMessageW(picker, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    // Two digits show whole in the narrow field.
    ::SendMessageW(::FindWindowExW(picker, nullptr, L"Edit", nullptr), EM_SETMARGINS,
                   EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
}

void CreateChildren() {
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    state.FormFont = CreateFace(-12);
    state.LargeFont = CreateFace(-19);
    state.Tips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                   0, 0, 0, 0, state.Window, nullptr, module, nullptr);
    for (const TChildControl& layout : childControls) {
        const HWND child = ::CreateWindowExW(
            0, layout.ClassName, layout.Text, WS_CHILD | WS_VISIBLE | layout.Style, layout.Left,
            layout.Top, layout.Width, layout.Height, state.Window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout.Id)), module, nullptr);
        ::SendMessageW(
            child, WM_SETFONT,
            reinterpret_cast<WPARAM>(layout.LargeFont ? state.LargeFont : state.FormFont), FALSE);
        AddHint(child, layout.Id == ArmButton ? ArmHint : GroupHint);
    }
    // The hidden button that runs the shutdown by hand.
    ::CreateWindowExW(0, L"Button", L"Button3", WS_CHILD | BS_PUSHBUTTON, 16, 40, 17, 17,
                      state.Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(HiddenButton)),
                      module, nullptr);

    SYSTEMTIME now;
    ::GetLocalTime(&now);
    FillPicker(Child(HourPicker), 24, now.wHour);
    FillPicker(Child(MinutePicker), 60, now.wMinute);
    ::EnableWindow(Child(CancelButton), FALSE);
}

// A picker's value: one or two digits, ASCII or full-width, from 0 to `highest`.
int PickerValue(int id, int highest) {
    wchar_t text[8] = {};
    const int length = ::GetWindowTextW(Child(id), text, 8);
    if (length < 1 || length > 2)
        throw TError(L"時刻を正しく指定してください.");
    int value = 0;
    for (int i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        const int digit = c >= L'0' && c <= L'9'     ? c - L'0'
                          : c >= L'０' && c <= L'９' ? c - L'０'
                                                     : -1;
        if (digit < 0)
            throw TError(L"時刻を正しく指定してください.");
        value = value * 10 + digit;
    }
    if (value > highest)
        throw TError(L"時刻を正しく指定してください.");
    return value;
}

void SetPicker(int id, int value) {
    const wchar_t text[3] = {static_cast<wchar_t>(L'0' + value / 10),
                             static_cast<wchar_t>(L'0' + value % 10), L'\0'};
    ::SetWindowTextW(Child(id), text);
}

void ShowArmed(bool armed) {
    ::EnableWindow(Child(HourPicker), !armed);
    ::EnableWindow(Child(MinutePicker), !armed);
    ::EnableWindow(Child(ArmButton), !armed);
    ::EnableWindow(Child(CancelButton), armed);
    ::SendMessageW(state.Tips, TTM_ACTIVATE, !armed, 0);
}

void Arm() {
    const int hour = PickerValue(HourPicker, 23);
    const int minute = PickerValue(MinutePicker, 59);
    SetPicker(HourPicker, hour);
    SetPicker(MinutePicker, minute);
    ShowArmed(true);
    if (::SetTimer(state.Window, TickTimer, 1000, nullptr) == 0)
        throw TError(L"タイマーを取得できません.");
    state.TargetHour = hour;
    state.TargetMinute = minute;
}

void Cancel() {
    ShowArmed(false);
    ::KillTimer(state.Window, TickTimer);
}

void Shutdown() {
    ::SetWindowTextW(Child(ArmButton), L"Now ShutDown!");
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    ::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid);
    ::AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    ::CloseHandle(token);
    ::ExitWindowsEx(EWX_SHUTDOWN | EWX_FORCE, SHTDN_REASON_FLAG_PLANNED);
}

void Tick() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    wchar_t caption[64] = L"-Quorvandel-";
    const int prefix = ::lstrlenW(caption);
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, caption + prefix, 64 - prefix);
    ::SetWindowTextW(state.Window, caption);
    if (now.wHour == state.TargetHour && now.wMinute == state.TargetMinute) {
        ::SetWindowTextW(state.Window, L"ShutDownします。");
        Shutdown();
    }
}

void Command(int id, int code) {
    if (code != BN_CLICKED)
        return;
    if (id == ArmButton)
        Arm();
    else if (id == CancelButton)
        Cancel();
    else if (id == HiddenButton)
        Shutdown();
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        state.Window = window;
        CreateChildren();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(window, &paint);
        RECT client;
        ::GetClientRect(window, &client);
        ::DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_SIZE:
        ::InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Labels and the group box on the button face, as the window is.
        ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == TickTimer)
            Tick();
        return 0;
    case WM_DESTROY:
        ::DeleteObject(state.FormFont);
        ::DeleteObject(state.LargeFont);
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return HandleMessage(window, message, wParam, lParam);
    } catch (const TError& error) {
        ::MessageBoxW(window, error.Text(), Title, MB_OK | MB_ICONERROR);
        return 0;
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE module, HINSTANCE, LPSTR, int show) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &WindowProc;
    wc.hInstance = module;
    wc.hIcon = ::LoadIconW(module, L"MAINICON");
    wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"QuorvandelBaseline";
    ::RegisterClassExW(&wc);

    constexpr int width = 313, height = 150;
    const HWND window =
        ::CreateWindowExW(WS_EX_CONTROLPARENT, wc.lpszClassName, L"-Quorvendel-",
                          WS_OVERLAPPEDWINDOW, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                          (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr,
                          nullptr, module, nullptr);
    ::ShowWindow(window, show);
    ::SetFocus(Child(HourPicker));

    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!::IsDialogMessageW(window, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return 0;
}
