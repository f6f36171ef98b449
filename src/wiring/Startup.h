// The composition root's start-up list: every subsystem's glue, in the order the main
// window installs it. main.cpp hands it to the program start (ClientRun::wiring).
#pragma once

#include "shell/StartupWiring.h"

namespace orvel::wiring {

// The steps of every folder of src/wiring, made once.
const StartupWiring &Startup();

} // namespace orvel::wiring
