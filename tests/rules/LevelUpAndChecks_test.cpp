// The kept level-up shown once with its effects and sound, the idle check's refusals in
// their order, and the floors of a house map.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "items/Kestu_Thing.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Runs the level-up display, the idle check, the floor test and the bag checks against the global
// Player and the shared Links hooks. Keep stores one level-up and ShowLevelUp uses it up, sending
// its results to the notice, sound and voice hooks that this fixture records. BagChecksTest needs
// no player and serves its slots from an array. Both fixtures reset Links in TearDown, because the
// hooks capture the fixture and must not outlive it.
class LevelUpTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		// The global is a plain pointer and the fixture stays the owner; TearDown clears it before
		// the player is destroyed.
		Player = player.get();
		// Slot 2 is filled because the kept level-up names that partner slot.
		player->PartnerSlot[2] = std::make_unique<TFollowNpc>(0, 0);
		Links().notice = &notice;
		Links().playSound = [this](std::string_view file) { sounds.emplace_back(file); };
		Links().stopVoices = [this] { ++voiceStops; };
	}
	void TearDown() override
	{
		Player = nullptr;
		Links() = {};
	}
	std::unique_ptr<TPlayer> player;
	test::FakeNotice notice;
	std::vector<std::string> sounds;
	int voiceStops = 0;
	TPlayerLevelUp levelUp;
};

TEST_F(LevelUpTest, NothingKeptShowsNothing)
{
	levelUp.ShowLevelUp();
	EXPECT_TRUE(notice.shown.empty());
	// With nothing kept even the running voices are left alone.
	EXPECT_EQ(voiceStops, 0);
}

TEST_F(LevelUpTest, APartnerAloneGetsTheEffectAndTheSoundPlays)
{
	levelUp.Keep("Partner level 5", false, 2);
	levelUp.ShowLevelUp();
	EXPECT_EQ(player->PartnerSlot[2]->OverlayEffect, "LevelUp");
	// The false passed to Keep leaves the player out, so the effect lands on the partner only.
	EXPECT_TRUE(player->OverlayEffect.empty());
	EXPECT_EQ(sounds, (std::vector<std::string> { "sound\\wav0153.wav" }));
	EXPECT_EQ(notice.shown, (std::vector<std::pair<std::string, int>> { { "Partner level 5", 6000 } }));
	EXPECT_EQ(voiceStops, 1);
	// Shown once: the kept state is cleared.
	levelUp.ShowLevelUp();
	EXPECT_EQ(notice.shown.size(), 1u);
	EXPECT_EQ(levelUp.LevelUpSlot, 0);
	EXPECT_TRUE(levelUp.LevelUpText.empty());
}

TEST_F(LevelUpTest, TheIdleCheckRefusesInItsOrder)
{
	EXPECT_TRUE(CheckIdleForRequest());
	struct Case {
		// A plain function pointer, so the lambdas in the table cannot capture anything.
		void (*set)(TPlayer &);
		std::string text;
	};
	const std::vector<Case> cases {
		{ [](TPlayer &p) { p.OnRidePet = 1; }, "Currently riding" },
		{ [](TPlayer &p) { p.TeamState = 2; }, "Cant use in team" },
		{ [](TPlayer &p) { p.PetStallOpen = 1; }, "Stall is open" },
		{ [](TPlayer &p) { p.Fishing = 1; }, "Can't use now" },
		{ [](TPlayer &p) { p.Collecting = 1; }, "Collecting, can't do" },
		{ [](TPlayer &p) { p.InBath = 1; }, "Can't do in bath" },
		{ [](TPlayer &p) { p.PlayingPiano = 1; }, "" },
		{ [](TPlayer &p) { p.VehicleState = 2; }, "Not available in trasport" },
	};
	// Each case's flag set together with every later one: its own notice decides.
	for (std::size_t i = cases.size(); i-- > 0;) {
		// The index runs from 7 down to 0 and flags are never cleared: at 7 only the vehicle state
		// is set, at 0 all eight are. A check moved in the order would then answer with another
		// case's text.
		cases[i].set(*player);
		notice.shown.clear();
		EXPECT_FALSE(CheckIdleForRequest()) << i;
		// Playing the piano refuses without a notice. The vehicle flag is set too by then, so an
		// empty list also shows that the check stopped there.
		if (cases[i].text.empty())
			EXPECT_TRUE(notice.shown.empty()) << i;
		else
			EXPECT_EQ(notice.shown, (std::vector<std::pair<std::string, int>> { { cases[i].text, 1000 } })) << i;
	}
}

TEST_F(LevelUpTest, AnEventOrStoryRefusesSilently)
{
	bool busy = true;
	// The hook holds the local by reference, so changing busy below changes its answer. It must
	// not be called after this test body ends.
	Links().requestBlocked = [&busy] { return busy; };
	EXPECT_FALSE(CheckIdleForRequest());
	EXPECT_TRUE(notice.shown.empty());
	busy = false;
	EXPECT_TRUE(CheckIdleForRequest());
}

TEST_F(LevelUpTest, HouseAreasFiveAndSixAreOneFloor)
{
	player->MapNo = 63600;
	player->HouseArea = 5;
	// Areas 5 and 6 match each other on map 63600, but not area 1.
	EXPECT_TRUE(IsOnSameFloor(63600, 6));
	EXPECT_TRUE(IsOnSameFloor(63600, 5));
	EXPECT_FALSE(IsOnSameFloor(63600, 1));
	// The map number must be equal as well, even for a matching area.
	EXPECT_FALSE(IsOnSameFloor(63601, 5));
	player->HouseArea = 1;
	// Areas 1 and 2 stay apart: only the pair 5 and 6 is merged.
	EXPECT_FALSE(IsOnSameFloor(63600, 2));
	// Outside houses the area does not matter.
	player->MapNo = 10001;
	EXPECT_TRUE(IsOnSameFloor(10001, 2));
}

class BagChecksTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Slots count from 1 and index the array directly, which is why it has 51 elements;
		// outside 1..50 the hook gives null.
		Links().bagSlot = [this](int slot) { return slot >= 1 && slot <= 50 ? &bag[slot] : nullptr; };
		Links().bagSlotUsable = [this](int slot) { return slot != lockedSlot; };
	}
	void TearDown() override { Links() = {}; }
	std::array<TThing, 51> bag;
	// Slots start at 1, so 0 locks none.
	int lockedSlot = 0;
};

TEST_F(BagChecksTest, HalfFullFromTwentyFiveItems)
{
	// Fills the even slots 2 to 48, which is 24 items with gaps. Item 25 then goes into slot 1, so
	// the rule has to count items and not look at the highest slot used.
	for (int slot = 1; slot <= 24; ++slot)
		bag[static_cast<std::size_t>(slot * 2)].ItemId = 20001;
	EXPECT_FALSE(IsBagHalfFull());
	bag[1].ItemId = 20001;
	EXPECT_TRUE(IsBagHalfFull());
	Links().bagSlot = nullptr; // no bag: empty
	EXPECT_FALSE(IsBagHalfFull());
}

TEST_F(BagChecksTest, TheUsableSlotSkipsWornOutAndLockedCopies)
{
	bag[4].ItemId = 20001;
	// 250 is the first value that counts as worn out; 249 in slot 7 is still usable.
	bag[4].AttrA = 250;
	bag[7].ItemId = 20001;
	bag[7].AttrA = 249;
	bag[9].ItemId = 20001;
	const struct {
		std::uint16_t item;
		int locked;
		std::uint8_t slot;
	} cases[] = { { 20001, 0, 7 }, { 20001, 7, 9 }, { 20001, 9, 7 }, { 20002, 0, 0 }, { 0, 0, 0 } };
	for (const auto &c : cases) {
		lockedSlot = c.locked;
		EXPECT_EQ(FindUsableSlot(c.item), c.slot) << c.item << " locked " << c.locked;
	}
}

} // namespace
} // namespace orvel
