// The received messages of the player state and game rules: the end of a story movie
// (20/48), event object states (22/12), the pet bond messages (100/1 to 100/4) and the
// route messages of kind 88, the mall points (35/12 to 35/14, 88/23, 88/24) and the couple pose
// (45/13 to 45/15), small player handlers (5/13, 5/24, 5/25, 23/231, 23/235), the result
// notices (2/13, 23/145, 23/241, kind 87), the timed effects (kind 5, 74/3) and the timed
// boosts (5/42, 5/43, 23/106, 23/119, 23/175, 23/176, 23/181).
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

enum class RulesRecvKind : std::uint8_t {
	NpcTalk = 20,
	SceneNpc = 22,
	Mall = 35,
	Couple = 45,
	Route = 88,
	PetBond = 100
};
enum class MallSub : std::uint8_t { Set = 12, Add = 13, Spend = 14 };
enum class CoupleSub : std::uint8_t { Place = 13, PoseOn = 14, PoseOff = 15 };
enum class RouteSub : std::uint8_t {
	Route = 12,
	Step = 13,
	Guide = 15,
	StepHeld = 16,
	PendingTalk = 20,
	AutoTravel = 21,
	TravelOn = 38,
	TravelOff = 39,
	WorldPlayerMap = 40,
	FollowPosition = 103,
	PointTeleport = 23,
	NoMallPoints = 24,
};
inline constexpr std::uint8_t kEndStoryMovieSub = 48;
// The fixed cut-scene (23/151).
inline constexpr std::uint8_t kScene13034Sub = 151;
inline constexpr std::uint8_t kEventObjectStateSub = 12;
inline constexpr std::uint8_t kRouteMapEntryKind = 7;
inline constexpr std::uint8_t kPlayerStateKind = 5;
inline constexpr std::uint8_t kBookCaseSub = 13;
inline constexpr std::uint8_t kBookDeskSub = 24;
inline constexpr std::uint8_t kPropUseSub = 25;
inline constexpr std::uint8_t kBodyLookSub = 12;
inline constexpr std::uint8_t kWorldAttrKind = 8;
inline constexpr std::uint8_t kWorldAttrSub = 3;
inline constexpr std::uint8_t kPlayerItemsKind = 23;
inline constexpr std::uint8_t kSaveAttrsSub = 231;
inline constexpr std::uint8_t kPotentialSub = 235;
inline constexpr std::uint8_t kMapEntrySub = 4;
inline constexpr std::uint8_t kItemTimersKind = 66;
inline constexpr std::uint8_t kItemTimersNewSub = 1;
inline constexpr std::uint8_t kItemTimersMoreSub = 2;
inline constexpr std::uint8_t kLeaveFishingSpotSub = 121;
inline constexpr std::uint8_t kThrowObjectSub = 249;
inline constexpr std::uint8_t kOwnStallBSub = 130;
inline constexpr std::uint8_t kStallBListSub = 131;
inline constexpr std::uint8_t kStallBClosedSub = 132;
inline constexpr std::uint8_t kBagCounterKind = 15;
// The vehicle manager's answers to a deploy request (kind 15).
inline constexpr std::uint8_t kVehicleDeployedSub = 12;
inline constexpr std::uint8_t kVehicleDeployedBoardSub = 18;
inline constexpr std::uint8_t kVehicleWearSub = 14;
inline constexpr std::uint8_t kBottleAmountSub = 29;
inline constexpr std::uint8_t kItemAmount34206Sub = 30;
inline constexpr std::uint8_t kItemAmount34232Sub = 31;
inline constexpr std::uint8_t kItemAmount34408Sub = 35;
inline constexpr std::uint8_t kRouteEventKind = 13;
inline constexpr std::uint8_t kRouteEventStartSub = 4;
inline constexpr std::uint8_t kRouteEventEndSub = 8;
inline constexpr std::uint8_t kChatChannelKind = 2;
inline constexpr std::uint8_t kChannelOffSub = 13;
inline constexpr std::uint8_t kVotePageSub = 145;
inline constexpr std::uint8_t kWeeklyUsedSub = 241;
inline constexpr std::uint8_t kResultKind = 87;
enum class ResultSub : std::uint8_t { CaptureTarget = 11, PetHouse = 12, Salary = 31, BattleItem = 33 };
inline constexpr std::uint8_t kProtectKind = 74;
enum class EffectSub : std::uint8_t {
	ExpBonus = 14,
	Clover = 15,
	Spa = 16,
	ExpPotion = 17,
	RecordPoint = 21,
	SpaTalk = 22,
	SkillBoundPoints = 33,
	ExpItemBonus = 36,
	GuildBonus = 37,
	BoundedPoints = 38,
	Hypnotic = 39,
	MemoryBooster = 40,
};
enum class BoostSub : std::uint8_t {
	ItemLock = 42, // of kind 5
	EquipProtect = 43, // of kind 5
	Island = 106,
	Buffs = 119,
	StatPill = 175,
	StatPills = 176,
	AbilityPill = 181,
};
enum class PetBondSub : std::uint8_t { Table = 1, Value = 2, PartnerFatigue = 3, PartnerExTrain = 4 };

void RegisterRulesReceive(net::ReceiveRegistry &registry);

// A new local player starts with none of the received state of the one before: results,
// timed effects and boosts, the kept level-up and the small handlers' fields.
void ResetPlayerReceivedState();

} // namespace orvel
