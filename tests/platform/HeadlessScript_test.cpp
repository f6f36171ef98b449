// Headless scripts: the parser's refusals, key combinations, and the player's timing of
// steps, waits and dumps.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <stdexcept>
#include <type_traits>

#include <gtest/gtest.h>

#include "platform/Forms.h"
#include "platform/Headless.h"
#include "platform/HeadlessScript.h"
#include "platform/Keys.h"
#include "platform/PlatformRun.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

// Modifiers are expected in the order they were written: "ctrl+shift+f1" gives VK_CONTROL, then
// VK_SHIFT, with VK_F1 as the key. A modifier standing alone is the key itself, so "alt" has an
// empty modifier list.
TEST(HeadlessScriptKeys, CombinationsHoldTheirModifiersBeforeTheKey)
{
	struct Case {
		const char *combo;
		std::vector<std::uint16_t> modifiers;
		std::uint16_t key; // 0: refused
	} cases[] = {
		{ "alt+p", { VK_MENU }, 'P' },
		{ "ctrl+shift+f1", { VK_CONTROL, VK_SHIFT }, VK_F1 },
		{ "Enter", {}, VK_RETURN },
		{ "5", {}, '5' },
		{ "f24", {}, VK_F24 },
		{ "alt", {}, VK_MENU },
		{ "f25", {}, 0 },
		{ "p+alt", {}, 0 }, // only modifiers go before the key
		{ "alt+", {}, 0 },
		{ "hyper+x", {}, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.combo);
		const std::optional<ScriptKey> key = ParseKeyCombo(c.combo);
		// One check serves both outcomes: "f25" expects no value, "alt+p" expects one, and the
		// parts are compared only when a key came back. A mismatch here returns from the test, so
		// the later cases do not run.
		ASSERT_EQ(key.has_value(), c.key != 0);
		if (key) {
			EXPECT_EQ(key->modifiers, c.modifiers);
			EXPECT_EQ(key->key, c.key);
		}
	}
}

TEST(HeadlessScriptParse, RefusesAMalformedLineWithItsNumber)
{
	struct Case {
		const char *script;
		const char *error;
	} cases[] = {
		{ "10 move 1\n", "line 1: move needs X Y" },
		{ "# fine\n\n10 click up 1 2\n", "line 3: click needs a button (left, right, middle)" },
		{ "soon dump a\n", "line 1: a step starts with a frame, +N or loading" },
		{ "1 key hyper+x\n", "line 1: key needs a known key" },
		{ "1 dump ../a\n", "line 1: a dump name has only lower-case letters, digits, - and _" },
		{ "1 wait\n", "line 1: wait needs a text" },
		{ "1 fly 2 3\n", "line 1: unknown action \"fly\"" },
		{ "1 chat-window open\n", "line 1: chat-window needs focus or blur" },
		{ "1 click left 1 2 there\n", "line 1: click X Y may end only in chat" },
		{ "form Form3 press Agree\n", "line 1: unknown form action \"press\"" },
		{ "form Form3 click\n", "line 1: form click needs a control name" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.script);
		const ScriptParse parse = ParseHeadlessScript(c.script);
		EXPECT_EQ(parse.error, c.error);
		// A refusal must also leave no steps, so a caller that overlooks the error has nothing to
		// play.
		EXPECT_TRUE(parse.script.steps.empty());
	}
}

TEST(HeadlessScriptParse, ReadsWhenActionAndArguments)
{
	// Six lines give one form entry and five steps: the "form" line without a frame goes to
	// script.forms, the rest to script.steps. The note after # is cut together with the spaces
	// before it, which leaves "a b" as the typed text.
	const ScriptParse parse = ParseHeadlessScript("form Form3 type Edit1 a b  # note\n"
	                                              "loading dump first\n"
	                                              "12 double right 5 6\n"
	                                              "+3 wheel -2 7 8\n"
	                                              "+0 type hello world\n"
	                                              "+0 wait screen login\n");
	ASSERT_EQ(parse.error, "");
	ASSERT_EQ(parse.script.forms.size(), 1u);
	EXPECT_EQ(parse.script.forms[0].control, "Edit1");
	EXPECT_EQ(parse.script.forms[0].text, "a b");
	const std::vector<ScriptStep> &s = parse.script.steps;
	ASSERT_EQ(s.size(), 5u);
	// A step that starts with "loading" is marked by a flag instead of a frame number.
	EXPECT_TRUE(s[0].atLoading);
	EXPECT_EQ(s[0].text, "first");
	EXPECT_EQ(s[1].action, ScriptAction::DoubleClick);
	EXPECT_EQ(s[1].button, MouseButton::Right);
	EXPECT_EQ(s[1].frame, 12u);
	// A plain 12 is an absolute frame and +3 a distance, so the same frame field means different
	// things depending on relative.
	EXPECT_FALSE(s[1].relative);
	EXPECT_EQ(s[2].notches, -2);
	EXPECT_TRUE(s[2].relative);
	EXPECT_EQ(s[2].frame, 3u);
	EXPECT_EQ(s[3].text, "hello world");
	EXPECT_EQ(s[4].text, "screen login");
	EXPECT_EQ(s[4].line, 6);
}

TEST(HeadlessScriptParse, IncludeSplicesAnotherScriptInPlace)
{
	// The transparent comparator std::less<> lets find() take the string_view path without
	// building a std::string first.
	const std::map<std::string, std::string, std::less<>> files {
		{ "sign-in.txt", "form Form3 click Agree\n+5 type bob\ninclude pick.txt\n" },
		{ "pick.txt", "+1 key enter\n" },
		{ "loop.txt", "include loop.txt\n" },
		{ "bad.txt", "\n1 fly\n" },
	};
	// The parser opens no file here; it asks this function for the text, and nullopt means there
	// is no such script. It holds the map by reference, so the map must outlive it.
	const ScriptIncludeReader read = [&files](std::string_view path) -> std::optional<std::string> {
		const auto found = files.find(path);
		if (found == files.end()) return std::nullopt;
		return found->second;
	};

	// The included lines take the place of the include line, through two levels. The order becomes
	// move, type bob, key enter from pick.txt, then dump after, while the form line of sign-in.txt
	// joins script.forms. That makes four steps and one form.
	const ScriptParse parse = ParseHeadlessScript("1 move 2 3\ninclude sign-in.txt\n+2 dump after\n", read);
	ASSERT_EQ(parse.error, "");
	ASSERT_EQ(parse.script.forms.size(), 1u);
	const std::vector<ScriptStep> &s = parse.script.steps;
	ASSERT_EQ(s.size(), 4u);
	EXPECT_EQ(s[0].action, ScriptAction::Move);
	EXPECT_EQ(s[1].text, "bob");
	EXPECT_EQ(s[2].action, ScriptAction::KeyTap);
	EXPECT_EQ(s[3].text, "after");

	// An error inside an included script is prefixed at each level with the including line and the
	// script's name. The bad line of bad.txt is its second, as the blank line before it counts.
	// For loop.txt eight nested levels are entered, and the include inside the eighth is refused,
	// which ends the endless recursion.
	struct Case {
		const char *script;
		const char *error;
		bool withReader;
	} cases[] = {
		{ "include sign-in.txt\n", "line 1: cannot read the included script sign-in.txt", false },
		{ "\ninclude none.txt\n", "line 2: cannot read the included script none.txt", true },
		{ "include\n", "line 1: include needs a path", true },
		{ "include bad.txt\n", "line 1: bad.txt line 2: unknown action \"fly\"", true },
		{ "include loop.txt\n",
		    "line 1: loop.txt line 1: loop.txt line 1: loop.txt line 1: loop.txt line 1: loop.txt "
		    "line 1: loop.txt line 1: loop.txt line 1: loop.txt line 1: includes nest too deep",
		    true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.script);
		// An empty reader makes the include fail even for sign-in.txt, which the map does hold.
		const ScriptParse refused = ParseHeadlessScript(c.script, c.withReader ? read : ScriptIncludeReader {});
		EXPECT_EQ(refused.error, c.error);
		EXPECT_TRUE(refused.script.steps.empty());
	}
}

TEST(HeadlessScriptOptions, AScriptRunsHeadlessAndNamesItsDumpFolder)
{
	// --script alone is enough to choose the headless platform, as no --headless is given. The 7
	// belongs to no option, since --dump-dir has already taken "out", and so it lands in rest.
	const char *argv[] = { "orvel", "--script", "s.txt", "--dump-dir", "out", "7", "--frame-times", "t.txt" };
	const ClientOptions o = ParseClientOptions(8, argv, nullptr);
	EXPECT_EQ(o.error, "");
	EXPECT_EQ(o.kind, PlatformKind::Headless);
	EXPECT_EQ(o.script, "s.txt");
	EXPECT_EQ(o.dumpDir, "out");
	EXPECT_EQ(o.frameTimes, "t.txt");
	EXPECT_EQ(o.rest, std::vector<std::string> { "7" });
	// An option that needs a value but stands last must be an error, not a read past the end of
	// argv.
	for (const char *option : { "--dump-dir", "--frame-times" }) {
		const char *missing[] = { "orvel", option };
		EXPECT_NE(ParseClientOptions(2, missing, nullptr).error, "") << option;
	}
}

// A player over a headless platform whose frame count and state the test sets.
struct PlayerRig {
	// The handler and the host's answers capture this, so a rig must stay where it was built. The
	// parse is checked with EXPECT because the ASSERT macros return from the function, which a
	// constructor does not allow.
	explicit PlayerRig(const char *script)
	{
		platform.GetInput().SetHandler([this](const InputEvent &e) { events.push_back(e); });
		ScriptParse parse = ParseHeadlessScript(script);
		EXPECT_EQ(parse.error, "");
		player = std::make_unique<ScriptPlayer>(platform, std::move(parse.script.steps), dir.Path(),
		    ScriptPlayer::Host { [this] { return state; }, [this] { return frames; }, [this] { return loading; }, [] {},
		        [this](std::string_view name) {
			        // The name is noted before the answer is given, so a refused window still
			        // shows up in the list.
			        shown.emplace_back(name);
			        return name != "NoSuchForm";
		        } });
	}
	// One frame: the loop delivers what the script queued, then the player looks again.
	bool Frame()
	{
		// The order matters: input queued by a step in frame n is delivered at the start of frame
		// n+1, before the player looks again. The counter goes up before Step(), so the first call
		// of Frame() plays as frame 1.
		platform.GetLoop().RunPending();
		++frames;
		return player->Step();
	}

	// Members are destroyed in reverse order, so the player goes before the platform, the folder
	// and the values its host reads. Keep it declared last.
	HeadlessPlatform platform;
	test::TempDir dir;
	std::vector<InputEvent> events;
	std::vector<std::string> shown;
	std::string state = "screen loading\n";
	std::uint32_t frames = 0;
	bool loading = false;
	std::unique_ptr<ScriptPlayer> player;
};

TEST(HeadlessScriptPlayer, RelativeStepsCountFromTheEndOfAWait)
{
	// The wait ends in frame 3, so "+2" is due in frame 5 and the "+1" after it in frame 6.
	// Counting from the wait's own frame 0 would play the key in frame 2, before the login screen
	// is there.
	PlayerRig rig("loading dump early\n"
	              "0 wait screen login\n"
	              "+2 key alt+p\n"
	              "+1 dump later\n");
	// No frame has run and loading is still false, so the first step stays pending and the script
	// goes on.
	EXPECT_TRUE(rig.player->Step());
	rig.loading = true;
	EXPECT_TRUE(rig.Frame()); // frame 1: the loading dump
	EXPECT_TRUE(std::filesystem::exists(rig.dir.Path() / "early.txt"));
	rig.Frame();
	rig.state = "screen login\n";
	rig.Frame(); // frame 3: the wait ends
	rig.Frame(); // frame 4
	EXPECT_TRUE(rig.events.empty());
	rig.Frame(); // frame 5: the key is queued
	// The loop is run by hand, not through Frame(), so the queued key arrives while the count
	// stays at 5 and the dump for frame 6 is still to come.
	rig.platform.GetLoop().RunPending();
	ASSERT_EQ(rig.events.size(), 4u); // Alt down, P down, P up, Alt up
	// Either the plain code or the left one is accepted for Alt.
	EXPECT_TRUE(rig.events[0].key == VK_MENU || rig.events[0].key == VK_LMENU);
	EXPECT_EQ(rig.events[1].key, 'P');
	EXPECT_FALSE(std::filesystem::exists(rig.dir.Path() / "later.txt"));
	EXPECT_FALSE(rig.Frame()); // frame 6: the last dump ends the script
	EXPECT_EQ(rig.dir.Read("later.txt"), "frame 6\nscreen login\n");
	// Step() returns false both at the normal end and on a failure; the empty failure text tells
	// them apart.
	EXPECT_EQ(rig.player->Failure(), "");
}

// A host missing an answer is refused where it is built, not at the first dump.
static_assert(!std::is_default_constructible_v<ScriptPlayer::Host>);
// Four answers without the fifth, showWindow, must not compile into a host either.
static_assert(!std::is_constructible_v<ScriptPlayer::Host, std::function<std::string()>,
              std::function<std::uint32_t()>, std::function<bool()>, std::function<void()>>);

TEST(HeadlessScriptPlayer, AHostWithAnEmptyAnswerIsRefusedByName)
{
	const std::function<std::string()> state = [] { return std::string(); };
	const std::function<std::uint32_t()> frames = [] { return 0u; };
	const std::function<bool()> loading = [] { return false; };
	const std::function<void()> dumped = [] {};
	const std::function<bool(std::string_view)> show = [](std::string_view) { return true; };
	// The host is built inside the try block through a callback, because the constructor is what
	// throws. An empty result means nothing was thrown; an exception of another type would leave
	// the lambda and fail the test.
	const auto refusal = [](const std::function<ScriptPlayer::Host()> &build) -> std::string {
		try {
			build();
		} catch (const std::invalid_argument &e) {
			return e.what();
		}
		return "";
	};
	// One answer at a time is empty, so the message has a single name to report. A nullptr turns
	// into a std::function that holds nothing.
	EXPECT_EQ(refusal([&] { return ScriptPlayer::Host(nullptr, frames, loading, dumped, show); }),
	    "ScriptPlayer::Host: describeState is empty");
	EXPECT_EQ(refusal([&] { return ScriptPlayer::Host(state, nullptr, loading, dumped, show); }),
	    "ScriptPlayer::Host: framesRun is empty");
	EXPECT_EQ(refusal([&] { return ScriptPlayer::Host(state, frames, nullptr, dumped, show); }),
	    "ScriptPlayer::Host: loadingShown is empty");
	EXPECT_EQ(refusal([&] { return ScriptPlayer::Host(state, frames, loading, nullptr, show); }),
	    "ScriptPlayer::Host: dumped is empty");
	EXPECT_EQ(refusal([&] { return ScriptPlayer::Host(state, frames, loading, dumped, nullptr); }),
	    "ScriptPlayer::Host: showWindow is empty");
	// With the same five functions all in place nothing is thrown, which shows that each refusal
	// above came from the empty one.
	EXPECT_EQ(refusal([&] { return ScriptPlayer::Host(state, frames, loading, dumped, show); }), "");
}

// A built host cannot be emptied: its answers are not writable, and moving it keeps them.
static_assert(!std::is_copy_assignable_v<ScriptPlayer::Host> && !std::is_move_assignable_v<ScriptPlayer::Host>);

TEST(HeadlessScriptPlayer, AMovedFromHostStillAnswers)
{
	// Both hosts hold a callback that refers to this one counter, so a call through each of them
	// makes 2.
	int dumps = 0;
	ScriptPlayer::Host host([] { return std::string("screen login\n"); }, [] { return 3u; }, [] { return true; },
	    [&dumps] { ++dumps; }, [](std::string_view name) { return name == "Form"; });
	ScriptPlayer::Host taken = std::move(host);
	for (const ScriptPlayer::Host *h : { &host, &taken }) { // NOLINT(bugprone-use-after-move): the point of the test
		EXPECT_EQ(h->DescribeState(), "screen login\n");
		EXPECT_EQ(h->FramesRun(), 3u);
		EXPECT_TRUE(h->LoadingShown());
		h->Dumped();
		EXPECT_TRUE(h->ShowWindow("Form"));
	}
	EXPECT_EQ(dumps, 2);
}

// "show" hands the window's name to the client; a name the client has no window of ends
// the run with the line that named it.
TEST(HeadlessScriptPlayer, AShowStepNamesTheWindowToTheClient)
{
	PlayerRig rig("0 wait screen login\n+1 show Jarvo_ArmyForm\n+1 show NoSuchForm\n+1 dump after\n");
	rig.state = "screen login\n";
	// The loop is bounded, so a player that reports no failure fails the checks below instead of
	// running on.
	for (int frame = 0; frame < 4 && rig.player->Failure().empty(); ++frame)
		rig.Frame();
	EXPECT_EQ(rig.shown, (std::vector<std::string> { "Jarvo_ArmyForm", "NoSuchForm" }));
	EXPECT_EQ(rig.player->Failure(), "line 3: no window NoSuchForm");
	const ScriptParse bare = ParseHeadlessScript("0 show\n");
	EXPECT_NE(bare.error.find("show needs a window name"), std::string::npos) << bare.error;
}

// The loader ends on its own thread: a state it shows before the first frame is not taken
// until that frame, so a wait ends at the same frame however the two threads met.
TEST(HeadlessScriptPlayer, FrameStepsWaitForTheFirstFrame)
{
	PlayerRig rig("0 wait screen login\n+0 dump first\n");
	rig.state = "screen login\n";
	// The text already matches, but the frame count is 0: the wait must not end yet, or "+0" would
	// write its dump before any frame.
	EXPECT_TRUE(rig.player->Step());
	EXPECT_FALSE(std::filesystem::exists(rig.dir.Path() / "first.txt"));
	// One Step() may play several steps: the wait ends in frame 1 and the dump, zero frames later,
	// follows in the same call and finishes the script.
	EXPECT_FALSE(rig.Frame());
	EXPECT_EQ(rig.dir.Read("first.txt"), "frame 1\nscreen login\n");
}

TEST(HeadlessScriptPlayer, TheChatWindowTakesAndLosesTheFocus)
{
	PlayerRig rig("1 chat-window focus\n2 chat-window blur\n3 quit\n");
	EXPECT_FALSE(rig.platform.Chat().IsActive());
	// Frames 1 and 2 play the two focus steps; the quit of frame 3 only keeps the script from
	// ending earlier.
	rig.Frame();
	EXPECT_TRUE(rig.platform.Chat().IsActive());
	rig.Frame();
	EXPECT_FALSE(rig.platform.Chat().IsActive());
}

// A pointer step ending in "chat" plays in the separate chat window, the others in the main one.
TEST(HeadlessScriptParse, PointerStepsNameTheirWindow)
{
	const ScriptParse parse = ParseHeadlessScript("1 click left 3 4 chat\n2 move 5 6\n3 wheel 1 7 8 chat\n");
	ASSERT_EQ(parse.error, "");
	ASSERT_EQ(parse.script.steps.size(), 3u);
	EXPECT_EQ(parse.script.steps[0].window, WindowId::Chat);
	EXPECT_EQ(parse.script.steps[0].at, (Point { 3, 4 }));
	EXPECT_EQ(parse.script.steps[1].window, WindowId::Main);
	EXPECT_EQ(parse.script.steps[2].window, WindowId::Chat);
}

TEST(HeadlessScriptPlayer, AWaitThatNeverEndsFailsWithADump)
{
	// The state stays on the loading screen, so the wait cannot end. The loop gives five frames
	// more than the limit; a player that still runs then fails the check on running.
	PlayerRig rig("0 wait screen game\n1 quit\n");
	bool running = true;
	for (std::uint32_t i = 0; running && i < ScriptPlayer::WaitFrames + 5; ++i)
		running = rig.Frame();
	EXPECT_FALSE(running);
	EXPECT_EQ(rig.player->Failure(), "line 1: waited 3000 frames for \"screen game\"");
	EXPECT_FALSE(rig.player->QuitAsked());
	EXPECT_TRUE(std::filesystem::exists(rig.dir.Path() / "wait-failed.txt"));
}

TEST(HeadlessScriptForms, StepsPlayTheUserOfEachFormInTurnAndRefuseAnotherForm)
{
	test::TempDir dir;
	std::vector<std::string> failures;
	const ScriptParse parse = ParseHeadlessScript("form A type Name bob\nform A dump a\nform A click OK\n"
	                                              "form B click OK\n");
	ASSERT_EQ(parse.error, "");
	// The steps are queued before any form is shown, as ShowModal() plays them while it runs.
	// Failures come back through the callback and not as a return value.
	QueueFormSteps(parse.script.forms, dir.Path(), [&](const std::string &why) { failures.push_back(why); });

	DesktopForm a("A", "First");
	a.Add<FormEdit>("Name");
	// The scripted click reaches this handler, and the result it sets is what ends ShowModal().
	a.Add<FormButton>("OK").OnClick = [&a](FormControl &) { a.SetResult(ModalResult::Ok); };
	EXPECT_EQ(a.ShowModal(), ModalResult::Ok);
	EXPECT_EQ(a.Find<FormEdit>("Name")->Text(), "bob");
	// The dump stands between the typing and the click, so it holds the typed text.
	const std::string dump = dir.Read("a.txt");
	EXPECT_NE(dump.find("form A \"First\""), std::string::npos) << dump;
	EXPECT_NE(dump.find("edit Name \"\" text \"bob\" visible"), std::string::npos) << dump;

	// The next queued step is for form B, so showing C is refused: ShowModal() comes back with
	// Cancel and the failure is reported once, with the line of the step left over.
	DesktopForm c("C");
	EXPECT_EQ(c.ShowModal(), ModalResult::Cancel);
	ASSERT_EQ(failures.size(), 1u);
	EXPECT_EQ(failures[0], "line 4: expected form B, shown C");
	// The queue belongs to no object of this test, so it is emptied here to keep leftover steps
	// away from forms shown by later tests.
	ClearHeadlessModalScripts();
}

TEST(HeadlessScriptForms, TimedStepsPlayOnAShownModelessFormAndFailOnAHiddenOne)
{
	DesktopForm panel("Panel");
	int clicks = 0;
	panel.Add<FormButton>("Go").OnClick = [&](FormControl &) { ++clicks; };
	FormUpDown &bar = panel.Add<FormUpDown>("Bar");
	bar.SetRange(0, 3);
	panel.Add<FormEdit>("Map");
	// The first six lines all play in frame 1, in their written order. The bar goes up twice and
	// down once, so it ends at 1 within its range of 0 to 3.
	PlayerRig rig("1 form Panel type Map 10002\n+0 form Panel up Bar\n+0 form Panel up Bar\n"
	              "+0 form Panel down Bar\n+0 form Panel click Go\n+0 form Panel dump panel\n"
	              "+1 form Panel click Go\n");
	panel.Show();
	EXPECT_TRUE(rig.Frame());
	EXPECT_EQ(panel.Find<FormEdit>("Map")->Text(), "10002");
	EXPECT_EQ(bar.Position(), 1);
	EXPECT_EQ(clicks, 1);
	EXPECT_NE(rig.dir.Read("panel.txt").find("updown Bar \"\" at 1 of 0..3 visible"), std::string::npos);
	panel.Hide();
	EXPECT_FALSE(rig.Frame());
	EXPECT_EQ(rig.player->Failure(), "line 7: form Panel is not shown");
	EXPECT_EQ(clicks, 1);
}

// A grid is clicked at a cell and a tab sheet's click picks its page; the dump shows the
// active page and the grid's rows that hold text.
TEST(HeadlessScriptForms, GridCellsAndTabsAreClickedAndDumped)
{
	// The grid sits on the second sheet while the first is the active one, so it is out of reach
	// until "click Second" turns the page.
	DesktopForm window("Window");
	FormPageControl &pages = window.Add<FormPageControl>("Pages");
	window.Add<FormTabSheet>("First", &pages);
	FormTabSheet &second = window.Add<FormTabSheet>("Second", &pages);
	FormStringGrid &grid = window.Add<FormStringGrid>("Grid", &second);
	grid.SetColCount(2);
	grid.SetRowCount(3);
	grid.SetFixed(0, 0);
	grid.SetCell(0, 2, "a");
	int clicks = 0;
	grid.OnClick = [&](FormControl &) { ++clicks; };
	// All five steps play in one frame. The first click finds the grid's page hidden and counts
	// nothing, without ending the run; the third, after the page change, counts one and selects
	// row 2. The last gives a column but no row, which is refused and ends the script.
	PlayerRig rig("1 form Window click Grid 0 2\n+0 form Window click Second\n+0 form Window click Grid 0 2\n"
	              "+0 form Window dump window\n+0 form Window click Grid 0\n");
	window.Show();
	EXPECT_FALSE(rig.Frame());
	EXPECT_EQ(clicks, 1); // not before its page is picked
	EXPECT_EQ(grid.Row(), 2);
	const std::string dump = rig.dir.Read("window.txt");
	// Pages are numbered from 0, so page 1 is the second sheet.
	EXPECT_NE(dump.find("pages Pages \"\" page 1 visible"), std::string::npos) << dump;
	// Of three rows only row 2 holds text, so it is the one printed, with its empty second cell as
	// "".
	EXPECT_NE(dump.find("grid Grid \"\" rows 3 visible\n        row 2: \"a\" \"\"\n"), std::string::npos) << dump;
	EXPECT_EQ(rig.player->Failure(), "line 5: Grid needs a column and a row");
}

} // namespace
} // namespace orvel::platform
