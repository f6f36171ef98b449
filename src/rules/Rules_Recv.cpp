// Registration of the rules' received messages (player state and game rules).
#include "rules/Rules_Recv.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "rules/InterfaceHooks.h"
#include "rules/MallAndCouple.h"
#include "rules/PetBonds.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/RouteWalk.h"

namespace orvel {

namespace {

constexpr std::uint8_t Byte(RulesRecvKind k) { return static_cast<std::uint8_t>(k); }
constexpr std::uint8_t Byte(PetBondSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(RouteSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(MallSub s) { return static_cast<std::uint8_t>(s); }
constexpr std::uint8_t Byte(CoupleSub s) { return static_cast<std::uint8_t>(s); }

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
	using MallHandler = void (TPlayerMall::*)(net::BodyReader &);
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
		if (PlayerRoute().PendingGuideNo != 0) PlayerRoute().TalkToGuideNpc();
	});
	registry.AddHook(kRouteEventKind, kRouteEventStartSub, net::HookStage::After, [](net::BodyReader &) {
		if (PlayerRoute().RouteActive != 0) PlayerRoute().ResetWalkState();
	});
	registry.AddHook(Byte(RulesRecvKind::NpcTalk), kRouteEventEndSub, net::HookStage::After, [](net::BodyReader &) {
		const std::uint8_t role = Player != nullptr ? Player->TeamState : 0;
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
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Table), RevPetBondTable);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Value), RevPetBondValue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerFatigue), RevPartnerFatigue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerExTrain), RevPartnerExTrain);
}

} // namespace orvel
