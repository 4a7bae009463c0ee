// Where a hint stands: under the mouse, kept inside the work area of the monitor the mouse is on.
// Portable, so its rule can be checked on any platform.
#pragma once

namespace forms {

struct THintPoint {
    long X, Y;
};

// A rectangle in screen coordinates: Right and Bottom lie just outside it.
struct THintArea {
    long Left, Top, Right, Bottom;
};

// The top-left corner of a hint of `width` × `height` for the mouse at `cursor`: `cursorHeight`
// below the hot spot, moved back inside `workArea` where it would stick out right or below, and
// never left of or above it (a hint larger than the area starts at its top-left corner).
THintPoint PlaceHint(THintPoint cursor, long cursorHeight, long width, long height,
                     const THintArea& workArea);

} // namespace forms
