// The program with its window. It lives in a module of its own that only a window start loads,
// so the terminal commands start without Qt's GUI libraries.

#include "ui/window_program.h"

extern "C" __attribute__((visibility("default"))) int festorin_window_main(int argc, char* argv[]) {
  return festorin::ui::runWindowProgram(argc, argv, argc > 1 ? argv[1] : "");
}
