// The in-game interface's view of the game.
#include "hud/IngameWorld.h"

#include "base/Installed.h"
#include "hud/IngameWindows.h"

namespace orvel {

namespace {
base::Installed<IngameWorld> gIngameWorld { "IngameWorld" };
} // namespace

IngameWorld &Ingame() { return gIngameWorld.Get(); }

void SetIngameWorld(IngameWorld *world) { gIngameWorld.Set(world); }
void SetIngameWorldFallback(IngameWorld *world) { gIngameWorld.SetFallback(world); }

IngameWindowSet &IngameWindows()
{
	static IngameWindowSet set;
	return set;
}

} // namespace orvel
