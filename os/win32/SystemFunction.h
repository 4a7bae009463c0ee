// Functions that only later Windows have, found while the program runs: an exe that imported them
// would not start on the Windows that lack them.
#pragma once

#include <windows.h>

#include <cstring>

namespace os {

// The function `name` of `module` as a TFunction, or null where the module or the function is
// missing.
template <class TFunction> TFunction FindSystemFunction(HMODULE module, const char* name) {
    const FARPROC found = module != nullptr ? ::GetProcAddress(module, name) : nullptr;
    TFunction function;
    static_assert(sizeof function == sizeof found);
    std::memcpy(&function, &found, sizeof function);
    return function;
}

// The same from a library the program has loaded already (one it imports), by its name.
template <class TFunction> TFunction FindSystemFunction(const wchar_t* loaded, const char* name) {
    return FindSystemFunction<TFunction>(::GetModuleHandleW(loaded), name);
}

// A system library that the program does not import, loaded from the system folder when first
// asked for and kept for the rest of the program, when Windows has it.
class TSystemLibrary {
public:
    explicit TSystemLibrary(const wchar_t* name) : name_(name) {}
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

} // namespace os
