#include <gtest/gtest.h>

#include <memory>

#include "minigames/SportCatchDoll2.h"
#include "minigames/TSportManage.h"
#include "minigames/Yorva_Catcher.h"
#include "support/NeutralSportHost.h"
#include "support/SportResultRepeat.h"

namespace orvel {
namespace {

class ClawTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("CatcherBasic", 154, 126);
		host.AddPic("CatcherMoving", 154, 1175);
		host.AddPic("Catching", 154, 1452);
		host.AddPic("CatcherDroping", 154, 640);
		SetSportHost(&host);
	}
	void TearDown() override { SetSportHost(nullptr); }
	test::NeutralSportHost host;
};

TEST_F(ClawTest, OneGrabFrameByFrame)
{
	TCatcher claw;
	claw.SetDirection(3);
	int closed = 0, rising = 0, risen = 0, carrying = 0;
	for (int call = 1; call <= 200 && carrying == 0; ++call) {
		claw.DrawStep();
		if (closed == 0 && claw.Closed) closed = call;
		if (rising == 0 && claw.State == 5) rising = call;
		if (risen == 0 && claw.Risen) risen = call;
		if (claw.State == 4) carrying = call;
		// Steering is ignored while the claw is busy.
		claw.SetDirection(0);
	}
	// Down in 8 calls, closing 39 (frame 2 lingers 19), closed on its frame 4, 20 counts,
	// up in 7, 20 more counts at the top.
	EXPECT_EQ(closed, 42);
	EXPECT_EQ(rising, 65);
	EXPECT_EQ(risen, 72);
	EXPECT_EQ(carrying, 92);
	EXPECT_EQ(claw.Phase, 1);
	EXPECT_FALSE(claw.IsFree());
	// To the chute at 4 pixels a frame, then the drop plays there.
	claw.X = 186;
	claw.Move();
	claw.Move();
	claw.Move();
	EXPECT_EQ(claw.X, 178);
	while (!claw.PicDropping.IsFinished())
		claw.DrawStep();
	EXPECT_EQ(claw.PicDropping.TicksPerFrame, 4);
	claw.Reset();
	// The rewind keeps the hold the last run left: a second drop starts at 4, not 10.
	EXPECT_EQ(claw.PicDropping.Frame, 0);
	EXPECT_EQ(claw.PicDropping.TicksPerFrame, 4);
	EXPECT_EQ(claw.State, 0);
	EXPECT_EQ(claw.WaitCount, 0);
	EXPECT_TRUE(claw.IsFree());
}

TEST_F(ClawTest, RailAndSteering)
{
	struct Case {
		std::int32_t state, x, after;
	};
	const Case cases[] = {
		{ 1, 178, 178 }, { 1, 182, 178 }, { 4, 190, 186 }, { 2, 478, 482 }, { 2, 482, 482 }, { 0, 300, 300 },
		{ 3, 300, 300 }, { 5, 300, 300 },
	};
	for (const Case &c : cases) {
		TCatcher claw;
		claw.State = c.state;
		claw.X = c.x;
		claw.Move();
		EXPECT_EQ(claw.X, c.after) << c.state << " at " << c.x;
		EXPECT_EQ(claw.IsFree(), c.state < 3) << c.state;
		claw.SetDirection(2);
		EXPECT_EQ(claw.State, c.state < 3 ? 2 : c.state);
	}
	TCatcher claw;
	for (int n = 1; n < 20; ++n)
		EXPECT_FALSE(claw.WaitFrames(20));
	EXPECT_TRUE(claw.WaitFrames(20));
	EXPECT_EQ(claw.WaitCount, 0);
	claw.DollRestYLocked = true;
	claw.SetDollRestY(333);
	EXPECT_EQ(claw.DollRestY, 0);
}

// The game resets the claw while the doll still hangs in it: the catch record must survive
// the reset and go only with ClearCatch.
TEST_F(ClawTest, ResetKeepsTheCatchRecordClearCatchEmptiesIt)
{
	TCatcher claw;
	claw.X = 300;
	claw.State = 4;
	claw.WaitCount = 7;
	claw.Phase = 1;
	claw.Holding = claw.Risen = claw.Closed = claw.Dropping = claw.Carrying = claw.DollRestYLocked = true;
	claw.GrabKind = 2;
	claw.DollIndex = 5;
	claw.LastRiseFrame = 3;
	claw.LiftAdjust = 9;
	claw.DollRestY = 250;
	claw.Reset();
	EXPECT_EQ(claw.X, 178);
	EXPECT_EQ(claw.Y, 108);
	EXPECT_EQ(claw.State, 0);
	EXPECT_EQ(claw.WaitCount, 0);
	EXPECT_EQ(claw.Phase, 0);
	EXPECT_FALSE(claw.Holding);
	EXPECT_FALSE(claw.Risen);
	EXPECT_EQ(claw.GrabKind, 0);
	EXPECT_EQ(claw.LastRiseFrame, -1);
	EXPECT_TRUE(claw.Closed && claw.Dropping && claw.Carrying && claw.DollRestYLocked);
	EXPECT_EQ(claw.DollIndex, 5);
	EXPECT_EQ(claw.LiftAdjust, 9);
	EXPECT_EQ(claw.DollRestY, 250);
	claw.ClearCatch();
	EXPECT_FALSE(claw.Closed || claw.Dropping || claw.Holding || claw.Carrying || claw.DollRestYLocked);
	EXPECT_EQ(claw.DollIndex, -1);
	EXPECT_EQ(claw.LiftAdjust, 0);
	EXPECT_EQ(claw.GrabKind, 0);
	EXPECT_EQ(claw.DollRestY, 0);
	claw.SetDollRestY(120);
	EXPECT_EQ(claw.DollRestY, 120);
}

class CatchDollTest : public ClawTest {
protected:
	void SetUp() override
	{
		ClawTest::SetUp();
		SportManage = &manage;
		RegisterCatchDoll2Game(manage.Games());
		const std::uint8_t body[] = { 57, 1, 36, 0, 0, 0, 0 };
		manage.StartSport(body);
		host.HideWindow("Fivra_GameStartForm");
		game = manage.GameAs<TSportCatchDoll2>(36);
		ASSERT_NE(game, nullptr);
		// Every doll out of reach below the chute unless a case places it.
		for (auto &d : game->DollTable.Dolls)
			d = { 4, 600, 500, 12, 40, 60, false };
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		ClawTest::TearDown();
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	void Play()
	{
		for (int f = 0; f < 300 && game->State != 3; ++f)
			Frame();
	}
	TSportManage manage;
	TSportCatchDoll2 *game = nullptr;
};

TEST_F(CatchDollTest, GrabTest)
{
	struct Doll {
		int slot;
		std::int32_t x, y;
	};
	struct Case {
		const char *what;
		std::vector<Doll> dolls;
		std::int32_t kind, index;
	};
	// The claw at 200: outer edges 220 and 334, centre 260..275; dolls 40 wide.
	const Case cases[] = {
		{ "loose only", { { 15, 300, 390 } }, 1, 15 },
		{ "firm over a loose one on a higher slot", { { 15, 300, 390 }, { 3, 268, 390 } }, 2, 3 },
		{ "the front-most loose one", { { 9, 300, 390 }, { 12, 245, 390 } }, 1, 12 },
		{ "a dropped doll is never caught", { { 15, 268, 400 } }, 0, -1 },
		{ "outside the outer edges", { { 15, 320, 390 } }, 0, -1 },
	};
	for (const Case &c : cases) {
		for (auto &d : game->DollTable.Dolls)
			d = { 4, 600, 500, 12, 40, 60, false };
		for (const Doll &d : c.dolls) {
			game->DollTable.Dolls[std::size_t(d.slot)].X = d.x;
			game->DollTable.Dolls[std::size_t(d.slot)].Y = d.y;
		}
		game->Claw.ClearCatch();
		game->Claw.Reset();
		game->Claw.X = 200;
		game->Claw.State = 3;
		game->GrabTest();
		EXPECT_EQ(game->Claw.GrabKind, c.kind) << c.what;
		EXPECT_EQ(game->Claw.DollIndex, c.index) << c.what;
		EXPECT_EQ(game->Claw.Holding, c.kind != 0) << c.what;
	}
}

TEST_F(CatchDollTest, FirmCatchScoresAndLooseCatchSlidesBack)
{
	Play();
	auto &doll = game->DollTable.Dolls[15];
	doll = { 1, 245, 330, 12, 40, 60, false };
	game->ButtonDown(3);
	for (int f = 0; f < 400 && game->Claw.State != 0; ++f)
		Frame();
	for (int f = 0; f < 400 && game->Claw.Holding; ++f)
		Frame();
	EXPECT_EQ(game->Score, 10);
	EXPECT_GE(doll.Y, 450);
	EXPECT_EQ(game->Claw.X, 178);
	EXPECT_EQ(game->Claw.DollIndex, -1);
	// A loose catch lifts the doll and lets it slide back to where it lay; no points.
	auto &loose = game->DollTable.Dolls[14];
	loose = { 2, 280, 330, 12, 40, 60, false };
	game->ButtonDown(3);
	for (int f = 0; f < 400 && (game->Claw.State != 0 || game->Claw.Holding); ++f)
		Frame();
	EXPECT_EQ(loose.Y, 330);
	EXPECT_EQ(game->Score, 10);
}

TEST_F(CatchDollTest, ResultEveryFrameAfterThePause)
{
	Play();
	game->Score = 20;
	game->TimeLeft = 1;
	for (int f = 0; f < 100 && game->State != 0; ++f)
		Frame();
	EXPECT_EQ(game->State, 0);
	EXPECT_EQ(game->TimeLeft, 0);
	test::ExpectResultEveryFrameUntilTheEnd(host, manage, [this] { Frame(); }, 200);
	EXPECT_TRUE(host.Saw("Word You Win"));
	EXPECT_EQ(manage.Result, 1);
	EXPECT_TRUE(host.Saw("Hide Fivra_GameExplain"));
}

// Each press gives the machine up again, so a slow server's end is asked for once more.
TEST_F(CatchDollTest, LeaveSendsZeroEachTime)
{
	Play();
	game->Quit();
	game->Quit();
	manage.ExitButton(36);
	host.Advance(60);
	for (int f = 0; f < 10; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1"), 3);
	EXPECT_EQ(manage.Result, 0);
	// The left machine shows its window again and plays on until the server's end.
	EXPECT_TRUE(host.WindowVisible("CatchDollForm2"));
}

} // namespace
} // namespace orvel
