// Date-time values: a count of days whose fraction is the time of day.
#pragma once

namespace rtl {

using TDateTime = double;

} // namespace rtl
