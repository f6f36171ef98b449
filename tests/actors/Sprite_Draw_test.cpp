// Drawing sprite layers: placement, mirroring, the pointer test and its highlight spread,
// the motion fallback, layer order, a figure's layers drawn in order with the pointer on
// it, and a still figure's frames skipped.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "support/FixtureTables.h"
#include "actors/Kestu_Player.h"
#include "actors/LayerOrder.h"
#include "actors/Sprite_Draw.h"
#include "actors/Trole_show.h"
#include "gfx/Blit16.h"
#include "support/FixtureBmp.h"
#include "support/JournaledBuffer.h"

namespace orvel::test {
namespace {

// One frame per action in motion 12, on a 64 by 64 canvas with the picture at (10, 20).
FixtureAction PictureAction(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> pixels)
{
	FixtureAction action;
	action.Name = "stand";
	FixtureFrame frame;
	frame.Width = width;
	frame.Height = height;
	frame.Left = 10;
	frame.Top = 20;
	frame.Pixels = std::move(pixels);
	action.Strips[12].push_back(frame);
	for (int i = 1; i <= 5; ++i)
		action.Palette.Set(static_cast<std::size_t>(i), static_cast<std::uint8_t>(40 * i), 100, 100);
	action.Palette.Set(6, 0, 255, 0); // pure green
	action.Palette.Set(7, 0, 0, 255); // pure blue
	action.Palette.Set(8, 0, 0, 0); // pure black
	return action;
}

class SpriteDrawTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		world.UseSurface();
		figure.ScreenX = 32;
		figure.ScreenY = 40; // the picture's top-left lands at (10, 28)
		figure.Motion = 12;
		figure.Kind = KindOtherPlayer;
		figure.BodyType = 1;
		figure.MapObjectCode = 7;
		figure.Id = 500;
	}
	// Writes the set, makes the catalogue and reads frame 0 of motion 12 of the action.
	Trole_show &Prepare(const std::string &name, const FixtureSpriteSet &set, std::int32_t action)
	{
		WriteSpriteFiles(dir, name, set);
		MakeCatalogue();
		Trole_show *show = FindSpriteSet(name);
		EXPECT_NE(show, nullptr);
		EXPECT_TRUE(show->ReadFrame(action, 0, 12));
		return *show;
	}

	// Set "007" with action 1000 read: one solid 4 by 4 picture.
	Trole_show &PrepareSolid()
	{
		FixtureSpriteSet set;
		set.Actions = { PictureAction(4, 4, std::vector<std::uint8_t>(16, 1)) };
		return Prepare("007", set, 1000);
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	THuman figure { 7 };
};

TEST_F(SpriteDrawTest, PlacesThePictureByItsCanvas)
{
	FixtureSpriteSet set;
	set.Actions = { PictureAction(5, 3, std::vector<std::uint8_t>(15, 1)) };
	Trole_show &show = Prepare("007", set, 1000);
	EXPECT_FALSE(show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0));
	const std::uint16_t colour = Rgb565(40, 100, 100);
	EXPECT_EQ(world.Pixel(10, 28), colour);
	EXPECT_EQ(world.Pixel(14, 30), colour);
	EXPECT_EQ(world.Pixel(9, 28), 0);
	EXPECT_EQ(world.Pixel(15, 28), 0); // the row padding is not drawn
	EXPECT_EQ(world.Pixel(10, 31), 0);
	// Offsets move it.
	world.UseSurface();
	show.ReadFrame(1000, 0, 12);
	show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 3, -2);
	EXPECT_EQ(world.Pixel(13, 26), colour);
	EXPECT_EQ(world.Pixel(12, 26), 0);
}

// A player figure of size mode 1 is drawn half as large again; on a sky map it keeps its
// natural size, unless a story scene plays over the map.
TEST_F(SpriteDrawTest, SkyMapsDrawNaturalSizeOnlyWithoutAStoryScene)
{
	FixtureSpriteSet set;
	set.Actions = { PictureAction(4, 2, std::vector<std::uint8_t>(8, 1)) };
	Trole_show &show = Prepare("007", set, 1000);
	const std::uint16_t colour = Rgb565(40, 100, 100);
	struct Case {
		bool sky, story, natural;
	};
	for (const Case c : { Case { false, false, false }, Case { true, false, true }, Case { true, true, false } }) {
		SCOPED_TRACE(testing::Message() << "sky " << c.sky << " story " << c.story);
		world.UseSurface();
		world.sky = c.sky;
		world.story = c.story;
		figure.SizeMode = 1;
		show.ReadFrame(1000, 0, 12);
		show.ComposeLayers(1000, &figure, 1, 1, 255, 0, false, 0, 0);
		// Natural: (10, 28) to (13, 29). One and a half: the canvas's offsets grow too,
		// (-1, 22) to (4, 24).
		EXPECT_EQ(world.Pixel(13, 29) == colour, c.natural);
		EXPECT_EQ(world.Pixel(2, 23) == colour, !c.natural);
	}
}

TEST_F(SpriteDrawTest, MirrorsWholeRowsWithTheirPadding)
{
	// Width 5: each row is padded to 8 bytes; mirrored, the whole row turns round, so its
	// three padding bytes come first and the picture's last two columns follow them.
	FixtureSpriteSet set;
	set.Actions = { PictureAction(5, 1, { 1, 2, 3, 4, 5 }) };
	Trole_show &show = Prepare("007", set, 1000);
	figure.FlipColumns = 1;
	show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0);
	for (int x = 0; x < 3; ++x)
		EXPECT_EQ(world.Pixel(10 + x, 28), 0) << x;
	EXPECT_EQ(world.Pixel(13, 28), Rgb565(200, 100, 100));
	EXPECT_EQ(world.Pixel(14, 28), Rgb565(160, 100, 100));
	EXPECT_EQ(world.Pixel(15, 28), 0);
}

// A rider of a boat (kind 4) bobs 2 pixels up on the boat's frames 0 and 3, by the kind of
// the vehicle it sits in.
TEST_F(SpriteDrawTest, ABoatsRiderBobsWithTheBoatsFrames)
{
	FixtureSpriteSet set;
	set.Actions = { PictureAction(1, 1, { 1 }) };
	Trole_show &show = Prepare("007", set, 1000);
	figure.VehicleState = 2;
	figure.Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	figure.Vehicle->VehicleKind = 4;
	const std::uint16_t colour = Rgb565(40, 100, 100);
	for (const std::uint8_t frame : { 0, 1, 2, 3 }) {
		SCOPED_TRACE(int(frame));
		world.UseSurface();
		figure.Vehicle->FrameNo = frame;
		show.ReadFrame(1000, 0, 12);
		show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0);
		const bool bobs = frame == 0 || frame == 3;
		EXPECT_EQ(world.Pixel(10, 26) == colour, bobs);
		EXPECT_EQ(world.Pixel(10, 28) == colour, !bobs);
	}
}

// A figure drawn as in the last frame lets a still frame skip; a change draws it again
// (its colours too, though they are keyed by their table's identity, not by their values),
// and a held figure run later (a mirrored one mirrored again) gives the same pixels.
TEST_F(SpriteDrawTest, AStillFigureLetsTheFrameSkipAndAChangeDrawsItAgain)
{
	FixtureSpriteSet set;
	set.Actions = { PictureAction(5, 2, { 1, 2, 3, 4, 5, 5, 4, 0, 2, 1 }) };
	Trole_show &show = Prepare("007", set, 1000);
	auto draw = [&](bool dotAfter) {
		return [&, dotAfter] {
			ASSERT_TRUE(show.ReadFrame(1000, 0, 12));
			show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0);
			TRect dot { 60, 60, 61, 61 };
			if (dotAfter) FillRect16(64, 64, world.surface.data(), dot, 0xFFFFFF);
		};
	};
	struct Case {
		const char *what;
		std::function<void(THuman &)> before; // the figure as the settled frames draw it
		std::function<void(THuman &)> change;
		bool dotAfter; // a draw after the figure that the last frame did not make
		bool skips;
	};
	const auto same = [](THuman &) {};
	const Case cases[] = {
		{ "nothing changed", same, same, false, true },
		{ "a draw after it", same, same, true, false },
		{ "mirrored, with a draw after it", [](THuman &h) { h.FlipColumns = 1; }, same, true, false },
		{ "upside down, with a draw after it", [](THuman &h) { h.FlipRows = 1; }, same, true, false },
		{ "moved", same, [](THuman &h) { ++h.ScreenX; }, false, false },
		{ "mirrored now", same, [](THuman &h) { h.FlipColumns = 1; }, false, false },
		{ "another look", same, [](THuman &h) { h.PartColour2.fill(6); }, false, false },
		{ "tinted", same, [](THuman &h) { h.TintPreset = 7; }, false, false },
		// The set's colours forgotten: the new look's are made where the last look's lay.
		{ "another look made in the last one's place",
		    same,
		    [&](THuman &h) {
			    show.RecentPalettes.Clear();
			    h.PartColour2.fill(6);
		    },
		    false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		figure.FlipColumns = figure.FlipRows = 0;
		figure.ScreenX = 32;
		figure.PartColour2.fill(4);
		figure.TintPreset = 0;
		world.UseSurface();
		JournaledBuffer buffer(world.surface);
		buffer.Start();
		c.before(figure);
		ASSERT_TRUE(buffer.Settle(draw(false)));
		c.change(figure);
		EXPECT_EQ(buffer.Frame(draw(c.dotAfter)), c.skips);
		EXPECT_EQ(buffer.screen, buffer.Straight(draw(c.dotAfter)));
	}
}

// The set keeps the colours it made for a look; a figure whose look changes between
// frames, or another figure of another look, must still be drawn in its own colours.
TEST_F(SpriteDrawTest, ColoursFollowEachLookFromFrameToFrame)
{
	FixtureSpriteSet set;
	set.Actions = { PictureAction(1, 1, { 20 }) };
	set.Actions[0].Palette.Set(20, 100, 100, 100); // in the first colour range
	Trole_show &show = Prepare("007", set, 1000);
	struct Look {
		const char *what;
		std::uint8_t red, green, blue; // the range's three digits
		std::uint8_t tint;
		std::uint16_t drawn;
	};
	const Look looks[] = {
		{ "the plain look", 4, 4, 4, 0, Rgb565(100, 100, 100) },
		{ "redder", 6, 4, 4, 0, Rgb565(150, 100, 100) },
		{ "bluer", 6, 4, 2, 0, Rgb565(150, 100, 50) },
		{ "the plain look again", 4, 4, 4, 0, Rgb565(100, 100, 100) },
		{ "tinted light", 4, 4, 4, 7, Rgb565(175, 175, 175) },
		{ "redder again", 6, 4, 4, 0, Rgb565(150, 100, 100) },
	};
	for (const Look &look : looks) {
		world.UseSurface();
		figure.PartColour2.fill(4);
		figure.PartColour2[0] = look.red;
		figure.PartColour2[1] = look.green;
		figure.PartColour2[2] = look.blue;
		figure.TintPreset = look.tint;
		ASSERT_TRUE(show.ReadFrame(1000, 0, 12));
		show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0);
		EXPECT_EQ(world.Pixel(10, 28), look.drawn) << look.what;
	}
}

TEST_F(SpriteDrawTest, KeyedEntriesAndBlack)
{
	FixtureSpriteSet set;
	set.Actions = { PictureAction(4, 1, { 0, 6, 7, 8 }) };
	Trole_show &show = Prepare("007", set, 1000);
	show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0);
	EXPECT_EQ(world.Pixel(10, 28), 0); // index 0
	// Pure green and pure blue are keyed.
	EXPECT_EQ(world.Pixel(11, 28), 0);
	EXPECT_EQ(world.Pixel(12, 28), 0);
	EXPECT_EQ(world.Pixel(13, 28), 1 << 5); // black shows as the darkest green
}

TEST_F(SpriteDrawTest, PointerTestAndHighlightSpread)
{
	FixtureSpriteSet body;
	// A transparent second column.
	body.Actions = { PictureAction(4, 4, { 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1 }) };
	WriteSpriteFiles(dir, "001", body);
	FixtureSpriteSet weapon;
	weapon.Actions = { PictureAction(2, 2, { 2, 2, 2, 2 }) };
	weapon.Actions[0].Strips[12][0].Left = 40; // far from the pointer
	WriteSpriteFiles(dir, "001w", weapon);
	MakeCatalogue();
	Trole_show &bodySet = *FindSpriteSet("001");
	Trole_show &weaponSet = *FindSpriteSet("001w");
	struct Case {
		const char *what;
		std::int32_t px, py;
		bool hit;
		std::uint8_t weaponHighlight;
	};
	const Case cases[] = {
		{ "opaque pixel of the body", 12, 29, true, 1 },
		{ "transparent pixel inside the body", 11, 29, false, 1 }, // keeps what the last draw left
		{ "outside both", 60, 5, false, 0 },
		{ "on the edge: not strictly inside", 14, 29, false, 0 },
	};
	for (const Case &c : cases) {
		world.pointerX = c.px;
		world.pointerY = c.py;
		world.blits.clear();
		ASSERT_TRUE(bodySet.ReadFrame(1000, 0, 12));
		EXPECT_EQ(bodySet.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0), c.hit) << c.what;
		ASSERT_TRUE(weaponSet.ReadFrame(1000, 0, 12));
		EXPECT_FALSE(weaponSet.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0)) << c.what;
		EXPECT_EQ(weaponSet.Highlight, c.weaponHighlight) << c.what;
		// A lit layer gets the added highlight pass after its figure pass.
		const std::size_t passes = c.weaponHighlight ? 4 : 2;
		EXPECT_EQ(world.blits.size(), passes) << c.what;
		if (c.weaponHighlight) {
			EXPECT_EQ(world.blits.back().Mode, 3) << c.what;
		}
	}
}

TEST_F(SpriteDrawTest, GroupSetsLightTogether)
{
	FixtureSpriteSet set;
	set.Actions = { PictureAction(4, 4, std::vector<std::uint8_t>(16, 1)) };
	Trole_show &show = Prepare("004c", set, 4200);
	world.pointerX = 12;
	world.pointerY = 29;
	EXPECT_TRUE(show.ComposeLayers(4200, &figure, 0, 1, 255, 0, false, 0, 0));
	for (const char *name : { "004", "004h", "004e", "004s", "004w", "004a" })
		EXPECT_EQ(FindSpriteSet(name)->Highlight, 1) << name;
	EXPECT_EQ(FindSpriteSet("005")->Highlight, 0);
}

// A battle figure lit under the pointer gets its highlight by the battle's rule, not by the
// map's: only while the battle lets a pointed fighter be lit, or while it is marked; a
// hidden fighter shows only a faint pass. A plain figure is not lit during a battle.
TEST_F(SpriteDrawTest, FightersAreLitByTheBattlesRule)
{
	Trole_show &show = PrepareSolid();
	struct Pass {
		std::uint8_t mode;
		std::uint32_t colour;
		bool operator==(const Pass &) const = default;
	};
	const Pass figurePass { 1, 0xFFFFFFFFu }, lit { 3, 0x8CFFFFFFu }, faint { 3, 0x64FFFFFFu };
	struct Case {
		const char *what;
		std::uint8_t fighterSlot;
		bool battle, fighterLit, pointed;
		std::function<void(THuman &)> set;
		std::vector<Pass> passes;
	};
	const auto none = [](THuman &) {};
	const Case cases[] = {
		{ "a plain figure on the map", 0, false, false, true, none, { figurePass, lit } },
		{ "a plain figure in a battle", 0, true, true, true, none, { figurePass } },
		{ "a fighter while the battle lights it", 2, true, true, true, none, { figurePass, lit } },
		{ "a fighter while a command is awaited", 2, true, false, true, none, { figurePass } },
		{ "a fighter off the pointer", 2, true, true, false, none, { figurePass } },
		{ "a marked fighter off the pointer", 2, true, false, false, [](THuman &h) { h.GhostA = 1; },
		    { figurePass, lit } },
		{ "a fighter lit as its own", 2, true, true, true, [](THuman &h) { h.HighlightOwn = 1; },
		    { figurePass, { 2, 0xAAFFFFFFu } } },
		{ "a hidden fighter", 2, true, false, false, [](THuman &h) { h.FightGhost = 1; }, { faint } },
		{ "a ghost fighter in one of its states", 2, true, false, false,
		    [](THuman &h) {
			    h.FightGhost = 1;
			    h.FightStateB = 1;
		    },
		    { figurePass } },
	};
	for (const Case &c : cases) {
		figure.FighterSlot = c.fighterSlot;
		figure.GhostA = figure.HighlightOwn = figure.FightGhost = figure.FightStateB = 0;
		c.set(figure);
		Player->FightState = c.battle ? 1 : 0;
		world.fighterLit = c.fighterLit;
		world.pointerX = c.pointed ? 12 : -10000;
		world.pointerY = c.pointed ? 29 : -10000;
		world.blits.clear();
		show.ReadFrame(1000, 0, 12);
		show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0);
		std::vector<Pass> passes;
		for (const auto &b : world.blits)
			passes.push_back({ b.Mode, b.Colour });
		EXPECT_EQ(passes, c.passes) << c.what;
	}
	Player->FightState = 0;
	figure.FighterSlot = 0;
}

// A tall NPC of rider style 1 standing in a battle as a fighter is drawn 64 pixels lower
// than the same NPC on the map.
TEST_F(SpriteDrawTest, ATallRaisedNpcFighterStandsLower)
{
	WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { [] {
		rNpcRec r;
		r.Id = 500;
		r.Byte56 = 1;
		r.Byte93 = 1;
		return r;
	}() });
	TFNpc npcs;
	ASSERT_TRUE(npcs.ReadFile());
	FNpc = &npcs;
	FixtureSpriteSet set;
	set.Actions = { PictureAction(1, 1, { 1 }) };
	Trole_show &show = Prepare("002", set, 2000);
	figure.Kind = KindMapNpc;
	std::array<std::int32_t, 2> tops {};
	for (const std::uint8_t slot : { 0, 2 }) {
		figure.FighterSlot = slot;
		world.blits.clear();
		show.ReadFrame(2000, 0, 12);
		show.ComposeLayers(2000, &figure, 0, 1, 255, 0, false, 0, 0);
		ASSERT_FALSE(world.blits.empty());
		tops[slot == 0 ? 0 : 1] = world.blits.front().Dest.Top;
	}
	EXPECT_EQ(tops[1] - tops[0], 64);
	figure.FighterSlot = 0;
	FNpc = nullptr;
}

// The figure under the pointer becomes the map's pointed target, or in a battle the
// battle's selected target by its fighter slot.
TEST_F(SpriteDrawTest, APointedFigureIsTheMapsTargetOrTheBattlesSelection)
{
	Trole_show &show = PrepareSolid();
	world.pointerX = 12;
	world.pointerY = 29;
	std::uint8_t count = 0, frame = 0;
	ASSERT_TRUE(show.Draw(1000, 12, count, frame, figure, 0, 255, 1, 255, 0, false, 0, 0));
	EXPECT_EQ(HumManage->Pointed.Code, 7);
	EXPECT_TRUE(world.selected.empty());
	HumManage->SetPointedTarget(-1);
	Player->FightState = 1;
	figure.FighterSlot = 3;
	ASSERT_TRUE(show.Draw(1000, 12, count, frame, figure, 0, 255, 1, 255, 0, false, 0, 0));
	EXPECT_EQ(world.selected, std::vector<std::int32_t> { 3 });
	EXPECT_NE(HumManage->Pointed.Code, 7);
	Player->FightState = 0;
	figure.FighterSlot = 0;
}

// What a layer's draw shows of its strips: NPC 12052's walking and fighting motions come
// from its standing strips in action 1855, and a figure playing the music box holds its
// first frame.
TEST_F(SpriteDrawTest, StripsAndFramesOfSpecialFigures)
{
	FixtureSpriteSet set;
	set.Actions.resize(856);
	FixtureAction &action = set.Actions[855]; // 1855
	for (int i = 1; i <= 3; ++i)
		action.Palette.Set(static_cast<std::size_t>(i), static_cast<std::uint8_t>(60 * i), 100, 100);
	for (const std::uint8_t strip : { 8, 34 })
		action.Strips[strip].push_back(FixtureFrame::Solid(2, 2, strip == 8 ? 1 : 2));
	// Frames 1 and 2 alike: a step due at the draw shows the same.
	action.Strips[12] = { FixtureFrame::Solid(2, 2, 1), FixtureFrame::Solid(2, 2, 3), FixtureFrame::Solid(2, 2, 3) };
	WriteSpriteFiles(dir, "001", set);
	MakeCatalogue();
	Trole_show &show = *FindSpriteSet("001");
	figure.Kind = KindMapNpc;
	struct Case {
		const char *what;
		std::uint32_t id;
		std::uint8_t motion;
		std::uint16_t utensil;
		std::uint8_t frame; // the counter before the draw
		std::uint8_t index; // the palette index drawn
	};
	world.placed = { 9, PlacedUtensil { .Found = true, .ItemId = 39487 } };
	for (const Case c : { Case { "NPC 12052 walking", 12052, 34, 0, 0, 1 },
	         Case { "another NPC walking", 12053, 34, 0, 0, 2 }, Case { "standing, frame 1", 12053, 12, 0, 1, 3 },
	         Case { "at the music box", 12053, 12, 9, 1, 1 } }) {
		figure.Id = c.id;
		figure.Motion = figure.ActionCode = c.motion;
		figure.UtensilInUse = c.utensil;
		figure.FrameNo = c.frame;
		world.blits.clear();
		show.Draw(1855, c.motion, figure.FrameCount, figure.FrameNo, figure, 0, 255, 1, 255, 0, false, 0, 0);
		ASSERT_FALSE(world.blits.empty()) << c.what;
		EXPECT_EQ(world.blits.front().FirstColour, Rgb565(static_cast<std::uint8_t>(60 * c.index), 100, 100))
		    << c.what;
	}
	figure.UtensilInUse = 0;
}

TEST_F(SpriteDrawTest, MarkerFiguresAreNotDrawnButPointed)
{
	Trole_show &show = PrepareSolid();
	figure.NpcType = 23;
	world.pointerX = 38;
	world.pointerY = 45;
	EXPECT_TRUE(show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0));
	EXPECT_TRUE(world.blits.empty());
	world.pointerX = 42; // 10 away: not strictly within
	show.ReadFrame(1000, 0, 12);
	EXPECT_FALSE(show.ComposeLayers(1000, &figure, 0, 1, 255, 0, false, 0, 0));
}

TEST_F(SpriteDrawTest, MotionPickFallsBackToDirectionsWithFrames)
{
	struct Case {
		std::vector<std::uint8_t> directions;
		std::uint8_t wanted;
		std::uint8_t drawn;
	};
	const Case cases[] = {
		{ { 1, 3, 5, 7 }, 2, 11 }, // four directions: the odd one of the pair
		{ { 1, 3, 5, 7 }, 7, 15 }, { { 6 }, 0, 14 }, // one direction
		{ { 2, 6 }, 3, 10 }, // two: the nearer
		{ { 0, 1, 2, 3, 4, 5, 6, 7 }, 5, 13 }, // the wanted one has frames
		{ { 0, 1, 2 }, 6, 14 }, // three: the wanted motion stays
	};
	for (const Case &c : cases) {
		FixtureSpriteSet set;
		set.Actions.resize(1);
		for (std::uint8_t d : c.directions)
			set.Actions[0].Strips[8 + d].push_back(FixtureFrame::Solid(1, 1, 1));
		WriteSpriteFiles(dir, "001", set);
		MakeCatalogue();
		figure.ActionCode = 8;
		figure.Motion = static_cast<std::uint8_t>(8 + c.wanted);
		figure.LookNo = 0;
		const std::uint8_t picked = MotionPick(*FindSpriteSet("001"), 1000, figure);
		EXPECT_EQ(picked == 255 ? figure.Motion : picked, c.drawn) << int(c.wanted);
	}
	// A group whose size the motion table does not give keeps the wanted motion.
	figure.ActionCode = 66;
	figure.Motion = 66;
	EXPECT_EQ(MotionPick(*FindSpriteSet("001"), 1000, figure), 66);
	figure.Motion = 94;
	EXPECT_EQ(MotionPick(*FindSpriteSet("001"), 1000, figure), 255);
	EXPECT_EQ(MotionPick(*FindSpriteSet("004"), 4000, figure), 255); // not a handled set
}

TEST(LayerOrderTest, PositionsByActionStyleAndMotion)
{
	THuman h(0);
	h.Kind = KindLocalPlayer;
	struct Case {
		const char *what;
		std::int32_t action;
		std::uint8_t style;
		std::uint8_t bodyType;
		std::uint8_t motion;
		std::array<std::uint8_t, 7> layers; // positions 7 down to 1
		std::uint8_t frame = 0;
	};
	const Case cases[] = {
		{ "ranged, no style, facing away", 3333, 0, 1, 9, { 5, 4, 2, 6, 0, 1, 3 } },
		{ "ordinary, style of the other body group", 3000, 6, 2, 12, { 6, 5, 4, 2, 0, 1, 3 } },
		{ "ordinary, style 13", 3000, 13, 2, 12, { 6, 5, 2, 4, 0, 1, 3 } },
		{ "style outside every group", 3000, 20, 1, 12, { 0, 0, 0, 0, 0, 0, 0 } },
		{ "fixed order action", 2232, 0, 1, 12, { 5, 4, 2, 0, 1, 6, 3 } },
		{ "style 10 facing away", 3000, 10, 2, 1, { 6, 5, 4, 2, 0, 1, 3 } },
		{ "style 10 facing the viewer", 3000, 10, 2, 12, { 6, 4, 2, 5, 0, 1, 3 } },
		{ "pose action, no style, facing away", 2347, 0, 1, 1, { 5, 4, 2, 6, 0, 1, 3 } },
		{ "pose action, no style, side pose of the wider set", 2347, 0, 1, 56, { 5, 4, 2, 6, 0, 1, 3 } },
		{ "pose action, no style, facing the viewer", 2347, 0, 1, 12, { 5, 4, 0, 6, 2, 1, 3 } },
		{ "pose action, style 5, side pose", 2347, 5, 1, 2, { 5, 2, 4, 6, 0, 1, 3 } },
		{ "pose action, style 5, a held pose", 2347, 5, 1, 34, { 5, 2, 4, 6, 0, 1, 3 }, 1 },
		{ "pose action, style 5, facing the viewer", 2347, 5, 1, 12, { 5, 0, 6, 2, 4, 1, 3 } },
		{ "special action, no style, facing the viewer", 2760, 0, 1, 12, { 6, 5, 4, 2, 0, 1, 3 } },
		{ "special action, no style, facing away", 2760, 0, 1, 1, { 5, 4, 2, 0, 1, 3, 6 } },
		{ "special action, motion 40 on its first frame", 2760, 0, 1, 40, { 5, 4, 2, 0, 1, 3, 6 } },
		{ "special action, motion 40 on frame 1", 2760, 0, 1, 40, { 6, 5, 4, 2, 0, 1, 3 }, 1 },
		{ "special action, style 6, facing away", 2760, 6, 1, 1, { 4, 2, 5, 0, 1, 3, 6 } },
		{ "special action, style of the other body group", 2760, 9, 1, 12, { 6, 5, 4, 2, 0, 1, 3 } },
	};
	for (const Case &c : cases) {
		h.BodyType = c.bodyType;
		h.Motion = c.motion;
		h.FrameNo = c.frame;
		for (std::uint8_t p = 7; p >= 1; --p)
			EXPECT_EQ(LayerOrderOf(h, c.style, p, c.action), c.layers[7u - p]) << c.what << " position " << int(p);
	}
	EXPECT_THROW(LayerOrderOf(h, 0, 8, 3000), std::out_of_range);
}

// The extra pose layers answer only for a player in one of the four pose actions with a body
// type; the job layer also needs a job 1..6. A body type without a pose family still answers.
TEST(LayerOrderTest, PoseLayersAnswerForPlayersInThePoseActions)
{
	struct Case {
		const char *what;
		std::uint8_t kind;
		std::int32_t action;
		std::uint8_t job, bodyType;
		bool jobLayer, poseLayer;
	};
	const Case cases[] = {
		{ "local player, body type 3", KindLocalPlayer, 2347, 2, 3, true, true },
		{ "other player, body type 4, 5347", KindOtherPlayer, 5347, 6, 4, true, true },
		{ "3347 and 4347 too", KindLocalPlayer, 3347, 1, 3, true, true },
		{ "4347", KindLocalPlayer, 4347, 1, 3, true, true },
		{ "body type 1: nothing drawn, still true", KindLocalPlayer, 2347, 3, 1, true, true },
		{ "no body type", KindLocalPlayer, 2347, 3, 0, false, false },
		{ "no job", KindLocalPlayer, 2347, 0, 3, false, true },
		{ "job 7", KindLocalPlayer, 2347, 7, 3, false, true },
		{ "another action", KindLocalPlayer, 2348, 3, 3, false, false },
		{ "an NPC", KindMapNpc, 2347, 3, 3, false, false },
	};
	for (const Case &c : cases) {
		THuman h(0);
		h.Kind = c.kind;
		h.Job = c.job;
		h.BodyType = c.bodyType;
		EXPECT_EQ(DrawJobPoseLayer(h, c.action, 1, 255, 1, 255, 0), c.jobLayer) << c.what;
		EXPECT_EQ(DrawPoseLayer(h, c.action, 1, 255, 1, 255, 0), c.poseLayer) << c.what;
	}
}

// The pose layers drawn: for body type 3 the "004e" family's 4348 (4348 + job with the job),
// for body type 4 the "005e" family's 5348 (5348 + job); another body type draws nothing.
TEST_F(SpriteDrawTest, PoseLayersDrawTheirFamilysPicture)
{
	// The family bases (first pictures 4300 and 5300) hold them: actions 48 to 54 are the
	// pose picture and the six job pictures, each of its own colour.
	const auto poseSet = [](std::uint8_t green) {
		FixtureSpriteSet set;
		set.Actions.resize(55);
		for (int job = 0; job <= 6; ++job) {
			FixtureAction action = PictureAction(4, 4, std::vector<std::uint8_t>(16, 20));
			action.Palette.Set(20, static_cast<std::uint8_t>(30 * job + 20), green, 100);
			set.Actions[static_cast<std::size_t>(48 + job)] = action;
		}
		return set;
	};
	WriteSpriteFiles(dir, "004e", poseSet(60));
	WriteSpriteFiles(dir, "005e", poseSet(160));
	MakeCatalogue();
	struct Case {
		const char *what;
		std::uint8_t bodyType, job;
		bool withJob;
		std::uint16_t colour; // 0: nothing drawn
	} const cases[] = {
		{ "body type 3, job 2", 3, 2, true, Rgb565(80, 60, 100) },
		{ "body type 3, the pose", 3, 2, false, Rgb565(20, 60, 100) },
		{ "body type 4, job 6", 4, 6, true, Rgb565(200, 160, 100) },
		{ "body type 4, the pose", 4, 6, false, Rgb565(20, 160, 100) },
		{ "body type 1, job 3", 1, 3, true, 0 },
		{ "body type 2, the pose", 2, 3, false, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		world.UseSurface();
		figure.BodyType = c.bodyType;
		figure.Job = c.job;
		EXPECT_TRUE(c.withJob ? DrawJobPoseLayer(figure, 2347, 0, 255, 1, 255, 0)
		                      : DrawPoseLayer(figure, 2347, 0, 255, 1, 255, 0));
		EXPECT_EQ(world.Pixel(10, 28), c.colour);
		EXPECT_EQ(world.Pixel(13, 31), c.colour);
	}
}

TEST(LayerOrderTest, RobotTables)
{
	THuman h(0);
	h.Motion = 20;
	h.FrameNo = 4;
	EXPECT_EQ(RobotLayerOrderOf(h, 1, 3150), 15); // R5
	h.FrameNo = 3;
	EXPECT_EQ(RobotLayerOrderOf(h, 1, 3150), 16); // R1
	EXPECT_EQ(RobotLayerOrderOf(h, 1, 4000), 0);
	h.Motion = 28;
	EXPECT_EQ(RobotLayerOrderOf(h, 7, 5000), 14); // R4
}

TEST_F(SpriteDrawTest, FigureLayersDrawnInOrderWithThePointerOnIt)
{
	// Seven layers of set "001", action 1000 + layer, each of its own colour.
	FixtureSpriteSet set;
	for (int layer = 0; layer <= 6; ++layer) {
		FixtureAction action = PictureAction(4, 4, std::vector<std::uint8_t>(16, 20));
		action.Palette.Set(20, static_cast<std::uint8_t>(30 * layer + 20), 100, 100);
		set.Actions.push_back(action);
	}
	WriteSpriteFiles(dir, "001", set);
	MakeCatalogue();
	figure.PartColour2.fill(4);
	figure.ActionCode = 8;
	world.pointerX = 12;
	world.pointerY = 29;
	Trole_show &body = *FindSpriteSet("001");
	std::vector<std::uint8_t> order;
	bool pointed = false;
	for (std::uint8_t p = 7; p >= 1; --p) {
		const std::uint8_t layer = LayerOrderOf(figure, 0, p, 1000);
		order.push_back(layer);
		pointed |= body.Draw(
		    1000 + layer, figure.Motion, figure.FrameCount, figure.FrameNo, figure, 0, 255, 1, 255, 0, false, 0, 0);
	}
	EXPECT_EQ(order, (std::vector<std::uint8_t> { 6, 5, 4, 2, 0, 1, 3 }));
	std::vector<std::uint16_t> figurePasses;
	for (const auto &blit : world.blits)
		if (blit.Mode == 1) figurePasses.push_back(blit.FirstColour);
	std::vector<std::uint16_t> expected;
	for (std::uint8_t layer : order)
		expected.push_back(Rgb565(30 * layer + 20, 100, 100));
	EXPECT_EQ(figurePasses, expected);
	EXPECT_TRUE(pointed);
	EXPECT_EQ(HumManage->Pointed.Code, 7);
	EXPECT_EQ(HumManage->Pointed.Kind, KindOtherPlayer);
	EXPECT_EQ(figure.PointerOver, 1);
}

} // namespace
} // namespace orvel::test
