// Using furniture (characters subsystem): a player sits, lies, plays or trains at a placed
// utensil; the character is put on the piece's spot for its picture's facing and posed,
// and some pieces start music or open a window. Also the special floor's pick-up thing.
#include <array>
#include <cstdint>
#include <optional>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"

namespace orvel {

namespace {

constexpr std::uint8_t kUtensilItemKind = 23;
constexpr std::uint8_t kUtensilStop = 56;
constexpr std::uint8_t kTrainingStop = 72;
constexpr std::uint16_t kPianoItem = 39110;
constexpr std::uint16_t kMusicBox = 39487;
constexpr std::uint16_t kTraining = 39105;
constexpr std::uint16_t kTransmitter = 39477;

struct Spot {
	std::int32_t dx, dy;
	std::uint8_t motion;
};
// A rule's spot for even and for odd picture numbers.
struct Spots {
	Spot even, odd;
	const Spot &For(bool isEven) const { return isEven ? even : odd; }
};

// Without a connection the message is silently dropped, so callers change the character's state
// whether or not anything went out.
void Send(std::uint8_t kind, std::uint8_t sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
}

// The spot of a seat-dependent piece of the seat group; none for a seat it lacks.
std::optional<Spots> SeatGroupSpots(std::uint16_t item, std::uint8_t seat)
{
	// 39482, 39511 and the default spot ignore the seat; the other pieces take seats 1 and 2 and
	// give none for another number.
	switch (item) {
	case 39482:
		return Spots { { -15, 30, 51 }, { 15, 30, 49 } };
	case 39480:
		if (seat == 1) return Spots { { -3, 10, 49 }, { 2, 9, 51 } };
		if (seat == 2) return Spots { { 29, 25, 49 }, { -30, 28, 51 } };
		return std::nullopt;
	case 39133:
		if (seat == 1) return Spots { { 2, 5, 51 }, { 2, 5, 49 } };
		if (seat == 2) return Spots { { -28, 16, 51 }, { 30, 16, 49 } };
		return std::nullopt;
	case 39511:
		return Spots { { -8, 8, 51 }, { 0, 9, 49 } };
	case 39568:
		if (seat == 1) return Spots { { -5, 3, 49 }, { 7, 5, 51 } };
		if (seat == 2) return Spots { { 25, 20, 49 }, { -30, 18, 51 } };
		return std::nullopt;
	default:
		return Spots { { 0, 10, 51 }, { 0, 10, 49 } };
	}
}

// Holds references to the character and to the caller's piece, so it must not outlive the call in
// UseUtensil that builds it.
struct UtensilUse {
	TBasePlayer &c;
	const HousePiece &piece;
	SceneHost &host = Scene();

	// Dismounts a riding pet first, with the dismount message whoever sits down.
	void ReleaseRidePet(bool setAction)
	{
		// OnRidePet is cleared below, so a second call during the same Run does nothing.
		if (c.OnRidePet != 1) return;
		Send(15, 12);
		c.OnRidePet = 0;
		if (setAction) c.ActionCode = 8;
		c.StartAction(8, 255);
	}
	void Pose(THuman &who, const Spot &spot, std::uint8_t action)
	{
		// The offsets count from the piece's map position: for item 39482 with an even picture at
		// 600, 400 the character lands on 585, 430 with motion 51. The motion is set before the
		// action starts.
		who.PlaceAt(piece.MapX + spot.dx, piece.MapY + spot.dy);
		who.Motion = spot.motion;
		who.StartAction(action, 255);
	}
	void Pose(const Spots &spots, std::uint8_t action) { Pose(c, spots.For(piece.Even), action); }
	void Notice(std::string_view text, std::int32_t ms) { host.ShowNotice(text, ms); }

	bool Train()
	{
		// Refusing sends 23/72, shows the reason and frees the utensil; the false it returns
		// becomes the result of Train and then of Run.
		const auto refuse = [this](std::string_view text) {
			Send(kUtensilItemKind, kTrainingStop);
			Notice(text, 1000);
			c.UtensilInUse = 0;
			return false;
		};
		if (c.ActivePartner == 0) return refuse("No partner to train");
		const TFollowNpc *trainee = nullptr;
		// The first of slots 1 to 4 that holds the active partner's id and may be trained ends the
		// search.
		for (std::size_t slot = 1; slot <= 4 && trainee == nullptr; ++slot) {
			const TFollowNpc &partner = c.PartnerAt(slot);
			if (partner.Id == c.ActivePartnerId && host.NpcTrainable(partner.Id)) trainee = &partner;
		}
		if (trainee == nullptr) return refuse("Can't use, nothing to train");
		if (Player != nullptr && Player->AuxFigure) {
			THuman &aux = *Player->AuxFigure;
			// Copy first, then pose, so that the training spot's place and motion are the ones
			// that stay on the figure.
			aux.CopyFrom(*trainee);
			Pose(aux, piece.Even ? Spot { -13, 8, 7 } : Spot { 16, 8, 1 }, 0);
		}
		ReleaseRidePet(false);
		c.StartAction(8, 255);
		// The trainer is not moved to a spot as with the posed pieces; it stays where it stands
		// and turns to the piece.
		c.FacePoint(piece.MapX, piece.MapY);
		c.StartAction(46, 255);
		return true;
	}

	// The rules are separate tests, not a chain: an item that fits two of them runs both, and the
	// later pose stays. The result is false when no rule fits or when training is refused.
	bool Run(std::uint8_t seat)
	{
		const std::uint16_t item = piece.Item;
		bool ran = false;
		if (item == 39046) {
			ReleaseRidePet(true);
			Pose({ { 0, 0, 51 }, { 0, 0, 49 } }, 46);
			ran = true;
		}
		if (TFItem::IsUtensilGroupF(item)) {
			ReleaseRidePet(true);
			// A seat without a spot still counts as used: the character takes action 46 where it
			// already stands.
			if (const std::optional<Spots> spots = SeatGroupSpots(item, seat))
				Pose(*spots, 46);
			else
				c.StartAction(46, 255);
			ran = true;
		}
		if (item == kMusicBox) {
			ReleaseRidePet(true);
			Pose({ { 10, 5, 23 }, { -10, 5, 21 } }, 18);
			// StopUsingUtensil starts the map's own music again when this piece is left.
			host.PlayMusicAfter(50, "BGM0040");
			ran = true;
		}
		if (item == 39060) {
			ReleaseRidePet(true);
			Pose({ { 0, 0, 49 }, { 0, 0, 51 } }, 46);
			ran = true;
		}
		if (item == 39190 || item == 39427) {
			ReleaseRidePet(true);
			Pose({ { -20, 20, 49 }, { 20, 20, 51 } }, 46);
			ran = true;
		}
		// Without the item table the grade is 0 and the rule is skipped. A grade other than 2, 3
		// or 4 has no pose, but it still dismounts and counts as used.
		if (const std::uint8_t grade = FItem != nullptr ? FItem->GetSubKindLGrade(item) : 0; grade != 0) {
			ReleaseRidePet(true);
			if (grade == 2) {
				Pose({ { -9, 11, 27 }, { 10, 10, 26 } }, piece.Even ? 27 : 26);
			} else if (grade == 3) {
				Pose({ { -11, 6, 27 }, { 18, 14, 26 } }, piece.Even ? 27 : 26);
				// Grade 3 also places the active partner beside the character; the range test
				// comes before ActivePartner is used as a slot.
				if (Player != nullptr && Player->AuxFigure && c.ActivePartner >= 1 && c.ActivePartner <= 10) {
					THuman &aux = *Player->AuxFigure;
					aux.CopyFrom(c.PartnerAt(c.ActivePartner));
					Pose(aux, piece.Even ? Spot { 10, 15, 27 } : Spot { -6, 23, 26 }, piece.Even ? 27 : 26);
				}
			} else if (grade == 4) {
				Pose({ { -25, 30, 27 }, { 25, 30, 26 } }, piece.Even ? 27 : 26);
			}
			ran = true;
		}
		// PlayingPiano is not set here: ReceiveUseUtensil sets it for the local player once
		// UseUtensil has returned.
		if (item == kPianoItem) {
			Pose({ { 45, 20, 49 }, { -45, 20, 51 } }, 46);
			ran = true;
		}
		if (item == kTraining) {
			if (!Train()) return false;
			ran = true;
		}
		if (TFItem::IsUtensilGroupE(item)) {
			ReleaseRidePet(true);
			Pose({ { 0, -10, 51 }, { 0, -10, 49 } }, 46);
			ran = true;
		}
		if (item == kTransmitter) {
			// These offsets must match the pose below. With the piece at 300, 200 the spot is 305,
			// 235, and it has to be compared before Pose, which may move the local player there.
			const std::int32_t x = piece.MapX + 5, y = piece.MapY + 35;
			// The window opens whoever steps on; it moves the local player when it is elsewhere.
			if (SceneHouse *house = host.House())
				house->ShowTransmitter(Player == nullptr || Player->MapX != x || Player->MapY != y);
			Pose(c, { 5, 35, 11 }, 8);
			ran = true;
		}
		return ran;
	}
};

bool AnyMemberDisguised(const TPlayer &p)
{
	if (p.TeamState != 1 || HumManage == nullptr) return false;
	// Reads at most three members, even if the team count is higher; members without a slot in the
	// players table are passed over.
	for (std::size_t m = 0; m < std::min<std::size_t>(p.TeamMemberCount, 3); ++m)
		if (const std::int32_t slot = HumManage->IndexOfId(p.TeamMember[m].Id); slot != 0)
			if (const TPlayers *member = Players.At(slot); member != nullptr && member->TransformNpcId != 0) return true;
	return false;
}

} // namespace

// True means that a rule in Run was carried out. False does not mean the utensil fields are clear:
// a piece that is not placed leaves them at U and S.
bool TBasePlayer::UseUtensil(std::uint16_t U, std::uint8_t S)
{
	if (Player == nullptr) return false;
	SceneHost &host = Scene();
	if (Player->AuxFigure) Player->AuxFigure->Bathing = 0;
	if (Player->TransformNpcId != 0 || AnyMemberDisguised(*Player)) return false;
	if (this == Player) {
		// SeatUtensilItem finds that number through UtensilMark, so clearing the mark first would
		// turn it into 0.
		Send(kUtensilItemKind, kUtensilStop); // the bound piece's item number goes with it
		UtensilMark = 0;
		Bathing = 0;
	}
	UtensilInUse = U;
	UtensilSeat = S;
	// U of 0 is the way to let go: the fields are already cleared and nothing is posed.
	if (U == 0) return false;
	if (TeamState != 0) {
		UtensilInUse = 0;
		UtensilSeat = 0;
		host.ShowNotice("Can't use in team", 2000);
		return false;
	}
	SceneHouse *house = host.House();
	const HousePiece piece = house != nullptr ? house->Utensil(U) : HousePiece {};
	if (!piece.Placed) return false;
	// The view follows the local player alone, and stays put for the training piece and 39100.
	if (piece.Item != kTraining && piece.Item != 39100 && this == Player) host.CenterView(piece.MapX, piece.MapY);
	return UtensilUse { *this, piece }.Run(S);
}

// U must stay a copy: LeaveFurnitureForWalk passes UtensilInUse itself, which is zeroed here
// before U is used to look up the piece.
void TPlayer::StopUsingUtensil(std::uint16_t U)
{
	SceneHost &host = Scene();
	SceneHouse *house = host.House();
	Send(kUtensilItemKind, kTrainingStop);
	UtensilInUse = 0;
	if (PlayingPiano == 1) {
		PlayingPiano = 0;
		if (house != nullptr) house->ClosePiano();
	}
	// The uses of house further down rely on an empty HousePiece not being placed, since that is
	// what a missing house yields.
	const HousePiece piece = house != nullptr ? house->Utensil(U) : HousePiece {};
	if (!piece.Placed) return;
	if (piece.Item == kMusicBox) host.PlayMusicAfter(50, host.MapMusic(MapNo));
	if (piece.Item == 39509 && house->FurnitureStateByte(U) == 1) {
		house->SetPendingUtensil(U);
		Send(62, 66);
	}
}

void TPlayer::LeaveBath()
{
	Bathing = 0;
	Send(kUtensilItemKind, kUtensilStop); // names the piece UtensilMark binds, so it goes first
	UtensilMark = 0;
}

void TPlayer::LeaveFurnitureForWalk()
{
	if (UtensilMark != 0 && Bathing != 0) LeaveBath();
	// Clearing the mark here makes StopUsingUtensil skip its own piano branch, so the piano is
	// closed once.
	if (PlayingPiano == 1) {
		PlayingPiano = 0;
		if (SceneHouse *house = Scene().House()) house->ClosePiano();
	}
	if (UtensilInUse != 0) StopUsingUtensil(UtensilInUse);
}

void TPlayer::RevSpecialFloorThing(net::BodyReader &body)
{
	const std::uint8_t floor = body.U8(3);
	const std::uint8_t spot = body.U8(4);
	const std::uint16_t id = body.U16(5);
	const std::uint8_t flag = body.U8(7);
	// Floor 1 belongs to house area 2 and floor 2 to area 3; a message for another floor than the
	// player's is ignored.
	if (HouseArea != floor + 1) return;
	SceneHouse *house = Scene().House();
	if (house == nullptr) return;
	house->ShowSpecialFloorThing(flag == 1);
	// These ranges guard the table index below. A flag other than 0 or 1 hides the thing but still
	// places it.
	if (flag == 0 || floor < 1 || floor > 2 || spot < 1 || spot > 3) return;
	struct Place {
		std::int32_t x, y;
	};
	constexpr std::array<std::array<Place, 3>, 2> kSpots { { { { { 622, 575 }, { 702, 605 }, { 542, 615 } } },
		{ { { 422, 595 }, { 502, 635 }, { 372, 635 } } } } };
	// Floor and spot count from 1: floor 2, spot 3 reads kSpots[1][2], which is 372, 635, and goes
	// with 10083.
	const Place &at = kSpots[floor - 1][spot - 1];
	house->PlaceSpecialFloorThing(id, at.x, at.y, floor == 1 ? 10081 : 10083);
}

} // namespace orvel
