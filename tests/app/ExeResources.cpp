#include "ExeResources.h"

#include <stdexcept>

TExeResources::TExeResources(const std::wstring& path)
    : module_(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
    if (module_ == nullptr) {
        throw std::runtime_error("cannot map the program as a data file, error " +
                                 std::to_string(GetLastError()));
    }
}

TExeResources::~TExeResources() {
    FreeLibrary(module_);
}

std::span<const std::byte> TExeResources::Resource(const wchar_t* type, const wchar_t* name) const {
    HRSRC found = FindResourceW(module_, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module_, found) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    return {static_cast<const std::byte*>(LockResource(loaded)), SizeofResource(module_, found)};
}
