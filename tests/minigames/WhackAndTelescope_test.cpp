/*
 * Plays two minigames through the sport manager against a recording host: a start body opens a
 * game, frames update and draw it while the host's clock moves on, and the tests then read the
 * game's fields or the host's list of calls. Score, time left and hole states are written straight
 * into the game, so a test reaches its situation without playing up to it. The host also supplies
 * the random draws, which makes the choice of holes repeatable. Host and manager are reached
 * through globals that point into the fixture, so they are set before a game starts and cleared
 * after the sport has ended.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/Fivra_HitMouseGame.h"
#include "minigames/TSportManage.h"
#include "minigames/Wenki_Telescope.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class WhackTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterHitMouseGame(manage.Games());
		RegisterTelescopeGame(manage.Games());
	}
	void TearDown() override
	{
		// The sport ends while both globals are still set; only then are they cleared, because
		// they point at members that die with the fixture.
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	Fivra_THitMouseGame &Start(std::uint16_t kind = 19039)
	{
		// Byte 2 is the game number used again by GameAs and StartButton, and the start value
		// follows with its low byte first: 19039 is 0x4A5F, sent as 95, 74.
		const std::uint8_t body[] = { 57, 1, 3, std::uint8_t(kind & 0xFF), std::uint8_t(kind >> 8), 0, 0 };
		manage.StartSport(body);
		auto *g = manage.GameAs<Fivra_THitMouseGame>(3);
		EXPECT_NE(g, nullptr);
		return *g;
	}
	Fivra_THitMouseGame &Playing()
	{
		Fivra_THitMouseGame &g = Start();
		EXPECT_TRUE(manage.StartButton(3));
		// The wait stops as soon as the state leaves 0; the cap of 400 frames, 12 seconds of host
		// time, keeps a game that never starts from hanging the test.
		for (int f = 0; f < 400 && g.State == 0; ++f)
			Frame();
		EXPECT_EQ(g.State, 1);
		return g;
	}
	// The clock moves after the update and the draw, so a frame works with the time left by the
	// frame before it.
	void Frame(double ms = 30)
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(ms);
	}
	test::NeutralSportHost host;
	TSportManage manage;
};

TEST_F(WhackTest, FamilyByStartValue)
{
	struct Case {
		std::uint16_t kind;
		std::uint8_t family;
	};
	for (const Case c : { Case { 19039, 0 }, Case { 11000, 0 }, Case { 17928, 2 }, Case { 5, 1 } }) {
		EXPECT_EQ(Start(c.kind).Family, c.family) << c.kind;
		manage.EndSport();
	}
}

TEST_F(WhackTest, FasterAsTimeRunsOut)
{
	Fivra_THitMouseGame &g = Start();
	struct Case {
		std::int32_t timeLeft, stay, rise;
	};
	// The values sit on both sides of each step, at 30, 20 and 10 seconds: 31 still gives 600 and
	// 120, while 30 already gives 500 and 100.
	for (const Case c : { Case { 40, 600, 120 }, Case { 31, 600, 120 }, Case { 30, 500, 100 }, Case { 21, 500, 100 },
	         Case { 20, 400, 80 }, Case { 11, 400, 80 }, Case { 10, 300, 60 }, Case { 0, 300, 60 } }) {
		g.TimeLeft = c.timeLeft;
		g.SetDifficulty();
		EXPECT_EQ(g.StayTime[4], c.stay) << c.timeLeft;
		EXPECT_EQ(g.RiseStep[4], c.rise) << c.timeLeft;
	}
}

TEST_F(WhackTest, BusyHolesLimitTheStarts)
{
	Fivra_THitMouseGame &g = Playing();
	struct Case {
		std::int32_t timeLeft;
		int busyBefore, busyAfter;
	};
	// At 10 seconds three busy holes still let three more start, giving 6, but a fourth busy hole
	// stops all starts. With 25 seconds left two start at once, with 40 only one.
	for (const Case c : { Case { 40, 0, 1 }, Case { 40, 2, 2 }, Case { 25, 0, 2 }, Case { 25, 3, 3 }, Case { 10, 0, 3 },
	         Case { 10, 3, 6 }, Case { 10, 4, 4 } }) {
		g.HoleState = {};
		for (int h = 1; h <= c.busyBefore; ++h)
			g.HoleState[static_cast<std::size_t>(h)] = 3;
		g.TimeLeft = c.timeLeft;
		host.randoms.clear();
		// The busy holes are filled from 1 upwards and the draws run from 7 downwards, so a start
		// never lands on a taken hole: with three busy, holes 7, 6 and 5 join 1, 2 and 3.
		for (int k = 0; k < 7; ++k)
			host.randoms.insert(host.randoms.end(), { 0, 6 - k }); // occupant draw, then hole 7, 6, ...
		g.SpawnStep();
		int busy = 0;
		for (int h = 1; h <= 7; ++h)
			busy += g.HoleState[static_cast<std::size_t>(h)] != 0;
		EXPECT_EQ(busy, c.busyAfter) << c.timeLeft << " " << c.busyBefore;
	}
}

TEST_F(WhackTest, HitBoxesPerLevel)
{
	Fivra_THitMouseGame &g = Start();
	// Hole 1 is drawn at (250, 150).
	struct Case {
		std::uint8_t occupant, level;
		std::int32_t x, y;
		bool hit;
	};
	// Edges belong to the box: a level 1 creature starts at x 283, which is 250 + 33, and y 172,
	// which is 150 + 22, so 282 and 171 miss. At level 5 x 333 is the last hit. Level 0 gives no
	// hit, even at a point well inside the level 1 range.
	for (const Case c : {
	         Case { 1, 1, 283, 172, true },
	         Case { 1, 1, 282, 172, false },
	         Case { 1, 1, 325, 198, true },
	         Case { 1, 1, 283, 171, false },
	         Case { 1, 3, 283, 158, true },
	         Case { 1, 4, 276, 136, true },
	         Case { 1, 5, 333, 122, true },
	         Case { 1, 5, 334, 122, false },
	         Case { 0, 1, 288, 182, true },
	         Case { 0, 1, 288, 181, false },
	         Case { 0, 2, 280, 157, true },
	         Case { 0, 5, 338, 127, true },
	         Case { 0, 5, 339, 127, false },
	         Case { 1, 0, 300, 190, false },
	     }) {
		EXPECT_EQ(g.PointOnOccupant(c.occupant, c.level, 1, c.x, c.y), c.hit)
		    << int(c.occupant) << " level " << int(c.level) << " " << c.x << "," << c.y;
	}
	manage.EndSport();
	Fivra_THitMouseGame &turtles = Start(17928);
	// The creature's top edge moves from 172 to 152 and its lowest tested hit from 198 to 178, so
	// 179 now misses.
	EXPECT_TRUE(turtles.PointOnOccupant(1, 1, 1, 283, 152)) << "turtles sit 20 higher";
	EXPECT_FALSE(turtles.PointOnOccupant(1, 1, 1, 283, 179));
	EXPECT_TRUE(turtles.PointOnOccupant(0, 1, 1, 288, 182)) << "their bombs do not";
}

TEST_F(WhackTest, BombCostsThreeNotBelowZeroAndACreatureOne)
{
	Fivra_THitMouseGame &g = Playing();
	g.HoleState = {};
	// A score of 2 less 3 would be -1, so this shows that the score stops at 0.
	g.Score = 2;
	g.HoleState[1] = 3;
	g.Level[1] = 5;
	g.Occupant[1] = 0;
	manage.MouseUp(0, 0, 300, 150);
	EXPECT_EQ(g.Score, 0);
	EXPECT_EQ(g.HoleState[1], 0);
	EXPECT_TRUE(host.Saw("PicLight 0 -1 100 1..4/4 310,200 level 255")) << "the blast, copied";
	manage.MouseUp(0, 0, 300, 150);
	EXPECT_EQ(g.SwingPhase, 2) << "during a swing a click does nothing";
	// Five frames, 150 ms, finish the swing. The next click counts only once the phase is back at
	// 0, hence the assertion before the hole is filled again.
	for (int f = 0; f < 5; ++f)
		Frame();
	ASSERT_EQ(g.SwingPhase, 0);
	g.HoleState[1] = 3;
	g.Level[1] = 5;
	g.Occupant[1] = 1;
	manage.MouseUp(0, 0, 300, 150);
	EXPECT_EQ(g.Score, 1);
	EXPECT_EQ(g.HoleState[1], 4);
	EXPECT_EQ(g.HitFrame[1], 1) << "fully up shows all five hit frames";
	EXPECT_TRUE(host.Saw("PicLight 0 -1 70 4..9/9 300,210 level 30")) << "the hit, its last six rows added";
}

TEST_F(WhackTest, OneResultThreeSecondsAfterTheClock)
{
	struct Case {
		std::int32_t score;
		std::uint8_t result;
	};
	for (const Case c : { Case { 30, 1 }, Case { 29, 0 } }) {
		// The host outlives each case, so its list is emptied or the second count would include
		// the first case's message.
		host.calls.clear();
		Fivra_THitMouseGame &g = Playing();
		g.TimeLeft = 1;
		g.Score = c.score;
		for (int f = 0; f < 40 && g.State == 1; ++f)
			Frame();
		ASSERT_EQ(g.State, 2);
		g.Score = c.score;
		// 95 frames make 2850 ms, just short of three seconds, and the next 10 bring it to 3150
		// ms, so the message must fall between the two counts. The 200 frames after that prove it
		// is not repeated.
		for (int f = 0; f < 95; ++f)
			Frame();
		EXPECT_EQ(host.Count("Send 57/1 "), 0);
		for (int f = 0; f < 10; ++f)
			Frame();
		EXPECT_EQ(host.Count("Send 57/1 "), 1);
		EXPECT_EQ(manage.Result, c.result);
		for (int f = 0; f < 200; ++f)
			Frame();
		EXPECT_EQ(host.Count("Send 57/1 "), 1);
		manage.EndSport();
	}
}

// The exit button gives the game up whenever it is pressed; a game left early plays on and
// still sends its outcome when its time is up.
TEST_F(WhackTest, ExitSendsZeroInAnyStateAndALeftGameStillSendsItsOutcome)
{
	Fivra_THitMouseGame &g = Playing();
	host.calls.clear();
	manage.ExitButton(3);
	Frame();
	Frame();
	// The counts add up over the whole test: one for this exit, a second for the outcome after the
	// clock, a third for the exit pressed in state 3. Each message also replaces the result, so
	// the 1 earned with 30 points ends as 0.
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_EQ(manage.Result, 0);
	g.TimeLeft = 1;
	g.Score = 30;
	for (int f = 0; f < 40 && g.State == 1; ++f)
		Frame();
	ASSERT_EQ(g.State, 2);
	for (int f = 0; f < 110; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 2);
	EXPECT_EQ(manage.Result, 1);
	EXPECT_EQ(g.State, 3);
	manage.ExitButton(3);
	Frame();
	Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 3);
	EXPECT_EQ(manage.Result, 0);
}

TEST_F(WhackTest, TelescopePicturesAndMask)
{
	struct Case {
		std::uint16_t number, kind;
		const char *name;
	};
	// Kinds 0 and 1 share a prefix, kind 3 uses the bare number, and kind 9 gives a fixed name
	// that ignores the number.
	for (const Case c : { Case { 12, 0, "bgp12" }, Case { 12, 1, "bgp12" }, Case { 12, 2, "JRole12" },
	         Case { 12, 3, "12" }, Case { 12, 9, "ScopeSky" } })
		EXPECT_EQ(TWenki_Telescope::PictureName(c.number, c.kind), c.name) << c.kind;
	host.AddPic("bgp12", 1000, 800);
	host.AddPic("ScopeCover", 2200, 2000);
	const std::uint8_t body[] = { 57, 1, 24, 12, 0, 1, 0 };
	manage.StartSport(body);
	host.pointerX = 400;
	host.pointerY = 300;
	manage.DrawGame();
	EXPECT_TRUE(host.Saw("DrawJpg bgp12 -32,-40"));
	EXPECT_TRUE(host.Saw("Draw ScopeCover -660,-690"));
	EXPECT_TRUE(host.WindowVisible("Fivra_GameExplain"));
	EXPECT_FALSE(manage.StartButton(24)) << "no start window for the view";
	// The second press sends nothing more, as the view has already been left.
	manage.ExitButton(24);
	manage.ExitButton(24);
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	host.calls.clear();
	manage.DrawGame();
	EXPECT_FALSE(host.Saw("DrawJpg"));
	EXPECT_FALSE(host.WindowVisible("Fivra_GameExplain"));
}

// A view picture missing from the cache is looked for in the program folder's "pic\\"
// files first, then in the archives.
TEST_F(WhackTest, TelescopeLooksForAMissingPictureInTheFolderThenTheArchives)
{
	const std::uint8_t body[] = { 57, 1, 24, 77, 0, 3, 0 };
	manage.StartSport(body);
	// The second search begins at the folder entry, so an archive entry that came earlier would
	// not satisfy the order.
	const auto file = std::find(host.calls.begin(), host.calls.end(), "LoadJpgFile 77");
	ASSERT_NE(file, host.calls.end());
	EXPECT_NE(std::find(file, host.calls.end(), "LoadJpg 77"), host.calls.end());
}

} // namespace
} // namespace orvel
