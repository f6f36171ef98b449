// The main interface's view of the game around it.
#include "hud/HudWorld.h"

namespace orvel {

namespace {
HudWorld *gHudWorld = nullptr;
} // namespace

HudWorld &Hud()
{
	static HudWorld plain;
	return gHudWorld != nullptr ? *gHudWorld : plain;
}

void SetHudWorld(HudWorld *world) { gHudWorld = world; }

} // namespace orvel
