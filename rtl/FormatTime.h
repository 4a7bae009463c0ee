// Times of day as text, by an explicit pattern or by the region's long time format.
#pragma once

#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"

#include <string>
#include <string_view>

namespace rtl {

// Formats the time of day of `value` by `pattern` as Shift-JIS bytes, the program's own text,
// for comparing. The pattern's fields are, in either case of letters:
//   h, hh   the hour on the 24-hour clock; two digits for "hh"
//   m, mm   the minute; two digits for "mm"
//   s, ss   the second; two digits for "ss"
//   :       the time separator, as its one Shift-JIS byte
// Every other byte of the (ASCII) pattern is copied as it stands. Milliseconds are dropped, never
// rounded.
std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const TFormatSettings& settings = FormatSettings());

// The time of day in the region's long time format, as UTF-16 for showing: the fields above,
// and in addition
//   AMPM    the AM designator before noon, the PM designator from noon, as the region gives
//           them; a pattern that holds it puts the hour on the 12-hour clock
// The designators are no field of the bytes above, since Shift-JIS may lack their characters.
std::u16string FormatLongTime(TDateTime value, const TFormatSettings& settings = FormatSettings());

} // namespace rtl
