// The received messages of the player state and game rules: the end of a story movie
// (20/48), event object states (22/12), the pet bond messages (100/1 to 100/4) and the
// route messages of kind 88.
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

enum class RulesRecvKind : std::uint8_t { NpcTalk = 20, SceneNpc = 22, Route = 88, PetBond = 100 };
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
};
inline constexpr std::uint8_t kEndStoryMovieSub = 48;
inline constexpr std::uint8_t kEventObjectStateSub = 12;
inline constexpr std::uint8_t kRouteMapEntryKind = 7;
inline constexpr std::uint8_t kRouteEventKind = 13;
inline constexpr std::uint8_t kRouteEventStartSub = 4;
inline constexpr std::uint8_t kRouteEventEndSub = 8;
enum class PetBondSub : std::uint8_t { Table = 1, Value = 2, PartnerFatigue = 3, PartnerExTrain = 4 };

void RegisterRulesReceive(net::ReceiveRegistry &registry);

} // namespace orvel
