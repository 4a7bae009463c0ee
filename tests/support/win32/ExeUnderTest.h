// The built Quorvandel.exe that a test program examines, whose path it is given on its command
// line: the test program's wmain (link with -municode) runs every test with it.
#pragma once

#include <string>

namespace win32test {

// The Windows path of the program under test.
const std::wstring& ExeUnderTest();

} // namespace win32test
