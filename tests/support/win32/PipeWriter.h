// What pipe_writer_child writes to its standard output: numbered lines, far more of them than a
// pipe holds, so that a reader that drops a chunk, or never reads, shows.
#pragma once

#include <cstdio>
#include <string>

namespace win32test {

// The lines, and the bytes of the child's writes (each a whole number of lines).
inline constexpr int PipeWriterLines = 65536;
inline constexpr int PipeWriterLinesAWrite = 512;

// Line `number`, eight bytes with its LF.
inline std::string PipeWriterLine(int number) {
    char line[16];
    std::snprintf(line, sizeof line, "%07d\n", number);
    return line;
}

} // namespace win32test
