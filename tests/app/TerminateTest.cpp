// An exception that escapes everything: a child program throws past its entry, and the terminate
// handler shows the error report's box and ends the child with exit code 3.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

namespace {

// The child's process handle; a child still running when the test ends is ended with it.
struct TChildCloser {
    void operator()(HANDLE process) const {
        ::TerminateProcess(process, 1); // fails harmlessly once the child has ended
        ::CloseHandle(process);
    }
};
using TChild = std::unique_ptr<void, TChildCloser>;

std::wstring ChildPath() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + L"terminate_child.exe";
}

// The first message box (dialog class) of `processId`, polled for with a generous bound.
HWND AwaitBoxOf(DWORD processId) {
    struct TSearch {
        DWORD process;
        HWND box;
    } search{processId, nullptr};
    const ULONGLONG deadline = ::GetTickCount64() + 20000;
    while (search.box == nullptr && ::GetTickCount64() < deadline) {
        ::Sleep(50);
        ::EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<TSearch*>(data);
                DWORD owner = 0;
                ::GetWindowThreadProcessId(window, &owner);
                wchar_t name[16] = {};
                ::GetClassNameW(window, name, 16);
                if (owner == s.process && std::wstring(name) == L"#32770")
                    s.box = window;
                return s.box == nullptr;
            },
            reinterpret_cast<LPARAM>(&search));
    }
    return search.box;
}

// A window's text, asked of the window itself: it belongs to another process.
std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    ::SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(Terminate, AnExceptionPastEverythingShowsTheBoxAndEndsTheProgram) {
    std::wstring commandLine = L"\"" + ChildPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &started));
    ::CloseHandle(started.hThread);
    const TChild process(started.hProcess);

    const HWND box = AwaitBoxOf(started.dwProcessId);
    ASSERT_NE(box, nullptr) << "no box";
    const std::wstring caption = TextOf(box);
    const std::wstring text = TextOf(::GetDlgItem(box, 0xFFFF));
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);

    const bool ended = ::WaitForSingleObject(process.get(), 20000) == WAIT_OBJECT_0;
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(caption, L"Quorvandel");
    EXPECT_EQ(text, L"タイマーを取得できません");
    EXPECT_TRUE(ended);
    EXPECT_EQ(exitCode, 3u);
}

} // namespace
