// Running out of memory on demand: the test program's operator new can be told to fail once.
#pragma once

// The next allocation through operator new throws std::bad_alloc; later ones succeed again.
void FailNextAllocation();
