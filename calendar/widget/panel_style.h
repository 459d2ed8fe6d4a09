#pragma once
// The bevels and border of the panel the calendar stands on.

namespace festorin::calendar {

enum class BevelCut { None, Lowered, Raised, Space };
enum class BorderStyle { None, Single };

} // namespace festorin::calendar
