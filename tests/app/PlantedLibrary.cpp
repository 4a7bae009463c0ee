// A library as a web page might drop beside a downloaded program. What it exports shows that a
// library loaded under its name is this one.
#include <windows.h>

extern "C" __declspec(dllexport) int WINAPI QvPlanted() {
    return 1;
}
