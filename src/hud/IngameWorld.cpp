// The in-game interface's view of the game.
#include "hud/IngameWorld.h"

#include "hud/IngameWindows.h"

namespace orvel {

namespace {
IngameWorld gPlainIngameWorld;
IngameWorld *gIngameWorld = nullptr;
} // namespace

IngameWorld &Ingame() { return gIngameWorld != nullptr ? *gIngameWorld : gPlainIngameWorld; }

void SetIngameWorld(IngameWorld *world) { gIngameWorld = world; }

IngameWindowSet &IngameWindows()
{
	static IngameWindowSet set;
	return set;
}

} // namespace orvel
