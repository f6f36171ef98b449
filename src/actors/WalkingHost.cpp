// The default answers of the walking host (characters subsystem).
#include "actors/WalkingHost.h"

namespace orvel {

namespace {
WalkingHost gDefaultWalkingHost;
WalkingHost *gWalkingHost = nullptr;
} // namespace

std::uint8_t &WalkingHost::TeleportPhaseTwo() { return teleportPhase_; }
std::uint8_t &WalkingHost::GpsPhaseTwo() { return gpsPhase_; }
std::uint8_t &WalkingHost::GpsRequestKind() { return gpsKind_; }

WalkingHost &WalkingHosts() { return gWalkingHost != nullptr ? *gWalkingHost : gDefaultWalkingHost; }
void SetWalkingHost(WalkingHost *host) { gWalkingHost = host; }

} // namespace orvel
