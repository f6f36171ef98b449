// Auto-play's start-up registrations (auto-play): its window classes and the server's
// messages it handles (23/78 the settings' answer, 23/79 the server's stop, 104/6 a
// return reason).
#pragma once

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

void RegisterAutoPlayWindowClasses();
void RegisterAutoPlayRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
