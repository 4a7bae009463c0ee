// The end of a program from which an exception escaped everything: a box like the error report's
// (the message, the caption "Quorvandel", the stop icon, one OK button), then the process ends
// with exit code 3, as after abort(). A windowed program has no console, so the run-time
// library's own handler, which writes the exception's type there, would end it without a word.
//
// The handler is supplied under the name of the library's default one, which the library itself
// refers to: as the handler in force from the start and for set_terminate(nullptr). Supplying it
// keeps the library's version out of the exe, and with it the name demangler and printf, about
// 55 KB. That is why this file is linked into a program as an object of its own, ahead of the
// standard library; the footprint baseline links it too, so both carry the same handler.
//
// Only raw Win32 is used here, with nothing of the program's own libraries, so the baseline can
// share it.
#include <windows.h>

#include <cstring>
#include <cxxabi.h>
#include <exception>

namespace {

// Its own copy of the code page, as of everything here: the footprint baseline shares this file.
constexpr UINT ShiftJis = 932;
constexpr UINT AbortExitCode = 3;
// Enough for any message of the program; a longer one is cut.
constexpr int MessageCapacity = 512;

// Shown when the exception carries no message, or there is none.
constexpr const wchar_t* NoMessage = L"プログラムを続行できません";

// The box runs on a thread of its own: this thread's windows must get no more messages, or their
// handlers (the clock's tick among them) would run on the state the exception left behind.
DWORD WINAPI ShowBox(void* text) {
    ::MessageBoxW(nullptr, static_cast<const wchar_t*>(text), L"Quorvandel",
                  MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    return 0;
}

// The exception's message, converted from Shift-JIS into `text`; false when there is none.
bool CurrentMessage(wchar_t (&text)[MessageCapacity]) {
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return false;
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        const char* message = e.what();
        const int bytes = static_cast<int>(::strnlen(message, MessageCapacity - 1));
        const int units =
            ::MultiByteToWideChar(ShiftJis, 0, message, bytes, text, MessageCapacity - 1);
        text[units] = L'\0';
        return units > 0;
    } catch (...) {
    }
    return false;
}

} // namespace

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    wchar_t text[MessageCapacity];
    const wchar_t* shown = CurrentMessage(text) ? text : NoMessage;
    const HANDLE box =
        ::CreateThread(nullptr, 0, &ShowBox, const_cast<wchar_t*>(shown), 0, nullptr);
    if (box != nullptr) {
        ::WaitForSingleObject(box, INFINITE);
        ::CloseHandle(box);
    }
    ::TerminateProcess(::GetCurrentProcess(), AbortExitCode);
}

} // namespace __gnu_cxx
