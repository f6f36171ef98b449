// The item and goods information pop-ups: the lines of an icon's item, the time, uses and
// state lines, the set bonuses of worn pieces, the size and place of the box, when it is
// built again, and the colours of its lines.
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "ItemWindowTestSupport.h"
#include "StoreTestSupport.h"
#include "data/TFCompound2.h"
#include "gfx/PicCacheTestKit.h"
#include "items/GarageStore.h"
#include "items/Gd_Utensil.h"
#include "items/windows/Cirva_BankItemForm.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/windows/Zello_GarageForm.h"
#include "items/windows/Zello_MiniThingGridForm.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel::test {
namespace {

enum PopItem : std::uint16_t {
	Sword = 4001, // kind 3: ATK stored 112, DEF 100
	Blade = 4002, // kind 3: ATK 112, DEF 105
	Robe = 4003, // kind 2: ATK 103, DEF 110
	Charm = 4004, // sub-kind 113: EXP 110
	Pistol = 4005, // firearm, 30 uses
	Cape = 4006, // kind 1, a 50-hour limit
	Gem = 4007, // class 52, grade 3
	Plain = 4008, // kind 9, no description
	Essay = 4009, // a 45-byte description
	PetEgg = 4010, // sub-kind 146: hatches NPC 1201
	// Partner set pieces (kind 3): group 8, and group 6 of NPC 12009.
	Set8A = 24206, // ATK 110
	Set8B = 10065, // ATK 110, DEF 110
	Set8C = 21242,
	Set6A = 10052,
	Set6B = 21110,
	Set6C = 23079,
	Set6D = 24127, // ATK 105, DEF 105
};

class PopItems : public ItemTableFixture {
public:
	PopItems()
	{
		const auto rec = [](std::uint16_t id, const char *name, std::uint8_t kind) {
			rItemRec r = TestRecord(id, name, kind);
			r.Description = "A test item";
			return r;
		};
		std::vector<rItemRec> records { rec(Sword, "Sword", 3), rec(Blade, "Blade", 3), rec(Robe, "Robe", 2),
			rec(Charm, "Charm", 9), rec(Pistol, "Pistol", 9), rec(Cape, "Cape", 1), rec(Gem, "Ruby", 9),
			rec(Plain, "Plain", 9), rec(Essay, "Essay", 9), rec(PetEgg, "Pet Egg", 9) };
		for (const std::uint16_t id : { Set8A, Set8B, Set8C, Set6A, Set6B, Set6C, Set6D })
			records.push_back(rec(id, "Set Piece", 3));
		for (rItemRec &r : records) {
			const auto effects = [&r](std::uint16_t k1, std::int32_t v1, std::uint16_t k2, std::int32_t v2) {
				r.EffectKind = { k1, k2 };
				r.EffectValue = { v1, v2 };
			};
			if (r.Id == Sword) effects(210, 112, 211, 100);
			if (r.Id == Blade) effects(210, 112, 211, 105);
			if (r.Id == Robe) effects(210, 103, 211, 110);
			if (r.Id == Set8A) effects(210, 110, 0, 0);
			if (r.Id == Set8B) effects(210, 110, 211, 110);
			if (r.Id == Set6D) effects(210, 105, 211, 105);
			if (r.Id == Charm) effects(36, 110, 0, 0), r.SubKind = 113;
			if (r.Id == Pistol) r.Class = 11, r.UseCount = 30;
			if (r.Id == Cape) r.TimeLimit = 50;
			if (r.Id == Gem) r.Class = 52, r.Grade = 3;
			if (r.Id == Plain) r.Description.clear();
			if (r.Id == Essay) r.Description = std::string(45, 'e');
			if (r.Id == PetEgg) r.SubKind = 146, r.NpcWord = 1201;
		}
		Write(records);
	}
};

struct PopWorld {
	PopItems items;
	FakeHost host;
	FakePlayer player;
	FakeRules rules;
	NoBagWindows bags;
	TPlayerItems lists;
	TThingManage things { items.Table(), lists, host, player, bags, rules };
	FakeWindowHost windows { host };
	TJarvo_PopInfoForm pop;
	THobra_EquipImage icon;

	PopWorld()
	{
		SetItemWindowContext({ &windows, items.Table(), &things, nullptr, &lists, nullptr });
		icon.HolderKind = 1;
		icon.SetPosition(100, 100);
		icon.SrcW = 32;
	}
	~PopWorld() { SetItemWindowContext({}); }
	const std::vector<std::string> &Show(std::uint16_t id)
	{
		icon.ItemId = id;
		pop.Rebuild = 1;
		pop.ShowItemInfo(&icon);
		return pop.Lines;
	}
	bool Has(const std::string &line) const
	{
		return std::find(pop.Lines.begin(), pop.Lines.end(), line) != pop.Lines.end();
	}
};

TEST(PopInfoLines, NameMarksAndStatBonuses)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		std::uint8_t plus, forge, damage, adjust;
		std::vector<std::string> expected; // the name, then the stat lines
	};
	const Case cases[] = {
		{ "upgrade and forge", Sword, 3, 5, 0, 0, { "[ Sword+3+F5 ]", "ATK: +12 +6+10" } },
		{ "worn out drops the forge", Sword, 3, 5, 250, 0, { "[ Sword+3 ]", "ATK: +12 +6" } },
		{ "forge alone", Sword, 0, 5, 0, 0, { "[ Sword+F5 ]", "ATK: +12 +10" } },
		{ "forge 10", Sword, 0, 10, 0, 0, { "[ Sword+F10 ]", "ATK: +12 +32" } },
		{ "two positive halve", Blade, 3, 9, 0, 0, { "[ Blade+3+F9 ]", "ATK: +12 +3+12", "DEF: +5 +3+12" } },
		{ "adjustments", Robe, 0, 0, 0, 0xB5, { "[ Robe ]", "ATK: +0 ", "DEF: +15 " } },
		{ "negative zero adjusts nothing", Robe, 0, 0, 0, 0x80, { "[ Robe ]", "ATK: +3 ", "DEF: +10 " } },
		{ "percent", Charm, 0, 0, 0, 0, { "[ Charm ]", "EXP: +10% " } },
	};
	for (const Case &c : cases) {
		PopWorld w;
		w.icon.PlusLevel = c.plus;
		w.icon.ForgeLevel = c.forge;
		w.icon.Damage = c.damage;
		w.icon.AttrD = c.adjust;
		const std::vector<std::string> &lines = w.Show(c.id);
		ASSERT_GE(lines.size(), c.expected.size()) << c.what;
		for (std::size_t i = 0; i < c.expected.size(); ++i)
			EXPECT_EQ(lines[i], c.expected[i]) << c.what;
		EXPECT_EQ(lines[c.expected.size()], "Rank: 0") << c.what;
	}
}

TEST(PopInfoLines, GemBonusAndItsTradeLock)
{
	PopWorld w;
	w.icon.SocketItemId = Gem;
	w.Show(Sword);
	EXPECT_EQ(w.pop.Lines[1], "ATK: +12 +6");
	EXPECT_TRUE(w.Has("Can't be traded"));
	EXPECT_TRUE(w.Has("Socket: Ruby"));
}

TEST(PopInfoLines, TimeLimits)
{
	struct Case {
		double hoursToStart;
		std::uint16_t limit;
		bool goods;
		const char *text;
	};
	const Case cases[] = {
		{ 0, 50, false, "Time:2Day 2hr" },
		{ 0, 48, false, "Time:2Day " },
		{ 0, 12, false, "Time:12hr" },
		{ -50, 50, false, "Time:In 1 hr" },
		{ -60, 50, false, "Time:In 1 hr" },
		{ -50, 50, true, "Broken" },
		{ -49.5, 50, true, "In 1 hr" },
		{ 10, 50, false, "Time:2Day 2hr" },
	};
	const double now = 45000.0;
	for (const Case &c : cases) {
		const std::string text = TimeLimitText(now + c.hoursToStart / 24.0, now, c.limit, c.goods);
		if (c.goods)
			EXPECT_EQ(text.substr(text.size() - std::strlen(c.text)), c.text) << c.hoursToStart;
		else
			EXPECT_EQ(text, c.text) << c.hoursToStart;
	}
	// Server doubles that are not numbers, or far off, still give a line.
	EXPECT_EQ(TimeLimitText(std::numeric_limits<double>::quiet_NaN(), now, 50, false), "Time:In 1 hr");
	EXPECT_EQ(TimeLimitText(-1e300, now, 50, false), "Time:In 1 hr");
	EXPECT_EQ(TimeLimitText(std::numeric_limits<double>::infinity(), now, 50, false), "Time:2Day 2hr");
}

TEST(PopInfoLines, UsesAndState)
{
	struct Case {
		std::uint16_t uses;
		std::uint8_t damage;
		int remaining;
	};
	for (const Case c : { Case { 30, 125, 15 }, { 30, 124, 16 }, { 0, 0, 0 }, { 30, 250, 0 } })
		EXPECT_EQ(RemainingUses(c.uses, c.damage), c.remaining) << c.damage;
	for (const auto &[damage, text] :
	    { std::pair<int, const char *> { 250, "State: 0/100" }, { 0, "State: 100/100" }, { 125, "State: 50/100" } })
		EXPECT_EQ(StateText(static_cast<std::uint8_t>(damage)), text);
	PopWorld w;
	w.icon.Damage = 124;
	w.Show(Pistol);
	EXPECT_TRUE(w.Has("Bullets: 16use"));
	EXPECT_TRUE(w.Has("Material: None"));
}

// A bottle's charge line counts what the record under the icon used, whichever store shows
// it: a cell of the garage, the pack or the bank stands for its own thing, not for the bag
// slot of the same number (which holds a fresh bottle here).
TEST(PopInfoLines, ABottlesChargeIsThatOfTheStoreRecordItsCellShows)
{
	StoreWorld w;
	w.Hold(3, Flask, 1);
	const auto usedFlask = [&w](TThing &thing) {
		thing.AddItem(w.items.Table(), &w.host, 0, Flask, 1, {});
		thing.AttrB = 120;
	};
	TZello_GarageForm garage;
	TZello_MiniThingGridForm pack;
	TCirva_BankItemForm bank;
	struct Case {
		const char *store;
		std::function<const TJarvo_ItemImage *()> cell;
	};
	const Case cases[] {
		{ "inventory",
		    [&] {
			    w.lists.Bag(3).AttrB = 120;
			    w.form->RefreshCells();
			    return w.form->Cells[3];
		    } },
		{ "garage",
		    [&] {
			    usedFlask(Garage().Things[3]);
			    garage.Refresh();
			    return garage.Cells[3];
		    } },
		{ "pack",
		    [&] {
			    usedFlask(pack.Things[3]);
			    pack.Refresh();
			    return pack.Cells[3];
		    } },
		{ "bank",
		    [&] {
			    TBankThing &cell = w.lists.BankCell(3);
			    cell.ItemId = Flask;
			    cell.Count = 1;
			    cell.AttrB = 120;
			    bank.RefreshBankCells();
			    return bank.BankCells[3];
		    } },
	};
	TJarvo_PopInfoForm pop;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.store);
		w.lists.Bag(3).AttrB = 0;
		pop.Rebuild = 1;
		pop.ShowItemInfo(c.cell());
		EXPECT_NE(std::find(pop.Lines.begin(), pop.Lines.end(), "380/500"), pop.Lines.end());
	}
	garage.Clear();
}

// An icon reused for a worn record (the pet stall, the enhancement window) shows that
// record's unusual mark and its charge, not what the icon held before.
TEST(PopInfoLines, AWornRecordOnAnIconBringsItsOwnMarkAndCharge)
{
	struct Case {
		const char *what;
		std::uint8_t attrG;
		bool unusual;
	};
	for (const Case &c : { Case { "an unusual worn item", 1, true }, { "an ordinary worn item", 0, false } }) {
		StoreWorld w;
		THobra_EquipImage icon;
		icon.HolderKind = 1;
		icon.SetPosition(100, 100);
		icon.SrcW = 32;
		icon.CarryA = 120;
		icon.CarryB = 3;
		icon.PetClassMark = c.unusual ? 0 : 1;
		TEquip worn;
		worn.ItemId = Flask;
		worn.AttrG = c.attrG;
		icon.AssignEquip(worn, w.items.Table());
		TJarvo_PopInfoForm pop;
		pop.Rebuild = 1;
		pop.ShowItemInfo(&icon);
		const auto has = [&pop](const char *line) {
			return std::find(pop.Lines.begin(), pop.Lines.end(), line) != pop.Lines.end();
		};
		EXPECT_TRUE(has("500/500")) << c.what;
		EXPECT_EQ(has("Unusual item"), c.unusual) << c.what;
	}
}

TEST(PopInfoLines, TimeLineCountsFromTheServersClock)
{
	PopWorld w;
	w.things.ServerTime = 45000.0;
	w.icon.ExpireTime = 45000.0;
	w.Show(Cape);
	EXPECT_TRUE(w.Has("Time:2Day 2hr"));
	EXPECT_TRUE(w.Has("State: 100/100"));
}

TEST(PopInfoSets, WornPieceBonuses)
{
	// A joker among group 2, 2, 3 pieces and a second joker: counter 2 reaches 3.
	EXPECT_EQ(ComputeItemSetState(21203, { 21203, 21113, 23080, 21114, 21204 }, true, 0).SetBonus, 5);
	// Partner 12009 wearing the four group-6 pieces.
	const ItemSetState six = ComputeItemSetState(24127, { 10052, 21110, 23079, 24127 }, false, 12009);
	EXPECT_EQ(six.SetBonus, 5);
	EXPECT_EQ(six.OwnSetCount, 4);
	EXPECT_EQ(six.Group6Count, 4);
	// The player wearing three group-8 pieces.
	const ItemSetState eight = ComputeItemSetState(24206, { 24206, 10065, 21242 }, true, 0);
	EXPECT_EQ(eight.GroupBCount, 3);
	EXPECT_EQ(eight.SetBonus, 4);
}

// Who the status window shows and the player's grades of the gem skills.
class ShownFacts final : public PopInfoFacts {
public:
	int CountedSkillGrade(std::uint16_t skill) const override { return skill == 14056 ? grade14056 : 0; }
	bool ShownIsPlayer() const override { return npc == 0; }
	std::uint32_t ShownNpc() const override { return npc; }
	std::int64_t StoredAmount(std::uint16_t) const override { return 0; }
	bool CanEquip(std::uint16_t) const override { return false; }
	bool PreviewHumanShown() const override { return false; }
	void ResetPreviewHuman() override { }
	void SetPreviewHuman(std::uint16_t, std::int32_t, std::int32_t) override { }
	void DrawPreviewHuman() override { }
	bool EggInfoShown() const override { return false; }

	std::uint32_t npc = 0;
	int grade14056 = 0;
};

// A piece worn in the status window's look places lists its set effect after its stats: the
// set bonus twice on its one positive stat, once on each of two; the group of NPC 12009 on
// its own partner gives one line of its own value.
TEST(PopInfoSets, TheSetEffectLinesOfAWornPiece)
{
	struct Case {
		const char *what;
		std::uint32_t npc;
		std::vector<std::uint16_t> worn; // the first is pointed at
		std::vector<std::string> lines; // after the stat lines, before the rank
	} cases[] = {
		{ "three of group 8, one positive stat", 0, { Set8A, Set8B, Set8C }, { "Set effect:", "ATK: +8" } },
		{ "three of group 8, two positive stats", 0, { Set8B, Set8A, Set8C },
		    { "Set effect:", "ATK: +4", "DEF: +4" } },
		{ "group 6 on its partner", 12009, { Set6D, Set6A, Set6B, Set6C }, { "Set effect:", "ATK: +16" } },
		{ "a piece worn alone", 0, { Set8A }, {} },
	};
	for (const Case &c : cases) {
		PopWorld w;
		ShownFacts facts;
		facts.npc = c.npc;
		SetPopInfoFacts(&facts);
		TJarvo_EquipForm2 form;
		Jarvo_EquipForm2 = &form;
		for (std::size_t i = 0; i < c.worn.size(); ++i)
			form.LookIcons[i + 1]->ItemId = c.worn[i];
		w.pop.Rebuild = 1;
		w.pop.ShowItemInfo(form.LookIcons[1]);
		const auto first = std::find(w.pop.Lines.begin(), w.pop.Lines.end(), "Set effect:");
		const auto rank = std::find_if(
		    w.pop.Lines.begin(), w.pop.Lines.end(), [](const std::string &l) { return l.starts_with("Rank: "); });
		EXPECT_EQ(std::vector<std::string>(first < rank ? first : rank, rank), c.lines) << c.what;
		Jarvo_EquipForm2 = nullptr;
		SetPopInfoFacts(nullptr);
	}
}

// The gem skills raise a worn piece's gem bonus by their grade in hundredths (halves up);
// a grade of 10 in the last one adds one more to the first stat.
TEST(PopInfoSets, TheGemSkillsRaiseTheGemBonusOfAWornPiece)
{
	PopWorld w;
	ShownFacts facts;
	facts.grade14056 = 10;
	SetPopInfoFacts(&facts);
	w.icon.SocketItemId = Gem;
	w.icon.HolderKind = 2;
	w.Show(Sword);
	// 2 x grade 3 = 6, and 6 x 10 / 100 rounds to 1: 7, and one more for the first stat.
	EXPECT_EQ(w.pop.Lines[1], "ATK: +12 +8");
	w.icon.HolderKind = 1;
	w.Show(Sword);
	EXPECT_EQ(w.pop.Lines[1], "ATK: +12 +6") << "only a worn piece counts the skills";
	SetPopInfoFacts(nullptr);
}

TEST(PopInfoPlace, BesideTheIconFlippedAndKeptOnTheScreen)
{
	PopWorld w;
	w.Show(Sword);
	EXPECT_EQ(w.pop.Width, 196);
	EXPECT_EQ(w.pop.Left, 100 + 32 + 2);
	EXPECT_EQ(w.pop.Top, 100);
	EXPECT_TRUE(w.pop.Visible);
	w.icon.SetPosition(700, 590);
	w.Show(Sword);
	EXPECT_EQ(w.pop.Left, 700 - 196 - 2);
	EXPECT_EQ(w.pop.Top + w.pop.Height, 600);
}

// The pet preview figure the pop-up asks of the client: what it was made and where.
class PreviewFacts final : public PopInfoFacts {
public:
	int CountedSkillGrade(std::uint16_t) const override { return 0; }
	bool ShownIsPlayer() const override { return true; }
	std::uint32_t ShownNpc() const override { return 0; }
	std::int64_t StoredAmount(std::uint16_t) const override { return 0; }
	bool CanEquip(std::uint16_t) const override { return false; }
	bool PreviewHumanShown() const override { return npc != 0; }
	void ResetPreviewHuman() override
	{
		npc = 0;
		++resets;
	}
	void SetPreviewHuman(std::uint16_t n, std::int32_t px, std::int32_t py) override
	{
		npc = n;
		x = px;
		y = py;
	}
	void DrawPreviewHuman() override { ++draws; }
	bool EggInfoShown() const override { return eggWindow; }

	std::uint16_t npc = 0;
	std::int32_t x = 0, y = 0;
	int resets = 0, draws = 0;
	bool eggWindow = true;
};

// A pet egg of the mall's display, with the egg window open, puts its NPC below the box,
// which grows by 150; the figure stays above 525 and the box alone moves up into the
// screen. Any other icon, or the egg window closed, clears the figure the box showed.
TEST(PopInfoPlace, AMallEggsPetStandsBelowTheBox)
{
	PopWorld w;
	PreviewFacts facts;
	SetPopInfoFacts(&facts);
	w.icon.HolderKind = 38;
	w.Show(Plain);
	const std::int32_t plainHeight = w.pop.Height;
	w.Show(PetEgg);
	EXPECT_EQ(facts.npc, 1201);
	EXPECT_EQ(facts.x, w.pop.Left + 98);
	EXPECT_EQ(facts.y, 100 + plainHeight + 100);
	EXPECT_EQ(w.pop.Height, plainHeight + 150);
	EXPECT_EQ(w.pop.Top, 100);
	w.pop.Draw();
	EXPECT_EQ(facts.draws, 1);

	w.icon.SetPosition(100, 500);
	w.Show(PetEgg);
	EXPECT_EQ(facts.y, 525);
	EXPECT_EQ(w.pop.Top + w.pop.Height, 600);

	w.icon.HolderKind = 1;
	w.Show(PetEgg);
	EXPECT_EQ(facts.npc, 0);
	w.pop.Draw();
	EXPECT_EQ(facts.draws, 1) << "no figure for another holder";
	w.icon.HolderKind = 38;
	facts.eggWindow = false;
	w.Show(PetEgg);
	EXPECT_EQ(facts.npc, 0);
	EXPECT_EQ(w.pop.Height, plainHeight);
	SetPopInfoFacts(nullptr);
}

TEST(PopInfoPlace, HeightGrowsForLongDescriptions)
{
	PopWorld w;
	w.Show(Plain);
	EXPECT_EQ(w.pop.Lines.back(), "");
	EXPECT_EQ(w.pop.Height, 20 * static_cast<int>(w.pop.Lines.size()) + 20);
	w.Show(Essay);
	EXPECT_EQ(w.pop.Height, 20 * static_cast<int>(w.pop.Lines.size()) + 20 + 40);
}

TEST(PopInfoBuild, OncePerIconUntilRebuildAndAnEmptyIconHides)
{
	PopWorld w;
	w.Show(Sword);
	w.pop.Lines.push_back("marker");
	w.pop.ShowItemInfo(&w.icon);
	EXPECT_EQ(w.pop.Lines.back(), "marker");
	w.pop.Rebuild = 1;
	w.pop.ShowItemInfo(&w.icon);
	EXPECT_NE(w.pop.Lines.back(), "marker");
	EXPECT_EQ(w.pop.Rebuild, 0);
	THobra_EquipImage empty;
	w.pop.ShowItemInfo(&empty);
	EXPECT_FALSE(w.pop.Visible);
	EXPECT_TRUE(w.pop.Lines.empty());
	EXPECT_EQ(w.pop.CurrentIcon, nullptr);
}

TEST(PopInfoDraw, LineColours)
{
	PopWorld w;
	w.icon.ItemId = Sword;
	w.pop.CurrentIcon = &w.icon;
	EXPECT_EQ(w.pop.LineColour("Only for male"), 0x0000FFu);
	EXPECT_EQ(w.pop.LineColour("Unusual item"), 0x0000FFu);
	EXPECT_EQ(w.pop.LineColour("Not Only for male"), 0x00FFFFu);
	w.icon.ModelItemId = Sword;
	EXPECT_EQ(w.pop.LineColour("Model: Sword"), 0x00FFFFu);
	w.icon.ModelItemId = Blade;
	EXPECT_EQ(w.pop.LineColour("Model: Blade"), 0x0000FFu);
	w.icon.ContentItemId = Blade;
	EXPECT_EQ(w.pop.LineColour("Model: Blade"), 0x00FFFFu);
	w.pop.CurrentIcon = nullptr;
	EXPECT_EQ(w.pop.LineColour("Model: Blade"), 0x00FFFFu);
}

// The skill pop-up's range pictures under its lines: one alone stands in the middle, two
// stand apart with the arrow between them, which shows only with both.
struct SkillPicturesTest : testkit::PicCacheTest {
	SkillPicturesTest()
	    : PicCacheTest(300, 200)
	{
		SetPicCache(&cache);
		for (const auto &[name, colour] : { std::pair { "Range1", test::Rgb { 255, 0, 0 } },
		         { "Range2", test::Rgb { 0, 0, 255 } }, { "Arrow", test::Rgb { 0, 200, 0 } } }) {
			dir.Write(std::string("pic/") + name + ".bmp", testkit::SolidBmp(64, 32, colour));
			cache.LoadPicFile("pic\\", name, 0, true);
		}
	}
	~SkillPicturesTest() override { SetPicCache(nullptr); }
};

TEST_F(SkillPicturesTest, RangePicturesAndTheArrowBetweenThem)
{
	const std::int32_t r1 = cache.GetPicIndex("Range1"), r2 = cache.GetPicIndex("Range2");
	const std::int32_t arrow = cache.GetPicIndex("Arrow");
	ASSERT_GE(std::min({ r1, r2, arrow }), 0);
	struct Case {
		const char *what;
		std::int32_t first, second;
		// Colours read at x 40, 95 and 140 of row 100 ('r' red, 'b' blue, 'g' green, '.' none).
		const char *row;
	} cases[] = {
		{ "both with the arrow", r1, r2, "rgb" },
		{ "the first alone in the middle", r1, -1, ".r." },
		{ "the second alone", -1, r2, "..b" },
	};
	for (const Case &c : cases) {
		ClearBack();
		TJarvo_SkillInfoForm form;
		form.ArrowPic = arrow;
		form.RangePic1 = c.first;
		form.RangePic2 = c.second;
		form.Lines = { "[ Heal ]", "Grade: 2" };
		form.SetPosition(20, 10);
		form.SetSize(196, 150);
		form.Visible = true;
		form.Draw();
		// Two lines: the pictures' row starts at 10 + 35 + 40, the arrow's at 10 + 42 + 40.
		std::string seen;
		for (const std::int32_t x : { 40, 95, 140 }) {
			const std::uint16_t px = At(x, 100);
			seen += px == testkit::Untouched ? '.'
			    : (px >> 11) > 20             ? 'r'
			    : (px & 31) > 20              ? 'b'
			    : ((px >> 5) & 63) > 40       ? 'g'
			                                  : '?';
		}
		EXPECT_EQ(seen, c.row) << c.what;
	}
}

TEST(PopInfoGoods, LinesOfGoodsOnFurniture)
{
	PopWorld w;
	TStallInFurItem goods { 1 };
	goods.ItemId = Sword;
	goods.Item.Bytes[23] = 2; // upgrade level
	goods.Item.Bytes[6] = 4; // forge level
	goods.ScreenX = 700;
	goods.ScreenY = 50;
	w.pop.ShowGoodsInfo(&goods);
	ASSERT_GE(w.pop.Lines.size(), 2u);
	EXPECT_EQ(w.pop.Lines[0], "[ Sword+2+F4 ]");
	EXPECT_EQ(w.pop.Lines[1], "ATK: +12 +4+8");
	EXPECT_EQ(w.pop.Width, 164);
	EXPECT_EQ(w.pop.Left, 700 - 164 - 2);
	goods.Item.Bytes[4] = 250; // worn out
	w.pop.ShowGoodsInfo(&goods);
	EXPECT_EQ(w.pop.Lines[0], "[ Sword+2 ]");
	EXPECT_TRUE(std::find(w.pop.Lines.begin(), w.pop.Lines.end(), "State: 0/100") != w.pop.Lines.end());
	goods.ItemId = 0;
	w.pop.ShowGoodsInfo(&goods);
	EXPECT_FALSE(w.pop.Visible);
}

// A socketed gem adds its grade twice to the one positive stat and bars trading; a firearm's
// bullets count down with its wear and, with a use count, no state line shows; the box stays
// inside the bottom edge and grows with the description.
TEST(PopInfoGoods, GemsBulletsAndPlaceOfGoods)
{
	PopWorld w;
	TStallInFurItem goods { 1 };
	goods.ItemId = Sword;
	goods.Item.Bytes[13] = Gem & 0xFF;
	goods.Item.Bytes[14] = Gem >> 8;
	goods.ScreenX = 100;
	goods.ScreenY = 590;
	goods.SrcW = 32;
	w.pop.ShowGoodsInfo(&goods);
	ASSERT_GE(w.pop.Lines.size(), 2u);
	EXPECT_EQ(w.pop.Lines[1], "ATK: +12 +6");
	EXPECT_TRUE(w.Has("Can't be traded"));
	EXPECT_TRUE(w.Has("Socket: Ruby"));
	EXPECT_EQ(w.pop.Left, 100 + 32 + 37);
	EXPECT_EQ(w.pop.Top, 600 - w.pop.Height);
	EXPECT_EQ(w.pop.Height, 20 * static_cast<std::int32_t>(w.pop.Lines.size()) + 20);
	goods.ItemId = Pistol;
	goods.Item.Bytes[4] = 125; // half worn
	goods.Item.Bytes[13] = goods.Item.Bytes[14] = 0;
	w.pop.ShowGoodsInfo(&goods);
	EXPECT_TRUE(w.Has("Bullets: 15use"));
	EXPECT_FALSE(w.Has("Can't be traded"));
	for (const std::string &line : w.pop.Lines)
		EXPECT_NE(line.rfind("State: ", 0), 0u) << line;
	goods.ItemId = Essay; // 45 bytes: two more rows
	w.pop.ShowGoodsInfo(&goods);
	EXPECT_EQ(w.pop.Height, 20 * static_cast<std::int32_t>(w.pop.Lines.size()) + 20 + 40);
	// Goods the table does not hold leave the box as it was.
	const std::vector<std::string> before = w.pop.Lines;
	goods.ItemId = 4999;
	w.pop.ShowGoodsInfo(&goods);
	EXPECT_EQ(w.pop.Lines, before);
	EXPECT_TRUE(w.pop.Visible);
}

// Goods whose limit has run out read "Broken"; the item pop-up says "In 1 hr" for both.
TEST(PopInfoGoods, TheTimeLineOfGoodsPastTheirLimit)
{
	const double start = 1000.0, hour = 1.0 / 24;
	struct Case {
		double now;
		bool goods;
		const char *text;
	} cases[] = {
		{ start + 60 * hour, true, "Time:Broken" },
		{ start + 49.5 * hour, true, "Time:In 1 hr" },
		{ start + 60 * hour, false, "Time:In 1 hr" },
		{ start + 2.5 * hour, true, "Time:1Day 23hr" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(TimeLimitText(start, c.now, 50, c.goods), c.text) << c.now << " " << c.goods;
}

TEST(PopInfoRecipe, EffectLinesOfAProduct)
{
	EXPECT_EQ(RecipeEffectLine(210, 130, 0), "ATK: +30");
	EXPECT_EQ(RecipeEffectLine(25, 90, 0), "Hp: -10");
	EXPECT_EQ(RecipeEffectLine(210, 100, 0), "");
	EXPECT_EQ(RecipeEffectLine(210, 0, 0), "");
	EXPECT_EQ(RecipeEffectLine(36, 150, 113), "EXP: +50%");
	EXPECT_EQ(RecipeEffectLine(100, 120, 119), "Bulletproof: +20%");
	EXPECT_EQ(RecipeEffectLine(36, 150, 0), "EXP: +50");
	EXPECT_EQ(RecipeEffectLine(65, 120, 0), "+20"); // a kind without a name
	EXPECT_EQ(RecipeEffectLine(73, 120, 0), "");
	EXPECT_EQ(RecipeEffectLine(250, 120, 0), "");
}

class RecipeWorld {
public:
	RecipeWorld()
	{
		rItemRec crate = TestRecord(Crate, "Crate", 9, 2, 3);
		crate.Class = 30;
		crate.EffectKind = { 210, 25 };
		crate.EffectValue = { 130, 90 };
		crate.ReqLevel = 12;
		crate.Grade = 2;
		crate.Flags = 2;
		crate.Description = "A box";
		rItemRec nail = TestRecord(Nail, "Nail", 9);
		nail.Class = 28;
		nail.Description = "Small";
		WriteTable<rItemRec>(dir_, TFItem::Spec, std::vector<rItemRec> { crate, nail });
		rCompound2Rec one, two; // recipes 1 and 2
		one.MainId = Crate;
		two.MainId = Nail;
		WriteTable<rCompound2Rec>(dir_, TFCompound2::Spec, std::vector<rCompound2Rec> { one, two });
		ScopedGameFolder scope(dir_.Path());
		items_.ReadFile();
		recipes_.ReadFile();
		SetItemWindowContext({ &windows_, &items_, nullptr, nullptr, nullptr, nullptr });
		list.SetBounds(100, 50, 150, 200, 20, 2);
		for (const char *data : { "1", "2", "", "x" }) {
			TTreeNodeRec rec;
			InitTreeNodeRec(rec);
			rec.Texts[2].Text = data;
			list.AddNode(rec, 1);
		}
	}
	~RecipeWorld() { SetItemWindowContext({}); }
	void Point(std::uint8_t row)
	{
		list.HoverRow = row;
		list.SelectedIndex = row;
		pop.ShowRecipeInfo(list, &recipes_);
	}

	static constexpr std::uint16_t Crate = 4101, Nail = 4102;
	TZello_TreeList list;
	TJarvo_PopInfoForm pop;

private:
	TempDir dir_;
	TFItem items_;
	TFCompound2 recipes_;
	FakeHost host_;
	FakeWindowHost windows_ { host_ };
};

TEST(PopInfoRecipe, TheProductOfTheHighlightedLineBesideTheList)
{
	RecipeWorld w;
	w.Point(1);
	ASSERT_TRUE(w.pop.Visible);
	EXPECT_EQ(w.pop.Lines,
	    (std::vector<std::string> { "[ Crate ]", "<Furniture>", "Inv dimentions: 2x3", "ATK: +30", "Hp: -10",
	        "Req. LV:12", "Rank: 2", "Can't be traded", "A box" }));
	EXPECT_EQ(w.pop.Width, 196);
	EXPECT_EQ(w.pop.Height, 20 * 9 + 20);
	EXPECT_EQ(w.pop.Left, 100 + 150 + 2);
	EXPECT_EQ(w.pop.Top, 50);
	w.pop.Lines.clear();
	w.Point(1); // the same line is not built again
	EXPECT_TRUE(w.pop.Lines.empty());
	w.Point(2);
	EXPECT_EQ(w.pop.Lines, (std::vector<std::string> { "[ Nail ]", "<Parts>", "Rank: 0", "Small" }));
	EXPECT_EQ(w.pop.Top, 50 + 20 + 2);
	w.Point(3); // a fold line without data hides the pop-up
	EXPECT_FALSE(w.pop.Visible);
	EXPECT_EQ(w.pop.CurrentRecipeLine, nullptr);
	w.Point(4); // not a number: nothing shown
	EXPECT_FALSE(w.pop.Visible);
}

TEST(PopInfoRecipe, KeptOnTheScreen)
{
	RecipeWorld w;
	w.list.SetBounds(600, 550, 150, 60, 20, 2);
	w.Point(2);
	EXPECT_EQ(w.pop.Left, 600 - 150 - 2);
	EXPECT_EQ(w.pop.Top, 600 - w.pop.Height);
}

} // namespace
} // namespace orvel::test
