// The message families whose fields several subsystems own (wiring): one source
// object per family, each owner answering its own fields; fields whose window has not
// landed answer what an empty window sends.
#pragma once

namespace orvel::net {
class TFConnect;
}

namespace orvel {

// Installs the shared families into the builder.
void InstallSharedSendStates(net::TFConnect &connect);
// The item-service family (its own file).
void InstallItemServiceSendState(net::TFConnect &connect);

} // namespace orvel
