// Neutral answers of MovingHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "actors/MovingHost.h"

namespace orvel::test {

// Stands in for the game around moving figures: nothing is pending, no window is shown, and
// clicks, offers and orders go nowhere. Queries return fixed values, so an order given here
// doesn't change a later answer. A test that follows an action to its result must override both
// the method that takes the order and the one that reports it. The shared instance is registered
// as the fallback during static initialisation.
class NeutralMovingHost : public MovingHost {
public:
	bool EventBusy() const override { return false; }
	bool EventWaitingReply() const override { return false; }
	std::uint8_t NpcRouteMode() const override { return 0; }
	// The same default route is returned for every number, and SetEventRouteStep doesn't advance
	// it.
	NpcEventRoute EventRouteOf(std::int32_t) const override { return {}; }
	void SetEventRouteStep(std::int32_t, std::int32_t) override { }
	bool NpcStays(std::int32_t) const override { return false; }
	std::int32_t TalkNpcNumber() const override { return 0; }
	void ClickNpc(TMapNpc &) override { }
	void DropPendingNpcAction(std::int32_t) override { }
	bool OwnGuildHoldsNpc13059() const override { return false; }
	std::uint8_t BattleRoyaleState() const override { return 0; }
	bool PetChoiceShown() const override { return false; }
	bool QuizShown() const override { return false; }
	std::uint8_t StarSkyMode() const override { return 0; }
	// Every content flag reads as set, whatever its number, so code behind such a flag runs by
	// default. Override it to reach the branch for a missing flag.
	bool ContentFlag(int) const override { return true; }
	// A string literal lives as long as the program, so the returned pointer stays valid after the
	// call.
	const char *ExpansionTitle(int) const override { return "The next"; }
	std::uint8_t PendingPlayerAction() const override { return 0; }
	bool SkillPending() const override { return false; }
	void UseSkillOn(std::uint8_t, std::uint32_t, std::uint32_t) override { }
	void CancelSkillTarget() override { }
	bool HotKeyPending() const override { return false; }
	void HotKeyToSelf() override { }
	void HotKeyToTarget(THuman &) override { }
	void OfferPlayerClick(PlayerClickOffer, THuman &) override { }
	bool BattleEntryHeld() const override { return false; }
	void ChallengeClickedPlayer() override { }
	void SetWhisperTarget(std::uint32_t) override { }
	void OfferNpcBattle(THuman &) override { }
	void OfferPartnerFight(THuman &) override { }
	void OfferSiegeMarker(THuman &) override { }
	void ShowTransportWindow(std::uint8_t) override { }
	void GreetPartner(THuman &, bool) override { }
	void AskToRide(std::uint8_t, THuman &) override { }
	void OpenTargetMenu(std::uint32_t, std::uint8_t) override { }
	void DropMouseClick() override { }
	bool InCityWar() const override { return false; }
	void OpenCampHouse(std::int32_t, std::uint16_t) override { }
	// Returned by value and built anew on each call. Marks set through SetBagVehicleMark or
	// SetBagVehicleMarkOf therefore don't show up in it.
	BagVehicle BagSlot(std::int32_t) const override { return {}; }
	void SetBagVehicleMark(std::int32_t, std::uint8_t) override { }
	void SetBagVehicleMarkOf(std::int32_t, bool, std::uint8_t) override { }
	void HideEquipWindow() override { }
	void CollectParkedVehicle(std::int32_t) override { }
	void SetVehicleStatusIcon(std::uint16_t) override { }
	void OrderRidePetOff() override { }
	void EndFishingIcon(std::uint8_t) override { }
	void EndCouplePose() override { }
	// False for every figure and either flag, and the figure itself is left as it was.
	bool PlanHouseOrCityRoute(THuman &, bool) override { return false; }
	bool CityAcceptsStandAt(std::int32_t, std::int32_t) const override { return false; }
	void HideWalkArrow() override { }
};

inline NeutralMovingHost &TheNeutralMovingHost()
{
	// Created on first use, which makes the order of static initialisers in different sources
	// irrelevant.
	static NeutralMovingHost neutral;
	return neutral;
}
inline const bool kNeutralMovingHostInstalled = (SetMovingHostFallback(&TheNeutralMovingHost()), true);

} // namespace orvel::test
