#pragma once
// The bevels and border of the panel the calendar stands on.

namespace festorin::calendar {

enum class TBevelCut { None, Lowered, Raised, Space };
enum class TBorderStyle { None, Single };

} // namespace festorin::calendar
