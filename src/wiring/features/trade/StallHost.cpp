// The stall windows in the running client: the name filter, the supply utensil of the
// player's house and the player's states that forbid a stall.
#include "features/trade/StallHost.h"

#include <algorithm>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "hud/StatusValues.h"
#include "rules/SmallFunctions.h"
#include "shell/Kestu_Ctrl.h"
#include "wiring/features/trade/TradeWiring.h"

namespace orvel {

namespace {

// Answers the stall windows' questions from the live client objects and passes their number
// drawing on to the shared status values. It holds no state, so each answer reflects the
// controller or the player as they are at that call.
class ShellStallHost final : public StallHost {
public:
	// With no controller there is no filter to ask, and the name passes.
	bool IsNameAllowed(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsNameAllowed(text); }
	bool SupplyFurniture() const override { return FindPlayerThingSlot(kSupplyFurnitureItem) != 0; }
	StallBlockers Blockers() const override
	{
		StallBlockers b;
		// Without a player the caller gets the struct as it was constructed.
		if (Player == nullptr) return b;
		b.Bath = Player->InBath != 0;
		b.RemoteControl = Player->RemoteControlFlag() != 0;
		b.Fishing = Player->Fishing != 0;
		b.Busy = Player->StallBusy != 0;
		b.Blocked = Player->StallBlocked != 0;
		b.Refused = Player->StallRefused != 0;
		b.Riding = Player->RidePetSlot != 0;
		b.VehicleOut = Player->VehicleState != 0;
		return b;
	}
	void DrawLevelAt(int level, std::int32_t x, std::int32_t y) override
	{
		// The clamp must come before the narrowing: 300 draws as 255, where the bare cast would
		// wrap it to 44.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(level, 0, 255)), { x, y }, false);
	}
	void DrawValuePairAt(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) override
	{
		hud::MainStatusValues().DrawValuePairAt(value, maximum, { x, y }, false);
	}
};

ShellStallHost gShellStallHost;

} // namespace

StallHost &ShellStallHostInstance() { return gShellStallHost; }

} // namespace orvel
