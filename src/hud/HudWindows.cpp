// The main interface's window instances.
#include "hud/HudWindows.h"

namespace orvel {

HudWindowSet &HudWindows()
{
	static HudWindowSet set;
	return set;
}

} // namespace orvel
