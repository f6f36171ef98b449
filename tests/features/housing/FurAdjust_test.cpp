// Taking a piece back (62/2) and turning it (62/3) from the piece menu of the own house:
// what each sends and the refusals before a send.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "HousingTestSupport.h"
#include "features/housing/Zello_FurAdjust.h"
#include "items/Kestu_PillarManage.h"

namespace orvel {
namespace {

// A fixture builds the player's own house with a table, a shelf and a chest in slots 1 to 3, and
// the tests drive one TZello_FurAdjust against it. A test selects a slot, calls Gather or Rotate,
// then reads what was recorded: messages in host.sent, refusals in host.notices, and the chosen
// slot and place in the fields of u. The door test builds a fresh world for each case instead,
// because its answer depends on a pillar wall, the other doors and where the player stands.
constexpr std::uint16_t kTable = 5101, kShelf = 5102, kChest = 38049, kFiller = 5103;

// Base and members are public because the lambdas in the refusal table reach them through a
// FurAdjustTest reference; protected access from the derived test class would not compile there.
class FurAdjustTest : public ::testing::Test, public test::OwnHouseWorld {
public:
	FurAdjustTest()
	    : OwnHouseWorld(
	        { test::FurnitureRecord(kTable, "Table", 7001, 2, 1), test::FurnitureRecord(kShelf, "Shelf", 7003),
	            test::FurnitureRecord(kChest, "Chest", 7005), test::FurnitureRecord(kFiller, "Vase", 7007) },
	        { kTable, kShelf, kChest })
	{
		for (int slot = 1; slot <= 3; ++slot)
			u.Furniture().Record(slot).SetFloor(0);
	}
	// Pieces are numbered from 1, so slot 0 stands for nothing selected.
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
	// Overwrites slots 1 to the given number with one filler each; 50 held slots count as a full
	// bag in these tests.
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
		{ "turned into another piece",
		    [](FurAdjustTest &t) {
			    t.Select(1);
			    // The table lies two cells wide from (32, 40). Turned, it is two deep and needs
			    // (32, 41), which this gives to slot 2.
			    t.u.Furniture().SetGridCell({ 32, 41, 1 }, 2, 0);
		    },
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
		// Undo what an earlier row arranged before arranging the next: owner 77 is the player, the
		// shelf is the default selection, and both borrowed grid cells are freed. The bag is not
		// emptied, so row order matters: the crafting and stacked rows run with it still full and
		// must give their own notice, not the one about space.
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
	// 48 held slots leave two of 50, one for the chest and one for its content.
	FillBag(48);
	adjust.Show();
	// Set to the chest first, so that the 0 expected below can only come from Gather letting go.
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
	// The stored counter is one less than the caption. Five presses wrap once and stop at "2", so
	// the state checked afterwards is 1.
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

// On floor 5 a door in row 39 is the way through the pillar wall of row 38 between the front
// room (area 4) and the room behind it (area 5).
TEST(FurAdjustDoor, TheLastDoorOfAWallComesBackOnlyFromItsOwnRoom)
{
	constexpr std::uint16_t kDoor = 39218;
	struct Case {
		const char *what;
		// Row 32 lies beyond the wall of row 38, in the room behind; row 45 is on the door's side,
		// in the front room.
		std::int32_t standY;
		bool secondDoor, secondKept, opening;
		bool refused;
	} const cases[] = {
		{ "the only door, from the room behind", 32, false, false, false, true },
		{ "the only door, from its own room", 45, false, false, false, false },
		{ "a second door in the wall", 32, true, false, false, false },
		{ "a second door kept in the depot", 32, true, true, false, true },
		{ "the wall open beside the door", 32, false, false, true, false },
	};
	for (const Case &c : cases) {
		test::OwnHouseWorld w({ test::FurnitureRecord(kDoor, "Door", 7011) }, {});
		test::Body body(62, 4);
		body.I32(77);
		test::Bytes(body.U16(1), test::Piece(kDoor, 35, 39, 1, 0, 5));
		if (c.secondDoor) {
			rPlacedFurnitureRec second = test::Piece(kDoor, 38, 39, 1, 0, 5);
			// Marks the second door as kept in the depot: it still has a record but no longer
			// counts as a way through, so the first is the last door again.
			if (c.secondKept) second.Bytes[48] = 1;
			test::Bytes(body.U16(2), second);
		}
		w.u.RevUtensilMessage(body.Reader());
		w.host.floor = 5;
		w.house.area = 5;
		TPillarManage pillars { w.u, w.table.Items(), w.itemHost, w.house };
		HousingWindows().Pillars = &pillars;
		TZello_FurnitureMng &m = w.u.Furniture();
		// Closes row 38 from x 31 to 42 with pillars. An opening leaves x 40 free, away from the
		// door at x 35, and that gap alone is enough to let the door go.
		for (std::int32_t x = 31; x <= 42; ++x)
			m.SetGridCell({ x, 38, 1 }, c.opening && x == 40 ? 0 : kPillarGridCode, 5);
		test::FakeFurnitureHost stand;
		const GridPoint at = m.CellToPixel(35, c.standY);
		stand.pixel = { at.X, at.Y + 15 };
		m.SetHost(&stand);
		w.u.SelectedSlot = 1;
		TZello_FurAdjust adjust;
		adjust.Gather();
		EXPECT_EQ(w.host.sent.size(), c.refused ? 0u : 1u) << c.what;
		EXPECT_EQ(w.host.notices, c.refused ? std::vector<std::string> { "Keep passage clear" } : std::vector<std::string> {})
		    << c.what;
	}
}

} // namespace
} // namespace orvel
