// Beds, sofas and the seat: where a character lies or sits on a placed piece, the local
// player's pet beside it, and the pet's cut-scene.
#include "rules/UtensilSeats.h"

#include <array>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "net/BodyReader.h"
#include "platform/Files.h"
#include "rules/PetBonds.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

struct Offset {
	std::int32_t x = 0, y = 0;
};

// One bed or sofa: the character's offset from the piece by orientation, the seat
// adjustments of seat mode 1 and of seat modes 2..4, and the pet's place.
struct Couch {
	// Braced rows in the table below fill these fields by position, so their order must stay as it
	// is. The odd members apply when the piece's Even is false.
	std::uint16_t item;
	Offset oddAt, evenAt;
	Offset oddSeat1, oddSeat2, evenSeat1, evenSeat2;
	Offset oddPet, evenPet;
};

// Item 39024 on an odd piece with seat mode 3 adds { 0, 15 } and { -20, 10 }, so the character
// lies at the piece's position plus { -20, 25 }.
constexpr std::array<Couch, 8> kCouches { {
	{ 39024, { 0, 15 }, { 0, 15 }, { 20, -15 }, { -20, 10 }, { -6, -2 }, { 24, 10 }, { -30, 30 }, { 35, 30 } },
	{ 39177, { 25, -10 }, { -20, -10 }, { 0, 0 }, { -38, 18 }, { 0, 0 }, { 32, 15 }, { -15, 10 }, { 15, 10 } },
	{ 39564, { 10, 5 }, { -10, -5 }, { 0, 0 }, { -28, 10 }, { 0, 0 }, { 32, 15 }, { -18, 20 }, { 15, 10 } },
	{ 39470, { 30, 10 }, { 0, 15 }, { 15, -5 }, { -25, 15 }, { -6, -2 }, { 24, 10 }, { 0, 30 }, { 35, 30 } },
	{ 39031, { 15, 8 }, { -20, -10 }, { 0, 0 }, { -25, 12 }, { -12, -8 }, { 24, 6 }, { -10, 20 }, { 15, 2 } },
	{ 39433, { 20, -15 }, { -12, -18 }, { 0, 0 }, { -35, 10 }, { 0, 0 }, { 31, 12 }, { -14, -5 }, { 19, -6 } },
	{ 39005, { 20, -15 }, { -20, -10 }, { 12, -8 }, { -24, 6 }, { -12, -8 }, { 24, 6 }, { -10, 2 }, { 15, 2 } },
	{ 39022, { 20, -15 }, { -20, -10 }, { 12, -8 }, { -24, 6 }, { -12, -8 }, { 24, 6 }, { -10, 2 }, { 15, 2 } },
} };

constexpr std::uint16_t kSeat = 39025;
constexpr std::uint8_t kSeatedPose = 66; // the letter B
constexpr std::uint8_t kLyingAction = 66;
constexpr std::uint8_t kSittingAction = 8;
constexpr std::int32_t kPetSceneBond = 100;

// The result points into the constant table and stays valid; null means the item is no couch, and
// the caller then tries the seat.
const Couch *CouchOf(std::uint16_t item)
{
	for (const Couch &c : kCouches)
		if (c.item == item) return &c;
	return nullptr;
}

struct Seat {
	Offset at;
	// Added to the base Motion of the piece's orientation, so it is 0, 4 or -4.
	int facing = 0;
};

// The seat adjustment of a seat mode: mode 1, modes 2..4 (turned by four), or none.
Seat SeatFor(std::uint8_t mode, bool odd, Offset first, Offset second)
{
	if (mode == 1) return { first, 0 };
	if (mode >= 2 && mode <= 4) return { second, odd ? 4 : -4 };
	return {};
}

// Gives null without a player, with a slot number past the array, with an empty slot or with a
// partner whose Id is 0, so callers need one test.
TFollowNpc *ActivePartnerOfLocal()
{
	if (Player == nullptr || Player->ActivePartner >= Player->PartnerSlot.size()) return nullptr;
	TFollowNpc *p = Player->PartnerSlot[Player->ActivePartner].get();
	return p != nullptr && p->Id != 0 ? p : nullptr;
}

void MarkSeated(TBasePlayer &c, std::uint8_t action)
{
	c.PoseLetter = kSeatedPose;
	c.StartAction(action, 255);
	// UtensilInUse must already hold the new instance id here, which is why UseUtensilPiece sets
	// it before it places the character.
	if (&c == Player) {
		Player->UsingUtensil = 1;
		Player->UsedUtensilNo = Player->UtensilInUse;
	}
}

// The shown pet's cut-scene, once per pet, when the local player lies in its own house.
void PlayPetScene(std::uint8_t seatMode)
{
	RuleStory *story = Links().story;
	SceneHouse *house = Scene().House();
	const TFollowNpc *pet = ActivePartnerOfLocal();
	if (story == nullptr || house == nullptr || pet == nullptr || Player == nullptr) return;
	if (house->OwnerId() != Player->Id || seatMode != 0) return;
	const std::uint8_t state = story->MovieState();
	if (state == 1 || state == 3 || state == 4) return;
	const auto npc = static_cast<std::int32_t>(pet->Id);
	// The two pet values count together: 60 and 40 reach the bound, 60 and 39 do not.
	if (PetStat(Links().player, npc, 4) + PetStat(Links().player, npc, 3) < kPetSceneBond) return;
	// Body type 3 with pet 1234 gives sty\M1234001.sty; a body type other than 3 and 4 puts no
	// letter before the number.
	const char *body = Player->BodyType == 3 ? "M" : Player->BodyType == 4 ? "W" : "";
	const std::string file = std::string("sty\\") + body + std::to_string(npc) + "001.sty";
	if (!platform::GameFileExists(file)) return;
	// The claim comes after all the other tests, so a scene whose file is missing does not ask for
	// it.
	if (!Links().claimPetScene || !Links().claimPetScene()) return;
	story->SetMovieState(1);
	story->PlayMovie(file);
}

void LieOnCouch(TBasePlayer &c, const Couch &couch, const HousePiece &piece, std::uint8_t seatMode)
{
	const bool odd = !piece.Even;
	const Seat seat = odd ? SeatFor(seatMode, true, couch.oddSeat1, couch.oddSeat2)
	                      : SeatFor(seatMode, false, couch.evenSeat1, couch.evenSeat2);
	const Offset at = odd ? couch.oddAt : couch.evenAt;
	c.PlaceAt(piece.MapX + at.x + seat.at.x, piece.MapY + at.y + seat.at.y);
	// Odd pieces give 69, or 73 in seat modes 2 to 4; even pieces give 71, or 67 in those modes.
	c.Motion = static_cast<std::uint8_t>((odd ? 69 : 71) + seat.facing);
	// The local player's pet lies beside its own owner only: another player's bed does not
	// take the local player's pet copy.
	const TFollowNpc *pet = ActivePartnerOfLocal();
	if (&c == Player && Player->TeamState == 0 && pet != nullptr && Player->AuxFigure) {
		THuman &copy = *Player->AuxFigure;
		// Place, motion and action follow the copy, so they hold whatever CopyFrom brought over
		// from the pet.
		copy.CopyFrom(*pet);
		// Measured from the piece itself: the seat mode moves the character but not the pet.
		const Offset p = odd ? couch.oddPet : couch.evenPet;
		copy.PlaceAt(piece.MapX + p.x, piece.MapY + p.y);
		copy.Motion = odd ? 73 : 67;
		copy.StartAction(kLyingAction, 255);
	}
	MarkSeated(c, kLyingAction);
	if (couch.item == 39024 || couch.item == 39470) PlayPetScene(seatMode);
}

void SitOnSeat(TBasePlayer &c, const HousePiece &piece, std::uint8_t seatMode)
{
	const bool odd = !piece.Even;
	const Seat seat = odd ? SeatFor(seatMode, true, { 14, 8 }, { -12, 0 }) : SeatFor(seatMode, false, { -14, 8 }, { 12, 0 });
	// An even piece with seat mode 2 puts the character 12 right of and 13 below the piece's
	// position, with Motion 15 - 4 = 11.
	c.PlaceAt(piece.MapX + seat.at.x, piece.MapY + 13 + seat.at.y);
	c.Motion = static_cast<std::uint8_t>((odd ? 9 : 15) + seat.facing);
	MarkSeated(c, kSittingAction);
}

} // namespace

void UseUtensilPiece(TBasePlayer &c, std::uint16_t itemId, std::uint16_t instanceId, std::int32_t companion,
    std::uint8_t seatMode)
{
	// Leaving the piece used before; the server already knows.
	c.UtensilInUse = 0;
	c.PoseLetter = 0;
	if (&c == Player) {
		Player->UsingUtensil = 0;
		Player->UsedUtensilNo = 0;
	}
	// A zero id means leaving only: the character stays where it is, with the old use cleared.
	if (itemId == 0 || instanceId == 0) return;
	if (companion != 0 && Player != nullptr) {
		const auto local = static_cast<std::int32_t>(Player->Id);
		// With the local player's own companion id, this branch can hide the character but never
		// shows it again. If that id is 7 and the local player is 5, character 7 is hidden and
		// character 5 is left alone; if the local player is itself 7, seat mode 3 or higher hides
		// the character. For a different companion id, the seat mode alone decides.
		if (companion == Player->CompanionId) {
			if ((local != companion && local != static_cast<std::int32_t>(c.Id)) || (local == companion && seatMode >= 3))
				c.Shown = 0;
		} else {
			c.Shown = seatMode < 3 ? 1 : 0;
		}
	}
	c.UtensilInUse = instanceId;
	SceneHouse *house = Scene().House();
	const HousePiece piece = house != nullptr ? house->Utensil(instanceId) : HousePiece {};
	if (!piece.Placed) return;
	if (&c == Player) Scene().CenterView(piece.MapX, piece.MapY);
	// An item that is neither a couch nor the seat keeps its instance id in UtensilInUse but gets
	// no new place or pose.
	if (const Couch *couch = CouchOf(itemId)) return LieOnCouch(c, *couch, piece, seatMode);
	if (itemId == kSeat) SitOnSeat(c, piece, seatMode);
}

void RevUseUtensilPiece(net::BodyReader &body)
{
	// Length 9 just reaches the seat mode at 8. Only length 13 carries the companion at 9;
	// otherwise it is 0, which skips the change of visibility.
	if (body.Length() < 9) return;
	const std::uint32_t id = body.U32(2);
	const std::uint16_t instance = body.U16(6);
	const std::uint8_t mode = body.U8(8);
	const std::int32_t companion = body.Length() == 13 ? body.I32(9) : 0;
	TBasePlayer *c = nullptr;
	if (Player != nullptr && id == Player->Id) {
		c = Player;
	} else if (HumManage != nullptr && id != 0) {
		const std::int32_t slot = HumManage->IndexOfId(id);
		c = slot > 0 ? Players.At(slot) : nullptr;
	}
	if (c == nullptr) return;
	SceneHouse *house = Scene().House();
	const HousePiece piece = house != nullptr && instance != 0 ? house->Utensil(instance) : HousePiece {};
	// The message carries no item id, so it comes from the placed piece; a piece that is not
	// placed passes 0 and the character just leaves its old one.
	UseUtensilPiece(*c, piece.Placed ? piece.Item : 0, instance, companion, mode);
}

} // namespace orvel
