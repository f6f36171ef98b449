// The item-grid base and the status window's cells: the drop anchors, the copy of the
// bag into the cells, the holder-kind pairs of a drop and the ordered use rules.
#include <gtest/gtest.h>

#include "ItemWindowTestSupport.h"
#include "gfx/PicCacheTestKit.h"
#include "ui/UiServices.h"

namespace orvel::test {
namespace {

// Checks what the item-grid windows do when a cell is dragged, used or right-clicked, and how
// their cells follow the bag. Most tests build a WindowWorld, put items into slots with Hold, set
// the player's state, then trigger one action and compare the recorded messages, notices,
// questions and hand-offs. Drops run either through the grid base's callback or through the status
// window's own, and the two differ for the same stacks. Questions are answered by calling the
// stored callbacks, chosen for a line and ok for a confirmation. Tables of cases get a new world
// per case, so the expected lists can be compared whole.
TEST(DropAnchorTest, TheTargetLessTheGrabOffset)
{
	struct Case {
		const char *what;
		int target;
		std::int32_t grabX, grabY;
		int anchor;
	} cases[] {
		{ "a 2 x 2 grabbed at its lower right onto cell 18", 18, 40, 40, 12 },
		{ "the same onto cell 6 asks for cell 0", 6, 40, 40, 0 },
		{ "the same onto cell 14", 14, 40, 40, 8 },
		{ "a 2 x 1 grabbed by its right cell onto cell 11 lands at the row above's end", 11, 40, 4, 10 },
		{ "grabbed by its right cell onto cell 12", 12, 40, 4, 11 },
		{ "a single cell", 7, 4, 4, 7 },
		{ "grabbed on the second row onto the first", 3, 4, 40, -2 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(DropAnchor(c.target, c.grabX, c.grabY), c.anchor) << c.what;
	EXPECT_EQ(GrabOffset(40, 40), 6);
}

class GridTest : public ::testing::Test {
protected:
	WindowWorld w;
};

TEST_F(GridTest, TheCellsFollowTheBagWithFootprintSizesAndTheSlotLocks)
{
	// The size is 34 per cell less 2: two columns give 66 and three rows give 100. Anchored at 2,
	// the banner covers 2, 3, 7, 8, 12 and 13, so cell 8 points back to 2 while covered cell 3
	// keeps a single cell's width and no hint.
	w.Hold(2, Banner2x3, 1);
	w.Hold(1, RedHerb50, 30);
	// The lock is set on the slot and not on the cell; RefreshCells has to carry it over.
	w.lists.SlotState(1).LockCode = 5; // the bank window holds it
	w.form->RefreshCells();
	EXPECT_EQ(w.Cell(1).Count, 30);
	EXPECT_EQ(w.Cell(1).LockCode, 5);
	EXPECT_EQ(w.Cell(2).Width, 66);
	EXPECT_EQ(w.Cell(2).Height, 100);
	EXPECT_EQ(w.Cell(3).Width, 32);
	EXPECT_FALSE(w.Cell(3).HasHint);
	EXPECT_EQ(w.form->ItemGrid.Cell(8).Anchor, 2);
	w.lists.SlotState(1).LockCode = 0; // the bank's clear reaches the cell on the next frame
	w.form->RefreshCells();
	EXPECT_EQ(w.Cell(1).LockCode, 0);
}

TEST_F(GridTest, ResetKeepsOnlyTheVehicleMark)
{
	// The three marks are written straight to the cell and no refresh follows, so the checks show
	// the effect of Reset alone.
	w.Cell(4).VehicleMark = 1;
	w.Cell(4).LockCode = 2;
	w.Cell(4).ServiceMark = 3;
	w.form->Reset();
	EXPECT_EQ(w.Cell(4).VehicleMark, 1);
	EXPECT_EQ(w.Cell(4).LockCode, 0);
	EXPECT_EQ(w.Cell(4).ServiceMark, 0);
}

TEST_F(GridTest, AnotherGridWindowMirrorsTheStatusWindowsCells)
{
	w.Hold(5, RedHerb50, 12);
	w.lists.SlotState(5).LockCode = 2;
	// The status window is refreshed before the mirror, because the mirror takes its cells from
	// there and would otherwise copy an older state.
	w.form->RefreshCells();
	TZello_ItemGridForm mirror;
	mirror.RefreshCells();
	EXPECT_EQ(mirror.Cells[5]->Count, 12);
	EXPECT_EQ(mirror.Cells[5]->LockCode, 2);
	EXPECT_EQ(mirror.Cells[5]->HolderKind, 1);
	EXPECT_EQ(mirror.ItemGrid.Cell(5).ItemId, RedHerb50);
}

// A mirror window draws the footprint frame of a multi-cell item at its anchor cell; the
// garage's cells draw none, and a used-up service item shows no enhancement mark there.
struct GridFrameTest : testkit::PicCacheTest {
	WindowWorld w;
	GridFrameTest()
	    : PicCacheTest(200, 120)
	{
		SetPicCache(&cache);
		dir.Write("pic/Frame22.bmp", testkit::SolidBmp(4, 4, { 255, 0, 0 }));
		// The picture must be loaded before its index is asked for, and the cache must be
		// installed before drawing. The index is then entered as the frame for a 2 x 2 footprint.
		cache.LoadPicFile("pic\\", "Frame22", 0, true);
		GridFramePics().Set(1, 2, 2, cache.GetPicIndex("Frame22"));
	}
	~GridFrameTest() override
	{
		// The frame table is shared and outlives this test, so the entry goes back to -1 before
		// the cache that owns the picture is withdrawn.
		GridFramePics().Set(1, 2, 2, -1);
		SetPicCache(nullptr);
	}
};

TEST_F(GridFrameTest, TheFootprintFrameSitsOnTheAnchorCellOnly)
{
	// Stops here if the picture was not loaded; otherwise the missing pixels below would look like
	// a drawing error.
	ASSERT_GE(GridFramePics().At(1, 2, 2), 0);
	w.Hold(1, RedHerb50, 5);
	w.Hold(7, Crate2x2, 1);
	for (const bool garage : { false, true }) {
		// The back buffer is cleared each round, so the frame drawn in the first round cannot be
		// taken for one in the second.
		ClearBack();
		TZello_ItemGridForm mirror;
		mirror.RefreshCells();
		// Marking cell 1 as a garage cell is enough to switch off the frame at cell 7, so the
		// first cell's holder kind speaks for the whole window.
		if (garage) mirror.Cells[1]->SetPlace(11, 255);
		mirror.Draw();
		// Cell 7 is the second column of the second row: (34, 34).
		EXPECT_EQ(At(34, 34) != testkit::Untouched, !garage) << garage;
		// With cells 34 apart these points are the corners of cells 1, 8, 12 and 13: the single
		// herb, and the three cells the crate covers besides its anchor.
		for (const auto &[x, y] : { std::pair { 0, 0 }, { 68, 34 }, { 34, 68 }, { 68, 68 } })
			EXPECT_EQ(At(x, y), testkit::Untouched) << x << "," << y;
	}
}

TEST_F(GridFrameTest, AUsedUpServiceItemDropsItsMarkInTheMirror)
{
	// The limit is tested from both sides, 250 against 249, and the herb shows that the damage
	// alone is not enough: the kind of item counts too.
	struct Case {
		const char *what;
		std::uint16_t item;
		std::uint8_t damage;
		std::uint8_t mark;
	} cases[] = {
		{ "furniture at 250", WorkTable, 250, 0 },
		{ "furniture at 249", WorkTable, 249, 5 },
		{ "a class-1 item at 250", RedHerb50, 250, 5 },
	};
	// One item a row, in the first column.
	int slot = 1;
	for (const Case &c : cases) {
		w.Hold(slot, c.item, 1);
		w.lists.Bag(slot).Damage = c.damage;
		w.lists.SlotState(slot).BusyMarks[3] = 5;
		// Five cells make a row, so the cases occupy slots 1, 6 and 11.
		slot += 5;
	}
	w.form->RefreshCells();
	TZello_ItemGridForm mirror;
	mirror.RefreshCells();
	mirror.Draw();
	slot = 1;
	for (const Case &c : cases) {
		EXPECT_EQ(mirror.Cells[static_cast<std::size_t>(slot)]->ServiceMark, c.mark) << c.what;
		// The mark disappears in the mirror's own cell; the status window's cell that it was
		// copied from keeps 5.
		EXPECT_EQ(w.Cell(slot).ServiceMark, 5) << c.what;
		slot += 5;
	}
}

// One drop with its complete outcome. An empty list is a claim as well: it says that nothing may
// be sent or shown.
struct DropCase {
	const char *what;
	std::function<void(WindowWorld &)> setUp;
	std::function<void(WindowWorld &)> drop;
	std::vector<SentMessage> sent;
	std::vector<ShownText> notices;
	std::vector<ShownText> shortNotices = {};
};

// Each case runs in a new world, so that a lock or stack of one case cannot influence the next.
// Comparing whole lists also catches an extra message or a second notice.
void RunDrops(const std::vector<DropCase> &cases)
{
	for (const DropCase &c : cases) {
		WindowWorld w;
		c.setUp(w);
		c.drop(w);
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		EXPECT_EQ(w.windows.shortNotices, c.shortNotices) << c.what;
	}
}

// A drop through the grid base's callback (a drag begun in another grid window).
void GridDrop(WindowWorld &w, THobra_EquipImage &from, TJarvo_GrBasic *target, std::int32_t gx = 4, std::int32_t gy = 4)
{
	TZello_ItemGridForm grid;
	// The grid that begins the drag is the one whose callback receives the drop, so this must come
	// before Drag, and the grid has to live until Drag returns.
	grid.BeginDrag();
	w.Drag(from, target, gx, gy);
}

// A Wood Sword dragged from a cell of another holder kind (a worn place, the garage) onto
// the target.
void ForeignDrop(WindowWorld &w, std::uint8_t kind, TJarvo_GrBasic &target)
{
	THobra_EquipImage from;
	// A worn item needs a real place, here 3, the one a Wood Sword is worn on in the status
	// window; other holder kinds get 255.
	from.SetPlace(kind, kind == 2 ? 3 : 255);
	from.ItemId = WoodSword;
	GridDrop(w, from, &target);
}

TEST(GridDropTest, HolderKindPairs)
{
	const auto stacks = [](WindowWorld &w) {
		w.Hold(1, RedHerb50, 30);
		w.Hold(2, RedHerb50, 30);
	};
	// Traced for the plank: grabbed at x 40, it is held by its second cell, so cell 11 asks for
	// anchor 11 - 1 = 10. That is the last column of the row above, where a two-cell item cannot
	// begin, and still a move is expected.
	std::vector<DropCase> cases {
		{ "30 onto 30 of the same item moves 20", stacks, [](WindowWorld &w) { GridDrop(w, w.Cell(1), &w.Cell(2)); },
		    { { 23, 10, 0 } }, {} },
		{ "a plank grabbed by its right cell onto cell 11 lands where the row above has room",
		    [](WindowWorld &w) { w.Hold(1, Plank2x1, 1); },
		    [](WindowWorld &w) { GridDrop(w, w.Cell(1), &w.Cell(11), 40, 4); }, { { 23, 10, 0 } }, {} },
		{ "a locked source does nothing and shows nothing",
		    [&](WindowWorld &w) {
		        stacks(w);
		        // The lock is written after the stacks are placed, and on the cell itself. The
		        // empty lists then show that a locked source is passed over without even a notice.
		        w.Cell(1).LockCode = 2;
		    },
		    [](WindowWorld &w) { GridDrop(w, w.Cell(1), &w.Cell(2)); }, {}, {} },
		{ "an inventory item onto a worn place is put on", [](WindowWorld &w) { w.Hold(3, WoodSword, 1); },
		    [](WindowWorld &w) { GridDrop(w, w.Cell(3), w.form->LookIcons[3]); }, { { 23, 11, 0 } }, {} },
		{ "an inventory item onto the garage's withdraw area", [](WindowWorld &w) { w.Hold(3, WoodSword, 1); },
		    [](WindowWorld &w) {
		        // Holder kind 11 marks a garage cell. The icon needs no item of its own, since its
		        // kind alone decides the refusal.
		        THobra_EquipImage garage;
		        garage.SetPlace(11, 255);
		        GridDrop(w, w.Cell(3), &garage);
		    },
		    {}, { { "Can't place in withdraw area", 1500 } } },
		{ "a pack that only gives back",
		    [](WindowWorld &w) {
		        w.Hold(3, WoodSword, 1);
		        // The same drop is refused because of the player's state here, not because of the
		        // sword.
		        w.windows.player.PackDepositAllowed = false;
		    },
		    [](WindowWorld &w) {
		        THobra_EquipImage pack;
		        pack.SetPlace(15, 255);
		        pack.Tag = 1;
		        GridDrop(w, w.Cell(3), &pack);
		    },
		    {}, { { "Can only retrieve from here", 2000 } } },
		{ "a worn item onto a service slot is refused", [](WindowWorld &w) { w.Hold(3, WoodSword, 1); },
		    [](WindowWorld &w) {
		        THobra_EquipImage bookcase;
		        bookcase.SetPlace(14, 1);
		        ForeignDrop(w, 2, bookcase);
		    },
		    {}, { { "Can place only inv items", 1500 } } },
		{ "a garage item onto the repair window", [](WindowWorld &) {},
		    [](WindowWorld &w) {
		        TJarvo_FixedForm repair;
		        // The window is recognised by its class text, so a plain form given that name
		        // takes the part of the repair window.
		        repair.ClassText = "TYorva_RepairForm";
		        ForeignDrop(w, 11, repair);
		    },
		    {}, { { "Can place only inv items", 1500 } } },
		{ "a garage item onto a beer barrel's cell goes on and finds nothing", [](WindowWorld &) {},
		    [](WindowWorld &w) {
		        // Unlike the bookcase and the repair window, the barrel's kind has no refusal for
		        // foreign items, so the drop falls through to the end without a message or notice.
		        THobra_EquipImage barrel;
		        barrel.SetPlace(33, 1);
		        ForeignDrop(w, 11, barrel);
		    },
		    {}, {} },
		{ "a tool thrown on the ground outside a house", [](WindowWorld &w) { w.Hold(3, WorkTable, 1); },
		    [](WindowWorld &w) { GridDrop(w, w.Cell(3), nullptr); }, {}, { { "Can't drop furniture", 1500 } } },
		{ "a tactics bag in use stays off the ground",
		    [](WindowWorld &w) {
		        w.Hold(3, TacticsBag25154, 1);
		        // A non-zero AttrH marks the bag as one in use. Its refusal arrives through the
		        // short notices, which is why the ordinary list stays empty.
		        w.lists.Bag(3).AttrH = 1;
		    },
		    [](WindowWorld &w) { GridDrop(w, w.Cell(3), nullptr); }, {}, {},
		    { { "Clear and close Tactics Bag", 1500 } } },
	};
	RunDrops(cases);
}

// A bag item dropped on a special slot icon goes out as 23/114 with the slot number of the
// icon's place: only the row at top 226 numbers its icons; the status window's own special
// icons stand at top 256 and send 0.
TEST(GridDropTest, TheSpecialSlotNumberComesFromTheIconsPlace)
{
	struct Case {
		std::int32_t left, top;
		int number;
	};
	for (const Case &c : { Case { 90, 226, 3 }, Case { 18, 226, 1 }, Case { 200, 226, 9 }, Case { 90, 256, 0 } }) {
		WindowWorld w;
		w.Hold(3, Amulet, 1);
		w.form->RefreshCells();
		THobra_EquipImage special;
		special.SetPlace(32, 1);
		special.Left = c.left;
		special.Top = c.top;
		std::vector<int> numbers;
		// The slot number is not part of the recorded message, so it is read from the equip model
		// at the moment of sending.
		w.host.onSend = [&] { numbers.push_back(w.equip.SlotA); };
		GridDrop(w, w.Cell(3), &special);
		// The message itself is the same for the four places, 23/114 with 0; a fatal check here
		// prints the first notice, which tells why a drop was refused.
		ASSERT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 114, 0 } }))
		    << c.left << "," << c.top << " " << (w.host.notices.empty() ? "" : w.host.notices[0].text);
		EXPECT_EQ(numbers, std::vector<int> { c.number }) << c.left << "," << c.top;
	}
}

// The house windows' puts: the item's own checks come first, in order.
TEST(GridDropTest, TheHouseWindowsPutsCheckTheItemFirst)
{
	struct Case {
		const char *what;
		std::uint8_t kind;
		std::uint16_t item;
		int count;
		std::vector<ShownText> notices;
		bool handed;
		int full = 0;
		std::uint8_t damage = 0;
	} cases[] {
		{ "nine eggs", 12, RedHerb50, 9, { { "Number of eggs should be at least 10", 2000 } }, false },
		{ "damaged eggs", 12, RedHerb50, 10, { { "Must not be damaged", 2000 } }, false, 0, 3 },
		// The full machine refuses before the stack's own checks (its notice is the window's).
		{ "damaged eggs in a full machine", 12, RedHerb50, 9, {}, false, 12, 3 },
		{ "ten eggs", 12, RedHerb50, 10, {}, true },
		{ "a sword in the egg machine", 12, WoodSword, 1, { { "Can't use in egg machine", 2000 } }, false },
		{ "a herb on the bookcase", 14, RedHerb50, 1, { { "Not a design item", 2000 } }, false },
		{ "a herb in the car park", 19, RedHerb50, 1, { { "Can't place vehicle", 2000 } }, false },
		{ "a cart for a full car case is refused by the case first", 16, Cart3601, 1, {}, false, 16 },
		{ "a herb in the cupboard", 13, RedHerb50, 5, {}, true },
	};
	// The cases pin the order of the checks: nine damaged eggs would earn two different notices,
	// yet with the machine full neither is shown. Full holds the kind of the window that has no
	// room, and 0 means none.
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(3, c.item, c.count);
		w.Cell(3).Damage = c.damage;
		w.windows.fullStorage = c.full;
		THobra_EquipImage place;
		place.SetPlace(c.kind, 255);
		place.Tag = 1;
		GridDrop(w, w.Cell(3), &place);
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		// An item that passes is handed on to the house window; a refused one must not be, whether
		// or not a notice explains it.
		EXPECT_EQ(!w.windows.handed.empty(), c.handed) << c.what;
	}
}

TEST(GridDropTest, AStackOntoASmallerStackMovesItWhole)
{
	WindowWorld w;
	w.Hold(1, RedHerb50, 30);
	w.Hold(2, RedHerb50, 10);
	// 10 + 30 = 40 stays within fifty, so the stack is not split and the count is the full 30.
	GridDrop(w, w.Cell(1), &w.Cell(2));
	EXPECT_EQ(w.things.MoveCount, 30);
	EXPECT_EQ(w.things.MoveTo, 2);
}

// The status window's own drop moves the whole stack where one piece fits: 30 onto 30 of
// the same item is the item model's swap of two one-cell stacks, not a merge of 20; onto
// an empty cell the stack goes whole.
TEST(EquipDropTest, MovesInsideTheStatusWindow)
{
	WindowWorld w;
	w.Hold(1, RedHerb50, 30);
	w.Hold(2, RedHerb50, 30);
	w.form->BeginEquipDrag();
	w.Drag(w.Cell(1), &w.Cell(2));
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 8, 0 } }));
	w.host.sent.clear();
	// A new BeginEquipDrag precedes each drag, as the callback belongs to one drag.
	w.form->BeginEquipDrag();
	w.Drag(w.Cell(1), &w.Cell(4));
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 10, 0 } }));
	EXPECT_EQ(w.things.MoveFrom, 1);
	EXPECT_EQ(w.things.MoveCount, 30);
	EXPECT_EQ(w.things.MoveTo, 4);

	WindowWorld big;
	big.Hold(1, Crate2x2, 1);
	big.form->BeginEquipDrag();
	// Held at (40, 40) the crate is offset by one row and one column, 5 + 1 = 6, so cell 14 gives
	// anchor 14 - 6 = 8.
	big.Drag(big.Cell(1), &big.Cell(14), 40, 40); // grabbed at its lower right cell
	EXPECT_EQ(big.things.MoveTo, 8);
	big.host.sent.clear();
	big.form->BeginEquipDrag();
	// Cell 6 less the same offset of 6 gives 0, which is no cell, so nothing may be sent.
	big.Drag(big.Cell(1), &big.Cell(6), 40, 40);
	EXPECT_TRUE(big.host.sent.empty());
}

TEST(EquipDropTest, CtrlAsksForTheAmountAndTheGroundTakesOnePiece)
{
	WindowWorld w;
	w.Hold(3, RedHerb50, 20);
	// With ctrl down the drop ends in the amount prompt, and the message has to wait for its
	// answer.
	w.windows.ctrl = true;
	w.form->BeginEquipDrag();
	w.Drag(w.Cell(3), &w.Cell(8));
	EXPECT_TRUE(w.prompt->Visible);
	EXPECT_EQ(w.prompt->Mode, 1);
	EXPECT_TRUE(w.host.sent.empty());
	w.windows.ctrl = false;
	w.form->BeginEquipDrag();
	w.Drag(w.Cell(3), nullptr);
	EXPECT_EQ(w.things.SendSlot, 3);
	// The stack holds 20, but throwing it on the ground without ctrl sends a single piece.
	EXPECT_EQ(w.things.SendCount, 1);
}

// A worn icon leaving the window: the discard button discards it, the scene drops it.
TEST(EquipDropTest, AWornItemOnARepairOrPlacingWindowStaysWorn)
{
	// onSlot tells whether the icon lands on a slot inside the window or on the window itself;
	// both must lead to a refusal.
	struct Case {
		const char *window;
		bool onSlot;
		ShownText notice;
	};
	const Case cases[] = {
		{ "TYorva_RepairForm", true, { "Remove before repair!", 1500 } },
		{ "TEquipEnhanceRecoverForm", false, { "Remove before repair!", 1500 } },
		{ "TReferToMaterial", true, { "Can't place", 2000 } },
		{ "TUlvo_plierForm", false, { "Can't place", 1500 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.window);
		WindowWorld w;
		TJarvo_Form window;
		window.ClassText = c.window;
		// The slot is created as a child of the window, so the drop can reach the window's class
		// text through the slot's parent.
		THobra_EquipImage slot(&window);
		THobra_EquipImage &icon = *w.form->LookIcons[3];
		icon.ItemId = WoodSword;
		w.form->BeginEquipDrag();
		// The two branches are pointers to different classes, so one is cast to the common base to
		// give the expression a single type.
		w.Drag(icon, c.onSlot ? static_cast<TJarvo_GrBasic *>(&slot) : &window);
		EXPECT_EQ(w.host.notices, (std::vector<ShownText> { c.notice }));
		// The refusal must also stop the item from being dropped or discarded.
		EXPECT_TRUE(w.equipHost.rids.empty());
	}
}

TEST(EquipDropTest, WornItemsGoToThePlayersDropAndDiscardRules)
{
	// The first number of rid combines source and target: 1 and 2 are a worn place on the scene
	// and on the discard button, 3 and 4 the same for a robot slot.
	struct Case {
		const char *what;
		bool robot;
		int index;
		bool onDiscard;
		std::array<int, 3> rid; // kind, place, extra-slot number
	} cases[] {
		{ "a worn place on the discard button", false, 3, true, { 2, 3, 0 } },
		{ "a worn place on the scene", false, 3, false, { 1, 3, 0 } },
		{ "a robot slot on the discard button", true, 2, true, { 4, 2, 0 } },
		{ "a robot slot on the scene", true, 2, false, { 3, 2, 0 } },
		// The status window's special icons stand at top 256, which numbers no special slot.
		{ "the first extra slot on the scene", true, 7, false, { 3, 7, 0 } },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		THobra_EquipImage &icon = c.robot ? *w.form->EquipIcons[static_cast<std::size_t>(c.index)]
		                                  : *w.form->LookIcons[static_cast<std::size_t>(c.index)];
		icon.ItemId = WoodSword;
		w.form->BeginEquipDrag();
		w.Drag(icon, c.onDiscard ? w.form->DiscardButton : nullptr);
		// The recorded entry has four numbers; the third is 0 throughout, so the case lists the
		// other three and it is filled in here.
		EXPECT_EQ(w.equipHost.rids, (std::vector<std::array<int, 4>> { { c.rid[0], c.rid[1], 0, c.rid[2] } }))
		    << c.what;
		EXPECT_TRUE(w.host.sent.empty()) << c.what;
	}
	// A worn icon dragged through the grid base has to reach the same rule as from the status
	// window: kind 1 with its place, 4.
	WindowWorld grid;
	THobra_EquipImage worn;
	worn.SetPlace(2, 4);
	worn.ItemId = WoodSword;
	GridDrop(grid, worn, nullptr);
	EXPECT_EQ(grid.equipHost.rids, (std::vector<std::array<int, 4>> { { 1, 4, 0, 0 } }));
}

// The item lies in slot 4 before setUp runs, so a setUp that fills the inventory has to leave that
// slot alone.
struct UseCase {
	const char *what;
	std::uint16_t item;
	std::function<void(WindowWorld &)> setUp;
	std::vector<SentMessage> sent;
	std::vector<ShownText> notices;
};

TEST(UseRulesTest, FirstMatchDecides)
{
	const auto none = [](WindowWorld &) {};
	// The battle is set in two places, because the windows read one player state and the item
	// model another; setting just one would let the two disagree.
	const auto battle = [](WindowWorld &w) {
		w.windows.player.InBattle = true;
		w.windows.player.FightState = 1;
		w.player.inBattle = true;
	};
	const auto driving = [](WindowWorld &w) {
		w.windows.player.InVehicle = true;
		w.windows.player.RiddenVehicle = Cart3601;
	};
	// The order of the rules shows in cases such as the voucher while fighting: one notice ends
	// the use, and no later rule adds a second or sends a message.
	const std::vector<UseCase> cases {
		{ "equipment is put on", WoodSword, none, { { 23, 11, 0 } }, {} },
		{ "a special item goes to the special slots", Amulet, none, { { 23, 114, 0 } }, {} },
		{ "a locked slot shows its lock text", WoodSword, [](WindowWorld &w) { w.lists.SlotState(4).LockCode = 2; }, {},
		    { { "Item selected for trade", 2000 } } },
		{ "a sealed fighter", RedHerb50,
		    [](WindowWorld &w) {
		        w.windows.player.BattleFieldExists = true;
		        w.windows.player.FighterSealed = true;
		    },
		    {}, { { "Cant use when sealed", 1200 } } },
		{ "kind 0 that is no tool", Lamp, none, {}, { { "Item unavailable", 2000 } } },
		{ "furniture of kind 0", WorkTable, none, {}, { { "Drag and drop this in House", 2000 } } },
		{ "the no-battle bit in a battle", NoBattle, battle, {}, { { "Can't use here", 1000 } } },
		{ "a bag needs a free slot", Bag34078,
		    [](WindowWorld &w) {
		        // Slot 4 holds the bag itself, so filling the other 49 leaves no free slot at all.
		        for (int s = 1; s <= 50; ++s)
			        if (s != 4) w.Hold(s, RedHerb50, 1);
		    },
		    {}, { { "Free at least 1 inventory slot", 2000 } } },
		{ "a bag with room", Bag34078, none, { { 23, 74, 0 } }, {} },
		{ "a big bag needs three", Bag34231,
		    [](WindowWorld &w) {
		        // Filling up to 48 leaves slots 49 and 50 free: two, one short of the three
		        // required.
		        for (int s = 1; s <= 48; ++s)
			        if (s != 4) w.Hold(s, RedHerb50, 1);
		    },
		    {}, { { "Free at least 3 inventory slots", 2000 } } },
		{ "the backpack at its largest", Backpack34235, [](WindowWorld &w) { w.windows.player.BackpackLevel = 5; }, {},
		    { { "Backpack is max size", 1500 } } },
		{ "a mall card", Mall26, none, { { 25, 80, 0 } }, {} },
		{ "a gift box", Gift34015, none, { { 23, 75, 0 } }, {} },
		{ "the key without its box", Key34217, none, {}, { { "Keyneeded Box\xA9\xCEto activate", 2000 } } },
		{ "the voucher while fighting ends at its notice", Voucher34623, battle, {}, { { "Can't use here", 1500 } } },
		{ "the voucher outside a battle", Voucher34623, none, { { 23, 75, 0 } }, {} },
		{ "a second voucher while one runs", Voucher34623, [](WindowWorld &w) { w.windows.player.AutoTeachRunning = true; },
		    {}, { { "Used voucher already", 1500 } } },
		{ "a fishing rod with the stall open", Rod, [](WindowWorld &w) { w.windows.player.StallOpen = true; }, {},
		    { { "Close stall before fishing", 2000 } } },
		{ "the victory medal outside a battle", Medal34165, none, {}, { { "Use in battle only", 2000 } } },
		{ "the victory medal on a restricted map", Medal34165,
		    [](WindowWorld &w) {
		        // The restricted map alone would not show the rule, since the medal is first
		        // refused outside a battle; the fight state gets it past that check.
		        w.windows.player.FightState = 1;
		        w.windows.player.RestrictedMap = true;
		        w.windows.player.Id = 7;
		    },
		    {}, { { "Map not availabl", 2000 } } },
		{ "the battle card on a map without interaction", Battle34166,
		    [](WindowWorld &w) {
		        w.windows.player.FightState = 1;
		        w.windows.player.MapGroup10004OrNoInteraction = true;
		    },
		    {}, { { "Map not availabl", 2000 } } },
		{ "fuel without a vehicle", Coal, none, {}, { { "Transport needed!", 1000 } } },
		{ "fuel the driven vehicle does not burn", Peat, driving, {}, { { "Your vehicle doesn't use fuel", 1400 } } },
		{ "fuel the driven vehicle burns goes to the use rules", Coal, driving, {}, {} },
		{ "a vehicle ticket in a battle", CartTicket30045, battle, {}, { { "Can't redeem in battle", 2000 } } },
		{ "a ticket naming no vehicle", EmptyTicket30046, none, {}, { { "Can't exchange vehicle", 2000 } } },
		{ "a vehicle ticket without room for its vehicle", CartTicket30045,
		    [](WindowWorld &w) {
		        for (int s = 1; s <= 50; ++s)
			        if (s != 4) w.Hold(s, RedHerb50, 1);
		    },
		    {}, { { "Not enough space", 2000 } } },
	};
	for (const UseCase &c : cases) {
		WindowWorld w;
		w.Hold(4, c.item, 1);
		c.setUp(w);
		// The refresh comes after setUp, because locks set on a slot reach the cell that
		// UseCellItem looks at through this copy.
		w.form->RefreshCells();
		w.form->UseCellItem(4);
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
	}
}

// A city item goes to the server as 90/50 with its slot as the bag manager's selected slot,
// cleared once sent; in a battle, or while the player's city is under attack, it is refused.
TEST(UseRulesTest, ACityItemSendsItsSelectedSlot)
{
	WindowWorld w;
	w.Hold(6, CityItem180, 1);
	w.form->UseCellItem(6);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 90, 50, 0 } }));
	// The selection is back at 0 after sending, so a later call cannot send the same slot again.
	EXPECT_EQ(w.things.SelectedSlot, 0);

	WindowWorld battle;
	battle.Hold(6, CityItem180, 1);
	// The fight state alone is enough to refuse; InBattle is left unset.
	battle.windows.player.FightState = 1;
	battle.form->UseCellItem(6);
	EXPECT_TRUE(battle.host.sent.empty());
	EXPECT_EQ(battle.host.notices, (std::vector<ShownText> { { "Can't use here", 1000 } }));
	battle.things.SelectedSlot = 9; // a slot without the item sends nothing
	battle.form->SendCityItem();
	EXPECT_TRUE(battle.host.sent.empty());

	WindowWorld attacked;
	attacked.Hold(6, CityItem180, 1);
	attacked.windows.player.CityAttacked = true;
	attacked.form->UseCellItem(6);
	EXPECT_TRUE(attacked.host.sent.empty());
	// The city's refusal has its own text, which tells it apart from the player's own battle.
	EXPECT_EQ(attacked.host.notices, (std::vector<ShownText> { { "Can't change in battle", 2000 } }));
}

// A tactics bag used from the grid opens its window; worn (the bag window's fit button, the
// item menu) it goes on as a special item, an empty one refused by the equip rules.
TEST(UseRulesTest, ATacticsBagOpensWhenUsedAndGoesOnWhenWorn)
{
	struct Case {
		const char *what;
		bool worn;
		std::uint8_t bagNumber;
		std::vector<HandOff> handed;
		std::vector<SentMessage> sent;
		std::vector<ShownText> notices;
	};
	const Case cases[] {
		{ "used", false, 1, { { ItemHandOff::TacticsBag, 4, 0 } }, {}, {} },
		{ "worn", true, 1, {}, { { 23, 114, 0 } }, {} },
		{ "worn with nothing in it", true, 0, {}, {}, { { "emptyTactics BagCan't equip", 1500 } } },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(4, TacticsBag25154, 1);
		// AttrH carries the number of the tactics bag, and 0 stands for one with nothing in it.
		// Using ignores the difference tested here, wearing does not.
		w.lists.Bag(4).AttrH = c.bagNumber;
		w.form->RefreshCells();
		if (c.worn)
			w.form->WearCellItem(4);
		else
			w.form->UseCellItem(4);
		EXPECT_EQ(w.windows.handed, c.handed) << c.what;
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		// WearSlot is a request field for the moment of wearing; it must be 0 again afterwards,
		// also when the equip rules refused.
		EXPECT_EQ(w.form->WearSlot, 0) << c.what;
	}
}

TEST(UseRulesTest, ACityCardGoesToTheCityCardWindowWithItsSlot)
{
	WindowWorld w;
	w.Hold(4, CityCard34466, 1);
	w.form->RefreshCells();
	w.form->UseCellItem(4);
	// The 4 in the hand-off is the slot the card was used from, so the receiving window can find
	// the item.
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::VillageCard, 4, 0 } }));
	EXPECT_TRUE(w.host.notices.empty());
}

TEST(UseRulesTest, TheMedalsMapExceptionIsTheHostsSetting)
{
	WindowWorld w;
	w.Hold(4, Medal34165, 1);
	w.windows.player.FightState = 1;
	w.windows.player.RestrictedMap = true;
	// The same state with id 7 ends in the map notice in the table above; with id 54 the use gets
	// past the map rule and reaches the question.
	w.windows.player.Id = 54;
	w.windows.takes = true;
	w.form->UseCellItem(4);
	EXPECT_TRUE(w.host.notices.empty());
	ASSERT_EQ(w.host.questions.size(), 1u);
	EXPECT_EQ(w.host.questions[0], "Want to use #RVictory Medal/#R to win?");
}

// The battle card and the victory medal test the field they are used on: its kind, the
// commanding fighter, the other players among the fighters and the team leader; the card
// then goes out as 23/107 and ends the fighter's turn.
TEST(UseRulesTest, TheBattleItemsTestTheField)
{
	// The default field, with no member set, describes a battle in which the card may be used. The
	// refusing cases each change what they test and leave the rest at zero.
	struct Case {
		const char *what;
		std::uint16_t item;
		BattleItemView field;
		std::uint8_t sceneFlags;
		std::vector<SentMessage> sent;
		std::vector<ShownText> notices;
		int turnsEnded;
	} cases[] {
		{ "the card in a kind of battle that forbids it", Battle34166, { 3, false, false, 0 }, 0, {},
		    { { "Battle forbidden", 2000 } }, 0 },
		{ "the card on a scene that bars it", Battle34166, {}, 4, {}, {}, 0 },
		{ "the card once the fighter has acted", Battle34166, { 0, true, false, 0 }, 0, {}, {}, 0 },
		{ "the card beside another player in a battle of his own", Battle34166, { 0, false, true, 1 }, 0, {},
		    { { "Battle forbidden", 2000 } }, 0 },
		{ "the card goes out", Battle34166, {}, 0, { { 23, 107, 4 } }, {}, 1 },
		{ "the medal in a kind of battle that forbids it", Medal34165, { 11, false, false, 0 }, 0, {},
		    { { "Battle forbidden", 2000 } }, 0 },
		{ "the medal beside another player in a battle of his own", Medal34165, { 0, false, true, 1 }, 0, {},
		    { { "Battle forbidden", 2000 } }, 0 },
		{ "the medal with the team leader down", Medal34165, { 0, false, false, 2 }, 0, {},
		    { { "Team leader is dead", 3000 } }, 0 },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(4, c.item, 1);
		w.windows.player.FightState = 1;
		// Scene flag 4 stops the card without a notice, so the empty lists are the expected result
		// there and not a gap.
		w.windows.player.SceneFlags = c.sceneFlags;
		w.windows.battleItems = c.field;
		w.form->UseCellItem(4);
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		// The turn ends along with the message. A refused card must leave it, or the fighter would
		// lose a turn for nothing.
		EXPECT_EQ(w.windows.battleItemTurnsEnded, c.turnsEnded) << c.what;
	}
}

TEST(UseRulesTest, OnlyTheStatusWindowsCellsUseItems)
{
	WindowWorld w;
	w.Hold(4, WoodSword, 1);
	TZello_ItemGridForm other;
	other.RefreshCells();
	// This grid shows the same sword in cell 4, yet using it there must do nothing; otherwise a
	// mirror window could trigger a use as well.
	other.UseCellItem(4);
	EXPECT_TRUE(w.host.sent.empty());
	w.form->UseCellItem(4);
	// The request slot is empty again once the use has finished, so it holds no stale slot for the
	// next one.
	EXPECT_EQ(w.form->UseRequestSlot, 0);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 11, 0 } }));
}

TEST(UseRulesTest, AScrollSendsTheSlotItIsUsedFrom)
{
	WindowWorld w;
	w.Hold(4, Scroll34519, 1);
	w.Hold(7, Scroll34519, 1);
	w.form->UseCellItem(7);
	w.form->UseCellItem(4);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 158, 3 }, { 23, 158, 3 } }));
	// The two messages are identical, so they cannot show which scroll was meant. The slots noted
	// while sending do, in the order of use: 7, then 4.
	EXPECT_EQ(w.windows.useSlotsAtSend, (std::vector<int> { 7, 4 }));
	EXPECT_EQ(w.form->UseSlot, 0);
	w.windows.player.InBattle = true;
	w.form->UseCellItem(4);
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Can't use here", 1000 } }));
}

// A scroll's bit in the player's scroll groups (34519: group 4, bit 1) refuses it; another
// scroll's bit does not.
TEST(UseRulesTest, AScrollAlreadyUsedIsRefused)
{
	WindowWorld w;
	w.Hold(4, Scroll34519, 1);
	// Bit 1 is set in a neighbouring group, so this use must still go out; a test of the bit
	// without its group would refuse it.
	w.windows.player.ScrollBits[3] = 1U << 1;
	w.form->UseCellItem(4);
	EXPECT_EQ(w.host.sent.size(), 1u);
	// Now the scroll's own group has the bit. The count of sent messages stays at 1, which shows
	// that the second use was stopped.
	w.windows.player.ScrollBits[4] = 1U << 1;
	w.form->UseCellItem(4);
	EXPECT_EQ(w.host.sent.size(), 1u);
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Scroll already used", 1000 } }));
}

// The travel stone's place and busy checks: the first that applies refuses, in this order.
TEST(UseRulesTest, TheTravelStoneRefusesWhereAndWhenItMayNotBeUsed)
{
	using Player = ItemWindowPlayer;
	// Most entries also set the condition of a later one, and the text of the earlier must win: a
	// team in battle reads "Cant use in team", not "Can't use here". Swapping two checks in the
	// code therefore changes a text here.
	const std::vector<std::pair<std::function<void(Player &)>, const char *>> refusals {
		{ [](Player &p) { p.InTeam = p.InBattle = true; }, "Cant use in team" },
		{ [](Player &p) { p.InBattle = p.InVehicle = true; }, "Can't use here" },
		{ [](Player &p) { p.InVehicle = p.HouseMap = true; }, "Can't use in vehicle" },
		{ [](Player &p) { p.MapNo = 11094; }, "Not available" },
		{ [](Player &p) { p.SpecialMapGroup = p.MinigameRunning = true; }, "Not available" },
		{ [](Player &p) { p.HouseMap = true; }, "Not available" },
		{ [](Player &p) { p.MinigameRunning = p.Fishing = true; }, "Can't use during game" },
		{ [](Player &p) { p.Fishing = p.StallOpen = true; }, "Can't use now" },
		{ [](Player &p) { p.Working = true; }, "Can't use now" },
		{ [](Player &p) { p.StallOpen = p.Collecting = true; }, "Stall is open" },
		{ [](Player &p) { p.Collecting = p.Mining = true; }, "Collecting, can't do" },
		{ [](Player &p) { p.Mining = p.EventRunning = true; }, "Unavailable" },
		{ [](Player &p) { p.EventRunning = true, p.SceneClass = 14; }, "Cant do during event" },
		{ [](Player &p) { p.SceneClass = 14; }, "Underwater not avail" },
	};
	for (const auto &[setUp, text] : refusals) {
		WindowWorld w;
		w.Hold(4, Travel34028, 1);
		setUp(w.windows.player);
		w.form->UseCellItem(4);
		EXPECT_TRUE(w.host.sent.empty()) << text;
		EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { text, 1500 } })) << text;
	}
	// With none of the conditions set the stone is sent, which shows that the refusals above came
	// from the state and not from the stone.
	WindowWorld w;
	w.Hold(4, Travel34028, 1);
	w.form->UseCellItem(4);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 75, 0 } }));
}

// A choice box asks again for the line chosen; its last line ends the dialogue unasked.
TEST(UseRulesTest, AChoiceBoxConfirmsTheChosenLineBeforeItSends)
{
	struct Case {
		std::uint16_t box;
		int line;
		const char *question; // nullptr: nothing asked
	} cases[] = {
		{ ChoiceBox30562, 0, "Get Power Potion?" },
		{ ChoiceBox30562, 2, nullptr },
		{ ChoiceBox30577, 4, "Get Fifth Gem?" },
		{ ChoiceBox30577, 5, nullptr },
		{ ChoiceBox34473, 0, "Choose ATK?" },
		{ ChoiceBox34473, 1, "Choose MATK?" },
		{ ChoiceBox34473, 2, nullptr },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(4, c.box, 1);
		w.form->UseCellItem(4);
		ASSERT_EQ(w.host.questions.size(), 1u) << c.box;
		w.windows.chosen(c.line);
		EXPECT_EQ(w.form->ChoiceIndex, c.line + 1) << c.box;
		// The closing line still sets ChoiceIndex but must not ask a second time, so the question
		// count stays at 1.
		if (c.question == nullptr) {
			EXPECT_EQ(w.host.questions.size(), 1u) << c.box << " line " << c.line;
			continue;
		}
		ASSERT_EQ(w.host.questions.size(), 2u) << c.box << " line " << c.line;
		EXPECT_EQ(w.host.questions[1], c.question);
		// Nothing may go out between choosing and confirming; the message belongs to the ok
		// callback below.
		EXPECT_TRUE(w.host.sent.empty());
		w.host.ok();
		EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 75, 0 } })) << c.question;
	}
}

TEST(UseRulesTest, TheMagnetAsksAndItsSecondLinePutsItOn)
{
	WindowWorld w;
	w.Hold(4, Magnet34021, 1);
	w.form->UseCellItem(4);
	ASSERT_EQ(w.host.questions.size(), 1u);
	// The part before the bar is the heading, and the lines behind it are separated by line
	// breaks.
	EXPECT_EQ(w.host.questions[0], "Select: |Use Magnet\nInstall Magnet");
	w.windows.chosen(1);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Unavailable", 1500 }));
}

// The right button on a placed portable house takes it back, unless the player stands in the
// own house or crafting runs there; on the vehicle driven it refuses a cell it may not stop on.
TEST(ActivateCellTest, PlacedHousesTheDrivenVehicleAndTheRunningWorkTool)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		std::function<void(ItemWindowPlayer &)> setUp;
		std::vector<HandOff> handed;
		std::vector<ShownText> notices;
	};
	// Both houses are placed, each in its own record. The item has to match the record for its
	// kind of house, which is why a battleship in the home's record does not count.
	const auto placed = [](ItemWindowPlayer &p) {
		p.Houses[0] = { 10001, Battleship36002 };
		p.Houses[1] = { 10001, Home36003 };
	};
	const std::vector<Case> cases {
		{ "a placed battleship goes back", Battleship36002, placed, { { ItemHandOff::CampTakeBack, 6, 0 } }, {} },
		{ "a home not placed stays", Home36003, [](ItemWindowPlayer &) {}, {}, {} },
		{ "a record of another item", Home36003, [](ItemWindowPlayer &p) { p.Houses[1] = { 10001, Battleship36002 }; },
		    {}, {} },
		{ "another class-27 item", Tent, placed, {}, {} },
		{ "inside the own house, cut to 26 characters", Home36003,
		    [&](ItemWindowPlayer &p) {
		        // The houses stay placed here, so being in the own house is what refuses. The case
		        // after this one leaves out HouseOwner and the house goes back.
		        placed(p);
		        p.HouseMap = p.HouseOwner = true;
		    },
		    {}, { { "Can't recover Portable Hom", 2000 } } },
		{ "in another player's house", Home36003,
		    [&](ItemWindowPlayer &p) {
		        placed(p);
		        p.HouseMap = true;
		    },
		    { { ItemHandOff::CampTakeBack, 6, 0 } }, {} },
		{ "crafting runs: the crafting question, no request", Home36003,
		    [&](ItemWindowPlayer &p) {
		        placed(p);
		        // An empty result is expected although the house is placed: the crafting value
		        // diverts the click before the take-back.
		        p.CraftingValue = 2;
		    },
		    {}, {} },
		{ "the driven vehicle on a blocked cell", Cart3601,
		    [](ItemWindowPlayer &p) {
		        p.InVehicle = true;
		        // The vehicle in the cell must be the one being driven; the kind of the cell under
		        // the player then decides, 3 refusing and 8 letting it through.
		        p.RiddenVehicle = Cart3601;
		        p.CellKindHere = 3;
		    },
		    {}, { { "Unable to stop here", 2000 } } },
		{ "the driven vehicle on a free cell goes to the vehicle manager", Cart3601,
		    [](ItemWindowPlayer &p) {
		        p.InVehicle = true;
		        p.RiddenVehicle = Cart3601;
		        p.CellKindHere = 8;
		    },
		    { { ItemHandOff::VehicleBoard, 6, Cart3601 } }, {} },
		{ "the rod of the running work stops it", Rod,
		    [](ItemWindowPlayer &p) {
		        p.Fishing = true;
		        // The work slot equals the clicked cell, 6. With 7 in the next case the same rod
		        // and the same fishing state do nothing.
		        p.WorkSlot = 6;
		    },
		    { { ItemHandOff::WorkToolStop, 6, 0 } }, {} },
		{ "a rod while another slot's tool works", Rod,
		    [](ItemWindowPlayer &p) {
		        p.Fishing = true;
		        p.WorkSlot = 7;
		    },
		    {}, {} },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(6, c.item, 1);
		// The two marks are set for each case, also where they play no part, so the differences
		// between cases come from the item and the player.
		w.lists.Bag(6).Deployed = 1;
		w.lists.SlotState(6).InTransport = 1;
		w.form->RefreshCells();
		c.setUp(w.windows.player);
		w.form->ActivateCell(6);
		std::vector<HandOff> handed;
		for (const HandOff &h : w.windows.handed)
			if (h.target != ItemHandOff::AutoPlayCell) handed.push_back(h);
		EXPECT_EQ(handed, c.handed) << c.what;
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
	}
}

// A portable house used from the grid: the refusals in their order, the cell right of and
// below the player taken, an action under way and a scene without houses among them; a
// house that may stand goes on to its ordinary use.
TEST(UseCellTest, PortableHousesNeedAFreeCellAndAScenePermittingThem)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		std::function<void(ItemWindowPlayer &)> setUp;
		std::vector<ShownText> notices;
	};
	// Several cases set two obstacles to fix the order: an open stall comes before a locked
	// action, mining before the taken cell, the cell before the scene, and the scene before being
	// indoors. Of the scene flags, 64 forbids houses; 2, 16 and 128 together do not contain it and
	// give no notice.
	const std::vector<Case> cases {
		{ "a stall open", Home36003, [](ItemWindowPlayer &p) { p.StallOpen = p.ActionLocked = true; },
		    { { "Close stall to use house", 1500 } } },
		{ "mining, with the name", Battleship36002,
		    [](ItemWindowPlayer &p) {
		        p.Mining = true;
		        p.CellKindHere = 2;
		    },
		    { { "Mining, can't use Battleship", 1500 } } },
		{ "an action under way", Home36003, [](ItemWindowPlayer &p) { p.ActionLocked = true; },
		    { { "Cant open house here", 1500 } } },
		{ "the cell beside taken", Battleship36002,
		    [](ItemWindowPlayer &p) {
		        p.CellKindHere = 1;
		        p.SceneFlags = 64;
		    },
		    { { "Cant open house here", 1500 } } },
		{ "a scene without houses", Home36003,
		    [](ItemWindowPlayer &p) {
		        p.SceneFlags = 64 | 2;
		        p.HouseMap = true;
		    },
		    { { "Can't use here", 1500 } } },
		{ "another scene rule", Home36003, [](ItemWindowPlayer &p) { p.SceneFlags = 2 | 16 | 128; }, {} },
		{ "indoors, cut to 26 characters", Home36003, [](ItemWindowPlayer &p) { p.HouseMap = true; },
		    { { "Cant use indoorPortable Ho", 1500 } } },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(6, c.item, 1);
		c.setUp(w.windows.player);
		w.form->UseCellItem(6);
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		EXPECT_TRUE(w.host.questions.empty()) << c.what;
		// The message list is checked for refusals only, because a house that may stand goes on to
		// its ordinary use, which may send something.
		if (!c.notices.empty()) EXPECT_TRUE(w.host.sent.empty()) << c.what;
	}
}

// The player's stat reduction asks for the stat and its confirmation, then sends 23/83 with
// the slot and the chosen line; a stat at its floor is refused.
TEST(StatItemTest, ThePlayersReductionAsksTheStatThenSends)
{
	WindowWorld w;
	w.Hold(4, StatReduce34089, 1);
	// Index 0 is unused: STR is 12, CON 5, INT 9, WIS 0 and AGI 7, in the order of the question's
	// lines. Line n therefore belongs to entry n + 1.
	w.windows.player.Attributes = { 0, 12, 5, 9, 0, 7 };
	w.form->UseCellItem(4);
	ASSERT_EQ(w.host.questions, (std::vector<std::string> { "Choose stat to reduce: | STR \n CON \n INT \n WIS \n AGI " }));
	EXPECT_EQ(w.things.UseSlot, 4);
	w.windows.chosen(3); // WIS, at 0
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Unable to forget", 1500 } }));
	// The same callback is called again with CON, which is 5 and so may lose a point. The refused
	// WIS must not have left anything behind that blocks it.
	w.windows.chosen(1);
	EXPECT_EQ(w.host.questions.back(), "Want to retrieve 1 status point?");
	EXPECT_TRUE(w.host.sent.empty());
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 83, 0 } }));
	EXPECT_EQ(w.form->ChoiceIndex, 2);
}

// The partner's reallocation: the stat to forget, checked against its trained and base
// parts, then the stat to raise, and the confirmation naming both before 23/85.
TEST(StatItemTest, ThePartnersReallocationChecksBothChoices)
{
	struct Case {
		const char *what;
		int level;
		int forget, add;
		std::vector<ShownText> notices;
		std::string confirmation; // empty: none asked
	};
	// Forget and add are line numbers from 0, and -1 means that no question is expected. The
	// notices tell the stages apart: some refuse the first choice, the others the second, when the
	// stat is the same or at its cap.
	const std::vector<Case> cases {
		{ "STR to INT", 25, 0, 2, {}, "Char: Pony\rForget: STR ( 40->39)\rIncrease: INT (20->21)\rSure to use it?" },
		{ "the same stat twice", 25, 1, 1, { { "Stat to reallocate is same", 1500 } }, "" },
		{ "a stat left at zero", 25, 4, 0, { { "Unable to forget", 1500 } }, "" },
		{ "INT trained down to half its base", 25, 2, 0, { { "Can't use base stat", 1500 } }, "" },
		{ "raising a stat at its cap", 25, 0, 3, { { "Choose ability to add", 2000 } }, "" },
		{ "below level 20 the item goes to the general use", 19, -1, -1, {}, "" },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(4, StatRealloc34137, 1);
		ShownCharacter pony;
		pony.IsPlayer = false;
		pony.IsPartner = true;
		pony.Name = "Pony";
		pony.Level = c.level;
		pony.NpcKnown = true;
		// Entries 1 to 5 are STR 40, CON 16, INT 20, WIS 601 and AGI 0. AGI has nothing to forget,
		// and WIS stands at its cap.
		pony.Attributes = { 0, 40, 16, 20, 601, 0 };
		pony.NpcBaseStats = { 0, 20, 30, 10, 10, 10 };
		pony.PetStats[7] = 90; // 9 of STR trained
		pony.PetStats[10] = 50; // 5 more
		// INT has 20 - 16 = 4 points that were not trained, below 5, half of its base of 10, so
		// none can be taken. STR keeps 40 - 9 - 5 = 26 against a half of 10.
		pony.PetStats[12] = 160; // 16 of INT's 20
		w.windows.partners[1] = pony;
		// The form must point at the partner that was just stored; the item acts on that one, and
		// UseTarget is expected to carry its number.
		w.form->PartnerNo = 1;
		w.form->UseCellItem(4);
		if (c.forget < 0) {
			EXPECT_TRUE(w.host.questions.empty()) << c.what;
			continue;
		}
		ASSERT_EQ(w.host.questions.size(), 1u) << c.what;
		EXPECT_EQ(w.host.questions[0], "Pick stat to forget| STR \n CON \n INT \n WIS \n AGI ") << c.what;
		EXPECT_EQ(w.things.UseTarget, 1) << c.what;
		w.windows.chosen(c.forget);
		// The second line is chosen only if the first led to a second question; after a refusal
		// the stored callback still belongs to the first.
		if (w.host.questions.size() == 2) w.windows.chosen(c.add);
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		if (c.confirmation.empty()) {
			// The last question must not be a confirmation, which would begin with "Char: ". rfind
			// with position 0 compares the start of the text alone.
			EXPECT_NE(w.host.questions.back().rfind("Char: ", 0), 0u) << c.what;
			continue;
		}
		EXPECT_EQ(w.host.questions.back(), c.confirmation) << c.what;
		w.host.ok();
		EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 85, 0 } })) << c.what;
		// Both choices are kept counted from 1 for the request: STR to INT gives 1 and 3.
		EXPECT_EQ(w.form->ChoiceIndex, c.forget + 1) << c.what;
		EXPECT_EQ(w.form->AddIndex, c.add + 1) << c.what;
	}
}

// The requests a box's question and a rename card send name the slot the item is used
// from, not the slot of the item used before.
TEST(UseRulesTest, TheBoxAndTheRenameCardSendTheirOwnSlot)
{
	WindowWorld w;
	w.Hold(4, SealedBox, 1);
	w.Hold(9, RenameCard, 1);
	// Slot 17 stands for the item used before. It holds nothing here, so a request that kept it
	// would fail the slot checks below.
	w.things.UseSlot = 17;
	w.form->UseCellItem(4);
	ASSERT_EQ(w.host.questions, (std::vector<std::string> { "Box contents are non-tradeable.\nOpen?" }));
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 15, 0 } }));
	EXPECT_EQ(w.things.UseSlot, 4);
	EXPECT_EQ(w.things.UseCount, 1);
	w.form->UseCellItem(9);
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 181, 0 }));
	// The card follows the box in the same world, so the slot has to change from 4 to 9 between
	// the two requests.
	EXPECT_EQ(w.things.UseSlot, 9);
}

} // namespace
} // namespace orvel::test
