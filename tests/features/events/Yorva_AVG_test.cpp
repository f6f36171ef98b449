// The story-scene player and its cut-scene runner against a fake host and fixture files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/FakeAvgHost.h"
#include "features/events/TLeaveCGForm.h"
#include "features/events/Yorva_AVG.h"
#include "ui/Jarvo_UI_Input.h"
#include "net/SendFixture.h"
#include "support/FixtureEveFile.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using test::EveBlockSpec;
using test::EveCdnSpec;

// Plays story scenes and scripted cut scenes against a fake host that logs what the player draws,
// loads, sounds and sends. A test writes its fixture files first and then calls Make, which builds
// the player over them. Time moves only through host.Advance, and UpdateTimers both ends timers
// and steps the cut-scene runner, so a test decides in which frame something happens. Clicks and
// answers come back through the callbacks the player leaves with the host. Many checks compare the
// whole log, which is why it is cleared just before the step under test.
class StoryPlayer : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	test::FakeAvgHost host;
	// Declared after the host and the folder, so it is destroyed before them.
	std::unique_ptr<TAvgManage> avg;

	void Make() { avg = std::make_unique<TAvgManage>(host); }
	// The pairs are scene number and scene file. Tests call Make after packing, also when they
	// replace an earlier pack.
	void Pack(const std::vector<std::pair<std::uint32_t, std::string>> &entries)
	{
		dir.Write("Data/CGEve.cmg", test::CgPackFile(entries));
	}
	// One frame of the main loop.
	void Frame()
	{
		// Timers come before the drawing, so a background changed by the runner is drawn in the
		// same frame.
		avg->UpdateTimers();
		avg->DrawBackground();
		avg->DrawActors();
	}
	std::vector<std::string> Since(std::size_t from) const { return { host.Log.begin() + static_cast<long>(from), host.Log.end() }; }
};

TEST_F(StoryPlayer, PickAreasFromTheTextFile)
{
	// The seven leading numbers of a block end with its area count, and five numbers follow for
	// each area. The second block has a count of 0 and adds nothing.
	dir.Write("data/CgEve.dat", "7\r\n3\r\n500\r\n300\r\n0\r\n12\r\n2\r\n100\r\n140\r\n60\r\n40\r\n9\r\n132\r\n140\r\n20\r\n20\r\n4\r\n"
	                             "8\r\n1\r\n0\r\n0\r\n1\r\n5\r\n0\r\n");
	Make();
	const std::vector<T_CgEve> &areas = avg->PickAreas();
	// Entry 0 is a placeholder and the areas start at 1, so two areas make a size of 3.
	ASSERT_EQ(areas.size(), 3u);
	for (std::size_t i : { 1u, 2u }) {
		EXPECT_EQ(areas[i].MapNo, 7);
		EXPECT_EQ(areas[i].Group, 3);
		EXPECT_EQ(areas[i].MarkerX, 500);
		EXPECT_EQ(areas[i].TargetNo, 12);
	}
	// Positions are shifted by -32 and -40 on reading: 100,140 becomes 68,100.
	EXPECT_EQ(areas[1].X, 68);
	EXPECT_EQ(areas[1].Y, 100);
	EXPECT_EQ(areas[1].Width, 60);
	EXPECT_EQ(areas[1].MessageValue, 9);
	EXPECT_EQ(areas[2].X, 100);
}

// Whatever was read before the bad line or the early end is kept: a size of 2 is the placeholder
// and one area.
TEST(PickAreaFile, BadLinesAndTooManyAreasEndTheReading)
{
	EXPECT_EQ(ReadPickAreas("7\n3\n1\n1\n0\n1\n1\n10\n10\n5\n5\n1\nseven\n").size(), 2u);
	EXPECT_EQ(ReadPickAreas("7\n3\n1\n1\n0\n1\n2\n10\n10\n5\n5\n1\n").size(), 2u); // ends inside a block
	// Announces and supplies 601 areas; the result must stop at kPickAreaCount besides the
	// placeholder.
	std::string many = "1\n1\n0\n0\n0\n1\n601\n";
	for (int i = 0; i < 601; ++i)
		many += "40\n50\n5\n5\n1\n";
	const std::vector<T_CgEve> areas = ReadPickAreas(many);
	EXPECT_EQ(areas.size(), kPickAreaCount + 1);
	EXPECT_EQ(ReadPickAreas("").size(), 1u);
}

TEST_F(StoryPlayer, ClickingAPickAreaTakesItsTarget)
{
	// Both blocks belong to group 3. The fifth number tells the targets apart: 0 leads to NPC 12
	// and 1 to door 5.
	dir.Write("data/CgEve.dat", "7\n3\n500\n300\n0\n12\n1\n132\n140\n20\n20\n9\n"
	                             "7\n3\n600\n320\n1\n5\n1\n232\n140\n20\n20\n4\n");
	Make();
	host.MapNpcs = { 12 };
	host.Doors = { 5 };
	avg->StartStory(1, 0);
	avg->PickGroup = 3;
	avg->EnterPickMode(1);
	EXPECT_TRUE(host.Pick);
	// The marker is shifted like the areas: 600 - 32 = 568 and 320 - 40 = 280.
	EXPECT_TRUE(host.Saw("marker at 568,280")); // the last area of the group places it

	// The first area starts at 132 - 32 = 100, and a point on the edge itself is outside; 101 is
	// the first hit.
	EXPECT_FALSE(avg->ClickPickArea(false, 100, 110)); // on the left edge
	EXPECT_FALSE(avg->ClickPickArea(true, 101, 110));
	EXPECT_TRUE(avg->ClickPickArea(false, 101, 110));
	EXPECT_EQ(host.Sent, (std::vector<std::string> { "88/9 9" }));
	EXPECT_TRUE(host.Saw("npc click 12"));
	EXPECT_FALSE(avg->ClickPickArea(false, 101, 110)); // one click counts
	// The first click left the host busy, which is what blocks a second one. Clearing it by hand
	// lets the door be tried in the same pick.
	host.Busy = false;
	const int continues = host.Continues;
	EXPECT_TRUE(avg->ClickPickArea(false, 201, 110));
	EXPECT_EQ(host.Sent, (std::vector<std::string> { "88/9 9", "88/9 4", "20/4 0" }));
	EXPECT_TRUE(host.Saw("enter door 5"));
	EXPECT_TRUE(host.Door);
	EXPECT_EQ(host.Continues, continues + 1);

	// Leaving pick mode must undo everything the clicks and the entry set: the three host flags,
	// the group and the marker.
	avg->EnterPickMode(2);
	EXPECT_FALSE(host.Pick || host.Busy || host.Door);
	EXPECT_EQ(avg->PickGroup, 0);
	EXPECT_TRUE(host.Saw("marker hidden"));
}

TEST_F(StoryPlayer, BackgroundsByKindAndTheirPlaces)
{
	Make();
	host.Pictures = { { "bgp12", 4 }, { "nJRole3", 5 }, { "JRole8", 6 } };
	host.Sizes[6] = { 1024, 640 };
	struct Case {
		std::int32_t Number, Kind;
		std::string Name;
		std::string Drawn;
	};
	// The kind selects the name's prefix, and kind 3 uses the bare number. No picture is
	// registered for 77, so the scene is active but nothing is drawn.
	for (const Case &c : { Case { 12, 0, "bgp12", "background 4 at -32,-40" }, Case { 12, 9, "bgp12", "background 4 at -32,-40" },
	         Case { 3, 4, "nJRole3", "background 5 at 0,0" }, Case { 8, 2, "JRole8", "background 6 at -112,-40" },
	         Case { 77, 3, "77", "" } }) {
		avg->StartStory(c.Number, c.Kind);
		EXPECT_TRUE(avg->Active());
		EXPECT_EQ(avg->BackgroundName(), c.Name);
		host.Log.clear();
		avg->DrawBackground();
		EXPECT_EQ(host.Log, c.Drawn.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.Drawn });
	}
	// While timer 0 runs, the random value is added to both coordinates: -32 + 3 = -29 and -40 + 3
	// = -37.
	host.RandomValue = 3;
	avg->LoadBackground(12, 1);
	avg->StartTimer(0, 500);
	host.Log.clear();
	avg->DrawBackground();
	EXPECT_EQ(host.Log, (std::vector<std::string> { "background 4 at -29,-37" }));
}

// The second argument selects the channel: 3 is music and 2 an effect, with the number padded to
// four digits in the file name. Old sound is stopped before the new one starts, and nothing
// reaches the host before the 50 ms are over.
TEST_F(StoryPlayer, SoundsWaitFiftyMillisecondsInTheLoop)
{
	Make();
	host.Files = { "sound\\Bgm0012.wav", "sound\\Seb0003.wav" };
	avg->StartStory(1, 0);
	avg->PlayStorySound(12, 3);
	avg->PlayStorySound(3, 2);
	avg->PlayStorySound(4, 1); // missing: the effects still stop
	EXPECT_FALSE(host.Saw("music sound\\Bgm0012.wav"));
	host.Advance(50);
	EXPECT_EQ(host.Log, (std::vector<std::string> { "load bgp1", "stop music", "music sound\\Bgm0012.wav", "stop effects",
	                        "effect sound\\Seb0003.wav", "stop effects" }));

	// The end: the state at once, the sound steps after 50 and 100 ms.
	host.Log.clear();
	// The scene is already inactive when the sound steps run, so those steps must not depend on an
	// active scene.
	avg->EndStory(1, false);
	EXPECT_FALSE(avg->Active());
	EXPECT_EQ(host.Log, (std::vector<std::string> { "main interface" }));
	host.Advance(50);
	EXPECT_EQ(host.Log, (std::vector<std::string> { "main interface", "stop effects" }));
	host.Advance(50);
	EXPECT_EQ(host.Log,
	    (std::vector<std::string> { "main interface", "stop effects", "stop music", "scene music", "stop voices" }));
}

TEST_F(StoryPlayer, HeldScenesEndOnlyWhenForcedOrStopped)
{
	Make();
	avg->StartStory(1, 0);
	// Mode 2 holds the scene open rather than ending it. StopStory then closes it without going
	// back to the main interface.
	avg->EndStory(2, false);
	EXPECT_TRUE(avg->Active());
	EXPECT_TRUE(avg->Holding());
	avg->StopStory(false);
	EXPECT_FALSE(avg->Active());
	EXPECT_FALSE(host.Saw("main interface"));
	avg->StopStory(false); // nothing held any more
	avg->StartStory(1, 0);
	// An unforced end is ignored while the host is in pick mode; the forced one gets through.
	host.Pick = true;
	avg->EndStory(1, false);
	EXPECT_TRUE(avg->Active()); // pick mode keeps it
	avg->EndStory(1, true);
	EXPECT_FALSE(avg->Active());
}

// The local player's story-scene flag is set while a scene shows and cleared by every way
// it ends; what keeps a scene open keeps the flag.
TEST_F(StoryPlayer, ThePlayersStoryFlagFollowsTheScene)
{
	Make();
	EXPECT_FALSE(host.InStory);
	struct Step {
		const char *what;
		std::function<void(TAvgManage &)> run;
		bool flag;
	};
	// The inner lambda copies mode and force, because it runs long after this call has returned.
	const auto end = [](std::int32_t mode, bool force) { return [=](TAvgManage &a) { a.EndStory(mode, force); }; };
	const auto stop = [](TAvgManage &a) { a.StopStory(false); };
	const std::vector<std::vector<Step>> roads {
		{ { "plain end", end(1, false), false } },
		{ { "held", end(2, false), true }, { "stopped", stop, false } },
		{ { "held", end(2, false), true }, { "unforced end", end(1, false), true }, { "forced end", end(0, true), false } },
		{ { "stop of an unheld scene", stop, true }, { "world entry", [](TAvgManage &a) { a.Reset(); }, false } },
		{ { "pick mode on", [this](TAvgManage &) { host.Pick = true; }, true }, { "end", end(1, false), true },
		    { "pick mode off", [](TAvgManage &a) { a.EnterPickMode(2); }, true }, { "end", end(1, false), false } },
	};
	// Each road opens its own scene and ends with it closed, so the next one starts clean. One
	// expected value serves both checks: the host's flag and Active must agree after each step.
	for (const std::vector<Step> &road : roads) {
		avg->StartStory(1, 0);
		EXPECT_TRUE(host.InStory);
		for (const Step &step : road) {
			step.run(*avg);
			EXPECT_EQ(host.InStory, step.flag) << road.front().what << " / " << step.what;
			EXPECT_EQ(avg->Active(), step.flag) << road.front().what << " / " << step.what;
		}
	}
	// A new scene over a running one sets it again after its reset.
	avg->StartStory(1, 0);
	avg->StartStory(2, 0);
	EXPECT_TRUE(host.InStory);
}

// Slots 1 to 4 stand 100 pixels apart, from 300 to 600, and a position other than 0 replaces the
// slot's own: 250 in slot 1.
TEST_F(StoryPlayer, ActorsStandInTheirSlots)
{
	Make();
	avg->StartStory(1, 0);
	avg->ShowPlayerActor(2, 3, false, 0);
	EXPECT_EQ(avg->Actor(3).SlotX, 500);
	EXPECT_EQ(avg->Actor(3).SlotY, 571);
	avg->ShowPlayerActor(2, 1, false, 250);
	EXPECT_FALSE(avg->Actor(3).Shown); // one player copy at a time
	EXPECT_EQ(avg->Actor(1).SlotX, 250);
	avg->ShowNpcActor(3001, 4, false, 0, 2);
	avg->ShowNpcActor(3002, 5, false, 0, 4);
	// Slot 5 doesn't exist, so the call must change nothing.
	avg->ShowPlayerActor(1, 5, false, 0); // no such slot
	EXPECT_EQ(avg->Actor(2).NpcNo, 3001u);
	avg->ClearNpcActor(3001);
	EXPECT_FALSE(avg->Actor(2).Shown);
	EXPECT_TRUE(avg->Actor(4).Shown);
	avg->ClearPlayerActors();
	EXPECT_FALSE(avg->Actor(1).Shown);

	host.Log.clear();
	// With pose 5 the actor takes two draws at the same place, the body first and the face on top.
	avg->SetActorExpression(3002, 3, 5);
	avg->DrawActors();
	EXPECT_EQ(host.Log, (std::vector<std::string> { "draw 4 at 600,571 motion 0/0 pose 5", "draw 4 at 600,571 motion 21/0 pose 0" }));
}

TEST_F(StoryPlayer, AlignedActorsAndTheirBlink)
{
	Make();
	avg->StartStory(1, 0);
	host.Metrics = { true, 10, 40, 12 };
	avg->ShowPlayerActor(0, 1, true, 0);
	host.Log.clear();
	avg->DrawActors();
	// p = (4 - 10 mod 4) mod 4 = 2; x = 300 + (10 - ((12 + 10) x 2 - 40) - 2) - 150 = 154.
	EXPECT_EQ(host.Log, (std::vector<std::string> { "draw 1 at 154,571 motion 3/0 pose 0" }));
	// Long enough for a blink to fall due. It is a second draw, frame 1, over the open face at the
	// same spot.
	host.Advance(6000);
	host.Log.clear();
	avg->DrawActors();
	EXPECT_EQ(host.Log, (std::vector<std::string> { "draw 1 at 154,571 motion 3/0 pose 0", "draw 1 at 154,571 motion 3/1 pose 0" }));
}

// Pose 0 means no body: the single draw is the face, with the expression as its frame.
TEST_F(StoryPlayer, AnNpcActorWithoutAPoseShowsOnlyItsFace)
{
	Make();
	avg->StartStory(1, 0);
	avg->ShowNpcActor(3001, 0, false, 0, 2);
	avg->SetActorExpression(3001, 3, 2);
	host.Log.clear();
	avg->DrawActors();
	EXPECT_EQ(host.Log, (std::vector<std::string> { "draw 2 at 400,571 motion 3/2 pose 0" }));
}

TEST_F(StoryPlayer, TimersAndShakesNotifyTheEventManager)
{
	Make();
	avg->StartStory(1, 0);
	// A length of 0 stands for 1000 ms. A timer ends only once more than its length has passed, so
	// it still runs at 1000 and ends at 1001.
	avg->StartTimer(0, 0);
	host.Advance(1000);
	avg->UpdateTimers();
	EXPECT_EQ(host.Continues, 0);
	host.Advance(1);
	avg->UpdateTimers();
	EXPECT_EQ(host.Continues, 1);

	avg->StartTimer(2, 300);
	EXPECT_TRUE(avg->WaitTimerOn());
	avg->StartTimer(1, 300); // a shake stops the wait
	EXPECT_FALSE(avg->WaitTimerOn());

	// There is no actor to wait for, so the event manager is told to go on at once; otherwise its
	// event would stay stuck.
	avg->ShakeActor(3, 4444, 500); // nobody to shake
	EXPECT_EQ(host.Continues, 2);
	avg->ShowNpcActor(4444, 1, false, 0, 2);
	avg->ShakeActor(3, 4444, 500);
	EXPECT_EQ(host.Continues, 2);
	// Past both lengths, 300 for the screen and 500 for the actor, so one update reports twice: 2
	// + 2 = 4.
	host.Advance(501);
	avg->UpdateTimers();
	EXPECT_EQ(host.Continues, 4); // the screen shake and the actor
	// When the host isn't waiting, a shake without an actor must not report.
	host.Waits = false;
	avg->ShakeActor(1, 0, 0);
	EXPECT_EQ(host.Continues, 4);
}

TEST_F(StoryPlayer, TalkFramesFollowTheBox)
{
	Make();
	// A box at 0,0 gets the default place. The second picture sits 17 pixels above the first in
	// both cases: 410 - 17 = 393 and 205 - 17 = 188. The flag selects picture 2 or 3.
	avg->DrawTalkFrames(0, 0, true);
	avg->DrawTalkFrames(100, 200, false);
	EXPECT_EQ(host.Log, (std::vector<std::string> { "alpha100 1 at 16,410", "keyed 2 at 16,393", "alpha100 1 at 100,205",
	                        "keyed 3 at 100,188" }));
	EXPECT_EQ(avg->TalkFrameX(), 27);
	EXPECT_EQ(avg->TalkFrameY(), -12);
}

// ---- The cut-scene runner

std::string EventOf(std::uint16_t id, const std::vector<EveCdnSpec> &cdns) { return test::EveRecord(id, "e", cdns); }

// Builds a story result. Operation 1 loads background V, and operation 6 shakes the screen for V
// milliseconds.
EveBlockSpec Story(std::uint16_t op, std::uint16_t b = 0, std::uint16_t c = 0, std::int32_t v = 0)
{
	return { .Class = 1, .A = op, .B = b, .C = c, .V = v };
}

TEST_F(StoryPlayer, MissingSceneFallsBackTo12003)
{
	// The pack holds 12003 and not the requested 4711, so bgp55 can only come from the fallback.
	Pack({ { 12003, test::CgFileWriter().HeadEves({ 1 }).Eve(EventOf(1, { { { .Class = 0 }, { Story(1, 0, 0, 55) } } })).Build() } });
	Make();
	avg->StartStory(1, 0);
	avg->StartCG(4711);
	EXPECT_TRUE(avg->CgOn());
	ASSERT_NE(avg->Scene(), nullptr);
	avg->UpdateTimers();
	EXPECT_EQ(avg->BackgroundName(), "bgp55");

	// Without the fallback either: the message box and the scene ends.
	Pack({});
	Make();
	// A scene that can't start still has to let the event manager go on, exactly once.
	const int continues = host.Continues;
	avg->StartCG(4711);
	EXPECT_FALSE(avg->CgOn());
	EXPECT_TRUE(host.Saw("box erg missing4711.ncgeIn <procedure TAvgManage.LoadCGEvent>"));
	EXPECT_EQ(host.Continues, continues + 1);
	EXPECT_FALSE(host.LeaveShown);
}

// The file is found but its version is refused. The runner must end with no half-read scene left
// behind.
TEST_F(StoryPlayer, BrokenSceneFileEndsTheCutScene)
{
	Pack({ { 5, test::CgFileWriter().Version(2).Build() } });
	Make();
	avg->StartCG(5);
	EXPECT_FALSE(avg->CgOn());
	EXPECT_EQ(avg->Scene(), nullptr);
	EXPECT_TRUE(host.Saw("box Open CGEveMrg Error!!"));
}

// The group search: which groups' results run, by the conditions before them. After a
// group has run the search goes on with the event's next group.
TEST_F(StoryPlayer, GroupSearchRunsTheGroupsThatHold)
{
	struct Case {
		const char *Label;
		std::vector<EveCdnSpec> Cdns;
		std::uint8_t Choice;
		std::vector<std::string> Loads;
	};
	// Condition blocks for the cases. GroupSize on a group's first condition says how many
	// conditions must hold together, and the members after it leave it out.
	const EveBlockSpec pass { .Class = 0, .GroupSize = 1 };
	const EveBlockSpec member { .Class = 1 };
	const EveBlockSpec fail { .Class = 9 };
	// Holds when question 3 was answered with this code.
	const auto choice = [](std::uint16_t code) { return EveBlockSpec { .Class = 2, .A = 3, .B = code, .GroupSize = 1 }; };
	// In the first case condition 1 holds and condition 2 fails, so neither bgp1 nor bgp9 loads
	// and the search jumps past the group to bgp2. Answer 44 is tested against 300 because 300 -
	// 256 = 44: a code cut to one byte would match by mistake.
	const std::vector<Case> cases {
		{ "failing second condition",
		    { { { .Class = 0, .GroupSize = 2 }, { Story(1, 0, 0, 1) } }, { fail, { Story(1, 0, 0, 9) } }, { pass, { Story(1, 0, 0, 2) } } }, 0,
		    { "load bgp2" } },
		{ "first group holds", { { { .Class = 0, .GroupSize = 2 }, { Story(1, 0, 0, 1) } }, { member, {} }, { fail, { Story(1, 0, 0, 2) } } },
		    0, { "load bgp1" } },
		{ "failing first condition of a group",
		    { { { .Class = 9, .GroupSize = 2 }, { Story(1, 0, 0, 1) } }, { member, { Story(1, 0, 0, 9) } }, { pass, { Story(1, 0, 0, 2) } } }, 0,
		    { "load bgp2" } },
		{ "body type",
		    { { { .Class = 3, .A = 1, .B = 6, .GroupSize = 1 }, { Story(1, 0, 0, 1) } },
		        { { .Class = 3, .A = 1, .B = 5, .GroupSize = 1 }, { Story(1, 0, 0, 2) } },
		        { { .Class = 3, .A = 2, .B = 5, .GroupSize = 1 }, { Story(1, 0, 0, 3) } } },
		    0, { "load bgp2" } },
		{ "closed answer 40", { { choice(40), { Story(1, 0, 0, 1) } }, { pass, { Story(1, 0, 0, 2) } } }, 40, { "load bgp1", "load bgp2" } },
		{ "45 never holds", { { choice(45), { Story(1, 0, 0, 1) } }, { pass, { Story(1, 0, 0, 2) } } }, 45, { "load bgp2" } },
		{ "300 never holds", { { choice(300), { Story(1, 0, 0, 1) } }, { pass, { Story(1, 0, 0, 2) } } }, 44, { "load bgp2" } },
		{ "answer 20", { { choice(20), { Story(1, 0, 0, 1) } } }, 20, { "load bgp1" } },
		{ "another answer", { { choice(20), { Story(1, 0, 0, 1) } } }, 21, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.Label);
		// Event 1 asks question 3 (an interaction of kind 0); event 2 tests the answer.
		test::CgFileWriter writer;
		writer.HeadEves({ 1, 2 }).Eve(EventOf(1, { { pass, { { .Class = 5, .A = 1, .B = 3 } } } })).Eve(EventOf(2, c.Cdns));
		writer.Interact(test::InteractRecord(3, 1, { { 70, 1, 1 } }));
		Pack({ { 9, writer.Build() } });
		host.Talk[70] = "Which?";
		// Forgets the callback of the case before, so the check below proves that this case asked
		// its own question.
		host.Answer = nullptr;
		Make();
		avg->StartCG(9);
		avg->UpdateTimers();
		ASSERT_TRUE(avg->Waiting());
		ASSERT_TRUE(host.Answer);
		host.Answer(c.Choice);
		// Cleared after the answer, which leaves just the loads made by event 2.
		host.Log.clear();
		// Enough frames for the longest case to run its groups and come to rest.
		for (int frame = 0; frame < 5; ++frame)
			avg->UpdateTimers();
		EXPECT_TRUE(avg->IsCgIdle());
		EXPECT_EQ(host.Log, c.Loads);
		EXPECT_EQ(avg->ChoiceCode(), 0); // the run's end forgets the answer
	}
}

// Both results sit in one group: a shake of 500 ms and then background 42. The runner has to stop
// between them and take up the second later without starting the group again.
TEST_F(StoryPlayer, AShakeHoldsTheResultsAfterIt)
{
	Pack({ { 9, test::CgFileWriter()
	                .HeadEves({ 1 })
	                .Eve(EventOf(1, { { { .Class = 0, .GroupSize = 1 }, { Story(6, 0, 0, 500), Story(1, 0, 0, 42) } } }))
	                .Build() } });
	Make();
	avg->StartStory(1, 0);
	avg->StartCG(9);
	EXPECT_TRUE(host.LeaveShown);
	Frame();
	EXPECT_TRUE(avg->ShakeTimerOn());
	EXPECT_EQ(avg->BackgroundName(), "bgp1");
	host.Advance(400);
	Frame();
	EXPECT_EQ(avg->BackgroundName(), "bgp1");
	// 400 + 101 = 501, just past the 500 ms.
	host.Advance(101);
	Frame(); // the shake ends in this frame; the runner goes on in the next
	EXPECT_FALSE(avg->ShakeTimerOn());
	Frame();
	EXPECT_EQ(avg->BackgroundName(), "bgp42");
	EXPECT_TRUE(avg->IsCgIdle());
}

TEST_F(StoryPlayer, DialogueQuestionsAndTheEnd)
{
	test::CgFileWriter writer;
	// Event 1 has a line by the player, a line by NPC 3001 and question 6. Event 2 waits for
	// answer 31 to that question. Event 3 isn't among the head events and runs only through the
	// clickable lump, where its result ends the scene.
	writer.HeadEves({ 1, 2 })
	    .Eve(EventOf(1, { { { .Class = 0, .GroupSize = 1 },
	                        { { .Class = 2, .A = 1, .B = 70, .C = 2 }, { .Class = 2, .A = 2, .B = 3001, .C = 71, .W = 4 },
	                            { .Class = 3, .A = 1, .B = 6, .C = 2 } } } }))
	    .Eve(EventOf(2, { { { .Class = 2, .A = 6, .B = 31, .GroupSize = 1 }, { Story(1, 0, 0, 31) } } }))
	    .Eve(EventOf(3, { { { .Class = 0, .GroupSize = 1 }, { { .Class = 4, .A = 2 } } } }))
	    .Interact(test::InteractRecord(6, 1, { { 72, 1, 1 }, { 73, 1, 3 }, { 74, 1, 3 } }))
	    .Lump(1, 0, 0, 100, 100, { 3 });
	Pack({ { 9, writer.Build() } });
	host.Talk = { { 70, "Me." }, { 71, "You." }, { 72, "Pick:" }, { 73, "A" }, { 74, "B" } };
	Make();
	avg->StartStory(1, 0);
	avg->StartCG(9);
	Frame();
	EXPECT_TRUE(host.Saw("line 0 slot 2: Me."));
	// A frame without a click must not move on to the second line.
	Frame();
	EXPECT_FALSE(host.Saw("line 3001 slot 4: You."));
	host.StoryClick();
	Frame();
	EXPECT_TRUE(host.Saw("voice 3001"));
	EXPECT_TRUE(host.Saw("line 3001 slot 4: You."));
	// A line waiting for its click doesn't count as idle.
	EXPECT_FALSE(host.LeaveShown && avg->IsCgIdle());
	host.StoryClick();
	Frame();
	EXPECT_TRUE(host.Saw("ask box 2 npc 0: Pick: [A\rB\r] buttons 0"));
	EXPECT_TRUE(host.Saw("voice 72"));
	host.Answer(31);
	Frame(); // the question's group is done
	Frame();
	EXPECT_EQ(avg->BackgroundName(), "bgp31");
	Frame();
	EXPECT_TRUE(avg->IsCgIdle());
	avg->ClickLump(120, 50); // on the edge
	Frame();
	EXPECT_TRUE(host.Sent.empty());
	// Taken just before the click, so that the end of the scene can be shown to report once.
	const int continues = host.Continues;
	avg->ClickLump(50, 50);
	Frame();
	EXPECT_EQ(host.Sent, (std::vector<std::string> { "87/21 0" }));
	EXPECT_FALSE(avg->CgOn());
	EXPECT_FALSE(host.LeaveShown);
	EXPECT_EQ(host.Continues, continues + 1);
}

// Question 8 never reaches the host, and the runner takes it as answered with 40, the code for a
// closed question. Event 2 tests for that code, so the scene goes on by itself instead of waiting
// for an answer that can't come.
TEST_F(StoryPlayer, AQuestionThatCannotShowCountsAsClosed)
{
	Pack({ { 9, test::CgFileWriter()
	                .HeadEves({ 1, 40, 2 })
	                .Eve(EventOf(1, { { { .Class = 0, .GroupSize = 1 }, { { .Class = 5, .A = 1, .B = 8 } } } }))
	                .Eve(EventOf(2, { { { .Class = 2, .A = 8, .B = 40, .GroupSize = 1 }, { Story(1, 0, 0, 7) } } }))
	                .Interact(test::InteractRecord(8, 2, { { 72, 1, 1 } }))
	                .Build() } });
	Make();
	avg->StartCG(9);
	avg->UpdateTimers();
	avg->UpdateTimers();
	EXPECT_FALSE(host.Answer);
	EXPECT_EQ(avg->BackgroundName(), "bgp7"); // step 40 names no event and is passed over
}

TEST_F(StoryPlayer, TheLeaveWindowShowsOnlyWhileTheRunnerWaits)
{
	Pack({ { 9, test::CgFileWriter()
	                .HeadEves({ 1 })
	                .Eve(EventOf(1, { { { .Class = 0, .GroupSize = 1 }, { Story(6, 0, 0, 300), Story(1, 0, 0, 5) } } }))
	                .Lump(1, 0, 0, 100, 100, { 1 })
	                .Build() } });
	Make();
	// The leave window finds the player through this global. It is cleared at the end of the test,
	// before the fixture frees the player.
	AvgManage = avg.get();
	TLeaveCGForm leave;
	TJarvo_HInputDevice router;
	avg->StartStory(1, 0);
	avg->StartCG(9);
	Frame(); // the head's shake runs, the background change waits for it
	leave.Paint(router);
	EXPECT_FALSE(leave.Visible);
	host.Advance(301);
	// The first frame ends the shake, and the second loads the background and leaves the runner
	// idle.
	Frame();
	Frame();
	ASSERT_TRUE(avg->IsCgIdle());
	leave.Paint(router);
	EXPECT_TRUE(leave.Visible);
	// The lump runs event 1 again, so a new shake keeps the runner busy and the next paint hides
	// the window.
	EXPECT_TRUE(avg->ClickLump(50, 50));
	Frame();
	leave.Paint(router);
	EXPECT_FALSE(leave.Visible);
	AvgManage = nullptr;
}

// The head has no events, so leaving finishes within the call, without an update. Reset is the
// second way out and closes the story along with the cut scene.
TEST_F(StoryPlayer, LeaveRunsTheHeadAgainThenEnds)
{
	Pack({ { 9, test::CgFileWriter().HeadEves({}).Lump(1, 0, 0, 100, 100, {}).Build() } });
	Make();
	avg->StartStory(1, 0);
	avg->StartCG(9);
	EXPECT_TRUE(avg->CgOn());
	avg->LeaveCG();
	EXPECT_FALSE(avg->CgOn());
	avg->StartCG(9);
	avg->Reset();
	EXPECT_FALSE(avg->CgOn());
	EXPECT_FALSE(avg->Active());
}

// The bodies the story player's requests become in the message builder.
class WireHost final : public test::FakeAvgHost {
public:
	// Keeps a reference, so the connection must outlive the host.
	explicit WireHost(net::TFConnect &connect) : connect_(connect) {}
	// Replaces just the sending; NPCs, clicks and the log still come from the fake host.
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override { connect_.SendMessage(kind, sub, param); }

private:
	net::TFConnect &connect_;
};

// Stands apart from StoryPlayer because it needs the connection and the sink of the send fixture,
// which hold the real message bodies.
class StoryPlayerBodies : public net::testing::SendTest {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
};

TEST_F(StoryPlayerBodies, PickClicksAndTheSceneEndSendTheirBodies)
{
	dir.Write("data/CgEve.dat", "7\n3\n500\n300\n0\n12\n1\n132\n140\n20\n20\n9\n");
	dir.Write("Data/CGEve.cmg",
	    test::CgPackFile({ { 9, test::CgFileWriter().HeadEves({ 1 }).Eve(EventOf(1, { { { .Class = 0, .GroupSize = 1 }, { { .Class = 4, .A = 2 } } } })).Build() } }));
	WireHost host(connect);
	host.MapNpcs = { 12 };
	TAvgManage avg(host);
	avg.StartStory(1, 0);
	avg.PickGroup = 3;
	avg.EnterPickMode(1);
	ASSERT_TRUE(avg.ClickPickArea(false, 101, 110));
	// Kind, sub-code and then the area's message value, 9.
	EXPECT_EQ(SentHex(), Expect({ test::Bytes({ 88, 9, 9 }) }));
	// The click's body has to go, as the next check compares everything sent.
	sink.bodies.clear();
	avg.StartCG(9);
	avg.UpdateTimers();
	// The end of the scene passes a parameter of 0, but the body has just the kind and the
	// sub-code.
	EXPECT_EQ(SentHex(), Expect({ test::Bytes({ 87, 21 }) }));
	EXPECT_FALSE(avg.CgOn());
}

} // namespace
} // namespace orvel
