// The files a test program finds beside itself: the programs it starts (the bundle and the build
// put them in its folder).
#pragma once

#include <string>

namespace win32test {

// The Windows path of this program's own exe.
std::wstring ThisProgramPath();
// The Windows path of the file `name` in this program's folder.
std::wstring BesideThisProgram(const std::wstring& name);

} // namespace win32test
