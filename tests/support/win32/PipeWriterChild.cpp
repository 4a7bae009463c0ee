// Writes PipeWriter.h's lines to its standard output, a block at a time, for the output pipe's
// test; ends with 0 once every byte was taken, 1 at the first write refused.
#include "support/win32/PipeWriter.h"

#include <windows.h>

int main() {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    for (int first = 0; first < win32test::PipeWriterLines;
         first += win32test::PipeWriterLinesAWrite) {
        std::string block;
        for (int line = first; line < first + win32test::PipeWriterLinesAWrite; ++line)
            block += win32test::PipeWriterLine(line);
        DWORD written = 0;
        if (!::WriteFile(output, block.data(), static_cast<DWORD>(block.size()), &written,
                         nullptr) ||
            written != block.size())
            return 1;
    }
    return 0;
}
