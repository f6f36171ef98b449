// Furniture use as the server broadcasts it (23/73): where a character lies on a bed or
// sits on the seat by the piece's orientation and seat mode, the local player's pet beside
// it, who stays seen with a companion, a piece the house does not hold, and the pet's
// cut-scene that waits for the movie player.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "net/BodyReader.h"
#include "rules/RulesLinks.h"
#include "rules/UtensilSeats.h"
#include "support/NeutralSceneHost.h"
#include "support/NeutralSceneHouse.h"

namespace orvel {
namespace {

constexpr std::uint32_t kSeatLocalId = 7, kSeatOtherId = 8;

class FakePieces final : public test::NeutralSceneHouse {
public:
	HousePiece Utensil(std::int32_t id) const override
	{
		auto it = pieces.find(id);
		return it == pieces.end() ? HousePiece {} : it->second;
	}
	std::uint32_t OwnerId() const override { return kSeatLocalId; }
	bool UtensilVisible(std::int32_t) const override { return true; }
	void SetPlayerArea(std::uint8_t a) override { playerArea = a; }
	void SetDoorInPassage(std::uint8_t d) override { doorInPassage = d; }
	std::uint8_t playerArea = 0, doorInPassage = 0;
	std::map<std::int32_t, HousePiece> pieces;
};

class FakeScene final : public orvel::test::NeutralSceneHost {
public:
	SceneHouse *House() override { return &house; }
	void CenterView(std::int32_t x, std::int32_t y) override { centred.push_back({ x, y }); }
	FakePieces house;
	std::vector<RoutePoint> centred;
};

HousePiece Piece(std::uint16_t item, bool even, std::int32_t x, std::int32_t y)
{
	HousePiece p;
	p.Placed = true;
	p.Item = item;
	p.Even = even;
	p.MapX = x;
	p.MapY = y;
	return p;
}

// A body without the kind byte: sub-code 73, id, piece, seat mode, maybe the companion.
std::string UseBody(std::uint32_t id, std::uint16_t piece, std::uint8_t mode, const std::int32_t *companion = nullptr)
{
	std::string s(1, '\x49');
	for (int i = 0; i < 4; ++i)
		s.push_back(static_cast<char>(id >> (8 * i)));
	s.push_back(static_cast<char>(piece & 0xFF));
	s.push_back(static_cast<char>(piece >> 8));
	s.push_back(static_cast<char>(mode));
	if (companion != nullptr)
		for (int i = 0; i < 4; ++i)
			s.push_back(static_cast<char>(static_cast<std::uint32_t>(*companion) >> (8 * i)));
	return s;
}

class SeatTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		player->Id = kSeatLocalId;
		player->PlaceAt(10, 10);
		Player = player.get();
		HumManage = &manage;
		TPlayers &o = Players.Make(1);
		o.Id = kSeatOtherId;
		manage.PlayerCount = 1;
		other = &o;
		SetSceneHost(&scene);
		scene.house.pieces = { { 3, Piece(39024, false, 400, 300) }, { 4, Piece(39024, true, 400, 300) },
			{ 5, Piece(39025, false, 200, 100) }, { 6, Piece(39110, false, 50, 50) } };
	}
	void TearDown() override
	{
		SetSceneHost(nullptr);
		Players.FreeAll();
		Player = nullptr;
		HumManage = nullptr;
	}
	static void Feed(const std::string &body)
	{
		net::BodyReader reader(23, body, 2);
		RevUseUtensilPiece(reader);
	}

	std::unique_ptr<TPlayer> player;
	THumManage manage;
	FakeScene scene;
	TPlayers *other = nullptr;
};

TEST_F(SeatTest, TheBedPlacesByOrientationAndSeatMode)
{
	struct Case {
		std::uint16_t piece;
		std::uint8_t mode;
		std::int32_t x, y;
		std::uint8_t motion;
	} cases[] = {
		{ 3, 1, 400 + 0 + 20, 300 + 15 - 15, 69 }, // odd, mode 1
		{ 3, 2, 400 + 0 - 20, 300 + 15 + 10, 69 + 4 }, // odd, modes 2..4
		{ 4, 4, 400 + 0 + 24, 300 + 15 + 10, 71 - 4 }, // even, modes 2..4
		{ 4, 0, 400, 300 + 15, 71 }, // another mode: no adjustment
		{ 5, 1, 200 + 14, 100 + 13 + 8, 9 }, // the seat
		{ 5, 3, 200 - 12, 100 + 13, 9 + 4 },
	};
	for (const Case &c : cases) {
		Feed(UseBody(kSeatOtherId, c.piece, c.mode));
		EXPECT_EQ(other->MapX, c.x) << c.piece << " " << int(c.mode);
		EXPECT_EQ(other->MapY, c.y) << c.piece << " " << int(c.mode);
		EXPECT_EQ(other->UtensilInUse, c.piece);
		EXPECT_EQ(other->PoseLetter, 66);
		EXPECT_EQ(other->Motion, c.motion) << c.piece << " " << int(c.mode);
	}
	EXPECT_TRUE(scene.centred.empty()); // only the local player's own use moves the view
}

TEST_F(SeatTest, TheLocalPlayerLiesWithItsPetBesideAndTheViewFollows)
{
	player->PartnerSlot[2] = std::make_unique<TFollowNpc>(102, 0);
	player->PartnerSlot[2]->Id = 12002;
	player->ActivePartner = 2;
	player->AuxFigure = std::make_unique<THuman>(0);
	Feed(UseBody(kSeatLocalId, 3, 1));
	EXPECT_EQ(player->UtensilInUse, 3);
	EXPECT_EQ(player->UsingUtensil, 1);
	EXPECT_EQ(player->UsedUtensilNo, 3);
	ASSERT_EQ(scene.centred.size(), 1u);
	EXPECT_EQ(scene.centred[0].X, 400);
	EXPECT_EQ(player->AuxFigure->Id, 12002u);
	EXPECT_EQ(player->AuxFigure->MapX, 400 - 30);
	EXPECT_EQ(player->AuxFigure->MapY, 300 + 30);
	EXPECT_EQ(player->AuxFigure->Motion, 73);
	// In a team the pet stays away.
	player->AuxFigure = std::make_unique<THuman>(0);
	player->TeamState = 1;
	Feed(UseBody(kSeatLocalId, 4, 1));
	EXPECT_EQ(player->AuxFigure->Id, 0u);
}

TEST_F(SeatTest, APieceTheHouseLacksOnlyLeavesThePreviousOne)
{
	Feed(UseBody(kSeatOtherId, 5, 1));
	const std::int32_t x = other->MapX;
	Feed(UseBody(kSeatOtherId, 9, 1));
	EXPECT_EQ(other->UtensilInUse, 0);
	EXPECT_EQ(other->MapX, x);
	EXPECT_EQ(other->PoseLetter, 0);
	// Another piece only takes the id; a short body changes nothing.
	Feed(UseBody(kSeatOtherId, 6, 1));
	EXPECT_EQ(other->UtensilInUse, 6);
	EXPECT_EQ(other->MapX, x);
	Feed(UseBody(kSeatOtherId, 5, 1).substr(0, 7));
	EXPECT_EQ(other->UtensilInUse, 6);
}

TEST_F(SeatTest, TheCompanionDecidesWhoIsSeen)
{
	player->CompanionId = 55;
	struct Case {
		const char *name;
		std::uint32_t user;
		std::int32_t companion;
		std::uint8_t mode;
		std::uint8_t shown;
	} cases[] = {
		{ "no companion in an 8-byte body", kSeatOtherId, 0, 4, 1 },
		{ "another's companion, low seat", kSeatOtherId, 66, 2, 1 },
		{ "another's companion, high seat", kSeatOtherId, 66, 3, 0 },
		{ "the local companion on another's piece", kSeatOtherId, 55, 1, 0 },
	};
	for (const Case &c : cases) {
		other->Shown = 1;
		Feed(c.companion != 0 ? UseBody(c.user, 3, c.mode, &c.companion) : UseBody(c.user, 3, c.mode));
		EXPECT_EQ(other->Shown, c.shown) << c.name;
	}
	// The local player using its own companion's piece in a high seat is hidden.
	const std::int32_t self = kSeatLocalId;
	player->CompanionId = self;
	player->Shown = 1;
	Feed(UseBody(kSeatLocalId, 3, 3, &self));
	EXPECT_EQ(player->Shown, 0);
}

} // namespace
} // namespace orvel
