// Stalls, the pet capture notices and the crafting times: a stall opens whole or not at
// all, its picture behind or in front of the figure; the capture warnings by mode; the
// crafting durations with their speed-ups and the bar.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/CraftingTime.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "support/FixtureTables.h"

namespace orvel::test {
namespace {

class StallTest : public ActorsTest {
protected:
	void TearDown() override
	{
		FItem = nullptr;
		FNpc = nullptr;
		FCompound2 = nullptr;
		ActorsTest::TearDown();
	}
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
};

TEST_F(StallTest, AStallOpensWholeOrNotAtAll)
{
	TPlayers &p = Players.Make(3);
	p.OpenStall("Twenty characters!!!", 2);
	EXPECT_EQ(p.ItemStallOpen, 1);
	EXPECT_EQ(p.StallTitle, "Twenty charact");
	EXPECT_EQ(p.StallKind, 2);
	EXPECT_EQ(p.StallSign, 1);
	// A design outside its table stops the opening there: the flag (set first for the item
	// and utensil stalls, last for the pet stall) and the title are set, picture, design and
	// plate keep what they were.
	struct Case {
		const char *what;
		void (*open)(TPlayers &);
		std::uint8_t item, pet, utensil;
	} bad[] = {
		{ "item stall 7", [](TPlayers &q) { q.OpenStall("x", 7); }, 1, 0, 0 },
		{ "pet stall 5", [](TPlayers &q) { q.OpenStallC("x", 5); }, 0, 0, 0 },
		{ "utensil stall 0", [](TPlayers &q) { q.OpenStallB("x", 0); }, 0, 0, 1 },
		{ "utensil stall 4", [](TPlayers &q) { q.OpenStallB("x", 4); }, 0, 0, 1 },
	};
	for (const Case &c : bad) {
		TPlayers &q = Players.Make(4);
		c.open(q);
		EXPECT_EQ(q.ItemStallOpen, c.item) << c.what;
		EXPECT_EQ(q.PetStallOpen, c.pet) << c.what;
		EXPECT_EQ(q.UtensilStallOpen, c.utensil) << c.what;
		EXPECT_EQ(q.StallTitle, "x") << c.what;
		EXPECT_EQ(q.StallPicture, -1) << c.what;
		EXPECT_EQ(q.StallKind, 0) << c.what;
		EXPECT_EQ(q.StallSign, 0) << c.what;
		Players.Free(4);
	}
	// A utensil stall takes the left-facing design 2n - 1.
	p.CloseStall();
	EXPECT_EQ(p.ItemStallOpen, 0);
	EXPECT_TRUE(p.StallTitle.empty());
	EXPECT_EQ(p.StallPicture, -1);
	EXPECT_EQ(p.StallSign, 0);
	p.OpenStallB("Chairs", 2);
	EXPECT_EQ(p.UtensilStallOpen, 1);
	EXPECT_EQ(p.StallKind, 3);
	p.CloseStallB();
	EXPECT_EQ(p.UtensilStallOpen, 0);
	EXPECT_EQ(p.StallKind, 0);
	p.OpenStallC("Pets", 4);
	EXPECT_EQ(p.PetStallOpen, 1);
}

class CaptureWorld : public RecordingWorld {
public:
	std::int32_t ActingFighterCaptureItem() const override { return item; }
	std::int64_t FighterIdAt(std::uint8_t index) const override { return index == 5 ? monster : -1; }
	std::int32_t item = 0;
	std::int64_t monster = 0;
};

TEST_F(StallTest, CaptureNoticesByMode)
{
	rItemRec net;
	net.Id = 30500;
	net.SubKind = 140;
	rItemRec herb;
	herb.Id = 30501;
	WriteTable(dir, TFItem::Spec, std::vector<rItemRec> { net, herb });
	TFItem items;
	ASSERT_TRUE(items.ReadFile());
	FItem = &items;
	rNpcRec slime;
	slime.Id = 12040;
	rNpcRec boss;
	boss.Id = 12041;
	boss.Byte34 = 1;
	WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { slime, boss });
	TFNpc npcs;
	ASSERT_TRUE(npcs.ReadFile());
	FNpc = &npcs;
	CaptureWorld capture;
	SetActorWorld(&capture);
	for (std::size_t s = 1; s <= 10; ++s) {
		player->PartnerSlot[s]->PartnerInUse = 1;
		player->PartnerSlot[s]->Id = 13000 + s;
	}
	player->PartnerSlot[4]->Id = 12040;
	struct Case {
		const char *what;
		std::int32_t item;
		std::int64_t monster;
		std::uint8_t mode, target;
		std::vector<std::string> notices;
	} cases[] = {
		{ "a full team", 30500, 0, 0, 0, { "Team is full, can't capture 3000" } },
		{ "not a capture item", 30501, 0, 0, 0, {} },
		{ "the same pet, full team or not", 30500, 12040, 1, 5, { "Capture failed. Same pet in team! 3000" } },
		{ "a monster that cannot be caught", 30500, 12041, 1, 5, { "Can't capture 3000" } },
		{ "a target past the field", 30500, 12040, 1, 101, {} },
		{ "an id past the NPC table", 30500, 70000, 1, 5, {} },
	};
	for (const Case &c : cases) {
		capture.notices.clear();
		capture.item = c.item;
		capture.monster = c.monster;
		player->CheckCapture(c.mode, c.target);
		EXPECT_EQ(capture.notices, c.notices) << c.what;
	}
	SetActorWorld(&world);
}

TEST_F(StallTest, CraftingTimesAndTheBar)
{
	rCompound2Rec recipe;
	recipe.MainId = 2002;
	recipe.SecondId = 39500;
	recipe.Minutes = 2;
	WriteTable(dir, TFCompound2::Spec, std::vector<rCompound2Rec> { recipe });
	TFCompound2 compound;
	ASSERT_TRUE(compound.ReadFile());
	FCompound2 = &compound;
	const CraftingEntry entry { 1, 2002, 39500, 0, 3 };
	struct Case {
		std::uint8_t mask, level;
		std::int64_t sinceMs;
		std::uint32_t stored;
		std::int32_t total, remaining, bar;
	} cases[] = {
		{ 0, 0, 0, 0, 360, 360, 0 },
		{ 0b100, 0, 0, 0, 36, 36, 0 }, // entry 3's speed-up bit
		{ 0b100, 5, 0, 0, 28, 28, 0 }, // and the speed skill at 5: 36 x 80 / 100
		{ 0b011, 0, 0, 0, 360, 360, 0 }, // other entries' bits
		{ 0, 0, 179500, 500, 360, 180, 23 }, // stored and running time add up, milliseconds rounded
		{ 0, 0, 400000, 0, 360, -40, 47 },
	};
	for (const Case &c : cases) {
		CraftingEntry e = entry;
		e.ElapsedMs = c.stored;
		const CraftingTime t = CraftingTimeOf(e, 3, c.mask, c.level, c.sinceMs);
		EXPECT_EQ(t.TotalSeconds, c.total) << int(c.mask) << " " << int(c.level);
		EXPECT_EQ(t.RemainingSeconds, c.remaining) << c.sinceMs;
		EXPECT_EQ(t.BarWidth, c.bar) << c.sinceMs;
	}
	// A duration of 0 is kept as 0 but timed as 1 second.
	CraftingEntry none = entry;
	none.CountMode = 0;
	const CraftingTime t = CraftingTimeOf(none, 3, 0, 0, 500);
	EXPECT_EQ(t.TotalSeconds, 0);
	EXPECT_EQ(t.RemainingSeconds, 1);
	EXPECT_EQ(t.BarWidth, 0);
}

} // namespace
} // namespace orvel::test
