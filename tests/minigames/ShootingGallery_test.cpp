/*
 * Runs the two shooting games, number 4 with animals and number 23 with robots, through a real
 * manager on a neutral host that records calls and keeps its own clock. Most tests start a game by
 * packet and start button, set a role's fields by hand, step frames, then read back the fields or
 * the recorded calls. The shared step function is checked alone first, as the games' own moves
 * follow the same speed and time sums. Time moves only through the host, so the results do not
 * depend on how fast the tests run.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/Cirva_Hunter.h"
#include "minigames/SportRobot.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

// Each test gets a new host and manager, since gtest builds the fixture afresh. The host is
// declared before the manager and so outlives it.
class GalleryTest : public ::testing::Test {
protected:
	// The host and the global manager are in place before StartSport builds a game, as the games
	// draw, play sounds and send through them.
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterHunterGame(manage.Games());
		RegisterRobotGame(manage.Games());
	}
	// The game is ended first, while the host and SportManage are still set, because it may use
	// both as it goes.
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	// Sends the start packet and presses start, so the returned game is already running. The
	// 16-bit value travels low byte first: stage 10000 becomes 16, 39. The number must be a
	// registered game of type T, as the reference is made from the looked-up pointer.
	template <class T> T &Start(std::uint8_t number, std::uint16_t w = 0)
	{
		const std::uint8_t body[] = { 57, 1, number, std::uint8_t(w & 0xFF), std::uint8_t(w >> 8), 0, 0 };
		manage.StartSport(body);
		T *g = manage.GameAs<T>(number);
		EXPECT_NE(g, nullptr);
		EXPECT_TRUE(manage.StartButton(number));
		return *g;
	}
	// The clock moves last, so update and drawing see the same time and the next frame sees it ms
	// later.
	void Frame(double ms = 30)
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(ms);
	}
	test::NeutralSportHost host;
	TSportManage manage;
};

// The step is Speed times the elapsed time, 0.1 * 100 = 10 pixels, along the axis with the larger
// distance; the other axis follows in proportion. Toward (200, 450) the distances are 100 and 50,
// so x gains 10 and y gains 5. A larger distance of 8 is less than the step, so the role lands on
// its target.
TEST(GalleryMove, StepsTheLargerAxisAndJumpsOntoTheTarget)
{
	struct Case {
		std::int32_t x, y, tx, ty;
		double elapsed;
		std::int32_t newX, newY;
		gallery::MoveResult result;
	};
	// A target of 0, 0 counts as no target: the last case stays where it is, although that point
	// is far away.
	for (const Case c : {
	         Case { 100, 400, 200, 450, 100, 110, 405, gallery::MoveResult::Stepped },
	         Case { 100, 400, 150, 450, 100, 110, 410, gallery::MoveResult::Stepped }, // equal: both by the step
	         Case { 100, 400, 120, 500, 100, 102, 410, gallery::MoveResult::Stepped },
	         Case { 100, 400, 100, 500, 100, 100, 410, gallery::MoveResult::Stepped }, // on the column already
	         Case { 100, 400, 0, 300, 100, 90, 390, gallery::MoveResult::Stepped },
	         Case { 100, 400, 108, 405, 100, 108, 405, gallery::MoveResult::Jumped },
	         Case { 100, 400, 100, 400, 100, 100, 400, gallery::MoveResult::AtTarget },
	         Case { 100, 400, 0, 0, 100, 100, 400, gallery::MoveResult::AtTarget },
	     }) {
		gallery::TRole r;
		r.Speed = 0.1;
		r.X = c.x;
		r.Y = c.y;
		r.TargetX = c.tx;
		r.TargetY = c.ty;
		r.MoveClock = 1000;
		EXPECT_EQ(gallery::StepToTarget(r, 1000 + c.elapsed), c.result) << c.tx << "," << c.ty;
		EXPECT_EQ(r.X, c.newX) << c.tx << "," << c.ty;
		EXPECT_EQ(r.Y, c.newY) << c.tx << "," << c.ty;
	}
}

// Each role starts 10 pixels below the line at y 300 and has 20 to go upward. The held kinds stop
// at 300 and count as arrived, although their target is 150; the three others pass to 290 and are
// still on the way. 17034 and 17038 pin both ends of the range.
TEST_F(GalleryTest, AnimalsKeepToTheLineBut17035To17037)
{
	TSport_Hunter &g = Start<TSport_Hunter>(4);
	struct Case {
		std::uint32_t npc;
		std::int32_t y;
		bool held;
	};
	for (const Case c :
	    { Case { 17114, 300, true }, Case { 17064, 300, true }, Case { 17034, 300, true }, Case { 17035, 290, false },
	        Case { 17036, 290, false }, Case { 17037, 290, false }, Case { 17038, 300, true } }) {
		gallery::TRole r;
		r.Npc = c.npc;
		r.Speed = 0.1;
		r.X = 100;
		r.Y = 310;
		r.TargetX = 100;
		r.TargetY = 150;
		r.MoveClock = host.Now() - 200; // 20 pixels
		g.MoveToTarget(r);
		EXPECT_EQ(r.Y, c.y) << c.npc;
		EXPECT_EQ(r.Arrived, c.held) << c.npc;
	}
}

TEST_F(GalleryTest, OneMoreTargetComesEveryPeriodWhileFewerThanFifty)
{
	TSport_Hunter &g = Start<TSport_Hunter>(4);
	// Enough lives that attacks cannot end the game within the 400 frames.
	g.Lives = 1000;
	EXPECT_EQ(g.RoleCount, 1) << "the start button places the first";
	std::vector<std::int32_t> spawnedAt;
	for (int f = 0; f < 400; ++f) {
		const std::int32_t before = g.RoleCount;
		Frame();
		if (g.RoleCount != before) spawnedAt.push_back(g.FrameCount);
	}
	// max(40, 65 - count): 64 with one, 63 with two ...
	ASSERT_GE(spawnedAt.size(), 3u);
	// A target comes on a frame number that the current period divides: 64 = 1 * 64, 126 = 2 * 63,
	// 186 = 3 * 62. The gaps are therefore 62 and 60 frames, shorter than the period itself.
	EXPECT_EQ(spawnedAt[0], 64);
	EXPECT_EQ(spawnedAt[1], 126);
	EXPECT_EQ(spawnedAt[2], 186);
	// 65 - 30 would give 35, so the floor of 40 applies.
	g.RoleCount = 30;
	EXPECT_EQ(g.SpawnPeriod(), 40);
}

TEST_F(GalleryTest, AShotTakesFiftyFromEveryAnimalUnderThePointer)
{
	TSport_Hunter &g = Start<TSport_Hunter>(4);
	Frame();
	// 250 points are exactly five shots of 50, so the fifth is the first that can fell the animal.
	g.Roles[1]->FullHp = g.Roles[1]->Hp = 250;
	// The host now reports the pointer as over the figure, so 400, 400 need not match the animal's
	// place.
	host.pointerOverFigure = true;
	Frame();
	manage.MouseDown(1, 0, 400, 400);
	EXPECT_EQ(g.Roles[1]->Hp, 250) << "the right button does not shoot";
	for (int shot = 1; shot <= 5; ++shot) {
		manage.MouseDown(shot == 3 ? 2 : 0, 0, 400, 400); // the middle button shoots too
		Frame();
	}
	EXPECT_TRUE(g.Roles[1]->Dead) << "the fifth shot fells a 250-point animal";
	EXPECT_EQ(g.Score, 5);
	// The clock moves on before the count, so a sound that comes a little after its shot is still
	// included.
	host.Advance(60);
	EXPECT_EQ(host.Count("Sound sound\\SEB0057.wav"), 5);
}

TEST_F(GalleryTest, ChargeCostsOneLifeAndTheResultGoesOutOnce)
{
	TSport_Hunter &g = Start<TSport_Hunter>(4);
	Frame();
	gallery::TRole &r = *g.Roles[1];
	// Standing on its target with both flags set, the animal attacks at once instead of walking in
	// first.
	r.Charging = true;
	r.Arrived = true;
	r.X = 400;
	r.Y = 560;
	r.TargetX = 400;
	r.TargetY = 560;
	g.Alarm = true;
	for (int f = 0; f < 60; ++f)
		Frame();
	EXPECT_EQ(g.Lives, 2) << "however long the attack lasts";
	EXPECT_FALSE(r.Charging);
	g.Lives = 0;
	// 99 frames stop just short of the send, so the single frame after them shows the exact delay.
	for (int f = 0; f < 99; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 0);
	Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 1) << "100 frames after the end";
	EXPECT_EQ(manage.Result, 0);
	EXPECT_TRUE(host.Saw("Word You Lose 400,200"));
	// The exit afterwards still pauses, stops the music, sends 0 and hides the start window.
	host.ShowWindow("Fivra_GameStartForm");
	// Clearing drops the first send from the record, so the count of 1 below belongs to the exit
	// alone.
	host.calls.clear();
	manage.ExitButton(4);
	for (int f = 0; f < 300; ++f)
		Frame();
	EXPECT_TRUE(host.Saw("StopMusic"));
	EXPECT_EQ(host.Count("Send 57/1 "), 1) << "the exit's own 0, and no more";
	EXPECT_EQ(manage.Result, 0);
	EXPECT_FALSE(host.WindowVisible("Fivra_GameStartForm"));
}

// Each attacking animal moves the shake one phase a frame through its seven offsets, so two
// attacking together move it two; a felled animal goes 101 to 150 frames after it fell.
TEST_F(GalleryTest, AttackersShakeThePictureAndTheFelledAreRemovedLater)
{
	TSport_Hunter &g = Start<TSport_Hunter>(4);
	// The second animal is due at frame 64; the limit of 80 ends the loop if it does not come.
	for (int f = 0; f < 80 && g.RoleCount < 2; ++f)
		Frame();
	ASSERT_EQ(g.RoleCount, 2);
	const std::int32_t shake[7][2] = { { 15, -15 }, { -15, 15 }, { 15, 6 }, { -15, -15 }, { 0, 0 }, { 15, 15 },
		{ 0, -6 } };
	gallery::TRole &first = *g.Roles[1];
	first.Charging = first.Arrived = true;
	g.ShakePhase = 0;
	for (int phase = 0; phase < 7; ++phase) {
		// Only the update runs, so the clock stands still while the seven phases are stepped
		// through.
		manage.UpdateGame();
		EXPECT_EQ(g.ShakeX, shake[phase][0]) << phase;
		EXPECT_EQ(g.ShakeY, shake[phase][1]) << phase;
	}
	EXPECT_EQ(g.ShakePhase, 0);
	g.Roles[2]->Charging = g.Roles[2]->Arrived = true;
	manage.UpdateGame();
	// Both attackers move the phase in one update, 0 to 1 to 2. The offsets kept are those of the
	// second move, entry 1 of the table.
	EXPECT_EQ(g.ShakePhase, 2);
	EXPECT_EQ(g.ShakeX, shake[1][0]);
	first.Charging = g.Roles[2]->Charging = false;
	first.Hp = 0;
	Frame();
	ASSERT_TRUE(first.Dead);
	// Counting starts after the frame that felled the animal, which is why the lower bound is 100
	// and not 101.
	int frames = 0;
	while (g.Roles[1] && frames < 200) {
		Frame();
		++frames;
	}
	EXPECT_GE(frames, 100);
	EXPECT_LE(frames, 150);
}

// The exit gives up at once, but the game runs on until the server ends it: an end reached
// meanwhile sends its own result as well.
TEST_F(GalleryTest, AfterTheExitTheGameRunsOnUntilTheServersEnd)
{
	TSport_Hunter &g = Start<TSport_Hunter>(4);
	Frame();
	manage.ExitButton(4);
	for (int f = 0; f < 5; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	const std::int32_t time = g.TimeLeft;
	for (int f = 0; f < 100; ++f)
		Frame();
	EXPECT_LT(g.TimeLeft, time) << "the time still runs";
	g.Lives = 0;
	// One frame more than the 100 that the result waits for.
	for (int f = 0; f < 101; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 2) << "the end's result after the give-up";
}

TEST_F(GalleryTest, TimeAndLivesEndingTogetherReportAWin)
{
	TSport_Hunter &g = Start<TSport_Hunter>(4);
	// Both end conditions hold in the same frame. Both words are drawn, but one result goes out,
	// and it is the win.
	g.TimeLeft = 0;
	g.Lives = 0;
	for (int f = 0; f < 101; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_EQ(manage.Result, 1);
	EXPECT_TRUE(host.Saw("Word You Win 400,200"));
	EXPECT_TRUE(host.Saw("Word You Lose 400,200"));
}

TEST_F(GalleryTest, SpawningBringsNPC17012AtMostThreeTimesAnd17013Never)
{
	// With the same entry drawn every time, only the limit on 17012 can bring another kind; once
	// it is used up, 17002 comes instead.
	host.randoms.assign(20000, 300); // Random(7) = 6 every time: entry 7
	TSport_Robot &g = Start<TSport_Robot>(23);
	g.Lives = 1000;
	for (int f = 0; f < 700; ++f)
		Frame();
	ASSERT_GT(g.RoleCount, 6);
	EXPECT_EQ(g.Roles[1]->Npc, 17012u) << "the first robot is not counted";
	int fast = 0, first = 0;
	for (std::int32_t i = 2; i <= g.RoleCount; ++i) {
		if (!g.Roles[static_cast<std::size_t>(i)]) continue;
		const std::uint32_t npc = g.Roles[static_cast<std::size_t>(i)]->Npc;
		fast += npc == 17012;
		first += npc == 17002;
		EXPECT_NE(npc, 17013u);
	}
	EXPECT_EQ(fast, 3);
	// The total less the uncounted first robot and the three 17012.
	EXPECT_EQ(first, g.RoleCount - 4);
}

TEST_F(GalleryTest, ThrusterRestartsOnANewMotionAndLoopsFromFrameOne)
{
	TSport_Robot &g = Start<TSport_Robot>(23);
	gallery::TRole &r = *g.Roles[1];
	r.Motion = 72;
	g.DrawWithThruster(1, 0, 0);
	const std::string restart72 = "LightFrame " + std::to_string(TSport_Robot::ThrusterSlot(1, 72)) + " 0";
	EXPECT_TRUE(host.Saw(restart72));
	EXPECT_TRUE(host.Saw("Light " + std::to_string(TSport_Robot::ThrusterSlot(1, 72)) + " s10250u"));
	host.calls.clear();
	// Once its light has finished, an unchanged motion goes on from frame 1; frame 0 belongs to
	// the start of a motion.
	host.lightsFinished = true;
	g.DrawWithThruster(1, 0, 0);
	EXPECT_TRUE(host.Saw("LightFrame " + std::to_string(TSport_Robot::ThrusterSlot(1, 72)) + " 1"));
	r.Motion = 73;
	g.DrawWithThruster(1, 0, 0);
	EXPECT_TRUE(host.Saw("LightFrame " + std::to_string(TSport_Robot::ThrusterSlot(1, 73)) + " 0"));
}

// An attacking robot grows to 1.5, blends the overlay over the screen and shows the cracks
// at (200, 160), back to 0.8 when the attack ends; a felled one shows only its two
// explosions, at its place and 50 lower, and is gone 46 to 50 frames later.
TEST_F(GalleryTest, RobotAttacksCrackTheGlassAndFelledRobotsBurst)
{
	for (const char *name : { "shootrobot2", "attbroke" })
		host.AddPic(name, 100, 100);
	TSport_Robot &g = Start<TSport_Robot>(23);
	Frame();
	gallery::TRole &r = *g.Roles[1];
	r.Charging = r.Arrived = true;
	r.TargetX = r.X;
	r.TargetY = r.Y;
	g.Alarm = true;
	host.calls.clear();
	Frame();
	// Zoom is kept in tenths: 15 is 1.5 and 8 is 0.8.
	EXPECT_EQ(r.Zoom, 15);
	EXPECT_TRUE(host.Saw("Alpha shootrobot2"));
	EXPECT_TRUE(host.Saw("Draw attbroke " + std::to_string(200 + g.ShakeX) + "," + std::to_string(160 + g.ShakeY)));
	for (int f = 0; f < 60 && r.Charging; ++f)
		Frame();
	EXPECT_FALSE(r.Charging);
	EXPECT_EQ(r.Zoom, 8);
	r.Hp = 0;
	Frame();
	ASSERT_TRUE(r.Dead);
	// The record starts again after the fall, so a "Figure 1 " from an earlier frame cannot upset
	// the check below.
	host.calls.clear();
	Frame();
	const std::string at = std::to_string(r.X) + "," + std::to_string(r.Y);
	EXPECT_TRUE(host.Saw("Light " + std::to_string(TSport_Robot::ExplosionSlot(1, 1)) + " s10082 " + at));
	EXPECT_TRUE(host.Saw("Light " + std::to_string(TSport_Robot::ExplosionSlot(1, 2)) + " S10130 " + std::to_string(r.X)
	    + "," + std::to_string(r.Y + 50)));
	EXPECT_FALSE(host.Saw("Figure 1 "));
	// Starts at 1 because one frame has already run since the robot fell.
	int frames = 1;
	while (g.Roles[1] && frames < 80) {
		Frame();
		++frames;
	}
	EXPECT_GE(frames, 45);
	EXPECT_LE(frames, 50);
}

// Unlike the held animals, a robot crosses y 300 in flight: 20 pixels take it from 310 to 290.
// 5000 ms allow 500 pixels, more than the way left, so it arrives and both its place and its
// target are set back to 300.
TEST_F(GalleryTest, RobotsSettleOnTheLineOnlyWhenTheyArrive)
{
	TSport_Robot &g = Start<TSport_Robot>(23);
	gallery::TRole r;
	r.Speed = 0.1;
	r.X = 100;
	r.Y = 310;
	r.TargetX = 100;
	r.TargetY = 150;
	r.MoveClock = host.Now() - 200;
	g.MoveToTarget(r);
	EXPECT_EQ(r.Y, 290) << "flies above the line on the way";
	EXPECT_FALSE(r.Arrived);
	r.MoveClock = host.Now() - 5000;
	g.MoveToTarget(r);
	EXPECT_EQ(r.Y, 300);
	EXPECT_EQ(r.TargetY, 300);
	EXPECT_TRUE(r.Arrived);
}

TEST_F(GalleryTest, TheCockpitStageShakesAndTheOtherStandsStill)
{
	host.AddPic("shootrobot", 800, 600);
	host.AddPic("Bgp10007", 800, 600);
	for (const std::uint16_t stage : { std::uint16_t(10000), std::uint16_t(7) }) {
		host.calls.clear();
		TSport_Robot &g = Start<TSport_Robot>(23, stage);
		g.Alarm = true;
		g.ShakeX = 15;
		g.ShakeY = -15;
		// Drawing alone keeps the offsets set above, which an update could change.
		manage.DrawGame();
		EXPECT_TRUE(host.Saw(stage == 10000 ? "Draw shootrobot 15,-15" : "DrawJpg Bgp10007 0,0")) << stage;
		manage.EndSport();
	}
}

// The robots' stage picture missing from the cache is looked for in the program folder's
// "pic\\" files first, then in the archives.
TEST_F(GalleryTest, TheRobotStageLooksInTheFolderThenTheArchives)
{
	Start<TSport_Robot>(23, 7);
	const auto file = std::find(host.calls.begin(), host.calls.end(), "LoadJpgFile Bgp10007");
	ASSERT_NE(file, host.calls.end());
	// The search starts at the folder's entry, so it succeeds only if the archive was tried later.
	EXPECT_NE(std::find(file, host.calls.end(), "LoadJpg Bgp10007"), host.calls.end());
}

} // namespace
} // namespace orvel
