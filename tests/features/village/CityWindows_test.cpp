// The city's building windows: the change window's costs and checks, the task window's
// cancel and completion, the production list, the placement bar and the selected building
// panel's buttons and options; the mill's restock, the sally's soldier count, the soldier
// window's troop figures and the city card window.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/TFormula.h"
#include "VillageScreen.h"
#include "features/village/CityFixture.h"
#include "features/village/MillForm.h"
#include "features/village/SoldierInfoForm.h"
#include "features/village/VillageCardForm.h"
#include "features/village/Yorva_CityWindows.h"
#include "gfx/RecordedTexts.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

// Stands in for the game around the windows. Its flags are the answers a test wants the windows to
// get, and its lists record what they asked for, in order, so that a test can check both the
// content and the number of requests.
class FakeCityWindowHost final : public CityWindowHost {
public:
	explicit FakeCityWindowHost(TStructManage &City) : city_(City) { }
	TStructManage *City() const override { return &city_; }
	bool OnCityMap() const override { return cityMap; }
	bool PlayerInBattle() const override { return battle; }
	bool MinigameRunning() const override { return minigame; }
	bool CityAttacked() const override { return attacked; }
	void Notice(std::string_view Text, std::int32_t) override { notices.emplace_back(Text); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		// Two places hold outgoing bodies. Kind 23 and sub 7 are read from the window through
		// text, which the test must point at the right field first. The others are read from the
		// city's RequestBody.
		std::string body = Kind == 23 || Sub == 7 ? text() : city_.RequestBody;
		// A request is recorded as kind, slash, sub, a space and the body in hex, as in "92/5
		// 650001". With an empty body the space remains, so the expected text is then "92/43 ".
		sent.push_back(std::to_string(Kind) + "/" + std::to_string(Sub) + " " + Hex(body));
	}
	void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) override
	{
		// The question is answered later, when the test calls ok or cancel. A new question
		// replaces both callbacks, so they belong to the latest one asked.
		asked.emplace_back(Text);
		ok = std::move(OnOk);
		cancel = std::move(OnCancel);
	}
	void HideQuestion() override { }
	void PlaySound(std::string_view) override { }
	void BringStrategicMapToFront() override { ++mapFronted; }
	void StartCityPlacement(std::uint16_t Id, int Position) override { placedCity.push_back({ Id, Position }); }
	TRect SoldierInfoBounds() const override { return soldierInfo; }
	TRect SoldierMakingBounds() const override { return {}; }
	void OpenShopInfo() override { }
	void OpenMill(int) override { }
	void ShowHotKeyBarFor(std::int32_t, std::int32_t, int) override { }
	void OpenAttackFrom(std::uint16_t) override { }
	bool HasManifesto() const override { return manifesto; }
	const TFormula *Formulas() const override { return formulas; }
	const TFormula *formulas = nullptr;
	bool manifesto = false;

	static std::string Hex(const std::string &b)
	{
		static const char *digits = "0123456789abcdef";
		std::string out;
		// The bytes are read as unsigned because a negative char would give a negative index into
		// digits.
		for (const unsigned char c : b) {
			out.push_back(digits[c >> 4]);
			out.push_back(digits[c & 15]);
		}
		return out;
	}

	bool attacked = false, battle = false, cityMap = true, minigame = false;
	int mapFronted = 0;
	// Left empty, this means that no soldier details are shown, and windows that dock below them
	// fall back to another place.
	TRect soldierInfo;
	// The default keeps Send callable in tests that never set a source. Such a request is then
	// recorded without a body.
	std::function<std::string()> text = [] { return std::string(); };
	std::vector<std::string> notices, asked, sent;
	std::function<void()> ok, cancel;
	std::vector<std::pair<std::uint16_t, int>> placedCity;

private:
	TStructManage &city_;
};

// In these tests a finished kForge lowers the price of upgrades, and kRepairYard brings the
// auto-repair and protection buttons with its level.
constexpr std::uint16_t kForge = 127, kRepairYard = 130, kProducer = 160, kTurned = 250;

class CityWindowsTest : public CityTest {
protected:
	void AdjustBuildings(std::vector<rBuildingRec> &b) override
	{
		for (rBuildingRec &r : b) {
			// Level 5 is the top for the fixture's buildings, which the "at the top" cases below
			// rely on. The seven walls of the upgrade test stay within a MaxCount of 10.
			r.MaxLevel = 5;
			if (r.Id == kWall) r.MaxCount = 10;
		}
		b.push_back(Building(kForge, 2250));
		b.push_back(Building(kRepairYard, 2260));
		// The loop above has already run, so an entry added after it needs its own MaxLevel. The
		// toggle test loads this one at levels up to 3.
		b.back().MaxLevel = 5;
		for (std::uint16_t id : { std::uint16_t { 105 }, std::uint16_t { 106 } })
			b.push_back(Building(id, static_cast<std::uint16_t>(2200 + id)));
		b.push_back(Building(kProducer, 2300));
		b.push_back(Building(kTurned, 2018)); // the fixture's looks 20180 and 20181
	}
	void SetUp() override
	{
		CityTest::SetUp();
		// The host and the window pointers are globals through which the windows reach the game
		// and one another: loading products, for instance, also fills the selected panel's list of
		// locked ones. They are set after the base has prepared the city.
		SetCityWindowHost(&windows);
		StructChgInfo = &info;
		StructProduceForm = &produce;
		StructBottomForm = &bar;
		SelectedStructForm = &selected;
	}
	void TearDown() override
	{
		// The windows are members and die with the fixture after this call, so the globals must be
		// cleared here or they would point at destroyed objects. The base goes last, in the
		// reverse order of SetUp.
		SetCityWindowHost(nullptr);
		StructChgInfo = nullptr;
		StructProduceForm = nullptr;
		StructBottomForm = nullptr;
		SelectedStructForm = nullptr;
		CityTest::TearDown();
	}
	// Gives 100000 of each of the four resources, so that a missing resource can't be the reason
	// for a refusal.
	void Rich() { Receive(Body(92, 10).F32(100000).F32(100000).F32(100000).F32(100000)); }
	// The change window acting on the building at a position.
	void Target(TStructChgForm &w, int position, int action)
	{
		// Tests speak of positions, as the messages do, while the window holds a slot, so the
		// position is translated here. It must therefore already be loaded.
		w.Building = city.SlotOfPos(position);
		// The codes used below are 5 for a repair, 6 for an upgrade and 10 for a search.
		w.Action = static_cast<std::uint8_t>(action);
	}

	// The host keeps a reference to city, which is a member of the base class and so exists before
	// this line runs.
	FakeCityWindowHost windows { city };
	TStructChgForm change;
	TStructChgInfo info;
	TStructProduceForm produce;
	TStructBottomForm bar;
	TSelectedStructForm selected;
};

TEST(CityWindowNumbersTest, CostsRoundHalvesToEvenAndCompletionCostsHalfTheMinutesRoundedUp)
{
	// Halves go to the even neighbour, 2.5 down to 2 but 3.5 up to 4. Adding a half and cutting
	// off would give 3 and 11 for 2.5 and 10.5.
	for (const auto &[v, r] : std::vector<std::pair<double, int>> { { 3.5, 4 }, { 2.5, 2 }, { 10.5, 10 }, { 0.4, 0 },
	         { -0.5, 0 }, { 7.5, 8 } })
		EXPECT_EQ(RoundCost(v), r) << v;
	// An odd number of minutes rounds up, so 5 cost 3 and a single minute still costs 1.
	for (const auto &[m, p] : std::vector<std::pair<int, int>> { { 5, 3 }, { 4, 2 }, { 0, 0 }, { 1, 1 } })
		EXPECT_EQ(CompletionPrice(m), p) << m;
}

TEST_F(CityWindowsTest, AnUpgradeOfWallsCostsForEveryWallAndAForgeTakesAThirdOffTheStock)
{
	std::vector<std::pair<int, std::string>> entries;
	for (int p = 1; p <= 7; ++p)
		entries.push_back({ p, PlacedBytes(kWall, 30 + p, 30, 1, 1, 100) });
	// State 2 marks a building under construction. State 1, used for the walls, is a finished and
	// idle one.
	entries.push_back({ 8, PlacedBytes(kForge, 30, 40, 1, 2, 100) });
	Load(7, entries);
	Target(change, 1, 6);
	// Seven walls multiply the price of one: 7 x 10 minutes, then 7 x 100, 7 x 50 and 7 x 80 of
	// the resources. The last figure is the number of walls.
	EXPECT_EQ(change.UpgradeCosts(), (ChangeCosts { 70, 700, 350, 560, 0, 7 })) << "a forge being built gives nothing";
	// Placing at position 8 again puts a finished forge where the unfinished one stood.
	Place(8, kForge, 30, 40);
	// Each resource keeps 70 percent: 700 becomes 490, 350 becomes 245 and 560 becomes 392.
	EXPECT_EQ(change.UpgradeCosts(), (ChangeCosts { 70, 490, 245, 392, 0, 7 })) << "the time is not discounted";
	// The wall is the special case. A mine is upgraded on its own and counts as one.
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 100) } });
	EXPECT_EQ(change.UpgradeCosts().Count, 1);
}

TEST_F(CityWindowsTest, ARepairAtHalfDurabilityCostsFifteenPercentAndAFullOneClosesTheWindow)
{
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 50) }, { 2, PlacedBytes(kMarket, 32, 30, 1, 1, 100) } });
	Target(change, 1, 5);
	// Fifteen percent of 10, 100, 50 and 80 is 1.5, 15, 7.5 and 12. RoundCost takes the halves to
	// the even neighbour, here 2 and 8.
	EXPECT_EQ(change.RepairCosts(), (ChangeCosts { 2, 15, 8, 12, 0, 1 }));
	Target(change, 2, 5);
	change.Visible = true;
	// Drawing is what notices that there is nothing left to repair, so the window must be visible
	// first for the check to mean anything.
	change.Draw();
	EXPECT_FALSE(change.Visible);
}

TEST_F(CityWindowsTest, TheChangeWindowChecksAndSendsItsAction)
{
	struct Case {
		const char *name;
		std::uint16_t id;
		int level, state, durability, action;
		std::function<void()> setUp;
		std::string sent; // empty: nothing
		std::string notice;
	};
	// A sent body holds the building's id, low byte first, and then its position: the mine is 101,
	// or 65 in hex, so at position 1 it reads 650001. A refused action sends nothing and usually
	// names its reason, but a search below the top level stays silent.
	const std::vector<Case> cases {
		{ "upgrade", kMine, 1, 1, 100, 6, [] {}, "92/5 650001", "" },
		{ "upgrade while busy", kMine, 1, 6, 100, 6, [] {}, "", "Working..." },
		{ "upgrade at the top", kMine, 5, 1, 100, 6, [] {}, "", "Building at max LV" },
		{ "upgrade on attack", kMine, 1, 1, 100, 6, [this] { windows.attacked = true; }, "", "Can't upgrade on attack" },
		{ "upgrade with the queue full",
		    kMine, 1, 1, 100, 6,
		    [this] {
			    // A task with an Id counts as taken. Tasks are counted from 1, like the marks and
			    // the product entries.
			    for (int k = 1; k <= TStructManage::MaxTasks; ++k)
				    city.Tasks[static_cast<std::size_t>(k)].Id = kMarket;
		    },
		    "", "Task schedule is full" },
		{ "repair", kMine, 1, 1, 60, 5, [] {}, "92/6 650001", "" },
		{ "repair at full", kMine, 1, 1, 100, 5, [] {}, "", "Can't repair, HP is full" },
		{ "repair while busy", kMine, 1, 2, 60, 5, [] {}, "", "Crafting now" },
		{ "search below the top", kMine, 4, 1, 100, 10, [] {}, "", "" },
		{ "search at the top", kMine, 5, 1, 100, 10, [] {}, "92/16 650001", "" },
		{ "the fort before the city, low prosperity", kFort, 1, 1, 100, 6, [this] { city.CityStats[5] = 29; }, "",
		    "Prosperity is below 30!" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// A case may fill the tasks or lower the prosperity, so each one starts from an empty
		// city.
		city.ResetCity();
		Load(7, { { 1, PlacedBytes(c.id, 30, 30, c.level, c.state, c.durability) } });
		Rich();
		windows.sent.clear();
		windows.notices.clear();
		// This flag lives in the host, where ResetCity can't reach it, so it is put back by hand.
		windows.attacked = false;
		// The case's own change comes after the loading and the resources, which could otherwise
		// overwrite it.
		c.setUp();
		Target(change, 1, c.action);
		change.OkClick();
		// A repair also opens the task window, which asks for the resources (92/11).
		EXPECT_EQ(windows.sent.empty() ? std::string() : windows.sent.front(), c.sent);
		// The last notice is compared, and an empty text stands for none at all.
		EXPECT_EQ(windows.notices.empty() ? std::string() : windows.notices.back(), c.notice);
	}
}

TEST_F(CityWindowsTest, TheFortIsFirstPlacedOnTheStrategicMap)
{
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) } });
	Rich();
	// 30 is the lowest prosperity that is accepted. The table above checks that 29 is refused.
	city.CityStats[5] = 30;
	Target(change, 1, 6);
	change.OkClick();
	// Before the city is established the same click hands the fort's id and position to the map
	// for placing and sends no upgrade.
	EXPECT_TRUE(windows.sent.empty());
	EXPECT_EQ(windows.placedCity, (std::vector<std::pair<std::uint16_t, int>> { { kFort, 1 } }));
	// Once Established is set, the unchanged target goes through as an ordinary upgrade, with id
	// 100 as 6400 and position 1.
	city.Established = 1;
	change.OkClick();
	EXPECT_EQ(windows.sent, std::vector<std::string> { "92/5 640001" });
}

TEST_F(CityWindowsTest, TheBuyRequestCarriesOneTheActionAndThePosition)
{
	Load(7, { { 3, PlacedBytes(kMine, 30, 30, 1, 1, 60) } });
	// The purchase has its own body in the window, so the host must read that one rather than the
	// city's request.
	windows.text = [this] { return change.BuyBody; };
	Target(change, 3, 5);
	change.ConfirmBuy();
	// In order, the bytes are the fixed one, action 5 and position 3.
	EXPECT_EQ(windows.sent, std::vector<std::string> { "23/151 010503" });
	change.DeclineBuy();
	EXPECT_TRUE(change.BuyBody.empty());
}

TEST_F(CityWindowsTest, TheTaskWindowCancelsAndFinishesForPoints)
{
	Load(7, { { 2, PlacedBytes(kMarket, 30, 30, 1, 2, 60) } });
	// Cancelling a task and finishing it at once both write their body to OutText, so one source
	// serves the whole test.
	windows.text = [this] { return info.OutText; };
	info.Building = city.SlotOfPos(2);
	info.AskCancelTask();
	ASSERT_EQ(windows.asked.size(), 1u);
	EXPECT_EQ(windows.asked[0], "CancelB109 of buildingis");
	ASSERT_TRUE(windows.cancel) << "the question can be declined";
	// Both answers to the same question are played, the refusal first. It must leave sent empty,
	// so that the request below can only come from ok.
	windows.cancel();
	EXPECT_TRUE(windows.sent.empty());
	windows.ok();
	EXPECT_EQ(windows.sent, std::vector<std::string> { "92/7 6d0002" });
	// The task sits at index 4 and names the market at position 2, the building the window shows.
	// Its index, not the position, turns up in the purchase at the end.
	city.Tasks[4] = { kMarket, 2, {} };
	struct Case {
		int total, elapsed;
		const char *question;
	};
	// The price follows the minutes left, halved and rounded up: 10 - 5 leaves 5 for 3 points, 10
	// - 6 leaves 4 for 2, and a task that has run its time costs 0.
	for (const Case &c : std::vector<Case> { { 10, 5, "Instant completion require 3Points. Sure?" },
	         { 10, 6, "Instant completion require 2Points. Sure?" },
	         { 10, 10, "Instant completion require 0Points. Sure?" } }) {
		info.TaskTotal = c.total;
		info.TaskElapsed = c.elapsed;
		info.AskInstantCompletion();
		EXPECT_EQ(windows.asked.back(), c.question);
	}
	windows.cancel();
	// A declined question also forgets the task it was about, so the next try has to ask again
	// before ok has something to finish.
	EXPECT_EQ(info.RunningTask, 0);
	EXPECT_EQ(windows.sent.size(), 1u) << "declined: nothing goes out";
	info.AskInstantCompletion();
	windows.ok();
	// The body is the fixed one and then the task's index, 4.
	EXPECT_EQ(windows.sent.back(), "23/147 0104");
	EXPECT_EQ(info.RunningTask, 0);
}

TEST_F(CityWindowsTest, TheBuildMenuTreeScrollsByItsArrowsAndEmptiesWhenShown)
{
	TMakeStructForm menu;
	EXPECT_EQ(menu.Tree->ScrollBar, menu.TreeScrollBar);
	EXPECT_EQ(std::make_pair(menu.Tree->Left, menu.Tree->Top), std::make_pair(21, 56));
	TTreeNodeRec row;
	InitTreeNodeRec(row);
	// Twelve rows take 12 x 34 = 408 pixels. With nine or fewer all would fit into 338 and the
	// arrow would have nowhere to go.
	for (int n = 0; n < 12; ++n)
		menu.Tree->AddNode(row, 1);
	menu.ScrollDownButton->OnMouseUp();
	// TopLine is counted from 1, so one step down makes it 2.
	EXPECT_EQ(menu.Tree->TopLine, 2) << "twelve rows of 34 pixels overflow 338";
	menu.ScrollUpButton->OnMouseUp();
	EXPECT_EQ(menu.Tree->TopLine, 1);
	// Showing the menu drops the rows, so whatever was added before has to be added again
	// afterwards.
	menu.Show();
	EXPECT_EQ(menu.Tree->VisibleLineCount(), 0u);
}

// Extends the building table with products, so that each test can load one producer and see how
// its list is capped, sorted, filtered or drawn.
class CityProduceTest : public CityWindowsTest {
protected:
	void AdjustBuildings(std::vector<rBuildingRec> &b) override
	{
		CityWindowsTest::AdjustBuildings(b);
		for (rBuildingRec &r : b)
			if (r.Id == kRoad) r.Producer = kProducer;
		// These twenty, 200 to 219, and the road make 21 products of one building, more than its
		// list takes.
		for (std::uint16_t k = 0; k < 20; ++k) {
			b.push_back(Building(static_cast<std::uint16_t>(200 + k), static_cast<std::uint16_t>(2400 + k)));
			b.back().Producer = kProducer;
		}
		b.push_back(Building(230, 2500)); // never listed
		b.back().Producer = kProducer;
		b.back().NotListed = 1;
		b.push_back(Building(231, 2510)); // locked: it needs a market
		b.back().Producer = kMarket;
		b.back().Prereq2 = kMine;
		b.back().PrereqLevel2 = 1;
		// Buildings 240 to 243 get the keys 2, 1, 2, 1. Each key occurs twice, which makes a sort
		// that mixes up equals visible.
		const std::uint8_t keys[] = { 2, 1, 2, 1 };
		for (std::uint16_t k = 0; k < 4; ++k) {
			b.push_back(Building(static_cast<std::uint16_t>(240 + k), static_cast<std::uint16_t>(2600 + k)));
			b.back().Producer = kSmithy;
			b.back().SortByte = keys[k];
		}
		// Two products whose first looks (20191 and 20201) stand in the fixture's elements.
		b.push_back(Building(kSwapper, 2700));
		// The picture numbers 2019 and 2020 lead to the looks 20191 and 20201, which the drawing
		// test colours differently.
		for (const auto &[id, pic] : { std::pair { 114, 2019 }, std::pair { 131, 2020 } }) {
			b.push_back(Building(static_cast<std::uint16_t>(id), static_cast<std::uint16_t>(pic)));
			b.back().Producer = kSwapper;
		}
	}
	// It may stand below its first use because the bodies of member functions are compiled as if
	// the whole class were already known.
	static constexpr std::uint16_t kSwapper = 170;
	std::vector<std::uint16_t> ListedIds() const
	{
		std::vector<std::uint16_t> ids;
		// Entry 0 is not part of the list, so the loop runs from 1 up to and including EntryCount.
		for (int n = 1; n <= produce.EntryCount; ++n)
			ids.push_back(produce.Entries[static_cast<std::size_t>(n)].Id);
		return ids;
	}
};

TEST_F(CityProduceTest, TwentyOneProductsListNineteenWithTheRoadsDemolishEntry)
{
	Load(7, { { 1, PlacedBytes(kProducer, 30, 30, 1, 1, 100) } });
	produce.LoadProducts({ kProducer }, 1);
	// The road comes first in the table, its demolish entry after it, then 18 more products.
	ASSERT_EQ(produce.EntryCount, 20);
	EXPECT_EQ(produce.Entries[1].Id, kRoad);
	EXPECT_EQ(produce.Entries[2].Kind, 1);
	// Entries 3 to 20 hold 200 to 217, so 218 and 219 are the ones left out.
	EXPECT_EQ(produce.Entries[20].Id, 217);
	// Twenty entries on five pages make four to a page.
	EXPECT_EQ(produce.PageCount, 5);
	EXPECT_TRUE(produce.Visible);
	EXPECT_EQ(selected.LockedCount, 0) << "a product never listed is never locked either";
}

TEST_F(CityProduceTest, EqualSortKeysKeepTheirTableOrder)
{
	Load(7, { { 1, PlacedBytes(kSmithy, 30, 30, 3, 1, 100) } });
	// Sorting by the keys brings 241 and 243 before 240 and 242. Inside each pair the lower id
	// comes first because it stands earlier in the table.
	produce.LoadProducts({ kSmithy }, 1);
	// The smithy lists itself first (key 0).
	EXPECT_EQ(ListedIds(), (std::vector<std::uint16_t> { kSmithy, 241, 243, 240, 242 }));
}

// The production cells: building 114 shows the picture of 131 and 131 that of 114; the page
// number stands at (59, 164) of the window.
TEST_F(CityProduceTest, Buildings114And131ShowEachOthersPictureAndThePageNumberStandsBelow)
{
	VillageScreen frame;
	// The colours are 16-bit values with five bits of red, six of green and five of blue: F800
	// fills the red bits, 001F the blue, and FFE0 both red and green.
	constexpr std::uint16_t red = 0xF800, blue = 0x001F, yellow = 0xFFE0;
	// Puts a picture of one colour into the cache under a name and returns its index, so that a
	// single pixel later tells which picture was drawn there.
	const auto solid = [&frame](const char *name, int w, int h, std::uint16_t colour) {
		frame.cache.LoadBmpFromStream(BmpFile16(w, h, std::vector<std::uint16_t>(static_cast<std::size_t>(w * h), colour)),
		    name, "", 0, true);
		return frame.cache.GetPicIndex(name);
	};
	// The look of 114 is made red and that of 131 blue. Blue in the first cell therefore means
	// that the pictures were exchanged while the list kept its order.
	for (const auto &[look, colour] : { std::pair { 20191, red }, std::pair { 20201, blue } }) {
		TSceElement &e = *elements.Element(elements.FindIndex(look));
		e.PicIndex = solid(look == 20191 ? "Look114" : "Look131", 60, 60, colour);
		// The element has to carry the size of its new picture, not that of the one it had.
		e.Width = e.Height = 60;
	}
	// The whole digit sheet is one colour, so the check covers where the number stands and not
	// which number it is.
	solid("Num_MainInfo", 8, 72, yellow);
	Load(7, { { 1, PlacedBytes(kSwapper, 30, 30, 1, 1, 100) } });
	produce.LoadProducts({ kSwapper }, 1);
	ASSERT_EQ(ListedIds(), (std::vector<std::uint16_t> { 114, 131 }));
	// Away from the corner of the screen, a forgotten window offset would show in the pixels read
	// below.
	produce.SetPosition(300, 150);
	produce.Draw();
	// The cells start at 10 and 70 in the window, and 30 more reaches the middle of a 60 pixel
	// picture.
	EXPECT_EQ(frame.At(300 + 10 + 30, 150 + 10 + 30), blue) << "114 in the first cell";
	EXPECT_EQ(frame.At(300 + 70 + 30, 150 + 10 + 30), red) << "131 in the second";
	EXPECT_EQ(frame.At(300 + 59, 150 + 164), yellow) << "the page's first digit";
	// The pixels directly left of and above the digit must differ, which pins its corner to
	// exactly 59,164.
	EXPECT_NE(frame.At(300 + 58, 150 + 164), yellow);
	EXPECT_NE(frame.At(300 + 59, 150 + 163), yellow);
}

TEST_F(CityProduceTest, ATroopBuildingListsAttackAndMoveAndUnmetProductsAreLocked)
{
	Load(7, { { 1, PlacedBytes(kBarracks, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 34, 30, 1, 1, 100) } });
	produce.LoadProducts({ kBarracks }, 1);
	ASSERT_EQ(produce.EntryCount, 2);
	// Kinds 3 and 4 are the attack and move entries. The barracks has no products in this table,
	// so the list consists of these two.
	EXPECT_EQ(produce.Entries[1].Kind, 3);
	EXPECT_EQ(produce.Entries[2].Kind, 4);
	EXPECT_EQ(produce.Entries[1].SortKey, 0);
	// Building 231 is the market's only product and needs a mine of level 1, which is not loaded.
	// It goes to the selected panel's locked list, and with nothing else to list the window is
	// hidden.
	produce.LoadProducts({ kMarket }, 2);
	EXPECT_FALSE(produce.Visible) << "the only product waits for a mine";
	EXPECT_EQ(selected.LockedCount, 1);
	EXPECT_EQ(selected.LockedProducts[1], 231);
	// Only the building that is still missing counts. Another one doesn't unlock the product,
	// however high its level.
	EXPECT_TRUE(selected.IsUnlockedBy(kMine, 1));
	EXPECT_FALSE(selected.IsUnlockedBy(kFort, 9));
}

TEST_F(CityWindowsTest, TheBarShowsTheFirstMineFreeAndAYardsDiscount)
{
	bar.Entry.Id = kMine;
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) } });
	TStructBottomForm::Costs free;
	// Apart from the durability and the free mark, the first mine's figures must stay at their
	// defaults, zero time included.
	free.Durability = 100;
	free.Free = true;
	EXPECT_EQ(bar.EntryCosts(), free);
	// With one mine standing the next is charged in full.
	Place(2, kMine, 34, 30);
	EXPECT_EQ(bar.EntryCosts(), (TStructBottomForm::Costs { 1, 10, 100, 50, 80, 5, 100, false }));
	Place(3, kWorkshop, 36, 30, 1, 2);
	EXPECT_EQ(bar.EntryCosts().Metal, 100) << "a yard being built gives nothing";
	Place(3, kWorkshop, 36, 30);
	// Each price keeps 70 percent: 100, 50 and 80 become 70, 35 and 56, and 5 becomes 3.5, which
	// rounds to the even 4. The ten minutes are not shortened.
	EXPECT_EQ(bar.EntryCosts(), (TStructBottomForm::Costs { 1, 10, 70, 35, 56, 4, 100, false }));
}

// The bar writes its name centred on 78, the level at 10,10 and the cost table's three lines
// 18 apart from 73 (values 2 below the icons' top): the first mine is free, a second one
// costs, and the wall is built at the city's troop level.
TEST_F(CityWindowsTest, TheBarWritesItsLevelAndCostsInPlace)
{
	std::vector<std::uint16_t> back(static_cast<std::size_t>(uitest::FrameW) * uitest::FrameH);
	test::RecordedTexts recorded(back.data());
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) } });
	// With the production window hidden and no soldier details, the bar docks at its fallback
	// height, which is checked at the end.
	produce.Visible = false;
	bar.Visible = true;
	// Draws the bar for one building and returns its texts relative to the window's corner, so the
	// expected places don't depend on where it docked. The recorded texts are fetched after each
	// drawing.
	const auto drawn = [this](std::uint16_t id) {
		bar.Entry.Id = id;
		bar.Draw();
		std::vector<std::string> texts;
		for (const DrawnText &t : TakeDrawnTexts())
			texts.push_back(std::to_string(t.X - bar.Left) + "," + std::to_string(t.Y - bar.Top) + " " + t.Text);
		return texts;
	};
	using Texts = std::vector<std::string>;
	// The name starts at 66 because B101 is 24 pixels wide and half of that is taken off 78. The
	// values sit on 75, 93 and 111, and the line with Free appears only for the mine that costs
	// nothing.
	EXPECT_EQ(drawn(kMine), (Texts { "66,13 B101", "10,10 LV: 1", "38,75 " + MinutesText(0), "103,75 100", "38,93 0",
	                            "103,93 0", "38,111 0", "103,111 0", "11,48 Free" }));
	Place(2, kMine, 34, 30);
	EXPECT_EQ(drawn(kMine), (Texts { "66,13 B101", "10,10 LV: 1", "38,75 " + MinutesText(10), "103,75 100",
	                            "38,93 100", "103,93 80", "38,111 50", "103,111 5" }));
	// Only the first two texts matter for the wall: its name and the level, which follows the
	// city's TroopLevel instead of starting at 1.
	city.TroopLevel = 3;
	const Texts wall = drawn(kWall);
	ASSERT_GE(wall.size(), 2u);
	EXPECT_EQ(wall[1], "10,10 LV: 3");
	EXPECT_EQ(bar.Top, 190) << "docked at 190 with no production or soldier window";
}

TEST_F(CityWindowsTest, TheBarStartsThePlacingAndRotatingPlacesAgain)
{
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) } });
	bar.Entry.Id = kTurned; // its looks stand in both variants
	bar.Variant = 0;
	bar.Visible = true;
	// Starting hands the building and its variant to the city, which chooses the preview look from
	// them, and hides the bar while the player looks for a place.
	bar.StartPlacing();
	EXPECT_EQ(city.PlaceMode, 1);
	EXPECT_EQ(city.PlaceRec.Id, kTurned);
	EXPECT_EQ(city.PreviewLook, 20180);
	EXPECT_FALSE(bar.Visible);
	// Rotating switches the variant and starts the placing again, so both the record and the
	// preview move on together, 20180 to 20181.
	bar.Rotate();
	EXPECT_EQ(city.PlaceRec.Variant, 1);
	EXPECT_EQ(city.PreviewLook, 20181);
	// Without a look for the variant nothing starts and the bar stays.
	city.PlaceMode = 0;
	bar.Entry.Id = kMarket;
	// The market has no look for variant 1, so the attempt must leave both the city and the bar as
	// they were.
	bar.Variant = 1;
	bar.Visible = true;
	bar.StartPlacing();
	EXPECT_EQ(city.PlaceMode, 0);
	EXPECT_TRUE(bar.Visible);
}

TEST_F(CityWindowsTest, TheBarDocksHidesAwayAndGivesTheProductsBackOnCancel)
{
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) } });
	bar.Entry.Id = kTurned;
	bar.Variant = 0;
	// The count is compared with its value before the call, so calls made during the setup don't
	// matter.
	const int fronted = windows.mapFronted;
	bar.Show();
	EXPECT_EQ(windows.mapFronted, fronted + 1) << "the strategic map stays in front";
	// Docked under the production window, else under the soldier window, else at 190.
	produce.Left = 600;
	produce.Top = 40;
	produce.Visible = true;
	bar.Draw();
	EXPECT_EQ(bar.Left, 600);
	// The bar overlaps the window above it by three pixels. Under the soldier details that makes
	// 260 - 3 = 257.
	EXPECT_EQ(bar.Top, 40 + produce.Height - 3);
	// The production window goes before the soldier details, so it must be hidden for the second
	// place to be tried.
	produce.Visible = false;
	windows.soldierInfo = { 500, 100, 640, 260 };
	bar.Draw();
	EXPECT_EQ(bar.Top, 257);
	windows.soldierInfo = {};
	bar.Draw();
	EXPECT_EQ(bar.Top, 190);
	// Only a press on the picture starts the placing.
	bar.MouseDown(platform::ssLeft, bar.Left + 5, bar.Top + 5);
	EXPECT_EQ(city.PlaceMode, 0);
	EXPECT_TRUE(bar.Visible);
	// 35,20 in the window lies on the picture, while 5,5 above lies beside it and changes nothing.
	bar.MouseDown(platform::ssLeft, bar.Left + 35, bar.Top + 20);
	EXPECT_EQ(city.PlaceMode, 1);
	EXPECT_FALSE(bar.Visible);
	// Cancel drops the placing and shows the products again.
	bar.Show();
	// The products come back although nothing had shown them before, so cancelling leads to the
	// list from any state.
	bar.Cancel();
	EXPECT_FALSE(bar.Visible);
	EXPECT_EQ(city.PlaceMode, 0);
	EXPECT_TRUE(produce.Visible);
	// It hides itself with nothing to place or away from the city.
	TJarvo_HInputDevice input;
	struct Case {
		const char *what;
		std::uint16_t id;
		bool cityMap, battle, minigame, shown;
	};
	// The first row fulfils every condition and each of the others breaks exactly one, so a
	// failure names the condition at fault.
	for (const Case &c : std::vector<Case> { { "placing", kTurned, true, false, false, true },
	         { "nothing chosen", 0, true, false, false, false }, { "off the city map", kTurned, false, false, false, false },
	         { "in a battle", kTurned, true, true, false, false }, { "in a minigame", kTurned, true, false, true, false } }) {
		bar.Entry.Id = c.id;
		windows.cityMap = c.cityMap;
		windows.battle = c.battle;
		windows.minigame = c.minigame;
		// Set again for each case because the one before may have hidden the bar. Paint is the
		// call that checks the conditions.
		bar.Visible = true;
		bar.Paint(input);
		EXPECT_EQ(static_cast<bool>(bar.Visible), c.shown) << c.what;
	}
}

TEST_F(CityWindowsTest, BuildingOneThirtysTogglesFollowItsLevel)
{
	struct Case {
		int level;
		bool repairOn;
		bool autoRepair, autoRepairOn, protect;
	};
	// At level 1 no button appears even if auto repair is noted as on. Level 2 brings the
	// auto-repair button, with the second one beside it only while the option is on, and level 3
	// adds the protection without taking the repair away.
	for (const Case &c : std::vector<Case> { { 1, true, false, false, false }, { 2, false, true, false, false },
	         { 2, true, true, true, false }, { 3, false, true, false, true } }) {
		Load(7, { { 1, PlacedBytes(kRepairYard, 30, 30, c.level, 1, 100) } });
		selected.SelectedSlot = city.SlotOfPos(1);
		selected.AutoRepairOn = c.repairOn ? 1 : 0;
		selected.ShowToggles();
		EXPECT_EQ(static_cast<bool>(selected.AutoRepairButton->Visible), c.autoRepair) << c.level;
		EXPECT_EQ(static_cast<bool>(selected.AutoRepairOnButton->Visible), c.autoRepairOn) << c.level;
		EXPECT_EQ(static_cast<bool>(selected.ProtectButton->Visible), c.protect) << c.level;
	}
}

// The strip shows two of the special buildings; a third brings the arrows, and at the last
// position the strip wraps round to the first. One under construction does not count.
TEST_F(CityWindowsTest, TheSpecialBuildingStripScrollsAndWrapsRound)
{
	// The Tag of a strip button carries the id of the building it stands for, so the two tags tell
	// what the strip shows.
	const auto shown = [this] {
		return std::vector<std::int32_t> { selected.SlotButtons[1]->Tag, selected.SlotButtons[2]->Tag };
	};
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(106, 33, 30, 1, 1, 100) },
	            { 3, PlacedBytes(105, 36, 30, 1, 2, 100) } });
	selected.RefreshSpecials();
	// Building 105 is under construction and left out. The two that remain fit the strip, so no
	// arrows are needed.
	EXPECT_EQ(shown(), (std::vector<std::int32_t> { 106, kFort }));
	EXPECT_FALSE(selected.StripLeft->Visible);
	EXPECT_FALSE(selected.StripRight->Visible);

	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(106, 33, 30, 1, 1, 100) },
	            { 3, PlacedBytes(105, 36, 30, 1, 1, 100) } });
	selected.RefreshSpecials();
	EXPECT_TRUE(selected.StripLeft->Visible);
	EXPECT_TRUE(selected.StripRight->Visible);
	EXPECT_EQ(shown(), (std::vector<std::int32_t> { 105, 106 })) << "in the fixed order, not the city's";
	// The strip is a window of two on the ring 105, 106, fort. Each press moves it by one, the
	// third comes back to the start, and from there a step left shows the last position again.
	selected.ScrollRight();
	EXPECT_EQ(shown(), (std::vector<std::int32_t> { 106, kFort }));
	selected.ScrollRight();
	EXPECT_EQ(shown(), (std::vector<std::int32_t> { kFort, 105 }));
	selected.ScrollRight();
	EXPECT_EQ(shown(), (std::vector<std::int32_t> { 105, 106 }));
	selected.ScrollLeft();
	EXPECT_EQ(shown(), (std::vector<std::int32_t> { kFort, 105 }));
	EXPECT_TRUE(selected.SlotButtons[2]->Visible);
}

TEST_F(CityWindowsTest, TheOptionsFollowTheFlagsByteAtWireOffsetSeven)
{
	struct Case {
		int code, flags;
		bool on;
	};
	for (const Case &c : std::vector<Case> { { 4, 2, true }, { 4, 4, false }, { 5, 4, true }, { 5, 2, false } }) {
		// Counted from the kind byte at 0, the sub is at 1, the code at 2, four zeros at 3 to 6,
		// and the flags at 7.
		const std::string s = Body(92, 33).U8(c.code).U8(0).U8(0).U8(0).U8(0).U8(c.flags).Str();
		const net::BodyReader body(92, std::string_view(s).substr(1), 2);
		// Auto repair listens to the bit of value 2 and protection to that of value 4. Each is
		// also given the other's bit, which must leave it off.
		if (c.code == 4)
			selected.SetAutoRepairState(body);
		else
			selected.SetProtectState(body);
		EXPECT_EQ(c.code == 4 ? selected.AutoRepairOn : selected.ProtectOn, c.on ? 1 : 0) << c.code << " " << c.flags;
	}
	// This depends on the last case of the loop, which ended with the protection off.
	EXPECT_EQ(selected.ProtectButton->Hint, "Security off");
	// Protecting costs ore.
	city.Ore = 499;
	selected.ToggleProtect();
	EXPECT_EQ(windows.notices.back(), "Low resource to protect");
	city.Ore = 500;
	selected.ToggleProtect();
	// 500 ore is just enough. That the list holds a single request also shows that the refused
	// press at 499 sent nothing.
	EXPECT_EQ(windows.sent, std::vector<std::string> { "92/32 04" });
}

TEST_F(CityWindowsTest, ThePanelOffersTheActionsTheBuildingAllows)
{
	struct Case {
		const char *name;
		int level, state, durability, fire;
		bool searchable;
		bool upgrade, repair, search;
	};
	// Fire calls for a repair even at full durability, but at 98 it counts as burnt out. A search
	// needs both the top level and a building marked as searchable, and one that is being upgraded
	// offers nothing.
	for (const Case &c : std::vector<Case> { { "idle", 1, 1, 100, 0, false, true, false, false },
	         { "burning at full", 1, 1, 100, 50, false, true, true, false },
	         { "burnt out at full", 1, 1, 100, 98, false, true, false, false },
	         { "damaged", 1, 1, 60, 0, false, true, true, false },
	         { "at the top, searchable", 5, 1, 100, 0, true, false, false, true },
	         { "upgrading", 1, 6, 100, 0, false, false, false, false } }) {
		SCOPED_TRACE(c.name);
		Load(7, { { 1, PlacedBytes(kMine, 30, 30, c.level, c.state, c.durability, c.fire) } });
		// The mark belongs to the kind of building and outlives a new city, so each case sets it,
		// off as well as on.
		buildings.SetAvailable(buildings.IndexOfId(kMine), c.searchable);
		selected.SelectedSlot = city.SlotOfPos(1);
		selected.DecideButtons();
		EXPECT_EQ(static_cast<bool>(selected.UpgradeButton->Visible), c.upgrade);
		EXPECT_EQ(static_cast<bool>(selected.RepairButton->Visible), c.repair);
		EXPECT_EQ(static_cast<bool>(selected.SearchButton->Visible), c.search);
	}
	// One button stands in the middle of the lower row, two beside it.
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 100) } });
	// SelectedSlot is still the one from the loop, as the mine is loaded at position 1 again.
	selected.DecideButtons();
	EXPECT_EQ(selected.UpgradeButton->Left, 53);
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 60) } });
	selected.DecideButtons();
	EXPECT_EQ(selected.UpgradeButton->Left, 33);
	EXPECT_EQ(selected.RepairButton->Left, 77);
	// A building under construction answers every action with the same notice.
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 2, 60) } });
	// The refusal depends on the state alone: action 6 would be offered for the same mine if it
	// were finished.
	selected.DoAction(6);
	EXPECT_EQ(windows.notices.back(), "Crafting now");
}

} // namespace
} // namespace orvel::test

namespace orvel::test {
namespace {

// Adds a third kind of troop building and allows several of each, so the menu can be tested with
// rows that are full, partly busy or empty.
class TroopMenuTest : public CityWindowsTest {
protected:
	void AdjustBuildings(std::vector<rBuildingRec> &b) override
	{
		CityWindowsTest::AdjustBuildings(b);
		b.push_back(Building(145, 2700, 1, kGuard));
		for (rBuildingRec &r : b)
			if (r.Id == kBarracks || r.Id == kTower) r.MaxCount = 10;
	}
	// Numbers the buildings from position 1 and sets them side by side from cell 23 on, so a test
	// only has to name each one's kind and state.
	void LoadTroops(const std::vector<std::pair<std::uint16_t, int>> &kinds)
	{
		std::vector<std::pair<int, std::string>> entries;
		int p = 0;
		for (const auto &[id, state] : kinds) {
			++p;
			entries.push_back({ p, PlacedBytes(id, 22 + p, 30, 1, state, 100) });
		}
		Load(7, entries);
	}
	TSendSoldierMenu menu;
};

TEST_F(TroopMenuTest, OnlyTheKindsPresentGetRowsOnOnePage)
{
	LoadTroops({ { kTower, 1 }, { 145, 1 }, { 145, 9 } });
	menu.Show();
	// Two buildings of kind 145 share one row, so rows count the kinds present, not the buildings.
	EXPECT_EQ(menu.RowsWithBuildings, 2);
	EXPECT_EQ(menu.PageCount, 1);
	EXPECT_FALSE(menu.NextPageButton->Visible);
	EXPECT_FALSE(menu.RowChecks[1]->Visible) << "no barracks";
	EXPECT_TRUE(menu.RowChecks[2]->Visible);
	EXPECT_TRUE(menu.RowChecks[5]->Visible);
	EXPECT_EQ(menu.RowCounts[5]->Text, "1") << "one of the two is idle";
	EXPECT_EQ(menu.RowSelected[5], 1);
}

TEST_F(TroopMenuTest, CountsStayBetweenOneAndTheIdleBuildings)
{
	LoadTroops({ { kBarracks, 1 }, { kBarracks, 1 }, { kBarracks, 1 }, { kTower, 7 } });
	menu.Show();
	struct Case {
		int row;
		const char *typed, *drawn;
	};
	// Row 1 has three idle barracks, which turns 0 into 1 and 7 into 3. The only tower in row 2 is
	// busy, and without an idle one the count becomes 0, below the usual minimum.
	for (const Case &c : std::vector<Case> { { 1, "0", "1" }, { 1, "7", "3" }, { 1, "2", "2" }, { 2, "5", "0" } }) {
		menu.RowCounts[static_cast<std::size_t>(c.row)]->Text = c.typed;
		// Typed text is corrected when the menu is drawn, not when it is entered.
		menu.Draw();
		EXPECT_EQ(menu.RowCounts[static_cast<std::size_t>(c.row)]->Text, c.drawn) << c.row << " " << c.typed;
	}
	menu.SetRowCount(1, 3);
	// The arrows keep the same bounds on their own, without a drawing in between.
	menu.IncreaseRow(1);
	EXPECT_EQ(menu.RowCount(1), 3);
	menu.SetRowCount(1, 1);
	menu.DecreaseRow(1);
	EXPECT_EQ(menu.RowCount(1), 1);
}

TEST_F(TroopMenuTest, FoodCountsTheSelectedTroopsAndThePlayer)
{
	LoadTroops({ { kBarracks, 1 }, { kBarracks, 1 } });
	menu.Show();
	// Showing the menu selects the row with both barracks, at 200 food each.
	EXPECT_EQ(menu.FoodCost(), 400);
	menu.ToggleRow(1);
	EXPECT_EQ(menu.FoodCost(), 0);
	menu.TogglePersonally();
	EXPECT_EQ(menu.FoodCost(), 200) << "going in person costs food without troops";
	menu.ToggleRow(2);
	// The text is split before B141 because a hex escape takes in every hex digit that follows,
	// and the B would be read as part of the last byte. Row 2 has no tower, so selecting it only
	// gives this notice.
	EXPECT_EQ(windows.notices.back(), "\xB5\x4C\xA6\x68\xBE\x6C" "B141" "\xA5\x69\xA8\xD1\xA5\x58\xC0\xBB");
}

TEST_F(TroopMenuTest, SalliesAddUpTheirTroopsUntilTheMenuShowsAgain)
{
	LoadTroops({ { kBarracks, 1 }, { kBarracks, 1 } });
	// The third of the four resources is the food that a sally needs.
	Receive(Body(92, 10).F32(0).F32(0).F32(1000).F32(0));
	menu.Show();
	// Sally checks the food against FoodNeeded, so the test has to fill it in first, as no drawing
	// happens here.
	menu.FoodNeeded = menu.FoodCost();
	menu.Sally();
	EXPECT_EQ(menu.TotalTroops, 2);
	menu.Sally(); // the order was refused: the player presses again
	EXPECT_EQ(menu.TotalTroops, 4);
	// The total grows with every press, but the troops chosen for the order are still the two in
	// the row.
	EXPECT_EQ(menu.ChosenTroops(), (std::vector<std::pair<std::uint16_t, std::uint8_t>> { { kBarracks, 2 } }));
	menu.Show();
	EXPECT_EQ(menu.TotalTroops, 0);
	menu.FoodNeeded = menu.FoodCost();
	// 300 food is less than the 400 the two barracks need, so the sally ends in the notice.
	Receive(Body(92, 10).F32(0).F32(0).F32(300).F32(0));
	menu.Sally();
	EXPECT_EQ(windows.notices.back(), "Low food, decrease soldiers");
}

} // namespace
} // namespace orvel::test

namespace orvel::test {
namespace {

TEST_F(CityWindowsTest, TheSoldierWindowShowsTheTrainingAndHidesWithoutIt)
{
	TMakeSoldierForm soldiers;
	TJarvo_HInputDevice input;
	soldiers.Visible = true;
	// The window checks on being painted whether troops are queued, so it must be visible before
	// for the hiding to show.
	soldiers.Paint(input);
	EXPECT_FALSE(soldiers.Visible) << "no troops queued";
	// Ten minutes a troop (the barracks' time).
	struct Case {
		double minutesAgo;
		int queued;
		TMakeSoldierForm::Progress shown;
	};
	// The figures are the percentage, the minutes left and the troops still waiting behind the
	// current one. Half of ten minutes gives 50 and 5. The percentage stops at 99 once the time is
	// up, and a start in the future counts as nothing done, 0 and 10.
	for (const Case &c : std::vector<Case> { { 5, 1, { 50, 5, 0 } }, { 10, 5, { 99, 0, 4 } }, { 25, 2, { 99, 0, 1 } },
	         { -3, 1, { 0, 10, 0 } } }) {
		city.Training[0] = static_cast<std::uint8_t>(c.queued);
		city.TrainingStart = cityHost.now;
		city.TrainingMinutes = static_cast<std::int32_t>(c.minutesAgo);
		EXPECT_EQ(soldiers.TrainingProgress(), c.shown) << c.minutesAgo;
	}
	// Under the production window, overlapping its bottom; else under the selected panel.
	produce.Visible = true;
	soldiers.Dock();
	// The overlap is three pixels here too, as for the placement bar.
	EXPECT_EQ(soldiers.Top, produce.Top + produce.Height - 3);
	produce.Visible = false;
	soldiers.Dock();
	EXPECT_EQ(soldiers.Top, selected.Height - 3);
}

// Troops queued, the window still goes away off the city map, in a battle or a minigame; shown,
// it raises the strategic map, and beside the soldier details it stands under them.
TEST_F(CityWindowsTest, TheSoldierWindowHidesOffTheCityAndDocksUnderTheSoldierDetails)
{
	TMakeSoldierForm soldiers;
	TJarvo_HInputDevice input;
	// With two troops queued the window has a reason to stay, so a hidden one can only be due to
	// the place or the activity.
	city.Training[0] = 2;
	city.TrainingStart = cityHost.now;
	struct Case {
		const char *what;
		bool cityMap, battle, minigame, shown;
	};
	for (const Case &c : std::vector<Case> { { "in the city", true, false, false, true }, { "elsewhere", false, false, false, false },
	         { "in a battle", true, true, false, false }, { "in a minigame", true, false, true, false } }) {
		windows.cityMap = c.cityMap;
		windows.battle = c.battle;
		windows.minigame = c.minigame;
		soldiers.Visible = true;
		soldiers.Paint(input);
		EXPECT_EQ(soldiers.Visible, c.shown) << c.what;
	}
	// The last case left a minigame running, so the host is set back before the docking is tried.
	windows.cityMap = true;
	windows.battle = windows.minigame = false;
	soldiers.Visible = false;
	const int fronted = windows.mapFronted;
	produce.Left = 600;
	produce.Visible = false;
	windows.soldierInfo = { 500, 100, 640, 260 };
	soldiers.Show();
	EXPECT_EQ(windows.mapFronted, fronted + 1);
	// The left edge follows the production window even though that is hidden. The top comes from
	// the soldier details, 260 - 3 = 257.
	EXPECT_EQ(soldiers.Left, 600) << "the production window's left";
	EXPECT_EQ(soldiers.Top, 257);
}

// The four rows stand 18 pixels apart under the title, in the window's own places.
TEST_F(CityWindowsTest, TheSoldierWindowWritesItsTitleAndRowsInPlace)
{
	TMakeSoldierForm soldiers;
	std::vector<std::uint16_t> back(static_cast<std::size_t>(uitest::FrameW) * uitest::FrameH);
	test::RecordedTexts recorded(back.data());
	city.Training[0] = 5;
	city.TrainingStart = cityHost.now;
	city.TrainingMinutes = 5;
	soldiers.Visible = true;
	soldiers.Draw();
	std::vector<std::string> texts;
	for (const DrawnText &t : TakeDrawnTexts())
		texts.push_back(std::to_string(t.X - soldiers.Left) + "," + std::to_string(t.Y - soldiers.Top) + " " + t.Text);
	const TMakeSoldierForm::Progress p = soldiers.TrainingProgress();
	// The rows lie at 62, 80, 98 and 116, and the one at 80 writes no text. Of the five queued
	// troops one is in training, which leaves the 4 in the last row.
	EXPECT_EQ(texts, (std::vector<std::string> { "52,32 Make soldier", "13,62 Prog:" + std::to_string(p.Percent) + "%",
	                     "13,98 Remains: " + MinutesText(p.RemainMinutes), "13,116 Making soldiers:4" }));
	// The texts of the first drawing have been taken already, so anything found now would come
	// from the second.
	city.Training[0] = 0;
	soldiers.Draw();
	EXPECT_TRUE(TakeDrawnTexts().empty()) << "nothing queued, nothing written";
}

// A mill at position 3 holding Farms farms (the record's floating value at offset 22).
class MillWindowTest : public CityWindowsTest {
protected:
	void Mill(float farms)
	{
		std::string r = PlacedBytes(kMine, 30, 30, 1, 1, 100);
		// The four bytes are copied in because the record is a plain string of bytes, in which a
		// float can't be addressed directly.
		std::memcpy(r.data() + 22, &farms, 4);
		Load(7, { { 3, r } });
		Rich();
		mill.Slot = 3;
		mill.Open();
		// Cleared last, so that a test sees only what its own presses cause and nothing from
		// loading or opening.
		windows.notices.clear();
		windows.sent.clear();
	}
	void Count(const char *text) { mill.CountEdit->SetText(text); }
	std::string Text() const { return mill.CountEdit->Text; }

	TMillForm mill;
	const std::string atMax = "Farm restock at max50pcs ";
};

TEST_F(MillWindowTest, TheOrderMayFillTheMillToFiftyWhileTheUpArrowStopsBelow)
{
	struct Case {
		float farms;
		const char *count;
		std::function<void(TMillForm &)> press;
		std::string count_after;
		bool sent;
		std::string notice; // empty: none
	};
	// The order counts what the mill would hold: 48 + 2 = 50 passes and 47.5 + 3 = 50.5 is
	// refused. The up arrow is stricter and won't step to a count that reaches fifty, as 48 + 2
	// would. The down arrow stops at 1 without a notice.
	const std::vector<Case> cases {
		{ 48.0f, "2", [](TMillForm &m) { m.OkClick(); }, "2", true, "" },
		{ 48.0f, "1", [](TMillForm &m) { m.UpClick(); }, "1", false, "Farm restock at max50pcs " },
		{ 40.0f, "1", [](TMillForm &m) { m.UpClick(); }, "2", false, "" },
		{ 47.5f, "0", [](TMillForm &m) { m.MaxClick(); }, "3", false, "" },
		{ 47.5f, "3", [](TMillForm &m) { m.OkClick(); }, "3", false, "Farm restock at max50pcs " },
		{ 10.0f, "1", [](TMillForm &m) { m.DownClick(); }, "1", false, "" },
		{ 10.0f, "3", [](TMillForm &m) { m.DownClick(); }, "2", false, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::string(c.count) + " at " + std::to_string(c.farms));
		// A sent order closes the window, so each case loads and opens the mill afresh.
		Mill(c.farms);
		Count(c.count);
		c.press(mill);
		EXPECT_EQ(Text(), c.count_after);
		EXPECT_EQ(windows.sent, c.sent ? std::vector<std::string> { "92/43 " } : std::vector<std::string> {});
		EXPECT_EQ(windows.notices.empty() ? std::string() : windows.notices.back(), c.notice);
		EXPECT_EQ(mill.Visible, !c.sent) << "a sent order closes the window";
	}
}

TEST_F(MillWindowTest, TheCostsAreBuilding140sForEachFarmAndTheFarmsTheirWholePart)
{
	Mill(12.75f);
	Count("4");
	mill.UpdateCosts();
	// Four farms at 100 gold and 50 ore each. The 12.75 in the mill shows as 12, cut off and not
	// rounded.
	EXPECT_EQ(mill.GoldCost, 400);
	EXPECT_EQ(mill.OreCost, 200);
	EXPECT_EQ(mill.Farms, 12);
	Count("");
	mill.UpdateCosts();
	EXPECT_EQ(Text(), "0") << "an empty count reads 0";
}

TEST_F(MillWindowTest, AnUnpayableCountStopsBothArrowsAndABattleStopsTheOrderSilently)
{
	Mill(10.0f);
	// Mill has just made the city rich, so the resources are taken away only after it.
	Receive(Body(92, 10).F32(0).F32(0).F32(0).F32(0));
	Count("2");
	mill.UpClick();
	mill.DownClick();
	EXPECT_EQ(Text(), "2");
	// This refusal arrives at the city's host and not at the windows' one, so the two lists must
	// not be mixed up.
	EXPECT_FALSE(cityHost.notices.empty()) << "the city's own resource refusal";
	mill.OkClick();
	EXPECT_TRUE(windows.sent.empty());
	// With the resources back, the battle is the one thing left that can stop the order, and it
	// must do so without a word on either host.
	Rich();
	windows.battle = true;
	cityHost.notices.clear();
	mill.OkClick();
	EXPECT_TRUE(windows.sent.empty());
	EXPECT_TRUE(windows.notices.empty() && cityHost.notices.empty());
	windows.battle = false;
}

TEST_F(CityWindowsTest, TheSallyCountStaysOneToSixAndEveryPressSendsIt)
{
	TSimulateForm sally;
	sally.Show();
	EXPECT_EQ(sally.CountEdit->Text, "1");
	struct Case {
		const char *typed;
		std::function<void(TSimulateForm &)> act;
		std::string after;
		std::string notice;
	};
	// Correcting 9 to 6 is silent while raising 0 to 1 gives a notice. With the arrows it is the
	// other way round: going past 6 is announced and going below 1 is not. An empty count becomes
	// 1 without a notice.
	const std::vector<Case> cases {
		{ "9", [](TSimulateForm &s) { s.CorrectCount(); }, "6", "" },
		{ "0", [](TSimulateForm &s) { s.CorrectCount(); }, "1", "Min soldiers 1 " },
		{ "", [](TSimulateForm &s) { s.CorrectCount(); }, "1", "" },
		{ "6", [](TSimulateForm &s) { s.UpClick(); }, "6", "Max soldiers is 6" },
		{ "5", [](TSimulateForm &s) { s.UpClick(); }, "6", "" },
		{ "1", [](TSimulateForm &s) { s.DownClick(); }, "1", "" },
		{ "", [](TSimulateForm &s) { s.DownClick(); }, "1", "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
		windows.notices.clear();
		// Each case types its own count, so none depends on what the one before left.
		sally.CountEdit->SetText(c.typed);
		c.act(sally);
		EXPECT_EQ(sally.CountEdit->Text, c.after);
		EXPECT_EQ(windows.notices.empty() ? std::string() : windows.notices.back(), c.notice);
	}
	Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) } });
	sally.CountEdit->SetText("3");
	sally.SallyClick();
	sally.SallyClick();
	// The count travels as a single byte, and two presses make two equal requests.
	EXPECT_EQ(windows.sent, (std::vector<std::string> { "92/38 03", "92/38 03" }));
	EXPECT_TRUE(sally.Visible) << "the window stays for another sally";
	// The press doesn't bring the count back into range as CorrectCount does; it just sends
	// nothing.
	sally.CountEdit->SetText("7");
	sally.SallyClick();
	EXPECT_EQ(windows.sent.size(), 2u) << "a count outside 1 to 6 sends nothing";
}

TEST(SoldierDigitsTest, EachDigitTakesEightPixelsAndTheSignFollowsAtNine)
{
	using Cells = std::vector<SoldierDigitCell>;
	// The first number of a cell is ten times the digit, so 1, 2 and 5 give 10, 20 and 50. The
	// cells go 8 to the right each time and stand one pixel below the given top.
	EXPECT_EQ(SoldierDigitCells("125", 100, 50, false), (Cells { { 10, 100, 51 }, { 20, 108, 51 }, { 50, 116, 51 } }));
	EXPECT_EQ(SoldierDigitCells("0", 100, 50, false), (Cells { { 0, 100, 51 } })) << "no soldiers draw one 0";
	// The sign is cell 100 and follows 9 after the last digit, 70 + 9 = 79, where another digit
	// would stand at 78.
	EXPECT_EQ(SoldierDigitCells("0", 70, 140, true), (Cells { { 0, 70, 141 }, { 100, 79, 141 } }));
}

// The troop type, building 137, whose soldier is the fixture's guard (level 10).
class SoldierWindowTest : public CityWindowsTest {
protected:
	void SetUp() override
	{
		CityWindowsTest::SetUp();
		rFormulaRec f;
		// The base value counts 1.5 times and the level a quarter, which gives the half that the
		// rounding check needs.
		f.AttrCoef[0] = { { 1.5, 0.25, 0 } };
		WriteTable(dir, TFormula::Spec, std::vector<rFormulaRec> {}, f);
		// The table has to be read back before the host hands it out, and a failed read ends the
		// setup here.
		ASSERT_TRUE(formula.ReadFile());
		windows.formulas = &formula;
	}
	TFormula formula;
};

TEST_F(SoldierWindowTest, TheTroopsFiguresComeFromTheSoldiersRecordAndTheFormula)
{
	TSoldierInfoForm form;
	ASSERT_TRUE(form.SetSoldierType(TSoldierInfoForm::TroopType));
	EXPECT_EQ(form.SoldierNpcId, kGuard);
	// Bases 0 and a level of 10: 0 x 1.5 + 10 x 0.25 = 2.5, a half rounded up.
	EXPECT_EQ(form.Attack(), 3);
	// The same sum gives 3 here as well. RoundCost would turn 2.5 into 2, so a troop's figures and
	// the costs must not share one rounding.
	EXPECT_EQ(form.Defence(), 3);
	EXPECT_FALSE(form.SetSoldierType(kMine)) << "a building without a soldier";
	EXPECT_FALSE(form.Visible);
	EXPECT_FALSE(form.SetSoldierType(999)) << "a building the table lacks";
	// The last type asked for was refused, so the window can only open because showing sets the
	// troop type again.
	form.Show();
	EXPECT_TRUE(form.Visible) << "showing reads the troop type again";
}

TEST_F(SoldierWindowTest, TheWindowStandsUnderTheProductionListOrElseTheSelectedBuilding)
{
	TSoldierInfoForm form;
	produce.Left = 600;
	produce.Top = 200;
	produce.Height = 150;
	produce.Visible = true;
	form.Dock();
	EXPECT_EQ(form.Left, 600);
	// 200 + 150 - 3 = 347 under the production list. Under the selected building it is 193 - 3 =
	// 190.
	EXPECT_EQ(form.Top, 347);
	produce.Visible = false;
	selected.Left = 660;
	selected.Height = 193;
	form.Dock();
	EXPECT_EQ(form.Left, 660);
	EXPECT_EQ(form.Top, 190);
}

// Plays the bag, the city and the card manager. By default everything allows a card to be used, so
// a test switches off just the condition it is about.
class FakeVillageCardHost final : public VillageCardHost {
public:
	bool StrategicMapExists() const override { return map; }
	bool OnCityMap() const override { return cityMap; }
	bool PlayerInBattle() const override { return battle; }
	bool OwnCity() const override { return own; }
	bool FortLevel2() const override { return fort2; }
	std::uint16_t BagItem(int Slot) const override { return items[static_cast<std::size_t>(Slot)]; }
	std::uint8_t CellState(int Slot) const override { return states[static_cast<std::size_t>(Slot)]; }
	void SetCellState(int Slot, std::uint8_t State) override { states[static_cast<std::size_t>(Slot)] = State; }
	// The use is only noted and the cell's state is left alone, so a state seen afterwards was set
	// by the form.
	void UseCard(int Slot) override { used.push_back(Slot); }
	void Notice(std::string_view Text, std::int32_t) override { notices.emplace_back(Text); }
	std::int32_t Picture(std::string_view Name) override
	{
		// The name asked for is what the tests check. The number returned is the same for each
		// picture.
		looked.emplace_back(Name);
		return 7;
	}
	bool map = true, cityMap = true, battle = false, own = true, fort2 = true;
	// 51 entries make 50 the last slot that can be used as an index directly.
	std::array<std::uint16_t, 51> items {};
	std::array<std::uint8_t, 51> states {};
	std::vector<int> used;
	std::vector<std::string> notices, looked;
};

class VillageCardTest : public CityWindowsTest {
protected:
	void SetUp() override
	{
		CityWindowsTest::SetUp();
		SetVillageCardHost(&cards);
		// Slots 3 and 4 hold city cards, and slot 5 an item that is none.
		cards.items[3] = 34465;
		cards.items[4] = 34467;
		cards.items[5] = 1001;
	}
	void TearDown() override
	{
		// The host is a member of this fixture, so the form's pointer to it is cleared before the
		// fixture goes.
		SetVillageCardHost(nullptr);
		CityWindowsTest::TearDown();
	}
	FakeVillageCardHost cards;
	TVillageCardForm form;
};

TEST_F(VillageCardTest, ACardOpensOnlyInTheOwnCityWithAFortOfLevelTwo)
{
	struct Case {
		const char *name;
		std::function<void()> set;
		std::string notice;
	};
	// The second row breaks two rules at once and fixes their order: being off the city map is
	// reported before the battle.
	const std::vector<Case> cases {
		{ "off the city map", [this] { cards.cityMap = false; }, "Use only in City System" },
		{ "in a battle, off the map too", [this] { cards.cityMap = false, cards.battle = true; }, "Use only in City System" },
		{ "in a battle", [this] { cards.battle = true; }, "Can't use here" },
		{ "another's city", [this] { cards.own = false; }, "Use in your own City" },
		{ "a fort below level 2", [this] { cards.fort2 = false; }, "Upgrade Fort to LV2" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// A fresh host is copied over the old one, which clears the flags, notices and states
		// while the registered address stays valid. The bag is emptied too, which doesn't matter,
		// as these refusals come regardless of the item.
		cards = FakeVillageCardHost {};
		c.set();
		form.OpenCard(3);
		EXPECT_EQ(cards.notices, std::vector<std::string> { c.notice });
		EXPECT_FALSE(form.Visible);
		// A refused card must not leave its cell marked as in use.
		EXPECT_EQ(cards.states[3], 0);
	}
	cards = FakeVillageCardHost {};
	cards.map = false;
	form.OpenCard(3);
	EXPECT_TRUE(cards.notices.empty() && !form.Visible) << "without the strategic map nothing happens";
}

TEST_F(VillageCardTest, OneCardIsInUseAtATimeAndClosingReturnsItsCell)
{
	form.OpenCard(3);
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(cards.states[3], TVillageCardForm::CardInUse);
	form.UpdatePicture();
	// The item's number decides the picture's name: 34465 in slot 3 leads to the first card.
	EXPECT_EQ(cards.looked, std::vector<std::string> { "CityCard_1" });
	// Opening a second card while one is open has to free the first cell, or it would stay marked
	// with no window left to release it.
	form.OpenCard(4);
	EXPECT_EQ(cards.states[3], 0) << "the first card's cell back to normal";
	EXPECT_EQ(cards.states[4], TVillageCardForm::CardInUse);
	form.CloseCard();
	EXPECT_EQ(cards.states[4], 0);
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(form.CardSlot, 0);
	// Using hands the card on and leaves its marking to the card manager.
	form.OpenCard(4);
	form.UseCardClick();
	EXPECT_EQ(cards.used, std::vector<int> { 4 });
	// Unlike CloseCard, using a card hides the window without resetting the cell.
	EXPECT_EQ(cards.states[4], TVillageCardForm::CardInUse);
	EXPECT_FALSE(form.Visible);
	// An item that is no city card shows no picture.
	cards.looked.clear();
	// The form opens for this item as well. The difference shows in UpdatePicture, which asks for
	// no picture at all.
	form.OpenCard(5);
	form.UpdatePicture();
	EXPECT_TRUE(cards.looked.empty());
}

} // namespace
} // namespace orvel::test
