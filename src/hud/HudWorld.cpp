// The main interface's view of the game around it.
#include "hud/HudWorld.h"

#include "base/Installed.h"

namespace orvel {

namespace {
base::Installed<HudWorld> gHudWorld { "HudWorld" };
} // namespace

HudWorld &Hud() { return gHudWorld.Get(); }

void SetHudWorld(HudWorld *world) { gHudWorld.Set(world); }
void SetHudWorldFallback(HudWorld *world) { gHudWorld.SetFallback(world); }

} // namespace orvel
