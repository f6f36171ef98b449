// Installs the glue of the security lock, the auction house and the money services.
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::trade {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::trade
