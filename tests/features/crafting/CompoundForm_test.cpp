// The compounding window: placing by insert class and the additive rules, the Mix rules and
// the 23/14 bodies, the result channels and flights on the fake clock, and the options.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "CraftingTestKit.h"
#include "features/crafting/CompoundForm.h"
#include "features/crafting/CompoundHost.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "support/NeutralLightHost.h"
#include "world/LightHost.h"
#include "world/Kestu_Light.h"

namespace orvel {
namespace {

using namespace test;

// Drives the compounding window through a world of fakes and checks what comes out: bag locks,
// notices, the request bodies and the cells hidden in the equipment window. A test puts items in
// bag slots, places them by click or by a direct call, then mixes, feeds in a reply body or moves
// the fake clock forward frame by frame. The window reaches its surroundings through global
// pointers, so one world must be gone before the next is built. The ids below choose fixture
// records whose classes, flags and words send an item down one branch of the placing or mixing
// rules.
enum CompoundItem : std::uint16_t {
	Book = 1601, // sub-kind 141, grade 1
	DustA = 1602, // sort word 30
	DustB = 1603, // sort word 10
	DustC = 1605, // sort word 20
	Sword = 1610, // kind 3
	Helmet = 1611, // kind 1
	Cape = 1612, // kind 6
	Gun = 1613, // class 11
	CompoundGem = 1620, // class 52
	WeaponGem = 1621, // class 54
	Relic = 1622, // flag word 24: refused with the limiting additive
	Big = 1630, // two cells across: insert class 2
	CompoundCrate = 1631, // class 39: insert class 3
	Plain = 1632, // no skill word: insert class 4
	Flagged = 1633, // flag 4: insert class 1
	JobCape = 1634, // sub-kind 142, kind 6
	Fixer = 34554, // the limiting additive
	Catalyst = 34216,
	Free = 10001, // what the free-cell test looks for
};

// Builds the item table behind the tests. Records made by the lambda carry a skill word of 1,
// while those from plain CraftRecord calls keep the fixture's value, which is what makes Plain
// fail with "Can't compound with 0".
class CompoundItems : public ItemTableFixture {
public:
	CompoundItems()
	{
		auto material = [](std::uint16_t id, const char *name, std::uint8_t cls, std::uint8_t kind) {
			rItemRec r = CraftRecord(id, name, cls, kind);
			r.SkillWord = 1;
			return r;
		};
		std::vector<rItemRec> records { material(Book, "Book", 3, 9), material(DustA, "DustA", 3, 9),
			material(DustB, "DustB", 3, 9), material(DustC, "DustC", 3, 9), material(Sword, "Sword", 1, 3),
			material(Helmet, "Helmet", 1, 1), material(Cape, "Cape", 1, 6), material(Gun, "Gun", 11, 3),
			material(CompoundGem, "Gem", 52, 9), material(WeaponGem, "WGem", 54, 9), material(Relic, "Relic", 1, 3),
			material(Big, "Big", 3, 9), CraftRecord(CompoundCrate, "Crate", 39, 9), CraftRecord(Plain, "Plain", 3, 9),
			material(Flagged, "Flagged", 3, 9), material(JobCape, "JobCape", 1, 6), CraftRecord(Fixer, "Fixer", 3, 9),
			CraftRecord(Catalyst, "Catalyst", 3, 9), CraftRecord(Free, "Free", 3, 9) };
		// Traits are matched by id, not by position, so records can be reordered or added in the
		// list above without shifting a flag onto the wrong item.
		for (rItemRec &r : records) {
			if (r.Id == Book) r.SubKind = 141, r.Grade = 1;
			if (r.Id == DustA) r.MaterialWord = 30;
			if (r.Id == DustB) r.MaterialWord = 10;
			if (r.Id == DustC) r.MaterialWord = 20;
			if (r.Id == Relic) r.Flags = 24;
			// Two cells across is the sole difference from a placeable material such as DustA, so
			// the "big items" refusal can come from nothing else.
			if (r.Id == Big) r.BagCellsAcross = 2;
			if (r.Id == Flagged) r.Flags = 4;
			if (r.Id == JobCape) r.SubKind = 142;
		}
		Write(records);
	}
};

// Adds the compounding host, a fake clock and the two real forms to the shared crafting world. The
// base constructor has already bound the item lists and window context when this constructor runs,
// and the base destructor clears them after this one has finished.
struct CompoundWorld : CraftWorldOf<CompoundItems> {
	FakeCompoundHost compound;
	platform::FakeClock clock { 1000 };
	NeutralLightHost lightHost;
	std::unique_ptr<TJarvo_EquipForm2> equipForm;
	std::unique_ptr<TZello_CompoundForm> form;
	std::vector<std::string> requests; // the 23/14 bodies as they went out

	CompoundWorld()
	{
		// The clock and both hosts are installed before any form is constructed, so code in the
		// form constructors already meets the fakes.
		platform::SetClock(&clock);
		SetLightHost(&lightHost);
		SetCompoundHost(&compound);
		equipForm = std::make_unique<TJarvo_EquipForm2>();
		// The global must point at the equipment window before results arrive, because the tests
		// expect the compounding form to hide and show that window's cells.
		Jarvo_EquipForm2 = equipForm.get();
		form = std::make_unique<TZello_CompoundForm>();
		// The window host calls onSend before it records the send, so Request is copied while it
		// still holds the body of this very send.
		windows.onSend = [this] { requests.push_back(form->Request); };
	}
	~CompoundWorld()
	{
		// Teardown runs backwards: the compounding form goes first, while the equipment window,
		// hosts and clock still exist. The globals are cleared here because the objects they point
		// at are members, destroyed right after this body ends.
		form.reset();
		Jarvo_EquipForm2 = nullptr;
		equipForm.reset();
		SetCompoundHost(nullptr);
		SetLightHost(nullptr);
		platform::SetClock(nullptr);
	}
	// Hides the base class's Hold, whose fourth argument is wear; here it is the id of a gem
	// already set in the item. The equipment cells are refreshed so that the window shows the new
	// bag content.
	void Hold(int slot, std::uint16_t id, int count = 1, std::uint16_t gem = 0)
	{
		TItemInstance fields;
		fields.SocketItemId = gem;
		HoldWith(slot, id, fields, count);
		equipForm->RefreshCells();
	}
	// A full click in two halves: CellChanged is the press and SelectItemForUse the release. The
	// form places an item when both name the same cell, so tests of a mismatch call the halves
	// themselves.
	void Click(int cell)
	{
		equipForm->RefreshCells();
		form->CellChanged(cell);
		form->SelectItemForUse(cell);
	}
	// Bag slot held by material place k, counted from 1; 0 means the place is empty. Place 1 is
	// the main material.
	int MaterialSlot(int k) const { return form->Materials[static_cast<std::size_t>(k)]->SlotNo; }
	bool EquipCellShown(int cell) const { return equipForm->Cells[static_cast<std::size_t>(cell)]->Visible; }
	// Time moves before each Draw, so n frames cover n * ms of fake time: 20 frames of 30 ms make
	// 600 ms. Animations advance in Draw, which is why one big jump of the clock would not be the
	// same test.
	void Frames(int n, std::uint32_t ms = 30)
	{
		for (int i = 0; i < n; ++i) {
			clock.Advance(ms);
			form->Draw();
		}
	}
	// Plays a server reply. The first byte goes to the reader as the kind and the rest, from the
	// sub code on, as its data. The reader views the string without owning it, so body has to stay
	// alive until the handler returns.
	void Receive(std::string body)
	{
		net::BodyReader reader(body[0], std::string_view(body).substr(1));
		// Sub code 13 is a compounding result; the other body used here, 77, reports an inserted
		// gem.
		if (body[1] == 13) form->HandleCompoundResult(reader);
		else form->HandleGemInserted(reader);
	}
};

// Expected refusal text, with the refused item named before the additive. Text is kept as raw
// double-byte characters; a letter a-f or a digit straight after a \x escape would be read as part
// of it, here '#' ends the escape.
std::string Big5Refusal(const char *name)
{
	return std::string("#r") + name + "/#r\xA4\xA3\xA5\x69\xA5\x48\xB7\x66\xB0\x74#rFixer/#r\xA8\xCF\xA5\xCE";
}

TEST(CompoundPlacing, ByInsertClass)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		const char *notice;
		bool placed;
	} cases[] = {
		{ "a material", DustA, "", true },
		{ "two cells across", Big, "Can't combine big items", false },
		{ "class 39", CompoundCrate, "Wrong item to compound", false },
		{ "no compounding word", Plain, "Can't compound with 0", false },
		{ "flag 4", Flagged, "Can't compound", false },
	};
	for (const Case &c : cases) {
		// A new world per case, so an empty LastNotice proves that this item raised no notice.
		CompoundWorld w;
		w.Hold(4, c.item);
		w.Click(4);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		EXPECT_EQ(w.MaterialSlot(1), c.placed ? 4 : 0) << c.what;
		// Placing must also lock the bag cell with code 1, and a refusal must leave it at 0, or
		// the item would stay blocked elsewhere.
		EXPECT_EQ(w.Lock(4), c.placed ? 1 : 0) << c.what;
	}
}

TEST(CompoundPlacing, ARefusedLockAFullWindowAndAReleaseOnAnotherCell)
{
	CompoundWorld w;
	for (int slot = 1; slot <= 5; ++slot)
		w.Hold(slot, DustA);
	for (int slot = 1; slot <= 4; ++slot)
		w.Click(slot);
	EXPECT_EQ((std::vector<int> { w.MaterialSlot(1), w.MaterialSlot(2), w.MaterialSlot(3) }), (std::vector<int> { 1, 2, 3 }));
	EXPECT_EQ(w.Lock(4), 0); // the fourth changes nothing
	// Cell 1 is already locked by the window itself, so a second click is answered with a notice
	// instead of placing the item twice.
	w.Click(1);
	EXPECT_EQ(w.LastNotice(), "Item selected for compounding");
	// A release on a cell other than the one pressed places nothing.
	w.form->ClearMaterial(3);
	// Place 3 has just been emptied, so the release on cell 5 fails because it differs from the
	// pressed cell 4, not because the window is full.
	w.form->CellChanged(4);
	w.form->SelectItemForUse(5);
	EXPECT_EQ(w.MaterialSlot(3), 0);
}

TEST(CompoundPlacing, AStackAsksForTheQuantityAndOkPlacesIt)
{
	CompoundWorld w;
	w.Hold(6, DustA, 3);
	w.Click(6);
	ASSERT_TRUE(w.form->CountMenu->Visible);
	// With more than one piece in the cell the click merely opens the question; nothing is placed
	// until OK.
	EXPECT_EQ(w.MaterialSlot(1), 0);
	w.form->CountMenu->MaxClick();
	EXPECT_EQ(w.form->CountMenu->Quantity(), 3);
	// The slider's thumb follows the buttons: at the track's end for the whole stack.
	const TJarvo_ScrollButton &slider = *w.form->CountMenu->CountSlider;
	EXPECT_EQ(slider.ThumbPos, slider.Width - slider.ThumbLength);
	// Three pieces less one gives 2, which puts the thumb strictly between both ends and is the
	// count placed by OK below.
	w.form->CountMenu->DecClick();
	EXPECT_GT(slider.ThumbPos, 0);
	EXPECT_LT(slider.ThumbPos, slider.Width - slider.ThumbLength);
	w.form->CountMenu->OkClick();
	EXPECT_EQ(w.MaterialSlot(1), 6);
	EXPECT_EQ(w.form->PlacedCountOfSlot(6), 2);
	EXPECT_FALSE(w.form->CountMenu->Visible);
	// A stack that shrank below the quantity while asking places nothing.
	w.form->ClearMaterials();
	w.Click(6);
	w.form->CountMenu->MaxClick();
	// The quantity asked for is still 3 while the bag now holds 2. OK has to compare with the
	// current stack, since it can change while the menu is open.
	w.lists.Bag(6).Count = 2;
	w.form->CountMenu->OkClick();
	EXPECT_EQ(w.MaterialSlot(1), 0);
}

TEST(CompoundPlacing, TheLimitingAdditiveRefusesBothWays)
{
	{
		CompoundWorld w;
		w.Hold(1, CompoundGem);
		w.Hold(2, Fixer);
		// Here the gem is placed first, so the additive is turned away; the second block reverses
		// the order and the item is turned away. In both, the notice names the item.
		w.Click(1);
		w.Click(2);
		EXPECT_EQ(w.LastNotice(), Big5Refusal("Gem"));
		EXPECT_EQ(w.form->AdditiveIcon->SlotNo, 0);
	}
	{
		CompoundWorld w;
		w.Hold(1, Fixer);
		w.Hold(2, Relic);
		w.Hold(3, DustA);
		w.Click(1);
		w.Click(2);
		EXPECT_EQ(w.LastNotice(), Big5Refusal("Relic"));
		EXPECT_EQ(w.MaterialSlot(1), 0);
		// An ordinary material still goes in beside the additive, and it takes place 1 because the
		// refused relic left no gap.
		w.Click(3);
		EXPECT_EQ(w.MaterialSlot(1), 3);
	}
}

TEST(CompoundPlacing, ASecondAdditiveOrBookMovesTheLock)
{
	CompoundWorld w;
	w.Hold(1, Fixer);
	w.Hold(2, Catalyst);
	w.Hold(3, Book);
	w.Hold(4, Book);
	for (int slot = 1; slot <= 4; ++slot)
		w.Click(slot);
	EXPECT_EQ(w.form->AdditiveIcon->SlotNo, 2);
	EXPECT_EQ(w.form->BookIcon->SlotNo, 4);
	// Slots 1 and 3 lost their places to slots 2 and 4, and their locks must go with them; a lock
	// left behind would keep an unused item blocked.
	EXPECT_EQ((std::vector<int> { w.Lock(1), w.Lock(2), w.Lock(3), w.Lock(4) }), (std::vector<int> { 0, 1, 0, 1 }));
	// Right-clicking the bag cell of a placed item takes it back out and frees its lock.
	w.form->CellRightClick(4);
	EXPECT_EQ(w.form->BookIcon->SlotNo, 0);
	EXPECT_EQ(w.Lock(4), 0);
}

// Materials placed in slots 1.. in order, with the book and the additive given.
struct MixCase {
	const char *what;
	std::vector<std::uint16_t> materials;
	const char *notice;
	std::string body; // empty: nothing sent
	// Zero means no additive is placed. Together with the field below it may be left out of a
	// case, as both have defaults.
	std::uint16_t additive = 0;
	// Gem already set in the first material, the one that serves as the main item.
	std::uint16_t gemOnFirst = 0;
};

// Runs one case in its own world. Materials take slots 1, 2, 3 and so on through AddMaterial,
// skipping the click path, while the book is in slot 10 and the additive in slot 11. Those slot
// numbers are what the expected bodies contain.
void RunMix(const MixCase &c, int freeCells = 50)
{
	CompoundWorld w;
	int slot = 1;
	for (const std::uint16_t id : c.materials) {
		w.Hold(slot, id, 1, slot == 1 ? c.gemOnFirst : 0);
		w.form->AddMaterial(slot, 1);
		++slot;
	}
	w.Hold(10, Book);
	w.form->PlaceBook(10);
	if (c.additive != 0) {
		w.Hold(11, c.additive);
		w.form->PlaceAdditive(11);
	}
	// Fills empty cells with an unrelated item until no more than freeCells remain. Occupied slots
	// are skipped so the placed items are not overwritten, and the default of 50 leaves the bag as
	// it is.
	for (int fill = 1; fill <= 50 && w.things.CountFreeSlots() > freeCells; ++fill)
		if (w.lists.Bag(fill).ItemId == 0) w.Hold(fill, Plain);
	w.form->DoMixClick();
	EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
	// Compares the whole list, so a second send would fail the case as surely as a wrong body.
	EXPECT_EQ(w.requests, c.body.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.body }) << c.what;
}

TEST(CompoundMix, RulesAndBodies)
{
	// Layout of a body after 23, 14: skill mix flag, number of materials, additive flag, additive
	// slot, book slot, then a slot and a 1 for each material. In the three-material case the main
	// item in slot 1 stays first although its sort word, 20, lies between the other two.
	const MixCase cases[] = {
		{ "one material", { DustA }, "Use at least 2 items", "" },
		{ "the book as the main material", { Book, DustA }, "Book can't be main mat", "" },
		{ "a book and one material", { DustA, Book }, "Need to use at least 2 materials", "" },
		// Sub materials follow the sort word: 10 (slot 3) before 30 (slot 2).
		{ "three materials", { DustC, DustA, DustB }, "", Bytes({ 23, 14, 0, 3, 0, 0, 10, 1, 1, 3, 1, 2, 1 }) },
		{ "with an additive", { DustA, DustB }, "", Bytes({ 23, 14, 0, 2, 1, 11, 10, 1, 1, 2, 1 }), Catalyst },
		{ "a gem into a sword", { Sword, CompoundGem }, "", Bytes({ 23, 14, 0, 2, 0, 0, 10, 1, 1, 2, 1 }) },
		{ "a gem and two items", { Sword, CompoundGem, DustA }, "Can only insert 1 gem into 1 item!", "" },
		{ "a weapon gem and a helmet", { Helmet, WeaponGem }, "[ Helmet ]Can't insert in non-weapon", "" },
		{ "a gem into a gun", { Gun, CompoundGem }, "[ Gun ]Can't insert in firearm", "" },
		{ "a weapon gem into a cape", { Cape, WeaponGem }, "", Bytes({ 23, 14, 0, 2, 0, 0, 10, 1, 1, 2, 1 }) },
		{ "a gem where one is", { Sword, CompoundGem }, "[ Sword ]Already applied", "", 0, CompoundGem },
		{ "a job cape with a plain material", { JobCape, DustA }, "Job capes can only fit 1 gem", "" },
		{ "a job cape and one gem", { JobCape, CompoundGem }, "", Bytes({ 23, 14, 0, 2, 0, 0, 10, 1, 1, 2, 1 }) },
	};
	for (const MixCase &c : cases)
		RunMix(c);
}

TEST(CompoundMix, TwoGemPiecesOfOneStackAreRefused)
{
	CompoundWorld w;
	w.Hold(1, Sword);
	w.Hold(2, CompoundGem, 2);
	w.form->AddMaterial(1, 1);
	// Two pieces from one slot fill a single material place, so the rule must add up placed
	// counts; counting places would find one gem and let the mix through.
	w.form->AddMaterial(2, 2);
	w.form->DoMixClick();
	EXPECT_EQ(w.LastNotice(), "Can only insert 1 gem into 1 item!");
	EXPECT_TRUE(w.requests.empty());
}

TEST(CompoundMix, TheLimitingAdditiveNeedsTwoFreeCells)
{
	// The pair pins the limit from both sides: one free cell is refused and two are enough. The
	// same materials and additive are used, so the free cells alone decide.
	RunMix({ "one free cell", { DustA, DustB }, "Not enough space", "", Fixer }, 1);
	RunMix({ "two free cells", { DustA, DustB }, "", Bytes({ 23, 14, 0, 2, 1, 11, 10, 1, 1, 2, 1 }), Fixer }, 2);
}

TEST(CompoundMix, PrisonAndAFullBag)
{
	CompoundWorld w;
	w.windows.player.MapNo = 10004;
	// No material is placed, yet the notice is about the prison: this check comes before the one
	// for at least 2 items. The full bag below is likewise reported first.
	w.form->DoMixClick();
	EXPECT_EQ(w.LastNotice(), "Can't do in prison");
	w.windows.player.MapNo = 1;
	for (int slot = 1; slot <= 50; ++slot)
		w.Hold(slot, Plain);
	w.form->DoMixClick();
	EXPECT_EQ(w.LastNotice(), "Inv is full");
}

TEST(CompoundMix, AnInlaidGemAsksFirstAndCancelKeepsEverything)
{
	CompoundWorld w;
	w.Hold(1, Sword, 1, CompoundGem);
	w.Hold(2, DustA);
	w.form->AddMaterial(1, 1);
	w.form->AddMaterial(2, 1);
	w.form->DoMixClick();
	ASSERT_EQ(w.host.questions, (std::vector<std::string> { "Item has inlaid magic gem. Continue?" }));
	// Cancel must leave the materials in place, so the next mix can ask again and send them
	// without new placing.
	w.host.cancel();
	EXPECT_TRUE(w.requests.empty());
	EXPECT_EQ(w.MaterialSlot(1), 1);
	w.form->DoMixClick();
	w.host.ok();
	// No book was placed in this test, so the seventh byte is 0 where the cases above have 10.
	EXPECT_EQ(w.requests, (std::vector<std::string> { Bytes({ 23, 14, 0, 2, 0, 0, 0, 1, 1, 2, 1 }) }));
	// Sending frees every cell before any reply.
	EXPECT_EQ(w.MaterialSlot(1), 0);
	EXPECT_EQ(w.Lock(1) + w.Lock(2), 0);
}

TEST(CompoundMix, SkillMixNeedsTheSkillAndSetsTheFlag)
{
	CompoundWorld w;
	w.Hold(1, DustA);
	w.Hold(2, DustB);
	w.form->AddMaterial(1, 1);
	w.form->AddMaterial(2, 1);
	// Without the skill nothing goes out and the materials stay, as the second try sends them
	// without placing them again.
	w.form->DoSkillMixClick();
	EXPECT_TRUE(w.requests.empty());
	w.compound.skills = { 15902 };
	w.form->DoSkillMixClick();
	// The third byte is 1 for a skill mix. SkillMix is expected to drop back to false after
	// sending, so a later plain mix would not carry the flag.
	EXPECT_EQ(w.requests, (std::vector<std::string> { Bytes({ 23, 14, 1, 2, 0, 0, 0, 1, 1, 2, 1 }) }));
	EXPECT_FALSE(w.form->SkillMix);
}

// Builds a result body of four bytes per entry: item id low byte first, a zero, then the bag cell.
// DustA, 1602 or 0x0642, in cell 7 becomes 0x42, 0x06, 0, 7.
std::string Result(std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> entries)
{
	std::string body = Bytes({ 23, 13 });
	for (const auto &[item, cell] : entries)
		body += Bytes({ item & 0xFF, item >> 8, 0, cell });
	return body;
}

TEST(CompoundResults, TheFirstUsesChannelTwoAndTheItemFliesHome)
{
	CompoundWorld w;
	w.Hold(7, DustA);
	w.form->Show();
	w.Receive(Result({ { DustA, 7 } }));
	EXPECT_EQ(w.form->CurrentChannel, 2);
	EXPECT_FALSE(w.EquipCellShown(7));
	EXPECT_EQ(w.form->HiddenCount, 1);
	// Light 0 reaches its fifth frame after 500 ms and the flight starts.
	w.Frames(20, 30);
	EXPECT_NE(w.form->Lights[2]->Active, 0);
	EXPECT_EQ(w.form->Channels[2].ItemId, 0);
	// Another 6000 ms lets the flight finish; the cell reappears at its end, not at its start.
	w.Frames(200, 30);
	EXPECT_TRUE(w.EquipCellShown(7));
	EXPECT_EQ(w.form->HiddenCount, 0);
	EXPECT_EQ(w.form->Lights[2]->Active, 0);
	w.Receive(Result({ { DustA, 7 } }));
	// The next result goes to channel 1, so two results in a row do not share a channel.
	EXPECT_EQ(w.form->CurrentChannel, 1);
}

TEST(CompoundResults, EveryHiddenCellOfSeveralEntriesShowsAgain)
{
	CompoundWorld w;
	w.Hold(3, DustA);
	w.Hold(4, DustB);
	w.form->Show();
	// Cell 60 lies outside the bag and is skipped, so cell 4 is the last entry that counts. Cell 3
	// was hidden for a moment by the first entry and must be shown again when the second replaces
	// it, or nothing would ever bring it back.
	w.Receive(Result({ { DustA, 3 }, { DustB, 4 }, { DustB, 60 } }));
	// The channel keeps the last entry; the earlier cell is not left hidden.
	EXPECT_TRUE(w.EquipCellShown(3));
	EXPECT_FALSE(w.EquipCellShown(4));
	EXPECT_EQ(w.form->HiddenCount, 1);
	w.Frames(300, 30);
	EXPECT_TRUE(w.EquipCellShown(4));
	EXPECT_EQ(w.form->HiddenCount, 0);
}

TEST(CompoundResults, AnUnknownItemFliesNowhereAndKeepsItsCellHiddenUntilHide)
{
	CompoundWorld w;
	w.form->Show();
	// Id 999 has no record in the table. After 900 ms a known item would be flying, but here the
	// channel still holds the id and the light stays off, so Hide is what restores the cell.
	w.Receive(Result({ { 999, 5 } }));
	EXPECT_FALSE(w.EquipCellShown(5));
	w.Frames(30, 30);
	EXPECT_FALSE(w.EquipCellShown(5));
	EXPECT_EQ(w.form->HiddenCount, 1);
	EXPECT_EQ(w.form->Channels[2].ItemId, 999);
	EXPECT_EQ(w.form->Lights[2]->Active, 0);
	w.form->Hide();
	EXPECT_TRUE(w.EquipCellShown(5));
}

TEST(CompoundResults, HiddenWindowKeepsNothingAndHidingShowsCells)
{
	CompoundWorld w;
	// The window has not been shown, so the result must neither hide a cell nor fill a channel:
	// without frames being drawn no flight would end and show the cell again.
	w.Receive(Result({ { DustA, 5 } }));
	EXPECT_TRUE(w.EquipCellShown(5));
	EXPECT_EQ(w.form->Channels[2].Cell, 0);
	w.form->Show();
	w.Receive(Result({ { DustA, 5 } }));
	w.form->Hide();
	EXPECT_TRUE(w.EquipCellShown(5));
}

TEST(CompoundResults, AGemInsertedMarksTheItemAndHidesItsCell)
{
	CompoundWorld w;
	w.Hold(8, Sword);
	w.form->Show();
	// Body after 23, 77: the bag slot, then the gem id low byte first, so 1620 or 0x0654 goes out
	// as 0x54, 0x06.
	w.Receive(Bytes({ 23, 77, 8, CompoundGem & 0xFF, CompoundGem >> 8 }));
	EXPECT_EQ(w.lists.Bag(8).SocketItemId, CompoundGem);
	EXPECT_EQ(w.LastNotice(), "GemHas a gem[ Sword ]");
	// An inserted gem uses channel 1, even in a new window where a first compounding result would
	// take channel 2.
	EXPECT_EQ(w.form->Channels[1].Cell, 8);
	EXPECT_FALSE(w.EquipCellShown(8));
	w.Receive(Bytes({ 23, 77, 0, 1, 0 })); // outside the bag: ignored
	EXPECT_EQ(w.form->Channels[1].Cell, 8);
}

TEST(CompoundSkills, TheControlsFollowTheLearnedSkills)
{
	struct Case {
		std::vector<std::uint16_t> skills;
		// The chooser needs both skills and the tick box stands for 15998 alone; 15999 by itself
		// shows neither.
		bool chooser, box;
	} cases[] = { { { 15998, 15999 }, true, false }, { { 15998 }, false, true }, { { 15999 }, false, false }, { {}, false, false } };
	for (const Case &c : cases) {
		CompoundWorld w;
		w.compound.skills = c.skills;
		w.form->Show();
		w.form->Draw();
		EXPECT_EQ(bool(w.form->ChooserButton->Visible), c.chooser);
		EXPECT_EQ(bool(w.form->CheckBox->Visible), c.box);
	}
}

TEST(CompoundSkills, TheLabelTakesTheSkillNameCutWithoutSplittingACharacter)
{
	CompoundWorld w;
	w.compound.skills = { 15998 };
	// 4 bytes of "use" and 21 of name: the cut at 24 would split the last double-byte pair.
	w.compound.middleName = std::string(19, 'a') + "\xA4\xA4";
	w.form->SetMiddleAlchemyVisible(true);
	// 4 + 19 + 2 bytes make 25, one over the limit. Dropping the whole last pair leaves 23 bytes,
	// where a plain cut would leave 24 with half a character.
	EXPECT_EQ(w.form->CheckLabel->Text, "\xA8\xCF\xA5\xCE" + std::string(19, 'a'));
	w.compound.middleName.reset();
	// With the name missing the label must be replaced by the fixed text, not keep the one set
	// before.
	w.form->SetMiddleAlchemyVisible(true);
	EXPECT_EQ(w.form->CheckLabel->Text, "\xA8\xCF\xA5\xCE\xA8\xCF\xA5\xCE\xA4\xA4\xB6\xA5\xC1\xE5\xAA\xF7\xB3\x4E");
}

TEST(CompoundOptionsFile, ReadAndWrite)
{
	struct Case {
		const char *what;
		std::vector<std::string> lines;
		// The options are filled in place: before is what the window held and after what the read
		// must leave. A missing tick keeps the old tick, and a set tick turns a level of 0 or none
		// into 2.
		CompoundOptions before, after;
		const char *damage = "";
	} cases[] = {
		{ "another character's file", { "User=9", "MiddleCompoundUse=1", "HighCompoundUse=3" }, { false, 1 }, { false, 1 },
		    "kept the compounding options as they were (another player's file)" },
		{ "tick and level 0", { "User=7", "MiddleCompoundUse=1", "HighCompoundUse=0" }, {}, { true, 2 } },
		{ "tick and no level", { "User=7", "MiddleCompoundUse=1" }, {}, { true, 2 } },
		{ "an empty level is absent", { "User=7", "MiddleCompoundUse=1", "HighCompoundUse=" }, {}, { true, 2 } },
		{ "level 3 whatever the tick", { "User=7", "MiddleCompoundUse=0", "HighCompoundUse=3" }, {}, { false, 3 } },
		{ "a broken value counts as absent", { "User=7", "MiddleCompoundUse=x", "HighCompoundUse=2" }, { true, 0 }, { true, 2 },
		    "MiddleCompoundUse is no number: read it as absent" },
		{ "a broken level too", { "User=7", "MiddleCompoundUse=1", "HighCompoundUse=3a" }, {}, { true, 2 },
		    "HighCompoundUse is no number: read it as absent" },
		{ "a level past a byte is clamped", { "User=7", "MiddleCompoundUse=y", "HighCompoundUse=300" }, {}, { false, 255 },
		    "MiddleCompoundUse is no number: read it as absent; HighCompoundUse 300 is out of 0..255: took 255" },
		{ "a negative level is clamped", { "User=7", "HighCompoundUse=-4" }, { false, 1 }, { false, 0 },
		    "HighCompoundUse -4 is out of 0..255: took 0" },
	};
	for (const Case &c : cases) {
		CompoundOptions options = c.before;
		EXPECT_EQ(ReadCompoundOptions(c.lines, 7, options), c.damage) << c.what;
		EXPECT_EQ(options.MiddleUse, c.after.MiddleUse) << c.what;
		EXPECT_EQ(options.Level, c.after.Level) << c.what;
	}
	// Saving twice keeps one line of each and the other owners' keys.
	const std::vector<std::string> kept { "User=7", "[System]", "musicOn=1" };
	// The first write adds the two keys after the existing lines; the second must find and replace
	// them, otherwise the file would grow with each save.
	const auto once = WriteCompoundOptions(&kept, { true, 3 });
	EXPECT_EQ(WriteCompoundOptions(&once, { true, 3 }),
	    (std::vector<std::string> { "User=7", "[System]", "musicOn=1", "MiddleCompoundUse=1", "HighCompoundUse=3" }));
	// No file: an empty one, which the next read leaves alone.
	const auto fresh = WriteCompoundOptions(nullptr, { true, 0 });
	EXPECT_TRUE(fresh.empty());
	CompoundOptions read;
	ReadCompoundOptions(fresh, 7, read);
	EXPECT_FALSE(read.MiddleUse);
}

TEST(CompoundWindow, ALockedActionKeepsItHiddenAndHideFreesEverything)
{
	CompoundWorld w;
	w.compound.locked = true;
	// A locked action stops the window from opening; the same call works as soon as the lock is
	// off.
	w.form->ToggleVisible();
	EXPECT_FALSE(w.form->Visible);
	w.compound.locked = false;
	w.form->ToggleVisible();
	ASSERT_TRUE(w.form->Visible);
	w.Hold(1, DustA);
	w.Hold(2, Catalyst);
	w.Click(1);
	w.Click(2);
	w.form->ToggleVisible();
	EXPECT_FALSE(w.form->Visible);
	EXPECT_EQ(w.Lock(1) + w.Lock(2), 0);
	EXPECT_EQ(w.MaterialSlot(1), 0);
}

TEST(CompoundWindow, ShowReadsAndHideWritesTheOptions)
{
	CompoundWorld w;
	// The id must equal the User line of the file set below, or Show would take it for another
	// player's file and ignore it.
	w.windows.player.Id = 7;
	w.form->Hide();
	// No file yet: an empty one.
	EXPECT_EQ(w.compound.file, std::vector<std::string> {});
	w.compound.file = { "User=7", "MiddleCompoundUse=1" };
	w.form->Show();
	EXPECT_TRUE(w.form->MiddleUse);
	EXPECT_EQ(w.form->Level, 2);
	EXPECT_EQ(w.form->CheckBox->PicName, "btn_Check_1");
	w.form->Hide();
	// The level 2 derived from the tick on reading is now written out as a line of its own.
	EXPECT_EQ(w.compound.file, (std::vector<std::string> { "User=7", "MiddleCompoundUse=1", "HighCompoundUse=2" }));
	// A damaged level gets one line naming the file when the window shows.
	w.compound.file = { "User=7", "MiddleCompoundUse=0", "HighCompoundUse=x" };
	test::LogCapture log;
	w.form->Show();
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file user\\save7.dat is damaged: HighCompoundUse is no number: read it as absent" });
	EXPECT_FALSE(w.form->MiddleUse);
	// The tick is off this time, so 2 does not come from it: the unreadable level leaves the value
	// from the first Show.
	EXPECT_EQ(w.form->Level, 2);
}

TEST(CompoundWindow, AMaterialWhoseCellEmptiesLeavesAtTheNextFrame)
{
	CompoundWorld w;
	w.Hold(1, DustA);
	w.form->AddMaterial(1, 1);
	// The bag is changed directly and the form is not told, so Draw itself has to check the placed
	// slots and drop an empty one.
	w.lists.Bag(1).Count = 0;
	w.form->Draw();
	EXPECT_EQ(w.MaterialSlot(1), 0);
}

} // namespace
} // namespace orvel
