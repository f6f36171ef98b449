// Interface, picture-memory and story hooks: the window groups, the blocking windows,
// the picture count and its trim, and the 22/12 and 20/48 messages.
#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "rules/InterfaceHooks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"
#include "support/FixtureBmp.h"
#include "support/NeutralPicCacheHost.h"

namespace orvel {
namespace {

// Holds the fake windows and player that the hooks reach through Links. Both are plain pointers
// into this object, so a test changes the fakes directly and the next hook call sees it.
class InterfaceTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		Links().windows = &windows;
		Links().player = &player;
	}
	// The picture count is shared by the whole process. Subtracting exactly the current count
	// brings it to 0, so the next test starts from an empty count.
	void TearDown() override { AdjustPictureMemory(1, PictureMemoryCount()); }
	test::RulesTables tables;
	test::FakeWindows windows;
	test::FakePlayer player;
};

TEST_F(InterfaceTest, MainInterfaceShowsItsGroupInOrder)
{
	// The callbacks capture these two by reference, so changing them later in the test changes
	// what the hooks are told.
	bool map = true;
	int memory = 0;
	Links().mapExists = [&map] { return map; };
	Links().memoryMode = [&memory] { return memory; };
	// With battle at 1 the battle form joins the group and comes last.
	player.battle = 1;
	ShowMainInterface(1, false);
	const std::vector<std::string> all { "Show TJarvo_InputBar", "Show TZello_MainBtnForm", "Show TZello_FuncBtnForm",
		"Show TJarvo_MainStatus", "Show TTimeEffectStatusForm", "Show TJarvo_HotKeyForm", "Show TTalkMsgForm",
		"Show TJarvo_MapFrame", "Show TZello_BattleMainForm" };
	EXPECT_EQ(windows.calls, all);
	windows.calls.clear();
	// The fake remembers which windows are up, so both the calls and that memory are cleared to
	// start the second round from a bare screen.
	windows.shown.clear();
	player.battle = 4;
	ShowMainInterface(1, true); // the function bar and map frame stay as they were
	// The full group has nine windows. Leaving out the function bar and the map frame makes seven;
	// the battle value of 4 accounts for the one that is still missing.
	EXPECT_EQ(windows.calls.size(), 6u);
	EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "Show TZello_FuncBtnForm"), 0);
	EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "Show TJarvo_MapFrame"), 0);
	windows.calls.clear();
	// Memory mode 2 alone keeps the map frame away: the second argument is false again and the map
	// still exists.
	memory = 2;
	ShowMainInterface(1, false);
	EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "Show TJarvo_MapFrame"), 0);
	windows.calls.clear();
	windows.shown = { "TZello_CompoundForm", "TJarvo_MainStatus" };
	ShowMainInterface(2, false);
	// The compound form gets its own Hide before the general one, while the status window, also
	// up, gets none.
	EXPECT_EQ(windows.calls, (std::vector<std::string> { "Hide TZello_CompoundForm", "HideAll" }));
	windows.calls.clear();
	ShowMainInterface(3, false);
	EXPECT_TRUE(windows.calls.empty());
}

TEST_F(InterfaceTest, BlockingWindowsAndFlags)
{
	EXPECT_FALSE(IsBlockingWindowShown());
	windows.shown = { "TSkillStudyForm" };
	EXPECT_TRUE(IsBlockingWindowShown());
	// This window is a special case: being shown is not enough, it blocks only once it is busy as
	// well.
	windows.shown = { "TFurMailBoxForm" };
	EXPECT_FALSE(IsBlockingWindowShown());
	windows.busy = { "TFurMailBoxForm" };
	EXPECT_TRUE(IsBlockingWindowShown());
	windows.shown.clear();
	player.blocking[2] = true;
	EXPECT_TRUE(IsBlockingWindowShown());
}

TEST_F(InterfaceTest, ServiceWindowsCloseAfterTheDraggedItem)
{
	windows.shown = { "TJarvo_SystemForm", "TMoneyAccountForm", "TJarvo_MainStatus" };
	CloseServiceWindows();
	// The dragged item is released before any window goes. The hides follow the routine's own
	// order, not the order in which the windows were listed as shown.
	EXPECT_EQ(windows.calls,
	    (std::vector<std::string> { "ClearDragItem", "Hide TMoneyAccountForm", "Hide TJarvo_SystemForm" }));
	EXPECT_TRUE(windows.Shown("TJarvo_MainStatus"));
}

TEST_F(InterfaceTest, PictureCountNeverGoesBelowZero)
{
	AdjustPictureMemory(0, 500);
	// Kind 0 adds and kind 1 subtracts. Here 500 - 800 would be -300 and is held at 0, so the 300
	// added next counts in full.
	AdjustPictureMemory(1, 800);
	EXPECT_EQ(PictureMemoryCount(), 0);
	AdjustPictureMemory(0, 300);
	// A kind other than 0 and 1 is ignored.
	AdjustPictureMemory(7, 300);
	EXPECT_EQ(PictureMemoryCount(), 300);
}

TEST_F(InterfaceTest, TrimUnloadsOnDemandPicturesOnlyOutOfBattleAndAboveTheBudget)
{
	// The pictures themselves are tiny. The budget is compared with the adjusted count, which the
	// test sets by hand, so no large files are needed.
	const auto pixels = test::SolidPixels(4, 4, { 255, 0, 0 });
	tables.Dir().Write("skin/Alpha.bmp", test::BmpFile24(4, 4, pixels));
	tables.Dir().Write("skin/Beta.bmp", test::BmpFile24(4, 4, pixels));
	TJarvo_CachePicDB cache;
	cache.SetSkinDirs("skin\\", "");
	const std::int32_t alpha = cache.GetPicIndex("Alpha");
	const std::int32_t beta = cache.GetPicIndex("Beta");
	ASSERT_GE(alpha, 0);
	ASSERT_GE(beta, 0);
	cache.EnsurePicLoaded(alpha);
	cache.EnsurePicLoaded(beta);
	EXPECT_EQ(cache.OnDemandPicNames(), (std::vector<std::string> { "Alpha", "Beta" }));
	// Set only after the assertions that can end the test early, so a failure there cannot leave
	// the shared pointer aimed at a destroyed cache.
	SetPicCache(&cache);
	int memory = 1;
	Links().memoryMode = [&memory] { return memory; };
	// Whole units of 1024000 are compared: 103423999 divides to 100, which is still allowed. The
	// single byte added next makes 103424000, exactly 101 units, and the trim may act.
	AdjustPictureMemory(0, 100LL * 1024000 + 1023999); // 100 units: at the budget of mode 1
	TrimPictureMemory();
	EXPECT_EQ(cache.OnDemandPicNames().size(), 2u);
	AdjustPictureMemory(0, 1);
	player.battle = 1;
	TrimPictureMemory(); // never during a battle, even far above the budget
	EXPECT_EQ(cache.OnDemandPicNames().size(), 2u);
	player.battle = 0;
	TrimPictureMemory();
	EXPECT_TRUE(cache.OnDemandPicNames().empty());
	// The entry survives with its index; only its pixels are released.
	EXPECT_FALSE(cache.GetEntry(alpha)->HasPixels());
	EXPECT_FALSE(cache.GetEntry(beta)->HasPixels());
	// The cache is local to this test, so the shared pointer has to be cleared before it goes out
	// of scope.
	SetPicCache(nullptr);
}

// Writes each call down as list, number and value, where the list is 1, 2 or 3 for the setter that
// was called. The order of the calls is kept.
class FakeEvents : public RuleEvents {
public:
	void SetMapNpcEventState(int slot, std::uint8_t value) override { set.push_back({ 1, slot, value }); }
	void SetEventObjectState(int n, std::uint8_t value) override { set.push_back({ 2, n, value }); }
	void SetSecondEventObjectState(int n, std::uint8_t value) override { set.push_back({ 3, n, value }); }
	std::vector<std::array<int, 3>> set;
};

TEST_F(InterfaceTest, EventObjectStates)
{
	FakeEvents events;
	Links().events = &events;
	// Builds a 22/12 message: the sub number 12 comes first, then the list, the object number as
	// low and high byte, and the value.
	const auto feed = [](std::initializer_list<int> bytes) {
		std::string rest(1, '\x0C');
		for (int b : bytes)
			rest.push_back(static_cast<char>(b));
		net::BodyReader body(22, rest, 2);
		SetEventObjectState(body);
	};
	feed({ 1, 0, 0, 9 }); // number 0 changes nothing
	// The highest number list 1 accepts; 101 below is dropped.
	feed({ 1, 100, 0, 9 });
	feed({ 1, 101, 0, 9 });
	// The low byte comes first: 0x2C + 0x01 * 256 = 44 + 256 = 300. List 2 therefore reaches well
	// beyond the limit of list 1.
	feed({ 2, 0x2C, 0x01, 4 }); // 300
	feed({ 3, 31, 0, 4 });
	// There is no list 4, so the message changes nothing.
	feed({ 4, 1, 0, 4 });
	feed({ 3, 30, 0, 5 });
	EXPECT_EQ(events.set, (std::vector<std::array<int, 3>> { { 1, 100, 9 }, { 2, 300, 4 }, { 3, 30, 5 } }));
}

// Puts all actions into one log, so a test can check the order across music, map and movie calls.
// The Take methods use up what they return, as their callers rely on getting each flag or name
// once.
class FakeStory : public RuleStory {
public:
	bool MovieRunning() const override { return running; }
	std::uint8_t MovieState() const override { return state; }
	std::string MovieMusicName() const override { return music; }
	std::int32_t MovieMusicPosition() const override { return 4321; }
	void SetMusicPosition(std::int32_t p) override { Note("position " + std::to_string(p)); }
	void PlayMusic(std::string_view name) override { Note("play " + std::string(name)); }
	// Returns the flag and lowers it in one step, so a second question gets false.
	bool TakeMapReturnFlag() override { return std::exchange(mapReturn, false); }
	void CenterMapOnPlayer() override { Note("center"); }
	void FreeMovie() override
	{
		// Ends the running state, which is why a second EndStoryMovie finds nothing to end.
		running = false;
		Note("free");
	}
	void RunZoomToEnd() override { Note("zoom"); }
	bool TakeQueuedMovie(std::string &name) override
	{
		if (queue.empty()) return false;
		name = queue.front();
		queue.erase(queue.begin());
		return true;
	}
	void PlayMovie(std::string_view name) override { Note("movie " + std::string(name)); }
	// Only logged: state keeps its value, so tests set it themselves.
	void SetMovieState(std::uint8_t s) override { Note("state " + std::to_string(s)); }
	void RefreshDialogueMouse() override { Note("mouse"); }
	void Note(std::string s) { calls.push_back(std::move(s)); }
	bool running = true;
	std::uint8_t state = 0;
	bool mapReturn = true;
	std::string music = "BGM0011";
	std::vector<std::string> queue;
	std::vector<std::string> calls;
};

TEST_F(InterfaceTest, EndStoryMovieRestartsTheMusicByATimerEvent)
{
	FakeStory story;
	story.queue = { "next.sty" };
	Links().story = &story;
	std::vector<std::pair<std::uint32_t, std::function<void()>>> timers;
	// Keeps the work instead of running it, so the test decides when the time is up and can look
	// at the calls made before and after.
	Links().after
	    = [&timers](std::uint32_t ms, std::function<void()> work) { timers.emplace_back(ms, std::move(work)); };
	EXPECT_TRUE(EndStoryMovie());
	EXPECT_EQ(story.calls,
	    (std::vector<std::string> {
	        "position 4321", "center", "free", "zoom", "state 1", "movie next.sty", "mouse", "state 0" }));
	EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "Show TJarvo_MainStatus"), 1);
	ASSERT_EQ(timers.size(), 1u);
	EXPECT_EQ(timers[0].first, 100u);
	story.calls.clear();
	// Nothing was played up to here. The timer's work starts the music first and sets the position
	// after it.
	timers[0].second();
	EXPECT_EQ(story.calls, (std::vector<std::string> { "play BGM0011", "position 4321" }));
	story.calls.clear();
	EXPECT_FALSE(EndStoryMovie());
	EXPECT_TRUE(story.calls.empty());
}

TEST_F(InterfaceTest, TheFixedCutSceneStartsOnlyOnAFreeScreen)
{
	// One story serves all cases; its log and state are reset in the loop.
	FakeStory story;
	bool blocked = false;
	Links().pointerWalkBlocked = [&blocked] { return blocked; };
	struct Case {
		const char *name;
		std::uint8_t battle, state;
		bool blocked, starts;
	} cases[] = {
		{ "a free screen", 0, 0, false, true },
		{ "in a battle", 1, 0, false, false },
		{ "watching a battle", 4, 0, false, false },
		{ "a movie running", 0, 1, false, false },
		{ "a cut-scene running", 0, 3, false, false },
		{ "state 4", 0, 4, false, false },
		{ "state 2", 0, 2, false, true },
		{ "the screen blocked", 0, 0, true, false },
	};
	for (const Case &c : cases) {
		Links().story = &story;
		story.calls.clear();
		player.battle = c.battle;
		story.state = c.state;
		blocked = c.blocked;
		// States 0 and 2 let the scene start while 1, 3 and 4 refuse it, so the rule is not simply
		// that the state must be 0.
		EXPECT_EQ(StartScene13034(), c.starts) << c.name;
		// State 3 is set before the movie is played, and a refusal must leave no trace at all.
		const std::vector<std::string> expected
		    = c.starts ? std::vector<std::string> { "state 3", "movie sty\\13034.sty" } : std::vector<std::string> {};
		EXPECT_EQ(story.calls, expected) << c.name;
	}
	// No movie player: nothing starts and nothing waits for it.
	Links().story = nullptr;
	player.battle = 0;
	EXPECT_FALSE(StartScene13034());
	// The callback refers to a local variable, so it is removed before that variable goes.
	Links().pointerWalkBlocked = nullptr;
}

TEST_F(InterfaceTest, BasicBattleSkills)
{
	EXPECT_TRUE(IsBasicBattleSkill(10012));
	// The neighbour of a basic skill is not basic: the ids are picked out singly here, not taken
	// as one range.
	EXPECT_FALSE(IsBasicBattleSkill(10013));
	EXPECT_TRUE(IsBasicBattleSkill(60046));
	EXPECT_FALSE(IsBasicBattleSkill(10017));
}

} // namespace
} // namespace orvel
