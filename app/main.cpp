#include "ui/window_program.h"

int main(int argc, char* argv[]) {
  return festorin::ui::runWindowProgram(argc, argv, argc > 1 ? argv[1] : "");
}
