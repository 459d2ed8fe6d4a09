#pragma once
// The calendar's two mark lists: marks that colour a day, and marks in a day's corner.

namespace festorin {

enum class MarkKind { Colour, Corner };

} // namespace festorin
