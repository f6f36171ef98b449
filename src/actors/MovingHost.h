// What walking, the map NPCs, the vehicles and clicks ask of the subsystems around the
// characters (characters subsystem): the event manager, the feature windows a click hands
// over to, the bag's vehicle fields and the installed content. The shell installs one
// object answering from what exists; the defaults answer as if the window or manager were
// absent or empty.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/Kestu_Human.h"

namespace orvel {

class TMapNpc;

// An NPC's entry in the event manager's route table (entries 1..10).
struct NpcEventRoute {
	std::int32_t Entry = 0; // 0: the NPC has none
	std::int32_t Step = 0; // 0..10: the route point reached last
	std::vector<RoutePoint> Points; // the route's points 1..count
};

// The vehicle fields of a bag slot 1..50.
struct BagVehicle {
	std::uint16_t ItemId = 0;
	std::uint8_t Mark = 0; // 0 free, 1 parked on the map, 2 driven
	std::uint8_t IconMark = 0; // the same mark on the slot's icon, kept apart
	std::int32_t Wear = 0;
};

// What a click on another player is offered to, in the order the click tries them.
enum class PlayerClickOffer : std::uint8_t {
	Trade,
	PartnerTrade,
	UtensilTrade,
	AddFriend,
	GmAction1,
	GmAction2,
	GmAction3,
	GuildInvite,
	AllianceInvite,
	HotKeyToPlayer,
	AskToJoinTeam,
	InviteToTeam,
	Duel,
	JoinBattle,
	WatchBattle,
	BlacklistName, // the blacklist window, while shown, takes the player's name
};

class MovingHost {
public:
	virtual ~MovingHost() = default;

	// ---- The event manager.
	virtual bool EventBusy() const = 0;
	virtual bool EventWaitingReply() const = 0;
	virtual std::uint8_t NpcRouteMode() const = 0;
	virtual NpcEventRoute EventRouteOf(std::int32_t) const = 0;
	virtual void SetEventRouteStep(std::int32_t, std::int32_t) = 0;
	// Either of the two stay flags of an NPC slot's event record.
	virtual bool NpcStays(std::int32_t) const = 0;
	virtual std::int32_t TalkNpcNumber() const = 0;
	virtual void ClickNpc(TMapNpc &) = 0;
	virtual void DropPendingNpcAction(std::int32_t) = 0;
	// The guild manager lets NPC 13059 stay (its guild word and state 3); the battle
	// royale's state byte.
	virtual bool OwnGuildHoldsNpc13059() const = 0;
	virtual std::uint8_t BattleRoyaleState() const = 0;

	// ---- Windows and scenes that stop walking and clicks.
	virtual bool PetChoiceShown() const = 0; // the pet choice or pet course window
	virtual bool QuizShown() const = 0;
	virtual std::uint8_t StarSkyMode() const = 0;
	// The three content flags: low, middle and high expansions installed.
	virtual bool ContentFlag(int) const = 0;
	// The title of content expansion 1..3 that the missing-expansion notice names.
	virtual const char *ExpansionTitle(int) const = 0;

	// ---- What clicks hand over to.
	virtual std::uint8_t PendingPlayerAction() const = 0;
	virtual bool SkillPending() const = 0;
	virtual void UseSkillOn(std::uint8_t, std::uint32_t, std::uint32_t) = 0;
	virtual void CancelSkillTarget() = 0;
	virtual bool HotKeyPending() const = 0;
	virtual void HotKeyToSelf() = 0;
	virtual void HotKeyToTarget(THuman &) = 0;
	virtual void OfferPlayerClick(PlayerClickOffer, THuman &) = 0;
	// A double click on another player: the battle manager's PK challenge on the chosen
	// player, held back while a battle is being entered; the chat bar in use whispers to it.
	virtual bool BattleEntryHeld() const = 0;
	virtual void ChallengeClickedPlayer() = 0;
	virtual void SetWhisperTarget(std::uint32_t) = 0;
	// The battle manager's duel and battle against an NPC, and the fight with an own partner.
	virtual void OfferNpcBattle(THuman &) = 0;
	virtual void OfferPartnerFight(THuman &) = 0;
	virtual void OfferSiegeMarker(THuman &) = 0;
	virtual void ShowTransportWindow(std::uint8_t) = 0;
	virtual void GreetPartner(THuman &, bool) = 0; // the story box shows the partner; true: "Captain?"
	virtual void AskToRide(std::uint8_t, THuman &) = 0;
	virtual void OpenTargetMenu(std::uint32_t, std::uint8_t) = 0; // target id, menu kind
	virtual void DropMouseClick() = 0; // a click acted on or a menu opening ends its press
	virtual bool InCityWar() const = 0;
	// Asks to enter the house of a camp (its owner and item) and waits for the answer.
	virtual void OpenCampHouse(std::int32_t OwnerId, std::uint16_t ItemId) = 0;

	// ---- The bag and the vehicle windows.
	virtual BagVehicle BagSlot(std::int32_t) const = 0;
	virtual void SetBagVehicleMark(std::int32_t, std::uint8_t) = 0; // the bag item and its icon
	virtual void SetBagVehicleMarkOf(std::int32_t slot, bool icon, std::uint8_t mark) = 0; // one of the two
	virtual void HideEquipWindow() = 0;
	virtual void CollectParkedVehicle(std::int32_t) = 0; // the equipment window puts it away
	virtual void SetVehicleStatusIcon(std::uint16_t) = 0; // the picture number of the status bar's icon
	virtual void OrderRidePetOff() = 0;
	virtual void EndFishingIcon(std::uint8_t) = 0; // the icon of the rod's slot leaves its in-use state
	// The couple pose's owner ends the local player's pose and tells the server (45/8).
	virtual void EndCouplePose() = 0;
	// The furniture or building planner's route of a house or city map; false: none.
	virtual bool PlanHouseOrCityRoute(THuman &, bool) = 0;
	// The city manager's walking hooks: it lets the player stand on a map point (the walk
	// found no path), and its walk-target arrow is switched off.
	virtual bool CityAcceptsStandAt(std::int32_t, std::int32_t) const = 0;
	virtual void HideWalkArrow() = 0;

	// ---- Chance: a whole number 0..n - 1 (0 for n below 1); tests make it repeatable.
	virtual std::int32_t RandomBelow(std::int32_t n);
};

// The missing-expansion notice of the pointer walk was shown since entering the world.
extern std::uint8_t ExpansionNoticeShown;

// The installed host; a default one until the shell installs its own.
MovingHost &MovingHosts();
// nullptr uninstalls it; the caller keeps ownership.
void SetMovingHost(MovingHost *host);
// What answers while none is installed (tests set a neutral one).
void SetMovingHostFallback(MovingHost *fallback);

} // namespace orvel
