#include "core/start_policy.h"

#include "core/settings.h"

namespace festorin {

StartDecision decideStart(std::string_view firstParameter, double startGap, bool reportEmpty,
                          const Settings& settings) {
  StartDecision d;
  const bool withinAMinute = startGap == 0;
  if (firstParameter.find('?') != std::string_view::npos) {
    d.commandAllowed = false;
  } else {
    if (settings.oncePerDay && startGap < 0)
      d.end = true;
    if (settings.oncePerDay && withinAMinute) {
      d.commandAllowed = false;
      d.message = kOnceADayMessage;
    }
    // Also after a decision to end above: a later start the same day still runs the command.
    if (settings.endWhenEmpty && reportEmpty && !withinAMinute) {
      d.runCommandNow = !settings.postStartCommand.empty();
      d.end = true;
    }
    if (!settings.oncePerDay && settings.endWhenEmpty && reportEmpty && withinAMinute) {
      d.commandAllowed = false;
      d.message = kNotOnEmptyReportMessage;
    }
  }
  // A program that ends does so before the timer could fire; a delay of 0 never fires.
  d.timerIntervalMs = settings.postStartDelay * 1000;
  d.armTimer =
      !settings.postStartCommand.empty() && d.commandAllowed && !d.end && d.timerIntervalMs > 0;
  return d;
}

} // namespace festorin
