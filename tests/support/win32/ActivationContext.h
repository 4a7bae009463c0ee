// The activation context that Windows builds from a program's manifest when it starts it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace win32test {

// The activation context that Windows builds from the manifest of `exe` (resource 1).
class TActivationContext {
public:
    explicit TActivationContext(const std::wstring& exe) {
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = exe.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1);
        handle_ = CreateActCtxW(&request);
        error_ = handle_ == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    }
    ~TActivationContext() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ReleaseActCtx(handle_);
        }
    }
    TActivationContext(const TActivationContext&) = delete;
    TActivationContext& operator=(const TActivationContext&) = delete;

    HANDLE Handle() const { return handle_; }
    DWORD Error() const { return error_; }

    // One kind of information about the context, in a buffer of the size Windows asks for.
    std::vector<std::byte> Query(ULONG infoClass, const void* subInstance = nullptr) const {
        SIZE_T needed = 0;
        QueryActCtxW(0, handle_, const_cast<void*>(subInstance), infoClass, nullptr, 0, &needed);
        std::vector<std::byte> buffer(needed);
        if (needed == 0 || !QueryActCtxW(0, handle_, const_cast<void*>(subInstance), infoClass,
                                         buffer.data(), buffer.size(), &needed)) {
            buffer.clear();
        }
        return buffer;
    }

    // The value of the setting `name` of the application's windowsSettings in the namespace
    // `nameSpace` (null: the 2005 one, of dpiAware); empty when the manifest gives none.
    std::wstring Setting(const wchar_t* nameSpace, const wchar_t* name) const {
        wchar_t value[64] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, handle_, nameSpace, name, value, std::size(value), &written))
            return {};
        return value;
    }

private:
    HANDLE handle_;
    DWORD error_;
};

} // namespace win32test
