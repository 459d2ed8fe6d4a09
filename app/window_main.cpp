// The program with its window. It lives in a module of its own that only a window start loads,
// so the terminal commands start without Qt's GUI libraries.

#include "platform/desktop_notifier.h"
#include "ui/window_program.h"

// Called by the program with what its command line and the system gave for this start.
extern "C" __attribute__((visibility("default"))) int
festorin_window_main(int argc, char* argv[], const std::string& firstParameter,
                     const festorin::StartInputs& inputs) {
  return festorin::ui::runWindowProgram(argc, argv, firstParameter, inputs);
}

// For --notify: sends the notification and waits for the answer; false with the reason when none
// was sent.
extern "C" __attribute__((visibility("default"))) bool
festorin_send_notification(std::string_view summary, std::string_view body, std::string& reason) {
  festorin::platform::BlockingNotificationSender sender;
  const std::optional<std::string> failure = sender.send(summary, body);
  if (failure)
    reason = *failure;
  return !failure;
}
