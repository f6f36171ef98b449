// Bag item counters written by the server (player state and game rules).
#include "rules/BagCounters.h"

#include <cstdint>

#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Called before the first read in each handler, so a short body throws while the bag is still
// untouched. The length is the last field's offset plus its size: a 32-bit value at byte 3 needs 7
// bytes.
void NeedBody(const net::BodyReader &body, std::size_t length)
{
	if (body.Length() < length) throw net::RangeError("body too short");
}

// Bag slots count from 1 to 50. A slot outside that range, or a bag link that is not set, gives
// null, which each handler tests before touching the item.
TThing *BagThing(int slot)
{
	const auto &bag = Links().bagSlot;
	return slot >= 1 && slot <= 50 && bag ? bag(slot) : nullptr;
}

// Slot (byte 2) and a 32-bit amount (bytes 3-6), then the charges of the slot's item
// when it passes the test.
template <class Test> void RevItemAmount(net::BodyReader &body, Test passes)
{
	NeedBody(body, 7);
	const std::uint8_t slot = body.U8(2);
	const std::int32_t amount = body.I32(3);
	TThing *thing = BagThing(slot);
	// The range test comes before the cast to 16 bits, where 65536 would turn into 0.
	if (thing == nullptr || FItem == nullptr || amount < 0 || amount > 65535 || !passes(thing->ItemId)) return;
	thing->AttrC = static_cast<std::uint16_t>(amount);
}

} // namespace

void RevVehicleWear(net::BodyReader &body)
{
	NeedBody(body, 13);
	const std::uint8_t slot = body.U8(2);
	const std::uint32_t id = body.U32(3);
	const std::int32_t wear = body.I32(7);
	const std::uint16_t counter = body.U16(11);
	TThing *thing = BagThing(slot);
	// The message must name the local player, who must be in vehicle state 2; otherwise nothing is
	// stored.
	if (thing == nullptr || Player == nullptr || FItem == nullptr || id != Player->Id || Player->VehicleState != 2)
		return;
	if (!FItem->IsOversized(thing->ItemId) || thing->Deployed != 2) return;
	thing->AttrB = wear;
	thing->AttrC = counter;
	const std::int32_t limit = VehicleWearLimit(thing->ItemId);
	// The wear is stored first and then held down: with a limit of 500, a received 620 ends as 500
	// and a received 300 stays 300.
	if (limit <= thing->AttrB) thing->AttrB = limit;
}

void RevBottleAmount(net::BodyReader &body)
{
	NeedBody(body, 7);
	const std::uint8_t slot = body.U8(2);
	const std::int32_t amount = body.I32(3);
	TThing *thing = BagThing(slot);
	// A bottle keeps its amount in AttrB, whereas the item amount messages write AttrC.
	if (thing != nullptr && FItem != nullptr && FItem->GetMagicBottleKind(thing->ItemId) != 0) thing->AttrB = amount;
}

void RevItemAmount34206(net::BodyReader &body) { RevItemAmount(body, TFItem::IsItem34206Group); }

void RevItemAmount34232(net::BodyReader &body)
{
	RevItemAmount(body, [](std::uint16_t id) { return id == 34232; });
}

void RevItemAmount34408(net::BodyReader &body)
{
	RevItemAmount(body, [](std::uint16_t id) { return TFItem::GetItem34408Variant(id) != 0; });
}

} // namespace orvel
