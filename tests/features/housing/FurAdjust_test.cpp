// Taking a piece back (62/2) and turning it (62/3) from the piece menu of the own house:
// what each sends and the refusals before a send.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/housing/Zello_FurAdjust.h"

namespace orvel {
namespace {

constexpr std::uint16_t kTable = 5101, kShelf = 5102, kChest = 38049, kFiller = 5103;

class FurAdjustTest : public ::testing::Test, public test::OwnHouseWorld {
public:
	FurAdjustTest()
	    : OwnHouseWorld({ test::FurnitureRecord(kTable, "Table", 7001, 2, 1), test::FurnitureRecord(kShelf, "Shelf", 7003),
	                        test::FurnitureRecord(kChest, "Chest", 7005), test::FurnitureRecord(kFiller, "Vase", 7007) },
	          { kTable, kShelf, kChest })
	{
		for (int slot = 1; slot <= 3; ++slot)
			u.Furniture().Record(slot).SetFloor(0);
	}
	void Select(std::uint16_t slot) { u.SelectedSlot = slot; }
	int SentCount(std::uint8_t sub) const
	{
		int n = 0;
		for (const test::Sent &s : host.sent)
			n += s.kind == 62 && s.sub == sub ? 1 : 0;
		return n;
	}
	// The shelf standing on the table.
	void StackOnTable() { u.Furniture().SetGridCell({ 32, 40, 2 }, 2, 0); }
	void FillBag(int slots)
	{
		for (int slot = 1; slot <= slots; ++slot)
			Hold(slot, kFiller, 1);
	}
	TZello_FurAdjust adjust;
};

TEST_F(FurAdjustTest, TurningAlternatesTheDirectionAndSendsTheWholePlace)
{
	Select(1);
	const rPlacedFurnitureRec &r = u.Furniture().Record(1);
	adjust.Rotate();
	ASSERT_EQ(SentCount(3), 1);
	EXPECT_EQ(u.RecycleSlot, 1);
	EXPECT_EQ(u.MoveX, r.X());
	EXPECT_EQ(u.MoveY, r.Y());
	EXPECT_EQ(u.MoveLayer, r.Layer());
	EXPECT_EQ(u.MoveDir, 1);
	// The table changes only with the server's answer; once turned, the next turn goes back.
	u.Furniture().Record(1).SetFacing(1);
	adjust.Rotate();
	ASSERT_EQ(SentCount(3), 2);
	EXPECT_EQ(u.MoveDir, 0);
}

TEST_F(FurAdjustTest, TakingBackSendsTheSlotWhenTheBagHasRoom)
{
	Select(2);
	adjust.Gather();
	ASSERT_EQ(SentCount(2), 1);
	EXPECT_EQ(u.RecycleSlot, 2);
	EXPECT_EQ(u.Furniture().HeldIndex, 0);
	EXPECT_TRUE(host.notices.empty());
}

TEST_F(FurAdjustTest, RefusalsSendNothing)
{
	struct Case {
		const char *what;
		void (*arrange)(FurAdjustTest &);
		bool gather;
		const char *notice; // nullptr: silent
	};
	const Case cases[] = {
		{ "another's house", [](FurAdjustTest &t) { t.u.OwnerId = 78; }, true, "Can use only in own mobile house" },
		{ "another's house, turning", [](FurAdjustTest &t) { t.u.OwnerId = 78; }, false,
		    "Can use only in own mobile house" },
		{ "a full bag",
		    [](FurAdjustTest &t) {
			    for (int slot = 1; slot <= 50; ++slot)
				    t.Hold(slot, kTable, 1);
		    },
		    true, "Not enough space" },
		{ "nothing selected", [](FurAdjustTest &t) { t.Select(0); }, true, nullptr },
		{ "nothing selected, turning", [](FurAdjustTest &t) { t.Select(0); }, false, nullptr },
		{ "crafting", [](FurAdjustTest &t) { t.host.crafting = true; }, true, "Crafting, can't withdraw" },
		{ "something on top", [](FurAdjustTest &t) { t.Select(1), t.StackOnTable(); }, true, "Remove stacked items " },
		{ "something on top, turning", [](FurAdjustTest &t) { t.Select(1), t.StackOnTable(); }, false,
		    "Remove stacked items " },
		// Turned, the table would reach into the shelf's cell.
		{ "turned into another piece", [](FurAdjustTest &t) { t.Select(1), t.u.Furniture().SetGridCell({ 32, 41, 1 }, 2, 0); },
		    false, nullptr },
		{ "a chest whose content finds no room",
		    [](FurAdjustTest &t) {
			    t.Select(3);
			    t.u.Furniture().Record(3).SetChild(1, 1);
			    t.FillBag(49);
		    },
		    true, "Not enough space" },
	};
	for (const Case &c : cases) {
		u.OwnerId = 77;
		Select(2);
		host.sent.clear();
		host.notices.clear();
		host.crafting = false;
		u.Furniture().SetGridCell({ 32, 40, 2 }, 0, 0);
		u.Furniture().SetGridCell({ 32, 41, 1 }, 0, 0);
		c.arrange(*this);
		if (c.gather)
			adjust.Gather();
		else
			adjust.Rotate();
		EXPECT_TRUE(host.sent.empty()) << c.what;
		if (c.notice == nullptr)
			EXPECT_TRUE(host.notices.empty()) << c.what;
		else
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
	}
}

TEST_F(FurAdjustTest, AChestComesBackWithItsContentWhenBothFit)
{
	Select(3);
	u.Furniture().Record(3).SetChild(1, 1);
	FillBag(48);
	adjust.Show();
	u.Furniture().HeldIndex = 3;
	adjust.Gather();
	ASSERT_EQ(SentCount(2), 1);
	EXPECT_EQ(u.RecycleSlot, 3);
	EXPECT_EQ(u.Furniture().HeldIndex, 0);
	EXPECT_FALSE(adjust.Visible);
}

TEST_F(FurAdjustTest, ARefusedTakingBackStillLetsGoOfThePiece)
{
	Select(2);
	FillBag(50);
	adjust.Show();
	u.Furniture().HeldIndex = 2;
	adjust.Gather();
	EXPECT_EQ(SentCount(2), 0);
	EXPECT_EQ(u.Furniture().HeldIndex, 0);
	EXPECT_FALSE(adjust.Visible);
}

TEST_F(FurAdjustTest, TheCounterButtonRaisesTheShownNumberAndWrapsAfterFour)
{
	EXPECT_EQ(adjust.CounterButton->Caption, "1");
	for (const char *shown : { "2", "3", "4", "1", "2" }) {
		adjust.CounterButton->OnMouseUp();
		EXPECT_EQ(adjust.CounterButton->Caption, shown);
	}
	EXPECT_EQ(u.AdjustState[2], 1) << "the counter in use";
}

TEST_F(FurAdjustTest, TheModeButtonSwitchesBetweenFurnitureAndDecoration)
{
	adjust.ModeButton->OnMouseUp();
	adjust.ModeButton->OnMouseUp();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Decor mode", "Main item" }));
	EXPECT_EQ(u.AdjustState[0], 0);
}

} // namespace
} // namespace orvel
