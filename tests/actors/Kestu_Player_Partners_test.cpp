// Partner slots: the searches, the active partner, riding a partner, placing with the
// partners on a scattered trail, the trail and the team drag; partners joining and leaving
// with their notices.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"

namespace orvel::test {
namespace {

class ScriptedRandomWorld : public RecordingWorld {
public:
	std::int32_t RandomBelow(std::int32_t n) const override { return next++ % n; }
	mutable std::int32_t next = 0;
};

class PartnerTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		SetActorWorld(&random);
		player->Id = 100;
		player->MapX = player->MapY = 500;
	}
	// A partner in a slot, in use, with an id and its number in the list.
	TFollowNpc &Partner(std::size_t slot, std::uint32_t id, std::uint8_t inUse = 1, std::uint8_t no = 1)
	{
		TFollowNpc &p = *player->PartnerSlot[slot];
		p.Id = id;
		p.PartnerInUse = inUse;
		p.PartnerNo = no;
		p.MasterId = player->Id;
		return p;
	}
	ScriptedRandomWorld random;
};

// A player comes into view with the "S10882" light at its feet, which runs its frames once.
TEST_F(PartnerTest, APlayerComesIntoViewWithItsLight)
{
	TPlayers &p = Players.Make(6);
	p.ScreenX = 300;
	p.ScreenY = 200;
	ASSERT_NE(p.AppearLight, nullptr);
	EXPECT_EQ(p.AppearLight->PicName, "S10882");
	EXPECT_EQ(p.AppearLight->Interval, 200);
	p.StepAppearLight();
	EXPECT_EQ(p.AppearLight->X, 300);
	EXPECT_EQ(p.AppearLight->Y, 185);
	int frames = 1;
	for (; p.AppearLight->Active != 0 && frames < 100; ++frames) {
		clock.Advance(201);
		p.StepAppearLight();
	}
	EXPECT_EQ(frames, 11); // ten frames, each more than 200 ms
	Players.Free(6);
}

TEST_F(PartnerTest, SlotSearches)
{
	for (std::size_t s = 1; s <= 10; ++s)
		Partner(s, 200 + s, 1, static_cast<std::uint8_t>(s));
	EXPECT_EQ(player->FreePartnerSlot(), 0);
	player->PartnerSlot[7]->PartnerInUse = 0;
	player->PartnerSlot[3]->PartnerInUse = 0;
	EXPECT_EQ(player->FreePartnerSlot(), 3);
	// In-use 2 counts for the number search only.
	player->PartnerSlot[5]->PartnerInUse = 2;
	EXPECT_EQ(player->PartnerSlotById(205), 0);
	EXPECT_EQ(player->PartnerSlotByNo(5), 5);
	EXPECT_EQ(player->PartnerSlotById(209), 9);
	EXPECT_EQ(player->RiddenPartnerSlot(), 0);
	player->PartnerSlot[8]->Ridden = 1;
	EXPECT_EQ(player->RiddenPartnerSlot(), 8);
	// Slot 0 is never found.
	Partner(0, 999);
	EXPECT_EQ(player->PartnerSlotById(999), 0);
}

TEST_F(PartnerTest, TheActivePartnerComesAndGoes)
{
	TFollowNpc &a = Partner(2, 12001), &b = Partner(4, 12002);
	player->TrailAt(2) = { 480, 490 };
	player->SetActivePartner(12001);
	EXPECT_EQ(player->ActivePartner, 2);
	EXPECT_EQ(player->ActivePartnerId, 12001u);
	EXPECT_EQ(a.Shown, 1);
	EXPECT_EQ(a.MapX, 500);
	EXPECT_EQ(a.WalkTargetX, 480);
	EXPECT_EQ(a.WalkTargetY, 490);
	// The next one takes its place; the old one walks back into its owner.
	a.MapX = 470;
	player->SetActivePartner(12002);
	EXPECT_EQ(player->ActivePartner, 4);
	EXPECT_EQ(a.Returning, 1);
	EXPECT_EQ(a.WalkTargetX, 470);
	EXPECT_EQ(a.RouteLength, 2);
	EXPECT_EQ(a.RouteAt(2).X, 500);
	EXPECT_EQ(b.Returning, 0);
	// Id 0 sends it back and leaves none active; an unknown id likewise.
	player->SetActivePartner(0);
	EXPECT_EQ(player->ActivePartner, 0);
	EXPECT_EQ(player->ActivePartnerId, 0u);
	EXPECT_EQ(b.Returning, 1);
	player->SetActivePartner(31337);
	EXPECT_EQ(player->ActivePartner, 0);
}

// A player at a piece of furniture sees the new active partner in its figure there: using
// a piece, or sitting at one outside a team; the figure keeps its look otherwise.
TEST_F(PartnerTest, ThePartnerMadeActiveAtAPieceTakesTheFurnitureFigure)
{
	Partner(3, 12001).Name = "Pony";
	player->AuxFigure = std::make_unique<THuman>(-2);
	struct Case {
		const char *what;
		std::int32_t inUse, mark;
		std::uint8_t team;
		const char *figure;
	} cases[] = {
		{ "using a piece", 7, 0, 1, "Pony" },
		{ "sitting at a piece", 0, 7, 0, "Pony" },
		{ "sitting at a piece in a team", 0, 7, 1, "" },
		{ "away from the furniture", 0, 0, 0, "" },
	};
	for (const Case &c : cases) {
		player->AuxFigure->Name.clear();
		player->UtensilInUse = c.inUse;
		player->UtensilMark = c.mark;
		player->TeamState = c.team;
		player->SetActivePartner(12001);
		EXPECT_EQ(player->AuxFigure->Name, c.figure) << c.what;
	}
}

// 19/2 lets the active partner go: out of battle it walks back into its owner; in a battle
// its followers are all hidden, the released one with them.
TEST_F(PartnerTest, TheReleasedPartnerWalksBackOrInBattleOnlyItsShownFlagsChange)
{
	TFollowNpc &a = Partner(2, 12001), &b = Partner(4, 12002);
	player->SetActivePartner(12001);
	a.MapX = 470;
	const int refreshes = random.partnerRefreshes;
	player->ReleaseActivePartner();
	EXPECT_EQ(player->ActivePartner, 0);
	EXPECT_EQ(player->ActivePartnerId, 0u);
	EXPECT_EQ(a.Returning, 1);
	EXPECT_EQ(a.WalkTargetX, 470);
	EXPECT_EQ(a.RouteLength, 2);
	EXPECT_EQ(a.RouteIndex, 0);
	EXPECT_EQ(a.RouteAt(2).X, 500);
	EXPECT_EQ(random.partnerRefreshes, refreshes + 1);

	player->SetActivePartner(12002);
	b.Returning = 0;
	a.Shown = 1;
	player->FightState = 1;
	player->ReleaseActivePartner();
	// In a battle no follower stays shown on the map, the released one with them.
	EXPECT_EQ(a.Shown, 0);
	EXPECT_EQ(b.Shown, 0);
	EXPECT_EQ(b.Returning, 0);
	EXPECT_EQ(player->PartnersSuppressed, 0);
	EXPECT_EQ(player->ActivePartner, 0);
	player->FightState = 0;
}

// While a ridden copy or a piece of furniture is in use the release also takes the ridden
// copy's id away; otherwise it keeps it.
TEST_F(PartnerTest, TheReleaseClearsTheRiddenCopysIdOnlyWhileRiding)
{
	Partner(2, 12001);
	player->RidePet = std::make_unique<TFollowNpc>(3450, player->MapObjectCode);
	for (const auto &[riding, id] : { std::pair<std::uint16_t, std::uint32_t> { 0, 12001 }, { 1, 0 } }) {
		player->RidePet->Id = 12001;
		player->RidingFlag = riding;
		player->SetActivePartner(12001);
		player->ReleaseActivePartner();
		EXPECT_EQ(player->RidePet->Id, id) << riding;
	}
	player->RidingFlag = 0;
	player->RidePet.reset();
}

TEST_F(PartnerTest, MountingAPartner)
{
	TFollowNpc &horse = Partner(3, 12005);
	player->MountPartner(999); // not a partner: nothing, not even the motion
	EXPECT_EQ(player->Mounted, 0);
	EXPECT_EQ(player->Motion, 0);
	player->MountPartner(12005);
	EXPECT_EQ(player->Mounted, 1);
	EXPECT_EQ(player->ActionCode, 18);
	EXPECT_EQ(horse.Ridden, 1);
	EXPECT_EQ(horse.OwnerId, 100u);
	ASSERT_NE(player->Horse, nullptr);
	EXPECT_EQ(player->Horse->PartnerNo, 3);
	EXPECT_EQ(player->Horse->NpcId, 12005u);
	player->DismountPartner();
	EXPECT_EQ(player->Mounted, 0);
	EXPECT_EQ(horse.Ridden, 0);
	EXPECT_EQ(player->Horse, nullptr);
	EXPECT_EQ(player->ActionCode, 0);
}

TEST_F(PartnerTest, PlacingScattersTheTrailAndKeepsTheCraftingPartner)
{
	TFollowNpc &a = Partner(1, 12001), &crafter = Partner(2, 12002);
	crafter.MapX = 77;
	player->CraftingPartnerId = 12002;
	random.next = 3;
	player->PlaceWithPartners(1000, 2000);
	EXPECT_EQ(player->ActionCode, 8);
	// Two draws a point: (x + 3, y + 4), (x + 5, y + 6), ...
	EXPECT_EQ(player->TrailAt(0).X, 1003);
	EXPECT_EQ(player->TrailAt(0).Y, 2004);
	EXPECT_EQ(player->TrailAt(1).X, 1005);
	EXPECT_EQ(a.MapX, 1005);
	EXPECT_EQ(a.WalkTargetY, 2006);
	EXPECT_EQ(a.RouteAt(2).X, 1005);
	EXPECT_EQ(crafter.MapX, 77);
}

TEST_F(PartnerTest, AnotherPlayersPlacementMakesNoFollowerAndReachesTheOnesMadeLater)
{
	TPlayers &other = Players.Make(5);
	other.SetSpeed(0.25);
	random.next = 3;
	other.PlaceWithPartners(1000, 2000);
	for (std::size_t s = 0; s < other.PartnerSlot.size(); ++s)
		EXPECT_EQ(other.PartnerSlot.Made(s), nullptr) << s;
	TFollowNpc &made = *other.PartnerSlot[1];
	EXPECT_EQ(made.MapX, other.TrailAt(1).X);
	EXPECT_EQ(made.WalkTargetY, other.TrailAt(1).Y);
	EXPECT_EQ(made.RouteAt(2).X, other.TrailAt(1).X);
	EXPECT_EQ(made.Speed, 0.25);
	EXPECT_EQ(made.Motion, other.Motion);
	EXPECT_EQ(made.LastMoveTick, other.LastMoveTick);
	// Made once: a slot emptied and made again starts fresh.
	other.PartnerSlot[1].reset();
	EXPECT_EQ(other.PartnerSlot[1]->MapX, 0);
}

TEST_F(PartnerTest, TheTrailMovesOnTwentyPixelsAndTheLeaderDragsItsTeam)
{
	TPlayers &leader = Players.Make(5);
	leader.Id = 55;
	leader.TeamState = 1;
	leader.Standing = 1;
	leader.TeamMemberCount = 2;
	leader.TeamMemberAt(1) = { 100, 0 }; // the local player
	TPlayers &member = Players.Make(6);
	member.Id = 66;
	leader.TeamMemberAt(2) = { 66, 6 };
	leader.MapX = leader.MapY = 300;
	leader.WalkTargetX = leader.WalkTargetY = 300;
	leader.TrailAt(0) = { 300, 300 };
	struct Case {
		std::int32_t dx, dy;
		bool shifts;
	} cases[] = { { 19, 19, false }, { 20, 0, true }, { 0, -20, true }, { -19, 5, false } };
	for (const Case &c : cases) {
		const RoutePoint before = leader.TrailAt(0);
		leader.MapX = before.X + c.dx;
		leader.MapY = before.Y + c.dy;
		leader.WalkTargetX = leader.MapX;
		leader.WalkTargetY = leader.MapY;
		leader.Update();
		const bool shifted = leader.TrailAt(0).X != before.X || leader.TrailAt(0).Y != before.Y;
		EXPECT_EQ(shifted, c.shifts) << c.dx << "," << c.dy;
		if (shifted) {
			EXPECT_EQ(leader.TrailAt(1).X, before.X);
		}
	}
	// The standing leader routes each member to its trail point.
	EXPECT_EQ(player->RouteLength, 2);
	EXPECT_EQ(player->RouteAt(2).X, leader.TrailAt(1).X);
	EXPECT_EQ(member.RouteAt(2).Y, leader.TrailAt(2).Y);
	// In a vehicle they come to the leader itself.
	leader.VehicleState = 2;
	leader.Update();
	EXPECT_EQ(member.RouteAt(2).X, leader.MapX);
}

TEST_F(PartnerTest, JoinsAndLeavesWithTheirNotices)
{
	EXPECT_EQ(player->AddPartner(12001), 1);
	TFollowNpc &p = *player->PartnerSlot[1];
	EXPECT_EQ(p.PartnerNo, 1);
	EXPECT_EQ(p.MasterId, 100u);
	EXPECT_EQ(p.Shown, 0);
	EXPECT_EQ(player->AddPartner(12001), 0); // already there
	EXPECT_EQ(player->AddPartner(12002), 2);
	EXPECT_EQ(player->PartnerCount, 2);
	player->SetPartnerName(2, "Moonlight Rabbit Knight");
	EXPECT_EQ(player->PartnerSlot[2]->Name, "Moonlight Rabbit");
	// Leaving renumbers the later partners and gives the slot a fresh follower.
	player->RemovePartner(1);
	EXPECT_EQ(player->PartnerCount, 1);
	EXPECT_EQ(player->PartnerSlot[2]->PartnerNo, 1);
	EXPECT_EQ(player->PartnerSlot[1]->Id, 0u);
	EXPECT_EQ(player->PartnerSlot[1]->MapObjectCode, 3450);
	std::vector<std::string> team;
	for (const std::string &n : random.notices)
		if (n.find(" team ") != std::string::npos) team.push_back(n);
	EXPECT_EQ(team, (std::vector<std::string> { " joins team 1500", " joins team 1500", " leaves team 1500" }));
	// The count stops at ten; the eleventh join still fills a free slot.
	for (std::uint32_t id = 13000; id < 13012; ++id)
		player->AddPartner(id);
	EXPECT_EQ(player->PartnerCount, 10);
	EXPECT_EQ(player->FreePartnerSlot(), 0);
	// Another player holds one partner, in slot 1.
	TPlayers &other = Players.Make(9);
	other.Id = 9;
	EXPECT_EQ(other.AddPartner(12001), 1);
	EXPECT_EQ(other.AddPartner(12002), 0);
	other.RemovePartner(1);
	EXPECT_EQ(other.PartnerCount, 0);
	EXPECT_EQ(other.AddPartner(12002), 1);
}

TEST_F(PartnerTest, LeavingTheRiddenPetStandsThePlayer)
{
	TFollowNpc &pet = Partner(4, 12009);
	player->RidePet = std::make_unique<TFollowNpc>(3453, 0);
	player->RidePet->Id = 12009;
	player->RidePetSlot = 4;
	player->OnRidePet = 1;
	player->RideMode = 1;
	player->FigureLift = 20;
	player->ShadowOn = 0;
	(void)pet;
	player->RemovePartner(4);
	EXPECT_EQ(player->RidePet, nullptr);
	EXPECT_EQ(player->OnRidePet, 0);
	EXPECT_EQ(player->RideMode, 0);
	EXPECT_EQ(player->ActionCode, 8);
	EXPECT_EQ(player->FigureLift, 0);
	EXPECT_EQ(player->ShadowOn, 1);
}

// Another player makes a partner slot's follower only once the slot is used; every use
// then finds one, a follower of that player, as if all had been made with it. The local
// player's are all there from the start, with their own map codes.
TEST_F(PartnerTest, AnotherPlayersFollowersAreMadeOnUse)
{
	TPlayers other(7);
	for (std::size_t s = 0; s < TBasePlayer::PartnerSlotCount; ++s)
		EXPECT_EQ(other.PartnerSlot.Made(s), nullptr) << s;
	other.PartnerSlot[3]->Id = 42;
	ASSERT_NE(other.PartnerSlot.Made(3), nullptr);
	EXPECT_EQ(other.PartnerSlot.Made(3)->OwnerCode, 7);
	EXPECT_EQ(other.PartnerSlot.Made(3)->MapObjectCode, -1);
	EXPECT_EQ(other.PartnerSlot.Made(2), nullptr);
	const TBasePlayer &seen = other;
	EXPECT_EQ(seen.PartnerAt(2).Id, 0U);
	EXPECT_NE(other.PartnerSlot.Made(2), nullptr);
	EXPECT_EQ(other.PartnerSlot.Made(TBasePlayer::PartnerSlotCount), nullptr);
	EXPECT_THROW(other.PartnerSlot.at(TBasePlayer::PartnerSlotCount), std::out_of_range);
	for (std::size_t s = 0; s < TBasePlayer::PartnerSlotCount; ++s) {
		ASSERT_NE(player->PartnerSlot.Made(s), nullptr) << s;
		EXPECT_EQ(player->PartnerSlot.Made(s)->MapObjectCode, 3449 + static_cast<std::int32_t>(s));
	}
}

} // namespace
} // namespace orvel::test
