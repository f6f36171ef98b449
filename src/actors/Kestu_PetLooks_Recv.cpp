// Handlers of the pets' colours (characters on the map): one pet of a player (23/170) and
// the local player's nine pet codes at once (23/171). Only NPCs of a pet kind take them.
#include <array>
#include <cstdint>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/NetErrors.h"
#include "rules/CharacterRules.h"
#include "rules/ItemSetRules.h"

namespace orvel {

namespace {

constexpr std::uint8_t kItemsKind = 23;
constexpr std::uint8_t kPetColour = 170;
constexpr std::uint8_t kPetCodes = 171;
constexpr int kPetKinds = 9;

void TakePetColours(THuman &pet, std::int32_t code) { SeparatePetPatt(pet.PartColour2, code, -1); }

void RevPetColour(net::BodyReader &body)
{
	const std::int32_t owner = body.ReadI32();
	const std::int32_t code = body.ReadI32();
	const std::int32_t npc = body.ReadI32();
	const std::uint8_t slot = body.ReadU8();
	const std::uint8_t first = body.ReadU8();
	const std::uint8_t second = body.ReadU8();
	const int kind = npc > 0 ? PetKindOfNpcId(static_cast<std::uint32_t>(npc)) : 0;
	if (kind == 0) return;
	const auto partnerIn = [&](TBasePlayer &p, std::size_t s) -> TFollowNpc * {
		if (s < 1 || s >= TBasePlayer::PartnerSlotCount || !p.PartnerSlot[s]) return nullptr;
		return p.PartnerSlot[s].get();
	};
	if (Player != nullptr && static_cast<std::uint32_t>(owner) == Player->Id) {
		Player->PetCodes[static_cast<std::size_t>(kind)] = code;
		if (TFollowNpc *p = partnerIn(*Player, slot)) TakePetColours(*p, code);
	} else if (TPlayers *other = HumManage != nullptr ? HumManage->WorldPlayerOnMap(owner) : nullptr) {
		// Its pet of that NPC, and the follower when the message names the active slot.
		for (std::size_t s = 1; s < TBasePlayer::PartnerSlotCount; ++s)
			if (TFollowNpc *p = partnerIn(*other, s); p != nullptr && p->Id == static_cast<std::uint32_t>(npc)) {
				TakePetColours(*p, code);
				break;
			}
		if (slot != 0 && slot == other->ActivePartner)
			if (TFollowNpc *follower = other->ActivePartnerFollower()) TakePetColours(*follower, code);
	}
	// The record's two values preset to the neutral code are its pet codes.
	if (TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(owner) : nullptr) {
		if (first == 1) record->ValueA = code;
		if (second == 1) record->ValueB = code;
	}
}

void RevPetCodes(net::BodyReader &body)
{
	// Nine whole codes or none: a cut-short body would darken every pet.
	if (body.Remaining() < 4 * kPetKinds) throw net::RangeError("pet codes cut short");
	std::array<std::int32_t, kPetKinds + 1> codes {};
	for (int kind = 1; kind <= kPetKinds; ++kind)
		codes[static_cast<std::size_t>(kind)] = body.ReadI32();
	if (Player == nullptr) return;
	for (int kind = 1; kind <= kPetKinds; ++kind) {
		const std::int32_t code = codes[static_cast<std::size_t>(kind)];
		Player->PetCodes[static_cast<std::size_t>(kind)] = code;
		const std::uint16_t npc = NpcIdOfPetKind(kind);
		for (std::size_t s = 1; s < TBasePlayer::PartnerSlotCount; ++s)
			if (TFollowNpc *p = Player->PartnerSlot[s].get(); p != nullptr && p->Id == npc) TakePetColours(*p, code);
	}
}

} // namespace

void RegisterPetLookHandlers(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &r = dispatcher.Registry();
	r.Register(kItemsKind, kPetColour, RevPetColour);
	r.Register(kItemsKind, kPetCodes, RevPetCodes);
}

} // namespace orvel
