// Keyboard walking: the arrow keys held, polled once a frame from the keyboard state,
// turn into a walk target 80 pixels away on each axis, at most once every 400 ms.
#include "actors/Figures_Recv.h"
#include "features/housing/HousingFrame.h"
#include "data/DataTables.h"
#include "features/travel/Fivra_StarSystem.h"
#include "minigames/TSportManage.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/InputGates.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellRoute.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "world/Zello_CampManage.h"

namespace orvel {

namespace {

constexpr std::uint32_t kKeyWalkPaceMs = 400;
constexpr std::int32_t kKeyWalkStep = 80;

// Every state that keeps the keys from walking, in the order the rules name them.
bool KeyWalkAllowed()
{
	auto is = [](WorldValue value) { return World().Is(value); };
	const std::int32_t map = LocalPlayer().MapNo;
	return !is(WorldValue::PlayerMoveLock2) && InPlayerGame() && static_cast<std::int32_t>(LocalPlayer().TeamState) != 2
	    && !InPlayerBattle() && !(CampManage != nullptr && CampManage->Placing != 0)
	    && !is(WorldValue::PlayerCareerChange) && !Windows().Visible("Hobra_BuyVenderMenu") && MouseMode == 0
	    && MapAcceptsWalking() && !PlayerStallOpen() && LocalPlayer().AutoWalking == 0
	    && SportGameNo() == 0 && StarSkyPhase() == 0
	    && !Windows().Visible("Morla_ShoppingForm") && !Windows().Visible("Morla_ShoppingCarForm")
	    && !MaidTalking() && !Windows().Visible("VillageStrategicMap") && !RobotStyleHoldsInput()
	    && !Windows().Visible("Ruvo_PetChoseForm") && !Windows().Visible("Ruvo_PetClsMenu")
	    && !Windows().Visible("ConundrumGame") && !FocusIsTextBox(MainInputDevice()) && !IsCityMap(map)
	    && !IsCastleEditMap(map);
}

} // namespace

void TForm1::KeyboardWalk()
{
	const platform::Input &input = platform_.GetInput();
	if (!input.AnyKeyDown()) return;
	if (!KeyWalkAllowed() || FCtrl == nullptr) return;
	if (PlayerWalksRoute()) ResetPlayerWalkState();
	ClearAutoTravelTarget();
	// The slot is stamped before any key is tested, so a frame with another key held uses it up.
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, FCtrl->WalkTick) <= kKeyWalkPaceMs) return;
	FCtrl->WalkTick = now;
	const std::uint16_t map = static_cast<std::uint16_t>(static_cast<std::int32_t>(LocalPlayer().MapNo));
	if (FSceneData != nullptr) {
		const std::uint8_t kind = FSceneData->GetSceneRecord(map).Kind;
		if ((kind == 8 || kind == 14) && static_cast<std::int32_t>(LocalPlayer().VehicleState) != 2) return;
	}
	const std::int32_t x = static_cast<std::int32_t>(LocalPlayer().MapX);
	const std::int32_t y = static_cast<std::int32_t>(LocalPlayer().MapY);
	std::int32_t targetX = static_cast<std::int32_t>(LocalPlayer().WalkTargetX);
	std::int32_t targetY = static_cast<std::int32_t>(LocalPlayer().WalkTargetY);
	bool moved = false;
	// Right wins over Left and Down over Up: they are tested later.
	if (input.IsKeyDown(platform::VK_LEFT)) {
		targetX = x - kKeyWalkStep;
		moved = true;
	}
	if (input.IsKeyDown(platform::VK_RIGHT)) {
		targetX = x + kKeyWalkStep;
		moved = true;
	}
	if (input.IsKeyDown(platform::VK_UP)) {
		targetY = y - kKeyWalkStep;
		moved = true;
	}
	if (input.IsKeyDown(platform::VK_DOWN)) {
		targetY = y + kKeyWalkStep;
		moved = true;
	}
	if (!moved) return;
	if (IsHouseMap(map) && World().Get(WorldValue::PlayerCraftJob) == 0 && CraftingInTheWay()) {
		AskStopCrafting("Moving will stop crafting");
		SetPlayerWalkTarget(x, y);
		return;
	}
	SetPlayerWalkTarget(targetX, targetY);
	LocalPlayer().WalkToTarget();
}

} // namespace orvel
