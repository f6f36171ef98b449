// Ground objects: their ".wem" entries, deferred pictures, animation steps and blends.
#include "WorldTestKit.h"
#include "world/TGroundObj.h"

namespace orvel {
namespace {

// Builds ground objects from entry bytes and checks the fields they load, when they fetch their
// picture, how their frames step and which draw call they end in. The position is set before the
// entry is loaded, because loading compares it with the player's place to decide whether the
// picture can wait. Loading and drawing both go through the recorded cache in pics, so tests of
// drawing clear the record in between. A PicIndex of -1 marks an object that has no picture yet.
class GroundObjTest : public testkit::WorldTest {
protected:
	TGroundObj Load(const test::WemSpec &spec, std::int16_t x = 0, std::int16_t y = 0, bool defer = true)
	{
		TGroundObj obj;
		obj.X = x;
		obj.Y = y;
		obj.LoadWem(test::WemEntryBytes(spec), defer, map);
		return obj;
	}
	TMap map { "", nullptr, nullptr };
};

TEST_F(GroundObjTest, EntryFields)
{
	pics.Add("700", 40, 120);
	struct Case {
		const char *what;
		test::WemSpec spec;
		std::uint8_t frameCount, startFrame, blend, layer;
		std::int32_t depth, srcHeight;
		std::pair<int, int> frames; // the first frame lies in this span
	};
	// Depth is the third number of the entry times 20, so 2 gives 40 and 3 gives 60. SrcHeight is
	// the picture's height divided by the frames, 120 / 3 = 40. A start frame of -1 loads as 0 and
	// lets the first frame be drawn at random from 1 up to the count.
	const Case cases[] = {
		{ "one frame", { 700, 0, 2, 1, 100, 40, 120, 255, 1, -1 }, 1, 0, 255, 1, 40, 120, { 1, 1 } },
		{ "a start frame", { 700, 0, 3, 3, 100, 40, 120, 100, 4, 2 }, 3, 2, 100, 4, 60, 40, { 2, 2 } },
		{ "three frames at random", { 700, 0, 0, 3, 100, 40, 120, 255, 0, -1 }, 3, 0, 255, 0, 0, 40, { 1, 3 } },
		{ "two frames at random", { 700, 0, 0, 2, 100, 40, 120, 255, 0, -1 }, 2, 0, 255, 0, 0, 60, { 1, 2 } },
		// A count of 0 would divide by nothing: it loads as one frame.
		{ "no frames", { 700, 0, 0, 0, 100, 40, 120, 255, 0, -1 }, 1, 0, 255, 0, 0, 120, { 1, 1 } },
		{ "11013 is plain and sorted", { 11013, 0, 0, 1, 100, 40, 120, 9, 5, -1 }, 1, 0, 255, 3, 0, 120, { 1, 1 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// The first frame may be random, so each entry is loaded several times to catch a value
		// outside its span.
		for (int round = 0; round < 8; ++round) {
			const TGroundObj obj = Load(c.spec);
			EXPECT_EQ(obj.FrameCount, c.frameCount);
			EXPECT_EQ(obj.StartFrame, c.startFrame);
			EXPECT_EQ(obj.Blend, c.blend);
			EXPECT_EQ(obj.Layer, c.layer);
			EXPECT_EQ(obj.Depth, c.depth);
			EXPECT_EQ(obj.SrcHeight, c.srcHeight);
			EXPECT_GE(obj.Frame, c.frames.first);
			EXPECT_LE(obj.Frame, c.frames.second);
		}
	}
}

TEST_F(GroundObjTest, ACutEntryKeepsWhatCameBefore)
{
	const std::string bytes = test::WemEntryBytes({ 700, 5, 2, 1, 100, 40, 120, 255, 1, -1 });
	TGroundObj obj;
	// Nine bytes end before the frame count. The fields read so far keep their values and the
	// later ones stay 0, with no exception thrown.
	obj.LoadWem(std::string_view(bytes).substr(0, 9), false, map);
	EXPECT_EQ(obj.PicName, "700");
	EXPECT_EQ(obj.Reserved, 5);
	EXPECT_EQ(obj.FrameCount, 0);
	EXPECT_EQ(obj.Width, 0);
}

TEST_F(GroundObjTest, FarObjectsWaitUnlessTheyAnimateFromAGivenFrame)
{
	pics.Add("700", 40, 40);
	host.mapPos = { 0, 0 };
	EXPECT_EQ(Load({ 700, 0, 0, 1, 100, 40, 40, 255, 1, -1 }, 900, 0).PicIndex, -1);
	EXPECT_EQ(Load({ 700, 0, 0, 1, 100, 40, 40, 255, 1, -1 }, 800, 0).PicIndex, 0); // the edge at 800 is near
	// Also at 900, but with two frames and a given start frame, so it loads at once.
	EXPECT_EQ(Load({ 700, 0, 0, 2, 100, 40, 40, 255, 1, 1 }, 900, 0).PicIndex, 0);
	// With deferring switched off the distance does not matter.
	EXPECT_EQ(Load({ 700, 0, 0, 1, 100, 40, 40, 255, 1, -1 }, 900, 0, false).PicIndex, 0);
	// Scene class 4 turns waiting off as well: the same object that gave -1 above now has its
	// picture.
	host.sceneClasses[0] = 4;
	EXPECT_EQ(Load({ 700, 0, 0, 1, 100, 40, 40, 255, 1, -1 }, 900, 0).PicIndex, 0);
}

TEST_F(GroundObjTest, APictureOnlyInTheArchivesLoadsWithTheKeyColour)
{
	pics.Add("700", 40, 40, true);
	map.KeyColor = { 1, 2, 3 };
	const TGroundObj obj = Load({ 700, 0, 0, 1, 100, 40, 40, 255, 1, -1 }, 0, 0, false);
	EXPECT_EQ(obj.PicIndex, 0);
	// The key is packed with the first component in the lowest byte, so { 1, 2, 3 } becomes 1 +
	// 512 + 196608 = 197121.
	EXPECT_EQ(pics.calls.front(), "load 700 kind 0 key " + std::to_string(1 | 2 << 8 | 3 << 16));
}

TEST_F(GroundObjTest, FramesStepOnlyAfterMoreThanTheInterval)
{
	pics.Add("700", 40, 120);
	TGroundObj obj = Load({ 700, 0, 0, 3, 100, 40, 120, 255, 1, 1 });
	obj.LastFrameTime = FrameClock;
	Advance(100);
	obj.StepFrame();
	// Exactly 100 ms is not enough. The step needs more than the interval, so it comes at 101.
	EXPECT_EQ(obj.Frame, 1);
	Advance(1);
	obj.StepFrame();
	EXPECT_EQ(obj.Frame, 2);
	Advance(101);
	obj.StepFrame();
	EXPECT_EQ(obj.Frame, 0); // wraps after the last frame
	// The largest value a byte holds: 255 + 1 = 256, and 256 modulo 3 is 1. A sum cut back to a
	// byte would give 0 instead.
	obj.Frame = 255;
	Advance(101);
	obj.StepFrame();
	EXPECT_EQ(obj.Frame, 1);
}

TEST_F(GroundObjTest, Blends)
{
	// A blend of 255 is drawn with the colour key, a lower one is added at level 255 - blend, so
	// 200 gives 55. A corner pixel other than 0 overrides both with level 30. Frame 1 of three is
	// the source from 40 to 80.
	const std::int32_t index = pics.Add("700", 40, 120);
	struct {
		std::uint8_t blend;
		std::uint16_t pixel00;
		bool sky;
		const char *draw;
	} const cases[] = {
		{ 255, 0, false, "keyed 700 (10,20) [0,40,40,80]" },
		{ 200, 0, false, "add 700 (10,20) [0,40,40,80] level 55" },
		{ 255, 1, false, "add 700 (10,20) [0,40,40,80] level 30" },
		{ 200, 1, false, "add 700 (10,20) [0,40,40,80] level 30" },
	};
	for (const auto &c : cases) {
		pics.pics[static_cast<std::size_t>(index)].pixel00 = c.pixel00;
		host.sky = c.sky;
		TGroundObj obj = Load({ 700, 0, 0, 3, 100, 40, 120, c.blend, 1, 1 }, 10, 20, false);
		// Drops whatever loading recorded, so the list holds the one draw being tested.
		pics.draws.clear();
		obj.DrawFrame(0, 0, false, map);
		EXPECT_EQ(pics.draws, (std::vector<std::string> { c.draw }));
	}
}

// On a sky map, while the player flies or is in robot form, objects are drawn through the
// tilted view: scaled by their height on the screen, the sky's own pictures left out. A
// battle state of the player does not turn the objects flat; the battle field's own pass
// (no perspective) is always flat.
TEST_F(GroundObjTest, SkyMapsTiltTheObjects)
{
	for (const char *name : { "700", "60016005", "60016040", "60016041", "58002002" })
		pics.Add(name, 40, 120);
	// Either sky flag alone tilts the view, and noPerspective overrides it. The scale grows down
	// the screen, from 60 at y = 20 to 141 at y = 700. Picture 60016040 is left out and 60016041
	// is drawn, which fixes the upper end of that range. The sky pictures vanish only in the
	// tilted view: flat, 60016005 is drawn like any other.
	struct {
		std::int32_t picNo;
		std::int16_t x, y;
		bool sky, skyInBattle, noPerspective;
		std::vector<std::string> draws;
	} const cases[] = {
		{ 700, 10, 20, true, false, false, { "scaled 700 (49,170) [0,40,40,80] 60" } },
		{ 700, 300, 700, true, false, false, { "scaled 700 (200,779) [0,40,40,80] 141" } },
		{ 700, 10, 20, false, true, false, { "scaled 700 (49,170) [0,40,40,80] 60" } },
		{ 700, 10, 20, true, false, true, { "keyed 700 (10,20) [0,40,40,80]" } },
		{ 700, 10, 20, false, false, false, { "keyed 700 (10,20) [0,40,40,80]" } },
		{ 60016005, 10, 20, true, false, false, {} },
		{ 60016040, 10, 20, false, true, false, {} },
		{ 58002002, 10, 20, true, false, false, {} },
		{ 60016041, 10, 20, true, false, false, { "scaled 60016041 (49,170) [0,40,40,80] 60" } },
		{ 60016005, 10, 20, false, false, false, { "keyed 60016005 (10,20) [0,40,40,80]" } },
		{ 60016005, 10, 20, true, false, true, { "keyed 60016005 (10,20) [0,40,40,80]" } },
	};
	for (const auto &c : cases) {
		host.sky = c.sky;
		host.skyInBattle = c.skyInBattle;
		TGroundObj obj = Load({ c.picNo, 0, 0, 3, 100, 40, 120, 255, 1, 1 }, c.x, c.y, false);
		pics.draws.clear();
		obj.DrawFrame(0, 0, c.noPerspective, map);
		EXPECT_EQ(pics.draws, c.draws) << c.picNo << " at " << c.x << "," << c.y << " sky " << c.sky << " in battle "
		                               << c.skyInBattle << " flat " << c.noPerspective;
	}
}

TEST_F(GroundObjTest, DrawSkipsFarObjectsAndObjectsWithoutAPicture)
{
	pics.Add("700", 40, 40);
	TGroundObj obj = Load({ 700, 0, 0, 1, 100, 40, 40, 255, 1, -1 }, 100, 100, false);
	map.OffsetX = 40;
	obj.SetViewOffset(0, 0);
	obj.Draw(map);
	// The map's offset is added to the position when drawing: 100 + 40 = 140.
	EXPECT_EQ(pics.draws, (std::vector<std::string> { "keyed 700 (140,100) [0,0,40,40]" }));
	pics.draws.clear();
	// The picture is loaded and was drawn a moment ago, so the distance from the player now keeps
	// it off the screen.
	host.mapPos = { 5000, 5000 };
	map.SetViewPos(3000, 3000);
	obj.Draw(map);
	EXPECT_TRUE(pics.draws.empty());
	obj.PicIndex = -1;
	// The player is put back near the object, so the missing picture is what is tested here and
	// not the distance.
	host.mapPos = {};
	obj.Draw(map);
	EXPECT_TRUE(pics.draws.empty());
}

} // namespace
} // namespace orvel
