// Followers: the route starts at its second point, placing at the follow point hides a
// team's followers, the crafting partner sits facing its work, when a partner may be seen,
// and the sky map's scale.
#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"

namespace orvel::test {
namespace {

class FollowWorld : public RecordingWorld {
public:
	bool ShortMemoryMode() const override { return shortMemory; }
	bool InOwnHouse() const override { return house; }
	bool OwnsLoadedHouse() const override { return house; }
	bool InOrdinaryHouseArea() const override { return house; }
	bool IsSkyMap(bool, bool) const override { return sky; }
	CraftingEntry CraftingEntryAt(std::int32_t slot) const override { return slot == 2 ? craft : CraftingEntry {}; }
	CraftingWork Crafting() const override { return work; }
	void SetCraftingTimes(std::int32_t total, std::int32_t remaining) override
	{
		totalSeconds = total;
		remainingSeconds = remaining;
	}
	bool shortMemory = false, house = false, sky = false;
	CraftingEntry craft;
	CraftingWork work;
	std::int32_t totalSeconds = -1, remainingSeconds = 99;
};

class FollowerTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		SetActorWorld(&follow);
		player->Id = 100;
		player->MapX = player->MapY = 400;
	}
	FollowWorld follow;
};

TEST_F(FollowerTest, TheRouteStartsAtItsSecondPoint)
{
	TFollowNpc &f = *player->PartnerSlot[1];
	f.MapX = f.MapY = 100;
	f.WalkTargetX = f.WalkTargetY = 100;
	f.RouteLength = 2;
	f.RouteIndex = 0;
	f.RouteAt(1) = { 50, 50 };
	f.RouteAt(2) = { 160, 100 };
	f.Update();
	EXPECT_EQ(f.RouteIndex, 2);
	EXPECT_EQ(f.WalkTargetX, 160);
	EXPECT_EQ(f.Standing, 0);
	// A returning follower is hidden once it arrives.
	f.Returning = 1;
	f.Shown = 1;
	f.MapX = f.WalkTargetX;
	f.MapY = f.WalkTargetY;
	f.Update();
	EXPECT_EQ(f.Returning, 0);
	EXPECT_EQ(f.Shown, 0);
}

TEST_F(FollowerTest, PlacingAtTheFollowPoint)
{
	TFollowNpc &f = *player->PartnerSlot[2];
	f.PartnerNo = 3;
	player->TrailAt(3) = { 380, 400 };
	player->Speed = 0.2;
	f.Shown = 1;
	f.PlaceAtFollowPoint();
	EXPECT_EQ(f.MapX, 380);
	EXPECT_EQ(f.LastPosX, 380);
	EXPECT_EQ(f.WalkTargetY, 400);
	EXPECT_DOUBLE_EQ(f.Speed, 0.2);
	EXPECT_EQ(f.Motion, 6); // facing right, to its owner
	EXPECT_EQ(f.Shown, 1);
	player->TeamState = 1;
	f.PlaceAtFollowPoint();
	EXPECT_EQ(f.Shown, 0);
}

TEST_F(FollowerTest, TheCraftingPartnerSitsFacingItsWork)
{
	TFollowNpc &f = *player->PartnerSlot[1];
	f.Id = 12001;
	f.MasterId = 100;
	player->CraftingPartnerId = 12001;
	follow.work = { 2, 0, player->HouseArea, 300, 200 };
	follow.house = true;
	f.MapX = f.MapY = 200;
	f.WalkTargetX = 250;
	f.WalkTargetY = 200;
	f.Update();
	EXPECT_EQ(f.Shown, 1);
	EXPECT_EQ(f.Motion, 6); // still facing its target
	f.WalkTargetX = f.MapX;
	f.Update();
	EXPECT_EQ(f.ActionCode, 46);
}

TEST_F(FollowerTest, WhenAPartnerMayBeSeen)
{
	TPlayers &owner = Players.Make(8);
	owner.Id = 88;
	TFollowNpc &theirs = *owner.PartnerSlot[1];
	theirs.Id = 12003;
	TFollowNpc &ours = *player->PartnerSlot[1];
	ours.Id = 12004;
	EXPECT_TRUE(theirs.MayDraw());
	EXPECT_TRUE(ours.MayDraw());
	follow.shortMemory = true; // only the local player's followers stay
	EXPECT_FALSE(theirs.MayDraw());
	EXPECT_TRUE(ours.MayDraw());
	follow.shortMemory = false;
	struct Case {
		const char *what;
		void (*set)(TBasePlayer &);
	} cases[] = {
		{ "a bathing owner", [](TBasePlayer &o) { o.Bathing = 1; } },
		{ "an owner at its stall", [](TBasePlayer &o) { o.ItemStallOpen = 1; } },
		{ "suppressed", [](TBasePlayer &o) { o.PartnersSuppressed = 1; } },
		{ "an owner in bath water", [](TBasePlayer &o) { o.GroundKind = 8; } },
	};
	for (const Case &c : cases) {
		TPlayers &o = Players.Make(9);
		o.Id = 99;
		TFollowNpc &f = *o.PartnerSlot[1];
		c.set(o);
		EXPECT_FALSE(f.MayDraw()) << c.what;
		Players.Free(9);
	}
	ours.Ridden = 1;
	EXPECT_FALSE(ours.MayDraw());
}

// The player's own crafting panel keeps the entry's times, drawn or held by the home
// computer; without a working entry it leaves them.
TEST_F(FollowerTest, ThePlayersCraftingPanelKeepsTheEntrysTimes)
{
	follow.work.Slot = 2;
	player->DrawCraftingPanel();
	EXPECT_EQ(follow.remainingSeconds, 99); // the entry does not work
	follow.craft = { 1, 2001, 0, 5000, 1 };
	follow.work.SinceStartMs = 3000;
	player->ComputerCraftValue = 1;
	player->DrawCraftingPanel();
	// No recipe: a total of 0, counted as one second; eight seconds worked.
	EXPECT_EQ(follow.totalSeconds, 0);
	EXPECT_EQ(follow.remainingSeconds, -7);
}

} // namespace
} // namespace orvel::test
