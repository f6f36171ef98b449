// Making items: the shown making time, the material count and its quantity cuts, the
// request checks in their order with the 64/1 and 23/152 bodies, the points answer, the
// choosing rule and the formula tree.
#include <gtest/gtest.h>

#include "ui/UiTestKit.h"

#include <map>
#include <memory>
#include <optional>

#include "CraftingTestKit.h"
#include "gfx/PicCacheTestKit.h"
#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "features/crafting/MakeThingForm.h"
#include "features/crafting/MakingHost.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_House.h"
#include "net/Kestu_Connect_Send_Services.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {
namespace {

using namespace test;

enum MakingItem : std::uint16_t {
	Bench = 2201, // a work item
	Bread = 2210, // stackable product
	Flour = 2211, // resource material (class 31)
	Salt = 2212, // plain material
	Knife = 2213, // kind 3: not stackable
	BenchTwin = 2214, // a product named like the bench
	Chair = 2215, // a furniture piece without its placement picture
	Hammer = 2216, // a tool
	Locked = 2217, // lock byte 1
	Plank = 2218, // a material that stands in the house as a piece
	Bound = 25193, // made non-tradeable
	Stove = 39075, // a work item with neighbours that add output
	Pot = 39082,
	Shelf = 39077,
	MakingCrate = 39018, // a container
	Tray = 39302, // quantity furniture
	Log = 2219, // a material two bag cells wide
};

// Writes the item table these tests read. The class and kind given here decide what counts as a
// resource, a house piece or a stackable product.
class MakingItems : public ItemTableFixture {
public:
	MakingItems()
	{
		std::vector<rItemRec> records { CraftRecord(Bench, "Bench", 29, 0), CraftRecord(Bread, "Bread", 1, 0),
			CraftRecord(Flour, "Flour", 31, 0), CraftRecord(Salt, "Salt", 1, 0), CraftRecord(Knife, "Knife", 1, 3),
			CraftRecord(BenchTwin, "Bench", 1, 0), CraftRecord(Chair, "Chair", 29, 0),
			CraftRecord(Hammer, "Hammer", 1, 0), CraftRecord(Locked, "Locked", 1, 0),
			CraftRecord(Plank, "Plank", 29, 0), CraftRecord(Bound, "Ring", 1, 0), CraftRecord(Stove, "Stove", 29, 0),
			CraftRecord(Pot, "Pot", 29, 0), CraftRecord(Shelf, "Shelf", 29, 0),
			CraftRecord(MakingCrate, "Crate", 29, 0), CraftRecord(Tray, "Tray", 29, 0), CraftRecord(Log, "Log", 29, 0) };
		for (rItemRec &r : records) {
			// The chair has a house size but a turned picture that no test supplies, which leads
			// to the "No picture" refusal.
			if (r.Id == Chair) r.HouseSize = { 1, 1, 1 }, r.TurnedPic = 5;
			if (r.Id == Locked) r.Lock = 1;
			// The log's picture is named 777, and the drawing tests supply a picture under that
			// name. Its two cells across make the footprint wider than one cell.
			if (r.Id == Log) r.BodyPic[0] = 777, r.SecondIcon = 0, r.BagCellsAcross = 2, r.BagCellsDown = 1;
		}
		Write(records);
	}
};

// Plays the house, the craft entries and the partner window. Plain fields set the answers, and
// calls from the forms leave their trace in fields such as chosenEntry, scans and partnerStarts.
class FakeMakingHost : public MakingHost {
public:
	bool InWorkableHouse() const override { return inHouse; }
	int FindPiece(std::uint16_t itemId, bool playerArea, bool placedOnly) const override
	{
		// The map is ordered by index, so the lowest matching piece is found. 0 means none, so
		// pieces in these tests are numbered from 1.
		for (const auto &[index, p] : pieces)
			if (p.piece.ItemId == itemId && (!playerArea || p.here) && (!placedOnly || p.placed)) return index;
		return 0;
	}
	// The distance is ignored: what stands near a piece is exactly what the test lists for it.
	bool PieceNear(int piece, std::uint16_t itemId, int) const override
	{
		const auto it = near.find(piece);
		return it != near.end() && std::find(it->second.begin(), it->second.end(), itemId) != it->second.end();
	}
	int PieceCount() const override { return static_cast<int>(pieces.size()); }
	MakingPiece Piece(int index) const override
	{
		const auto it = pieces.find(index);
		// An index without a piece gives a default MakingPiece, so a caller may ask about a piece
		// that is gone.
		return it == pieces.end() ? MakingPiece {} : it->second.piece;
	}
	bool PieceStacked(int piece) const override { return Piece(piece).Stacked; }
	MakingEntry CraftEntry(int entry) const override
	{
		// Entries are numbered 1 to 5. Place 0 of the array is unused, and numbers out of range
		// give an empty entry.
		return entry >= 1 && entry <= 5 ? entries[static_cast<std::size_t>(entry)] : MakingEntry {};
	}
	int FreeCraftEntry() const override
	{
		// An entry is free when its ProductId is 0. With all five taken the result is 0, which
		// leads to the limit notice.
		for (int k = 1; k <= 5; ++k)
			if (entries[static_cast<std::size_t>(k)].ProductId == 0) return k;
		return 0;
	}
	bool CraftDialogueBusy() const override { return busy; }
	void ChooseCraftEntry(int entry) override { chosenEntry = entry; }
	std::uint16_t WorkItem() const override { return workItem; }
	int WorkPiece() const override { return workPiece; }
	void AskResume(std::string_view text) override { resume = std::string(text); }
	std::uint8_t SpeedUpMask() const override { return mask; }
	// Entries start at 1, so the default 0 in shownSpeedUp means that no bar shows a speed-up.
	bool SpeedUpShown(int entry) const override { return entry == shownSpeedUp; }
	bool InBath() const override { return bath; }
	bool MakingPending() const override { return pending; }
	void ClearCraftPartner() override { partnerCleared = true; }
	void ScanHouseKinds() override { ++scans; }
	// Only the one item in toolHeld is found. Any other gives a default MakingTool, which the form
	// reads as a missing tool.
	MakingTool FindTool(std::uint16_t itemId) const override { return itemId == toolHeld ? toolAt : MakingTool {}; }
	void SetToolPlace(const MakingTool &tool) override { toolPlace = tool; }
	void PartnerFormulaChosen(std::uint16_t formula) override { partnerFormula = formula; }
	bool PartnerWindowShown() const override { return partnerShown; }
	void ShowPartnerWindow() override { partnerShown = true; }
	void HidePartnerWindow() override { partnerShown = false; }
	void PartnerStartMaking(int partnerNo) override { partnerStarts.push_back(partnerNo); }

	struct Placed {
		MakingPiece piece;
		bool here = true, placed = true;
	};
	// Overwrites whatever stood at that index. The piece starts in a state that counts as
	// material; tests then set Stacked or clear Loose to take it out of the count.
	void Place(int index, std::uint16_t item, bool here = true) { pieces[index] = { { item, true, false, true }, here, true }; }

	bool inHouse = true;
	std::map<int, Placed> pieces;
	std::map<int, std::vector<std::uint16_t>> near;
	std::array<MakingEntry, 6> entries {};
	bool busy = false, bath = false, pending = false, partnerCleared = false, partnerShown = false;
	int chosenEntry = 0, scans = 0, shownSpeedUp = 0;
	std::uint16_t workItem = 0, toolHeld = 0, partnerFormula = 0;
	int workPiece = 0;
	MakingTool toolAt { 1, 7 }, toolPlace;
	std::uint8_t mask = 0;
	std::string resume;
	std::vector<int> partnerStarts;
};

// Builds one recipe: product, the work item it is made at, materials, minutes and yield. Without
// the last two it is made at once and gives one piece.
rCompound2Rec Formula(std::uint16_t product, std::uint16_t key, std::vector<TCompoundMaterial> materials,
    std::uint16_t minutes = 0, std::uint8_t yield = 1)
{
	rCompound2Rec r;
	r.MainId = product;
	r.SecondId = key;
	r.Yield = yield;
	r.Minutes = minutes;
	r.MaterialCount = static_cast<std::uint8_t>(materials.size());
	for (std::size_t i = 0; i < materials.size() && i < 5; ++i)
		r.Materials[i] = materials[i];
	return r;
}

// A complete world for the making tests: hosts, recipe table and both windows. Hosts and table are
// reached through globals, so only one such world may be alive at a time.
struct MakingWorld : CraftWorldOf<MakingItems> {
	FakeMakingHost making;
	FakeCompoundHost skills;
	TempDir dir;
	TFCompound2 recipes;
	std::unique_ptr<TZello_MakeThingForm> tree;
	std::unique_ptr<TZello_MakeThingInfoForm> info;
	std::vector<std::string> requests; // the 64/1 bodies as they went out

	MakingWorld()
	{
		// The hosts are set before the forms are built and taken away after the forms are gone, so
		// no form ever runs without them.
		SetMakingHost(&making);
		SetCompoundHost(&skills);
		tree = std::make_unique<TZello_MakeThingForm>();
		info = std::make_unique<TZello_MakeThingInfoForm>();
		// The body is copied as the message leaves, so the tests need not rely on what the form
		// keeps in Request afterwards.
		windows.onSend = [this] { requests.push_back(info->Request); };
		// A bench stands in the house from the start, so the many formulas keyed by Bench find
		// their work item.
		making.Place(1, Bench);
	}
	~MakingWorld()
	{
		info.reset();
		tree.reset();
		// The global points at a member of this object and must be cleared before that member is
		// destroyed.
		FCompound2 = nullptr;
		SetCompoundHost(nullptr);
		SetMakingHost(nullptr);
	}
	// Writes the records as a table file and reads them back through the real loader. Tests name a
	// formula by its place in the list, counted from 1.
	void Recipes(const std::vector<rCompound2Rec> &records)
	{
		WriteTable(dir, TFCompound2::Spec, records);
		ScopedGameFolder folder(dir.Path());
		// On a failed read this returns from the helper only: the test runs on, with FCompound2
		// unchanged.
		ASSERT_TRUE(recipes.ReadFile());
		FCompound2 = &recipes;
	}
	void Open(int formula, std::string_view times = "1")
	{
		info->SetFormula(formula);
		info->Show();
		// The quantity is typed last, after the window is shown, so it is the value the next check
		// reads.
		info->Quantity->SetText(times);
	}
};

// Grade 5 of the making skill takes off a fifth: one minute becomes 48 seconds, ten minutes become
// 8. The speed-up leaves a tenth, so 25 minutes give 2.5, which is rounded up to 3.
TEST(MakingTime, SpeedUpsAndTheMakingSkill)
{
	MakingWorld w;
	w.making.entries[2] = { true, Bread, 0 };
	struct Case {
		std::int32_t minutes;
		std::optional<std::uint8_t> grade; // nullopt: the table has no making skill
		std::uint8_t mask;
		int shownSpeedUp;
		std::int32_t value;
		bool seconds;
	} cases[] = {
		{ 1, 5, 0, 0, 48, true }, // under a minute after the skill: seconds
		{ 1, 0, 0, 0, 1, false },
		{ 25, 0, 32, 0, 3, false }, // the hourglass: a tenth, rounded up
		{ 25, 0, 2, 2, 3, false }, // entry 2 speeds up this product
		{ 25, 0, 2, 0, 25, false }, // its bar shows no speed-up
		{ 10, 5, 0, 0, 8, false },
		{ 0, 5, 0, 0, 0, false }, // made at once
		{ 1, std::nullopt, 0, 0, 1, false },
	};
	for (const Case &c : cases) {
		// Cleared for every row; otherwise a grade from an earlier row would stay and the row
		// without the skill would test nothing.
		w.skills.entries.clear();
		if (c.grade) w.skills.entries[15901] = { *c.grade, 0 };
		w.making.mask = c.mask;
		w.making.shownSpeedUp = c.shownSpeedUp;
		const ShownMakingTime t = MakingTime(c.minutes, Bread);
		EXPECT_EQ(t.Value, c.value) << c.minutes << " " << int(c.mask);
		EXPECT_EQ(t.InSeconds, c.seconds) << c.minutes << " " << int(c.mask);
	}
}

TEST(MakingBonus, NeighboursOfTheStoveAndThePot)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Stove, { { Flour, 1 } }) });
	w.making.Place(4, Stove);
	// The fake takes these neighbours as given, so the bonus of 20 comes from Pot and Shelf both
	// being listed beside piece 4.
	w.making.near[4] = { Pot, Shelf };
	EXPECT_EQ(OutputBonus(Stove, true), 20);
	// With false the id is a product: its formula leads to the stove, and the stove's bonus is
	// returned.
	EXPECT_EQ(OutputBonus(Bread, false), 20); // keyed by the work item of its formula
	EXPECT_EQ(OutputBonus(Bench, true), 0);
	w.making.pieces.erase(4);
	// The neighbours are still listed for piece 4, but with no stove standing there is nothing to
	// look them up by.
	EXPECT_EQ(OutputBonus(Stove, true), 0);
}

// With a yield of 3, sixteen makes give 48 breads and a seventeenth would give 51, so 99 is cut to
// 16. With 20 salt a time, 49 makes use 980 and a fiftieth would reach 1000.
TEST(MakingMaterials, QuantityCutsByYieldAndMaterialCount)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 1 } }, 0, 3), Formula(Bread, Bench, { { Salt, 20 } }),
	    Formula(Knife, Bench, { { Flour, 1 } }) });
	struct Case {
		int formula;
		const char *typed, *kept;
	} cases[] = { { 1, "99", "16" }, { 2, "60", "49" }, { 2, "49", "49" }, { 2, "", "0" }, { 3, "9", "1" } };
	for (const Case &c : cases) {
		w.Open(c.formula, c.typed);
		// The check itself rewrites the editor: too large a count is lowered, an empty one becomes
		// "0", and the knife, which does not stack, is held at 1.
		w.info->CheckMaterials(false, true);
		EXPECT_EQ(w.info->Quantity->Text, c.kept) << c.formula << " " << c.typed;
		// Only the knife's formula locks the editor, because its count can be nothing but 1.
		EXPECT_EQ(w.info->Quantity->ReadOnly, c.formula == 3);
	}
}

TEST(MakingMaterials, BagStacksFromTheLowerSlotAndHousePieces)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 2 }, { Plank, 1 } }) });
	// The higher slot is filled first on purpose, so the expected order can only come from the
	// slot numbers.
	w.Hold(7, Flour, 5);
	w.Hold(3, Flour, 1);
	w.making.Place(10, Plank);
	w.making.Place(11, Plank);
	w.making.pieces[11].piece.Stacked = true; // something stands on it: not counted
	w.making.Place(12, Plank);
	w.Open(1, "2");
	ASSERT_TRUE(w.info->CheckMaterials(false, true));
	// Two makes need four flour: slot 3 gives its single one and slot 7 the other three. They also
	// need two planks, taken from pieces 10 and 12, as 11 carries something.
	const TZello_MakeThingInfoForm::Payload expected { 2, { { 3, 1 }, { 7, 3 } }, { 10, 12 } };
	EXPECT_EQ(w.info->Counted, expected);
	// Held is all that is there, 5 + 1, not just the four that will be used.
	EXPECT_EQ(w.info->Held[0], 6);
	EXPECT_EQ(w.info->Held[1], 2);
	EXPECT_TRUE(w.info->LineEnough(0));
	EXPECT_TRUE(w.info->LineEnough(1));
	// A piece inside a container does not count either.
	w.making.pieces.erase(12);
	w.making.Place(12, Plank);
	w.making.pieces[12].piece.Loose = false;
	w.info->CheckMaterials(false, true);
	// One plank is left where two makes need two, so the line falls short.
	EXPECT_EQ(w.info->Held[1], 1);
	EXPECT_FALSE(w.info->LineEnough(1));
	EXPECT_FALSE(w.info->AcquireButton->Visible); // planks are no resource
}

TEST(MakingMaterials, MissingResourcesAreBoughtForPoints)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 3 }, { Salt, 1 } }) });
	w.Hold(1, Flour, 1);
	w.Hold(2, Salt, 1);
	w.Open(1, "2");
	w.info->CheckMaterials(false, true);
	EXPECT_TRUE(w.info->AcquireButton->Visible);
	// Two makes need six flour and one is in the bag, so five are missing, at five points in this
	// case.
	w.info->AskBuyResources();
	ASSERT_EQ(w.host.questions.size(), 1u);
	// Only the resource class counts: five flour missing; the salt's one is not offered.
	EXPECT_EQ(w.host.questions[0], "Get resource nowFlour 5pcs  Points req.5Points. Sure?");
	// The editor is emptied while the question is open. The quantity is read again on OK, so the
	// request buys for one make and not for the two that were asked about.
	w.info->Quantity->SetText("");
	w.host.ok();
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 152, 0 }));
	// 17 98 are the message numbers 23 and 152 in hex; then come formula 1 and quantity 1, each in
	// two bytes with the low byte first.
	EXPECT_EQ(ToHex(net::EncodeMakeFromFormula(w.info->BuyFormula, w.info->BuyQuantity)), "17 98 01 00 01 00");
	// A count that reads as 0 is bought once, and the editor shows so.
	struct Case {
		const char *text;
		std::uint16_t quantity;
		const char *shown;
	} cases[] = { { "", 1, "1" }, { "0", 1, "1" }, { "-2", 1, "1" }, { "x", 1, "1" }, { "4", 4, "4" } };
	// Text that is empty, zero, negative or no number must not reach the request as it stands. The
	// editor is corrected too, so the player sees what was bought.
	for (const Case &c : cases) {
		SCOPED_TRACE(c.text);
		w.info->Quantity->SetText(c.text);
		w.info->BuyResources();
		EXPECT_EQ(w.info->BuyQuantity, c.quantity);
		EXPECT_EQ(w.info->Quantity->Text, c.shown);
	}
}

// The formula window on a picture cache.
class MakingPicturesTest : public testkit::PicCacheTest {
protected:
	MakingPicturesTest() { SetPicCache(&cache); }
	~MakingPicturesTest() override
	{
		SetPicCache(nullptr);
		// The test points FItem at the table of a world that ends with the test body. Restoring it
		// here keeps a dangling pointer from reaching later tests.
		FItem = savedItems_;
	}

private:
	// Taken while the fixture is built, before the test body changes the global.
	TFItem *savedItems_ = FItem;
};

TEST_F(MakingPicturesTest, ATwoCellMaterialIsDrawnFromItsFootprint)
{
	MakingWorld w;
	FItem = const_cast<TFItem *>(w.items.Table());
	// The file name has to match the log's BodyPic number, as the icon is looked up by that name.
	dir.Write("menu/skins/default/777.bmp", testkit::SolidBmp(40, 36, { 1, 2, 3 }));
	w.Recipes({ Formula(Bread, Bench, { { Log, 1 } }) });
	w.info->SetFormula(1);
	ASSERT_EQ(w.info->Materials->GetCount(), 1);
	const TNodePicture &icon = w.info->Materials->Records[0].Pictures[0];
	EXPECT_EQ(icon.PicIndex, cache.GetPicIndex("777"));
	// Two cells and the gap between them, centred in the picture; it fits 68 pixels unscaled.
	EXPECT_EQ(icon.SrcRect, (TRect { 0, 1, 66, 33 }));
	// The icon keeps the size of its source: 66 across, and 33 - 1 = 32 down.
	EXPECT_EQ(icon.PicWidth, 66);
	EXPECT_EQ(icon.PicHeight, 32);
}

// The formula window drawn on a full screen.
class MakingScreenTest : public uitest::UiFrameTest {
protected:
	// This test replaces FItem as well, and its world is gone by the time the fixture ends, so the
	// old table is put back.
	~MakingScreenTest() override { FItem = savedItems_; }

private:
	TFItem *savedItems_ = FItem;
};

// A line's enough or lack mark lies over the material's own icon, not under it.
TEST_F(MakingScreenTest, TheLackMarkIsDrawnOverTheMaterialIcon)
{
	MakingWorld w;
	FItem = const_cast<TFItem *>(w.items.Table());
	// Two flat colours let a single pixel tell whether the icon or the mark was drawn last.
	AddPic("777", 40, 36, std::vector<std::uint16_t>(40 * 36, uitest::Red));
	AddPic("Icon_Lack_1", 30, 30, std::vector<std::uint16_t>(30 * 30, uitest::Blue));
	w.Recipes({ Formula(Bread, Bench, { { Log, 1 } }) });
	w.Open(1);
	TJarvo_HInputDevice input;
	w.info->Paint(input);
	// No log stands in the house, so the line must be short; otherwise the lack mark would not be
	// the one drawn.
	ASSERT_FALSE(w.info->LineEnough(0));
	const TPoint p = w.info->Materials->GetItemPos(0);
	// The mark is 30 pixels wide, so offset 40 lies beyond it and shows the icon. Without this
	// check a missing icon would go unnoticed and the blue pixel below would prove nothing about
	// the order.
	ASSERT_EQ(At(p.X + 40, p.Y + 5), uitest::Red); // the icon alone
	EXPECT_EQ(At(p.X + 5, p.Y + 5), uitest::Blue);
}

TEST(MakingMaterials, ThePointsAnswerGoesToTheChat)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 1 } }) });
	// 0C 00 00 00 is the 12 points spent and 02 the number of entries. A3 08 is item 2211, flour,
	// with count 5; A4 08 is 2212, salt, with count 1.
	const std::string rest = Hex("1E 04 0C 00 00 00 02 A3 08 05 00 A4 08 01 00");
	net::BodyReader body(88, rest);
	w.info->RevBoughtResources(body);
	ASSERT_EQ(w.craft.chat.size(), 1u);
	EXPECT_EQ(w.craft.chat[0], "Get resource nowFlour5pcs  Salt1pcs  Spent points12pts");
	// An entry count past the body's end reads what is there.
	const std::string cut = Hex("1E 04 01 00 00 00 09 A3 08 05");
	net::BodyReader shortBody(88, cut);
	w.info->RevBoughtResources(shortBody);
	EXPECT_EQ(w.craft.chat[1], "Get resource nowSpent points1pts");
}

// Every row disturbs a world in which formula 1 could be made, and the last row changes nothing,
// to show that the others fail only through their own change. A row with no notice and nothing
// sent is a silent stop.
TEST(MakingRequest, ChecksInTheirOrder)
{
	struct Case {
		const char *what;
		std::function<void(MakingWorld &)> setUp;
		std::string notice; // empty: none
		bool sent;
	} cases[] = {
		{ "an entry upgrades a material", [](MakingWorld &w) { w.making.entries[1] = { true, Bread, Flour }; },
		    "Bread already upgrading", false },
		{ "an entry's formula uses the work item",
		    [](MakingWorld &w) { w.making.entries[1] = { true, Knife, 0 }; }, "Equip is being upgraded", false },
		{ "timed", [](MakingWorld &w) { w.Open(2); }, "", false },
		{ "bath", [](MakingWorld &w) { w.making.bath = true; }, "Can't craft in bath", false },
		{ "pending", [](MakingWorld &w) { w.making.pending = true; }, "Only 1 item a time!", false },
		{ "outside the house", [](MakingWorld &w) { w.making.inHouse = false; }, "", false },
		{ "five entries",
		    [](MakingWorld &w) {
			    for (int k = 1; k <= 5; ++k)
				    w.making.entries[static_cast<std::size_t>(k)] = { true, Locked, 0 };
		    },
		    "Max 5 craft tasks simultaneously", false },
		{ "lack", [](MakingWorld &w) { w.info->Quantity->SetText("2"); }, "Lack of mats", false },
		{ "zero times", [](MakingWorld &w) { w.info->Quantity->SetText("0"); }, "Times can't be 0", false },
		{ "no placement picture", [](MakingWorld &w) { w.Open(4); }, "No picture", false },
		{ "stacked work item",
		    [](MakingWorld &w) {
			    w.making.workItem = Flour;
			    w.making.Place(9, Flour);
			    w.making.pieces[9].piece.Stacked = true;
			    w.making.workPiece = 9;
		    },
		    "Remove stacked items ", false },
		{ "bench on another floor", [](MakingWorld &w) { w.making.pieces[1].here = false; }, "", false },
		{ "made", [](MakingWorld &) {}, "", true },
	};
	for (const Case &c : cases) {
		// The knife's formula, with the bench as its material, is there for the row in which a
		// running entry uses up the work item. The locked item fills the five entries because it
		// sets off neither of the two entry checks.
		MakingWorld w;
		w.Recipes({ Formula(Bread, Bench, { { Flour, 2 } }), Formula(Bread, Bench, { { Flour, 1 } }, 30),
		    Formula(Locked, Bench, { { Salt, 1 } }), Formula(Chair, Bench, { { Flour, 1 } }),
		    Formula(Knife, Locked, { { Bench, 1 } }) });
		// Exactly enough for one make of formula 1, so asking for two runs short: 4 needed, 2
		// held.
		w.Hold(1, Flour, 2);
		w.Open(1);
		// Runs after Open, so a row can type another quantity or switch to another formula.
		c.setUp(w);
		w.info->RequestMake();
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		EXPECT_EQ(w.requests.size(), c.sent ? 1u : 0u) << c.what;
		// A timed formula is not sent at once: the first request opens the partner window. No
		// other row may do that.
		EXPECT_EQ(w.making.partnerShown, std::string(c.what) == "timed") << c.what;
	}
}

TEST(MakingRequest, TheRequestBodyAndWhatFollows)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 2 }, { Plank, 1 } }) });
	w.Hold(4, Flour, 1);
	w.Hold(6, Flour, 9);
	w.making.Place(1, Bench);
	w.making.Place(20, Plank);
	w.making.Place(21, Plank);
	w.Open(1, "2");
	TJarvo_HInputDevice input;
	// Painting resets the quantity to 1 as long as no quantity furniture stands in the house.
	w.info->Paint(input);
	EXPECT_EQ(w.info->Quantity->Text, "1"); // no quantity furniture: one at a time
	w.making.Place(30, Tray);
	// The window is shown again after the tray is placed, and only then is the quantity typed;
	// from here on a count of 2 is kept.
	w.info->Show();
	w.info->Quantity->SetText("2");
	w.info->RequestMake();
	// After 40, which is 64, come bench piece 1, formula 1 and 2 times. Then 02 pairs: slot 4
	// gives 1 flour, slot 6 gives 3, together the four needed. The closing 02 counts the house
	// pieces, 14 and 15 in hex being 20 and 21.
	ASSERT_EQ(w.requests.size(), 1u);
	// 64, bench piece, formula, times, two bag pairs, one house piece.
	EXPECT_EQ(ToHex(w.requests[0]), "40 01 00 01 00 02 02 04 01 06 03 02 14 00 15 00");
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 64, 1, 0 }));
	// Sending also clears the chosen partner, scans the house once and closes the window, so the
	// next make starts from a clean state.
	EXPECT_TRUE(w.making.partnerCleared);
	EXPECT_EQ(w.making.scans, 1);
	EXPECT_FALSE(w.info->Visible);
	// With the partner window open a timed formula is made by the player.
	w.Recipes({ Formula(Bread, Bench, { { Flour, 1 } }, 5) });
	w.Open(1);
	// The first request only opens the partner window. The second, with that window open, starts
	// the making with partner number 0, the player, and closes it again.
	w.info->RequestMake();
	w.info->RequestMake();
	EXPECT_EQ(w.making.partnerStarts, std::vector<int> { 0 });
	EXPECT_FALSE(w.making.partnerShown);
}

TEST(MakingChoice, ToolsSuspendedEntriesAndTheBoundProduct)
{
	MakingWorld w;
	rCompound2Rec withTool = Formula(Bread, Bench, { { Flour, 1 } });
	withTool.ToolId = Hammer;
	w.Recipes({ withTool, Formula(Bound, Bench, { { Flour, 1 } }), Formula(Salt, Bench, { { Flour, 1 } }) });
	// The tree passes the formula's number as text. Without the hammer the choice ends in a notice
	// and the formula window stays shut.
	w.tree->SelectFormula("1");
	EXPECT_EQ(w.LastNotice(), "Craft Breadneed\" Hammer\" ");
	EXPECT_FALSE(w.info->Visible);
	w.making.toolHeld = Hammer;
	w.tree->SelectFormula("1");
	// The place where the tool was found is handed back to the host, as the fake gave it: kind 1,
	// slot 7.
	EXPECT_EQ(w.making.toolPlace.Kind, 1);
	EXPECT_EQ(w.making.toolPlace.Slot, 7);
	EXPECT_EQ(w.making.partnerFormula, 1);
	EXPECT_TRUE(w.info->Visible);
	EXPECT_EQ(w.info->Formula, 1);

	w.info->Hide();
	w.tree->SelectFormula("2");
	ASSERT_EQ(w.host.questions.size(), 1u);
	EXPECT_EQ(w.host.questions[0], "RingThis item will be #Rnon-tradeable/#R. Sure?");
	// Declining leaves nothing behind, so choosing the same formula again asks again, and only OK
	// opens the window.
	w.host.cancel();
	EXPECT_FALSE(w.info->Visible);
	w.tree->SelectFormula("2");
	w.host.ok();
	EXPECT_TRUE(w.info->Visible);
	EXPECT_EQ(w.info->Formula, 2);

	w.info->Hide();
	// The first field is false, which marks the entry as suspended. Choosing its product offers to
	// resume that entry instead of opening the formula window.
	w.making.entries[3] = { false, Salt, 0 };
	w.tree->SelectFormula("3");
	EXPECT_EQ(w.making.chosenEntry, 3);
	EXPECT_EQ(w.making.resume, "Resume Salt? ");
	EXPECT_FALSE(w.info->Visible);
}

TEST(MakingChoice, AMaterialLineLeadsToItsOwnFormula)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 1 }, { Salt, 1 }, { Plank, 1 } }),
	    Formula(Salt, Stove, { { Flour, 1 } }), Formula(Flour, Bench, { { Plank, 1 } }) });
	w.Open(1);
	// Material lines count from 0, so 2 is the third material of the bread.
	w.info->MaterialClick(2); // planks: no formula
	EXPECT_EQ(w.LastNotice(), "Unable to craft");
	// Salt does have a formula, but it is keyed by the stove, and only the bench stands in the
	// house.
	w.info->MaterialClick(1); // salt: the stove is not here
	EXPECT_EQ(w.LastNotice(), "Require tools (e.g. #rStove/#r) to be #ron same floor/#r");
	// Tested last, because success switches the window to the flour's formula and the lines then
	// belong to that one.
	w.info->MaterialClick(0);
	EXPECT_EQ(w.info->Formula, 3);
}

TEST(MakingTree, LinesHeadersAndCaptions)
{
	MakingWorld w;
	rCompound2Rec upgrade = Formula(Knife, Bench, { { Flour, 1 } }, 3);
	// A formula with an UpgradeId is captioned as an update of its product. The bench twin, whose
	// name equals that of its work item, gets a fixed caption in place of the name.
	upgrade.UpgradeId = Bench;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 1 } }, 0, 2), Formula(BenchTwin, Bench, { { Flour, 1 } }), upgrade,
	    Formula(Locked, Bench, { { Flour, 1 } }), Formula(Salt, Stove, { { Flour, 1 } }) });
	const std::uint16_t twice[] = { Bench, Bench };
	w.tree->Show();
	w.tree->BuildTree(twice);
	// The same work item given twice still makes one header.
	EXPECT_EQ(w.tree->Tree->Root->LastIndex(), 1);
	// One work item opens unfolded; the locked product makes no line.
	EXPECT_EQ(w.tree->Describe(), "TZello_MakeThingForm [Bench] [Breadx2   0m] [\xA4\xC9\xAF\xC5   0m] [Update Knife   3m]");
	const std::uint16_t two[] = { Bench, Stove };
	w.tree->Show();
	w.tree->BuildTree(two);
	// With two work items the headers stay folded, so no formula line appears in the description.
	EXPECT_EQ(w.tree->Describe(), "TZello_MakeThingForm [Bench] [Stove]");
	// A line's click chooses its formula.
	w.tree->Tree->Root->Child(2)->Expand();
	// The stove's first line is formula 5: lines keep the number from the whole table, not their
	// place under the header.
	TZello_TreeLine *line = w.tree->Tree->Root->Child(2)->Child(1);
	ASSERT_NE(line, nullptr);
	line->OnLineClick(*line);
	EXPECT_EQ(w.info->Formula, 5);
	const std::uint16_t none[] = { Hammer };
	w.tree->BuildTree(none);
	// None of the keys has a formula, so there is nothing to offer and the window closes.
	EXPECT_FALSE(w.tree->Visible);
}

TEST(MakingTree, AtMost199FormulaLinesInAll)
{
	MakingWorld w;
	std::vector<rCompound2Rec> records(150, Formula(Bread, Bench, { { Flour, 1 } }));
	// The first 150 records stay bread at the bench, and resize adds 150 of salt at the stove.
	records.resize(300, Formula(Salt, Stove, { { Flour, 1 } }));
	w.Recipes(records);
	const std::uint16_t keys[] = { Bench, Stove, Pot };
	w.tree->Show();
	w.tree->BuildTree(keys);
	ASSERT_EQ(w.tree->Tree->Root->LastIndex(), 3);
	EXPECT_EQ(w.tree->Tree->Root->Child(1)->LastIndex(), 150);
	// The limit runs across all headers: the bench uses 150, which leaves 199 - 150 = 49 for the
	// stove.
	EXPECT_EQ(w.tree->Tree->Root->Child(2)->LastIndex(), 49);
	// The pot still gets its header, though no formula is keyed by it.
	EXPECT_EQ(w.tree->Tree->Root->Child(3)->LastIndex(), 0);
}

TEST(MakingHouseRule, LeavingTheHouseClosesBothWindows)
{
	MakingWorld w;
	w.Recipes({ Formula(Bread, Bench, { { Flour, 1 } }) });
	w.tree->OpenFor(Bench);
	w.Open(1);
	// Nothing tells the forms that the player has left. The next material check finds it out,
	// returns false and closes the tree along with its own window.
	w.making.inHouse = false;
	EXPECT_FALSE(w.info->CheckMaterials(false, true));
	EXPECT_FALSE(w.tree->Visible);
	EXPECT_FALSE(w.info->Visible);
}

} // namespace
} // namespace orvel
