#pragma once

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

// The resources of an exe, mapped as a data file only (nothing of it runs) for reading.
class TExeResources {
public:
    explicit TExeResources(const std::wstring& path);
    ~TExeResources();
    TExeResources(const TExeResources&) = delete;
    TExeResources& operator=(const TExeResources&) = delete;

    // The bytes of one resource; empty when the module has no resource of that type and name.
    std::span<const std::byte> Resource(const wchar_t* type, const wchar_t* name) const;

private:
    HMODULE module_;
};

// A copy of the T stored at offset in bytes, which need not be aligned for T.
template <typename T> T ReadAt(std::span<const std::byte> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
        throw std::out_of_range("resource data too short");
    }
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
