// Weather particles, the weather manager's kind selection and passes, and the falling bags.
#include <algorithm>
#include <string>

#include "WorldTestKit.h"
#include "world/Lorvi_SceneEffect.h"

namespace orvel {
namespace {

// Runs the weather manager by hand and judges it by what it leaves behind: particles in its pools,
// draw strings recorded in pics, and items listed in host.shownItems. A test sets the host's map
// number and flags, moves the clock, then calls a draw pass or TickBribes. Kind 0 asks for what
// the current scene calls for, while another number names a kind. Pools, bags and spawn stamps
// live in the manager, so a test that needs a clean start builds a new one.
class SceneEffectTest : public testkit::WorldTest {
protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		SetSceneMap(&map);
	}
	// Counts the recorded draws that begin with prefix. Searching backwards from position 0 can
	// match only at the start of the string.
	int Count(const std::string &prefix) const
	{
		return static_cast<int>(std::count_if(
		    pics.draws.begin(), pics.draws.end(), [&](const std::string &d) { return d.rfind(prefix, 0) == 0; }));
	}
	TMap map { "", nullptr, nullptr };
};

// Codes and kinds are different numbers: codes 1 to 7 select kinds 1, 2, 10, 3, 11, 12 and 13.
// Scene 3 with code 3 therefore has kind 10 and not kind 3. Kinds 4 and 5 go with scene 10993
// itself, whose code is 0.
TEST_F(SceneEffectTest, SceneHasEffect)
{
	host.effectCodes = { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 7, 7 }, { 8, 9 }, { 10993, 0 },
		{ 10081, 1 }, { 9, 0 } };
	struct {
		std::uint8_t kind;
		std::uint16_t scene;
		bool has;
	} const cases[] = {
		{ 1, 1, true },
		{ 2, 2, true },
		{ 10, 3, true },
		{ 3, 4, true },
		{ 11, 5, true },
		{ 12, 6, true },
		{ 13, 7, true },
		{ 2, 1, false },
		{ 3, 3, false },
		{ 1, 8, false },
		{ 13, 8, false }, // a code above 7 selects nothing
		{ 4, 10993, true },
		{ 5, 10993, true },
		{ 5, 2, false },
		{ 4, 7, false },
		{ 7, 1, false },
		{ 8, 2, false },
		{ 1, 4242, false }, // kinds named only; a scene the table lacks
		{ 1, 9, false },
	};
	TLorvi_EffectManage effects;
	for (const auto &c : cases)
		EXPECT_EQ(effects.SceneHasEffect(c.kind, c.scene), c.has) << int(c.kind) << " " << c.scene;
	// Leaves fall on the house floor of area 2 when scene 10081 has them.
	host.mapNumber = 63600;
	host.houseArea = 2;
	// Scene 9 has code 0, so this answer can only come from the house rule, and the same call
	// gives false once the area is 1.
	EXPECT_TRUE(effects.SceneHasEffect(1, 9));
	host.houseArea = 1;
	EXPECT_FALSE(effects.SceneHasEffect(1, 9));
}

TEST_F(SceneEffectTest, NamedKindsRunAloneAndOnlyNamedKindsTint)
{
	host.effectCodes = { { 100, 4 } };
	host.mapNumber = 100;
	TLorvi_EffectManage effects;
	effects.DrawPass1(0);
	EXPECT_EQ(pics.draws.front(), "blend " + std::to_string(MakeARGB(200, 40, 40, 40))); // the rain darkens
	pics.draws.clear();
	effects.DrawPass2(0);
	// A pass without a flash is accepted too: the colour is checked only when a blend was drawn.
	for (const std::string &d : pics.draws) // lightning is the only blend of pass 2 here
		if (d.rfind("blend", 0) == 0) {
			EXPECT_EQ(d, "blend " + std::to_string(MakeARGB(200, 200, 200, 200)));
		}
	pics.draws.clear();
	// Map 0 has no code, so the one-element lists show that kinds 7 and 8 each draw their tint and
	// nothing else.
	host.mapNumber = 0;
	effects.DrawPass2(7);
	EXPECT_EQ(pics.draws, (std::vector<std::string> { "blend " + std::to_string(MakeARGB(125, 250, 125, 125)) }));
	pics.draws.clear();
	effects.DrawPass2(8);
	EXPECT_EQ(pics.draws, (std::vector<std::string> { "blend " + std::to_string(MakeARGB(175, 125, 125, 125)) }));
}

// A pass for the player's scene runs what the scene's code names, as the pass of that
// kind alone does: the same pools start, and no others.
TEST_F(SceneEffectTest, TheScenesPassesRunTheKindItsCodeNames)
{
	struct Case {
		std::uint16_t scene;
		std::uint8_t code;
		std::uint8_t kind;
	} const cases[] = {
		{ 100, 1, 1 }, { 100, 2, 2 }, { 100, 3, 10 }, { 100, 4, 3 }, { 100, 5, 11 }, { 100, 6, 12 }, { 100, 7, 13 },
		{ 10993, 0, 5 },
	};
	static constexpr ParticleClass kPools[] = { ParticleClass::TLeaf, ParticleClass::TLeaf2, ParticleClass::TSnow,
		ParticleClass::TRain, ParticleClass::TStar, ParticleClass::TSteam, ParticleClass::TBubble, ParticleClass::TRibbon };
	// A new manager for each call means the counts hold only what this one pair of passes spawned.
	// Both passes run because kinds start their particles in different ones: leaves and rain in
	// pass 1, snow in pass 2.
	const auto started = [this](std::uint8_t kind) {
		TLorvi_EffectManage effects;
		Advance(2100); // past the slowest spawn (the stars' 2 s)
		effects.DrawPass1(kind);
		effects.DrawPass2(kind);
		std::vector<int> active;
		for (const ParticleClass pool : kPools) {
			const auto &particles = effects.Pool(pool);
			active.push_back(static_cast<int>(std::count_if(
			    particles.begin(), particles.end(), [](const TSceneParticle &p) { return p.Active != 0; })));
		}
		return active;
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.scene) + " code " + std::to_string(c.code));
		host.effectCodes = { { c.scene, c.code } };
		host.mapNumber = c.scene;
		const std::vector<int> byScene = started(0);
		host.mapNumber = 200; // a scene without effects: only the named kind runs
		const std::vector<int> byKind = started(c.kind);
		EXPECT_EQ(byScene, byKind);
		// Two results of all zeros would also be equal, so at least one pool must have started.
		EXPECT_GT(std::count_if(byScene.begin(), byScene.end(), [](int n) { return n > 0; }), 0);
	}
}

TEST_F(SceneEffectTest, SnowByTheChristmasAndUtensilRules)
{
	TLorvi_EffectManage effects;
	// Switching every flake off first means that an active one afterwards was spawned by this very
	// pass. The 600 ms give the spawn interval time to run out again between calls.
	const auto snowing = [&](std::uint8_t kind) {
		for (TSceneParticle &p : effects.Pool(ParticleClass::TSnow))
			p.Active = 0;
		Advance(600);
		effects.DrawPass2(kind);
		const auto &pool = effects.Pool(ParticleClass::TSnow);
		return std::any_of(pool.begin(), pool.end(), [](const TSceneParticle &p) { return p.Active != 0; });
	};
	host.mapNumber = 10118;
	EXPECT_FALSE(snowing(0));
	host.christmas = true;
	EXPECT_TRUE(snowing(0));
	EXPECT_TRUE(snowing(7)); // tested for a named kind too
	host.christmas = false;
	host.mapNumber = 63600;
	host.houseArea = 1;
	host.utensil = 39540;
	EXPECT_TRUE(snowing(0));
	// The utensil stays set, so the change of area alone stops the snow.
	host.houseArea = 2;
	EXPECT_FALSE(snowing(0));
}

TEST_F(SceneEffectTest, RibbonsOnMap10085WaitForTheCeremony)
{
	host.mapNumber = 10085;
	TLorvi_EffectManage effects;
	effects.DrawPass1(13);
	EXPECT_EQ(effects.Pool(ParticleClass::TRibbon)[0].Active, 0);
	// No time passes between the two passes, so the ceremony flag alone makes the difference, and
	// the refused pass has not put off the next spawn.
	host.ceremony = true;
	effects.DrawPass1(13);
	EXPECT_EQ(effects.Pool(ParticleClass::TRibbon)[0].Active, 1);
}

TEST_F(SceneEffectTest, MoveSplitsTheStepOverTheAxes)
{
	TSceneParticle p(ParticleClass::TSnow);
	p.StepTick = clock.TickCount();
	p.SpeedClass = 3; // 0.02 px/ms
	// Longer than the 550 ms this test covers, so the step tick stays where it was set and D keeps
	// growing from it.
	p.FrameInterval = 1000;
	p.X = p.Y = 0;
	p.TargetX = 100;
	p.TargetY = 400;
	p.Move();
	EXPECT_EQ((MapPoint { p.X, p.Y }), (MapPoint { 0, 0 })); // D of 0 moves nothing
	// 0.02 px/ms over 500 ms gives D = 10. The target lies 100 across and 400 down, so y takes the
	// larger share, 10, and x gets 2.
	Advance(500); // D = 10
	p.Move();
	EXPECT_EQ((MapPoint { p.X, p.Y }), (MapPoint { 2, 10 }));
	p.TargetX = p.X;
	p.TargetY = p.Y;
	Advance(50); // D = 11 from the same step tick: the start equals the target
	p.Move();
	EXPECT_EQ(p.Arrived, 1);
}

TEST_F(SceneEffectTest, SnowSizesAndSwayStepsOfAQuarter)
{
	int sizes[4] = {};
	for (int i = 0; i < 2000; ++i) {
		TSceneParticle p(ParticleClass::TSnow);
		p.Reset();
		++sizes[p.Size];
	}
	// Sizes 1, 2 and 3 are expected in shares of 60, 30 and 10 percent of 2000. The draws are
	// random, and each tolerance is about four standard deviations wide, so a chance failure is
	// rare.
	EXPECT_NEAR(sizes[1], 1200, 90);
	EXPECT_NEAR(sizes[2], 600, 80);
	EXPECT_NEAR(sizes[3], 200, 50);

	TSceneParticle leaf(ParticleClass::TLeaf);
	leaf.SwayAmplitude = 29;
	leaf.StepTick = clock.TickCount();
	Advance(50);
	std::vector<std::int32_t> offsets;
	for (int i = 0; i < 5; ++i) {
		leaf.Sway();
		offsets.push_back(leaf.SwayOffset);
	}
	// A quarter of 29 in whole numbers is 7. The fifth step would reach 35 and is held at the
	// amplitude, 29.
	EXPECT_EQ(offsets, (std::vector<std::int32_t> { 7, 14, 21, 28, 29 }));
	TSceneParticle still(ParticleClass::TSnow);
	// A quarter of 3 is 0 in whole numbers, so so small an amplitude never sways.
	still.SwayAmplitude = 3;
	still.Sway();
	EXPECT_EQ(still.SwayOffset, 0);
}

TEST_F(SceneEffectTest, LandedRaindropsLoopTheSplashFrames)
{
	TSceneParticle drop(ParticleClass::TRain);
	drop.FrameInterval = 150;
	drop.Arrived = 1;
	drop.X = drop.TargetX = drop.Y = drop.TargetY = 0;
	drop.StepTick = clock.TickCount();
	clock.SetTick(1000 + 100);
	drop.Move();
	EXPECT_EQ(drop.Frame, 0); // not yet 150 ms
	std::vector<int> frames;
	// Modulo 150 these ticks are 0, 30, 80, 90, 70, 80 and 80, so the third, fourth, sixth and
	// seventh step. The steps at 1280 and 1290 are only 10 ms apart: a step does not restart the
	// wait. After frame 3 the loop returns to 1, not to 0.
	for (std::uint32_t tick : { 1200u, 1230u, 1280u, 1290u, 1420u, 1430u, 1580u }) {
		clock.SetTick(tick); // frames advance only where tick mod 150 is above 75
		drop.Move();
		frames.push_back(drop.Frame);
	}
	EXPECT_EQ(frames, (std::vector<int> { 0, 0, 1, 2, 2, 3, 1 }));
}

TEST_F(SceneEffectTest, RetireDelays)
{
	struct {
		std::uint8_t code, kind;
		ParticleClass cls;
		bool pass1;
		std::uint32_t stay; // ms an arrived particle stays active
	} const cases[] = {
		{ 1, 1, ParticleClass::TLeaf, true, 0 },
		{ 2, 2, ParticleClass::TSnow, false, 0 },
		{ 4, 3, ParticleClass::TRain, true, 450 },
	};
	// The second start leaves the stay running across the tick counter's wrap.
	for (const std::uint32_t start : { 6000u, 0xFFFFFE00u }) {
		for (const auto &c : cases) {
			SCOPED_TRACE(std::to_string(c.kind) + " from " + std::to_string(start));
			TLorvi_EffectManage effects;
			clock.SetTick(start);
			// SetTick moves only the fake clock, so the frame clock is set beside it to keep the
			// two equal.
			FrameClock = start;
			const auto pass = [&] { c.pass1 ? effects.DrawPass1(c.kind) : effects.DrawPass2(c.kind); };
			pass();
			TSceneParticle &p = effects.Pool(c.cls)[0];
			ASSERT_EQ(p.Active, 1);
			// A target equal to the position makes the particle arrive in its next update,
			// whatever path it was given.
			p.TargetX = p.X;
			p.TargetY = p.Y;
			Advance(300);
			pass();
			if (c.stay == 0) {
				EXPECT_EQ(p.Active, 0); // retired in the update in which it arrives
				continue;
			}
			EXPECT_EQ(p.Active, 1);
			EXPECT_EQ(p.Arrived, 1);
			Advance(c.stay);
			pass();
			EXPECT_EQ(p.Active, 0);
		}
	}
}

TEST_F(SceneEffectTest, AFullPoolSpawnsNothingUntilOneRetires)
{
	TLorvi_EffectManage effects;
	for (TSceneParticle &p : effects.Pool(ParticleClass::TLeaf)) {
		p.Active = 1;
		p.StepTick = clock.TickCount();
		// Too far to reach in the 1000 ms below, so no leaf retires and frees a place. The
		// unchanged spawn stamp then shows that nothing was spawned.
		p.TargetY = 100000;
	}
	const std::uint32_t stamp = effects.SpawnStamp(ParticleClass::TLeaf);
	Advance(1000);
	effects.DrawPass1(1);
	EXPECT_EQ(effects.SpawnStamp(ParticleClass::TLeaf), stamp);
}

TEST_F(SceneEffectTest, BagsStartAboveTheirLandingPoint)
{
	// A landing point below 1200 starts 1200 higher, one from 601 to 1200 starts 600 higher, and
	// the rest start at 0. So 1201 gives 1, while 1200 gives 600.
	struct {
		std::int32_t y, startY;
	} const cases[] = { { 1500, 300 }, { 1201, 1 }, { 1200, 600 }, { 900, 300 }, { 601, 1 }, { 600, 0 }, { 400, 0 } };
	// With the view's left edge at 250, the middle of its 800 pixels is 650.
	map.SetViewPos(250, 0);
	for (const auto &c : cases) {
		TLorvi_EffectManage effects;
		effects.QueueItemBag(4, 1, 900, c.y);
		ASSERT_NE(effects.Bag(1), nullptr);
		EXPECT_EQ(effects.Bag(1)->Y, c.startY) << c.y;
		EXPECT_EQ(effects.Bag(1)->X, 650); // the middle of the view, whatever the landing x
	}
	EXPECT_EQ(TLorvi_EffectManage::BagStyleForItem(34304), 3);
	EXPECT_EQ(TLorvi_EffectManage::BagStyleForItem(34611), 4);
	EXPECT_EQ(TLorvi_EffectManage::BagStyleForItem(34260), 2);
	EXPECT_EQ(TLorvi_EffectManage::BagStyleForItem(1), 1);
}

TEST_F(SceneEffectTest, BagsFallOneAFrameLandAndShowTheirItem)
{
	pics.Add("Icon_Pouch_2", 30, 150);
	TLorvi_EffectManage effects;
	for (int slot = 1; slot <= 10; ++slot)
		effects.QueueItemBag(slot, 1, 400, 300);
	EXPECT_TRUE(effects.AddBribe(11, 400, 300));
	// Each tick releases one more bag, and those already falling are drawn again, which makes 1 +
	// 2 + 3 draws in three ticks.
	for (int frame = 1; frame <= 3; ++frame) {
		effects.TickBribes();
		EXPECT_EQ(effects.Bag(frame)->Active, 1);
		EXPECT_EQ(effects.Bag(frame + 1)->Active, 0);
	}
	EXPECT_EQ(Count("keyed Icon_Pouch_2"), 1 + 2 + 3);
	Advance(60000); // long enough to land
	host.minigame = 5;
	pics.draws.clear();
	effects.TickBribes();
	EXPECT_TRUE(pics.draws.empty()); // not drawn during a minigame, yet they land
	// Bag 4 is released in this same tick and lands at once, because the 60 seconds count for it
	// too. Bags 5 and later still wait their turn.
	EXPECT_EQ(host.shownItems, (std::vector<std::int32_t> { 1, 2, 3, 4 }));
	EXPECT_EQ(effects.Bag(1), nullptr);
	effects.ClearBribes();
	EXPECT_EQ(effects.BagCount, 0);
	EXPECT_EQ(effects.Bag(6), nullptr);
}

TEST_F(SceneEffectTest, AnItemFindingThePoolFullGetsNoBagAndStaysUnseen)
{
	TLorvi_EffectManage effects;
	for (int slot = 0; slot < 200; ++slot)
		effects.QueueItemBag(slot, 1, 0, 0);
	// Slots 0 to 199 have filled the pool, so this item is dropped without a bag and can never be
	// reported as shown.
	effects.QueueItemBag(250, 1, 0, 0);
	EXPECT_EQ(effects.BagCount, 200);
	Advance(60000); // every bag lands, one released a frame
	for (int frame = 0; frame < 200; ++frame)
		effects.TickBribes();
	// The bag of slot 199 is released on the 200th tick and has to land within it, since no tick
	// follows.
	EXPECT_NE(std::count(host.shownItems.begin(), host.shownItems.end(), 199), 0); // the last bag landed
	EXPECT_EQ(std::count(host.shownItems.begin(), host.shownItems.end(), 250), 0);
	TLorvi_EffectManage unused;
	EXPECT_FALSE(unused.AddBribe(1, 0, 0)); // before the first queued bag the limit is 0
}

} // namespace
} // namespace orvel
