/*
 * Feeds raw start messages to a TSportManage and compares the outcome with the calls a recording
 * host wrote down; it also checks which input routines the real registration fills for each game
 * number, and steps TPic one call at a time. The manager tests register four small rows of their
 * own, whose games do nothing but count how many are alive. The sport host is global, so a test
 * that uses one installs it first and puts null back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/SportGames.h"
#include "minigames/TSportManage.h"
#include "minigames/Yorva_TPic.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

// Holds a reference to the fixture's counter, so a game must be gone before the fixture is.
// TearDown sees to that by ending the sport.
class CountedGame : public TBaseSport {
public:
	explicit CountedGame(int &alive, std::uint16_t w = 0, std::uint16_t w2 = 0)
	    : alive_(alive)
	    , W(w)
	    , W2(w2)
	{
		++alive_;
	}
	~CountedGame() override { --alive_; }
	int &alive_;
	std::uint16_t W, W2;
};

class SportManageTest : public ::testing::Test {
protected:
	// StartMessages calls this again for each case, so it has to stand being run several times on
	// the same manager and host.
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		for (std::uint8_t game : { 7, 9, 24, 31 }) {
			SportRow row;
			row.create = [this](const SportStart &s) { return std::make_unique<CountedGame>(alive, s.W1, s.W2); };
			// A second start of game 7 destroys the running object and makes a new one; for game 9
			// the first object stays.
			row.replacesRunning = game == 7;
			row.stopsMusic = game == 9;
			// The start window's number may differ from the game's: a W of 11000 or 12000 gives
			// window 32, another value 31.
			if (game == 31)
				row.startWindow = [](const SportStart &s) -> std::uint8_t { return s.W == 11000 || s.W == 12000 ? 32 : 31; };
			row.hiddenAtEnd = { "Fivra_GameStartForm" };
			manage.Games().Register(game, std::move(row));
		}
	}
	void TearDown() override
	{
		// Ending a game calls the host to show and hide windows, so this comes before the host is
		// taken away.
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Start(std::vector<std::uint8_t> body) { manage.StartSport(body); }

	test::NeutralSportHost host;
	TSportManage manage;
	int alive = 0;
};

TEST_F(SportManageTest, StartMessages)
{
	struct Case {
		const char *name;
		std::vector<std::vector<std::uint8_t>> bodies;
		std::uint8_t gameNo;
		int alive;
		const char *startWindow; // the last start window opened, nullptr: none
	};
	// The bytes after the game number are low byte first: 0xF8, 0x2A is 0x2AF8, which is 11000.
	const Case cases[] = {
		{ "7 twice makes a fresh object", { { 57, 1, 7 }, { 57, 1, 7 } }, 7, 1, "StartWindow 7" },
		{ "9 twice keeps the first", { { 57, 1, 9 }, { 57, 1, 9 } }, 9, 1, "StartWindow 9" },
		{ "31 with W 11000 opens window 32", { { 57, 1, 31, 0xF8, 0x2A, 0, 0 } }, 31, 1, "StartWindow 32" },
		{ "0 makes nothing but hides the display", { { 57, 1, 0 } }, 0, 0, nullptr },
		{ "32 makes nothing but hides the display", { { 57, 1, 32 } }, 32, 0, nullptr },
	};
	for (const Case &c : cases) {
		SetUp();
		host.calls.clear();
		for (const auto &body : c.bodies)
			Start(body);
		// The alive count cannot tell a replaced game from a kept one, as both leave 1. The number
		// of start windows opened can: 2 for game 7, 1 for game 9. It is read before EndSport adds
		// further calls.
		const int made = host.Count("StartWindow");
		EXPECT_EQ(manage.GameNo, c.gameNo) << c.name;
		EXPECT_EQ(alive, c.alive) << c.name;
		if (c.startWindow != nullptr) {
			EXPECT_TRUE(host.Saw(c.startWindow)) << c.name;
		}
		EXPECT_TRUE(host.Saw("Show Fivra_GameStartForm")) << c.name;
		EXPECT_TRUE(host.Saw("Hide Jarvo_InputBar")) << c.name;
		// Game 7 is made afresh by the second start, game 9 only once.
		EXPECT_EQ(made, c.gameNo == 7 ? 2 : (c.gameNo == 9 || c.gameNo == 31 ? 1 : 0)) << c.name;
		manage.EndSport();
		EXPECT_EQ(alive, 0) << c.name;
		// The number returns to 0 even for 32, which is stored as the current game though no
		// object was made.
		EXPECT_EQ(manage.GameNo, 0) << c.name;
	}
}

TEST_F(SportManageTest, Game24ReadsTwoWords)
{
	Start({ 57, 1, 24, 0x34, 0x12, 0x78, 0x56 });
	auto *game = manage.GameAs<CountedGame>(24);
	ASSERT_NE(game, nullptr);
	EXPECT_EQ(game->W, 0x1234);
	EXPECT_EQ(game->W2, 0x5678);
}

TEST_F(SportManageTest, EndWithoutGameDoesNothing)
{
	manage.EndSport();
	EXPECT_TRUE(host.calls.empty());
}

TEST_F(SportManageTest, ResultAndEnd)
{
	Start({ 57, 1, 9 });
	// The host's clock has to move on before the music stop is looked for.
	host.Advance(50);
	EXPECT_TRUE(host.Saw("StopMusic"));
	host.calls.clear();
	host.shopStarted = true;
	manage.SendResult(5);
	EXPECT_EQ(manage.Result, 5);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	EXPECT_TRUE(host.Saw("HoldEvents"));
	manage.EndSport();
	// A game from the shop sends the result once more, then the points query.
	EXPECT_EQ(host.Count("Send 57/1"), 2);
	EXPECT_TRUE(host.Saw("Send 34/1"));
	EXPECT_TRUE(host.Saw("Show Jarvo_InputBar"));
	EXPECT_TRUE(host.Saw("Hide Fivra_GameStartForm"));
	EXPECT_TRUE(host.Saw("Cursor 0"));
	EXPECT_EQ(manage.GameNo, 0);
	// EndSport does not start the scene music at once; it is heard after the clock has moved
	// another 50.
	EXPECT_FALSE(host.Saw("Music"));
	host.Advance(50);
	EXPECT_TRUE(host.Saw("Music Sound\\BGM0001.wav"));
}

TEST_F(SportManageTest, SceneMusicStaysInTheSoundFolder)
{
	host.sceneMusic = "..\\..\\evil";
	Start({ 57, 1, 9 });
	manage.EndSport();
	// Twice the 50 after which ResultAndEnd hears music, so silence here means the name was
	// refused, not that the music is still to come.
	host.Advance(100);
	EXPECT_FALSE(host.Saw("Music"));
}

// What each registered game receives from the manager: d mouse down, u up, m move, k key
// down, K key up, c click and double click, U the update hook, D draw, O the late draw.
// A routine a game's rules give as doing nothing may stay unrouted (game 5's move, game 9's
// late draw, game 42's move, the update of games 26 and 27, the mouse of games 7, 34, 36,
// 43 and 45, which read the pointer or their buttons themselves).
TEST(SportRoutesTest, EachGameReceivesItsInput)
{
	SportRegistry games;
	RegisterSportGames(games);
	// Letters are added in a fixed order, so the strings compare exactly and a route too many
	// fails as well as one missing. A row with just one of click and dblClick gets no c.
	const auto routes = [](const SportRow &r) {
		std::string s;
		for (const auto &[set, letter] : { std::pair { static_cast<bool>(r.mouseDown), 'd' },
		         { static_cast<bool>(r.mouseUp), 'u' }, { static_cast<bool>(r.mouseMove), 'm' },
		         { static_cast<bool>(r.keyDown), 'k' }, { static_cast<bool>(r.keyUp), 'K' },
		         { r.click && r.dblClick, 'c' }, { static_cast<bool>(r.update), 'U' },
		         { static_cast<bool>(r.draw), 'D' }, { static_cast<bool>(r.drawOver), 'O' } })
			if (set) s += letter;
		return s;
	};
	// Covers 1 to 45 except 32 and 33, which are checked below.
	const std::vector<std::pair<std::vector<int>, std::string>> table {
		{ { 1 }, "dumcUD" },
		{ { 2 }, "dkUD" },
		{ { 3 }, "umUD" },
		{ { 4, 9, 15, 21, 23, 35, 41 }, "dmUD" },
		{ { 5, 16, 18 }, "dUD" },
		{ { 6, 7, 11, 12, 14, 36, 37 }, "UDO" },
		{ { 8, 10, 13, 19, 22, 34, 43, 45 }, "UD" },
		{ { 17 }, "dUDO" },
		{ { 20, 25, 28, 31, 39 }, "dumUD" },
		{ { 24 }, "D" },
		{ { 26, 27 }, "dmD" },
		{ { 29, 42 }, "duUD" },
		{ { 30 }, "mDO" },
		{ { 38 }, "dukKUD" },
		{ { 40 }, "kUD" },
		{ { 44 }, "umUD" },
	};
	for (const auto &[numbers, expected] : table)
		for (int game : numbers) {
			const SportRow *row = games.Find(static_cast<std::uint8_t>(game));
			ASSERT_NE(row, nullptr) << "game " << game;
			EXPECT_EQ(routes(*row), expected) << "game " << game;
		}
	// Neither number starts a game of its own (32 only lends its start window to 31).
	for (int game : { 32, 33 })
		if (const SportRow *row = games.Find(static_cast<std::uint8_t>(game)); row != nullptr) {
			EXPECT_FALSE(row->create) << "game " << game;
			EXPECT_EQ(routes(*row), "") << "game " << game;
		}
}

TEST(TPicTest, FrameCounts)
{
	test::NeutralSportHost host;
	// A strip 50 high holds five frames of 10, numbered 0 to 4.
	host.AddPic("strip", 10, 50);
	SetSportHost(&host);
	TPic pic;
	pic.SetPicName("strip");
	pic.SetFrames(10, 10, 10, 4);
	std::vector<int> frames;
	for (int call = 0; call < 26; ++call) {
		// Frame can run past LastFrame once the run is over, so the value is capped. It is taken
		// before Play, so entry 0 is the starting frame.
		frames.push_back(pic.Frame > pic.LastFrame ? pic.LastFrame : pic.Frame);
		pic.Play(0, 0, true);
	}
	// Five calls a frame; from call 21 on frame 4 stays.
	for (int call = 0; call < 25; ++call)
		EXPECT_EQ(frames[static_cast<std::size_t>(call)], std::min(call / 5, 4)) << call;
	EXPECT_TRUE(pic.IsFinished());

	TPic two;
	two.SetPicName("strip");
	two.SetFrames(10, 10, 10, 1);
	// At this tick two calls in a row already draw two different frames, where the default takes
	// five calls for one.
	two.SetTick(60);
	host.calls.clear();
	two.Play(0, 0, true);
	two.Play(0, 0, true);
	EXPECT_EQ(host.calls, (std::vector<std::string> { "DrawRect strip 0,0 0..10", "DrawRect strip 0,0 10..20" }));

	TPic back;
	back.SetPicName("strip");
	back.SetFrames(10, 10, 10, 4);
	back.Frame = 4;
	back.SetTicksPerFrame(1);
	std::vector<bool> first;
	for (int call = 1; call <= 12; ++call) {
		back.PlayBackward(0, 0);
		first.push_back(back.IsAtFirstFrame());
	}
	// Entry 7 is the state after the eighth call. The flag does not stay set: after the tenth and
	// twelfth calls it is false again, so code waiting for the first frame must look after each
	// call.
	EXPECT_TRUE(first[7]);
	EXPECT_FALSE(first[9]);
	EXPECT_FALSE(first[11]);

	TPic missing;
	missing.SetPicName("nowhere");
	// An unknown name makes the host try its archive, then leaves the index at -1. With that index
	// Play and Draw return without a host call.
	EXPECT_EQ(missing.PicIndex, -1);
	EXPECT_TRUE(host.Saw("LoadArchive nowhere"));
	host.calls.clear();
	missing.Play(0, 0, true);
	missing.Draw(0, 0);
	EXPECT_TRUE(host.calls.empty());
	SetSportHost(nullptr);
}

TEST(TPicTest, ClawsLinger)
{
	test::NeutralSportHost host;
	host.AddPic("Catching", 154, 242 * 6);
	SetSportHost(&host);
	// No SetPicName or SetFrames is called: the class brings its own picture and timing, so the
	// host and picture are set up first.
	TPicCatching claw;
	std::vector<int> shown;
	for (int call = 0; call < 40; ++call) {
		shown.push_back(claw.Frame > claw.LastFrame ? claw.LastFrame : claw.Frame);
		claw.Play(0, 0, false);
	}
	// Frames 0 and 1 for 5 calls each, frame 2 for 19 calls, then 3.
	EXPECT_EQ(std::count(shown.begin(), shown.end(), 0), 5);
	EXPECT_EQ(std::count(shown.begin(), shown.end(), 1), 5);
	// 5 + 5 + 19 is 29 calls, and 40 are made, so the count also shows that frame 2 does not come
	// back.
	EXPECT_EQ(std::count(shown.begin(), shown.end(), 2), 19);
	SetSportHost(nullptr);
}

} // namespace
} // namespace orvel
