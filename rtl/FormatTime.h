// Times of day as text, by an explicit pattern or by the region's long time format.
#pragma once

#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"

#include <string>
#include <string_view>

namespace rtl {

// The time of day in the region's long time format, as wide text for showing.
std::wstring FormatLongTime(TDateTime value, const TFormatSettings& settings = FormatSettings());

// Formats the time of day of `value` by `pattern`, whose fields are, in either case of letters:
//   h, hh   the hour; two digits for "hh"; on the 12-hour clock when the pattern holds AMPM
//   m, mm   the minute; two digits for "mm"
//   s, ss   the second; two digits for "ss"
//   AMPM    the AM designator before noon, the PM designator from noon
//   :       the time separator
// Every other byte of the (ASCII) pattern is copied as it stands. Milliseconds are dropped, never
// rounded. The text is Shift-JIS bytes, the program's own, for keeping (the tick's "HH:mm:ss");
// such a pattern holds no AMPM, since the region's designators may have characters that Shift-JIS
// lacks (see ShiftJisBytes): FormatLongTime shows them.
std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const TFormatSettings& settings = FormatSettings());

} // namespace rtl
