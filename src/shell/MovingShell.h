// Moving and acting on the map in the running client (client shell): the vehicle manager
// made by the creation step and renewed on the return to login, the host that answers the
// characters' walking, NPCs and clicks from what the client has, and the vehicle answers
// of the partner family.
#pragma once

namespace orvel {

namespace net {
class TFConnect;
}

class ManagerSet;

// Fivra_TTrafficManage into TrafficManage.
void MakeTrafficManage(ManagerSet &managers);
// A new vehicle manager in place of the old one.
void RenewTrafficManage();
// The moving host; nullptr restores the default.
void InstallMovingHost(bool on);
// The partner family's adapter (its vehicle answers from the vehicle manager).
void InstallMovingSendStates(net::TFConnect &connect);

} // namespace orvel
