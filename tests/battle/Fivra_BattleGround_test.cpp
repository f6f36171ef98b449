// The battle backdrop and camera: the view's glide, the camera script on the fake clock,
// the script filled from a record, the draw of each mode with its layers and grid, the
// music started once after a timer, and the layers and the map read on the loading thread.
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "PresentFakes.h"
#include "battle/Fivra_BattleGround.h"
#include "world/Kestu_Map.h"

namespace orvel {
namespace {

// A glide of zero length still takes a step: 100 ms at 1.0 would be 100 pixels, yet the view must
// stay on the origin and the glide must count as done.
TEST(BattleGround, GlideToItsOwnStartMovesNothing)
{
	test::PresentClock clock;
	Fivra_TBattleGround ground;
	ground.ResetView();
	ground.StartGlide(ground.ViewX, ground.ViewY, ground.ViewX, ground.ViewY);
	clock.Advance(100);
	ground.GlideStep(1.0);
	EXPECT_TRUE(ground.GlideDone());
	EXPECT_EQ(ground.ViewX, kGroundOriginX);
	EXPECT_EQ(ground.ViewY, kGroundOriginY);
}

TEST(BattleGround, GlideMovesTheViewAndItsParallax)
{
	test::PresentClock clock;
	Fivra_TBattleGround ground;
	ground.ResetView();
	ground.StartGlide(1664, 832, 1864, 882);
	clock.Advance(100);
	ground.GlideStep(1.5); // 150 on x, the parallax 100, y in proportion
	EXPECT_EQ(ground.ViewX, 1814);
	EXPECT_EQ(ground.ParallaxX, 1764);
	// The 0.0001 in the divisor decides the rounding: 50 / 200 x 150 is exactly 37.5 and would
	// give 38, while with it the step is just under 37.5 and the view stops at 832 + 37.
	EXPECT_EQ(ground.ViewY, 869); // 50 / (200 + 0.0001) x 150 rounds to 37
	EXPECT_EQ(ground.PrevViewX, 1664);
	clock.Advance(100);
	// Another 150 pixels from 1814 would reach 1964, so x stops on the target 1864. The parallax
	// gets no share of this cut step.
	ground.GlideStep(1.5); // past the target: clamped, the parallax kept
	EXPECT_EQ(ground.ViewX, 1864);
	EXPECT_EQ(ground.ParallaxX, 1764);
	EXPECT_TRUE(ground.GlideDone());
}

// GlideStep(0) takes its speed from the script, here ScriptSpeed[1]. The pending return replaces
// the target before the step is made, so the view goes left, 1764 - 50 x 1.0 = 1714, and not right
// towards 1964. The flag is cleared, so the retarget happens once.
TEST(BattleGround, SpeedZeroWithReturnToRestRetargetsFirst)
{
	test::PresentClock clock;
	Fivra_TBattleGround ground;
	ground.ResetView();
	ground.SetViewPos(1764, 832);
	ground.StartGlide(1764, 832, 1964, 832);
	ground.ScriptSpeed[1] = 1.0;
	ground.ReturnToRest = 1;
	clock.Advance(50);
	ground.GlideStep(0);
	EXPECT_EQ(ground.GlideToX, ground.RestX);
	EXPECT_EQ(ground.ViewX, 1714);
	EXPECT_EQ(ground.ReturnToRest, 0);
}

// The script's steps count from 1, and the argument of RunCameraScript is the caster's current
// frame. A step first glides to its target and then waits; ScriptStep moves on only when the wait
// is over.
TEST(BattleGround, CameraScriptGlidesAndWaitsStepByStep)
{
	test::PresentClock clock;
	Fivra_TBattleGround ground;
	ground.ResetView();
	ground.ResetScript();
	ground.ScriptCount = 2;
	ground.ScriptTargetX[1] = 1764;
	ground.ScriptTargetY[1] = 832;
	ground.ScriptSpeed[1] = 1.0;
	ground.ScriptWait[1] = 3; // frame 3 of the caster's motion
	ground.ScriptTargetX[2] = 1664;
	ground.ScriptTargetY[2] = 832;
	ground.ScriptSpeed[2] = 2.0;
	ground.ScriptWait[2] = 101; // milliseconds
	clock.Advance(60);
	ground.RunCameraScript(1);
	EXPECT_EQ(ground.ViewX, 1724);
	EXPECT_EQ(ground.ScriptMoving, 1);
	// Of the 100 pixels 40 are left, so this step of 60 is clamped to 1764, and the wait begins in
	// the same call.
	clock.Advance(60);
	ground.RunCameraScript(1);
	EXPECT_EQ(ground.ViewX, 1764);
	EXPECT_EQ(ground.ScriptWaiting, 1);
	// The clock stands still for this call and the next, so only the frame number can end the
	// wait.
	ground.RunCameraScript(2);
	EXPECT_EQ(ground.ScriptStep, 1); // waits for frame 3
	ground.RunCameraScript(3);
	EXPECT_EQ(ground.ScriptStep, 2);
	// 100 ms at 2.0 would be 200 pixels, but the target is 100 away: the view lands on 1664 and
	// the timed wait counts from here.
	clock.Advance(100);
	ground.RunCameraScript(3);
	EXPECT_EQ(ground.ViewX, 1664);
	clock.Advance(100);
	ground.RunCameraScript(3);
	EXPECT_EQ(ground.ScriptStep, 2); // 100 of 101 ms
	// The frame stays at 3 and only the clock moves, which shows that a wait of 101 is not
	// compared with the frame. ScriptStep then passes ScriptCount, and that ends the script.
	clock.Advance(1);
	ground.RunCameraScript(3);
	EXPECT_EQ(ground.ScriptStep, 3);
	ground.RunCameraScript(4); // past the count: nothing
	EXPECT_EQ(ground.ScriptStep, 3);
}

TEST(BattleGround, ScriptFromARecordMirrorsAndClamps)
{
	TSkillMotionRec rec;
	rec.CameraStepCount = 3;
	// Entry 0 is left unused because the steps are numbered from 1, so three steps need four
	// entries.
	rec.CameraSteps.resize(4);
	rec.CameraSteps[1] = { { 500, 100 }, 0.5, 5, 7 };
	rec.CameraSteps[2] = { { 10, 0 }, 0.5, 0, 0 };
	rec.CameraSteps[3] = { { 1000, 0 }, 0.5, 0, 0 };
	Fivra_TBattleGround ground;
	ground.ResetView();
	ground.FillScript(rec, false);
	EXPECT_EQ(ground.ScriptCount, 3);
	// The record's x is moved left by 18: 500 - 18 = 482. Step 2 gives 10 - 18 = -8 and is raised
	// to 0; step 3 gives 982 and is cut to 864.
	EXPECT_EQ(ground.ScriptTargetX[1], 482);
	EXPECT_EQ(ground.ScriptTargetY[1], 140);
	EXPECT_EQ(ground.ScriptWait[1], 5);
	EXPECT_EQ(ground.ScriptStepFlag[1], 7);
	EXPECT_EQ(ground.ScriptTargetX[2], 0); // below 1
	EXPECT_EQ(ground.ScriptTargetX[3], 864); // the view would pass 1664
	// The mirrored fill reflects the record's x about the current view, so the view has to be
	// placed before FillScript is called. The shift of 18 changes its sign as well.
	ground.SetViewPos(400, 0);
	ground.FillScript(rec, true);
	EXPECT_EQ(ground.ScriptTargetX[1], 318); // 2 x 400 - 500 + 18
}

// The field's offset is divided by the divisor, 30 / 2 = 15 and 10 / 2 = 5. For divisor 0 nothing
// is written, so a caller must give the output a value beforehand; the 7s here would show a write.
TEST(BattleGround, ScrollOffsetWithDivisorZeroLeavesItsOutput)
{
	test::PresentScope scope;
	scope.field.offset = { 30, 10 };
	Fivra_TBattleGround ground;
	ground.ResetView();
	MotionPoint out { 7, 7 };
	ground.GetScrollOffset(0, out);
	EXPECT_EQ(out, (MotionPoint { 7, 7 }));
	ground.GetScrollOffset(2, out);
	EXPECT_EQ(out, (MotionPoint { 15, 5 }));
}

class RecordingGroundMap final : public PresentGroundMap {
public:
	// Not owned: the log has to outlive the map. Setting the view and drawing go to the same list,
	// so a test can check their order as well.
	std::vector<std::string> *log;
	explicit RecordingGroundMap(std::vector<std::string> *to)
	    : log(to)
	{
	}
	void SetView(std::int32_t x, std::int32_t y) override
	{
		log->push_back("view " + std::to_string(x) + "," + std::to_string(y));
	}
	void Draw() override { log->push_back("map"); }
	TMap &Map() override { return map; }
	TMap map { "", nullptr, nullptr };
};

// The layers are drawn from the back, 3, then 2, then 1, and the expected lists depend on that
// order.
TEST(BattleGround, DrawModesPlaceTheirLayers)
{
	struct Case {
		std::uint8_t mode;
		bool layerFlag, edgeFlag;
		std::vector<std::string> draws;
	};
	// Mode 2 moves layer 1 against the scroll: x is 10 - (-40) = 50, while y stays 10 without the
	// scroll's y. The edge flag brings x back to 0. Mode 3 adds the field's offset to the layer
	// offset for the sky: 10 + 40 and 10 + 20 - 10. With the layer flag the sky and the ground
	// move by the whole offset 40,20 and the hills by half of it: -1664 + 20 and -832 + 10.
	const std::vector<Case> cases = {
		{ 0, false, false, { "jpeg Sky 0,0", "keyed Hills -1664,-832", "keyed Ground 0,0" } },
		{ 2, false, false, { "jpeg Sky 0,0", "keyed Hills -1664,-832", "keyed Ground 50,10" } },
		{ 2, false, true, { "jpeg Sky 0,0", "keyed Hills -1664,-832", "keyed Ground 0,10" } },
		{ 3, false, false, { "jpeg Sky 50,20", "keyed Hills -1664,-832", "keyed Ground 0,0" } },
		{ 0, true, false, { "jpeg Sky 40,20", "keyed Hills -1644,-822", "keyed Ground 40,20" } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(int(c.mode));
		test::PresentClock clock;
		test::PresentScope scope;
		scope.pics.Add("Ground", 2000, 600);
		scope.pics.Add("Hills", 2000, 300);
		scope.pics.Add("Sky", 800, 600, PresentPics::Kind::Jpeg);
		scope.field.scroll = { -40, -10 };
		scope.field.layerFlag = c.layerFlag;
		scope.field.edgeFlag = c.edgeFlag;
		scope.field.offset = { 40, 20 };
		Fivra_TBattleGround ground;
		ground.ResetView();
		ground.ResetView();
		ground.LoadLayer("Ground", 1);
		ground.LoadLayer("Hills", 2);
		ground.LoadLayer("Sky", 3);
		ground.Layer1Y = 10 * (c.mode == 2);
		ground.LayerOffsetX = 10;
		ground.LayerOffsetY = 10;
		ground.DrawMode = c.mode;
		ground.Draw();
		EXPECT_EQ(scope.pics.draws, c.draws);
	}
}

TEST(BattleGround, MapModeDrawsTheGroundMapAndTheGrid)
{
	test::PresentClock clock;
	test::PresentScope scope;
	scope.field.chip = 3;
	std::vector<std::string> log;
	// The ground owns the map but the map only points to the log, so the log is declared first and
	// goes last.
	Fivra_TBattleGround ground(std::make_unique<RecordingGroundMap>(&log));
	ground.ResetView();
	ground.SetViewPos(1700, 900);
	ground.DrawMode = 1;
	ground.Draw();
	// The map's view is counted from the ground's origin: 1700 - 1664 = 36 and 900 - 832 = 68. It
	// must be set before the map is drawn.
	EXPECT_EQ(log, std::vector<std::string>({ "view 36,68", "map" }));
	// 27 rows of 10 cells, the cells 100 apart and the rows 25 apart. Index 10 is therefore the
	// first cell of the second row, and the last cell lies at 9 x 100, 26 x 25.
	ASSERT_EQ(scope.field.chips.size(), 270u);
	EXPECT_EQ(scope.field.chips[10], "50,25"); // odd rows half a cell right
	EXPECT_EQ(scope.field.chips.back(), "900,650");
}

TEST(BattleGround, MusicStartsOnceAfterItsTimer)
{
	test::PresentClock clock;
	test::PresentScope scope;
	Fivra_TBattleGround &ground = EnterBattleGround();
	// Two draws may arm only one timer. The draw itself starts no music; that is left to the
	// timer's callback, which the test calls by hand.
	ground.Draw();
	ground.Draw();
	ASSERT_EQ(scope.timers.size(), 1u);
	EXPECT_EQ(scope.timers[0].first, 50u);
	EXPECT_TRUE(scope.sounds.music.empty()); // nothing waits inside the frame
	scope.timers[0].second();
	EXPECT_EQ(scope.sounds.music, std::vector<std::string>({ "BGM0100.mp3" }));
	FreeBattleGround();
	EXPECT_EQ(Fivra_BattleGround, nullptr);
	EnterBattleGround().Draw(); // the next battle's ground starts its music again
	EXPECT_EQ(scope.timers.size(), 2u);
	FreeBattleGround();
}

// The slot first holds a real picture, so the failed load is seen to clear the loaded flag, the
// width and the rectangle instead of keeping the old layer's values.
TEST(BattleGround, AMissingLayerLeavesItEmpty)
{
	test::PresentScope scope;
	scope.pics.Add("Old", 100, 100);
	Fivra_TBattleGround ground;
	ground.ResetView();
	ground.LoadLayer("Old", 1);
	EXPECT_EQ(ground.LayerLoaded[1], 1);
	scope.pics.archive[0].cached = false;
	ground.LoadLayer("Missing", 1);
	EXPECT_EQ(ground.LayerLoaded[1], 0);
	EXPECT_EQ(ground.LayerWidth[1], 0);
	EXPECT_EQ(ground.Layer1Rect, (TRect { 0, 0, 0, 0 }));
}

// The backdrop's pictures load with the scene map's colour key, and the tiled third layer
// draws with it; without a map the key is none.
TEST(BattleGround, TheBackdropTakesTheMapsColourKey)
{
	const struct {
		bool map;
		std::uint32_t key;
		// The fake writes the key in decimal: 0x203040 is 32 x 65536 + 48 x 256 + 64 = 2109504.
		// With key 0 the draw has no key part.
		const char *sky;
	} cases[] = { { true, 0x203040, "jpeg Sky 0,0 key 2109504" }, { false, 0, "jpeg Sky 0,0" } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.map);
		test::PresentClock clock;
		test::PresentScope scope;
		if (c.map) Presentation().mapColorKey = [key = c.key] { return key; };
		scope.pics.Add("Ground", 2000, 600);
		scope.pics.Add("Hills", 2000, 300);
		scope.pics.Add("Sky", 800, 600, PresentPics::Kind::Jpeg);
		Fivra_TBattleGround ground;
		ground.ResetView();
		ground.LoadLayer("Ground", 1);
		ground.LoadLayer("Hills", 2);
		ground.LoadLayer("Sky", 3);
		EXPECT_EQ(scope.pics.loads, (std::vector<std::string> { "Ground", "Hills", "Sky" }));
		EXPECT_EQ(scope.pics.loadKeys, std::vector<std::uint32_t>(3, c.key));
		ground.Draw();
		ASSERT_FALSE(scope.pics.draws.empty());
		EXPECT_EQ(scope.pics.draws.front(), c.sky);
	}
}

// The loading thread of the tests: a load's work runs when a wait is let see it end, or
// when the load goes.
class HeldLoads {
public:
	std::vector<std::uint32_t> waits;
	int waitsRunningOut = 0; // waits that end before the work does

	HeldLoads()
	{
		// The hook and its loads refer back to this object, so it must not move while they are in
		// use.
		Presentation().startLoad = [this](std::function<void()> work) -> std::unique_ptr<PresentLoad> {
			return std::make_unique<Load>(*this, std::move(work));
		};
	}
	~HeldLoads() { Presentation().startLoad = nullptr; }

private:
	class Load final : public PresentLoad {
	public:
		Load(HeldLoads &owner, std::function<void()> work)
		    : owner_(owner)
		    , work_(std::move(work))
		{
		}
		// Dropping a load finishes its work first, so whatever the work uses must live until the
		// load is gone.
		~Load() override { Run(); }
		bool Wait(std::uint32_t ms) override
		{
			owner_.waits.push_back(ms);
			// A wait that runs out is still recorded, uses up one of the count and leaves the work
			// undone for a later wait or the destructor.
			if (owner_.waitsRunningOut > 0) {
				--owner_.waitsRunningOut;
				return false;
			}
			Run();
			return true;
		}

	private:
		void Run()
		{
			// The work is emptied before it is called, so it runs once at most even though both
			// Wait and the destructor come here.
			if (work_) std::exchange(work_, nullptr)();
		}
		HeldLoads &owner_;
		std::function<void()> work_;
	};
};

// LoadLayers gives the sizes and picture indexes at once, and the pixels are taken at a draw. The
// first draw waits up to 3000 ms; if that runs out it draws only the sky, and the next draw asks
// with a wait of 0. After a wait that succeeds no draw waits again.
TEST(BattleGround, EntryLayersAreSizedAtOnceAndDrawnOnceRead)
{
	using Draws = std::vector<std::string>;
	const Draws all { "jpeg Sky 0,0", "keyed Hills -1664,-832", "keyed Ground 0,0" };
	struct Case {
		const char *what;
		bool thread;
		int waitsRunningOut;
		bool hillsCached;
		std::vector<std::string> unreadable;
		Draws first, second;
		std::vector<std::uint32_t> waits;
		std::vector<std::string> reads;
	};
	const Case cases[] = {
		{ "read before the first draw", true, 0, false, {}, all, all, { 3000 }, { "Ground", "Hills" } },
		{ "read past the first draw's wait", true, 1, false, {}, { "jpeg Sky 0,0" }, all, { 3000, 0 },
		    { "Ground", "Hills" } },
		{ "a cached layer is not read", true, 0, true, {}, all, all, { 3000 }, { "Ground" } },
		{ "an unreadable layer", true, 0, false, { "Ground" }, { "jpeg Sky 0,0", "keyed Hills -1664,-832" },
		    { "jpeg Sky 0,0", "keyed Hills -1664,-832" }, { 3000 }, { "Ground", "Hills" } },
		{ "no loading thread", false, 0, false, {}, all, all, {}, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		test::PresentClock clock;
		test::PresentScope scope;
		std::optional<HeldLoads> loads;
		// The object is built in place inside the optional, so the pointer held by its hook stays
		// valid. Without a thread the optional stays empty and no hook is set.
		if (c.thread) loads.emplace().waitsRunningOut = c.waitsRunningOut;
		scope.pics.Add("Ground", 2000, 600);
		scope.pics.Add("Hills", 2000, 300, PresentPics::Kind::Bitmap, c.hillsCached);
		scope.pics.Add("Sky", 800, 600, PresentPics::Kind::Jpeg);
		scope.pics.unreadable = c.unreadable;
		std::vector<std::int32_t> handed;
		Presentation().layersToMapFrame = [&](std::int32_t l1, std::int32_t l2, std::int32_t l3, std::string_view) {
			handed = { l1, l2, l3 };
		};
		Fivra_TBattleGround ground;
		ground.ResetView();
		ground.LoadLayers("Ground", "Hills", "Sky");
		// The camera and the minimap read sizes and indexes before any pixel is read.
		EXPECT_EQ(handed, (std::vector<std::int32_t> { 0, 1, 2 }));
		EXPECT_EQ(ground.LayerWidth[1], 2000);
		EXPECT_EQ(ground.LayerHeight[2], 300);
		EXPECT_EQ(ground.Layer1Rect, (TRect { 0, 0, 2000, 600 }));
		EXPECT_TRUE(scope.pics.reads.empty());
		ground.Draw();
		EXPECT_EQ(scope.pics.draws, c.first);
		scope.pics.draws.clear();
		ground.Draw();
		EXPECT_EQ(scope.pics.draws, c.second);
		EXPECT_EQ(scope.pics.reads, c.reads);
		EXPECT_EQ(scope.pics.takes, c.reads);
		if (loads) {
			EXPECT_EQ(loads->waits, c.waits);
		}
		// The size and index given at entry have to be taken back when the read fails, or the
		// layer would keep a width of 2000 with no picture behind it.
		const bool emptied = !c.unreadable.empty();
		EXPECT_EQ(ground.LayerLoaded[1], emptied ? 0 : 1);
		EXPECT_EQ(ground.LayerWidth[1], emptied ? 0 : 2000);
		EXPECT_EQ(ground.LayerPic[1], emptied ? -1 : 0);
	}
}

// Starting a std::thread throws std::system_error when the system has no resources for it.
// LoadLayers must not let that out: it reads the layers itself, and they are there before the
// first draw.
TEST(BattleGround, ALoadingThreadThatCannotStartLeavesTheLayersReadAtOnce)
{
	test::PresentClock clock;
	test::PresentScope scope;
	scope.pics.Add("Ground", 2000, 600);
	scope.pics.Add("Hills", 2000, 300);
	scope.pics.Add("Sky", 800, 600, PresentPics::Kind::Jpeg);
	Presentation().startLoad = [](std::function<void()>) -> std::unique_ptr<PresentLoad> {
		throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
	};
	Fivra_TBattleGround ground;
	ground.ResetView();
	ground.LoadLayers("Ground", "Hills", "Sky");
	EXPECT_EQ(scope.pics.reads, std::vector<std::string>({ "Ground", "Hills" }));
	EXPECT_EQ(ground.LayerLoaded[3], 1);
	ground.Draw();
	EXPECT_EQ(
	    scope.pics.draws, std::vector<std::string>({ "jpeg Sky 0,0", "keyed Hills -1664,-832", "keyed Ground 0,0" }));
}

// Freeing the ground finishes the read and then takes the pictures, although the ground will never
// draw them. A pending ground map is treated differently and is dropped untaken.
TEST(BattleGround, AGroundFreedWhileItsLayersAreReadTakesThem)
{
	test::PresentClock clock;
	test::PresentScope scope;
	HeldLoads loads;
	loads.waitsRunningOut = 1;
	scope.pics.Add("Ground", 2000, 600);
	scope.pics.Add("Hills", 2000, 300);
	scope.pics.Add("Sky", 800, 600, PresentPics::Kind::Jpeg);
	Fivra_TBattleGround &ground = EnterBattleGround();
	ground.LoadLayers("Ground", "Hills", "Sky");
	ground.Draw(); // its wait runs out
	EXPECT_TRUE(scope.pics.takes.empty());
	FreeBattleGround();
	EXPECT_EQ(scope.pics.takes, std::vector<std::string>({ "Ground", "Hills" }));
}

// A ground map of mode 1 being read: its read, its take and its end go to the log.
class RecordingPendingMap final : public PresentPendingMap {
public:
	explicit RecordingPendingMap(std::vector<std::string> &to)
	    : log(to)
	{
	}
	~RecordingPendingMap() override { log.push_back("freed"); }
	// Known before Read and kept out of the log, so asking for the size does not disturb the order
	// under test.
	MotionPoint Size() const override { return { 900, 700 }; }
	void Read() override { log.push_back("read"); }
	std::unique_ptr<PresentGroundMap> Take() override
	{
		log.push_back("take");
		// The taken map writes to the same log, so its later draws can be checked there; it has
		// the size promised by Size.
		auto map = std::make_unique<RecordingGroundMap>(&log);
		map->map.Width = 900;
		map->map.Height = 700;
		return map;
	}
	std::vector<std::string> &log;
};

TEST(BattleGround, TheGroundMapIsTakenAtItsFirstUse)
{
	using Log = std::vector<std::string>;
	enum class Thread { Held, CannotStart, None };
	struct Case {
		const char *what;
		Thread thread;
		int waitsRunningOut;
		Log atEntry; // once LoadMapGround returns
		bool firstUseHasIt;
		std::vector<std::uint32_t> waits; // of two uses
		Log loaded;
	};
	// Without a thread the take reads the map itself.
	const Log read { "read", "take", "freed" }, atOnce { "take", "freed" };
	const Case cases[] = {
		{ "read before the first use", Thread::Held, 0, {}, true, { 3000 }, read },
		{ "read past the first use's wait", Thread::Held, 1, {}, false, { 3000, 0 }, read },
		{ "a loading thread that cannot start", Thread::CannotStart, 0, atOnce, true, {}, atOnce },
		{ "no loading thread", Thread::None, 0, atOnce, true, {}, atOnce },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		test::PresentClock clock;
		test::PresentScope scope;
		std::optional<HeldLoads> loads;
		if (c.thread == Thread::Held) loads.emplace().waitsRunningOut = c.waitsRunningOut;
		if (c.thread == Thread::CannotStart) {
			Presentation().startLoad = [](std::function<void()>) -> std::unique_ptr<PresentLoad> {
				throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
			};
		}
		Log log;
		// The ground starts with a map of its own. LoadMapGround must set it aside, because a
		// first use whose wait runs out has to give null and not this older map.
		Fivra_TBattleGround ground(std::make_unique<RecordingGroundMap>(&log));
		ground.ResetView();
		ground.DrawMode = 1;
		ground.LoadMapGround(std::make_unique<RecordingPendingMap>(log));
		// While a thread reads it nothing is read or taken before the first use; the
		// camera's limits have its size already.
		EXPECT_EQ(log, c.atEntry);
		// Asking for the size must not wait for the read: the waits checked below come from the
		// two MapGround calls alone.
		EXPECT_EQ(ground.MapGroundSize(), (MotionPoint { 900, 700 }));
		EXPECT_EQ(ground.MapGround() != nullptr, c.firstUseHasIt);
		EXPECT_NE(ground.MapGround(), nullptr);
		EXPECT_EQ(log, c.loaded);
		EXPECT_EQ(ground.MapGroundSize(), (MotionPoint { 900, 700 }));
		if (loads) {
			EXPECT_EQ(loads->waits, c.waits);
		}
		log.clear();
		// The draw uses the map already taken: nothing is read, taken or freed again, and the view
		// at the origin gives 0,0.
		ground.Draw();
		EXPECT_EQ(log, Log({ "view 0,0", "map" }));
		// Takes the hook down so that the case with no loading thread does not depend on what ran
		// before it.
		Presentation().startLoad = nullptr;
	}
}

// The pending map may be freed only after its read has ended, since the loading thread is still
// using it. The missing take in the log shows that the result was dropped.
TEST(BattleGround, ABattleLeftWhileItsMapIsReadFreesTheMapUntaken)
{
	test::PresentClock clock;
	test::PresentScope scope;
	HeldLoads loads;
	loads.waitsRunningOut = 1;
	std::vector<std::string> log;
	Fivra_TBattleGround &ground = EnterBattleGround();
	ground.DrawMode = 1;
	ground.LoadMapGround(std::make_unique<RecordingPendingMap>(log));
	EXPECT_EQ(ground.MapGround(), nullptr); // its wait runs out
	FreeBattleGround();
	// The read is waited for, and the map goes without touching the cache or the game.
	EXPECT_EQ(log, std::vector<std::string>({ "read", "freed" }));
}

} // namespace
} // namespace orvel
