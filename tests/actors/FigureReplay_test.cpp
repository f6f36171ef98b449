// A player standing on the map, drawn through the frame journal: the frames that take its
// last draws instead of drawing it must show what drawing it would, for the values its
// record leaves out and for the frame after its animation stepped. Another player, and the
// local one.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/FigureReplay.h"
#include "actors/Kestu_Player.h"
#include "gfx/FrameJournal.h"
#include "support/JournaledBuffer.h"
#include "world/FrameClock.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel::test {
namespace {

constexpr std::int32_t kSize = 200;

class ReplayWorld : public RecordingWorld {
public:
	SurfaceView BackBuffer() override { return { bits, kSize, kSize, kSize * 2 }; }
	std::int32_t RandomBelow(std::int32_t) const override { return 0; }
	void DrawSprite(SpriteBlit &blit) override
	{
		++sprites;
		if (duringSprite) duringSprite();
		RecordingWorld::DrawSprite(blit);
	}
	std::uint16_t *bits = nullptr;
	int sprites = 0;
	// Something more the figure's draw does, as a draw of another kind would.
	std::function<void()> duringSprite;
};

// A standing figure whose two frames are of two colours, so a frame drawn at the wrong step
// shows.
FixtureAction TwoFrameFigure()
{
	FixtureAction action;
	action.Palette.Set(20, 200, 64, 40);
	action.Palette.Set(21, 40, 200, 64);
	for (std::uint8_t index : { 20, 21 }) {
		FixtureFrame frame = FixtureFrame::Solid(10, 30, index);
		frame.CanvasWidth = 100;
		frame.CanvasHeight = 100;
		frame.Left = 45;
		frame.Top = 20;
		for (auto &strip : action.Strips)
			strip.push_back(frame);
	}
	return action;
}

class FigureReplayTest : public ActorsTest {
protected:
	// Standing at one place on the screen, in the two-frame figure's pose.
	static void Stand(TBasePlayer &p)
	{
		p.BodyType = 3;
		p.FigureNo = 1;
		p.MapX = p.ScreenX = 100;
		p.MapY = p.ScreenY = 120;
		p.Motion = 12;
		p.Standing = 1;
		p.FrameClock = platform::Now();
		if (p.AppearLight) p.AppearLight->Active = 0; // long in view: the light it came with has run
	}
	void SetUp() override
	{
		ActorsTest::SetUp();
		world.bits = screen.data();
		SetActorWorld(&world);
		FrameClock = clock.TickCount();
		FixtureSpriteSet bodies;
		bodies.Actions.resize(2);
		bodies.Actions[1] = TwoFrameFigure();
		WriteSpriteFiles(dir, "004", bodies);
		MakeCatalogue();

		player->Id = 1;
		player->Kind = KindLocalPlayer;
		player->MoveMode = 1;
		other = &Players.Make(4);
		other->Id = 44;
		other->Kind = KindOtherPlayer;
		Stand(*other);
		HumManage->PlayerCount = 5;
		figure = other;
		buffer.Start();
		TheFrameJournal().SetChecking(false);
	}
	void TearDown() override
	{
		TheFrameJournal().SetChecking(false);
		TheFrameJournal().SetTarget(nullptr, 0);
		FrameClock = 0;
		ActorsTest::TearDown();
	}
	// One frame 30 ms after the last; true when the figure was taken, not drawn.
	bool Frame()
	{
		clock.Advance(30);
		FrameClock = clock.TickCount();
		const int sprites = world.sprites;
		buffer.Frame([this] { figure->DrawOnMap(); });
		return world.sprites == sprites;
	}
	// The figure drawn as it is now, outside the frame, onto a buffer of its own.
	std::vector<std::uint16_t> Drawn()
	{
		std::vector<std::uint16_t> drawn(screen.size(), 0);
		world.bits = drawn.data();
		figure->DrawOnMapNow();
		world.bits = screen.data();
		return drawn;
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	std::vector<std::uint16_t> screen = std::vector<std::uint16_t>(kSize * kSize, 0);
	ReplayWorld world;
	JournaledBuffer buffer { screen };
	TPlayers *other = nullptr;
	TBasePlayer *figure = nullptr; // the one the frames draw
};

// Each value the record leaves out is changed on a figure whose last draw would be taken:
// it is taken and shows what drawing it shows. The values the record holds, for contrast,
// draw it again.
TEST_F(FigureReplayTest, AValueLeftOutOfTheRecordChangesNoDraw)
{
	struct Case {
		const char *what;
		std::function<void(TPlayers &)> change;
		bool taken;
	};
	const Case cases[] = {
		{ "the walk's clock", [](TPlayers &p) { p.LastMoveTick += 500; }, true },
		{ "the route finder's grid", [](TPlayers &p) { p.PathGrid[10][20] = 7; }, true },
		{ "the place on the screen", [](TPlayers &p) { p.ScreenX += 3; }, false },
		{ "the look's colours", [](TPlayers &p) { p.PartColour2.fill(6); }, false },
		{ "the frame index", [](TPlayers &p) { p.FrameNo = 1; }, false },
		{ "the step's counter", [](TPlayers &p) { ++p.FrameTick2; }, false },
		// Held apart from the object's bytes: a look record and a text.
		{ "a look record's wear", [](TPlayers &p) { p.LookSlot[1]->Damage = 9; }, false },
		{ "a letter of a long guild name", [](TPlayers &p) { p.GuildName[20] = 'b'; }, false },
	};
	// Made before, so only what lies behind the pointers changes.
	other->LookSlot[1];
	other->GuildName.assign(40, 'a');
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		other->FrameClock = platform::Now(); // no step in these frames
		for (int i = 0; i < 4; ++i)
			Frame();
		ASSERT_TRUE(Frame());
		c.change(*other);
		EXPECT_EQ(Frame(), c.taken);
		EXPECT_EQ(buffer.screen, Drawn());
		other->ScreenX = 100;
		other->PartColour2 = {};
		other->FrameNo = 0;
		other->LookSlot[1]->Damage = 0;
		other->GuildName[20] = 'a';
	}
}

// The frame its animation steps in is drawn once: the next frame takes those draws, which
// are what drawing the stepped figure gives, and the frames after that draw it again only
// at the next step. With the journal checking, the frames that draw what would be taken
// find no difference.
TEST_F(FigureReplayTest, TheFrameAfterAStepTakesTheStepsDraws)
{
	for (int i = 0; i < 4; ++i)
		Frame();
	ASSERT_TRUE(Frame());
	for (const std::uint8_t stepped : { 1, 0, 1 }) {
		SCOPED_TRACE(static_cast<int>(stepped));
		clock.Advance(230);
		EXPECT_FALSE(Frame()); // due: drawn, stepped
		EXPECT_EQ(other->FrameNo, stepped);
		EXPECT_GT(
		    std::count_if(buffer.screen.begin(), buffer.screen.end(), [](std::uint16_t v) { return v != 0; }), 250);
		EXPECT_EQ(buffer.screen, Drawn());
		EXPECT_TRUE(Frame());
		EXPECT_EQ(buffer.screen, Drawn());
	}
	FrameJournal &journal = TheFrameJournal();
	journal.SetChecking(true);
	const int faults = journal.Faults();
	for (int step = 0; step < 4; ++step) {
		clock.Advance(230);
		for (int i = 0; i < 3; ++i)
			Frame();
	}
	EXPECT_EQ(journal.Faults(), faults);
}

// A figure out of the view asks no due test and stays due: it is drawn each frame, not
// kept. Back in the view it is drawn where it stands, then taken between its steps.
TEST_F(FigureReplayTest, AFigureBackInTheViewIsDrawnThere)
{
	other->ScreenX = -500;
	for (int i = 0; i < 12; ++i)
		Frame();
	other->ScreenX = 100;
	EXPECT_FALSE(Frame()); // drawn where it stands, and stepped: it was due
	EXPECT_EQ(buffer.screen, Drawn());
	for (int i = 0; i < 3; ++i)
		Frame();
	EXPECT_TRUE(Frame());
	EXPECT_EQ(buffer.screen, Drawn());
}

// A player just come into view draws its light over it each frame, so its draws are not
// taken until the light has shown its last frame.
TEST_F(FigureReplayTest, AFigureIsDrawnWhileItsAppearLightRuns)
{
	other->StartAppearLight();
	for (int i = 0; i < 5; ++i)
		EXPECT_FALSE(Frame()) << i;
	for (int i = 0; i < 200 && other->AppearLight->Active != 0; ++i)
		Frame();
	ASSERT_EQ(other->AppearLight->Active, 0);
	other->FrameClock = platform::Now(); // no step in these frames
	for (int i = 0; i < 4; ++i)
		Frame();
	EXPECT_TRUE(Frame());
	EXPECT_EQ(buffer.screen, Drawn());
}

// A step frame whose draw used the frame index otherwise than by the step (read it to
// choose a layer's order, changed it again) may draw other than the stepped figure does:
// the next frame draws it again.
TEST_F(FigureReplayTest, AStepFrameThatUsedTheFrameIndexIsNotTaken)
{
	for (int i = 0; i < 4; ++i)
		Frame();
	ASSERT_TRUE(Frame());
	world.duringSprite = [] { NoteFrameIndexUse(); };
	clock.Advance(230);
	EXPECT_FALSE(Frame());
	EXPECT_FALSE(Frame()); // drawn again: now it records, not stepping
	EXPECT_TRUE(Frame()); // the use is the same every frame; a draw not stepping may be taken
}

// The local player standing where the other one stood, which stays out of the frames.
class LocalFigureReplayTest : public FigureReplayTest {
protected:
	void SetUp() override
	{
		FigureReplayTest::SetUp();
		Stand(*player);
		player->LookSlot[1];
		player->GuildName.assign(40, 'a');
		figure = player.get();
	}
	// Four frames to settle; the last must be taken.
	void Settle()
	{
		player->FrameClock = platform::Now(); // no step in these frames
		for (int i = 0; i < 4; ++i)
			Frame();
		ASSERT_TRUE(Frame());
	}
};

// After each change the next frame draws the local figure again where its draw reads the
// value, and takes the last frame's draws where it does not; either way the screen shows
// what drawing it shows. Each change is undone before the next.
TEST_F(LocalFigureReplayTest, AChangeItsDrawReadsDrawsItAgain)
{
	struct Case {
		const char *what;
		std::function<void(TPlayer &, RecordingWorld &)> change, undo;
		bool taken;
	};
	const auto none = [](TPlayer &, RecordingWorld &) {};
	const Case cases[] = {
		{ "the walk's clock", [](TPlayer &p, RecordingWorld &) { p.LastMoveTick += 500; }, none, true },
		{ "the route finder's grid", [](TPlayer &p, RecordingWorld &) { p.PathGrid[10][20] = 7; },
		    [](TPlayer &p, RecordingWorld &) { p.PathGrid[10][20] = 0; }, true },
		// Its own light, finished: its draw shows nothing.
		{ "a finished light", [](TPlayer &p, RecordingWorld &) { p.PlayerLight->FrameCount = p.PlayerLight->CurrentFrame = 3; },
		    [](TPlayer &p, RecordingWorld &) { p.PlayerLight->Reset(); }, true },
		{ "the place on the screen", [](TPlayer &p, RecordingWorld &) { p.ScreenX += 3; },
		    [](TPlayer &p, RecordingWorld &) { p.ScreenX -= 3; }, false },
		{ "the look's colours", [](TPlayer &p, RecordingWorld &) { p.PartColour2.fill(6); },
		    [](TPlayer &p, RecordingWorld &) { p.PartColour2 = {}; }, false },
		{ "the frame index", [](TPlayer &p, RecordingWorld &) { p.FrameNo = 1; },
		    [](TPlayer &p, RecordingWorld &) { p.FrameNo = 0; }, false },
		{ "the step's counter", [](TPlayer &p, RecordingWorld &) { ++p.FrameTick2; }, none, false },
		{ "the own glow's switch", [](TPlayer &p, RecordingWorld &) { p.OwnGlowOff = 1; },
		    [](TPlayer &p, RecordingWorld &) { p.OwnGlowOff = 0; }, false },
		{ "a look record's wear", [](TPlayer &p, RecordingWorld &) { p.LookSlot[1]->Damage = 9; },
		    [](TPlayer &p, RecordingWorld &) { p.LookSlot[1]->Damage = 0; }, false },
		{ "a letter of a long guild name", [](TPlayer &p, RecordingWorld &) { p.GuildName[20] = 'b'; },
		    [](TPlayer &p, RecordingWorld &) { p.GuildName[20] = 'a'; }, false },
		{ "the pointer", [](TPlayer &, RecordingWorld &w) { w.pointerX = 105; },
		    [](TPlayer &, RecordingWorld &w) { w.pointerX = -10000; }, false },
		{ "the chosen target", [](TPlayer &, RecordingWorld &) { HumManage->Chosen.Active = 1; },
		    [](TPlayer &, RecordingWorld &) { HumManage->Chosen.Active = 0; }, false },
		// Its own light showing a frame is drawn with the figure.
		{ "a light showing", [](TPlayer &p, RecordingWorld &) { p.PlayerLight->Start("S10132U", 2, 0, 50); },
		    [](TPlayer &p, RecordingWorld &) { p.PlayerLight->Reset(); }, false },
		{ "a walk begun", [](TPlayer &p, RecordingWorld &) { p.WalkTargetX += 40, p.Standing = 0; },
		    [](TPlayer &p, RecordingWorld &) { p.WalkTargetX -= 40, p.Standing = 1; }, false },
		// Mounted, it is not quiet: what it rides is not kept.
		{ "mounted", [](TPlayer &p, RecordingWorld &) { p.Mounted = 1; },
		    [](TPlayer &p, RecordingWorld &) { p.Mounted = 0; }, false },
		{ "the view scrolled", [](TPlayer &, RecordingWorld &w) { w.viewLeft += 4; },
		    [](TPlayer &, RecordingWorld &w) { w.viewLeft -= 4; }, false },
		{ "a sky map", [](TPlayer &, RecordingWorld &w) { w.sky = true; },
		    [](TPlayer &, RecordingWorld &w) { w.sky = false; }, false },
		{ "the pointer over the figure",
		    [](TPlayer &p, RecordingWorld &w) { w.pointerX = p.ScreenX, w.pointerY = p.ScreenY - 20; },
		    [](TPlayer &, RecordingWorld &w) { w.pointerX = w.pointerY = -10000; }, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Settle();
		c.change(*player, world);
		EXPECT_EQ(Frame(), c.taken);
		EXPECT_EQ(buffer.screen, Drawn());
		c.undo(*player, world);
	}
}

// Standing, it is drawn once per animation step; with the journal checking, the frames that
// draw what would be taken find no difference.
TEST_F(LocalFigureReplayTest, StandingItIsDrawnOncePerStep)
{
	Settle();
	FrameJournal &journal = TheFrameJournal();
	journal.SetChecking(true);
	const int faults = journal.Faults();
	const std::uint64_t taken = LocalFigureDrawsTaken();
	for (int step = 0; step < 4; ++step) {
		clock.Advance(230);
		for (int i = 0; i < 4; ++i)
			Frame();
	}
	EXPECT_EQ(journal.Faults(), faults);
	EXPECT_GT(LocalFigureDrawsTaken(), taken);
	EXPECT_EQ(buffer.screen, Drawn());
}

} // namespace
} // namespace orvel::test
