// Throws past everything, for TerminateTest: the terminate handler it links must end it.
#include "rtl/Exceptions.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    throw rtl::Exception("タイマーを取得できません");
}
