#pragma once
// The legal holidays of the German Länder that the default holiday rows lack, added on request
// as ordinary holiday rows the user can edit or delete.

#include <span>
#include <string_view>

namespace festorin {

class DateFormat;
class EntryTable;

struct FederalState {
  std::string_view code; // "BY"
  std::string_view name; // "Bayern"
};

// The 16 Länder in the order of their names.
std::span<const FederalState> federalStates();

// The Land of a code; nothing for any other text.
const FederalState* findFederalState(std::string_view code);

// Appends the Land's legal holidays that no holiday row already holds (by name, or falling on
// the same day every year), with their display dates; returns how many were added. Holidays of
// only some parts of a Land are left out. An unknown code adds nothing.
int addRegionalHolidays(EntryTable& table, const DateFormat& format, std::string_view code);

} // namespace festorin
