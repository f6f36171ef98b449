// Fishing: the refusals in their order, the search for water within reach (seven cells
// left and up, six right and down), boat fishing, the held rod's icon, a rider's pet
// status, the fishing maps and the spot messages.
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "rules/FakeRouteWorld.h"
#include "rules/Fishing.h"
#include "rules/RouteWalk.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Connects the process-wide objects that the fishing code reads (Player, the player's route,
// Links) to members of this fixture. They outlive each test, so SetUp and TearDown must stay a
// matching pair: whatever the first connects, the second has to release.
class FishingTest : public ::testing::Test {
public:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		Player = player.get();
		world.player = player.get();
		PlayerRoute().SetWorld(&world);
		Links().notice = &notice;
		// The icons live in a map of this fixture. A slot that was never set reads as state 0,
		// since the index operator creates it.
		Links().workIconState = [this](int slot) { return icons[slot]; };
		Links().setWorkIcon = [this](int slot, std::uint8_t state) { icons[slot] = state; };
		// The player on fine cell (10, 10), entry [11][11].
		player->MapX = 10 * 20 + 5;
		player->MapY = 10 * 20 + 5;
		player->CellX = player->CellY = 10;
		// The slot whose icon the tests watch. It is cleared after a failed search, so a test that
		// casts twice has to set it again.
		player->FishingSlot = 4;
		player->FishingSlotB = 3;
	}
	void TearDown() override
	{
		PlayerRoute().SetWorld(nullptr);
		// Assigning a fresh value drops the fishing map and spot state, which would otherwise
		// carry over into the next test.
		PlayerFishing() = {};
		Player = nullptr;
		// The callbacks above capture this fixture, so they have to be dropped before it is
		// destroyed.
		Links() = {};
	}
	// Gives an empty string when no notice was shown, so a comparison fails cleanly instead of
	// reading the back of an empty list.
	std::string LastNotice() const { return notice.shown.empty() ? "" : notice.shown.back().first; }

	std::unique_ptr<TPlayer> player;
	test::FakeRouteWorld world;
	test::FakeNotice notice;
	std::map<int, std::uint8_t> icons;
};

TEST_F(FishingTest, RefusalsComeInTheirOrder)
{
	struct Case {
		// A function and not a field pointer, because the states are spread over the world and the
		// player.
		std::function<void(FishingTest &)> set;
		const char *text;
	};
	// Listed from the strongest refusal to the weakest. States are never taken back, so by the
	// last step all six hold at once and the battle text must still win.
	const Case cases[] = {
		{ [](FishingTest &t) { t.world.inBattle = true; }, "Can't fish in battle" },
		{ [](FishingTest &t) { t.player->TeamState = 2; }, "Leave team before fishing" },
		{ [](FishingTest &t) { t.player->Standing = 0; }, "Stop before fishing" },
		{ [](FishingTest &t) { t.player->UtensilStallOpen = 1; }, "Close stall before fishing" },
		{ [](FishingTest &t) { t.player->VehicleState = 2; }, "Exit vehicle before fishing" },
		{ [](FishingTest &t) { t.player->Fishing = 1; }, "You're fishing" },
	};
	// From the last to the first: each added state wins over those already set.
	for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
		const Case &c = *it;
		c.set(*this);
		PlayerFishing().StartFishing();
		EXPECT_EQ(LastNotice(), c.text);
	}
	EXPECT_TRUE(world.sent.empty());
}

TEST_F(FishingTest, WaterIsSoughtSevenCellsLeftAndUpButSixRightAndDown)
{
	struct Case {
		int entryX, entryY;
		bool fishes;
	};
	// The player stands on entry 11. The reach ends at 11 - 7 = 4 to the left and up and at 11 + 6
	// = 17 to the right and down, so 3 and 18 are the first entries out of reach.
	for (const Case &c : { Case { 4, 11, true }, Case { 11, 4, true }, Case { 17, 11, true }, Case { 18, 11, false },
	         Case { 11, 18, false }, Case { 3, 11, false } }) {
		world.cells.entries = { { { c.entryX, c.entryY }, 2 } };
		world.sent.clear();
		// A hit leaves Fishing at 1, which would refuse the next case, and a miss clears
		// FishingSlot, so both are set anew for each case.
		player->Fishing = 0;
		player->FishingSlot = 4;
		icons.clear();
		PlayerFishing().StartFishing();
		EXPECT_EQ(player->Fishing, c.fishes ? 1 : 0) << c.entryX << "," << c.entryY;
		if (c.fishes) {
			// Kind 23, sub 53: the message that starts fishing.
			EXPECT_EQ(world.sent, std::vector<int> { 23053 });
			EXPECT_EQ(icons[4], 9);
		} else {
			EXPECT_EQ(LastNotice(), "No fish around, can't fish here");
			EXPECT_EQ(player->FishingSlot, 0);
		}
	}
}

TEST_F(FishingTest, StandingOnASpotOrOnWaterOnFootCastsNothing)
{
	// Entry 8 under the player marks a spot. The water at (9, 9) is well within reach, so it is
	// the spot underfoot that stops the cast, not a lack of water.
	world.cells.entries = { { { 11, 11 }, 8 }, { { 9, 9 }, 2 } };
	PlayerFishing().StartFishing();
	EXPECT_TRUE(world.sent.empty());
	EXPECT_TRUE(notice.shown.empty());
}

TEST_F(FishingTest, ABoatOnWaterSendsOneStart)
{
	world.cells.entries = { { { 11, 11 }, 2 }, { { 10, 10 }, 2 } };
	player->VehicleState = 2;
	// VehicleState 2 alone is refused with a notice, as in the first test; it is this move class,
	// together with water under the player, that lets a boat fish.
	world.vehicleMoveClass = 2;
	PlayerFishing().StartFishing();
	EXPECT_EQ(world.sent, std::vector<int> { 23053 });
	EXPECT_EQ(player->Fishing, 1);
	// Cancelling releases the rod and its icon.
	PlayerFishing().CancelWorkItem();
	EXPECT_EQ(world.sent.back(), 23054);
	EXPECT_EQ(icons[4], 0);
	EXPECT_EQ(player->Fishing, 0);
	EXPECT_EQ(player->FishingSlotB, 0);
}

TEST_F(FishingTest, APoseLockDropsTheRequestWithoutAWord)
{
	world.cells.entries = { { { 11, 11 }, 2 }, { { 10, 10 }, 2 } };
	player->VehicleState = 2;
	world.vehicleMoveClass = 2;
	// The scene is that of the boat test, which does cast, so the lock is the only thing that can
	// stop the request here.
	player->PoseLock = 1;
	PlayerFishing().StartFishing();
	EXPECT_TRUE(world.sent.empty());
	EXPECT_TRUE(notice.shown.empty());
	EXPECT_EQ(player->Fishing, 0);
}

TEST_F(FishingTest, ARiderShowsTheRiddenPartnerAndFishesOn)
{
	std::vector<std::pair<int, int>> shown;
	Links().showRiddenPetStatus = [&shown](std::uint8_t slot, std::uint8_t no) { shown.emplace_back(slot, no); };
	world.cells.entries = { { { 11, 11 }, 2 }, { { 10, 10 }, 2 } };
	player->VehicleState = 2;
	world.vehicleMoveClass = 2;
	// RidePetSlot below picks this place, and the callback must receive the slot and the partner's
	// own number: 3 and 2.
	player->PartnerSlot[3] = std::make_unique<TFollowNpc>(1903, 0);
	player->PartnerSlot[3]->PartnerNo = 2;
	player->OnRidePet = 1;
	player->RidePetSlot = 3;
	PlayerFishing().StartFishing();
	EXPECT_EQ(shown, (std::vector<std::pair<int, int>> { { 3, 2 } }));
	EXPECT_EQ(world.sent, std::vector<int> { 23053 });
}

TEST_F(FishingTest, SpotsCountOnFishingMapsAndHouseFloors)
{
	world.cells.entries = { { { 11, 11 }, 8 } };
	player->MapNo = 10002;
	// The check relies on what this call worked out from MapNo, so it is repeated after each
	// change of map.
	PlayerFishing().UpdateFishingMap();
	PlayerFishing().CheckFishingSpot();
	EXPECT_TRUE(world.sent.empty());
	player->MapNo = 11034;
	PlayerFishing().UpdateFishingMap();
	PlayerFishing().CheckFishingSpot();
	// A second check on the same spot must send nothing: 23/51 goes out on arrival and 23/52 on
	// leaving, not on each check.
	PlayerFishing().CheckFishingSpot();
	EXPECT_EQ(world.sent, std::vector<int> { 23051 });
	world.cells.entries.clear();
	PlayerFishing().CheckFishingSpot();
	EXPECT_EQ(world.sent.back(), 23052);
	player->MapNo = 63600;
	player->HouseArea = 2; // a floor with its special map
	PlayerFishing().UpdateFishingMap();
	EXPECT_EQ(PlayerFishing().FishingMap, 1);
	// 23/121 sends 23/52 also while not on a spot.
	world.sent.clear();
	net::BodyReader body(23, test::SubBody(121, {}), 2);
	PlayerFishing().RevLeaveFishingSpot(body);
	EXPECT_EQ(world.sent, std::vector<int> { 23052 });
}

} // namespace
} // namespace orvel
