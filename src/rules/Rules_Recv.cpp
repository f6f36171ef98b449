// Registration of the rules' received messages (player state and game rules).
#include "rules/Rules_Recv.h"

#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "rules/InterfaceHooks.h"
#include "rules/PetBonds.h"
#include "rules/RouteWalk.h"

namespace orvel {

namespace {

constexpr std::uint8_t Byte(RulesRecvKind k) { return static_cast<std::uint8_t>(k); }
constexpr std::uint8_t Byte(PetBondSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(RouteSub s) { return static_cast<std::uint8_t>(s); }

} // namespace

void RegisterRulesReceive(net::ReceiveRegistry &registry)
{
	registry.Register(Byte(RulesRecvKind::NpcTalk), kEndStoryMovieSub, [](net::BodyReader &) { EndStoryMovie(); });
	registry.Register(Byte(RulesRecvKind::SceneNpc), kEventObjectStateSub, SetEventObjectState);
	using Handler = void (TPlayerRoute::*)(net::BodyReader &);
	const auto route = [&registry](RouteSub sub, Handler handler) {
		registry.Register(Byte(RulesRecvKind::Route), Byte(sub),
		    [handler](net::BodyReader &body) { (PlayerRoute().*handler)(body); });
	};
	route(RouteSub::Route, &TPlayerRoute::RevRoute);
	route(RouteSub::Step, &TPlayerRoute::RevRouteStep);
	route(RouteSub::Guide, &TPlayerRoute::RevGuideNo);
	route(RouteSub::StepHeld, &TPlayerRoute::RevRouteStepHeld);
	route(RouteSub::PendingTalk, &TPlayerRoute::RevPendingTalkNpc);
	route(RouteSub::AutoTravel, &TPlayerRoute::RevAutoTravel);
	route(RouteSub::TravelOn, &TPlayerRoute::RevRouteTravelOn);
	route(RouteSub::TravelOff, &TPlayerRoute::RevRouteTravelOff);
	route(RouteSub::WorldPlayerMap, &TPlayerRoute::RevWorldPlayerMap);
	// After other subsystems' handlers: the map entry, the event start and the event end.
	registry.AddHook(kRouteMapEntryKind, net::HookStage::After, [](net::BodyReader &) {
		if (PlayerRoute().PendingGuideNo != 0) PlayerRoute().TalkToGuideNpc();
	});
	registry.AddHook(kRouteEventKind, kRouteEventStartSub, net::HookStage::After, [](net::BodyReader &) {
		if (PlayerRoute().RouteActive != 0) PlayerRoute().ResetWalkState();
	});
	registry.AddHook(Byte(RulesRecvKind::NpcTalk), kRouteEventEndSub, net::HookStage::After, [](net::BodyReader &) {
		const std::uint8_t role = Player != nullptr ? Player->TeamState : 0;
		if (role <= 1 && PlayerRoute().PendingTalkNpc != 0) PlayerRoute().TalkToPendingNpc();
	});
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Table), RevPetBondTable);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Value), RevPetBondValue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerFatigue), RevPartnerFatigue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerExTrain), RevPartnerExTrain);
}

} // namespace orvel
