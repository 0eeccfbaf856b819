#pragma once
// The three ways the program runs: a window, headless frames, or the console.
#include "app/Options.h"

namespace app {

// Returns the process exit status.
int Run(const Options& options);

}  // namespace app
