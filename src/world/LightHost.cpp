// The installed light host (maps and effects subsystem).
#include "world/LightHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {

base::Installed<LightHost> g_lightHost { "LightHost" };

} // namespace

LightHost &GetLightHost() { return g_lightHost.Get(); }

void SetLightHost(LightHost *host) { g_lightHost.Set(host); }
void SetLightHostFallback(LightHost *host) { g_lightHost.SetFallback(host); }

} // namespace orvel
