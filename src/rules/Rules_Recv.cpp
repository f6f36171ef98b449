// Registration of the rules' received messages (player state and game rules).
#include "rules/Rules_Recv.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "rules/BagCounters.h"
#include "rules/Fishing.h"
#include "rules/InterfaceHooks.h"
#include "rules/ItemTimers.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/MallAndCouple.h"
#include "rules/MapNumberRules.h"
#include "rules/PartnerRiding.h"
#include "rules/PetBonds.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/ResultNotices.h"
#include "rules/ThrownObjects.h"
#include "rules/RouteWalk.h"
#include "rules/TimedBoosts.h"
#include "rules/TimedEffects.h"
#include "rules/UtensilSeats.h"

namespace orvel {

namespace {

// Ties pairs of message kind and sub-code to the functions that handle them, with
// RegisterRulesReceive as the entry that also calls the three group helpers above it. The Byte
// overloads turn each group's enum into the byte the registry takes. Handlers that are member
// functions are wrapped in lambdas which fetch their state object when a message arrives, so they
// work on whatever ResetPlayerReceivedState last left there. Hooks in the After stage carry out
// what an earlier message only noted, such as a pending guide or a pending talk.
constexpr std::uint8_t Byte(RulesRecvKind k) { return static_cast<std::uint8_t>(k); }
constexpr std::uint8_t Byte(PetBondSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(RouteSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(MallSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(CoupleSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(ResultSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(EffectSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(BoostSub s) { return static_cast<std::uint8_t>(s); }

// The outer lambda borrows the registry only until this function returns. The inner one, which the
// registry keeps, holds just a copy of the member pointer, so nothing it captured can dangle.
void RegisterResultRoutes(net::ReceiveRegistry &registry)
{
	using Handler = void (TPlayerResults::*)(net::BodyReader &);
	const auto result = [&registry](std::uint8_t kind, std::uint8_t sub, Handler handler) {
		registry.Register(kind, sub, [handler](net::BodyReader &body) { (PlayerResults().*handler)(body); });
	};
	result(kChatChannelKind, kChannelOffSub, &TPlayerResults::ShowChannelOffNotice);
	result(kPlayerItemsKind, kWeeklyUsedSub, &TPlayerResults::RevWeeklyUsedItems);
	// OpenVotePage takes no body and so does not fit Handler; it is wrapped by hand and the
	// message's content is ignored.
	registry.Register(kPlayerItemsKind, kVotePageSub, [](net::BodyReader &) { PlayerResults().OpenVotePage(); });
	result(kResultKind, Byte(ResultSub::CaptureTarget), &TPlayerResults::RevCaptureTarget);
	result(kResultKind, Byte(ResultSub::PetHouse), &TPlayerResults::RevPetHouseResult);
	result(kResultKind, Byte(ResultSub::Salary), &TPlayerResults::RevSalaryResult);
	result(kResultKind, Byte(ResultSub::BattleItem), &TPlayerResults::RevBattleItemResult);
}

// The helper takes an EffectSub instead of a plain byte, so a sub-code from another group's enum
// does not compile here.
void RegisterEffectRoutes(net::ReceiveRegistry &registry)
{
	using Handler = void (TPlayerEffects::*)(net::BodyReader &);
	const auto effect = [&registry](std::uint8_t kind, EffectSub sub, Handler handler) {
		registry.Register(kind, Byte(sub), [handler](net::BodyReader &body) { (PlayerEffects().*handler)(body); });
	};
	effect(kPlayerStateKind, EffectSub::ExpBonus, &TPlayerEffects::RevExpBonus);
	effect(kPlayerStateKind, EffectSub::Clover, &TPlayerEffects::RevClover);
	effect(kPlayerStateKind, EffectSub::Spa, &TPlayerEffects::RevSpaEffect);
	effect(kPlayerStateKind, EffectSub::ExpPotion, &TPlayerEffects::RevExpPotion);
	effect(kPlayerStateKind, EffectSub::RecordPoint, &TPlayerEffects::RevRecordPointFlag);
	effect(kPlayerStateKind, EffectSub::SpaTalk, &TPlayerEffects::RevSpaTalk);
	effect(kPlayerStateKind, EffectSub::SkillBoundPoints, &TPlayerEffects::RevSkillBoundPoints);
	effect(kPlayerStateKind, EffectSub::ExpItemBonus, &TPlayerEffects::RevExpItemBonus);
	effect(kPlayerStateKind, EffectSub::GuildBonus, &TPlayerEffects::RevGuildBonus);
	effect(kPlayerStateKind, EffectSub::BoundedPoints, &TPlayerEffects::RevBoundedPoints);
	effect(kPlayerStateKind, EffectSub::Hypnotic, &TPlayerEffects::RevHypnoticClock);
	// The booster's notices are not wanted on the maps of two map groups.
	registry.Register(kPlayerStateKind, Byte(EffectSub::MemoryBooster), [](net::BodyReader &body) {
		// The map is read when the message arrives, not at registration, so the answer follows the
		// player from map to map. Without a player the test runs on map 0.
		const std::uint16_t map = Player != nullptr ? Player->MapNo : 0;
		if (!IsMapGroup10127(map) && !IsMapGroup10507(map)) PlayerEffects().RevMemoryBooster(body);
	});
	// The protection time reads no byte 1: every sub-code without a handler of its own is its.
	registry.RegisterKind(kProtectKind, [](net::BodyReader &body) { PlayerEffects().RevProtectTime(body); });
}

// The kind is a parameter because the boosts arrive under two kinds: the item lock under the
// player state, the island, buff and pill messages under the player's items.
void RegisterBoostRoutes(net::ReceiveRegistry &registry)
{
	using Handler = void (TPlayerBoosts::*)(net::BodyReader &);
	const auto boost = [&registry](std::uint8_t kind, BoostSub sub, Handler handler) {
		registry.Register(kind, Byte(sub), [handler](net::BodyReader &body) { (PlayerBoosts().*handler)(body); });
	};
	boost(kPlayerStateKind, BoostSub::ItemLock, &TPlayerBoosts::RevItemLockFlags);
	// Not on the maps of two map groups.
	registry.Register(kPlayerStateKind, Byte(BoostSub::EquipProtect), [](net::BodyReader &body) {
		// On a map of either group the whole message is dropped, so RevEquipProtect does not run
		// and the protection data it would have set stays unchanged.
		const std::uint16_t map = Player != nullptr ? Player->MapNo : 0;
		if (!IsMapGroup10127(map) && !IsMapGroup10507(map)) PlayerBoosts().RevEquipProtect(body);
	});
	boost(kPlayerItemsKind, BoostSub::Island, &TPlayerBoosts::RevIslandStatus);
	boost(kPlayerItemsKind, BoostSub::Buffs, &TPlayerBoosts::RevBuffs);
	boost(kPlayerItemsKind, BoostSub::StatPill, &TPlayerBoosts::RevStatPill);
	boost(kPlayerItemsKind, BoostSub::StatPills, &TPlayerBoosts::RevStatPills);
	boost(kPlayerItemsKind, BoostSub::AbilityPill, &TPlayerBoosts::RevAbilityPill);
}

} // namespace

// Puts default values into the existing objects instead of replacing them, so the registered
// handlers stay valid and need no second registration. The item timers are emptied through their
// own method. The route and mall objects are not touched here, so PendingGuideNo, PendingTalkNpc
// and the stored route outlive this call.
void ResetPlayerReceivedState()
{
	PlayerResults() = {};
	PlayerEffects() = {};
	PlayerBoosts() = {};
	PlayerLevelUp() = {};
	PlayerSmall() = {};
	PlayerFishing() = {};
	PlayerItemTimers().ClearItemTimers();
}

namespace {

// Partner looks and riding, and the furniture use.
struct RidingRoute {
	std::uint8_t kind, sub;
	// A plain function pointer, which lets the table be constexpr; a handler that needs a state
	// object or a capture cannot stand in it.
	void (*handler)(net::BodyReader &);
};
// The loop in RegisterRulesReceive registers each row, so a further riding message needs only its
// row here.
constexpr RidingRoute kRidingRoutes[] {
	{ kPlayerItemsKind, 69, RevPartnerLookItem },
	{ kPlayerItemsKind, 70, RevPartnerLookOff },
	{ kPlayerItemsKind, 215, RevPartnerEquipItem },
	{ kPlayerItemsKind, 216, RevPartnerEquipOff },
	{ kPlayerItemsKind, 116, RevRiderList },
	{ kPlayerItemsKind, 73, RevUseUtensilPiece },
	{ kBagCounterKind, 16, RevRidePartner },
	{ kBagCounterKind, 17, RevRideEnd },
	{ kBagCounterKind, 25, RevRideRobot },
	{ kBagCounterKind, 26, RevRideLookItems },
	{ kBagCounterKind, 27, RevRideLookItem },
	{ kBagCounterKind, 28, RevRideLookOff },
};

} // namespace

// Each group below has its own helper typed to one class's member functions, so a handler of
// another class is rejected at compile time. Free functions that already take a BodyReader are
// passed to the registry directly.
void RegisterRulesReceive(net::ReceiveRegistry &registry)
{
	registry.Register(Byte(RulesRecvKind::NpcTalk), kEndStoryMovieSub, [](net::BodyReader &) { EndStoryMovie(); });
	registry.Register(Byte(RulesRecvKind::SceneNpc), kEventObjectStateSub, SetEventObjectState);
	registry.Register(kPlayerItemsKind, kScene13034Sub, [](net::BodyReader &) { StartScene13034(); });
	using Handler = void (TPlayerRoute::*)(net::BodyReader &);
	const auto route = [&registry](RouteSub sub, Handler handler) {
		registry.Register(Byte(RulesRecvKind::Route), Byte(sub),
		    [handler](net::BodyReader &body) { (PlayerRoute().*handler)(body); });
	};
	// 88/12 (RouteSub::Route) is shared with the teleport destination list: the wiring
	// registers it and hands a route body to RevRoute.
	route(RouteSub::Step, &TPlayerRoute::RevRouteStep);
	// Only stores the guide number; the talk itself waits for the hook on the next map entry
	// message.
	route(RouteSub::Guide, &TPlayerRoute::RevGuideNo);
	route(RouteSub::StepHeld, &TPlayerRoute::RevRouteStepHeld);
	// Likewise only a note: the NPC number is acted on when an event end message has been handled.
	route(RouteSub::PendingTalk, &TPlayerRoute::RevPendingTalkNpc);
	route(RouteSub::AutoTravel, &TPlayerRoute::RevAutoTravel);
	route(RouteSub::TravelOn, &TPlayerRoute::RevRouteTravelOn);
	route(RouteSub::TravelOff, &TPlayerRoute::RevRouteTravelOff);
	route(RouteSub::WorldPlayerMap, &TPlayerRoute::RevWorldPlayerMap);
	route(RouteSub::FollowPosition, &TPlayerRoute::HandleFollowPosition);
	using MallHandler = void (TPlayerMall::*)(net::BodyReader &);
	// Takes the kind as well, because the mall object also answers two messages of the route kind,
	// the point teleport and the lack of points.
	const auto mall = [&registry](std::uint8_t kind, std::uint8_t sub, MallHandler handler) {
		registry.Register(kind, sub, [handler](net::BodyReader &body) { (PlayerMall().*handler)(body); });
	};
	mall(Byte(RulesRecvKind::Mall), Byte(MallSub::Set), &TPlayerMall::RevMallPoints);
	mall(Byte(RulesRecvKind::Mall), Byte(MallSub::Add), &TPlayerMall::RevAddMallPoints);
	mall(Byte(RulesRecvKind::Mall), Byte(MallSub::Spend), &TPlayerMall::RevSpendMallPoints);
	mall(Byte(RulesRecvKind::Route), Byte(RouteSub::PointTeleport), &TPlayerMall::RevPointTeleport);
	mall(Byte(RulesRecvKind::Route), Byte(RouteSub::NoMallPoints), &TPlayerMall::RevNoMallPoints);
	mall(Byte(RulesRecvKind::Couple), Byte(CoupleSub::Place), &TPlayerMall::RevCouplePlace);
	mall(Byte(RulesRecvKind::Couple), Byte(CoupleSub::PoseOn), &TPlayerMall::RevCouplePoseOn);
	mall(Byte(RulesRecvKind::Couple), Byte(CoupleSub::PoseOff), &TPlayerMall::RevCouplePoseOff);
	// After other subsystems' handlers: the map entry, the event start and the event end.
	registry.AddHook(kRouteMapEntryKind, net::HookStage::After, [](net::BodyReader &) {
		// Zero means that no guide waits, so an ordinary map entry does nothing here.
		if (PlayerRoute().PendingGuideNo != 0) PlayerRoute().TalkToGuideNpc();
	});
	registry.AddHook(kRouteEventKind, kRouteEventStartSub, net::HookStage::After, [](net::BodyReader &) {
		// An event that starts while no route is active leaves the walk state alone.
		if (PlayerRoute().RouteActive != 0) PlayerRoute().ResetWalkState();
	});
	registry.AddHook(Byte(RulesRecvKind::NpcTalk), kRouteEventEndSub, net::HookStage::After, [](net::BodyReader &) {
		// Runs at each event end, before and regardless of the test for a pending talk.
		PlayerLevelUp().ShowLevelUp();
		const std::uint8_t role = Player != nullptr ? Player->TeamState : 0;
		// A TeamState of 0 or 1 may talk, and a missing player counts as 0. With a TeamState of 2
		// the pending NPC number stays stored and no talk starts.
		if (role <= 1 && PlayerRoute().PendingTalkNpc != 0) PlayerRoute().TalkToPendingNpc();
	});
	using SmallHandler = void (TPlayerSmall::*)(net::BodyReader &);
	const auto small = [&registry](std::uint8_t kind, std::uint8_t sub, SmallHandler handler) {
		registry.Register(kind, sub, [handler](net::BodyReader &body) { (PlayerSmall().*handler)(body); });
	};
	small(kPlayerItemsKind, kSaveAttrsSub, &TPlayerSmall::RevSaveAttrs);
	small(kPlayerItemsKind, kPotentialSub, &TPlayerSmall::RevPotential);
	small(kPlayerStateKind, kBookCaseSub, &TPlayerSmall::RevBookCaseItem);
	small(kPlayerStateKind, kBookDeskSub, &TPlayerSmall::RevBookDeskItem);
	small(kPlayerStateKind, kPropUseSub, &TPlayerSmall::RevPropUse);
	small(kPlayerStateKind, kBodyLookSub, &TPlayerSmall::RevBodyLook);
	small(kWorldAttrKind, kWorldAttrSub, &TPlayerSmall::RevWorldAttr);
	small(kPlayerItemsKind, kOwnStallBSub, &TPlayerSmall::RevOwnStallB);
	small(kPlayerItemsKind, kStallBListSub, &TPlayerSmall::RevStallBList);
	small(kPlayerItemsKind, kStallBClosedSub, &TPlayerSmall::RevStallBClosed);
	// The same kind and sub-code also carry an After hook further down, which clears DeployPending
	// once RevMapEntry has run.
	registry.Register(kPlayerStateKind, kMapEntrySub, [](net::BodyReader &body) { PlayerFishing().RevMapEntry(body); });
	registry.Register(
	    kPlayerItemsKind, kLeaveFishingSpotSub, [](net::BodyReader &body) { PlayerFishing().RevLeaveFishingSpot(body); });
	registry.Register(kPlayerItemsKind, kThrowObjectSub, [](net::BodyReader &body) {
		// The throw manager is looked up for each message; while there is none, the message has no
		// effect.
		if (THumManageThrows *throws = SceneThrows()) throws->RevThrowObject(body);
	});
	// Both sub-codes lead to the same handler, which is given only the body and not the sub-code
	// it was registered under.
	for (std::uint8_t sub : { kItemTimersNewSub, kItemTimersMoreSub })
		registry.Register(kItemTimersKind, sub, [](net::BodyReader &body) { PlayerItemTimers().RevItemTimers(body); });
	registry.Register(kBagCounterKind, kVehicleWearSub, RevVehicleWear);
	for (const auto &[kind, sub, handler] : kRidingRoutes)
		registry.Register(kind, sub, handler);
	// A shore's boat deploy waits for the vehicle manager's answer (a deploy, a deploy with
	// boarding) or a new map; either lets the next shore walk ask again.
	for (std::uint8_t sub : { kVehicleDeployedSub, kVehicleDeployedBoardSub })
		registry.AddHook(kBagCounterKind, sub, net::HookStage::After,
		    [](net::BodyReader &) { PlayerRoute().DeployPending = 0; });
	// The new map case: a deploy request left unanswered on the old map must not hold back the
	// shores of the next one.
	registry.AddHook(kPlayerStateKind, kMapEntrySub, net::HookStage::After,
	    [](net::BodyReader &) { PlayerRoute().DeployPending = 0; });
	registry.Register(kBagCounterKind, kBottleAmountSub, RevBottleAmount);
	registry.Register(kBagCounterKind, kItemAmount34206Sub, RevItemAmount34206);
	registry.Register(kBagCounterKind, kItemAmount34232Sub, RevItemAmount34232);
	registry.Register(kBagCounterKind, kItemAmount34408Sub, RevItemAmount34408);
	RegisterResultRoutes(registry);
	RegisterEffectRoutes(registry);
	RegisterBoostRoutes(registry);
	// The pet bond handlers are free functions, so they need no lambda to fetch a state object.
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Table), RevPetBondTable);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Value), RevPetBondValue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerFatigue), RevPartnerFatigue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerExTrain), RevPartnerExTrain);
}

} // namespace orvel
