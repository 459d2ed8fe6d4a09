#pragma once
// The program with its main window: application title, hints, German texts, the single
// instance check, the start and the message loop.

#include "core/start_context.h"

#include <string>

namespace festorin::ui {

// `firstParameter` is the first command-line parameter (empty without one), `inputs` what the
// system gives for the start context. Returns the exit code: 0 also when the start decided to
// end without showing the window.
int runWindowProgram(int& argc, char** argv, const std::string& firstParameter,
                     const StartInputs& inputs);

} // namespace festorin::ui
