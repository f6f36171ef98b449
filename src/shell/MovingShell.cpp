// Moving and acting on the map in the running client.
#include "shell/MovingShell.h"

#include <memory>
#include <optional>
#include <string>

#include "actors/Fivra_TrafficManage.h"
#include "battle/TFightManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Marriage.h"
#include "net/Kestu_Connect_Send_Partner.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/RulesLinks.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/Managers.h"
#include "shell/ShellStoreWindows.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"

namespace orvel {

namespace {

HeldObject<Fivra_TTrafficManage> *gHeldTraffic = nullptr;

// The moving host: the event manager's answers through the world links until it lands;
// the pet and quiz windows by their visibility; the bag from the item model, whose
// "Deployed" byte is the vehicle mark; the content flags of start-up.
class ShellMovingHost final : public MovingHost {
public:
	bool EventBusy() const override { return World().Is(WorldValue::EventManagerBusy); }
	// The event manager's talking NPC comes with the events.
	std::int32_t TalkNpcNumber() const override { return 0; }
	void ClickNpc(TMapNpc &) override { World().Run(WorldStep::EventClickNpc); }
	bool PetChoiceShown() const override
	{
		return Windows().Visible("Ruvo_PetChoseForm") || Windows().Visible("Ruvo_PetClsMenu");
	}
	bool QuizShown() const override { return World().Is(WorldValue::QuizActive); }
	std::uint8_t StarSkyMode() const override
	{
		return static_cast<std::uint8_t>(World().Get(WorldValue::StarSkyMode));
	}
	// The low, middle and high content flags are expansion flags 4 to 6 of the sprite file.
	bool ContentFlag(int level) const override
	{
		return level >= 1 && level <= 3 && ExpansionFlags[static_cast<std::size_t>(level + 2)] != 0;
	}
	const char *ExpansionTitle(int level) const override
	{
		static constexpr const char *kTitles[] = { "First", "Second", "Third" };
		return level >= 1 && level <= 3 ? kTitles[level - 1] : "";
	}
	bool SkillPending() const override { return World().Is(WorldValue::SkillTargetPending); }
	void CancelSkillTarget() override { World().Run(WorldStep::CancelSkillTarget); }
	BagVehicle BagSlot(std::int32_t slot) const override
	{
		if (slot < 1 || slot > 50) return {};
		const TThing &thing = Items().Lists().Bag(slot);
		return { thing.ItemId, thing.Deployed, thing.AttrB };
	}
	void SetBagVehicleMark(std::int32_t slot, std::uint8_t mark) override
	{
		if (slot >= 1 && slot <= 50) Items().Lists().Bag(slot).Deployed = mark;
	}
	void HideEquipWindow() override { Windows().Hide("Jarvo_EquipForm2"); }
	void EndFishingIcon(std::uint8_t slot) override
	{
		if (const auto &state = Links().workIconState; state && state(slot) == 9) Links().setWorkIcon(slot, 0);
	}
	// The three trade offers go to the trade managers, armed by the pointer's action; the
	// duel, join and watch offers to the battle manager, each checking the pending action.
	void OfferPlayerClick(PlayerClickOffer offer, THuman &) override
	{
		if (offer == PlayerClickOffer::Trade || offer == PlayerClickOffer::PartnerTrade
		    || offer == PlayerClickOffer::UtensilTrade)
			StoreTradeClick(static_cast<int>(offer));
		if (FightManage == nullptr) return;
		if (offer == PlayerClickOffer::Duel) {
			FightManage->ApplyPK();
			FightManage->ChallengeClickedPlayer();
		}
		if (offer == PlayerClickOffer::JoinBattle) FightManage->ApplyJoinBattle();
		if (offer == PlayerClickOffer::WatchBattle) FightManage->ApplySpectate();
	}
};

ShellMovingHost gShellMovingHost;

// Kind 15: the vehicle answers are the vehicle manager's, the player's partner slot is the
// partner it rides (the riding-pet release) and the ids are its partners'; the team,
// riding, star-sky and inn windows are not built yet and answer as empty windows.
class MovingPartnerSendState final : public net::PartnerSendState {
public:
	std::uint8_t TeamFormPartnerSlot() override { return 0; }
	std::string TeamFormPartnerName() override { return {}; }
	std::uint8_t RidingMenuPartnerSlot() override { return 0; }
	std::uint8_t PlayerPartnerSlot() override { return Player != nullptr ? Player->RiddenPartnerSlot() : 0; }
	std::int32_t PartnerId(std::uint8_t slot) override
	{
		if (Player == nullptr || slot >= TBasePlayer::PartnerSlotCount || !Player->PartnerSlot[slot]) return 0;
		return static_cast<std::int32_t>(Player->PartnerSlot[slot]->Id);
	}
	std::uint8_t CurrentVehicleSlot() override { return TrafficManage != nullptr ? TrafficManage->ChosenVehicle : 0; }
	net::VehicleFields Vehicle(std::uint8_t slot) override
	{
		if (TrafficManage == nullptr || slot > MaxParkedVehicles) return {};
		const Fivra_TTrafficTool &v = TrafficManage->VehicleAt(slot);
		return { v.VehicleBagSlot, static_cast<std::int32_t>(v.Id) };
	}
	std::uint8_t VehicleRequestSlot() override { return TrafficManage != nullptr ? TrafficManage->PendingBagSlot : 0; }
	std::uint16_t VehicleRequestItem() override { return TrafficManage != nullptr ? TrafficManage->PendingItemId : 0; }
	std::int32_t VehicleRequestId() override { return TrafficManage != nullptr ? TrafficManage->BrokenOwnerId : 0; }
	net::StarSkyChoice StarSky() override { return {}; }
	// The partner order laid by the local player while it goes out; the inn window's own
	// request text is not built yet.
	std::string InnRequestText() override { return PlayerSmall().PartnerOrderText; }
};

MovingPartnerSendState gMovingPartnerSendState;

// Kind 45: the walk's 45/8 carries the local player's id; the proposal, wedding and divorce
// windows and the marriage token are not built yet.
class MovingMarriageSendState final : public net::MarriageSendState {
public:
	std::optional<std::int32_t> TakeProposalTarget() override { return std::nullopt; }
	std::int32_t MarryToken() override { return 0; }
	std::int32_t PlayerId() override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	net::CouplePair WeddingPair() override { return {}; }
	net::CouplePair DivorcePair() override { return {}; }
};

MovingMarriageSendState gMovingMarriageSendState;

} // namespace

void MakeTrafficManage(ManagerSet &managers)
{
	auto held
	    = std::make_unique<HeldObject<Fivra_TTrafficManage>>(std::make_unique<Fivra_TTrafficManage>(), &TrafficManage);
	gHeldTraffic = held.get();
	managers.Adopt("Fivra_TTrafficManage", std::move(held));
}

void RenewTrafficManage()
{
	if (TrafficManage != nullptr && gHeldTraffic != nullptr && gHeldTraffic->Get() == TrafficManage)
		gHeldTraffic->Replace(std::make_unique<Fivra_TTrafficManage>());
}

void InstallMovingHost(bool on) { SetMovingHost(on ? &gShellMovingHost : nullptr); }

void InstallMovingSendStates(net::TFConnect &connect)
{
	connect.Sources().partner = &gMovingPartnerSendState;
	connect.Sources().marriage = &gMovingMarriageSendState;
}

} // namespace orvel
