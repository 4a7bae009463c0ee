// Where the program looks for a library that it, or a system library on its behalf, loads by its
// bare name once running.
#pragma once

namespace app {

// Restricts the search to the system folder, so that a library placed beside the exe (a
// Downloads folder, where a web page may have dropped one named like a system library) or in the
// current folder is never loaded. Where Windows cannot restrict it (Windows 7 without update
// KB2533623), only the current folder is taken out of the search. Called first, before anything
// loads a library; it cannot be undone in the process.
void RestrictDllSearch();

} // namespace app
