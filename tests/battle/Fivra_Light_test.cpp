// Battle effects: the start delay, the frame playing modes, the picture names and the way
// each kind of picture is drawn, the path modes, and the spray's children.
#include <gtest/gtest.h>

#include "PresentFakes.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/Fivra_Light.h"

namespace orvel {
namespace {

// The clock and the scope are declared before the light, so they stand ready when it is built and
// outlive it. Tests drive the light by moving the clock themselves.
struct LightRun {
	test::PresentClock clock;
	test::PresentScope scope;
	Fivra_TLight light;
	explicit LightRun(std::string base = "S900")
	{
		light.PicBaseName = std::move(base);
		// Registers frames 1 to 6 under the name the light asks for: base, a zero, then the frame
		// digit, so S900 gives S90001 to S90006.
		for (int f = 1; f <= 6; ++f)
			scope.pics.Add(light.PicBaseName + "0" + std::to_string(f), 20, 10);
	}
	// Updates every frame time; the frame each update ends on.
	std::vector<int> Frames(int updates, std::int32_t frameTime)
	{
		std::vector<int> out;
		// The loop stops once the light has ended, so the list can be shorter than the number of
		// updates. The update that ends it is still recorded, as -1.
		for (int i = 0; i < updates && light.State != 2; ++i) {
			clock.Advance(static_cast<std::uint32_t>(frameTime));
			light.Update(1);
			out.push_back(light.State == 2 ? -1 : light.CurFrame);
		}
		return out;
	}
};

TEST(BattleLight, PlayModesStepTheirFrames)
{
	struct Case {
		const char *name;
		std::uint8_t mode, first, last, end;
		std::int32_t loops;
		std::vector<int> frames; // -1 once ended
	};
	// A pass is counted when its last frame has had its time: "loop twice" over frames 1 to 2
	// shows 1, 2, 1, 2 and ends on the next step. With one frame each 50 ms step is a pass, so
	// three loops show it twice more or less at rest and end on the second step. A loop count of 0
	// goes on without end. The backwards loop passes through frame 0 before it returns to 3.
	const std::vector<Case> cases = {
		{ "loop", 1, 1, 3, 0, 0, { 1, 2, 3, 1, 2, 3, 1 } },
		{ "loop twice", 1, 1, 2, 0, 2, { 1, 2, 1, 2, -1 } },
		{ "one frame for ever", 1, 2, 2, 0, 0, { 2, 2, 2, 2, 2 } },
		{ "one frame, three loops", 1, 2, 2, 0, 3, { 2, 2, -1 } },
		{ "backwards loop", 1, 3, 1, 0, 0, { 3, 2, 1, 0, 3 } },
		{ "hold", 2, 1, 2, 4, 0, { 1, 2, 3, 3, 3, 3 } }, // back to the last frame, one step on
		{ "once", 3, 1, 3, 3, 0, { 1, 2, 3, -1 } },
		{ "once, end frame above the last", 3, 1, 2, 5, 0, { 1, 2, -1 } },
		{ "jump", 4, 6, 6, 2, 0, { 6, 2, 2 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		LightRun run;
		run.light.LoopCount = c.loops;
		// The arguments used in these tests are, in order, the end, first and last frame, the
		// start point, then from the ninth on the speed, the frame time, the play mode, the path
		// mode and the delay.
		run.light.Setup(c.end, c.first, c.last, 0, 0, 0, 0, 1, 0, 50, c.mode, 0, 0, 0);
		run.light.Update(1); // starts: delay 0 is a time of 0 ms
		std::vector<int> frames { run.light.State == 2 ? -1 : run.light.CurFrame };
		// The start frame is already in the list, so one update fewer is run. A light that ends
		// too early leaves a shorter list, which fails the comparison.
		for (int f : run.Frames(static_cast<int>(c.frames.size()) - 1, 50))
			frames.push_back(f);
		EXPECT_EQ(frames, c.frames);
	}
}

TEST(BattleLight, DelayIsAFrameUpTo100AndMillisecondsAbove)
{
	// Delay 100 starts at frame 100. Delay 101 is still waiting there, with 100 ms gone, and
	// starts 1 ms later although the frame passed in is 0.
	for (const std::int32_t delay : { 100, 101 }) {
		LightRun run;
		run.light.Setup(1, 1, 1, 0, 0, 0, 0, 1, 0, 50, 1, 0, delay, 0);
		run.light.Update(99);
		EXPECT_EQ(run.light.State, 0) << delay;
		run.clock.Advance(100);
		run.light.Update(100);
		EXPECT_EQ(run.light.State, delay == 100 ? 1 : 0) << delay;
		run.clock.Advance(1);
		run.light.Update(0);
		EXPECT_EQ(run.light.State, 1) << delay;
	}
}

TEST(BattleLight, PictureKindsAndHowTheyAreDrawn)
{
	struct Case {
		const char *base;
		PresentPics::Kind kind;
		std::uint16_t topLeft;
		std::uint16_t scale;
		const char *draw;
		bool bigEffect;
	};
	// The 20 by 10 picture at (100, 200) is drawn from 100 - 10 = 90 and 200 - 5 = 195, and a
	// scale of 150 does not shift that corner. Scale 0 is drawn as 100 %. A bitmap with a non-zero
	// top left pixel is added to the screen; one with 0 there is drawn keyed. The JPEG is the kind
	// that raises the field's big effect flag.
	const Case cases[] = {
		{ "S900", PresentPics::Kind::Bitmap, 0x1234, 0, "add S90001 90,195 100% level 30", false },
		{ "S900", PresentPics::Kind::Bitmap, 0, 150, "keyed S90001 90,195 150%", false },
		{ "AJ7", PresentPics::Kind::Jpeg, 0, 0, "jpeg AJ701 90,195 100%", true },
		{ "aaaaaS10006", PresentPics::Kind::Tga, 0, 0, "tga aaaaaS1000601 90,195", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.base);
		test::PresentClock clock;
		test::PresentScope scope;
		scope.pics.Add(std::string(c.base) + "01", 20, 10, c.kind, false, c.topLeft);
		Fivra_TLight light;
		light.PicBaseName = c.base;
		light.Scale = c.scale;
		light.Path[1] = { 100, 200 };
		light.PathCount = 1;
		light.Setup(1, 1, 1, 100, 200, 0, 0, 1, 0, 50, 1, 0, 0, 0);
		light.Update(1);
		light.Draw();
		ASSERT_EQ(scope.pics.draws.size(), 1u);
		EXPECT_EQ(scope.pics.draws[0], c.draw);
		EXPECT_EQ(scope.field.bigEffect, c.bigEffect);
		// Loaded once from the archives and listed once for the end of the battle.
		EXPECT_EQ(scope.pics.loads.size(), 1u);
		// The name list is shared and not emptied between the cases. S900 comes twice, each time
		// with a fresh scope, so a count of 1 also shows that a name already listed is not added
		// again.
		EXPECT_EQ(std::count(BattlePictureNames().Effects.begin(), BattlePictureNames().Effects.end(),
		              std::string(c.base) + "01"),
		    1);
	}
	BattlePictureNames().Effects.clear();
}

TEST(BattleLight, DrawnCentredWithTheFieldOffsetAndScroll)
{
	LightRun run;
	run.scope.field.offset = { 5, 6 };
	run.scope.field.scroll = { 10, 20 };
	run.light.Path[1] = { 300, 300 };
	run.light.PathCount = 1;
	run.light.Offset = { 1, 2 };
	run.light.Setup(1, 1, 1, 300, 300, 0, 0, 1, 0, 50, 1, 0, 0, 0);
	run.light.Update(1);
	run.light.Draw();
	// On y the same sum is 300 + 2 + 6 - 20 - 5 = 283, the last 5 being half the picture's height.
	EXPECT_EQ(run.scope.pics.draws.back(), "keyed S90001 286,283 100%"); // 300 + 1 + 5 - 10 - 10
	// A screen-fixed light drops both the field's offset and its scroll but keeps its own offset:
	// 300 + 1 - 10 = 291 and 300 + 2 - 5 = 297.
	run.light.ScreenFixed = 1;
	run.light.Draw();
	EXPECT_EQ(run.scope.pics.draws.back(), "keyed S90001 291,297 100%");
}

TEST(BattleLight, PathModes)
{
	// Mode 1 with one waypoint stands at it.
	{
		LightRun run;
		run.light.Path[1] = { 40, 40 };
		run.light.PathCount = 1;
		run.light.Setup(1, 1, 1, 0, 0, 0, 0, 1, 1.0, 50, 1, 1, 0, 0);
		run.light.Update(1);
		run.clock.Advance(100);
		run.light.Update(1);
		// Setup was given (0, 0), yet the single waypoint decides where the light stands.
		EXPECT_EQ(run.light.Pos, (MotionPoint { 40, 40 }));
		EXPECT_EQ(run.light.State, 1);
	}
	// Mode 1 glides, then stays at the last point still animating.
	{
		LightRun run;
		run.light.Path[1] = { 0, 0 };
		run.light.Path[2] = { 100, 0 };
		run.light.PathCount = 2;
		run.light.Setup(1, 1, 2, 0, 0, 0, 0, 1, 1.0, 50, 1, 1, 0, 0);
		run.light.Update(1);
		run.clock.Advance(60);
		run.light.Update(1);
		EXPECT_EQ(run.light.Pos, (MotionPoint { 60, 0 }));
		run.clock.Advance(60);
		run.light.Update(1);
		// At 1 pixel a millisecond 120 ms would reach x = 120; the glide is cut at the last
		// waypoint. The path mode then falls back to 0, which lets the light go on animating in
		// place.
		EXPECT_EQ(run.light.Pos, (MotionPoint { 100, 0 }));
		EXPECT_EQ(run.light.DrawMode, 0);
		EXPECT_EQ(run.light.State, 1);
	}
	// Mode 2 with two equal waypoints ends at once.
	{
		// The name needs 1 or 5 as its second character here. Without it mode 2 would leave the
		// light standing, as with S700 below, and the equal waypoints would not end it.
		LightRun run("S5AB");
		run.light.Path[1] = run.light.Path[2] = { 10, 10 };
		run.light.PathCount = 2;
		run.light.Setup(1, 1, 1, 10, 10, 0, 0, 1, 1.0, 50, 1, 2, 0, 0);
		run.light.Update(1);
		EXPECT_EQ(run.light.State, 2);
	}
	// Mode 2 moves only effects whose name's second character is 1 or 5.
	{
		LightRun run("S700");
		run.light.Path[1] = { 0, 0 };
		run.light.Path[2] = { 100, 0 };
		run.light.PathCount = 2;
		run.light.Setup(1, 1, 1, 0, 0, 0, 0, 1, 1.0, 50, 1, 2, 0, 0);
		run.light.Update(1);
		run.clock.Advance(60);
		run.light.Update(1);
		EXPECT_EQ(run.light.Pos, (MotionPoint { 0, 0 }));
		EXPECT_EQ(run.light.State, 1);
	}
	// Mode 2 on its arc: lifted half-way, ended at the last point.
	{
		LightRun run("S100");
		run.light.ArcScale = 1.0f;
		run.light.Path[1] = { 0, 0 };
		run.light.Path[2] = { 100, 0 };
		run.light.PathCount = 2;
		run.light.Setup(1, 1, 1, 0, 0, 0, 0, 1, 1.0, 50, 1, 2, 0, 0);
		run.light.Update(1);
		run.clock.Advance(50);
		run.light.Update(1);
		// After 50 of 100 pixels the lift is at its peak, 83 for a distance of 100 at arc scale 1.
		EXPECT_EQ(run.light.ArcHeight, 83);
		run.clock.Advance(50);
		run.light.Update(1);
		EXPECT_EQ(run.light.State, 2);
	}
}

TEST(BattleLight, ModeThreeAimsAtTheTargetFighter)
{
	LightRun run;
	run.scope.field.fighters[7] = { 400, 300 };
	run.light.TargetSlot = 7;
	run.light.Path[1] = { 100, 300 };
	run.light.PathCount = 1;
	run.light.Setup(1, 1, 1, 100, 300, 0, 0, 1, 1.0, 50, 1, 3, 0, 0);
	run.light.Update(1);
	EXPECT_EQ(run.light.PathCount, 2);
	// The path was given one waypoint; the second is added from the target fighter's place, 50
	// pixels above it: 300 - 50 = 250.
	EXPECT_EQ(run.light.Path[2], (MotionPoint { 400, 250 }));
}

TEST(BattleLight, SprayChildrenFlyOnCurves)
{
	LightRun run("S900");
	run.light.ChildCount = 3;
	run.light.TargetSpread = 10;
	run.light.Path[1] = { 0, 0 };
	run.light.Path[2] = { 200, 0 };
	run.light.PathCount = 2;
	run.light.Setup(1, 1, 1, 0, 0, 0, 0, 1, 1.0, 50, 1, 6, 0, 0);
	// Children are numbered from 1, so three of them need four entries.
	ASSERT_EQ(run.light.Children.size(), 4u);
	const Fivra_TLight &child = *run.light.Children[1];
	EXPECT_EQ(child.PathCount, 20);
	EXPECT_EQ(child.DrawMode, 6);
	// The curve's end is scattered around the spray's last waypoint by at most the target spread,
	// so x lies between 190 and 210.
	EXPECT_LE(std::abs(child.Path[20].x - 200), 10);
	run.light.Update(1);
	EXPECT_EQ(run.light.Children[2]->State, 1);
}

// A spray child whose start frame comes does not start then: it waits 101 ms more, plus a
// random part below the spray's range.
TEST(BattleLight, ASprayChildDueOnItsFrameWaitsItsRandomDelay)
{
	const struct {
		std::int32_t range;
	} cases[] = { { 0 }, { 40 } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.range);
		LightRun run("S900");
		run.light.ChildCount = 2;
		run.light.RandomDelayRange = c.range;
		run.light.Path[1] = { 0, 0 };
		run.light.Path[2] = { 200, 0 };
		run.light.PathCount = 2;
		run.light.Setup(1, 1, 1, 0, 0, 0, 0, 1, 1.0, 50, 1, 5, 5, 0); // all wait for frame 5
		run.light.Update(4);
		EXPECT_EQ(run.light.State, 0);
		run.light.Update(5);
		ASSERT_EQ(run.light.State, 1);
		for (std::size_t k = 1; k <= 2; ++k) {
			const Fivra_TLight &child = *run.light.Children[k];
			EXPECT_EQ(child.State, 0);
			EXPECT_GE(child.Delay, 101);
			// With range 0 the delay is exactly 101; with range 40 it lies between 101 and 140.
			// Starting at 101 keeps the value above 100, where it is read as milliseconds and not
			// as a frame number.
			EXPECT_LT(child.Delay, 101 + std::max(c.range, 1));
		}
		// The delays are random, so the test takes the longer one. After 100 ms not even the
		// shortest possible delay is over; the remaining time, 30 ms for a delay of 130, brings
		// both children to their start.
		const std::int32_t longest = std::max(run.light.Children[1]->Delay, run.light.Children[2]->Delay);
		run.clock.Advance(100);
		run.light.Update(6);
		EXPECT_EQ(run.light.Children[1]->State, 0);
		run.clock.Advance(static_cast<std::uint32_t>(longest - 100));
		run.light.Update(7);
		EXPECT_EQ(run.light.Children[1]->State, 1);
		EXPECT_EQ(run.light.Children[2]->State, 1);
	}
}

// An effect the camera follows moves through the camera's follower: the view keeps it in
// the middle and the far layer's parallax moves half as far.
TEST(BattleLight, AFollowedEffectMovesTheParallax)
{
	LightRun run;
	run.scope.field.follows = true;
	Fivra_TBattleGround &ground = EnterBattleGround();
	ground.LayerWidth[1] = 4000;
	ground.LayerHeight[1] = 2000;
	// The layer's size is set before the view is reset, and the start point is then read from the
	// view, so the effect begins in its middle.
	ground.ResetView();
	const std::int32_t startX = ground.ViewX + ground.ViewWidth / 2, y = ground.ViewY + 100;
	run.light.FollowCamera = 1;
	run.light.OwnerSlot = 1;
	run.light.Path[1] = { startX, y };
	run.light.Path[2] = { startX + 600, y };
	run.light.PathCount = 2;
	run.light.Setup(1, 1, 1, startX, y, 0, 0, 1, 1.0, 50, 1, 1, 0, 0);
	run.light.Update(1);
	run.clock.Advance(60);
	run.light.Update(1);
	EXPECT_EQ(run.light.Pos.x, startX + 60);
	EXPECT_EQ(ground.ViewX, startX + 60 - ground.ViewWidth / 2);
	// The effect moved 60 pixels, so the parallax moves 30 from the 1664 it had at rest.
	EXPECT_EQ(ground.ParallaxX, 1664 + 30);
	EXPECT_EQ(run.light.FollowX, 0);
	// The battle ground is shared, so it is freed here and does not stay behind for later tests.
	FreeBattleGround();
}

TEST(BattleLight, CloseUpPlacesTheCharacterByTheFieldsLayout)
{
	struct Case {
		const char *name;
		std::uint8_t layout, side;
		MotionPoint at;
		std::uint8_t facing;
		bool backdrop;
	};
	// The height added to the given point depends on the layout: 128 for layout 3, 270 for layout
	// 5, 234 otherwise. In layout 3 the side picks the facing. The backdrop lies 148 left of and
	// 185 above the placed character: 100 - 148 = -48 and 328 - 185 = 143.
	const Case cases[] = {
		{ "layout 3, side 1", 3, 1, { 100, 328 }, 2, true },
		{ "layout 3, side 2", 3, 2, { 100, 328 }, 3, true },
		{ "layout 5", 5, 2, { 100, 470 }, 4, false },
		{ "other layouts", 0, 2, { 100, 434 }, 1, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		const CloseUpPlacement p = PlaceCloseUp({ 100, 200 }, c.layout, c.side);
		EXPECT_EQ(p.at, c.at);
		EXPECT_EQ(p.facing, c.facing);
		EXPECT_EQ(p.backdrop, c.backdrop);
		if (c.backdrop) {
			EXPECT_EQ(p.backdropAt, (MotionPoint { -48, 143 }));
		}
	}
}

TEST(BattleLight, CloseUpReplacesThePictureAndKeepsItsFirstSide)
{
	LightRun run;
	run.scope.pics.Add("CloseBack_1", 300, 200);
	run.scope.pics.Add("CloseBack_Featured_2", 300, 200);
	test::FakeField &field = run.scope.field;
	field.closeUpLayout = 3;
	field.backdrops = { 6, -1, -1, 7 }; // side 1 plain, side 2 featured
	// The featured number equals the shown slot 4, which selects the featured backdrop.
	field.featured = 4;
	field.closeUps[4] = { 2, 1, 0, nullptr };
	run.light.ShowCharacter = 4;
	run.light.Setup(3, 1, 3, 0, 0, 0, 0, 1, 0, 50, 1, 0, 0, 0);
	run.light.Update(1);
	run.light.Draw();
	// No frame picture: the featured side-2 backdrop 185 above and 148 left of the character.
	ASSERT_EQ(run.scope.pics.draws.size(), 1u);
	const MotionPoint box = run.light.DrawPos;
	EXPECT_EQ(run.scope.pics.draws[0],
	    "keyed CloseBack_Featured_2 " + std::to_string(box.x - 148) + "," + std::to_string(box.y + 128 - 185));
	EXPECT_TRUE(field.bigEffect);
	EXPECT_EQ(run.light.Side, 2);
	// The side stays as first seen; a slot without a fighter draws nothing.
	field.closeUps[4].side = 1;
	// The fighter's side is now 1, but the light kept side 2 from its first draw, so the same
	// backdrop appears at the same place.
	run.light.Draw();
	EXPECT_EQ(run.scope.pics.draws.back(), run.scope.pics.draws[0]);
	run.light.ShowCharacter = 9;
	run.light.Draw();
	EXPECT_EQ(run.scope.pics.draws.size(), 2u);
}

TEST(BattleLight, EffectPicturesLoadedInABattleLeaveTheCacheAtItsEnd)
{
	BattlePictureNames().Effects.clear();
	LightRun run("S77");
	// This is a second entry for a name the fixture has already registered, added last and marked
	// as cached; the end of the test looks it up as the last of the archive.
	run.scope.pics.Add("S7701", 20, 10, PresentPics::Kind::Bitmap, true); // cached before
	run.light.Setup(2, 1, 2, 0, 0, 0, 0, 1, 0, 50, 1, 0, 0, 0);
	run.light.CurFrame = 2;
	run.light.LoadFramePic();
	// The second call finds the picture loaded by the first and must not list it again.
	run.light.LoadFramePic();
	EXPECT_EQ(BattlePictureNames().Effects, std::vector<std::string>({ "S7702" })) << "loaded here, listed once";
	EnterBattleGround();
	// Freeing the ground is what empties the list and drops the listed pictures from the cache.
	FreeBattleGround();
	EXPECT_TRUE(BattlePictureNames().Effects.empty());
	EXPECT_FALSE(
	    run.scope.pics
	        .archive[static_cast<std::size_t>(run.scope.pics.IndexOf("S7702", PresentPics::Kind::Bitmap, false))]
	        .cached);
	EXPECT_TRUE(run.scope.pics.archive.back().cached) << "a picture found in the cache is not the battle's";
}

} // namespace
} // namespace orvel
