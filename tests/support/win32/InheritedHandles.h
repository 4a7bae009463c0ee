// The handles a started child inherits, named one by one (PROC_THREAD_ATTRIBUTE_HANDLE_LIST): with
// bInheritHandles TRUE and no list, a child inherits every inheritable handle of its starter, a
// pipe that another program waits on for its end included.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

namespace win32test {

class TInheritedHandles {
public:
    // Only `handles` (each made inheritable here; null ones and repeats left out) are inherited;
    // none at all when none is left. Throws std::runtime_error, naming the call that failed, when
    // the list cannot be made.
    explicit TInheritedHandles(std::vector<HANDLE> handles);
    TInheritedHandles(const TInheritedHandles&) = delete;
    TInheritedHandles& operator=(const TInheritedHandles&) = delete;
    ~TInheritedHandles();

    // CreateProcess's bInheritHandles: TRUE only when some handle is named.
    BOOL Inherit() const { return handles_.empty() ? FALSE : TRUE; }
    // The flag that tells CreateProcess the start-up information is `Startup`'s extended one.
    DWORD Flags() const { return handles_.empty() ? 0 : EXTENDED_STARTUPINFO_PRESENT; }
    // The extended start-up information, its attribute list set, for the caller to fill in the rest
    // of its StartupInfo; passed to CreateProcess as &Startup().StartupInfo.
    STARTUPINFOEXW& Startup() { return startup_; }

private:
    std::vector<HANDLE> handles_;
    std::unique_ptr<unsigned char[]> list_;
    STARTUPINFOEXW startup_{};
};

} // namespace win32test
