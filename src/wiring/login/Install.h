// The glue of the login road and the connection start: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::login {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::login
