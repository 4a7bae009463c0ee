#include "support/win32/InheritedHandles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace win32test {

namespace {

[[noreturn]] void Fail(const char* call) {
    throw std::runtime_error(std::string("cannot name the inherited handles: ") + call +
                             " failed, error " + std::to_string(::GetLastError()));
}

} // namespace

TInheritedHandles::TInheritedHandles(std::vector<HANDLE> handles) {
    for (const HANDLE handle : handles)
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
            std::find(handles_.begin(), handles_.end(), handle) == handles_.end())
            handles_.push_back(handle);
    startup_.StartupInfo.cb = handles_.empty() ? sizeof(STARTUPINFOW) : sizeof startup_;
    if (handles_.empty())
        return;
    // The list's handles must be inheritable (UpdateProcThreadAttribute's page).
    for (const HANDLE handle : handles_)
        if (!::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT))
            Fail("SetHandleInformation");
    // Asked once for its size (failing with ERROR_INSUFFICIENT_BUFFER), then made in that size.
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    list_ = std::make_unique<unsigned char[]>(size);
    const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list_.get());
    if (!::InitializeProcThreadAttributeList(list, 1, 0, &size)) {
        list_.reset();
        Fail("InitializeProcThreadAttributeList");
    }
    startup_.lpAttributeList = list;
    // The list keeps a pointer to the handles, which live as long as it does.
    if (!::UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                     handles_.size() * sizeof(HANDLE), nullptr, nullptr)) {
        ::DeleteProcThreadAttributeList(list);
        list_.reset();
        Fail("UpdateProcThreadAttribute");
    }
}

TInheritedHandles::~TInheritedHandles() {
    if (startup_.lpAttributeList != nullptr)
        ::DeleteProcThreadAttributeList(startup_.lpAttributeList);
}

} // namespace win32test
