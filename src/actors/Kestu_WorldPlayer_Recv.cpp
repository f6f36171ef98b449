// Handlers of the player records and the player field messages.
#include "actors/Kestu_WorldPlayer_Recv.h"

#include <utility>

#include "actors/Kestu_HumManage.h"
#include "data/DataTables.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel {

namespace {

// Keeps the registry, the local player and the characters on the map in step with the server's
// player messages. A full record is read whole, stored, and then loaded into the local player or
// into a character if it belongs to the local map. Smaller messages look their target up by id and
// write single fields, skipping holders that do not exist. A map change clears the characters but
// not the registry, so kind 12 can draw a player again from its record alone.
enum class PlayerKind : std::uint8_t {
	Session = 1,
	OwnRecord = 3,
	OtherRecord = 4,
	PlayerState = 5,
	EnterMap = 12,
	Arena = 37,
	CrossServer = 103,
};

constexpr std::uint8_t kPlayerLeft = 1; // 1/1
constexpr std::uint8_t kStateByte = 8; // 5/8
constexpr std::uint8_t kServerNumbers = 3; // 103/3

constexpr std::uint8_t KindByte(PlayerKind k) { return static_cast<std::uint8_t>(k); }

// The link is looked up for each record, so one filled in after the handlers were registered still
// takes effect.
LookItemTables LinkTables()
{
	const WorldPlayerLinks &l = PlayerLinks();
	return l.tables ? l.tables() : LookItemTables { FItem, &CachePictures() };
}

int LocalBodyType() { return Player != nullptr ? Player->BodyType : 0; }
// Answers 0 without a local player, which a body could also carry as an id; callers therefore test
// Player as well.
std::int32_t LocalPlayerId() { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
std::uint16_t LocalMap() { return Player != nullptr ? Player->MapNo : 0; }

TPlayers *OnMapPlayer(std::int32_t id) { return HumManage != nullptr ? HumManage->WorldPlayerOnMap(id) : nullptr; }

// Reads a record whole, then keeps it in the registry; the returned record is the stored
// one, or the read copy when there is no registry.
struct StoredRecord {
	WorldPlayerRecord read;
	TWorldPlayer *stored = nullptr;
	// Falls back to the read copy when the registry is full, too, so a dropped record can still be
	// drawn. The reference may point into this object and must not outlive it.
	TWorldPlayer &Player() { return stored != nullptr ? *stored : read.Player; }
};

StoredRecord ReadAndStore(net::BodyReader &body)
{
	StoredRecord rec { ReadWorldPlayerRecord(body, LinkTables(), LocalBodyType()) };
	// Store takes its record by value, so rec.read stays whole and still supplies the map number
	// and position afterwards.
	if (WHumManage) rec.stored = WHumManage->Store(rec.read.Player);
	return rec;
}

// Puts another player's character on the map from its record.
void PlaceOnMap(TWorldPlayer &record, std::uint16_t x, std::uint16_t y)
{
	if (HumManage == nullptr) return;
	TPlayers *p = HumManage->PlaceWorldPlayer(record.Id);
	// With no character to be had, the player is simply not drawn; its record stays stored.
	if (p == nullptr) return;
	p->LoadWorldPlayerLook(record);
	p->PlaceAt(x, y);
	// Its trail starts here too: an active partner walks to the trail's follow point.
	p->PlaceWithPartners(x, y);
}

void RemoveFromMap(std::int32_t id)
{
	if (HumManage != nullptr) HumManage->RemovePlayer(id);
}

void SetArenaFieldOf(THuman &h, int field, std::uint16_t value)
{
	// The field numbers are the sub codes of kind 37, so 1, 2 and 6 are the only values that write
	// anything.
	if (field == 1) h.ArenaNumber = value;
	if (field == 2) h.ArenaRank = static_cast<std::uint8_t>(value);
	if (field == 6) h.ArenaFlag = static_cast<std::uint8_t>(value);
}

void SetArenaField(net::BodyReader &body, int field)
{
	const std::int32_t id = body.ReadI32();
	// The arena number is a 16-bit word, the other two fields are single bytes; reading the wrong
	// width would misread the body.
	const std::uint16_t value = field == 1 ? body.ReadU16() : body.ReadU8();
	// The local player takes the value directly, and its registry record is left as it was.
	if (Player != nullptr && id == LocalPlayerId()) {
		SetArenaFieldOf(*Player, field, value);
		return;
	}
	if (TWorldPlayer *p = WHumManage ? WHumManage->FindById(id) : nullptr) {
		if (field == 1) p->ArenaNumber = value;
		if (field == 2) p->ArenaRank = static_cast<std::uint8_t>(value);
		if (field == 6) p->ArenaFlag = static_cast<std::uint8_t>(value);
	}
	if (TPlayers *h = OnMapPlayer(id)) SetArenaFieldOf(*h, field, value);
}

} // namespace

WorldPlayerLinks &PlayerLinks()
{
	// Built on the first call and shared from then on, so whoever fills it and the handlers work
	// on one object.
	static WorldPlayerLinks links;
	return links;
}

void RegisterWorldPlayerHandlers(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &r = dispatcher.Registry();

	// The own record: stored, then the local player takes it with its map and position;
	// the connection's hooks enter the world only after this ran to its end.
	r.RegisterKind(KindByte(PlayerKind::OwnRecord), [](net::BodyReader &body) {
		StoredRecord rec = ReadAndStore(body);
		if (Player != nullptr) {
			Player->LoadWorldPlayerLook(rec.Player());
			// The map number comes from the read copy, which is there whether or not the record
			// was stored.
			Player->MapNo = rec.read.Player.MapNumber;
			Player->PlaceAt(rec.read.X, rec.read.Y);
			Player->PlaceWithPartners(rec.read.X, rec.read.Y);
			Player->ResetSpeed();
		}
	});

	// The other players' characters go with every change of map.
	dispatcher.AddMapChangeStep([] {
		if (HumManage != nullptr) HumManage->ClearPlayers();
	});

	r.RegisterKind(KindByte(PlayerKind::OtherRecord), [](net::BodyReader &body) {
		StoredRecord rec = ReadAndStore(body);
		// A player on another map is only recorded; kind 12 can place it later.
		if (rec.read.Player.MapNumber == LocalMap()) PlaceOnMap(rec.Player(), rec.read.X, rec.read.Y);
	});

	r.Register(KindByte(PlayerKind::Session), kPlayerLeft, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		RemoveFromMap(id);
		if (WHumManage) WHumManage->Remove(id);
	});

	// A character enters a map: id, map, position.
	r.RegisterKind(KindByte(PlayerKind::EnterMap), [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint16_t map = body.ReadU16();
		const std::uint16_t x = body.ReadU16();
		const std::uint16_t y = body.ReadU16();
		// The fields are read before this test; the local player's own map is not changed by this
		// message.
		if (Player == nullptr || id == LocalPlayerId()) return;
		TWorldPlayer *record = WHumManage ? WHumManage->FindById(id) : nullptr;
		// The record's map is updated even when the player goes elsewhere. With the local map 12,
		// a message for map 12 places a recorded player, while one for map 15 stores 15 and takes
		// the character off.
		if (record != nullptr) record->MapNumber = map;
		// A player without a record has no look to load, so it is removed rather than drawn, even
		// on the local map.
		if (map == LocalMap() && record != nullptr)
			PlaceOnMap(*record, x, y);
		else
			RemoveFromMap(id);
	});

	r.Register(KindByte(PlayerKind::Arena), 1, [](net::BodyReader &body) { SetArenaField(body, 1); });
	r.Register(KindByte(PlayerKind::Arena), 2, [](net::BodyReader &body) { SetArenaField(body, 2); });
	r.Register(KindByte(PlayerKind::Arena), 6, [](net::BodyReader &body) { SetArenaField(body, 6); });

	r.Register(KindByte(PlayerKind::PlayerState), kStateByte, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint8_t value = body.ReadU8();
		const WorldPlayerLinks &l = PlayerLinks();
		// While this holds, the record's StateByte is not changed, and without a friendState link
		// the value is dropped.
		if (l.statesToFriends && l.statesToFriends()) {
			if (l.friendState) l.friendState(id, value);
			return;
		}
		if (TWorldPlayer *p = WHumManage ? WHumManage->FindById(id) : nullptr) p->StateByte = value;
	});

	r.Register(KindByte(PlayerKind::CrossServer), kServerNumbers, [](net::BodyReader &body) {
		const std::uint8_t which = body.ReadU8();
		// Form 1 carries no id and means the local player; form 2 names a player by id. For
		// another value nothing more is read.
		if (which == 1) {
			const std::uint16_t server = body.ReadU16();
			if (Player != nullptr) Player->ServerNumber = server;
		} else if (which == 2) {
			const std::int32_t id = body.ReadI32();
			const std::uint16_t server = body.ReadU16();
			if (TWorldPlayer *p = WHumManage ? WHumManage->FindById(id) : nullptr) p->ServerNumber = server;
			// The character on the map holds its own copy of the number, so it is set beside the
			// record and also when there is no record.
			if (TPlayers *h = OnMapPlayer(id)) h->ServerNumber = server;
		}
	});
}

} // namespace orvel
