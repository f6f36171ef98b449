// Handlers of the moves of players, map NPCs and vehicles (characters subsystem). Each
// reads its fields first and only then changes the model; a map NPC slot outside 1..100
// or without an NPC is ignored.
#include "actors/MovingRoutes.h"

#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Slots count from 1. Null stands for a bad number as well as an empty slot, so callers need a
// single test.
TMapNpc *MovingNpcAt(std::uint16_t slot)
{
	if (slot < 1 || slot > MaxMapNpcs) return nullptr;
	return MapNpc.At(slot);
}

// Both fields are read before the slot is judged. The seconds are widened before the
// multiplication; the largest value, 65535, becomes 65,535,000 ms and fits 32 bits.
template <typename Apply> void MovingNpcSeconds(net::BodyReader &body, Apply apply)
{
	const std::uint16_t slot = body.ReadU16();
	const std::uint16_t seconds = body.ReadU16();
	if (TMapNpc *npc = MovingNpcAt(slot)) apply(*npc, static_cast<std::uint32_t>(seconds) * 1000);
}

template <typename Handler>
void MovingVehicleRoute(net::ReceiveRegistry &r, std::uint8_t kind, std::uint8_t sub, Handler handler)
{
	// The manager is looked up when a message arrives, not at registration, so it may be created
	// or replaced later. While there is none, the body is left unread.
	r.Register(kind, sub, [handler](net::BodyReader &body) {
		if (TrafficManage != nullptr) (TrafficManage->*handler)(body);
	});
}

} // namespace

void RegisterMovingRoutes(net::ReceiveDispatcher &receiver)
{
	net::ReceiveRegistry &r = receiver.Registry();
	r.Register(6, 1, [](net::BodyReader &body) {
		// Each field goes into a local of its own because C++ does not fix the order in which call
		// arguments are evaluated; reads placed inside the call could swap the fields.
		const std::uint32_t id = body.ReadU32();
		const std::uint8_t direction = body.ReadU8();
		const std::uint16_t x = body.ReadU16();
		const std::uint16_t y = body.ReadU16();
		RevPlayerWalk(id, direction, x, y);
	});
	r.Register(6, 3, [](net::BodyReader &body) {
		const std::uint32_t id = body.ReadU32();
		const std::uint16_t x = body.ReadU16();
		const std::uint16_t y = body.ReadU16();
		RevPlayerPlace(id, x, y);
	});

	r.Register(22, 2, [](net::BodyReader &body) {
		const std::uint16_t slot = body.ReadU16();
		const std::uint16_t x = body.ReadU16();
		const std::uint16_t y = body.ReadU16();
		const std::uint8_t speed = body.ReadU8();
		if (TMapNpc *npc = MovingNpcAt(slot)) npc->MoveTo(x, y, speed);
	});
	r.Register(22, 3, [](net::BodyReader &body) {
		MovingNpcSeconds(body, [](TMapNpc &npc, std::uint32_t ms) {
			// The countdown is set for any NPC; NPC 38010 also starts a map mark at the place
			// where it stands. Message 22/10 sets the same countdown without the mark.
			npc.SetCountdown(ms);
			if (npc.Id == 38010 && HumManage != nullptr) HumManage->StartMapMark(npc.MapX, npc.MapY);
		});
	});
	r.Register(22, 5, [](net::BodyReader &body) {
		const std::uint16_t slot = body.ReadU16();
		const std::uint16_t x = body.ReadU16();
		const std::uint16_t y = body.ReadU16();
		// Position and target are set together and no speed is read, unlike 22/2, which hands
		// MoveTo a point and a speed.
		if (TMapNpc *npc = MovingNpcAt(slot)) npc->SetPositionAndTarget(x, y);
	});
	r.Register(22, 6, [](net::BodyReader &body) {
		const std::uint16_t slot = body.ReadU16();
		const std::uint8_t state = body.ReadU8();
		if (TMapNpc *npc = MovingNpcAt(slot)) npc->CountdownState = state;
	});
	r.Register(22, 9, [](net::BodyReader &body) {
		const std::uint16_t slot = body.ReadU16();
		const std::uint8_t action = body.ReadU8();
		const std::uint8_t facing = body.ReadU8();
		// The slot goes on as received; this handler does not pass it through MovingNpcAt.
		if (HumManage != nullptr) HumManage->RevNpcAction(slot, action, facing);
	});
	r.Register(22, 10, [](net::BodyReader &body) {
		MovingNpcSeconds(body, [](TMapNpc &npc, std::uint32_t ms) { npc.SetCountdown(ms); });
	});
	r.Register(22, 11, [](net::BodyReader &body) {
		// Same body as 22/10, but it sets the NPC's other countdown.
		MovingNpcSeconds(body, [](TMapNpc &npc, std::uint32_t ms) { npc.SetCountdownB(ms); });
	});

	// The vehicle manager's methods read these bodies themselves, so the field order is kept there
	// and not in this function.
	MovingVehicleRoute(r, 15, 10, &Fivra_TTrafficManage::RevBoard);
	MovingVehicleRoute(r, 15, 11, &Fivra_TTrafficManage::RevGetOff);
	MovingVehicleRoute(r, 15, 12, &Fivra_TTrafficManage::RevDeployed);
	MovingVehicleRoute(r, 15, 13, &Fivra_TTrafficManage::RevCollected);
	MovingVehicleRoute(r, 15, 15, &Fivra_TTrafficManage::RevBreakdown);
	MovingVehicleRoute(r, 15, 18, &Fivra_TTrafficManage::RevDeployedBoard);
	MovingVehicleRoute(r, 15, 22, &Fivra_TTrafficManage::RevRemoved);
	MovingVehicleRoute(r, 23, 102, &Fivra_TTrafficManage::RevVehicleList);
	MovingVehicleRoute(r, 23, 115, &Fivra_TTrafficManage::RevDrivers);

	// The manager is tested anew at each map change, so the step can be added before one exists.
	receiver.AddMapChangeStep([] {
		if (TrafficManage != nullptr) TrafficManage->Reset();
	});
}

} // namespace orvel
