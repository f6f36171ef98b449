// Handlers of the characters' action and emote messages: 32/1 emotes, 32/2 one-shot
// actions of characters on the map, 11/6 the battle emote.
#include "actors/Kestu_Looks_Recv.h"

#include <cstdint>

#include "actors/Kestu_HumManage.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel {

namespace {

constexpr std::uint8_t kEmoteKind = 32;
constexpr std::uint8_t kEmoteShow = 1;
constexpr std::uint8_t kEmoteActions = 2;
constexpr std::uint8_t kBattleKind = 11;
constexpr std::uint8_t kBattleEmote = 6;
constexpr std::uint8_t kBattleEmoteCode = 118;
constexpr std::size_t kActionRecordBytes = 5;

// The local player or the other player of an id on the map; nullptr for nobody.
THuman *CharacterOfId(std::int32_t id)
{
	if (Player != nullptr && Player->Id == static_cast<std::uint32_t>(id)) return Player;
	return HumManage != nullptr ? HumManage->WorldPlayerOnMap(id) : nullptr;
}

} // namespace

void RegisterActionHandlers(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &r = dispatcher.Registry();

	// Outside battle only; a battle's own emotes come through the battle field, and a
	// watched battle drops them.
	r.Register(kEmoteKind, kEmoteShow, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint8_t code = body.ReadU8();
		if (Player != nullptr && Player->FightState != 0) return;
		if (THuman *h = CharacterOfId(id)) h->ShowEmote(code);
	});

	// Whole records are applied up to the local player's, which is the last one read; a cut
	// record at the end is left.
	r.Register(kEmoteKind, kEmoteActions, [](net::BodyReader &body) {
		const std::size_t records = body.Remaining() / kActionRecordBytes;
		for (std::size_t i = 0; i < records; ++i) {
			const std::int32_t id = body.ReadI32();
			const std::uint8_t code = body.ReadU8();
			THuman *h = CharacterOfId(id);
			if (h == nullptr) continue;
			h->Motion = code;
			h->ActionCode = THuman::MotionGroup(code);
			h->StartAction(h->ActionCode, 255);
			if (h == Player) break;
		}
	});

	r.Register(kBattleKind, kBattleEmote, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		if (TPlayers *h = HumManage != nullptr ? HumManage->WorldPlayerOnMap(id) : nullptr)
			h->ShowEmote(kBattleEmoteCode);
	});
}

} // namespace orvel
