// The status window's attribute points, its digit-font numbers, the quantity prompt's
// bounds and the small windows of the item-grid unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ItemWindowTestSupport.h"
#include "items/windows/Tuskel_BtnForm.h"
#include "support/InGameUiHooks.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

TEST(PointsTest, TheCapGrowsWithThePotentialLevel)
{
	struct Case {
		int potential, attribute, pending;
		bool sent;
	} cases[] {
		{ 0, 589, 1, true },
		{ 0, 590, 1, false },
		{ 10, 612, 1, true },
		{ 10, 613, 1, false },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.windows.player.FreePoints = 3;
		w.windows.player.PotentialLevel = c.potential;
		w.windows.player.Attributes[1] = c.attribute;
		for (int i = 0; i < c.pending; ++i)
			w.form->AddPendingPoint(1);
		w.form->ConfirmPoints();
		EXPECT_EQ(!w.host.sent.empty(), c.sent) << c.potential << " " << c.attribute;
		if (!c.sent) {
			EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "STR is maxed", 1500 } }));
			EXPECT_EQ(w.form->PendingPoints[1], c.pending); // the allocation stays under way
		}
	}
}

TEST(PointsTest, TheConfirmedAllocationSendsItsCodesAndPoints)
{
	WindowWorld w;
	w.windows.player.FreePoints = 5;
	w.form->AddPendingPoint(1);
	w.form->AddPendingPoint(5);
	w.form->AddPendingPoint(5);
	w.form->ConfirmPoints();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 8, 1, 0 } }));
	EXPECT_EQ(w.form->PointMessage, std::string("\x00\x02\x1C\x01\x00\x00\x00\x1E\x02\x00\x00\x00", 12));
	EXPECT_EQ(w.form->SavedFreePoints, 0);
	EXPECT_EQ(w.windows.player.FreePoints, 2);
	EXPECT_FALSE(w.form->PointOkButton->Visible);
}

TEST(PointsTest, ArrowsUpAndDownAndTheRefusalInBattle)
{
	WindowWorld w;
	w.windows.player.FreePoints = 5;
	for (int i = 0; i < 3; ++i)
		w.form->AddPendingPoint(2);
	EXPECT_EQ(w.windows.player.FreePoints, 2);
	EXPECT_EQ(w.form->PendingPoints[2], 3);
	EXPECT_EQ(w.form->SavedFreePoints, 5);
	EXPECT_TRUE(w.form->PointOkButton->Visible);
	w.form->RemovePendingPoint(3); // no points there: nothing changes
	EXPECT_EQ(w.windows.player.FreePoints, 2);
	w.windows.player.FightState = 1;
	w.form->ConfirmPoints();
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Can't be set in battle", 2000 } }));
	EXPECT_TRUE(w.host.sent.empty());
	for (int i = 0; i < 3; ++i)
		w.form->RemovePendingPoint(2);
	EXPECT_EQ(w.windows.player.FreePoints, 5);
	EXPECT_FALSE(w.form->PointOkButton->Visible);
	w.form->AddPendingPoint(4);
	w.form->Hide(); // hiding cancels the allocation
	EXPECT_EQ(w.windows.player.FreePoints, 5);
	EXPECT_EQ(w.form->PendingPoints[4], 0);
}

TEST(DigitFontTest, HpOfItsMaximumInBands)
{
	const std::vector<DigitGlyph> glyphs = ValueOfMaxGlyphs(1234, 5000, 124, 6);
	const std::vector<DigitGlyph> expected { { 1, 124 }, { 2, 130 }, { 3, 136 }, { 4, 142 }, { 11, 148 }, { 5, 154 },
		{ 0, 160 }, { 0, 166 }, { 0, 172 } };
	EXPECT_EQ(glyphs, expected);
}

TEST(CharacterStepTest, WithoutPartnersTheArrowsKeepThePlayer)
{
	WindowWorld w;
	w.form->ShowNextCharacter();
	EXPECT_EQ(w.form->PartnerNo, 0);
	w.form->ShowPreviousCharacter();
	EXPECT_EQ(w.form->PartnerNo, 0);
	w.form->ShowCharacter(3); // no such partner
	EXPECT_EQ(w.form->PartnerNo, 0);
}

// Stepping to another character first closes the windows of the tactics bags the shown one
// wears at slots 7..11.
TEST(CharacterStepTest, TheArrowsCloseTheShownCharactersTacticsBags)
{
	WindowWorld w;
	w.form->EquipIcons[8]->ItemId = 25155;
	w.form->EquipIcons[10]->ItemId = WoodSword;
	w.form->EquipIcons[12]->ItemId = 25154; // the ride slot holds no bag window
	w.form->ShowNextCharacter();
	w.form->ShowPreviousCharacter();
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::WornTacticsBagHide, 8, 0 },
	                                { ItemHandOff::WornTacticsBagHide, 8, 0 } }));
}

// Showing or hiding the window stops the main bar's status button calling for it.
TEST(CharacterStepTest, ShowAndHideStopTheStatusButtonsBlink)
{
	WindowWorld w;
	const auto stops = [&w] {
		return std::ranges::count(w.windows.handed, HandOff { ItemHandOff::StatusButtonBlinkStop, 0, 0 });
	};
	w.form->Show();
	EXPECT_EQ(stops(), 1);
	w.form->Hide();
	EXPECT_EQ(stops(), 2);
}

// The status window's own drops send the special slot number of the icon's place: its
// special icons stand at top 256, so an equip and a discard send 0, a take-off into a
// cell 9, and a drag from one special icon onto another swaps nothing.
TEST(CharacterStepTest, TheStatusWindowsSpecialIconsSendTheNumberOfTheirPlace)
{
	struct Case {
		const char *what;
		std::vector<SentMessage> sent;
		std::vector<int> numbers;
		std::vector<std::array<int, 4>> rids;
	};
	const auto drop = [](WindowWorld &w, const char *what) {
		THobra_EquipImage &special = *w.form->EquipIcons[9];
		const std::string_view c = what;
		if (c == "equip") return w.Drag(w.Cell(3), &special);
		special.ItemId = Amulet;
		if (c == "take off") return w.Drag(special, &w.Cell(5));
		if (c == "swap") return w.Drag(special, w.form->EquipIcons[10]);
		w.Drag(special, w.form->DiscardButton);
	};
	const Case cases[] {
		{ "equip", { { 23, 114, 0 } }, { 0 }, {} },
		{ "take off", { { 23, 112, 0 } }, { 9 }, {} },
		{ "swap", {}, {}, {} },
		{ "discard", {}, {}, { { 4, 9, 0, 0 } } },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		TEquip worn(9);
		worn.ItemId = Amulet;
		if (std::string_view(c.what) != "equip") w.equipHost.robotPart = &worn;
		w.windows.equip[9] = worn;
		w.Hold(3, Amulet, 1);
		std::vector<int> numbers;
		w.host.onSend = [&] { numbers.push_back(w.equip.SlotA); };
		w.form->BeginEquipDrag();
		drop(w, c.what);
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(numbers, c.numbers) << c.what;
		EXPECT_EQ(w.equipHost.rids, c.rids) << c.what;
	}
}

struct PromptCase {
	const char *what;
	std::uint8_t mode;
	int holder;
	std::string typed;
	std::string textAfter;
	bool wrong;
	std::vector<SentMessage> sent;
	std::vector<std::array<int, 4>> handed;
};

TEST(QuantityPromptTest, EachModeIsBoundedByItsOwnSourcesStack)
{
	const std::vector<PromptCase> cases {
		{ "dropping 60 of 50", 2, 0, "60", "50", true, {}, {} },
		{ "discarding 300 of 50 sends no wrapped byte", 17, 0, "300", "50", true, {}, {} },
		{ "recycling more than the bag slot holds", 8, 0, "51", "50", true, {}, {} },
		{ "recycling from the garage", 8, 1, "13", "12", true, {}, {} },
		{ "taking 13 out of a pack cell of 12", 12, 7, "13", "12", true, {}, {} },
		{ "taking 12 out of a pack cell of 12", 12, 7, "12", "12", false, {}, { { 12, 4, 7, 12 } } },
		{ "moving in the pack", 14, 7, "40", "12", true, {}, {} },
		{ "putting 20 of 50 into a pack cell", 13, 7, "20", "20", false, {}, { { 13, 4, 7, 20 } } },
		{ "the pack refuses more than the bag slot holds itself", 13, 7, "60", "60", false, {}, { { 13, 4, 7, 60 } } },
		{ "a count past 32 bits does not wrap round", 13, 7, "4294967297", "4294967297", false, {},
		    { { 13, 4, 7, 2147483647 } } },
		{ "0 closes without a request", 2, 0, "0", "0", false, {}, {} },
		{ "not a number", 1, 7, "", "50", true, {}, {} },
	};
	for (const PromptCase &c : cases) {
		WindowWorld w;
		w.Hold(4, RedHerb50, 50);
		w.windows.stores = { { 8, 12 }, { 12, 12 }, { 14, 12 } };
		w.prompt->OpenWithMode(c.mode, 4, c.holder);
		w.prompt->CountEdit->Text = c.typed;
		w.prompt->OkClick();
		EXPECT_EQ(w.prompt->CountEdit->Text, c.textAfter) << c.what;
		EXPECT_EQ(w.prompt->Visible, c.wrong) << c.what;
		EXPECT_EQ(!w.host.notices.empty() && w.host.notices.back() == (ShownText { "Wrong number", 1500 }), c.wrong)
		    << c.what;
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(w.windows.quantities, c.handed) << c.what;
	}
}

// A move between cells asks for the amount only for an item that is free and holds nothing.
TEST(QuantityPromptTest, AMoveRefusesALockedItemOrOneHoldingThings)
{
	struct Case {
		const char *what;
		bool stalled;
		std::uint16_t content;
		std::vector<ShownText> notices;
	};
	const Case cases[] {
		{ "a free item", false, 0, {} },
		{ "an item on the stall", true, 0, { { "Locked, can't use item", 2000 } } },
		{ "an item holding things", false, RedHerb50, { { "Put things away before deposit!", 2000 } } },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.Hold(4, RedHerb50, 50);
		w.lists.Bag(4).StallMark = c.stalled ? 1 : 0;
		w.lists.Bag(4).ContentItemId = c.content;
		w.prompt->OpenForMove(4, 7);
		EXPECT_EQ(w.prompt->Visible, c.notices.empty()) << c.what;
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
	}
}

TEST(QuantityPromptTest, ADiscardWithinTheStackGoesToTheItemModel)
{
	WindowWorld w;
	w.Hold(4, RedHerb50, 50);
	w.prompt->OpenForDiscard(4);
	EXPECT_EQ(w.prompt->CountEdit->Text, "50");
	w.prompt->CountEdit->Text = "20";
	w.prompt->OkClick();
	EXPECT_FALSE(w.prompt->Visible);
	EXPECT_EQ(w.things.PendingSlot, 4);
	EXPECT_EQ(w.things.PendingCount, 20);
}

TEST(QuantityPromptTest, TheArrowsStartFromAnEmptyBox)
{
	WindowWorld w;
	w.Hold(4, RedHerb50, 2);
	w.prompt->OpenForDrop(4);
	EXPECT_EQ(w.prompt->CountEdit->Text, "2");
	w.prompt->CountEdit->Text.clear();
	w.prompt->LessClick();
	EXPECT_EQ(w.prompt->CountEdit->Text, "1");
	w.prompt->CountEdit->Text.clear();
	w.prompt->MoreClick();
	EXPECT_EQ(w.prompt->CountEdit->Text, "0");
	w.prompt->MoreClick();
	w.prompt->MoreClick();
	w.prompt->MoreClick();
	EXPECT_EQ(w.prompt->CountEdit->Text, "2");
}

// In the stall purchase the box starts at one piece and its arrows move it; an entry sold
// only as a whole stack opens at its count and stays there.
TEST(QuantityPromptTest, AStallEntryOfOneStackAlwaysBuysItWhole)
{
	struct Case {
		const char *what;
		bool wholeStack;
		const char *opened, *afterLess, *emptiedThenLess;
	};
	for (const Case &c :
	    { Case { "sold by the piece", false, "1", "4", "1" }, { "sold whole", true, "5", "5", "5" } }) {
		WindowWorld w;
		w.windows.stores = { { 7, 5 } };
		if (c.wholeStack) w.windows.wholeStacks = { { 2, 5 } };
		w.prompt->OpenWithMode(7, 2, 1);
		EXPECT_EQ(w.prompt->CountEdit->Text, c.opened) << c.what;
		w.prompt->MaxClick();
		w.prompt->LessClick();
		EXPECT_EQ(w.prompt->CountEdit->Text, c.afterLess) << c.what;
		w.prompt->CountEdit->Text.clear();
		w.prompt->LessClick();
		EXPECT_EQ(w.prompt->CountEdit->Text, c.emptiedThenLess) << c.what;
	}
}

// The stall purchase and the points store hand on any amount within their own bound, whatever
// stack their source shows; past it the box keeps its text and nothing is said.
TEST(QuantityPromptTest, TheStallAndPointsModesKeepOnlyTheirOwnBounds)
{
	struct Case {
		const char *what;
		std::uint8_t mode;
		const char *typed;
		bool handed;
	};
	const Case cases[] {
		{ "buying more than the stall entry shows", 7, "45", true },
		{ "buying 51", 7, "51", false },
		{ "spending 255 points", 15, "255", true },
		{ "spending 256 points", 15, "256", false },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.windows.stores = { { 7, 30 }, { 15, 255 } };
		w.prompt->OpenWithMode(c.mode, 2, 1);
		w.prompt->CountEdit->Text = c.typed;
		w.prompt->OkClick();
		EXPECT_EQ(w.prompt->CountEdit->Text, c.typed) << c.what;
		EXPECT_EQ(w.prompt->Visible, !c.handed) << c.what;
		EXPECT_TRUE(w.host.notices.empty()) << c.what;
		std::vector<std::array<int, 4>> handed;
		if (c.handed) handed.push_back({ c.mode, 2, 1, std::atoi(c.typed) });
		EXPECT_EQ(w.windows.quantities, handed) << c.what;
	}
}

TEST(SmallWindowsTest, ARightClickOnARefillItemOpensTheStripUnlessTheSlotIsBusy)
{
	WindowWorld w;
	TTuskel_BtnForm strip;
	Tuskel_BtnForm = &strip;
	w.Hold(6, MemoryDrive34440, 1);
	w.windows.pointerX = 300;
	w.windows.pointerY = 200;
	w.lists.SlotState(6).BusyMarks[0] = 1;
	w.form->ActivateCell(6);
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Can't use locked", 1500 } }));
	EXPECT_FALSE(strip.Visible);
	w.lists.SlotState(6).BusyMarks[0] = 0;
	w.form->ActivateCell(6);
	EXPECT_TRUE(strip.Visible);
	EXPECT_EQ(strip.Mode, 2);
	Tuskel_BtnForm = nullptr;
}

TEST(SmallWindowsTest, TheMemoryDriveStripShowsTwoButtonsAboveThePointer)
{
	WindowWorld w;
	TTuskel_BtnForm strip;
	strip.Mode = 2;
	strip.ShowAt(300, 200);
	EXPECT_EQ(strip.ReplenishButton->Top, 155);
	EXPECT_EQ(strip.ShareButton->Top, 180);
	EXPECT_TRUE(strip.ShareButton->Visible);
	EXPECT_EQ(strip.CancelButton->Top, 205);
	strip.Mode = 1; // the bottle has no share button and its refill sits just above the pointer
	strip.ShowAt(300, 200);
	EXPECT_EQ(strip.ReplenishButton->Top, 180);
	EXPECT_FALSE(strip.ShareButton->Visible);
	for (const TJarvo_FixedButton *b : strip.Buttons()) { // each clicks on the press, not silently
		EXPECT_FALSE(b->ReleaseSound);
		EXPECT_NE(b->PressSound, 255);
	}
	TLorvi_PopHumanInfoForm popup;
	popup.Lines = { "a", "b" };
	popup.Show();
	popup.Hide();
	EXPECT_TRUE(popup.Lines.empty());
}

TEST(SmallWindowsTest, EachPaintWhileShownKeepsTheSummonWindowInFront)
{
	WindowWorld w;
	TJarvo_HInputDevice input;
	w.form->Visible = false;
	w.form->Paint(input);
	EXPECT_TRUE(w.windows.handed.empty());
	w.form->Visible = true;
	w.form->Paint(input);
	w.form->Paint(input);
	const HandOff front { ItemHandOff::SummonInFront, 0, 0 };
	std::vector<HandOff> summons;
	for (const HandOff &h : w.windows.handed)
		if (h.target == ItemHandOff::SummonInFront) summons.push_back(h);
	EXPECT_EQ(summons, (std::vector<HandOff> { front, front }));
}

TEST(SmallWindowsTest, TheExpressionButtonShowsWhenTheShownCharacterHasAPet)
{
	WindowWorld w;
	TJarvo_HInputDevice input;
	w.form->Visible = true;
	for (const bool pet : { false, true }) {
		w.windows.takes = pet;
		w.form->Paint(input);
		EXPECT_EQ(w.form->ExpressionButton->Visible, pet);
	}
	w.windows.handed.clear();
	w.form->ExpressionButton->OnMouseUp();
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::Emotion, 0, 0 } }));
	w.form->Page = 3;
	w.form->Paint(input);
	EXPECT_FALSE(w.form->ExpressionButton->Visible) << "the small page has none";
}

// Outside the game a hidden window rebuilds its cells only when the bag moved; in the game
// (or shown) every paint rebuilds them, as the item windows write them too.
TEST(SmallWindowsTest, AHiddenWindowOutsideTheGameRebuildsItsCellsWhenTheBagChanges)
{
	test::InGameUiHooks hooks;
	WindowWorld w;
	TJarvo_HInputDevice input;
	w.form->Visible = false;
	w.form->Paint(input);
	EXPECT_EQ(w.Cell(3).ItemId, 0);
	w.lists.Bag(3).AddItem(w.items.Table(), &w.host, 0, RedHerb50, 2, {});
	w.form->Paint(input);
	EXPECT_EQ(w.Cell(3).ItemId, RedHerb50) << "a new item";
	EXPECT_NE(w.form->ItemGrid.Cell(3).Anchor, 0);
	w.lists.SlotState(3).LockCode = 4;
	w.form->Paint(input);
	EXPECT_EQ(w.Cell(3).LockCode, 4) << "a slot state";
	w.form->ClearGrid();
	w.form->Paint(input);
	EXPECT_NE(w.form->ItemGrid.Cell(3).Anchor, 0) << "the emptied grid comes back";
	for (const bool inGame : { false, true }) {
		hooks.inGame = inGame;
		w.Cell(3).Count = 9; // written by someone else
		w.form->Paint(input);
		EXPECT_EQ(w.Cell(3).Count, inGame ? 2 : 9) << (inGame ? "in the game" : "outside the game");
	}
}

// A change of the bag, or of what was built from it, and cell 3's count and lock after it.
struct BagMove {
	const char *what;
	void (*change)(WindowWorld &);
	int count;
	std::uint8_t lock;
};

// In the game the frame step builds the cells, and the paint of the same frame builds them
// again only when the bag moved since; a paint with no step before it builds them always.
TEST(SmallWindowsTest, InTheGameThePaintAfterTheFrameStepBuildsTheCellsOnlyForAMovedBag)
{
	test::InGameUiHooks hooks;
	hooks.inGame = true;
	WindowWorld w;
	TJarvo_HInputDevice input;
	w.form->Visible = false;
	w.lists.Bag(3).AddItem(w.items.Table(), &w.host, 0, RedHerb50, 2, {});
	w.form->FrameStep();
	EXPECT_EQ(w.Cell(3).ItemId, RedHerb50);
	w.Cell(3).Count = 9; // a mark the cells' build would overwrite
	w.form->Paint(input);
	EXPECT_EQ(w.Cell(3).Count, 9) << "the step's cells serve the paint";
	w.form->Paint(input);
	EXPECT_EQ(w.Cell(3).Count, 2) << "a second paint without a step";
	for (const BagMove &m : {
	         BagMove { "an item count", [](WindowWorld &v) { v.lists.Bag(3).Count = 5; }, 5, 0 },
	         BagMove { "a slot state", [](WindowWorld &v) { v.lists.SlotState(3).LockCode = 4; }, 5, 4 },
	     }) {
		w.form->FrameStep();
		w.Cell(3).Count = 9;
		m.change(w);
		w.form->Paint(input);
		EXPECT_EQ(w.Cell(3).Count, m.count) << m.what;
		EXPECT_EQ(w.Cell(3).LockCode, m.lock) << m.what;
	}
	w.form->FrameStep();
	w.form->ClearGrid();
	w.form->Paint(input);
	EXPECT_NE(w.form->ItemGrid.Cell(3).Anchor, 0) << "a grid emptied after the step comes back";
}

// After any change of the bag, of its slot states, or a write by anyone else into a cell or
// the grid, the frame step leaves the cells as a fresh build would (it builds them every
// frame; a step that skips an unchanged bag must still pass this).
TEST(SmallWindowsTest, TheFrameStepBuildsTheCellsAgainForAnyChangeOfThemOrTheirBag)
{
	test::InGameUiHooks hooks;
	hooks.inGame = true;
	WindowWorld w;
	w.form->Visible = false;
	w.lists.Bag(3).AddItem(w.items.Table(), &w.host, 0, RedHerb50, 2, {});
	w.form->FrameStep();
	const std::string name = w.Cell(3).Hint;
	ASSERT_FALSE(name.empty());
	for (const BagMove &m : {
	         BagMove { "nothing", [](WindowWorld &) {}, 2, 0 },
	         BagMove { "a cell's count written", [](WindowWorld &v) { v.Cell(3).Count = 9; }, 2, 0 },
	         BagMove { "a cell's hint written", [](WindowWorld &v) { v.Cell(3).Hint = "x"; }, 2, 0 },
	         BagMove { "a cell's lock written", [](WindowWorld &v) { v.Cell(3).LockCode = 7; }, 2, 0 },
	         BagMove { "an empty cell written", [](WindowWorld &v) { v.Cell(4).ItemId = RedHerb50; }, 2, 0 },
	         BagMove { "the grid emptied", [](WindowWorld &v) { v.form->ItemGrid.Clear(); }, 2, 0 },
	         BagMove { "an item count", [](WindowWorld &v) { v.lists.Bag(3).Count = 5; }, 5, 0 },
	         BagMove { "a slot state", [](WindowWorld &v) { v.lists.SlotState(3).LockCode = 4; }, 5, 4 },
	     }) {
		m.change(w);
		w.form->FrameStep();
		EXPECT_EQ(w.Cell(3).Count, m.count) << m.what;
		EXPECT_EQ(w.Cell(3).LockCode, m.lock) << m.what;
		EXPECT_EQ(w.Cell(3).Hint, name) << m.what;
		EXPECT_EQ(w.Cell(4).ItemId, 0) << m.what;
		EXPECT_NE(w.form->ItemGrid.Cell(3).Anchor, 0) << m.what;
	}
}

// The class icon beside the name follows the player's career; a career without an icon
// hides it.
TEST(CharacterSheetTest, TheClassIconFollowsThePlayersCareer)
{
	WindowWorld w;
	w.windows.shown.Career = 8;
	w.form->Draw();
	EXPECT_TRUE(w.form->ClassIcon->Visible);
	EXPECT_EQ(w.form->ClassIcon->Hint, "Warrior");
	w.windows.shown.Career = 3;
	w.form->Draw();
	EXPECT_FALSE(w.form->ClassIcon->Visible);
}

// A pet's bond values add to its rows: STR two fields, the others one each, a tenth each.
TEST(CharacterSheetTest, APetsBondValuesAreItsStatBonus)
{
	ShownCharacter pet;
	pet.IsPlayer = false;
	pet.Pet = true;
	pet.PetStats[7] = 35;
	pet.PetStats[10] = 20;
	pet.PetStats[9] = 9;
	pet.PetStats[12] = 40;
	pet.PetStats[11] = 10;
	pet.PetStats[8] = 99;
	EXPECT_EQ((std::vector<int> { PetStatBonus(pet, 1), PetStatBonus(pet, 2), PetStatBonus(pet, 3),
	              PetStatBonus(pet, 4), PetStatBonus(pet, 5) }),
	    (std::vector<int> { 5, 0, 4, 1, 9 }));
	ShownCharacter partner = pet;
	partner.Pet = false;
	EXPECT_EQ(PetStatBonus(partner, 1), 0);
	// A second-list partner's care level replaces the bond bonus: STR whole, the others half.
	EXPECT_EQ(StatRowBonus(pet, 1), 5);
	pet.CareBonus = 7;
	EXPECT_EQ((std::vector<int> { StatRowBonus(pet, 1), StatRowBonus(pet, 2), StatRowBonus(pet, 5) }),
	    (std::vector<int> { 7, 3, 3 }));
	pet.CareBonus = 0;
	EXPECT_EQ(StatRowBonus(pet, 1), 0);
}

// The boxes over the figure: the player's "Char info", a partner's name and best weapon,
// the potential level below; a box past the screen's edges comes back onto it.
TEST(CharacterSheetTest, TheInformationBoxesOverTheFigure)
{
	ShownCharacter player;
	EXPECT_EQ(CharacterInfoBoxes(player, 0, 300, 200), (std::vector<InfoBox> { { 300, 177, 71, 23, "Char info" } }));
	player.Potential = 4;
	EXPECT_EQ(CharacterInfoBoxes(player, 0, 300, 200),
	    (std::vector<InfoBox> { { 300, 177, 71, 23, "Char info" }, { 300, 200, 71, 23, "Potent:4" } }));
	ShownCharacter pony;
	pony.IsPlayer = false;
	pony.Name = "Pony";
	pony.WeaponClass = 10;
	EXPECT_EQ(CharacterInfoBoxes(pony, 2, 300, 200),
	    (std::vector<InfoBox> { { 300, 154, 39, 23, "Pony" }, { 300, 177, 151, 23, "Best weapon:Other magic arms" } }));
	pony.WeaponClass = 3;
	EXPECT_EQ(CharacterInfoBoxes(pony, 2, 700, 20),
	    (std::vector<InfoBox> { { 700, 24, 39, 23, "Pony" }, { 679, -3 + 50, 119, 23, "Best weapon:Spear" } }));
	pony.WeaponClass = 0;
	EXPECT_EQ(CharacterInfoBoxes(pony, 2, -5, 200), (std::vector<InfoBox> { { 2, 177, 39, 23, "Pony" } }));
	// A partner standing as its NPC picture and transformed names its own kind in red
	// instead of its weapon; untransformed, the weapon stays.
	pony.WeaponClass = 3;
	pony.SpriteFigure = true;
	pony.NpcName = "Imp";
	EXPECT_EQ(CharacterInfoBoxes(pony, 2, 300, 200).at(1).Text, "Best weapon:Spear");
	pony.Transformed = true;
	EXPECT_EQ(CharacterInfoBoxes(pony, 2, 300, 200),
	    (std::vector<InfoBox> { { 300, 154, 39, 23, "Pony" }, { 300, 177, 71, 23, "Type:Imp", 0x0000FF } }));
}

// The figure under the pointer: a click while a hot-key item waits gives it to the figure;
// a double click asks the riding robot's part off when the bag has room for it.
TEST(CharacterSheetTest, TheFigureTakesTheHotKeyItemAndTheRobotsPart)
{
	WindowWorld w;
	w.form->FigureHovered = true;
	w.form->Click();
	EXPECT_TRUE(w.windows.handed.empty());
	w.windows.player.CursorKind = 15;
	w.form->Click();
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::FigureHotKey, 0, 0 } }));
	w.form->FigureHovered = false;
	w.form->Click();
	EXPECT_EQ(w.windows.handed.size(), 1u);

	w.form->FigureHovered = true;
	w.windows.player.RidingRobot = true;
	w.form->DblClick();
	EXPECT_TRUE(w.host.sent.empty()); // slot 12 holds nothing
	w.windows.equip[12].ItemId = WoodSword;
	w.form->RefreshEquipIcons();
	w.form->DblClick();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 15, 18, 0 } }));
	w.windows.player.RidingRobot = false;
	w.form->DblClick();
	EXPECT_EQ(w.host.sent.size(), 1u);
}

// A robot part put on: the icon of its position takes the picture; riding the robot, the
// player asks the ride again (15/17). Positions outside 10..22 do nothing.
TEST(CharacterSheetTest, APutOnRobotPartSetsItsIconAndRenewsTheRide)
{
	WindowWorld w;
	w.form->SetEquipIconPicture(22, 7);
	EXPECT_EQ(w.form->EquipIcons[12]->PicIndex, 7);
	EXPECT_TRUE(w.host.sent.empty());
	w.windows.player.RidingRobot = true;
	w.form->SetEquipIconPicture(14, 9);
	EXPECT_EQ(w.form->EquipIcons[4]->PicIndex, 9);
	w.form->SetEquipIconPicture(0, 9);
	w.form->SetEquipIconPicture(23, 9);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 15, 17, 0 } }));
}

// Shown, the window takes the character of the status information window out of a
// battle, and in one the fighter whose command is chosen; without one it stays.
TEST(CharacterSheetTest, ShowingTakesTheCharacterInView)
{
	WindowWorld w;
	ShownCharacter pony;
	pony.IsPlayer = false;
	w.windows.partners[2] = pony;
	w.windows.player.InfoWindowPartnerNo = 2;
	w.form->Show();
	EXPECT_EQ(w.form->PartnerNo, 2);
	w.form->Hide();
	w.windows.player.InfoWindowPartnerNo = 0;
	w.form->Show();
	EXPECT_EQ(w.form->PartnerNo, 0);
	w.form->Hide();

	w.windows.player.FightState = 1;
	w.windows.player.CommandingPartnerNo = 2;
	w.form->Show();
	EXPECT_EQ(w.form->BattlePartnerNo, 2);
	w.form->Hide();
	w.windows.player.CommandingPartnerNo = -1;
	w.form->Show();
	EXPECT_EQ(w.form->BattlePartnerNo, 2);
	w.form->Hide();
	w.windows.player.CommandingPartnerNo = 0;
	w.form->Show();
	EXPECT_EQ(w.form->BattlePartnerNo, 0);
}

// The express button sends the shown partner as courier once it lives and the player is
// level 10 and online long enough.
TEST(CharacterSheetTest, TheExpressButtonChecksThePartnerAndThePlayer)
{
	struct Case {
		const char *what;
		int lives, level;
		bool online;
		std::int32_t battlePartner;
		std::vector<ShownText> notices;
		bool handed;
	};
	const std::vector<Case> cases {
		{ "a dead partner", 0, 20, true, 12001, { { "Dead partner can't express", 1200 } }, false },
		{ "below level 10", 1, 9, true, 0, { { "Have to be LV10 to open!", 2000 } }, false },
		{ "not online long enough", 1, 20, false, 0, { { "Blocked. Online time not enough", 2000 } }, false },
		{ "the partner fighting beside the player", 1, 20, true, 12001, { { "Partner in battle", 1200 } }, false },
		{ "sent while another partner fights", 1, 20, true, 12002, {}, true },
		{ "sent", 1, 20, true, 0, {}, true },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		ShownCharacter pony;
		pony.IsPlayer = false;
		pony.Id = 12001;
		pony.Lives = c.lives;
		w.windows.partners[3] = pony;
		w.windows.player.Level = c.level;
		w.windows.player.OnlineTime = c.online;
		w.windows.player.BattlePartnerId = c.battlePartner;
		w.form->PartnerNo = 3;
		w.form->ExpressPartner();
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		const std::vector<HandOff> sent { { ItemHandOff::Express, 3, 1 } };
		EXPECT_EQ(w.windows.handed, c.handed ? sent : std::vector<HandOff> {}) << c.what;
	}
}

// The level, the rank icon with its value and the rank title follow the shown character;
// the small page draws none of them.
TEST(CharacterSheetTest, TheLevelAndRankStandBesideTheName)
{
	WindowWorld w;
	w.windows.shown.Level = 10;
	w.windows.shown.Rank = 5;
	w.windows.shown.RankValue = 1234;
	w.form->Draw();
	const std::int32_t x = w.form->Left, y = w.form->Top;
	EXPECT_EQ(w.windows.drawn,
	    (std::vector<FakeWindowHost::Drawn> { { "level", 10, x + 52, y + 52 }, { "rank 1234", 5, x + 175, y + 49 },
	        { "figures", 0, x, y } }));
	EXPECT_EQ(RankTitle(5), "Sergeant");
	EXPECT_EQ(RankTitle(11), "Colonel");
	EXPECT_EQ(RankTitle(0), "");
	EXPECT_EQ(RankTitle(12), "");
	w.windows.drawn.clear();
	w.form->Page = 3;
	w.form->Draw();
	EXPECT_TRUE(w.windows.drawn.empty());
}

// The express button stands for a courier NPC in its plain form on the big pages; the
// extra slot's icon inside the figure only while that slot is empty.
TEST(CharacterSheetTest, TheExpressButtonAndTheExtraSlotFollowTheShownCharacter)
{
	struct Case {
		const char *what;
		bool courier, plain, transformed;
		std::uint8_t page;
		bool shown;
	} cases[] {
		{ "a courier", true, true, false, 0, true },
		{ "another NPC", false, true, false, 0, false },
		{ "in another form", true, false, false, 0, false },
		{ "transformed", true, true, true, 1, false },
		{ "the small page", true, true, false, 3, false },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		w.windows.shown.CourierNpc = c.courier;
		w.windows.shown.PlainForm = c.plain;
		w.windows.shown.Transformed = c.transformed;
		w.form->Page = c.page;
		w.form->Draw();
		EXPECT_EQ(w.form->ExpressButton->Visible, c.shown) << c.what;
	}
	WindowWorld w;
	w.form->Draw();
	EXPECT_TRUE(w.form->EquipIcons[12]->Visible);
	EXPECT_EQ(w.form->EquipIcons[12]->Left, 87);
	w.windows.equip[12].ItemId = WoodSword;
	w.form->Draw();
	EXPECT_FALSE(w.form->EquipIcons[12]->Visible);
	EXPECT_EQ(w.form->EquipIcons[12]->Left, 117);
	EXPECT_EQ(w.form->EquipIcons[12]->Top, 126);
}

// The figure's own drawing tells whether the pointer lies on it, for the clicks and the
// information box; the small page draws no figure and none is under the pointer.
TEST(CharacterSheetTest, TheFigureReportsThePointerOnIt)
{
	WindowWorld w;
	ShownCharacter pony;
	pony.IsPlayer = false;
	w.windows.partners[2] = pony;
	w.form->PartnerNo = 2;
	w.windows.figureUnderPointer = true;
	w.form->Draw();
	EXPECT_TRUE(w.form->FigureHovered);
	EXPECT_EQ(w.windows.drawn.back(), (FakeWindowHost::Drawn { "figures", 2, w.form->Left, w.form->Top }));
	w.windows.figureUnderPointer = false;
	w.form->Draw();
	EXPECT_FALSE(w.form->FigureHovered);
	w.windows.figureUnderPointer = true;
	w.form->Draw();
	w.windows.drawn.clear();
	w.form->Page = 3;
	w.form->Draw();
	EXPECT_FALSE(w.form->FigureHovered);
	EXPECT_TRUE(w.windows.drawn.empty());
}

// The bars name their value of its maximum and the labels beside them their row; the box
// stands above the pointer, centred on it.
TEST(CharacterSheetTest, TheBarsAndRowLabelsHaveTips)
{
	ShownCharacter ch;
	ch.Hp = 1234;
	ch.MaxHp = 5000;
	ch.Sp = 30;
	ch.MaxSp = 40;
	ch.ExpReached = 70;
	ch.ExpNeed = 900;
	ch.Power = 150;
	struct Case {
		std::int32_t px, py;
		std::optional<std::string> text;
	} cases[] {
		{ 143, 297, "HP: 1234/5000" },
		{ 220, 303, "HP: 1234/5000" }, // the bar's last pixel
		{ 221, 297, std::nullopt },
		{ 143, 304, std::nullopt },
		{ 150, 311, "SP: 30/40" },
		{ 150, 325, "Exp: 70/900" },
		{ 150, 339, "Pow: 150/200" },
		{ 121, 297, "HP" },
		{ 140, 311, "Matk" },
		{ 121, 325, "EXP" },
		{ 121, 339, "Hate" },
		{ 121, 306, std::nullopt },
	};
	for (const Case &c : cases) {
		const std::optional<InfoBox> tip = StatusTip(ch, 100, 0, c.px, c.py);
		EXPECT_EQ(tip.has_value(), c.text.has_value()) << c.px << "," << c.py;
		if (tip && c.text) {
			EXPECT_EQ(tip->Text, *c.text);
		}
	}
	EXPECT_EQ(PointerTip("HP", 300, 200), (InfoBox { 291, 177, 23, 17, "HP" }));
}

// The hint areas of the slots and rows, at the window's place: the labels they name, their
// right and bottom edges outside, none between them and none on the small page.
TEST(CharacterSheetTest, TheSlotAndRowHintAreasNameTheirLabels)
{
	WindowWorld w;
	TJarvo_EquipForm2 &form = *w.form;
	form.SetPosition(100, 50);
	form.LayoutHintRects();
	struct Case {
		std::int32_t x, y; // relative to the window
		std::string_view label; // empty: no area
	} cases[] {
		{ 18, 109, "Head" },
		{ 50, 149, "Head" },
		{ 51, 109, "" },
		{ 18, 150, "" },
		{ 18, 158, "Hand" },
		{ 18, 207, "Shoe" },
		{ 161, 109, "Back" },
		{ 161, 158, "Arm" },
		{ 193, 247, "Body" },
		{ 95, 373, "STR" },
		{ 127, 385 + 56, "AGI" },
		{ 22, 373, "Attack" },
		{ 22, 373 + 14 * 4, "Speed" },
		{ 18, 253, "Special1" },
		{ 162, 287, "Special5" },
		{ 162, 288, "" },
	};
	for (const Case &c : cases) {
		const int i = form.HitTestHintRects(100 + c.x, 50 + c.y);
		EXPECT_EQ(i < 0 ? std::string_view {} : kEquipHintLabels[static_cast<std::size_t>(i)], c.label)
		    << c.x << "," << c.y;
	}
	form.Page = 3;
	EXPECT_EQ(form.HitTestHintRects(100 + 18, 50 + 109), -1);
}

// The forging button shows the potential and equipment tabs; each tab opens its window
// and swaps them back. The potential window is refused on the inter-server link.
TEST(CharacterSheetTest, TheForgeTabsOpenTheirWindows)
{
	WindowWorld w;
	ShownCharacter pony;
	pony.IsPlayer = false;
	w.windows.partners[2] = pony;
	w.form->PartnerNo = 2;
	EXPECT_FALSE(w.form->PotentialButton->Visible);
	w.form->EnhanceButton->OnMouseUp();
	EXPECT_TRUE(w.form->PotentialButton->Visible);
	EXPECT_TRUE(w.form->EquipTabButton->Visible);
	w.windows.player.InterServer = true;
	w.form->PotentialButton->OnMouseUp();
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Doesn't work on Interserver", 3000 } }));
	EXPECT_TRUE(w.windows.handed.empty());
	EXPECT_TRUE(w.form->PotentialButton->Visible);
	w.windows.player.InterServer = false;
	w.form->PotentialButton->OnMouseUp();
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::PotentialFor, 2, 0 } }));
	EXPECT_FALSE(w.form->PotentialButton->Visible);
	EXPECT_FALSE(w.form->EquipTabButton->Visible);
	w.windows.handed.clear();
	w.form->EquipTabButton->OnMouseUp();
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::EnhanceTab, 0, 0 } }));
	EXPECT_TRUE(w.form->PotentialButton->Visible);
}

// The riding-pet EXP button stands for a partner that may take the EXP, on the big pages,
// out of a battle; it opens the conversion for the partner shown.
TEST(CharacterSheetTest, TheRideExpButtonNeedsAPartnerThatTakesTheExp)
{
	struct Case {
		const char *what;
		bool convertible;
		std::uint8_t page, fight;
		int partnerNo;
		bool shown;
	} cases[] {
		{ "a partner that takes it", true, 0, 0, 2, true },
		{ "while spectating", true, 1, 4, 2, true },
		{ "the player", true, 0, 0, 0, false },
		{ "a partner that does not", false, 0, 0, 2, false },
		{ "the small page", true, 3, 0, 2, false },
		{ "in a battle", true, 0, 1, 2, false },
	};
	for (const Case &c : cases) {
		WindowWorld w;
		ShownCharacter pony;
		pony.IsPlayer = false;
		pony.IsPartner = true;
		pony.ExpConvertible = c.convertible;
		w.windows.partners[2] = pony;
		w.form->PartnerNo = static_cast<std::uint8_t>(c.partnerNo);
		w.form->BattlePartnerNo = static_cast<std::uint8_t>(c.partnerNo);
		w.form->Page = c.page;
		w.windows.player.FightState = c.fight;
		w.form->RefreshSideWidgets();
		EXPECT_EQ(w.form->RideExpButton->Visible, c.shown) << c.what;
	}
	WindowWorld w;
	w.form->PartnerNo = 2;
	w.form->RideExpButton->OnMouseUp();
	EXPECT_EQ(w.windows.handed, (std::vector<HandOff> { { ItemHandOff::RideExpConvert, 2, 0 } }));
}

// The pointer on a pet's value beside its lives shows its six values, each with a gauge,
// the last two below a gap; other characters show none.
TEST(CharacterSheetTest, APetsValuesOpenOverItsLives)
{
	WindowWorld w;
	TJarvo_HInputDevice input;
	ShownCharacter pet;
	pet.IsPlayer = false;
	pet.IsPartner = true;
	pet.Pet = true;
	for (std::size_t i = 1; i <= 6; ++i)
		pet.PetStats[i] = static_cast<int>(10 * i);
	w.windows.partners[2] = pet;
	w.form->PartnerNo = 2;
	w.form->Visible = true;
	const std::int32_t x = w.form->Left, y = w.form->Top;
	const auto gauges = [&] {
		std::vector<FakeWindowHost::Drawn> seen;
		for (const FakeWindowHost::Drawn &d : w.windows.drawn)
			if (d.what == "gauge") seen.push_back(d);
		w.windows.drawn.clear();
		return seen;
	};
	w.windows.pointerX = x + 137;
	w.windows.pointerY = y + 345;
	w.form->Paint(input);
	EXPECT_TRUE(gauges().empty());
	w.windows.pointerX = x + 140;
	w.form->Paint(input);
	std::vector<FakeWindowHost::Drawn> expected;
	for (const auto &[value, top] : { std::pair { 10, 281 }, { 20, 299 }, { 30, 317 }, { 40, 335 }, { 50, 383 }, { 60, 401 } })
		expected.push_back({ "gauge", value, x + 235, y + top + 7 });
	EXPECT_EQ(gauges(), expected);
	pet.Pet = false;
	w.windows.partners[2] = pet;
	w.form->Paint(input);
	EXPECT_TRUE(gauges().empty());
}

} // namespace
} // namespace orvel::test
