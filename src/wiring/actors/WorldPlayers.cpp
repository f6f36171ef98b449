// The world player registry in the running client.
#include "shell/WorldPlayers.h"

#include <cstdint>
#include <memory>
#include <string>

#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "features/trade/MoneyAccountForm.h"
#include "features/trade/ServiceWindows.h"
#include "actors/Kestu_Player.h"
#include "net/Kestu_Connect.h"
#include "rules/TCalculator.h"
#include "shell/Managers.h"

namespace orvel {

namespace {

class WorldPlayerManager final : public ManagerObject {
public:
	WorldPlayerManager() { WHumManage = &manage_; }
	~WorldPlayerManager() override
	{
		if (WHumManage == &manage_) WHumManage = nullptr;
	}

private:
	TWHumManage manage_;
};

} // namespace

std::string OwnCharacterName() { return Player != nullptr ? Player->Name : std::string(); }

void DescribeCharacters(const std::function<void(std::string_view name, std::int64_t value)> &fact)
{
	if (Player == nullptr || HumManage == nullptr) return;
	fact("player-motion", Player->Motion);
	std::int64_t shown = 0;
	for (std::int32_t slot = 1; slot <= HumManage->PlayerCount; ++slot)
		if (const TPlayers *p = Players.At(slot)) {
			++shown;
			fact("other-player " + std::to_string(p->Id) + " motion", p->Motion);
			std::int64_t worn = 0;
			for (std::size_t k = 1; k < kLookSlotCount; ++k)
				if (p->LookSlotAt(k).ItemId != 0) ++worn;
			fact("other-player " + std::to_string(p->Id) + " worn", worn);
			fact("other-player " + std::to_string(p->Id) + " battle-state", p->FightState);
			// Where its partner out stands on the screen, for a click on it.
			if (p->ActivePartnerId != 0 && p->PartnerSlot[1] != nullptr) {
				const TFollowNpc &partner = *p->PartnerSlot[1];
				fact("other-partner " + std::to_string(p->Id) + " " + std::to_string(partner.Id) + " at "
				        + std::to_string(partner.ScreenX) + "," + std::to_string(partner.ScreenY),
				    partner.Shown);
			}
		}
	fact("other-players", shown);
	if (TrafficManage == nullptr) return;
	fact("parked-vehicles", TrafficManage->VehicleCount);
	for (std::size_t slot = 1; slot <= MaxParkedVehicles; ++slot) {
		const Fivra_TTrafficTool &v = TrafficManage->VehicleAt(slot);
		if (v.VehicleShown == 0) continue;
		fact("parked-vehicle " + std::to_string(v.VehicleOwnerId) + " " + std::to_string(v.Id) + " "
		        + std::to_string(v.VehicleMapX) + "," + std::to_string(v.VehicleDepthY) + " bag-slot",
		    v.VehicleBagSlot);
	}
}

void InstallWorldPlayers(net::SendSink &queue)
{
	SetLooksSendQueue(&queue);
	// The gold notices stay away while the bank gold window or the NPC interaction window
	// shows the sums itself.
	// The level of the attribute record (5/3) is the one its experience reaches; the
	// calculator lives from the game's start, before any record arrives.
	SetLevelOfExp([](std::uint32_t exp, std::uint8_t secondCareer) -> std::uint8_t {
		if (Calculator == nullptr) return Player != nullptr ? Player->Level : 1;
		return static_cast<std::uint8_t>(Calculator->LevelOfExp(exp, secondCareer != 0, 1));
	});
	SetMoneyWindowShown([] {
		return (MoneyAccountForm != nullptr && MoneyAccountForm->Visible) || (InterForm != nullptr && InterForm->Visible);
	});
	SetManagerFactory("TWHumManage", [] { return std::make_unique<WorldPlayerManager>(); });
}

} // namespace orvel
