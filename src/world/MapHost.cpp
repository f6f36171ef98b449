// The default map host and the world objects' random numbers (maps and effects subsystem).
#include "world/MapHost.h"

#include <random>

#include "base/Installed.h"

namespace orvel {

namespace {

base::Installed<MapHost> gMapHost { "MapHost" };
std::mt19937 gWorldRandom { 20260101u };

} // namespace

MapHost &GetMapHost() { return gMapHost.Get(); }
void SetMapHost(MapHost *host) { gMapHost.Set(host); }
void SetMapHostFallback(MapHost *host) { gMapHost.SetFallback(host); }

std::int32_t WorldRandom(std::int32_t N)
{
	if (N <= 0) return 0;
	return std::uniform_int_distribution<std::int32_t>(0, N - 1)(gWorldRandom);
}

void SeedWorldRandom(std::uint32_t seed) { gWorldRandom.seed(seed); }

} // namespace orvel
