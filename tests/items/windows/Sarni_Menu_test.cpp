// The item bag windows: the layout of a bag level, the requests with their count limits,
// the bag's cell tests and the server's bag message by selector.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Sarni_Menu.h"

namespace orvel::test {
namespace {

// Drives two bag windows with hand-built server messages and checks the cells, notices and
// requests that follow. The fixture binds one form as the tools bag and one as the materials bag,
// both at level 1, through globals the bag code shares. Level and Put feed RevBag, so a bag is
// filled the way the server fills it. The tests then store, take out, drag or use cells, and
// compare the messages and notices the world recorded and the bytes left in the window's Request.
// A bag needs its level before Put, since the level decides which cells are open.
class BagTest : public ::testing::Test {
protected:
	StoreWorld w;
	std::unique_ptr<TSarni_Form> tools = std::make_unique<TSarni_Form>();
	std::unique_ptr<TSarni_Form> materials = std::make_unique<TSarni_Form>();
	BagTest()
	{
		// The bag contents are shared state outside the forms, so they are emptied before the
		// levels are set; otherwise entries of an earlier test would remain.
		PlayerBags() = {};
		ToolsBagForm = tools.get();
		MaterialsBagForm = materials.get();
		Level(*tools, 245, 1);
		Level(*materials, 246, 1);
	}
	void Level(TSarni_Form &bag, int sub, int level, int selector = 1)
	{
		Body body(23, static_cast<std::uint8_t>(sub));
		body.U8(selector).U8(level);
		bag.RevBag(body.Reader());
	}
	void Put(TSarni_Form &bag, int cell, std::uint16_t id, int count)
	{
		// The sub number follows the bag: kind 1 gives 245 and kind 2 gives 246, the pair the
		// constructor uses for tools and materials.
		Body body(23, static_cast<std::uint8_t>(244 + bag.BagKind));
		body.U8(3).U8(cell).U16(id).U8(count);
		bag.RevBag(body.Reader());
	}
	std::string Request(int a, int b, int c) { return Bytes({ a, b, c }); }
};

TEST_F(BagTest, TheLevelSetsTheOpenCellsAndTheWindowHeight)
{
	struct Case {
		int level, height, closeTop, open;
	} cases[] { { 0, 125, 96, 5 }, { 2, 192, 163, 15 }, { 3, 226, 197, 20 }, { 4, 260, 231, 25 } };
	// A level opens 5 * (level + 1) cells, so level 2 opens 15. The close button keeps 29 above
	// the window's height: 192 - 163, like 125 - 96.
	for (const Case &c : cases) {
		Level(*tools, 245, c.level);
		EXPECT_EQ(tools->Height, c.height) << c.level;
		EXPECT_EQ(tools->CloseButton->Top, c.closeTop) << c.level;
		EXPECT_EQ(tools->OpenCells(), c.open);
		EXPECT_TRUE(tools->Cells[static_cast<std::size_t>(c.open)]->Visible);
		// Cells count from 1, so open + 1 is the first closed cell. At 25 the bag is complete and
		// has no such cell to look at.
		if (c.open < 25) {
			EXPECT_FALSE(tools->Cells[static_cast<std::size_t>(c.open + 1)]->Visible);
		}
	}
	EXPECT_EQ(tools->Cells[1]->HolderKind, 35);
	EXPECT_EQ(materials->Cells[1]->HolderKind, 36);
}

TEST_F(BagTest, StoringAndTakingOutKeepStacksAtFifty)
{
	// Bag cell 2 already holds 30, so of the 30 offered from slot 4 only 50 - 30 = 20 are
	// requested. The request reads bag cell, inventory slot, count.
	w.Hold(4, Cloth31, 30);
	Put(*materials, 2, Cloth31, 30);
	materials->StoreFromInventory(4, 2, 30);
	EXPECT_EQ(w.Sent().back(), (SentMessage { 23, 142, 2 }));
	EXPECT_EQ(materials->Request, Request(2, 4, 20));
	// The other direction is limited by the inventory: slot 9 holds 45, so of the 40 in cell 3
	// only 5 may leave.
	Put(*materials, 3, Cloth31, 40);
	w.Hold(9, Cloth31, 45);
	materials->TakeOutTo(3, 9, 40);
	EXPECT_EQ(w.Sent().back(), (SentMessage { 23, 142, 3 }));
	EXPECT_EQ(materials->Request, Request(3, 9, 5));
}

TEST_F(BagTest, ADifferentItemGoesToTheFirstFreeOpenCell)
{
	w.Hold(4, Cloth31, 3);
	w.Hold(5, Iron2, 3);
	Put(*materials, 1, Iron2, 1);
	materials->StoreFromInventory(4, 1, 3);
	EXPECT_EQ(materials->Request, Request(2, 4, 3));
	// Level 1 opens ten cells and cell 1 is already taken, so filling 2 to 10 leaves no free open
	// cell. Closed cells must not be chosen instead.
	for (int cell = 2; cell <= 10; ++cell)
		Put(*materials, cell, Iron2, 1);
	w.Sent().clear();
	w.Notices().clear();
	materials->StoreFromInventory(4, 1, 3);
	EXPECT_TRUE(w.Sent().empty()) << "all open cells are full";
	EXPECT_TRUE(w.Notices().empty());
}

TEST_F(BagTest, EachBagTakesOnlyItsOwnItems)
{
	w.Hold(4, Cloth31, 3);
	w.Hold(5, Tool34006, 1);
	tools->StoreFromInventory(4, 1, 3);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't store in Tools", 1500 }));
	materials->StoreFromInventory(5, 1, 1);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't store in Materials", 1000 }));
	tools->StoreFromInventory(5, 1, 1);
	// The whole list is compared, so this also proves that the two refused stores sent nothing.
	// Subs 141 and 142 stand for tools and materials.
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 23, 141, 2 } }));
}

TEST_F(BagTest, TakingOutOntoAnotherItemUsesAFreeInventoryCell)
{
	Put(*materials, 1, Cloth31, 5);
	w.Hold(1, WoodSword, 1);
	materials->TakeOutTo(1, 1, 5);
	// Slot 1 holds a sword, so the cloth is redirected to slot 2, the first free one.
	EXPECT_EQ(materials->Request, Request(1, 2, 5));
	// With slots 2 to 50 filled as well, the search finds nothing and the take-out ends in a
	// notice without a message.
	for (int slot = 2; slot <= 50; ++slot)
		w.Hold(slot, WoodSword, 1);
	w.Sent().clear();
	materials->TakeOutTo(1, 1, 5);
	EXPECT_TRUE(w.Sent().empty());
	EXPECT_EQ(w.Notices().back(), (ShownText { "No inventory space", 1000 }));
}

TEST_F(BagTest, ExpandingAFullSizeBagShowsItsNotice)
{
	tools->Expand(12);
	EXPECT_EQ(w.Sent().back(), (SentMessage { 23, 141, 1 }));
	EXPECT_EQ(tools->Request, Bytes({ 12 }));
	// Selector 5 carries the same level byte as selector 1 but also announces the extension.
	Level(*tools, 245, 4, 5);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Space extended", 1500 }));
	EXPECT_EQ(tools->OpenCells(), 25);
	w.Sent().clear();
	// Level 4 is the largest, so the window refuses by itself and the server is not asked.
	tools->Expand(12);
	EXPECT_TRUE(w.Sent().empty());
	EXPECT_EQ(w.Notices().back(), (ShownText { "Tools at max size", 1500 }));
}

TEST_F(BagTest, LockCodesShowTheirOwnerAndTheAllowedStateCountsAsFree)
{
	struct Case {
		std::uint8_t code;
		const char *text;
		int ms;
	} cases[] { { 9, "Can't do while fishing", 2000 }, { 10, "Can't perform during remote control", 2000 },
		{ 3, "Locked, can't use item", 2000 }, { 12, "Locked, can't use item", 1000 },
		{ 32, "Item selected for guild deposit", 2000 } };
	// Codes 3 and 12 share a text but differ in how long it shows. Passing a cell's own code as
	// the allowed state makes the same lock count as free.
	for (const Case &c : cases) {
		tools->Cells[2]->LockCode = c.code;
		EXPECT_EQ(tools->CheckSlotLock(2, true, 0), c.code);
		EXPECT_EQ(w.Notices().back(), (ShownText { c.text, c.ms })) << int(c.code);
		EXPECT_EQ(tools->CheckSlotLock(2, true, c.code), 0);
	}
	// Cell 26 lies outside the 25-cell bag and gives -1, which is distinct from 0 for a free cell.
	EXPECT_EQ(tools->CheckSlotLock(26, false, 0), -1);
}

TEST_F(BagTest, TheServersSelectorsChangeOnlyCellsInsideTheBag)
{
	Body contents(23, 246);
	// After the selector come records of cell, item and count. Cells 26 and 0 are out of range and
	// skipped, yet the record for cell 3 behind them must still be read.
	contents.U8(2).U8(1).U16(Cloth31).U8(9).U8(26).U16(Cloth31).U8(9).U8(0).U16(Cloth31).U8(9).U8(3).U16(Iron2).U8(4);
	materials->RevBag(contents.Reader());
	EXPECT_EQ(materials->Entry(1)->Count, 9);
	EXPECT_EQ(materials->Entry(3)->ItemId, Iron2);
	EXPECT_EQ(materials->Cells[3]->Count, 4);
	Body none(23, 246);
	none.U8(2);
	materials->RevBag(none.Reader());
	EXPECT_EQ(materials->Entry(1)->Count, 9) << "cells not named keep their entries";
	Body take(23, 246);
	// Taking 4 from the 9 in cell 1 leaves 5.
	take.U8(4).U8(1).U8(0).U8(4);
	materials->RevBag(take.Reader());
	EXPECT_EQ(materials->Entry(1)->Count, 5);
	// Cell 1 now holds 5, so taking 6 is ignored entirely rather than cut down to 5.
	Body tooMany(23, 246);
	tooMany.U8(4).U8(1).U8(0).U8(6);
	materials->RevBag(tooMany.Reader());
	EXPECT_EQ(materials->Entry(1)->Count, 5);
	Body all(23, 246);
	// Taking the last 4 of 4 empties the entry, and the window's cell must follow it.
	all.U8(4).U8(3).U8(0).U8(4);
	materials->RevBag(all.Reader());
	EXPECT_EQ(materials->Entry(3)->ItemId, 0);
	EXPECT_EQ(materials->Cells[3]->ItemId, 0);
	Body move(23, 246);
	// A move names source, target, item and count: 2 of the 5 in cell 1 go to cell 7, leaving 3.
	move.U8(6).U8(1).U8(7).U16(Cloth31).U8(2);
	materials->RevBag(move.Reader());
	EXPECT_EQ(materials->Entry(1)->Count, 3);
	EXPECT_EQ(materials->Entry(7)->Count, 2);
	Body outside(23, 246);
	// Target cell 30 does not exist, so the source must keep its 3; subtracting before checking
	// the target would lose an item.
	outside.U8(6).U8(1).U8(30).U16(Cloth31).U8(1);
	materials->RevBag(outside.Reader());
	EXPECT_EQ(materials->Entry(1)->Count, 3);
	Body cell(23, 246);
	cell.U8(3).U8(27).U16(Cloth31).U8(1);
	materials->RevBag(cell.Reader());
	Body unknown(23, 246);
	unknown.U8(7).U8(1);
	materials->RevBag(unknown.Reader());
	EXPECT_EQ(materials->Entry(7)->Count, 2);
}

TEST_F(BagTest, CtrlAtTheDragsStartAsksForTheAmount)
{
	Put(*materials, 2, Cloth31, 8);
	materials->BeginDrag();
	w.windows.ctrl = true;
	w.Drag(*materials->Cells[2], materials->Cells[4]);
	EXPECT_TRUE(w.Sent().empty());
	EXPECT_EQ(w.prompt->Mode, 40);
	EXPECT_EQ(w.prompt->CountEdit->Text, "1");
	w.windows.ctrl = false;
	// Without ctrl the full stack of 8 goes at once. The drag is armed again because each drag
	// starts from its own BeginDrag.
	materials->BeginDrag();
	w.Drag(*materials->Cells[2], materials->Cells[4]);
	EXPECT_EQ(materials->Request, Request(2, 4, 8));
}

TEST_F(BagTest, ARodInABagIsTestedByItsOwnCellNotByTheInventorySlotOfTheSameNumber)
{
	Put(*tools, 2, Rod, 1);
	w.lists.SlotState(2).LockCode = 2; // inventory slot 2, taken by a trade
	tools->UseCellItem(2);
	// The work list holds grade and bag slot. Cell 2 of the tools bag is passed as 50 + 2 = 52,
	// which keeps it apart from inventory slot 2.
	EXPECT_EQ(w.store.work, (std::vector<std::pair<int, int>> { { 1, 52 } }));
	tools->Cells[2]->LockCode = 2;
	tools->UseCellItem(2);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Item selected for trade", 2000 }));
	EXPECT_EQ(w.store.work.size(), 1u);
}

// Double-clicked in a bag, the transfusion item opens its window, in a battle too, and the
// status window hides; the inventory's use is not asked.
TEST_F(BagTest, TheTransfusionItemOpensItsWindowFromTheBag)
{
	for (bool battle : { false, true }) {
		SCOPED_TRACE(battle ? "in a battle" : "out of battle");
		w.windows.handed.clear();
		w.windows.player.InBattle = battle;
		Put(*materials, 2, Transfusion34619, 1);
		// The status window is shown again each round, so that finding it hidden afterwards means
		// something.
		w.form->Show();
		materials->UseCellItem(2);
		const HandOff opened { ItemHandOff::Transfusion, 77, 0 };
		EXPECT_NE(std::ranges::find(w.windows.handed, opened), w.windows.handed.end());
		EXPECT_FALSE(w.form->Visible);
		EXPECT_TRUE(w.Sent().empty());
	}
}

TEST_F(BagTest, AnUnboundWindowCountsAsEmpty)
{
	// This form never received a level, so it has no open cells and its entries are null.
	TSarni_Form quest;
	EXPECT_EQ(quest.OpenCells(), 0);
	EXPECT_EQ(quest.Entry(1), nullptr);
	SarniBagWindows bags;
	Put(*tools, 3, Tool34006, 1);
	EXPECT_EQ(bags.CellItem(1, 3), Tool34006);
	EXPECT_EQ(bags.CellCount(3), 0);
	tools->Reset();
	EXPECT_EQ(bags.CellCount(1), 0);
}

// A placed house in the tools bag goes back to the camp manager as bag slot cell + 50; one
// that is not placed is taken out like any other item.
TEST_F(BagTest, ThePlacedHouseOfABagCellIsTakenBackNotOut)
{
	Put(*tools, 3, Home36003, 1);
	w.windows.player.Houses[1] = { 10001, Home36003 };
	tools->RightClickCell(3);
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::CampTakeBack, 53, 0 } }));
	EXPECT_TRUE(w.Sent().empty());
	w.windows.handed.clear();
	// Emptying the house record is the sole change, so the record and not the item decides between
	// taking back and taking out.
	w.windows.player.Houses[1] = {};
	tools->RightClickCell(3);
	EXPECT_TRUE(w.windows.handed.empty());
	EXPECT_FALSE(w.Sent().empty());
}

// A portable house used from the tools bag is refused where no house can stand: the cell
// beside the player taken, an action under way, a scene without houses.
TEST_F(BagTest, AHouseUsedFromTheBagNeedsAFreeCellAndAScenePermittingIt)
{
	struct Case {
		const char *what;
		std::function<void(ItemWindowPlayer &)> setUp;
		const char *notice;
	};
	for (const Case &c : { Case { "the cell beside taken", [](ItemWindowPlayer &p) { p.CellKindHere = 3; },
	                           "Cant open house here" },
	         { "an action under way", [](ItemWindowPlayer &p) { p.ActionLocked = true; }, "Cant open house here" },
	         { "a scene without houses", [](ItemWindowPlayer &p) { p.SceneFlags = 64; }, "Can't use here" } }) {
		// The player is reset for each case, so that a condition set by the previous one cannot
		// cause the refusal.
		w.windows.player = {};
		w.host.notices.clear();
		Put(*tools, 3, Home36003, 1);
		c.setUp(w.windows.player);
		tools->UseCellItem(3);
		EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { c.notice, 1500 } })) << c.what;
		EXPECT_TRUE(w.Sent().empty()) << c.what;
	}
}

} // namespace
} // namespace orvel::test
