#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "items/windows/Hobra_EquipImage.h"
#include "minigames/MachineHost.h"
#include "minigames/MachinePrizes.h"
#include "minigames/Machine_Recv.h"
#include "minigames/SportBoxing.h"
#include "minigames/SportCatchDoll.h"
#include "minigames/SportSlotmach.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/SportTurnGame.h"
#include "minigames/TSportManage.h"
#include "minigames/Tuskel_KBoom.h"
#include "minigames/Yorva_MarioGame.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/NeutralSportHost.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// A bag of 50 slots (some locked or pending), an item table with the prize and token items
// and one missing id, and boxes that record their questions and keep the last OK.
class FakeMachineHost : public MachineHost {
public:
	struct Slot {
		std::uint16_t item = 0;
		std::uint8_t count = 0;
		bool usable = true; // false: locked or taken by a pending operation
	};
	std::array<Slot, kBagSlots + 1> bag {};
	std::map<std::uint16_t, std::string> names { { kTokenItem, "Game Token" }, { kTokenItem2, "Gold Token" },
		{ kStarItem, "Lucky Star" }, { 34167, "Prize Capsule" }, { 25180, "Wheel Crown" }, { 34241, "Lucky Bag" },
		{ 61008, "Silver Medal" }, { 25094, "Bronze Medal" } };
	std::int32_t points = 0;
	bool extraStore = false;
	std::vector<std::string> said;
	std::function<void()> ok;
	std::function<void(int)> chosen;

	std::int32_t PointBalance() const override { return points; }
	std::int32_t CountBagItem(std::uint16_t item) const override
	{
		std::int32_t n = 0;
		for (int s = 1; s <= kBagSlots; ++s)
			if (bag[static_cast<std::size_t>(s)].item == item) n += bag[static_cast<std::size_t>(s)].count;
		return n;
	}
	int FreeBagSlots() const override
	{
		int n = 0;
		for (int s = 1; s <= kBagSlots; ++s)
			n += bag[static_cast<std::size_t>(s)].item == 0 ? 1 : 0;
		return n;
	}
	MachineSlot UsableSlot(int slot) const override
	{
		const Slot &s = bag[static_cast<std::size_t>(slot)];
		return s.usable ? MachineSlot { s.item, s.count } : MachineSlot {};
	}
	int FreeExtraEntries() const override { return 200; }
	bool ExtraStoreFlag() const override { return extraStore; }
	void ClearExtraStoreFlag() override { extraStore = false; }
	void ReportAnnounceItemUsed() override { said.push_back("report"); }
	bool ItemKnown(std::uint16_t item) const override { return names.count(item) != 0; }
	std::string ItemName(std::uint16_t item) const override
	{
		const auto it = names.find(item);
		return it != names.end() ? it->second : std::string();
	}
	std::string ItemHint(std::uint16_t item) const override { return "hint " + std::to_string(item); }
	std::uint8_t ItemGrade(std::uint16_t) const override { return 1; }
	std::int32_t ItemPic(std::uint16_t) override { return -1; }
	void ShowItemInfo(std::uint16_t item) override { said.push_back("info " + std::to_string(item)); }
	void Ask(std::string_view box, std::string_view text, std::function<void()> onOk) override
	{
		said.push_back(std::string(box) + ": " + std::string(text));
		ok = std::move(onOk);
	}
	void AskOrCancel(std::string_view box, std::string_view text, std::function<void()> onOk, std::function<void()>,
	    bool, bool keepHideMode) override
	{
		Ask(keepHideMode ? std::string(box) + " as it is" : std::string(box), text, std::move(onOk));
	}
	void Choose(std::string_view box, std::string_view title, std::string_view, std::function<void(int)> onChoose,
	    std::function<void()>) override
	{
		said.push_back(std::string(box) + ": " + std::string(title));
		chosen = std::move(onChoose);
	}
	void NoticeNow(std::string_view text, std::int32_t) override { said.push_back("now " + std::string(text)); }
	void DrawText(std::int32_t, std::int32_t, std::string_view, std::int32_t, std::int32_t, std::uint32_t,
	    std::uint32_t, std::uint8_t) override
	{
	}
	void DrawHoverBox(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string_view) override { }
	bool RefillVisible() const override { return refillVisible; }
	bool refillVisible = false;
	void PrepareRefill() override { said.push_back("refill"); }

	void Put(int slot, std::uint16_t item, std::uint8_t count, bool usable = true)
	{
		bag[static_cast<std::size_t>(slot)] = { item, count, usable };
	}
	void FillBag()
	{
		for (int s = 1; s <= kBagSlots; ++s)
			if (bag[static_cast<std::size_t>(s)].item == 0) Put(s, 2001, 1);
	}
};

class MachineTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SetMachineHost(&machine);
		SportManage = &manage;
		RegisterCatchDollGame(manage.Games());
		RegisterTrunEggGames(manage.Games());
		RegisterTurnGame(manage.Games());
		RegisterSlotmachGames(manage.Games());
		RegisterMarioGames(manage.Games());
		RegisterBoxingGame(manage.Games());
		host.windows["CatchDollForm"] = false;
		host.windows["TurnGameForm"] = false;
	}
	void TearDown() override
	{
		manage.EndSport();
		TrunEggForm = nullptr;
		TurnGameForm = nullptr;
		SportManage = nullptr;
		SetMachineHost(nullptr);
		SetSportHost(nullptr);
	}
	void Start(std::uint8_t game)
	{
		const std::uint8_t body[] = { 57, 1, game, 0, 0, 0, 0 };
		manage.StartSport(body);
		host.HideWindow("Fivra_GameStartForm");
	}
	int Sends(std::string_view what) const { return host.Count(std::string("Send ") + std::string(what)); }
	bool Said(std::string_view prefix) const
	{
		for (const std::string &s : machine.said)
			if (s.rfind(prefix, 0) == 0) return true;
		return false;
	}
	test::NeutralSportHost host;
	FakeMachineHost machine;
	TSportManage manage;
};

TEST(MachineCut, NeverSplitsADoubleByteCharacter)
{
	struct Case {
		std::string text;
		std::size_t n;
		std::string cut;
	};
	const Case cases[] = {
		{ "Prize Capsule Large", 14, "Prize Capsule " },
		{ "short", 14, "short" },
		{ "abcdefghijklm\xA1\x49z", 14, "abcdefghijklm" }, // the pair would end past 14
		{ "abcdefghijkl\xA1\x49z", 14, "abcdefghijkl\xA1\x49" },
		{ "\xA4\xA4", 1, "" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(MachineCut(c.text, c.n), c.cut) << c.text;
}

class CraneTest : public MachineTest {
protected:
	void SetUp() override
	{
		MachineTest::SetUp();
		Start(TSportCatchDoll::kGame);
		crane = manage.GameAs<TSportCatchDoll>(TSportCatchDoll::kGame);
		ASSERT_NE(crane, nullptr);
		ASSERT_TRUE(manage.StartButton(TSportCatchDoll::kGame));
	}
	// Every doll away from the claw, then one of the given kind and facing at x.
	TNpcDoll &Place(
	    int slot, std::int32_t kind, std::uint8_t motion, std::int32_t x, std::int32_t y = 350, std::int32_t width = 60)
	{
		for (TNpcDoll &d : crane->DollManage.Dolls)
			d = { 1, 700, 300, 11, 40, 60, false };
		TNpcDoll &d = crane->DollManage.Dolls[static_cast<std::size_t>(slot)];
		d = { kind, x, y, motion, width, 60, false };
		return d;
	}
	TSportCatchDoll *crane = nullptr;
};

TEST_F(CraneTest, DollExtentsByKindAndFacing)
{
	struct Case {
		std::int32_t kind;
		std::uint8_t motion;
		std::int32_t left, right;
	};
	// A 60-pixel doll at x 300: kind 1 reaches a quarter less than its width, kinds 2..4 a
	// third less, on the side it faces; kinds 5..7 and the hanging poses are centred.
	const Case cases[] = {
		{ 1, 11, 255, 330 },
		{ 1, 13, 270, 345 },
		{ 3, 11, 260, 330 },
		{ 4, 13, 270, 340 },
		{ 5, 11, 270, 330 },
		{ 7, 13, 270, 330 },
		{ 2, 30, 270, 330 },
	};
	for (const Case &c : cases) {
		Place(4, c.kind, c.motion, 300);
		EXPECT_EQ(crane->DollManage.DollLeft(4), c.left) << c.kind << " " << int(c.motion);
		EXPECT_EQ(crane->DollManage.DollRight(4), c.right) << c.kind << " " << int(c.motion);
	}
	EXPECT_EQ(crane->DollManage.DollLeft(-1), 0);
	EXPECT_EQ(crane->DollManage.DollRight(TDollManage::kDolls), 0);
}

// Scattered dolls lie on the machine's floor, back to front; a falling doll stops on its
// limit, and no doll (-1) is never moved.
TEST_F(CraneTest, ScatteredDollsLieOnTheFloorBackToFront)
{
	for (TNpcDoll &d : crane->DollManage.Dolls)
		d = { 1, -100, -100, 11, 60, 70, false };
	// x then y draws per doll: the extremes first, then anything.
	host.randoms = { 0, 89, 212, 0, 100, 45, 7, 3, 150, 60, 30, 20, 199, 88, 5, 1, 90, 70, 11, 44 };
	crane->DollManage.Scatter();
	const auto &dolls = crane->DollManage.Dolls;
	for (std::size_t i = 0; i < dolls.size(); ++i) {
		EXPECT_GE(dolls[i].X, 336) << i;
		EXPECT_LE(dolls[i].X, 578 - 30) << i;
		EXPECT_GE(dolls[i].Y, 285 + 70) << i;
		EXPECT_LE(dolls[i].Y, 307 + 70) << i;
		if (i > 0) EXPECT_LE(dolls[i - 1].Y, dolls[i].Y) << i;
	}
	EXPECT_EQ(std::count_if(dolls.begin(), dolls.end(), [](const TNpcDoll &d) { return d.X == 336; }), 1);
	EXPECT_EQ(std::count_if(dolls.begin(), dolls.end(), [](const TNpcDoll &d) { return d.X == 548; }), 1);

	TNpcDoll &d = crane->DollManage.Dolls[3];
	d.Y = 398;
	crane->DollManage.FallDoll(3, 400);
	EXPECT_EQ(d.Y, 400);
	crane->DollManage.FallDoll(3, 400);
	EXPECT_EQ(d.Y, 400);
	const auto before = crane->DollManage.Dolls;
	crane->DollManage.MoveDollX(-1, 5);
	crane->DollManage.MoveDollY(-1, 5);
	for (std::size_t i = 0; i < dolls.size(); ++i)
		EXPECT_EQ(std::pair(dolls[i].X, dolls[i].Y), std::pair(before[i].X, before[i].Y)) << i;
}

// A kind-6 doll is drawn with its own first look bytes; the others keep their NPC's look.
// The extents then go by the frame the drawing reports.
TEST_F(CraneTest, DrawnDollsLooksAndFrames)
{
	Place(2, 6, 11, 300);
	host.figureSize = { 80, 70 };
	crane->Draw();
	const SportFigure &six = host.drawnFigures[2];
	EXPECT_TRUE(six.OwnLookHead);
	EXPECT_EQ(six.LookHead, (std::array<std::uint8_t, 9> { 4, 4, 4, 6, 7, 0, 5, 2, 6 }));
	EXPECT_FALSE(host.drawnFigures[3].OwnLookHead);
	EXPECT_EQ(crane->DollManage.DollLeft(2), 300 - 40);
	EXPECT_EQ(crane->DollManage.Dolls[2].Height, 70);
}

// A doll held by its middle falls into the chute once the drop animation has left its first
// frame, however long that frame has lasted, and not after it has finished.
TEST_F(CraneTest, TheDollFallsWhileTheDropRuns)
{
	struct Case {
		std::int32_t frame, tick;
		bool falls;
	};
	for (const Case &c : { Case { 0, 0, false }, Case { 0, 3, false }, Case { 1, 0, true }, Case { 99, 0, false } }) {
		Place(2, 3, 30, TCatcher::kRailLeft + 60, 300);
		TCatcher &claw = crane->Catcher;
		claw.Holding = true;
		claw.GrabKind = 2;
		claw.DollIndex = 2;
		claw.State = 4;
		claw.X = TCatcher::kRailLeft;
		claw.Dropping = false;
		claw.PicDropping.Frame = std::min(c.frame, claw.PicDropping.LastFrame);
		claw.PicDropping.Tick = c.tick;
		crane->StepRound();
		EXPECT_EQ(crane->DollManage.Dolls[2].Y == 300 + 15, c.falls) << c.frame << " " << c.tick;
	}
}

TEST_F(CraneTest, CatchTest)
{
	struct Case {
		const char *what;
		std::int32_t backX, frontX, frontY, frontWidth;
		std::int32_t grab, index;
		std::uint8_t sentKind;
	};
	// Claw at 200: inside span 220..334, centre strip 260..275. Slot 2 lies behind slot 6.
	const Case cases[] = {
		{ "centre over inside", 267, 305, 350, 30, 2, 2, 5 },
		{ "inside only", 600, 305, 350, 30, 1, 6, 0 },
		{ "a chute doll is never taken", 600, 267, 420, 60, 0, -1, 0 },
		{ "nothing in reach", 600, 600, 350, 60, 0, -1, 0 },
	};
	for (const Case &c : cases) {
		crane->Catcher.Reset();
		crane->Catcher.ClearCatch();
		crane->Sent = false;
		Place(6, 5, 11, c.frontX, c.frontY, c.frontWidth);
		crane->DollManage.Dolls[2] = { 5, c.backX, 340, 11, 60, 60, false };
		crane->Catcher.X = 200;
		crane->Catcher.State = 3;
		const int before = Sends("71/7");
		crane->CheckCatch();
		EXPECT_EQ(crane->Catcher.GrabKind, c.grab) << c.what;
		EXPECT_EQ(crane->Catcher.DollIndex, c.index) << c.what;
		EXPECT_EQ(crane->CaughtKind(), c.sentKind) << c.what;
		// One drop, one request.
		crane->CheckCatch();
		EXPECT_EQ(Sends("71/7") - before, 1) << c.what;
	}
}

TEST_F(CraneTest, PaymentRefusalsInOrder)
{
	struct Case {
		const char *what;
		std::int32_t points, tokens;
		bool fullBag;
		int row; // -1 points without the choice
		const char *notice;
	};
	const Case cases[] = {
		{ "no balance yet", -1, 0, false, -1, "Notice Insufficient points! 1300" },
		{ "too few points", 19, 0, false, -1, "Notice Insufficient points! 1300" },
		{ "too few tokens", 500, 19, false, 1, "Notice Not enough token 1300" },
		{ "a full bag", 500, 30, true, 1, "Notice Inventory is full\nClear some space 1300" },
	};
	for (const Case &c : cases) {
		machine.bag = {};
		if (c.tokens > 0) machine.Put(1, kTokenItem, static_cast<std::uint8_t>(c.tokens));
		if (c.fullBag) machine.FillBag();
		crane->Points = c.points;
		crane->Playing = false;
		host.calls.clear();
		crane->ButtonPress(3);
		if (c.row >= 0) {
			ASSERT_TRUE(machine.chosen) << c.what;
			machine.chosen(c.row);
		}
		if (machine.ok) std::exchange(machine.ok, nullptr)();
		EXPECT_TRUE(host.Saw(c.notice)) << c.what;
		EXPECT_FALSE(crane->Playing) << c.what;
		machine.chosen = nullptr;
	}
	// Enough points and a free slot: the play is paid and the claw answers the buttons.
	machine.bag = {};
	crane->Points = 500;
	crane->ButtonPress(3);
	machine.ok();
	EXPECT_TRUE(crane->Playing);
	EXPECT_EQ(crane->PayKind, 1);
	crane->ButtonPress(2);
	EXPECT_EQ(crane->Catcher.State, 2);
}

TEST_F(CraneTest, RewardIsNamedAtTheEndOfThePlay)
{
	crane->Catcher.GrabKind = 2;
	crane->ReceiveReward(kStarItem);
	EXPECT_EQ(crane->RewardText, "Redeem : [ Lucky Star ]");
	crane->Catcher.GrabKind = 1;
	crane->ReceiveReward(9999);
	EXPECT_EQ(crane->RewardText, "Reward : [  ]");
	crane->ReceivePlayAnswer(2);
	EXPECT_TRUE(Said("now Insufficient points!"));
}

class EggTest : public MachineTest {
protected:
	void SetUp() override
	{
		MachineTest::SetUp();
		form = std::make_unique<TTrunEggForm>();
		TrunEggForm = form.get();
		Start(6);
		egg = manage.GameAs<TTrunEggGame>(6);
		ASSERT_NE(egg, nullptr);
		ASSERT_TRUE(manage.StartButton(6));
	}
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i) {
			manage.UpdateGame();
			manage.DrawGame();
			host.Advance(30);
		}
	}
	std::unique_ptr<TTrunEggForm> form;
	TTrunEggGame *egg = nullptr;
};

TEST_F(EggTest, AClickBeforeTheAnswerSendsAgainAClickDuringTheAnimationDoesNot)
{
	EXPECT_EQ(Sends("34/1"), 1);
	// The server decides what each request costs.
	form->PlayClick();
	form->PlayClick();
	EXPECT_EQ(Sends("71/6"), 2);
	EXPECT_FALSE(host.Saw("Notice Game in progress"));
	egg->ReceiveResult(1, 3);
	form->PlayClick();
	EXPECT_EQ(Sends("71/6"), 2);
	EXPECT_TRUE(host.Saw("Notice Game in progress"));
}

TEST_F(EggTest, PrizeNamedOnceWhenTheEggLands)
{
	form->PlayClick();
	egg->ReceiveResult(1, 3);
	EXPECT_EQ(egg->Turning, 1);
	Frames(200);
	EXPECT_EQ(egg->Turning, 0);
	EXPECT_EQ(egg->Dropping, 0);
	EXPECT_EQ(host.Count("Notice  got  [Prize Capsule]1 pcs \xA1\x49"), 1);
	// Leaving afterwards names nothing again.
	egg->Exit(0);
	EXPECT_EQ(host.Count("Notice  got  [Prize Capsule]1 pcs \xA1\x49"), 1);
}

// The handle shows its frames 3 to 7 and the egg its frames 1 to 13: the pause after the
// handle shows no egg.
TEST_F(EggTest, AnimationFrames)
{
	// A player turns the handle well after the machine was made.
	host.Advance(1000);
	form->PlayClick();
	egg->ReceiveResult(1, 3);
	Frames(200);
	// The host has none of the pictures: both strips draw as "-1".
	const auto drawn = [this](std::int32_t x, std::int32_t y, int h, int f) {
		return host.Saw("DrawRect -1 " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(h * f)
		    + ".." + std::to_string(h * (f + 1)));
	};
	for (int f = 2; f <= 8; ++f)
		EXPECT_EQ(drawn(410, 382, 125, f), f >= 3 && f <= 7) << "handle " << f;
	for (int f = 0; f <= 14; ++f)
		EXPECT_EQ(drawn(160, 421, 116, f), f >= 1 && f <= 13) << "egg " << f;
}

// Each edition's background is looked for in the picture folder first, then in the archives.
TEST_F(MachineTest, EggBackgroundFileFirst)
{
	for (const auto &[game, name] : { std::pair { 6, "TrunEggBG" }, std::pair { 37, "TrunEgg2BG" } }) {
		host.calls.clear();
		Start(static_cast<std::uint8_t>(game));
		const auto at = [this](const std::string &call) {
			return std::ranges::find(host.calls, call) - host.calls.begin();
		};
		const auto file = at(std::string("LoadJpgFile ") + name), archive = at(std::string("LoadJpg ") + name);
		EXPECT_LT(file, static_cast<std::ptrdiff_t>(host.calls.size())) << name;
		EXPECT_LT(file, archive) << name;
		manage.EndSport();
	}
}

// The icons over the prize list are item icons: the egg machine's twelve name their prizes,
// slot machine 19's ten carry only the prize's hint, and the rest take no pointer.
TEST_F(EggTest, PrizeIconsFollowTheMachine)
{
	struct Case {
		std::uint8_t game;
		int icon;
		bool visible;
		std::int32_t left, top, item;
		std::string hint;
	};
	const Case cases[] = {
		{ 6, 3, true, 446, 204, TTrunEggGame::PrizeOf(6, 3), "" },
		{ 6, 12, true, 166, 69, TTrunEggGame::PrizeOf(6, 12), "" },
		{ 6, 0, false, 0, 0, 0, "" },
		{ 6, 13, false, 0, 0, 0, "" },
		{ 19, 3, true, 275, 222, 0, "hint " + std::to_string(kSlotPrizes19[3]) },
		{ 19, 12, false, 0, 0, 0, "" },
	};
	for (const Case &c : cases) {
		form->ArrangeForGame(c.game);
		const THobra_EquipImage &icon = *form->PrizeIcons[static_cast<std::size_t>(c.icon)];
		EXPECT_EQ(static_cast<bool>(icon.Visible), c.visible) << int(c.game) << " " << c.icon;
		EXPECT_EQ(icon.DragEnabled, 0);
		if (!c.visible) continue;
		EXPECT_EQ(icon.Left, c.left) << int(c.game) << " " << c.icon;
		EXPECT_EQ(icon.Top, c.top) << int(c.game) << " " << c.icon;
		EXPECT_EQ(icon.ItemId, c.item) << int(c.game) << " " << c.icon;
		EXPECT_EQ(icon.Hint, c.hint) << int(c.game) << " " << c.icon;
	}
}

// Each machine sets its buttons up on the top row of their pictures; the egg machine has no
// star button, even with a star in the bag.
TEST_F(EggTest, ButtonsStandWhereEachMachinePutsThem)
{
	host.AddPic("TrunEggButton", 80, 8 * 30);
	host.AddPic("TrunEgg2Button", 84, 8 * 31);
	host.AddPic("SlotmachBtnBG", 60, 3 * 50);
	host.AddPic("SlotmatchStarBtn", 40, 3 * 20);
	host.AddPic("CoinBtn", 70, 3 * 25);
	struct Case {
		std::uint8_t game;
		std::int32_t x, y, w, h;
	};
	for (const Case &c : { Case { 6, 410, 385, 80, 30 }, Case { 37, 410, 385, 84, 31 }, Case { 8, 697, 265, 60, 50 },
	         Case { 10, 696, 265, 60, 50 }, Case { 19, 697, 265, 60, 50 } }) {
		form->ArrangeForGame(c.game);
		const TJarvo_FixedButton &play = *form->PlayButton;
		EXPECT_EQ(std::tuple(play.Left, play.Top, play.Width, play.Height), std::tuple(c.x, c.y, c.w, c.h)) << int(c.game);
		const TJarvo_FixedButton &coin = *form->CoinButton;
		EXPECT_EQ(std::tuple(coin.Left, coin.Top, coin.Width, coin.Height), std::tuple(718, 34, 70, 25)) << int(c.game);
		if (c.game == 6 || c.game == 37) continue;
		const TJarvo_FixedButton &star = *form->StarButton;
		EXPECT_EQ(std::tuple(star.Left, star.Top, star.Width, star.Height), std::tuple(710, 130, 40, 20)) << int(c.game);
	}
	form->ArrangeForGame(6);
	machine.Put(1, kStarItem, 1);
	form->Refresh();
	EXPECT_FALSE(form->StarButton->Visible);
}

TEST_F(EggTest, PrizeTexts)
{
	struct Case {
		std::uint8_t slot;
		bool extra;
		const char *text;
	};
	const Case cases[] = {
		{ 3, false, " got  [Prize Capsule]1 pcs \xA1\x49" },
		{ 3, true, "Added to Extra  [Prize Capsule]1 pcs \xA1\x49" },
		{ 1, false, " got  []1 pcs \xA1\x49" }, // an item missing from the table
	};
	for (const Case &c : cases) {
		machine.extraStore = c.extra;
		egg->PrizeItem = TTrunEggGame::PrizeOf(6, c.slot);
		egg->PrizeCount = 1;
		EXPECT_EQ(egg->PrizeText(), c.text);
	}
}

TEST_F(EggTest, LeavingDuringTheAnimationNamesThePrizeOnce)
{
	form->PlayClick();
	egg->ReceiveResult(1, 3);
	Frames(3);
	egg->Exit(0);
	Frames(200);
	EXPECT_EQ(host.Count("Notice  got  [Prize Capsule]"), 1);
	EXPECT_TRUE(host.Saw("Send 57/1"));
}

// A play waits for the end mark of the last answer: during its animation a click is told
// "Game in progress"; once the mark is in, the click does nothing until the egg has landed.
// A second request within 1500 ms of the first, with the mark still missing, is told too.
TEST_F(EggTest, PlaysWaitForTheEndMarkOfTheLastAnswer)
{
	const auto busy = [this] { return host.Count("Notice Game in progress 1000"); };
	form->PlayClick();
	egg->ReceiveResult(1, 3);
	EXPECT_EQ(Sends("34/1"), 2);
	form->PlayClick();
	EXPECT_EQ(busy(), 1);
	egg->Delivering = 0; // the end mark
	form->PlayClick();
	EXPECT_EQ(busy(), 1);
	EXPECT_EQ(Sends("71/6"), 1);
	Frames(200);
	form->PlayClick();
	egg->ReceiveResult(1, 3);
	Frames(200);
	// The end mark of the second answer never came: the guard of the request is long gone.
	form->PlayClick();
	EXPECT_EQ(Sends("71/6"), 3);
	host.Advance(100);
	form->PlayClick();
	EXPECT_EQ(busy(), 2);
	EXPECT_EQ(Sends("71/6"), 3);
	egg->ReceiveResult(2, 0);
	EXPECT_TRUE(host.Saw("Notice Insufficient points! 1000"));
}

// One play sounds the handle's start, its end, the egg's drop once and the prize.
TEST_F(EggTest, OnePlaysSounds)
{
	form->PlayClick();
	egg->ReceiveResult(1, 3);
	Frames(200);
	for (const char *sound : { "sound\\wav9914.wav", "sound\\wav9913.wav", "sound\\wav9911.wav", "sound\\wav0152.wav" })
		EXPECT_EQ(host.Count(std::string("Sound ") + sound), 1) << sound;
}

// Each edition's half-price badge follows its own machine's flag and the one of every
// minigame; the token signs follow the toggle and the bag.
TEST_F(MachineTest, EggBadgesAndTokenSigns)
{
	for (const char *pic : { "EggPoint", "EggPoint2", "CoinBG", "CoinAsk", "CoinUse" })
		host.AddPic(pic, 10, 10);
	TTrunEggForm form;
	TrunEggForm = &form;
	struct Case {
		std::uint8_t game, flags, tokenMode;
		std::uint8_t tokens;
		std::vector<std::string> drawn, notDrawn;
	};
	const Case cases[] = {
		{ 6, kHalfPriceEggMachine, 0, 0, { "Draw EggPoint2 539,521" }, { "Draw Coin" } },
		{ 6, kHalfPriceMiniGames, 0, 20, { "Draw EggPoint2 539,521", "Draw CoinAsk 705,99" }, { "Draw CoinUse" } },
		{ 6, kHalfPriceNewEggMachine, 0, 19, {}, { "Draw EggPoint", "Draw Coin" } },
		{ 37, kHalfPriceNewEggMachine, 1, 20, { "Draw EggPoint 539,520", "Draw CoinUse 697,99", "Draw CoinBG 716,33" },
		    { "Draw CoinAsk" } },
		{ 37, kHalfPriceMiniGames, 0, 0, { "Draw EggPoint 539,520" }, {} },
		{ 37, kHalfPriceEggMachine, 0, 0, {}, { "Draw EggPoint" } },
	};
	for (const Case &c : cases) {
		Start(c.game);
		ASSERT_TRUE(manage.StartButton(c.game));
		machine.Put(1, kTokenItem, c.tokens);
		host.halfPrice = c.flags;
		form.TokenMode = c.tokenMode;
		host.calls.clear();
		manage.DrawGame();
		for (const std::string &d : c.drawn)
			EXPECT_TRUE(host.Saw(d)) << int(c.game) << " " << int(c.flags) << " " << d;
		for (const std::string &d : c.notDrawn)
			EXPECT_FALSE(host.Saw(d)) << int(c.game) << " " << int(c.flags) << " " << d;
		manage.EndSport();
	}
}

TEST_F(EggTest, ASlotPastTheRackEndsThePlayUnnamed)
{
	form->PlayClick();
	egg->ReceiveResult(1, 13);
	EXPECT_EQ(egg->Turning, 0);
	EXPECT_EQ(egg->Announced, 1);
	Frames(100);
	EXPECT_FALSE(host.Saw("Notice  got"));
	form->PlayClick();
	EXPECT_EQ(Sends("71/6"), 2);
}

TEST_F(EggTest, TokenThresholdsCountOnlyUsableSlots)
{
	struct Case {
		std::uint8_t game;
		std::int32_t need;
	};
	const Case cases[] = { { 6, 20 }, { 37, 20 }, { 8, 5 }, { 10, 3 }, { 19, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(TTrunEggForm::TokenThreshold(c.game), c.need);
	// 34476 counts with 34475; a locked slot does not.
	machine.Put(1, kTokenItem, 12);
	machine.Put(2, kTokenItem2, 7);
	machine.Put(3, kTokenItem, 30, false);
	EXPECT_FALSE(form->HasEnoughTokens());
	form->CoinClick();
	EXPECT_EQ(form->TokenMode, 0);
	machine.Put(4, kTokenItem2, 1);
	EXPECT_TRUE(form->HasEnoughTokens());
	form->CoinClick();
	EXPECT_EQ(form->TokenMode, 1);
	form->PlayClick();
	EXPECT_EQ(egg->PayMode, 2);
	// A star in a locked slot shows no star.
	machine.Put(5, kStarItem, 1, false);
	EXPECT_FALSE(form->HasStarItem());
	form->Hide();
	EXPECT_EQ(form->TokenMode, 0);
}

class WheelTest : public MachineTest {
protected:
	void SetUp() override
	{
		MachineTest::SetUp();
		form = std::make_unique<TTurnGameForm>();
		TurnGameForm = form.get();
		Start(30);
		ASSERT_TRUE(manage.StartButton(30));
	}
	void Board(std::array<std::uint8_t, 20> codes)
	{
		std::vector<std::uint8_t> body { 1 };
		body.insert(body.end(), codes.begin(), codes.end());
		form->ReceiveWheel(body);
	}
	static std::array<std::uint8_t, 20> Plain()
	{
		std::array<std::uint8_t, 20> codes {};
		for (std::size_t i = 0; i < 20; ++i)
			codes[i] = static_cast<std::uint8_t>(136 + i);
		codes[0] = 1;
		codes[1] = 46;
		codes[2] = 91;
		return codes;
	}
	std::unique_ptr<TTurnGameForm> form;
};

TEST_F(WheelTest, RunsLandOnTheStopCell)
{
	struct Case {
		std::uint8_t from, stop, steps;
	};
	const Case cases[] = { { 5, 5, 60 }, { 19, 2, 63 }, { 2, 19, 57 }, { 1, 20, 59 }, { 20, 1, 61 } };
	for (const Case &c : cases) {
		EXPECT_EQ(TTurnGameForm::RunSteps(c.from, c.stop), c.steps) << int(c.from) << ">" << int(c.stop);
		EXPECT_EQ((c.from - 1 + c.steps) % 20 + 1, c.stop);
	}
	EXPECT_EQ(Sends("57/14 3"), 1);
	Board(Plain());
	ASSERT_EQ(form->BoardState, 1);
	machine.points = 50;
	form->StartClick();
	EXPECT_EQ(Sends("71/30"), 1);
	form->LightPos = 19;
	form->ReceiveSpin(3, 1);
	EXPECT_EQ(form->StepsLeft, 44 + 20 - 0);
	for (int frame = 0; frame < 2000 && form->BoardState == 2; ++frame) {
		form->Paint();
		host.Advance(30);
	}
	EXPECT_EQ(form->BoardState, 1);
	EXPECT_EQ(form->LightPos, 3);
	// Cell 3 is the C prize of panel slot 4: its sound and the celebration.
	EXPECT_TRUE(host.Saw("Notice You won 1 pcs [Lucky Bag]"));
	EXPECT_TRUE(host.Saw("Sound sound\\wav0150.wav"));
	EXPECT_EQ(form->Celebrating, 1);
	EXPECT_EQ(form->HighlightRow, 4);
}

TEST_F(WheelTest, ARunningLightShowsInEveryFrameOfItsRun)
{
	host.AddPic("Icon_TGGetPrize", 56, 56);
	form->LightPic = host.FindPic("Icon_TGGetPrize");
	Board(Plain());
	machine.points = 50;
	form->StartClick();
	form->LightPos = 5;
	form->ReceiveSpin(9, 1);
	int frames = 0;
	for (int frame = 0; frame < 2000 && form->BoardState == 2; ++frame, ++frames) {
		// Kept in the blink's dark phase, where only a running light is drawn.
		form->BlinkPhase = 1;
		form->BlinkTime = host.Now();
		host.calls.clear();
		form->Paint();
		EXPECT_TRUE(host.Saw("DrawRect Icon_TGGetPrize")) << "frame " << frame << ", " << int(form->StepsLeft) << " left";
		host.Advance(30);
	}
	EXPECT_GT(frames, 60);
	EXPECT_EQ(form->LightPos, 9);
}

TEST_F(WheelTest, TheExitAndTokenButtonsDoNothingWhileBlocked)
{
	Board(Plain());
	machine.Put(1, kTokenItem, 15);
	struct Case {
		const char *what;
		bool refill, noGame, hidden;
	} const cases[] = {
		{ "the refill window shows", true, false, false },
		{ "no game runs", false, true, false },
		{ "the buttons are hidden", false, false, true },
	};
	for (const Case &c : cases) {
		machine.refillVisible = c.refill;
		manage.GameNo = c.noGame ? 0 : 30;
		form->ExitButton->Visible = form->TokenButton->Visible = !c.hidden;
		form->ExitButton->OnMouseUp();
		form->CoinClick();
		host.Advance(200);
		EXPECT_EQ(Sends("57/1 "), 0) << c.what;
		EXPECT_EQ(form->TokenMode, 0) << c.what;
	}
	machine.refillVisible = false;
	manage.GameNo = 30;
	form->ExitButton->Visible = form->TokenButton->Visible = true;
	form->CoinClick();
	EXPECT_EQ(form->TokenMode, 1);
	form->ExitButton->OnMouseUp();
	host.Advance(200);
	EXPECT_EQ(Sends("57/1 "), 1);
	// Its click sound comes on the release.
	EXPECT_TRUE(form->ExitButton->ReleaseSound);
}

TEST_F(WheelTest, EachLeaveSendsTheResult)
{
	Board(Plain());
	machine.points = 50;
	form->StartClick();
	form->ReceiveSpin(3, 1);
	// Leaving while the light runs names the prize, then sends 0; the window stays until the
	// server's end, and a second leave sends 0 again.
	form->ExitButton->OnMouseUp();
	EXPECT_TRUE(host.Saw("Notice You won 1 pcs [Lucky Bag]"));
	host.Advance(100);
	EXPECT_EQ(Sends("57/1 "), 1);
	host.calls.clear();
	form->ExitButton->OnMouseUp();
	host.Advance(100);
	EXPECT_EQ(Sends("57/1 "), 1);
	EXPECT_FALSE(host.Saw("Notice"));
	// A leave whose pause the server's end overtakes sends nothing.
	host.calls.clear();
	form->ExitButton->OnMouseUp();
	manage.EndSport();
	host.Advance(100);
	EXPECT_EQ(Sends("57/1 "), 0);
}

TEST_F(WheelTest, ThePanelSlotsAreItemIconsWithTheirCounts)
{
	machine.names[34226] = "Firework";
	std::array<std::uint8_t, 20> codes = Plain();
	codes[2] = 94; // C row 4: 34226 x3
	Board(codes);
	const THobra_EquipImage &c = *form->SlotIcons[4];
	EXPECT_EQ(c.ItemId, 34226);
	EXPECT_EQ(c.HolderIndex, 36);
	EXPECT_EQ(c.ClassText, "Firework");
	EXPECT_EQ(c.Count, 3);
	EXPECT_EQ(c.Left, form->OriginX + 590);
	EXPECT_EQ(c.Top, form->OriginY + 91 + 46 * 3);
	EXPECT_EQ(c.Width, 32);
	EXPECT_EQ(form->SlotIcons[1]->ItemId, 25180);
	// An item the table lacks (the B prize 25059) shows no item, only its count.
	EXPECT_EQ(form->SlotIcons[2]->ItemId, 0);
	EXPECT_EQ(form->SlotIcons[2]->Count, 1);
	// A new board empties them first.
	Board(Plain());
	EXPECT_EQ(form->SlotIcons[4]->ItemId, 34241);
	EXPECT_EQ(form->SlotIcons[4]->Count, 1);
	EXPECT_EQ(form->SlotIcons[5]->ItemId, 0);
	EXPECT_EQ(form->SlotIcons[5]->Count, 0);
}

TEST_F(WheelTest, EveryPanelPrizeStartsTheThreeLightsAfresh)
{
	Board(Plain());
	for (int run = 1; run <= 2; ++run) {
		form->ReceiveSpin(3, 1); // cell 3 holds a panel prize
		for (int light = 1; light <= 3; ++light)
			EXPECT_EQ(host.Count("StartLight " + std::to_string(light) + " S10021 10 from 1 100"), run) << light;
	}
	form->ReceiveSpin(5, 1); // a plain cell
	EXPECT_EQ(host.Count("StartLight "), 6);
}

TEST_F(WheelTest, PricesAndHalfPrices)
{
	struct Case {
		std::int32_t points;
		std::uint8_t half;
		bool doubled, sends;
	};
	const Case cases[] = {
		{ 9, 0, false, false },
		{ 10, 0, false, true },
		{ 12, 0, true, false },
		{ 20, 0, true, true },
		{ 5, kHalfPriceMiniGames, false, true },
		{ 10, kHalfPriceWheel, true, true },
		{ 9, kHalfPriceWheel, true, false },
	};
	Board(Plain());
	for (const Case &c : cases) {
		machine.points = c.points;
		host.halfPrice = c.half;
		form->Doubled = 0;
		form->DoubleButton->Visible = true;
		const int before = Sends(c.doubled ? "57/14 2" : "71/30");
		if (c.doubled)
			form->DoubleClick();
		else
			form->StartClick();
		EXPECT_EQ(Sends(c.doubled ? "57/14 2" : "71/30") - before, c.sends ? 1 : 0)
		    << c.points << " " << int(c.half) << " " << c.doubled;
	}
}

TEST_F(WheelTest, AClickBeforeTheAnswerSendsAnotherRequest)
{
	Board(Plain());
	machine.points = 100;
	form->StartClick();
	form->StartClick();
	EXPECT_EQ(Sends("71/30"), 2);
}

TEST_F(WheelTest, TokensForPlaysAndDoubles)
{
	Board(Plain());
	machine.Put(1, kTokenItem, 15);
	host.HideWindow("Fivra_GameStartForm");
	form->Paint(); // the frame shows the token button for 10 tokens or more
	form->CoinClick();
	ASSERT_EQ(form->TokenMode, 1);
	form->DoubleClick();
	EXPECT_TRUE(Said("now Not enough token"));
	EXPECT_EQ(Sends("57/14 2"), 0);
	form->StartClick();
	EXPECT_EQ(Sends("71/30"), 1);
	EXPECT_EQ(form->PayMode, 2);
}

TEST_F(WheelTest, BadBoardsAndStopCells)
{
	// A code of no group leaves the board not ready.
	auto codes = Plain();
	codes[10] = 60;
	Board(codes);
	EXPECT_EQ(form->BoardState, 0);
	// Three B and four C prizes: the extra ones keep their cells, without slot or frame.
	codes = Plain();
	codes[3] = 47;
	codes[4] = 48;
	codes[5] = 92;
	codes[6] = 93;
	codes[7] = 94;
	Board(codes);
	ASSERT_EQ(form->BoardState, 1);
	EXPECT_EQ(form->PrizeSlots[2].Index, 2);
	EXPECT_EQ(form->PrizeSlots[3].Index, 4);
	EXPECT_EQ(form->PrizeSlots[6].Index, 7);
	EXPECT_EQ(form->Cells[5].ItemId, 25061); // the third B prize, a plain cell
	EXPECT_EQ(form->Cells[8].ItemId, 34226);
	int frames = 0;
	for (const TFrameEffect &f : form->FrameEffects)
		frames += f.Active ? 1 : 0;
	EXPECT_EQ(frames, 6);
	// A stop cell off the track ends the play unnamed and the wheel is idle again.
	for (const std::uint8_t stop : { std::uint8_t { 0 }, std::uint8_t { 21 } }) {
		form->ReceiveSpin(stop, 1);
		EXPECT_EQ(form->BoardState, 1);
		EXPECT_TRUE(form->StartButton->Visible);
	}
	EXPECT_FALSE(host.Saw("Notice You won"));
}

class SlotTest : public MachineTest {
protected:
	void Open(std::uint8_t game)
	{
		form = std::make_unique<TTrunEggForm>();
		TrunEggForm = form.get();
		Start(game);
		slot = manage.GameAs<TSlotmachGame>(game);
		ASSERT_NE(slot, nullptr);
		ASSERT_TRUE(manage.StartButton(game));
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	std::unique_ptr<TTrunEggForm> form;
	TSlotmachGame *slot = nullptr;
};

TEST_F(SlotTest, ReelsStopInOrderNoEarlierThanTheirTimes)
{
	Open(8);
	form->PlayClick();
	EXPECT_EQ(Sends("71/8"), 1);
	const double clicked = host.now;
	// Each reel's target is the symbol it shows at once, so only the time holds it.
	slot->ReceiveResult(1, 2, 2, 2, 2, 1);
	std::array<double, 3> stopped { 0, 0, 0 };
	for (int f = 0; f < 400 && slot->Spinning != 0; ++f) {
		Frame();
		for (std::size_t i = 0; i < 3; ++i)
			if (stopped[i] == 0 && slot->ReelStopped[i] != 0) stopped[i] = host.now - 30 - clicked;
	}
	for (std::size_t i = 0; i < 3; ++i) {
		EXPECT_GE(stopped[i], TSlotmachGame::kStopTimes[i]) << i;
		EXPECT_LT(stopped[i], TSlotmachGame::kStopTimes[i] + 16 * 60) << i;
		EXPECT_EQ(slot->ReelSymbol[i], 2);
	}
	EXPECT_TRUE(host.Saw("Notice Obtain  [Silver Medal]\xA1\x49"));
	EXPECT_EQ(slot->Flashing, 1);
}

TEST_F(SlotTest, TurningReelsShowTheirStepInTheSameFrame)
{
	host.AddPic("SlotmachRing", 127, 122 * 16);
	Open(8);
	form->PlayClick();
	slot->ReceiveResult(1, 2, 5, 5, 5, 1);
	host.Advance(60);
	host.calls.clear();
	manage.DrawGame();
	// Reel 1 first shows symbol 1, then, stepped on, symbol 2 over it.
	std::vector<std::string> reel1;
	for (const std::string &c : host.calls)
		if (c.rfind("DrawRect SlotmachRing 129,410 ", 0) == 0) reel1.push_back(c);
	ASSERT_EQ(reel1.size(), 2u);
	EXPECT_EQ(reel1[0], "DrawRect SlotmachRing 129,410 0..122");
	EXPECT_EQ(reel1[1], "DrawRect SlotmachRing 129,410 122..244");
}

TEST_F(SlotTest, LeavingNamesThePrizeAndEachLeaveSendsTheResult)
{
	Open(8);
	form->PlayClick();
	slot->ReceiveResult(1, 2, 5, 5, 5, 1);
	Frame();
	// Leaving while the reels turn names the prize at once, without the highlight.
	slot->Exit(0);
	EXPECT_TRUE(host.Saw("Notice Obtain  [Silver Medal]\xA1\x49"));
	EXPECT_EQ(slot->Flashing, 0);
	EXPECT_EQ(slot->PrizeWon, 0);
	host.Advance(60);
	EXPECT_EQ(Sends("57/1"), 1);
	EXPECT_FALSE(host.WindowVisible("TrunEggForm"));
	// Until the server ends the game the windows come back, and leaving again sends the
	// result again without naming anything.
	manage.UpdateGame();
	EXPECT_TRUE(host.WindowVisible("TrunEggForm"));
	EXPECT_TRUE(host.WindowVisible("Fivra_GameExplain"));
	host.calls.clear();
	slot->Exit(0);
	host.Advance(60);
	EXPECT_EQ(Sends("57/1"), 1);
	EXPECT_FALSE(host.Saw("Notice"));
}

TEST_F(SlotTest, AClickBeforeTheAnswerSendsAnotherRequest)
{
	Open(8);
	form->PlayClick();
	form->PlayClick();
	EXPECT_EQ(Sends("71/8"), 2);
}

TEST_F(SlotTest, ValuesTheMachineDoesNotHaveEndThePlayUnnamed)
{
	Open(8);
	struct Case {
		std::uint8_t prize, reel1, reel2, reel3;
	};
	const Case cases[] = { { 11, 1, 1, 1 }, { 2, 0, 1, 1 }, { 2, 1, 17, 1 }, { 2, 1, 1, 200 } };
	for (const Case &c : cases) {
		form->PlayClick();
		slot->ReceiveResult(1, c.prize, c.reel1, c.reel2, c.reel3, 1);
		EXPECT_EQ(slot->Spinning, 0);
		for (int f = 0; f < 10; ++f)
			Frame();
	}
	EXPECT_EQ(Sends("71/8"), 4);
	EXPECT_FALSE(host.Saw("Notice Obtain"));
}

TEST_F(SlotTest, PrizeTexts)
{
	struct Case {
		std::uint8_t game;
		int entry;
		std::uint8_t count;
		bool extra;
		const char *text;
	};
	const Case cases[] = {
		{ 8, 2, 1, false, "Obtain  [Silver Medal]\xA1\x49" },
		{ 8, 2, 3, true, "Added to Extra 3pcs  [Silver Medal]\xA1\x49" },
		{ 8, 0, 2, true, "Extra store2pcs Obtain  [Consolation Gift]\xA1\x49" },
		{ 10, 0, 0, true, "Added to Extra  [Consolation Gift]\xA1\x49" },
		{ 19, 2, 5, false, " got  []\xA1\x49" },
	};
	machine.names[32402] = "Consolation Gift";
	for (const Case &c : cases) {
		manage.EndSport();
		Open(c.game);
		slot->PrizeItem = slot->PrizeOf(c.entry);
		slot->PrizeCount = c.count;
		machine.extraStore = c.extra;
		EXPECT_EQ(slot->PrizeText(c.entry != 0), c.text) << int(c.game) << " " << c.entry;
	}
}

TEST_F(SlotTest, MachineThreeAsksBeforeEachPlay)
{
	Open(19);
	// No balance yet: the question shows -1 and OK refuses.
	form->PlayClick();
	// No tokens: the points question in the choice box, its hide-UI mode left as it is.
	ASSERT_TRUE(Said("Jarvo_TalkMsgFormPlus18 as it is: Points:-1\rPoints required: 110pts\rWant to play?"));
	machine.ok();
	EXPECT_TRUE(host.Saw("Notice Insufficient points! 800"));
	EXPECT_EQ(Sends("71/19"), 0);
	// With tokens the choice comes first; 9 of item 34475 are too few.
	machine.Put(1, kTokenItem, 9);
	slot->Points = 50;
	form->PlayClick();
	ASSERT_TRUE(machine.chosen);
	machine.chosen(1);
	machine.ok();
	EXPECT_TRUE(host.Saw("Notice Not enough token 800"));
	// Points: OK arms the play, the second click sends it.
	form->PlayClick();
	machine.chosen(0);
	machine.ok();
	EXPECT_EQ(Sends("71/19"), 0);
	form->PlayClick();
	EXPECT_EQ(Sends("71/19"), 1);
	EXPECT_EQ(slot->PayMode, 1);
}

class ReelTest : public MachineTest {
protected:
	void Open(std::uint8_t game)
	{
		host.AddPic("Mario_Up", 420, 1120);
		host.AddPic("Mario_Mid", 420, 1120);
		host.AddPic("Mario_Buttom", 420, 1120);
		host.AddPic("Mario_Bingo", 210, 420);
		host.windows["MarioForm"] = false;
		host.windows["MarioSecForm"] = false;
		Start(game);
		reels = manage.GameAs<TSportMario>(game);
		ASSERT_NE(reels, nullptr);
		ASSERT_TRUE(manage.StartButton(game));
		reels->Points = 500;
	}
	void Pay()
	{
		reels->StartClick();
		ASSERT_TRUE(machine.ok);
		std::exchange(machine.ok, nullptr)();
		ASSERT_TRUE(reels->Paid);
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	TSportMario *reels = nullptr;
};

TEST_F(ReelTest, OnePaymentOneRequest)
{
	Open(11);
	Pay();
	reels->StartClick();
	reels->StartClick();
	reels->StartClick();
	EXPECT_EQ(Sends("71/11"), 1);
	// A refusal opens the payment again.
	reels->HandleStatus(2);
	EXPECT_FALSE(reels->Paid);
	EXPECT_TRUE(Said("now Insufficient points!"));
}

// Before paying the exit leaves at once: pressed twice within the pause it sends one result.
TEST_F(ReelTest, AnExitPressedTwiceSendsOneResult)
{
	Open(11);
	reels->ExitClick();
	host.Advance(20);
	reels->ExitClick();
	host.Advance(100);
	EXPECT_EQ(Sends("57/1"), 1);
	reels->ExitClick();
	host.Advance(100);
	EXPECT_EQ(Sends("57/1"), 2);
}

TEST_F(ReelTest, ATargetTooCloseTurnsSixteenMoreFrames)
{
	struct Case {
		std::uint8_t position; // of the upper reel, whose run-in leaves it on frame 8
		int changes;
	};
	// Counted with the wrap from 15 to 0, which the stop rule itself does not count.
	const Case cases[] = { { 4, 6 }, { 7, 8 }, { 3, 18 }, { 2, 16 } };
	for (const Case &c : cases) {
		manage.EndSport();
		Open(11);
		Pay();
		reels->StartClick();
		const std::uint8_t result[] = { 0, c.position, 1, 1 };
		reels->TakeFullResult(result);
		int changes = 0;
		for (int f = 0; f < 600 && reels->Stage == 0; ++f) {
			const std::int32_t before = reels->ReelUp.Frame;
			const bool counting = reels->RunIn == 1;
			Frame();
			if (counting && reels->Stage == 0 && reels->ReelUp.Frame != before) ++changes;
		}
		EXPECT_EQ(changes, c.changes) << int(c.position);
		for (int f = 0; f < 2000 && !reels->PlayDone; ++f)
			Frame();
		EXPECT_EQ(reels->ReelUp.Frame, MarioReelStop(1, c.position));
		EXPECT_EQ(reels->ReelMid.Frame, MarioReelStop(2, 1));
		EXPECT_EQ(reels->ReelLow.Frame, MarioReelStop(3, 1));
		machine.ok = nullptr;
	}
}

TEST_F(ReelTest, WinOverlaysAndTheResultText)
{
	struct Case {
		std::uint8_t status, prize, kind;
		bool overlay;
		const char *text;
	};
	const Case cases[] = {
		{ 3, 2, 0, true, "Redeem : [ Bronze Medal ]" },
		{ 3, 0, 0, false, "Redeem : [  ]" },
		{ 4, 2, 1, true, "Redeem : [ Bronze Medal ]" },
		{ 4, 2, 2, false, "Redeem : [ Bronze Medal ]" },
	};
	Open(11);
	for (const Case &c : cases) {
		Pay();
		reels->StartClick();
		const std::uint8_t result[] = { c.prize, 1, 1, 1, c.kind };
		if (c.status == 3)
			reels->TakeFullResult(result);
		else
			reels->TakeResult(result);
		host.calls.clear();
		for (int f = 0; f < 2000 && !reels->PlayDone; ++f)
			Frame();
		EXPECT_EQ(host.Saw("DrawRect Mario_Bingo"), c.overlay) << int(c.status) << " " << int(c.prize);
		EXPECT_EQ(reels->ResultText, c.text);
		EXPECT_TRUE(Said(std::string("now ") + c.text));
		// The play-again offer follows the text.
		EXPECT_TRUE(Said("Jarvo_TalkMsgFormPlus18: Points:500\rPlay again?Require25pts"));
		machine.ok = nullptr;
	}
}

TEST_F(ReelTest, BadResultsAndLeavingWhileTheReelsTurn)
{
	Open(11);
	Pay();
	reels->StartClick();
	// A prize index past the table is ignored as a whole: the play stays asked, so Start
	// sends nothing more and nothing is said.
	const std::uint8_t bad[] = { 11, 1, 1, 1 };
	machine.said.clear();
	reels->TakeFullResult(bad);
	EXPECT_FALSE(reels->Spinning);
	EXPECT_TRUE(reels->Paid);
	EXPECT_TRUE(reels->Requested);
	EXPECT_TRUE(machine.said.empty());
	EXPECT_TRUE(reels->ResultText.empty());
	reels->StartClick();
	EXPECT_EQ(Sends("71/11"), 1);
	// A stop position past 8 ends the reading: the lower reel keeps target 0.
	const std::uint8_t far[] = { 2, 3, 9, 1 };
	reels->TakeFullResult(far);
	EXPECT_EQ(reels->Targets[1], MarioReelStop(1, 3));
	EXPECT_EQ(reels->Targets[2], 0);
	EXPECT_EQ(reels->Targets[3], 0);
	// Leaving now shows the prize text before the result goes out.
	reels->Quit();
	EXPECT_TRUE(Said("now Redeem : [ Bronze Medal ]"));
	host.Advance(100);
	EXPECT_EQ(Sends("57/1"), 1);
	EXPECT_FALSE(host.WindowVisible("MarioForm"));
	// Until the server ends the game the window comes back, and once the play is shown the
	// exit button leaves again, sending the result again.
	for (int f = 0; f < 2000 && !reels->PlayDone; ++f)
		Frame();
	EXPECT_TRUE(host.WindowVisible("MarioForm"));
	ASSERT_TRUE(reels->PlayDone);
	reels->ExitClick();
	host.Advance(100);
	EXPECT_EQ(Sends("57/1"), 2);
}

TEST_F(ReelTest, AResultCutShortKeepsWhatItDidNotRead)
{
	struct Case {
		std::uint8_t status;
		std::vector<std::uint8_t> bytes; // after the status
		bool overlay;
		std::int32_t upperTarget;
	};
	const Case cases[] = {
		{ 3, {}, false, 0 },
		{ 4, {}, false, 0 },
		{ 3, { 2 }, true, 0 },
		{ 4, { 2, 3 }, false, MarioReelStop(1, 3) },
		// A stop past 8 ends the reading: the line-win kind after it is not taken.
		{ 4, { 2, 3, 9, 5, 1 }, false, MarioReelStop(1, 3) },
	};
	Open(11);
	for (const Case &c : cases) {
		Pay();
		reels->StartClick();
		const std::span<const std::uint8_t> result(c.bytes.data(), c.bytes.size());
		if (c.status == 3)
			reels->TakeFullResult(result);
		else
			reels->TakeResult(result);
		EXPECT_TRUE(reels->Spinning) << int(c.status) << " " << c.bytes.size();
		EXPECT_EQ(reels->Targets[1], c.upperTarget);
		EXPECT_EQ(reels->Targets[3], 0);
		host.calls.clear();
		for (int f = 0; f < 2000 && !reels->PlayDone; ++f)
			Frame();
		EXPECT_EQ(host.Saw("DrawRect Mario_Bingo"), c.overlay) << int(c.status) << " " << c.bytes.size();
		machine.ok = nullptr;
	}
}

TEST_F(ReelTest, TokenPaymentsOfTheSecondMachine)
{
	Open(12);
	// Only the second token kind: the choice offers it by name, "Token" pays with 34475.
	machine.Put(1, kTokenItem2, 100);
	reels->StartClick();
	ASSERT_TRUE(machine.chosen);
	machine.chosen(1);
	machine.ok();
	EXPECT_TRUE(host.Saw("Notice Not enough token 1300"));
	EXPECT_FALSE(reels->Paid);
	reels->StartClick();
	machine.chosen(2);
	machine.ok();
	EXPECT_TRUE(reels->Paid);
	EXPECT_EQ(reels->PayMode, 3);
	reels->StartClick();
	EXPECT_EQ(Sends("71/12"), 1);
}

class BoxingTest : public MachineTest {
protected:
	void SetUp() override
	{
		MachineTest::SetUp();
		host.AddPic("BoxingGameBoxer", 339, 402);
		host.AddPic("BoxerKo", 157, 108);
		host.AddPic("BoxerLose", 237, 85);
		host.windows["BoxingForm"] = false;
		Start(TSportBoxing::kGame);
		boxing = manage.GameAs<TSportBoxing>(TSportBoxing::kGame);
		ASSERT_NE(boxing, nullptr);
		ASSERT_TRUE(manage.StartButton(TSportBoxing::kGame));
		boxing->Points = 500;
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	void Pay()
	{
		manage.MouseDown(0, 0, 10, 10);
		ASSERT_TRUE(machine.ok);
		std::exchange(machine.ok, nullptr)();
		ASSERT_TRUE(boxing->Playing);
	}
	// Waits for the meter's step count, then punches with the random draw given.
	void PunchAt(std::int32_t steps, int random)
	{
		for (int f = 0; f < 200 && !(boxing->Steps == steps && (steps == 10 || boxing->Rising)); ++f)
			Frame();
		ASSERT_EQ(boxing->Steps, steps);
		boxing->HoverPunch = true;
		manage.MouseDown(0, 0, 300, 400);
		host.randoms.push_front(random);
		for (int f = 0; f < 100 && boxing->Hit; ++f)
			Frame();
		// The next frame counts the punch and the meter moves on.
		Frame();
	}
	TSportBoxing *boxing = nullptr;
};

TEST_F(BoxingTest, MeterSweep)
{
	Pay();
	std::vector<std::int32_t> strengths;
	for (int f = 0; f < 22; ++f) {
		boxing->StepMeter();
		strengths.push_back(boxing->Strength);
	}
	const std::vector<std::int32_t> expected { 30, 60, 90, 120, 150, 180, 210, 240, 270, 284, 254, 224, 194, 164, 134,
		104, 74, 44, 14, 0, 30, 60 };
	EXPECT_EQ(strengths, expected);
}

TEST_F(BoxingTest, ThreePunchesAtTheTopKnockOut)
{
	Pay();
	PunchAt(10, 0);
	PunchAt(10, 9);
	PunchAt(10, 5);
	for (int f = 0; f < 5; ++f)
		Frame();
	EXPECT_EQ(boxing->Grade.Scores, (std::array<std::int32_t, 3> { 300, 309, 305 }));
	EXPECT_EQ(boxing->Grade.Left, 0);
	EXPECT_EQ(boxing->PlayResult, 1);
	EXPECT_EQ(Sends("71/9"), 1);
	EXPECT_TRUE(host.Saw("DrawRect BoxerKo 316,"));
	boxing->ReceiveReward(3, kStarItem);
	EXPECT_EQ(boxing->RewardText, "Redeem : Lucky Star");
	// The close button while the result shows does nothing.
	boxing->ExitClick();
	EXPECT_FALSE(machine.ok);
	for (int f = 0; f < 120 && boxing->Playing; ++f)
		Frame();
	EXPECT_TRUE(Said("now Redeem : Lucky Star"));
	EXPECT_TRUE(Said("Jarvo_TalkMsgFormPlus18: Points:500\rPlay again?Require30pts"));
}

TEST_F(BoxingTest, WeakPunchesLoseAndRemainingNeverGoesNegative)
{
	struct Case {
		std::int32_t steps[3];
		std::int32_t remaining;
		std::uint8_t result;
	};
	const Case cases[] = {
		{ { 1, 2, 3 }, 800 - 30 - 60 - 90, 0 },
		{ { 10, 10, 10 }, 0, 1 },
	};
	for (const Case &c : cases) {
		Pay();
		for (const std::int32_t steps : c.steps)
			PunchAt(steps, 0);
		for (int f = 0; f < 5; ++f)
			Frame();
		EXPECT_EQ(boxing->Grade.Left, c.remaining);
		EXPECT_EQ(boxing->PlayResult, c.result);
		EXPECT_TRUE(host.Saw(c.result == 1 ? "DrawRect BoxerKo 316," : "DrawRect BoxerLose 281,"));
		for (int f = 0; f < 120 && boxing->Playing; ++f)
			Frame();
		machine.ok = nullptr;
	}
	// A total above 800 still shows 0 on the board.
	boxing->Grade.Left = -27;
	boxing->Grade.Draw();
	EXPECT_EQ(boxing->Grade.Left, 0);
}

TEST_F(BoxingTest, GivingUpAfterOnePunch)
{
	Pay();
	PunchAt(5, 0);
	boxing->ExitClick();
	ASSERT_TRUE(machine.ok);
	machine.ok();
	EXPECT_EQ(boxing->PlayResult, 2);
	EXPECT_EQ(Sends("71/9"), 1);
	// The play goes on until the consolation prize ends the game.
	Frame();
	EXPECT_TRUE(boxing->Playing);
	boxing->ReceiveReward(4, kStarItem);
	EXPECT_TRUE(Said("now "
	                 "\xB9\x43\xC0\xB8\xA7\x50\xA9\x77\xB5\xB2\xAA\x47\xAB\xE1\xA1\x47\r\xB1\x6F\xA6\x77\xBC\xA2\xBC"
	                 "\xFA\xA1\x47[ Lucky Star ]"));
	host.Advance(100);
	EXPECT_TRUE(host.Saw("Send 57/1"));
}

TEST_F(BoxingTest, PaymentRefusals)
{
	struct Case {
		std::int32_t points;
		bool fullBag;
		const char *notice;
	};
	const Case cases[] = {
		{ -1, false, "Notice Insufficient points! 1300" },
		{ 29, false, "Notice Insufficient points! 1300" },
		{ 500, true, "Notice Inventory is full\nClear some space 1300" },
	};
	for (const Case &c : cases) {
		machine.bag = {};
		if (c.fullBag) machine.FillBag();
		boxing->Points = c.points;
		manage.MouseDown(0, 0, 10, 10);
		if (machine.ok) std::exchange(machine.ok, nullptr)();
		EXPECT_TRUE(host.Saw(c.notice)) << c.points;
		EXPECT_FALSE(boxing->Playing);
	}
}

TEST_F(MachineTest, BigPicturesAreLookedForWhereTheirGameKeepsThem)
{
	RegisterKBoomGame(manage.Games());
	struct Case {
		std::uint8_t game;
		const char *picture;
		bool fileFirst;
	} const cases[] = { { 26, "bgp10044", true }, { 11, "MarioGround", true }, { 10, "SlotmachBG", true },
		{ 8, "SlotmachBG", false }, { 19, "SlotmachBG", false } };
	for (const Case &c : cases) {
		manage.EndSport();
		host.calls.clear();
		Start(c.game);
		const std::string name(c.picture);
		const auto file = std::find(host.calls.begin(), host.calls.end(), "LoadJpgFile " + name);
		const auto archive = std::find(host.calls.begin(), host.calls.end(), "LoadJpg " + name);
		ASSERT_NE(archive, host.calls.end()) << int(c.game);
		if (c.fileFirst)
			EXPECT_LT(file, archive) << int(c.game);
		else
			EXPECT_EQ(file, host.calls.end()) << int(c.game);
	}
}

// A second start of the crane makes a fresh machine, which asks for the balance again; the
// punching machine's second start keeps the running one.
TEST_F(MachineTest, RepeatedStarts)
{
	for (const auto &[game, queries] : { std::pair { 7, 2 }, std::pair { 9, 1 } }) {
		manage.EndSport();
		host.calls.clear();
		Start(static_cast<std::uint8_t>(game));
		Start(static_cast<std::uint8_t>(game));
		EXPECT_EQ(Sends("34/1"), queries) << game;
	}
}

// After the leave the machine keeps its window up until the server ends the game, and a
// leave there sends the result again; after the end nothing shows it again.
TEST_F(MachineTest, TheWindowStaysUntilTheServersEnd)
{
	struct Case {
		std::uint8_t game;
		const char *window;
	};
	std::unique_ptr<TTrunEggForm> form = std::make_unique<TTrunEggForm>();
	TrunEggForm = form.get();
	for (const Case &c : { Case { TSportCatchDoll::kGame, "CatchDollForm" }, Case { TSportBoxing::kGame, "BoxingForm" },
	         Case { 6, "TrunEggForm" } }) {
		Start(c.game);
		ASSERT_TRUE(manage.StartButton(c.game)) << c.window;
		manage.UpdateGame();
		ASSERT_TRUE(host.WindowVisible(c.window)) << c.window;
		host.calls.clear();
		manage.ExitButton(c.game);
		host.Advance(60);
		EXPECT_EQ(Sends("57/1"), 1) << c.window;
		EXPECT_FALSE(host.WindowVisible(c.window)) << c.window;
		manage.UpdateGame();
		EXPECT_TRUE(host.WindowVisible(c.window)) << "shown again before the end: " << c.window;
		// A leave on the window shown again sends the result again.
		manage.ExitButton(c.game);
		host.Advance(60);
		EXPECT_EQ(Sends("57/1"), 2) << c.window;
		manage.UpdateGame();
		manage.EndSport();
		manage.UpdateGame();
		EXPECT_FALSE(host.WindowVisible(c.window)) << c.window;
	}
	TrunEggForm = nullptr;
}

// The machines' messages through the dispatcher: each reaches its running game; one for a
// game that does not run, or cut short, changes nothing.
TEST_F(MachineTest, MessagesReachTheRunningMachineOnly)
{
	net::ReceiveDispatcher dispatcher;
	RegisterMachineReceive(dispatcher.Registry());
	auto eggForm = std::make_unique<TTrunEggForm>();
	TrunEggForm = eggForm.get();
	auto wheelForm = std::make_unique<TTurnGameForm>();
	TurnGameForm = wheelForm.get();
	const auto receive = [&dispatcher](std::string body) {
		dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1));
	};
	struct Case {
		const char *what;
		std::uint8_t game;
		std::string body;
		bool takes;
		std::function<bool()> changed;
	};
	const auto egg = [this] { return manage.GameAs<TTrunEggGame>(6); };
	const auto slot = [this] { return manage.GameAs<TSlotmachGame>(8); };
	const auto crane = [this] { return manage.GameAs<TSportCatchDoll>(7); };
	const auto mario = [this] { return manage.GameAs<TSportMario>(11); };
	std::string board = std::string("\x39\x0E\x01", 3);
	for (int i = 0; i < 20; ++i)
		board.push_back(static_cast<char>(136 + i));
	const Case cases[] = {
		{ "egg prize", 6, std::string("\x47\x06\x01\x03", 4), true, [&] { return egg()->Turning == 1; } },
		{ "egg prize while a slot machine runs", 8, std::string("\x47\x06\x01\x03", 4), false,
		    [&] { return slot()->Spinning == 1; } },
		{ "egg prize without its slot", 6, std::string("\x47\x06\x01", 3), false, [&] { return egg()->Turning == 1; } },
		{ "slot result", 8, std::string("\x47\x08\x01\x02\x03\x05\x07\x01", 8), true,
		    [&] { return slot()->Spinning == 1; } },
		{ "slot result cut short", 8, std::string("\x47\x08\x01\x02\x03\x05", 6), false,
		    [&] { return slot()->Spinning == 1; } },
		{ "crane reward", 7, std::string("\x47\x07\x03\x7E\x86\x00\x00", 7), true,
		    [&] { return crane()->RewardText != "Received reward:"; } },
		// The id is 32 bits: 0x18676 is no item, though its low half is the star.
		{ "crane reward past the item table", 7, std::string("\x47\x07\x03\x76\x86\x01\x00", 7), true,
		    [&] { return crane()->RewardText == "Reward : [  ]"; } },
		{ "crane reward cut short", 7, std::string("\x47\x07\x03\x7E\x86", 5), false,
		    [&] { return crane()->RewardText != "Received reward:"; } },
		{ "reel result", 11, std::string("\x47\x0B\x03\x02\x01\x01\x01", 7), true, [&] { return mario()->Spinning; } },
		{ "reel status alone", 11, std::string("\x47\x0B", 2), false, [&] { return mario()->Spinning; } },
		{ "wheel board", 30, board, true, [&] { return wheelForm->BoardState == 1; } },
		{ "wheel board cut short", 30, board.substr(0, 22), false, [&] { return wheelForm->BoardState == 1; } },
	};
	for (const Case &c : cases) {
		manage.EndSport();
		Start(c.game);
		manage.StartButton(c.game);
		if (c.game == 30) wheelForm->BoardState = 0;
		receive(c.body);
		EXPECT_EQ(c.changed(), c.takes) << c.what;
	}
	EXPECT_EQ(dispatcher.FailedCount(), 0u);
}

} // namespace
} // namespace orvel
