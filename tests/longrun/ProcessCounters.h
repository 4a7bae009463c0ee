// What this process holds of the system's resources: its kernel handles, GDI objects and USER
// objects, and its private bytes. Under Wine, which answers 0 for the handle and GUI object counts
// it is asked for, the same are counted another way (see ProcessCounters.cpp).
#pragma once

#include <cstddef>

struct TProcessCounters {
    std::size_t Handles = 0;
    std::size_t GdiObjects = 0;
    std::size_t UserObjects = 0;
    std::size_t PrivateBytes = 0;
};

TProcessCounters CountProcessResources();
