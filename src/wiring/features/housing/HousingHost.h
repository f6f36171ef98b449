// The housing windows' host and context set at start-up and cleared at the teardown.
#pragma once

namespace orvel {
class FurMailHost;
class MaidHost;
}
namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel::wiring::housing {

void AttachHousing();
void DetachHousing();
// The transformation controller's manager factory and its 23/107.
void InstallChangeBody();
void RegisterChangeBodyRoutes(net::ReceiveRegistry &registry);
// The house mailbox's host, and its 14/16 and 35/2.
FurMailHost &ClientFurMail();
void RegisterFurMailRoutes(net::ReceiveRegistry &registry);
// The maid manager's factory, its dialogue box host, and its 76 and 24/6.
MaidHost &ClientMaid();
void InstallMaidManager();
void RegisterMaidRoutes(net::ReceiveRegistry &registry);

} // namespace orvel::wiring::housing
