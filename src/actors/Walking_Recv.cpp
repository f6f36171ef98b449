// The received stall and camp messages of the local player and other players
// (characters subsystem), and the registration of every route of the walking, state,
// announcement and casting handlers.
#include "actors/Walking_Recv.h"

#include <string>
#include <vector>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/WalkingHost.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "net/ReceiveRegistry.h"
#include "world/Zello_CampManage.h"

namespace orvel {

// Turns received stall and camp bodies into calls on the local player, the other players, the
// window host and the camp manager. RegisterWalkingRoutes binds a handler to each message and
// sub-code. A handler reads its fields from the body first, then finds whom they concern and
// applies them, so a body that fails to parse throws before anything changes. The handlers reach
// the game through the globals Player, HumManage and CampManage, and do without whichever of them
// is null.
THuman *CharacterOfId(std::uint32_t id)
{
	if (Player != nullptr && id == Player->Id) return Player;
	return OtherPlayerOfId(id);
}

// Gives nullptr without a manager or when the slot found is below 1, so slot 0 never counts as a
// player; callers have to test the result.
TPlayers *OtherPlayerOfId(std::uint32_t id)
{
	if (HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot >= 1 ? Players.At(slot) : nullptr;
}

// Only checks and consumes nothing, so it has to stand before the reads it covers.
void NeedBytes(const net::BodyReader &body, std::size_t n)
{
	if (body.Remaining() < n) throw net::RangeError("body too short");
}

namespace {

struct StallOwnRecord {
	std::uint8_t Slot = 0;
	std::int32_t Price = 0;
};

// The own stall's title, kind and the 5-byte records to the end (a remainder dropped).
std::vector<StallOwnRecord> ReadOwnStall(net::BodyReader &body, std::string &title, std::uint8_t &kind, int lastSlot)
{
	title = std::string(body.ReadStr8());
	kind = body.ReadU8();
	std::vector<StallOwnRecord> records;
	// The list carries no count; the remaining length decides. With 12 bytes left this reads two
	// records and leaves 2 bytes unread.
	while (body.Remaining() >= 5) {
		StallOwnRecord r;
		r.Slot = body.ReadU8();
		r.Price = body.ReadI32();
		// One slot above lastSlot rejects the whole message, as the callers apply records only
		// after this returns. Slot 0 passes here and is skipped by the callers.
		if (r.Slot > lastSlot) throw net::RangeError("stall slot");
		records.push_back(r);
	}
	return records;
}

struct StallRecord {
	std::uint32_t Id = 0;
	std::string Title;
	std::uint8_t Kind = 0;
};

StallRecord ReadStallRecord(net::BodyReader &body)
{
	StallRecord r;
	NeedBytes(body, 5);
	r.Id = body.ReadU32();
	r.Title = std::string(body.ReadStr8());
	r.Kind = body.ReadU8();
	return r;
}

std::vector<StallRecord> ReadStallRecords(net::BodyReader &body)
{
	std::vector<StallRecord> records;
	// Records run to the end of the body, and an empty body gives an empty list.
	while (body.Remaining() > 0)
		records.push_back(ReadStallRecord(body));
	return records;
}

void RevOwnItemStall(net::BodyReader &body)
{
	std::string title;
	std::uint8_t kind = 0;
	const std::vector<StallOwnRecord> records = ReadOwnStall(body, title, kind, 50);
	// Tested after the parse, so a malformed body throws even while there is no local player.
	if (Player == nullptr) return;
	WalkingHost &host = WalkingHosts();
	for (const StallOwnRecord &r : records)
		if (r.Slot >= 1) host.MarkBagSlotForSale(r.Slot, r.Price);
	Player->OpenStall(title, kind);
	host.HideItemStallForm();
}

void RevOwnPetStall(net::BodyReader &body)
{
	std::string title;
	std::uint8_t kind = 0;
	const std::vector<StallOwnRecord> records = ReadOwnStall(body, title, kind, 10);
	if (Player == nullptr) return;
	// Slot in these records is a partner's number, not its place: PartnerSlotByNo turns it into
	// the place, where 0 means no such partner. An empty place is skipped too, as it has nothing
	// to put the price on.
	for (const StallOwnRecord &r : records)
		if (const std::uint8_t slot = Player->PartnerSlotByNo(r.Slot); slot != 0 && Player->PartnerSlot[slot])
			Player->PartnerSlot[slot]->SetMark(r.Price);
	Player->OpenStallC(title, kind);
	WalkingHosts().HidePetStallForm();
}

void RevOtherStalls(net::BodyReader &body, bool pet)
{
	for (const StallRecord &r : ReadStallRecords(body)) {
		TPlayers *other = OtherPlayerOfId(r.Id);
		// A seller who is not present is passed over, and the rest of the list still applies.
		if (other == nullptr) continue;
		if (pet)
			other->OpenStallC(r.Title, r.Kind);
		else
			other->OpenStall(r.Title, r.Kind);
	}
}

void RevStallRenamed(net::BodyReader &body)
{
	const StallRecord r = ReadStallRecord(body);
	if (Player != nullptr && r.Id == Player->Id) {
		// A new name goes through the same call as opening a stall, so title and kind are both set
		// again. Only the local player's own change shows the notice.
		Player->OpenStall(r.Title, r.Kind);
		WalkingHosts().ShowNotice("Name changed", 1500);
	} else if (TPlayers *other = OtherPlayerOfId(r.Id)) {
		other->OpenStall(r.Title, r.Kind);
	}
}

void RevStallClosed(net::BodyReader &body)
{
	NeedBytes(body, 4);
	const std::uint32_t id = body.ReadU32();
	WalkingHost &host = WalkingHosts();
	if (Player != nullptr && id == Player->Id) {
		// The purchase window is left alone here; it is looked at only for another player's stall.
		Player->CloseStall();
		return;
	}
	if (TPlayers *other = OtherPlayerOfId(id)) other->CloseStall();
	// Runs even when the seller was not found above, so the window closes for a seller no longer
	// present. The test for 0 is needed because a hidden window also answers 0, and an id of 0
	// would otherwise match it and show the notice.
	if (id != 0 && host.ItemStallBuyerShows() == id) {
		host.HideItemStallBuyer();
		host.ShowNotice("Stall closed", 2000);
	}
}

void RevPetStallClosed(net::BodyReader &body)
{
	NeedBytes(body, 4);
	const std::uint32_t id = body.ReadU32();
	WalkingHost &host = WalkingHosts();
	if (Player != nullptr && id == Player->Id) {
		// Places count from 1. The marks have to be cleared before the refresh below, or the
		// partner windows would be redrawn with the old ones.
		for (std::uint8_t slot = 1; slot < TBasePlayer::PartnerSlotCount; ++slot)
			if (Player->PartnerSlot[slot]) Player->PartnerSlot[slot]->ClearMark();
		// The partner list no longer shows them on sale.
		ActorsWorld().RefreshPartnerWindows();
		Player->PetStallOpen = 0;
		host.ResetPetStallForm();
		return;
	}
	if (TPlayers *other = OtherPlayerOfId(id)) other->PetStallOpen = 0;
	if (id != 0 && host.PetStallBuyerShows() == id) {
		host.ClosePetStallBuyer();
		host.ShowNotice("Stall closed", 2000);
	}
}

CampRecord ReadCampRecord(net::BodyReader &body)
{
	// 16 bytes are the owner 4, the item 2, X and Y 4 each and the two shapes 1 each. The list
	// handler divides by the same size, so both change together.
	NeedBytes(body, 16);
	CampRecord r;
	r.OwnerId = body.ReadI32();
	r.ItemId = body.ReadU16();
	r.X = body.ReadI32();
	r.Y = body.ReadI32();
	r.ShapeA = body.ReadU8();
	r.ShapeB = body.ReadU8();
	return r;
}

void RegisterCampRoutes(net::ReceiveRegistry &r)
{
	constexpr std::uint8_t kCamp = 65;
	// Sub-code 0 is accepted and does nothing.
	r.Register(kCamp, 0, [](net::BodyReader &) {});
	r.Register(kCamp, 1, [](net::BodyReader &body) {
		const CampRecord record = ReadCampRecord(body);
		if (CampManage != nullptr) CampManage->ReceiveCamp(record);
	});
	r.Register(kCamp, 3, [](net::BodyReader &body) {
		// The count comes from the length less one byte: a payload of 33 gives 32 / 16 = 2
		// records. The records are all read before the manager gets the list, so a short one
		// throws and none is applied.
		std::vector<CampRecord> records((body.PayloadLength() - 1) / 16);
		for (CampRecord &record : records)
			record = ReadCampRecord(body);
		if (CampManage != nullptr) CampManage->ReceiveCampList(records);
	});
	r.Register(kCamp, 4, [](net::BodyReader &body) {
		NeedBytes(body, 6);
		const std::int32_t owner = body.ReadI32();
		const std::uint16_t item = body.ReadU16();
		if (CampManage != nullptr) CampManage->ReceiveRemove(owner, item);
	});
	r.Register(kCamp, 14, [](net::BodyReader &body) {
		NeedBytes(body, 6);
		const std::int32_t owner = body.ReadI32();
		const std::uint8_t a = body.ReadU8();
		const std::uint8_t b = body.ReadU8();
		if (CampManage != nullptr) CampManage->ReceiveShapes(owner, a, b);
	});
	struct CampNotice {
		std::uint8_t sub;
		const char *text;
		std::uint32_t ms;
	};
	static constexpr CampNotice kCampNotices[] = {
		{ 2, "Amount of houses is max for this map!", 2000 },
		{ 5, "Owner put House away", 2000 },
		{ 6, "Amount of houses is max for this server!", 2000 },
		{ 8, "Forbidden to enter tent", 1500 },
		{ 15, "Forbidden to enter", 1500 },
	};
	// Each handler keeps its own copy of the entry, whose text points to a string literal and so
	// stays valid after registration.
	for (const CampNotice &n : kCampNotices)
		r.Register(kCamp, n.sub, [n](net::BodyReader &) { WalkingHosts().ShowNotice(n.text, n.ms); });
}

} // namespace

void RegisterWalkingRoutes(net::ReceiveRegistry &r)
{
	constexpr std::uint8_t kItems = 23;
	r.Register(kItems, 30, RevOwnItemStall);
	r.Register(kItems, 110, RevOwnPetStall);
	// Item and pet stalls share one handler, and the flag picks which kind of stall it opens.
	r.Register(kItems, 31, [](net::BodyReader &body) { RevOtherStalls(body, false); });
	r.Register(kItems, 111, [](net::BodyReader &body) { RevOtherStalls(body, true); });
	r.Register(kItems, 86, RevStallRenamed);
	r.Register(kItems, 32, RevStallClosed);
	r.Register(kItems, 112, RevPetStallClosed);
	// The server starts the auto-walk as the auto-play window does; the body carries nothing.
	r.Register(kItems, 39, [](net::BodyReader &) {
		if (Player != nullptr) Player->StartAutoWalk();
	});
	RegisterCampRoutes(r);
	RegisterPlayerStateRoutes(r);
	RegisterAnnouncementRoutes(r);
	RegisterWorkRoutes(r);
}

} // namespace orvel
