#pragma once
// What a start does once the data files are read and the report is built: show the window or
// end without it, tell the user why a start within a minute was shown, and when the post-start
// command runs.

#include <string>
#include <string_view>

namespace festorin {

struct Settings;

inline constexpr std::string_view kOnceADayMessage =
    "Festorin startet mit den gewählten Optionen nur einmal am Tag - \n"
    "außer bei einem 2. Start innerhalb einer Minute.";
inline constexpr std::string_view kNotOnEmptyReportMessage =
    "Festorin startet mit den gewählten Optionen nicht bei leerer Anzeige - \n"
    "außer bei einem 2. Start innerhalb einer Minute.";

struct StartDecision {
  // Minimise and end when the start sequence is over; the window is never shown.
  bool end = false;
  // The text of an information box with OK; empty for none.
  std::string message;
  // Run the post-start command at once (before the window would show).
  bool runCommandNow = false;
  // Whether the command may still run later; cleared by "?" and by a start within a minute.
  bool commandAllowed = true;
  // Arm postStartTimer, single shot, with the interval in milliseconds.
  bool armTimer = false;
  int timerIntervalMs = 0;
  friend bool operator==(const StartDecision&, const StartDecision&) = default;
};

// `firstParameter` is the first command-line parameter (empty without one), `startGap` the gap
// that reading the private file left (negative: started earlier today; 0: within a minute;
// positive: first start of the day). Nothing the report shows depends on the decision, so the
// caller may decide once the report is built.
StartDecision decideStart(std::string_view firstParameter, double startGap, bool reportEmpty,
                          const Settings& settings);

} // namespace festorin
