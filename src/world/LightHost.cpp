// The installed light host (maps and effects subsystem).
#include "world/LightHost.h"

namespace orvel {

namespace {

LightHost *g_lightHost = nullptr;

} // namespace

LightHost &GetLightHost()
{
	static LightHost defaultHost;
	return g_lightHost != nullptr ? *g_lightHost : defaultHost;
}

void SetLightHost(LightHost *host) { g_lightHost = host; }

} // namespace orvel
