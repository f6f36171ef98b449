// The default answers of the walking host (characters subsystem).
#include "actors/WalkingHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {
base::Installed<WalkingHost> gWalkingHost { "WalkingHost" };
} // namespace

std::uint8_t &WalkingHost::GpsPhaseTwo() { return gpsPhase_; }
std::uint8_t &WalkingHost::GpsRequestKind() { return gpsKind_; }

WalkingHost &WalkingHosts() { return gWalkingHost.Get(); }
void SetWalkingHost(WalkingHost *host) { gWalkingHost.Set(host); }
void SetWalkingHostFallback(WalkingHost *host) { gWalkingHost.SetFallback(host); }

} // namespace orvel
