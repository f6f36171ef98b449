#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "minigames/Sarni_ShootBird.h"
#include "minigames/Sarni_WaterMan.h"
#include "minigames/SportBoxing2.h"
#include "minigames/SportCatchDoll2.h"
#include "minigames/SportDDR.h"
#include "minigames/SportGames.h"
#include "minigames/TSport_Clutchsheep.h"
#include "minigames/TSport_MemoryGame.h"
#include "minigames/Tsport_SheepDream.h"
#include "minigames/Tuskel_DodgeMissile.h"
#include "minigames/Tuskel_KBoom.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class ArcadeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("WaterManBackGround2", 540, 480);
		host.AddPic("WaterManGround", 44, 44);
		host.AddPic("shootrobot", 800, 600);
		host.AddPic("bomb1", 10, 20);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterWaterManGame(manage.Games());
		RegisterShootBirdGame(manage.Games());
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	// Starts the game through the start window's button; its window shows.
	void Begin(std::uint8_t game)
	{
		const std::uint8_t body[] = { 57, 1, game, 0, 0, 0, 0 };
		manage.StartSport(body);
		manage.StartButton(game);
	}
	// Frames of 30 ms until play begins.
	void RunCountdown()
	{
		for (int f = 0; f < 200 && manage.GameAs<TBaseSport>(manage.GameNo) != nullptr; ++f) {
			manage.UpdateGame();
			manage.DrawGame();
			host.Advance(30);
			if (auto *w = manage.GameAs<TSportWaterMan>(25); w != nullptr && w->State == 1) return;
			if (auto *b = manage.GameAs<TSportShootBird>(28); b != nullptr && b->State == 1) return;
		}
	}

	test::NeutralSportHost host;
	TSportManage manage;
};

// Pieces: 7 up-left, 8 up-right, 10 up-down, 11 right-left.

TEST_F(ArcadeTest, WaterFlowAndRoutes)
{
	struct Case {
		const char *name;
		std::vector<std::array<int, 3>> pieces; // row, column, piece
		int state; // after one update in play
	};
	std::vector<std::array<int, 3>> column7;
	for (int r = 0; r < 7; ++r)
		column7.push_back({ r, 7, 10 });
	std::vector<std::array<int, 3>> won = column7;
	won.push_back({ 7, 7, 7 }); // up-left
	for (int c = 0; c < 7; ++c)
		won.push_back({ 7, c, 11 });
	const Case cases[] = {
		{ "empty board", {}, 1 },
		{ "inlet cell closed upward", { { 0, 7, 11 } }, 2 },
		{ "every route cut", { { 0, 7, 10 }, { 1, 7, 8 } }, 2 }, // up-right turns out of the board
		{ "water reaches the outlet", won, 3 },
		{ "outlet only through the left of the bottom-left cell", column7, 1 },
	};
	for (const Case &c : cases) {
		Begin(25);
		RunCountdown();
		auto *w = manage.GameAs<TSportWaterMan>(25);
		ASSERT_NE(w, nullptr) << c.name;
		ASSERT_EQ(w->State, 1) << c.name;
		for (const auto &p : c.pieces)
			w->Board[p[0]][p[1]].Piece = p[2];
		manage.UpdateGame();
		EXPECT_EQ(w->State, c.state) << c.name;
		manage.EndSport();
	}
}

TEST_F(ArcadeTest, WaterWetPathOnlyFromTheInlet)
{
	Begin(25);
	RunCountdown();
	auto *w = manage.GameAs<TSportWaterMan>(25);
	ASSERT_NE(w, nullptr);
	w->Board[0][7].Piece = 10;
	w->Board[1][7].Piece = 10;
	w->Board[4][2].Piece = 1; // not connected
	w->CopyRouteGrid();
	w->Flow(2, 0, 7);
	EXPECT_EQ(w->Board[0][7].Wet, 1);
	EXPECT_EQ(w->Board[1][7].Wet, 1);
	EXPECT_EQ(w->Board[4][2].Wet, 0);
}

TEST_F(ArcadeTest, WaterLaysTheQueuesBottomPiece)
{
	host.randoms = { 0, 1, 2, 3, 4, 6 };
	Begin(25);
	RunCountdown();
	auto *w = manage.GameAs<TSportWaterMan>(25);
	ASSERT_NE(w, nullptr);
	ASSERT_EQ(w->Queue[4].Piece, 5);
	const SportRect cell = w->CellRects[3][2];
	manage.MouseDown(1, 0, cell.Left + 1, cell.Top + 1);
	EXPECT_EQ(w->Board[3][2].Piece, 5);
	EXPECT_EQ(w->Queue[4].Piece, 4);
	EXPECT_EQ(w->Queue[0].Piece, 7);
	host.calls.clear();
	manage.MouseDown(1, 0, cell.Left + 1, cell.Top + 1);
	EXPECT_TRUE(host.Saw("Sound sound\\seb0133.wav"));
	// The right or bottom edge is outside the cell.
	manage.MouseDown(1, 0, cell.Right, cell.Top + 1);
	EXPECT_EQ(w->Board[3][3].Piece, 0);
}

TEST_F(ArcadeTest, WaterTimeOutSendsLostOnce)
{
	Begin(25);
	RunCountdown();
	for (int f = 0; f < 1400; ++f) {
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	EXPECT_TRUE(host.Saw("Word You Lose 400,200"));
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	EXPECT_EQ(manage.Result, 0);
	EXPECT_FALSE(host.WindowVisible("WaterManForm"));
}

TEST_F(ArcadeTest, LeavingBeforePlaySendsZero)
{
	const std::uint8_t body[] = { 57, 1, 25, 0, 0, 0, 0 };
	manage.StartSport(body);
	manage.LeaveButton(25);
	EXPECT_EQ(host.Count("Send 57/1"), 0);
	host.Advance(50);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	EXPECT_TRUE(host.Saw("Hide WaterManForm"));
}

// The game window's exit pressed twice within the leave's pause sends one result; a leave
// after the pause (the window comes back until the server ends the game) sends again.
TEST_F(ArcadeTest, AnExitPressedTwiceSendsOneResult)
{
	TWaterManForm water;
	TShootBirdForm birds;
	const std::pair<std::uint8_t, TSportGameForm *> games[] = { { 25, &water }, { 28, &birds } };
	for (const auto &[game, window] : games) {
		SCOPED_TRACE(static_cast<int>(game));
		host.calls.clear();
		const std::uint8_t body[] = { 57, 1, game, 0, 0, 0, 0 };
		manage.StartSport(body);
		window->ExitClick();
		host.Advance(20);
		window->ExitClick();
		host.Advance(100);
		EXPECT_EQ(host.Count("Send 57/1"), 1);
		window->ExitClick();
		host.Advance(100);
		EXPECT_EQ(host.Count("Send 57/1"), 2);
		manage.EndSport();
	}
}

TEST_F(ArcadeTest, BirdsWaitForTheirPaths)
{
	Begin(28);
	EXPECT_TRUE(host.Saw("Send 57/13 2"));
	for (int f = 0; f < 200; ++f) {
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	auto *b = manage.GameAs<TSportShootBird>(28);
	ASSERT_NE(b, nullptr);
	EXPECT_EQ(b->State, 0);
	// A path past the table spoils the message.
	std::vector<std::uint8_t> bad { 13, 2 };
	for (int bird = 1; bird <= 15; ++bird)
		bad.push_back(bird == 3 ? 151 : 1);
	manage.PassMessage(28, bad);
	EXPECT_FALSE(b->PathsReceived);
	std::vector<std::uint8_t> good { 13, 2 };
	for (int bird = 1; bird <= 15; ++bird)
		good.push_back(static_cast<std::uint8_t>(bird));
	manage.PassMessage(28, good);
	EXPECT_TRUE(b->PathsReceived);
	EXPECT_EQ(b->Birds[1].X, ShootBirdPaths[1][10]);
	EXPECT_EQ(b->Birds[1].NextX, ShootBirdPaths[1][1]);
	RunCountdown();
	EXPECT_EQ(b->State, 1);
	// 59.5 s of play shows 0 seconds left.
	host.Advance(59500 - 30);
	manage.UpdateGame();
	EXPECT_EQ(b->TimeLeft, 0);
	manage.UpdateGame();
	EXPECT_EQ(b->State, 2);
}

TEST_F(ArcadeTest, BirdShotsAndHits)
{
	Begin(28);
	std::vector<std::uint8_t> paths { 13, 2 };
	for (int bird = 1; bird <= 15; ++bird)
		paths.push_back(1);
	manage.PassMessage(28, paths);
	RunCountdown();
	auto *b = manage.GameAs<TSportShootBird>(28);
	ASSERT_NE(b, nullptr);
	ASSERT_EQ(b->State, 1);
	manage.UpdateGame();
	// Birds 1..5 fly the same path: only the lowest index falls.
	b->Gunner.X = b->Birds[1].X;
	b->Gunner.TargetX = b->Gunner.X;
	manage.MouseDown(2, 0, 0, 0);
	EXPECT_EQ(b->ShotsFired, 1);
	manage.MouseDown(1, 0, 0, 0); // within the second after the shot
	EXPECT_EQ(b->ShotsFired, 1);
	b->Shots[1].Y = 120;
	manage.UpdateGame();
	EXPECT_EQ(b->Birds[1].Alive, 0);
	EXPECT_EQ(b->Birds[2].Alive, 1);
	EXPECT_EQ(b->Score, 100);
	EXPECT_TRUE(b->Blasting);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

class MoreArcadeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (const char *name : { "Hammer_1", "Num_White5_1", "little_circle" })
			host.AddPic(name, 30, 90);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterSportGames(manage.Games());
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Start(std::uint8_t game, std::uint8_t b5 = 0)
	{
		const std::uint8_t body[] = { 57, 1, game, 0, 0, b5, 0 };
		manage.StartSport(body);
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	// A game with its own window, started through the start window and played for some frames.
	void Play(std::uint8_t game, const char *window, int frames)
	{
		host.windows[window] = false; // made at start-up
		Start(game);
		ASSERT_TRUE(manage.StartButton(game));
		host.HideWindow("Fivra_GameStartForm");
		for (int f = 0; f < frames; ++f)
			Frame();
	}
	// The sheep game started in its window, its countdown over.
	TSport_Clutchsheep *PlaySheep(TClutchsheepForm &form)
	{
		ClutchsheepForm = &form;
		Start(21);
		auto *c = manage.GameAs<TSport_Clutchsheep>(21);
		if (c != nullptr) c->Countdown = -1;
		return c;
	}
	// The missile defence game started, its countdown just over.
	TSport_KBoom *PlayDefence()
	{
		host.now = 100000;
		Start(26);
		auto *k = manage.GameAs<TSport_KBoom>(26);
		if (k == nullptr || !manage.StartButton(26)) return nullptr;
		k->CountdownDone = true;
		k->StartTime = host.now;
		return k;
	}
	// The dodging game started, its countdown over, played for ms already.
	TSport_DodgeMissile *PlayDodging(double ms)
	{
		Start(27);
		auto *d = manage.GameAs<TSport_DodgeMissile>(27);
		if (d == nullptr || !manage.StartButton(27)) return nullptr;
		d->CountdownDone = true;
		d->StartTime = host.now - ms;
		return d;
	}
	test::NeutralSportHost host;
	TSportManage manage;
};

TEST_F(MoreArcadeTest, SheepDreamHammerAndLevels)
{
	Start(5, 0);
	auto *d = manage.GameAs<Tsport_SheepDream>(5);
	ASSERT_NE(d, nullptr);
	EXPECT_EQ(d->Level, 2); // level 0 plays as 2
	manage.StartButton(5);
	EXPECT_TRUE(host.Saw("Cursor 13"));
	EXPECT_TRUE(d->Running);
	// The first sheep is of kind 0, to be spared: striking it costs a life, once.
	manage.MouseDown(0, 0, 310, 240);
	EXPECT_EQ(d->Lives, 2);
	// A strike is refused from the fourth to the tenth frame after the previous one.
	std::vector<bool> taken;
	for (int f = 1; f <= 11; ++f) {
		Frame();
		const int before = host.Count("Sound sound\\SEB0027.wav");
		manage.MouseDown(0, 0, 310, 240);
		taken.push_back(host.Count("Sound sound\\SEB0027.wav") > before);
		if (taken.back()) {
			d->HammerTicks = f == 11 ? d->HammerTicks : 0;
			break;
		}
	}
	EXPECT_TRUE(taken.front()) << "the first frames still take a strike";
	EXPECT_EQ(d->Lives, 2) << "the same sheep costs a life once";
	d->HammerTicks = 0;
	d->HammerFrame = 0;
	for (int f = 1; f <= 10; ++f) {
		Frame();
		const int before = host.Count("Sound sound\\SEB0027.wav");
		manage.MouseDown(0, 0, 310, 240);
		const bool struck = host.Count("Sound sound\\SEB0027.wav") > before;
		EXPECT_EQ(struck, f < 4) << f;
		if (struck) break;
	}
	// Outside the three targets nothing happens.
	d->HammerFrame = 0;
	const int sounds = host.Count("Sound");
	manage.MouseDown(0, 0, 10, 10);
	EXPECT_EQ(host.Count("Sound"), sounds);
}

TEST_F(MoreArcadeTest, SheepDreamSleeperPoses)
{
	host.AddPic("Sleepbabo", 60, 100); // two frames of 50 rows
	Start(5, 1);
	auto *d = manage.GameAs<Tsport_SheepDream>(5);
	ASSERT_NE(d, nullptr);
	manage.StartButton(5);
	// Play starts the sleeping motion on its frame 1, then lets it run.
	manage.DrawGame();
	EXPECT_EQ(host.drawnFigures[0].Motion, 26);
	EXPECT_EQ(host.drawnFigures[0].HeldFrame, 1);
	manage.DrawGame();
	EXPECT_EQ(host.drawnFigures[0].HeldFrame, 255);
	// The dream picture turns to its second frame only after more than 500 ms of the second.
	struct Case {
		double ms;
		const char *rows;
	};
	const Case cases[] = { { 499, "0..50" }, { 500, "0..50" }, { 501, "50..100" } };
	for (const Case &c : cases) {
		d->SecondStart = host.Now();
		host.Advance(c.ms);
		host.calls.clear();
		manage.DrawGame();
		EXPECT_TRUE(host.Saw(std::string("DrawRect Sleepbabo 425,470 ") + c.rows)) << c.ms;
	}
	// Lost: no dream, and the sleeper holds frame 0 of motion 28.
	d->Over = true;
	d->Lives = 0;
	for (int f = 0; f < 3; ++f) {
		host.calls.clear();
		manage.DrawGame();
		EXPECT_FALSE(host.Saw("DrawRect Sleepbabo"));
		EXPECT_EQ(host.drawnFigures[0].Motion, 28);
		EXPECT_EQ(host.drawnFigures[0].HeldFrame, 0);
	}
}

TEST_F(MoreArcadeTest, MemoryClickOrder)
{
	host.randoms = { 4, 0, 7 }; // values 5, 1, 8, then places
	Start(15);
	auto *m = manage.GameAs<TSport_MemoryGame>(15);
	ASSERT_NE(m, nullptr);
	EXPECT_EQ(m->Units[1].Value, 1);
	EXPECT_EQ(m->Units[2].Value, 5);
	EXPECT_EQ(m->Units[3].Value, 8);
	m->State = 3;
	m->PlacedCount = 4;
	for (int i = 1; i <= 3; ++i) {
		auto &u = m->Units[static_cast<std::size_t>(i)];
		u.Shown = false;
		u.X = 110 * i + 100;
		u.Y = 150;
	}
	const auto click = [this, m](int unit, std::uint8_t button = 0) {
		const auto &u = m->Units[static_cast<std::size_t>(unit)];
		manage.MouseDown(button, 0, u.X + 38, u.Y + 37); // the box's edges count
	};
	click(1, 1); // only the left button counts
	EXPECT_EQ(m->NextIndex, 1);
	click(1);
	EXPECT_EQ(m->NextIndex, 2);
	click(3); // the wrong circle
	EXPECT_EQ(m->Lives, 2);
	EXPECT_TRUE(m->MissShown);
	click(2); // ignored while the miss shows
	EXPECT_EQ(m->NextIndex, 2);
}

// A turn: the countdown's sounds, the numbers alone for a second, then the circles; a
// completed turn shows the tick for 2500 ms and starts the next with the countdown, one
// symbol more every four turns; a miss shows the cross for 1500 ms, then the whole answer
// until 3000 ms, then a new turn at the same level.
TEST_F(MoreArcadeTest, MemoryTurnsShowTheirOutcomeAndStartAgain)
{
	for (const char *name : { "Icon_O_1", "Icon_X_1", "icon_heart" })
		host.AddPic(name, 30, 30);
	Play(15, "MemoryGameForm", 0);
	auto *m = manage.GameAs<TSport_MemoryGame>(15);
	ASSERT_NE(m, nullptr);
	const auto until = [&](auto done, int frames = 400) {
		for (int f = 0; f < frames && !done(); ++f)
			Frame();
	};
	const auto playTurn = [&] {
		host.calls.clear();
		until([&] { return m->State == 3; });
		ASSERT_EQ(m->State, 3);
		EXPECT_EQ(host.Count("Sound sound\\wav0145.wav"), 3);
		EXPECT_EQ(host.Count("Sound sound\\wav1610.wav"), 1);
		host.calls.clear();
		Frame();
		EXPECT_TRUE(host.Saw("Number " + std::to_string(m->Units[1].Value) + " Num_White5_1"));
		EXPECT_FALSE(host.Saw("Draw little_circle"));
		until([&] { return !m->Revealing; });
		host.calls.clear();
		Frame();
		EXPECT_EQ(host.Count("Draw little_circle"), m->PlacedCount - 1);
		EXPECT_FALSE(host.Saw("Number " + std::to_string(m->Units[1].Value) + " Num_White5_1"));
	};
	playTurn();
	EXPECT_TRUE(host.Saw("Stretch icon_heart 170,10 200,35")); // the third of three hearts
	m->Score = 3;
	for (int i = 1; i < m->ValueCount; ++i)
		manage.MouseDown(0, 0, m->Units[static_cast<std::size_t>(i)].X, m->Units[static_cast<std::size_t>(i)].Y);
	EXPECT_EQ(m->Score, 4);
	EXPECT_EQ(m->Level, 2);
	host.calls.clear();
	until([&] { return m->State == 2; });
	EXPECT_GE(host.Count("Draw Icon_O_1 339,250"), 2500 / 30 - 1);
	EXPECT_EQ(m->Countdown, 4);
	EXPECT_EQ(m->ValueCount, 5); // four symbols now
	// The second circle first: a miss.
	playTurn();
	manage.MouseDown(0, 0, m->Units[2].X, m->Units[2].Y);
	EXPECT_EQ(m->Lives, 2);
	host.calls.clear();
	until([&] { return m->Units[1].Shown; });
	EXPECT_GE(host.Count("Draw Icon_X_1 353,250"), 1500 / 30 - 1);
	for (int i = 1; i < m->ValueCount; ++i)
		EXPECT_TRUE(m->Units[static_cast<std::size_t>(i)].Shown) << i;
	until([&] { return m->State == 2; });
	EXPECT_EQ(m->Level, 2);
	EXPECT_EQ(m->Countdown, 4);
	EXPECT_FALSE(host.Saw("Stretch icon_heart 170,10 200,35")); // two hearts left
}

TEST_F(MoreArcadeTest, MemoryResultRepeatsUntilTheServerEndsTheGame)
{
	Start(15);
	auto *m = manage.GameAs<TSport_MemoryGame>(15);
	ASSERT_NE(m, nullptr);
	m->State = 0;
	m->Won = true;
	m->EndTicks = host.now;
	// 166 frames of 30 ms stay short of the 5 s pause (the send itself waits 50 ms more).
	for (int f = 0; f < 166; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1"), 0);
	for (int f = 0; f < 10; ++f)
		Frame();
	const int sent = host.Count("Send 57/1");
	EXPECT_GE(sent, 8); // one a frame
	EXPECT_EQ(manage.Result, 1);
	// The server's end: a pause still running sends nothing after it.
	manage.EndSport();
	host.Advance(100);
	EXPECT_EQ(host.Count("Send 57/1"), sent);
}

TEST_F(MoreArcadeTest, MissileRecordsAreTakenInLaunchOrder)
{
	host.AddPic("bomb1", 54, 52);
	host.AddPic("bomb1_5", 62, 64);
	Start(26);
	auto *k = manage.GameAs<TSport_KBoom>(26);
	ASSERT_NE(k, nullptr);
	manage.StartButton(26);
	k->CountdownDone = true;
	k->StartTime = host.now;
	host.lightsFinished = true;
	// A click on the empty rectangle of the unused records shoots nothing down.
	manage.MouseDown(0, 0, 0, 0);
	EXPECT_EQ(k->Missiles[5].Exploded, 0);
	// The first missile goes and is shot down; the next launch takes the next record, not
	// the spent one, and the older missile draws over the newer.
	for (int f = 0; f < 30; ++f)
		manage.DrawGame();
	ASSERT_EQ(k->Launched, 1);
	k->Missiles[0].Exploded = 1;
	for (int f = 0; f < 30; ++f)
		manage.DrawGame();
	EXPECT_EQ(k->Launched, 2);
	EXPECT_EQ(k->Missiles[1].Stage, 1);
	EXPECT_EQ(k->Missiles[0].Exploded, 1) << "a spent record is not taken again";
	k->Missiles[0].Exploded = 0;
	k->Missiles[0].Stage = 2;
	host.calls.clear();
	manage.DrawGame();
	const auto at = [this](const std::string &name) {
		return std::find_if(host.calls.begin(), host.calls.end(), [&](const std::string &c) { return c.rfind(name, 0) == 0; });
	};
	EXPECT_LT(at("Draw bomb1 "), at("Draw bomb1_5 ")) << "record 1 (stage 1) before record 0 (stage 2)";
	// A click at a rectangle's right edge misses it; inside, it hits.
	const SportRect r = k->Missiles[1].Rect;
	manage.MouseDown(0, 0, r.Right, r.Top);
	EXPECT_EQ(k->Missiles[1].Exploded, 0);
	manage.MouseDown(0, 0, r.Right - 1, r.Top);
	EXPECT_EQ(k->Missiles[1].Exploded, 1);
	// Every record used: the launch is skipped.
	k->Launched = static_cast<std::int32_t>(k->Missiles.size());
	const int sounds = host.Count("Sound sound\\SEB0065");
	for (int f = 0; f < 30; ++f)
		manage.DrawGame();
	EXPECT_EQ(host.Count("Sound sound\\SEB0065"), sounds);
	// A robot hit below 0 keeps the bar at width 0.
	k->Bot.HP = -1;
	host.calls.clear();
	manage.DrawGame();
	EXPECT_FALSE(host.Saw("DrawRect -1 282,100 0..21 screen"));
}

TEST_F(MoreArcadeTest, DodgingMessagesAndTouches)
{
	Start(27);
	auto *d = manage.GameAs<TSport_DodgeMissile>(27);
	ASSERT_NE(d, nullptr);
	// Missile 3 placed at (100, -20), speed 6, four lives, 25 seconds; a number outside
	// 1..20 is ignored.
	std::vector<std::uint8_t> place { 12, 1, 3, 100, 0, 0, 0, 0xEC, 0xFF, 0xFF, 0xFF, 6, 4, 25 };
	manage.PassMessage(27, place);
	EXPECT_EQ(d->Missiles[3].Rect.Left, 100);
	EXPECT_EQ(d->Missiles[3].Rect.Top, -20);
	EXPECT_EQ(d->Missiles[3].Rect.Bottom, 32);
	EXPECT_EQ(d->Player.Lives, 4);
	EXPECT_EQ(d->TimeLeft, 25);
	place[2] = 21;
	place[12] = 1;
	manage.PassMessage(27, place);
	EXPECT_EQ(d->Player.Lives, 4);
	manage.PassMessage(27, std::vector<std::uint8_t> { 12, 4, 3, 0 }); // the last life goes
	EXPECT_EQ(d->Player.Dead, 1);
	EXPECT_EQ(d->Player.Motion, 44);
	EXPECT_TRUE(host.Saw("Sound Sound\\SEB0156.wav"));
	manage.PassMessage(27, std::vector<std::uint8_t> { 12 }); // cut short: nothing
}

TEST_F(MoreArcadeTest, DodgingTwoTouchesInOneStep)
{
	Start(27);
	auto *d = manage.GameAs<TSport_DodgeMissile>(27);
	ASSERT_NE(d, nullptr);
	manage.StartButton(27);
	d->CountdownDone = true;
	d->StartTime = host.now;
	d->Player.Lives = 2;
	d->AimX = d->Player.X;
	host.randoms = {};
	for (std::size_t i : { 1u, 2u }) {
		d->Missiles[i].Rect = { d->Player.X - 20, d->Player.Y - 90, d->Player.X + 32, d->Player.Y - 38 };
		d->Missiles[i].Speed = 3;
	}
	manage.DrawGame();
	EXPECT_EQ(d->Player.Lives, 0);
	EXPECT_EQ(d->Player.Dead, 1);
	EXPECT_TRUE(d->Over);
}

// The figure walks 4 pixels a frame towards the pointer's x without passing it, stands at
// it, and stays put while stunned; the missiles step every 60 ms until the last 10 seconds.
TEST_F(MoreArcadeTest, DodgingFigureWalksToThePointerAndStandsStunned)
{
	TSport_DodgeMissile *d = PlayDodging(0);
	ASSERT_NE(d, nullptr);
	struct Case {
		std::int32_t from, aim, x;
		std::uint8_t motion;
	} const cases[] = { { 500, 510, 504, 6 }, { 500, 502, 502, 6 }, { 500, 490, 496, 2 }, { 500, 499, 499, 2 },
		{ 500, 500, 500, 12 } };
	for (const Case &c : cases) {
		d->Player.X = c.from;
		manage.MouseMove(0, c.aim, 300);
		d->StunTime = 0;
		for (auto &m : d->Missiles)
			m.Rect = { 0, -900, 52, -848 }; // far above the figure
		host.Advance(100);
		manage.DrawGame();
		EXPECT_EQ(d->Player.X, c.x) << c.aim;
		EXPECT_EQ(d->Player.Motion, c.motion) << c.aim;
	}
	// Stunned: no step for 500 ms.
	d->Player.X = 500;
	manage.MouseMove(0, 600, 300);
	d->StunTime = host.now;
	host.Advance(400);
	manage.DrawGame();
	EXPECT_EQ(d->Player.X, 500);
	host.Advance(200);
	manage.DrawGame();
	EXPECT_EQ(d->Player.X, 504);
	// Cadence: 30 ms frames step the missiles every other frame, then every frame.
	const auto steps = [&](int frames) {
		const std::int32_t top = d->Missiles[5].Rect.Top;
		for (int f = 0; f < frames; ++f) {
			host.Advance(30);
			manage.DrawGame();
		}
		return (d->Missiles[5].Rect.Top - top) / d->Missiles[5].Speed;
	};
	d->Missiles[5].Rect = { 0, -900, 52, -848 };
	d->Missiles[5].Speed = 3;
	EXPECT_EQ(steps(10), 5);
	d->StartTime = host.now - 21000; // 9 seconds left
	EXPECT_EQ(steps(10), 10);
}

// Time running out with a life left wins: "You Win" for 3 s, then the result 1, the start
// window hidden and the end text gone; the leave button before any end sends 0 at once.
TEST_F(MoreArcadeTest, DodgingEndsWithTheResultAfterThreeSeconds)
{
	TSport_DodgeMissile *d = PlayDodging(31000);
	ASSERT_NE(d, nullptr);
	for (auto &m : d->Missiles)
		m.Rect = { 0, -900, 52, -848 };
	manage.DrawGame();
	EXPECT_TRUE(d->Over);
	EXPECT_TRUE(host.Saw("Word You Win 400,200"));
	EXPECT_EQ(host.Count("Send 57/1"), 0);
	host.Advance(3100);
	manage.DrawGame();
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	EXPECT_EQ(manage.Result, 1);
	EXPECT_FALSE(d->Started);
	EXPECT_TRUE(host.Saw("Hide Fivra_GameStartForm"));
	host.calls.clear();
	manage.DrawGame();
	EXPECT_FALSE(host.Saw("Word You Win"));
	EXPECT_EQ(host.Count("Send 57/1"), 0);
	manage.EndSport();
	Start(27);
	manage.LeaveButton(27);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	EXPECT_EQ(manage.Result, 0);
}

TEST_F(MoreArcadeTest, SheepDropsIntoTheirPens)
{
	auto form = std::make_unique<TClutchsheepForm>();
	TSport_Clutchsheep *c = PlaySheep(*form);
	ASSERT_NE(c, nullptr);
	struct Case {
		const char *name;
		int sheep; // kind = sheep mod 3
		std::int32_t dropX, dropY;
		bool penned, escaping;
	};
	const Case cases[] = {
		{ "own pen", 1, 100 + 148 + 50, 450, true, false }, // sheep 1 is colour 1: pen 1
		{ "another colour's pen", 2, 100 + 50, 450, false, true },
		{ "y 567 fits no pen", 3, 100 + 50, 567, false, true },
		{ "outside the pen zone", 4, 300, 300, false, false },
	};
	for (const Case &k : cases) {
		Tmaterial &sheep = *form->Sheep[static_cast<std::size_t>(k.sheep)];
		form->SheepMouseDown(k.sheep);
		ASSERT_TRUE(sheep.Grabbed) << k.name;
		sheep.X = k.dropX - 15;
		sheep.Y = k.dropY - 30;
		form->SheepMouseUp(k.sheep);
		EXPECT_EQ(sheep.Penned, k.penned) << k.name;
		EXPECT_EQ(sheep.Escaping, k.escaping) << k.name;
		EXPECT_FALSE(sheep.Grabbed) << k.name;
	}
	EXPECT_EQ(c->PennedCount, 1);
	manage.LeaveButton(21);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	manage.EndSport();
	ClutchsheepForm = nullptr;
}

// All sheep of a level penned: the tick for 2.5 s, then the next level's countdown with four
// sheep more; from level 4 the pens slide, one leaving on the left coming back at 544..692;
// the time running out loses and hides the sheep.
TEST_F(MoreArcadeTest, SheepLevelsTheSlidingPensAndTheTimeOut)
{
	host.AddPic("Icon_O_1", 30, 30);
	auto form = std::make_unique<TClutchsheepForm>();
	TSport_Clutchsheep *c = PlaySheep(*form);
	ASSERT_NE(c, nullptr);
	c->State = 3;
	for (int i = 1; i <= 4; ++i) {
		Tmaterial &sheep = *form->Sheep[static_cast<std::size_t>(i)];
		form->SheepMouseDown(i);
		sheep.X = 100 + 148 * sheep.Kind + 50 - 15;
		sheep.Y = 450 - 30;
		form->SheepMouseUp(i);
	}
	ASSERT_TRUE(c->LevelDone);
	host.calls.clear();
	Frame();
	EXPECT_EQ(c->State, 1);
	EXPECT_TRUE(host.Saw("Draw Icon_O_1 400,250"));
	for (int f = 0; f < 90 && c->Level == 1; ++f)
		Frame();
	EXPECT_EQ(c->Level, 2);
	EXPECT_EQ(c->State, 2);
	EXPECT_EQ(c->Countdown, 4);
	EXPECT_EQ(c->Target, 8);
	EXPECT_EQ(c->PennedCount, 0);
	for (int i = 1; i <= 8; ++i)
		EXPECT_TRUE(form->Sheep[static_cast<std::size_t>(i)]->Visible) << i;
	c->Level = 4;
	form->Pens[0].Right = 99;
	form->Pens[1].Left = 200;
	manage.DrawGame();
	EXPECT_EQ(form->Pens[0].Left, 543);
	EXPECT_EQ(form->Pens[0].Right, 691);
	EXPECT_EQ(form->Pens[1].Left, 199);
	host.HideWindow("Fivra_GameStartForm"); // play runs once the start window is gone
	c->State = 3;
	c->TimeLeft = 0;
	host.calls.clear();
	Frame();
	EXPECT_EQ(c->State, 0);
	EXPECT_TRUE(host.Saw("Sound sound\\wav1607.wav"));
	EXPECT_TRUE(host.Saw("Word You Lose 400,300"));
	for (int i = 1; i <= 16; ++i)
		EXPECT_FALSE(form->Sheep[static_cast<std::size_t>(i)]->Visible) << i;
	manage.EndSport();
	ClutchsheepForm = nullptr;
}

TEST_F(MoreArcadeTest, ALeftGamePlaysOnUntilTheServersEnd)
{
	struct Case {
		std::uint8_t game;
		const char *window;
		// What moves in play: the punching bar, the machine's or the dance's clock.
		std::int32_t (*progress)(TSportManage &);
	} const cases[] = {
		{ 35, "BoxingForm2", [](TSportManage &m) { return m.GameAs<TSportBoxing2>(35)->BarLength; } },
		{ 36, "CatchDollForm2", [](TSportManage &m) { return m.GameAs<TSportCatchDoll2>(36)->TimeLeft; } },
		{ 40, "CDDR_Form", [](TSportManage &m) { return m.GameAs<CDDR_Chack>(40)->TimeLeft; } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(static_cast<int>(c.game));
		ASSERT_NO_FATAL_FAILURE(Play(c.game, c.window, 200));
		const int sent = host.Count("Send 57/1");
		manage.ExitButton(c.game);
		host.Advance(60);
		EXPECT_EQ(host.Count("Send 57/1"), sent + 1);
		EXPECT_FALSE(host.WindowVisible(c.window));
		const std::int32_t before = c.progress(manage);
		// Not a whole number of the bar's 20-frame sweeps.
		for (int f = 0; f < 45; ++f)
			Frame();
		EXPECT_TRUE(host.WindowVisible(c.window));
		EXPECT_NE(c.progress(manage), before);
		EXPECT_EQ(host.Count("Send 57/1"), sent + 1);
		manage.EndSport();
	}
}

// The exit button and the start window's Leave give the punching and doll games up on each
// press, also once the left game's window has come back: result 0 after the pause, the music
// stopped, both windows hidden.
TEST_F(MoreArcadeTest, EachExitGivesThePunchingAndDollGamesUpAgain)
{
	struct Case {
		std::uint8_t game;
		const char *window;
	} const cases[] = { { 35, "BoxingForm2" }, { 36, "CatchDollForm2" } };
	for (const Case &c : cases) {
		SCOPED_TRACE(static_cast<int>(c.game));
		ASSERT_NO_FATAL_FAILURE(Play(c.game, c.window, 50));
		const int sent = host.Count("Send 57/1");
		const int stops = host.Count("StopMusic");
		const std::function<void()> presses[] = { [&] { manage.ExitButton(c.game); },
			[&] { manage.LeaveButton(c.game); }, [&] { manage.ExitButton(c.game); } };
		int n = 0;
		for (const auto &press : presses) {
			++n;
			Frame();
			ASSERT_TRUE(host.WindowVisible(c.window)) << n;
			host.ShowWindow("Fivra_GameStartForm");
			press();
			// Nothing before the pause.
			EXPECT_EQ(host.Count("Send 57/1"), sent + n - 1) << n;
			host.Advance(60);
			EXPECT_EQ(host.Count("Send 57/1"), sent + n) << n;
			EXPECT_EQ(host.Count("StopMusic"), stops + n) << n;
			EXPECT_EQ(manage.Result, 0) << n;
			EXPECT_FALSE(host.WindowVisible(c.window)) << n;
			EXPECT_FALSE(host.WindowVisible("Fivra_GameStartForm")) << n;
		}
		manage.EndSport();
	}
}

// A missile flies thirteen steps of five frames, rising, falling, growing and drifting left,
// and arrives on the fourteenth: three arrivals warn, the fourth loses; launches come every
// 30 frames, every 15 in the last 10 seconds.
TEST_F(MoreArcadeTest, MissilesFlyThirteenStepsAndTheFourthArrivalLoses)
{
	TSport_KBoom *k = PlayDefence();
	ASSERT_NE(k, nullptr);
	host.randoms = { 0, 0 }; // the sway's direction, then drift 1 (fast)
	for (int f = 0; f < 30; ++f)
		manage.DrawGame();
	ASSERT_EQ(k->Launched, 1);
	const SportRect start = k->Missiles[0].Rect;
	EXPECT_EQ(start.Right - start.Left, 54);
	for (int step = 0; step < 12; ++step)
		for (int f = 0; f < 5; ++f)
			manage.DrawGame();
	EXPECT_EQ(k->Missiles[0].Stage, 13);
	EXPECT_EQ(k->Missiles[0].Rect.Left, start.Left - 20 - 25 - 30 * 10);
	EXPECT_EQ(k->Missiles[0].Rect.Top, start.Top - 10 - 15 - 15 - 10 - 5 + 5 + 5 + 10 * 5);
	EXPECT_EQ(k->Missiles[0].Rect.Bottom - k->Missiles[0].Rect.Top, 174);
	for (int f = 0; f < 5; ++f)
		manage.DrawGame();
	EXPECT_EQ(k->Hits, 1);
	EXPECT_EQ(k->Missiles[0].Exploded, 1);
	EXPECT_EQ(host.Count("Sound sound\\SEB0075.wav"), 1);
	// Launches: every 30 frames, then every 15.
	// (each missile shot down at once, so none arrives meanwhile)
	const auto launchesOver = [&](int frames) {
		const std::int32_t before = k->Launched;
		for (int f = 0; f < frames; ++f) {
			manage.DrawGame();
			for (auto &m : k->Missiles)
				if (m.Stage > 0) m.Exploded = 1;
		}
		return k->Launched - before;
	};
	EXPECT_EQ(launchesOver(60), 2);
	k->StartTime = host.now - 41000;
	EXPECT_EQ(launchesOver(60), 4);
	// The fourth arrival: its own sound, and the game is lost.
	k->Hits = 3;
	for (int f = 0; f < 100 && !k->Over; ++f)
		manage.DrawGame();
	EXPECT_TRUE(k->Over);
	EXPECT_EQ(k->Hits, 4);
	EXPECT_TRUE(host.Saw("Sound sound\\SEB0076.wav"));
	EXPECT_TRUE(host.Saw("Word You Lose 400,200"));
}

// A hit on the robot takes 1 or 2; at 1 hit point a hit of 2 leaves -1, destroys it and wins.
TEST_F(MoreArcadeTest, TheRobotFallsToItsLastHit)
{
	TSport_KBoom *k = PlayDefence();
	ASSERT_NE(k, nullptr);
	host.pointerOverFigure = true;
	manage.DrawGame();
	host.randoms = { 1 };
	k->Bot.HP = 1;
	manage.MouseDown(0, 0, k->Bot.X, k->Bot.Y);
	EXPECT_EQ(k->Bot.HP, -1);
	EXPECT_EQ(k->Bot.Destroyed, 1);
	EXPECT_TRUE(host.Saw("Sound sound\\SEB0053.wav"));
	manage.DrawGame();
	EXPECT_TRUE(k->Over);
	EXPECT_TRUE(host.Saw("Word You Win 400,200"));
}

TEST_F(MoreArcadeTest, MissileLeaveSendsZeroAtOnce)
{
	host.now = 100000; // the system's tick count is well past the pause
	Start(26);
	manage.LeaveButton(26);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	manage.LeaveButton(26);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
}

} // namespace
} // namespace orvel
