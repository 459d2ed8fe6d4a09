#pragma once
// The program with its main window: application title, hints, German texts, the single
// instance check, the start and the message loop.

#include <string>

namespace festorin::ui {

// `firstParameter` is the first command-line parameter (empty without one). Returns the exit
// code: 0 also when the start decided to end without showing the window.
int runWindowProgram(int& argc, char** argv, const std::string& firstParameter);

} // namespace festorin::ui
