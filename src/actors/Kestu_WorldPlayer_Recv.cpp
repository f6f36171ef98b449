// Handlers of the player records and the player field messages.
#include "actors/Kestu_WorldPlayer_Recv.h"

#include <utility>

#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel {

namespace {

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

LookItemTables LinkTables()
{
	const WorldPlayerLinks &l = PlayerLinks();
	return l.tables ? l.tables() : LookItemTables {};
}

int LinkBodyType() { return PlayerLinks().localBodyType ? PlayerLinks().localBodyType() : 0; }
std::int32_t LinkPlayerId() { return PlayerLinks().localPlayerId ? PlayerLinks().localPlayerId() : 0; }
std::uint16_t LinkMap() { return PlayerLinks().localMap ? PlayerLinks().localMap() : 0; }

WorldPlayerRecord ReadAndStore(net::BodyReader &body)
{
	WorldPlayerRecord rec = ReadWorldPlayerRecord(body, LinkTables(), LinkBodyType());
	if (WHumManage) WHumManage->Store(rec.Player);
	return rec;
}

void SetArenaField(net::BodyReader &body, int field)
{
	const std::int32_t id = body.ReadI32();
	const std::uint16_t value = field == 1 ? body.ReadU16() : body.ReadU8();
	const WorldPlayerLinks &l = PlayerLinks();
	if (id == LinkPlayerId()) {
		if (l.arenaField) l.arenaField(0, field, value);
		return;
	}
	if (TWorldPlayer *p = WHumManage ? WHumManage->FindById(id) : nullptr) {
		if (field == 1) p->ArenaNumber = value;
		if (field == 2) p->ArenaRank = static_cast<std::uint8_t>(value);
		if (field == 6) p->ArenaFlag = static_cast<std::uint8_t>(value);
	}
	if (l.arenaField) l.arenaField(id, field, value);
}

} // namespace

WorldPlayerLinks &PlayerLinks()
{
	static WorldPlayerLinks links;
	return links;
}

void RegisterWorldPlayerHandlers(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &r = dispatcher.Registry();

	// The own record: stored, then the local player takes its map and position; the
	// connection's hooks enter the world only after this ran to its end.
	r.RegisterKind(KindByte(PlayerKind::OwnRecord), [](net::BodyReader &body) {
		const WorldPlayerRecord rec = ReadAndStore(body);
		if (PlayerLinks().ownRecord) PlayerLinks().ownRecord(rec);
	});

	r.RegisterKind(KindByte(PlayerKind::OtherRecord), [](net::BodyReader &body) {
		const WorldPlayerRecord rec = ReadAndStore(body);
		if (rec.Player.MapNumber == LinkMap() && PlayerLinks().placeOther) PlayerLinks().placeOther(rec);
	});

	r.Register(KindByte(PlayerKind::Session), kPlayerLeft, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		if (PlayerLinks().removeOther) PlayerLinks().removeOther(id);
		if (WHumManage) WHumManage->Remove(id);
	});

	// A character enters a map: id, map, position.
	r.RegisterKind(KindByte(PlayerKind::EnterMap), [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint16_t map = body.ReadU16();
		const std::uint16_t x = body.ReadU16();
		const std::uint16_t y = body.ReadU16();
		if (id == LinkPlayerId()) return;
		if (WHumManage) WHumManage->SetMapOfId(id, map);
		const WorldPlayerLinks &l = PlayerLinks();
		if (map == LinkMap()) {
			if (l.enterMap) l.enterMap(id, map, x, y);
		} else if (l.removeOther) {
			l.removeOther(id);
		}
	});

	r.Register(KindByte(PlayerKind::Arena), 1, [](net::BodyReader &body) { SetArenaField(body, 1); });
	r.Register(KindByte(PlayerKind::Arena), 2, [](net::BodyReader &body) { SetArenaField(body, 2); });
	r.Register(KindByte(PlayerKind::Arena), 6, [](net::BodyReader &body) { SetArenaField(body, 6); });

	r.Register(KindByte(PlayerKind::PlayerState), kStateByte, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint8_t value = body.ReadU8();
		const WorldPlayerLinks &l = PlayerLinks();
		if (l.statesToFriends && l.statesToFriends()) {
			if (l.friendState) l.friendState(id, value);
			return;
		}
		if (TWorldPlayer *p = WHumManage ? WHumManage->FindById(id) : nullptr) p->StateByte = value;
	});

	r.Register(KindByte(PlayerKind::CrossServer), kServerNumbers, [](net::BodyReader &body) {
		const std::uint8_t which = body.ReadU8();
		const WorldPlayerLinks &l = PlayerLinks();
		if (which == 1) {
			const std::uint16_t server = body.ReadU16();
			if (l.serverNumber) l.serverNumber(0, server);
		} else if (which == 2) {
			const std::int32_t id = body.ReadI32();
			const std::uint16_t server = body.ReadU16();
			if (TWorldPlayer *p = WHumManage ? WHumManage->FindById(id) : nullptr) p->ServerNumber = server;
			if (l.serverNumber) l.serverNumber(id, server);
		}
	});
}

} // namespace orvel
