// The layers drawn over the map: clouds, door lights, the login background, and one frame
// of a fixture map's passes in the game's drawing order.
#include <stdexcept>

#include "WorldTestKit.h"
#include "support/FixtureJpeg.h"
#include "support/TempDir.h"
#include "world/Ground.h"
#include "world/Hobra_Door.h"
#include "world/Jarvo_CloudFloat.h"
#include "world/Lorvi_SceneEffect.h"

namespace orvel {
namespace {

// Checks what is laid over the ground by reading the draw strings recorded in pics and the state
// left in the clouds and door lights. Each test registers the pictures it needs, sets the size or
// view of the map, then calls the draw methods itself. Drawing also moves things on: a cloud
// drifts with each call, and a door light steps when its interval is over. The last test loads a
// small map from a pack and runs all the passes in sequence, so that their order can be compared.
class MapLayersTest : public testkit::WorldTest {
protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		SetSceneMap(&map);
	}
	TMap map { "", nullptr, nullptr };
};

// Cells are 600 by 600 and only whole ones count: 1300 by 700 holds 2 by 1, 599 by 5000 holds
// none, and 6000 by 6000 holds 10 by 10.
TEST_F(MapLayersTest, OneCloudPerWholeCell)
{
	for (int i = 1; i <= 5; ++i)
		pics.Add("cloud" + std::to_string(i), 300, 200);
	struct {
		std::int32_t w, h;
		std::int32_t clouds;
	} const cases[] = { { 1300, 700, 2 }, { 599, 5000, 0 }, { 6000, 6000, 100 }, { 600, 600, 1 } };
	for (const auto &c : cases) {
		map.Width = c.w;
		map.Height = c.h;
		TJarvo_CloudManage clouds;
		clouds.Setup(map);
		EXPECT_EQ(clouds.CloudCount, c.clouds);
		EXPECT_EQ(clouds.Level, 11);
		for (const TCloud &cloud : clouds.Clouds) {
			// A cloud lies at its cell's corner minus 125 plus a random multiple of 50. As 600 is
			// itself a multiple of 50, the test holds in every column.
			EXPECT_EQ((cloud.X + 125) % 50, 0);
			// All five pictures are 300 wide, so this holds whichever one a cloud picked.
			EXPECT_EQ(cloud.PicWidth, 300);
		}
	}
	map.Width = 1300;
	map.Height = 700;
	TJarvo_CloudManage clouds;
	clouds.Setup(map);
	EXPECT_LE(clouds.Clouds[1].X, 600 + 75); // column 1, row 0
	EXPECT_GE(clouds.Clouds[1].X, 600 - 125);
	EXPECT_LE(clouds.Clouds[1].Y, 75);
}

TEST_F(MapLayersTest, CloudsDriftAndWrap)
{
	pics.Add("cloud1", 300, 200);
	map.Width = map.Height = 1200;
	map.SetViewPos(100, 50);
	TJarvo_CloudManage clouds;
	clouds.Setup(map);
	clouds.SetDirection(32);
	// Speeds are drawn from 1 up to the given number, so 1 leaves no choice and makes the
	// positions below exact.
	clouds.SetSpeed(1);
	for (TCloud &cloud : clouds.Clouds) {
		EXPECT_EQ(cloud.Speed, 1);
		cloud.X = 500;
		cloud.Y = 500;
	}
	clouds.Draw();
	// Direction 32 lies midway between down (0) and right (64) and moves a full pixel on both axes
	// at speed 1.
	EXPECT_EQ(clouds.Clouds[0].X, 501);
	EXPECT_EQ(clouds.Clouds[0].Y, 501);
	clouds.Clouds[0].X = 1199; // reaching the edge wraps in the same frame
	clouds.SetDirection(0); // straight down
	clouds.Draw();
	EXPECT_EQ(clouds.Clouds[0].X, 1199);
	EXPECT_EQ(clouds.Clouds[0].Y, 502);
	clouds.SetDirection(64);
	clouds.Draw();
	// 1199 + 1 reaches the map's width of 1200, so the cloud restarts just outside the left edge.
	// The cloud's own PicWidth is used because only one of the cloud pictures is registered here.
	EXPECT_EQ(clouds.Clouds[0].X, -clouds.Clouds[0].PicWidth);
	clouds.SetSpeed(3);
	for (const TCloud &cloud : clouds.Clouds) {
		EXPECT_GE(cloud.Speed, 1);
		EXPECT_LE(cloud.Speed, 3);
	}
}

TEST_F(MapLayersTest, DoorLightsCycleTheirFramesOneStepADraw)
{
	// 13 frames of 40 pixels, one below the other.
	pics.Add("DoorLight", 60, 13 * 40);
	map.SetViewPos(0, 0);
	THobra_Door doors;
	doors.AddDoor(1, 100, 200);
	doors.AddDoor(2, 0, 0); // doors at (0, 0) get no light
	doors.AddDoor(3, 10, 10);
	ASSERT_EQ(doors.Count, 1);
	std::vector<int> frames;
	for (int i = 0; i < 16; ++i) {
		doors.DrawLights();
		frames.push_back(doors.Light(1)->Frame);
		clock.Advance(300);
	}
	// A new light shows frame 0 and steps on the next draw, since it never stepped.
	EXPECT_EQ(frames, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3 }));
	// The source starts at 0 although Frame already read 1 after this draw: a light is drawn first
	// and stepped afterwards. The door's (100,200) becomes (70,170), 30 less on both axes.
	EXPECT_EQ(pics.draws[0], "add DoorLight (70,170) [0,0,60,40] level 24");
	pics.draws.clear();
	doors.DrawLights();
	doors.DrawLights(); // less than 300 ms since the last step
	EXPECT_EQ(doors.Light(1)->Frame, 4);
}

TEST_F(MapLayersTest, LoadingASceneReplacesItsDoorLights)
{
	pics.Add("DoorLight", 60, 13 * 40);
	pics.Add("SmallDoorLight", 20, 80);
	THobra_Door doors;
	const SceneDoorLight first[] = { { 1, 100, 200 }, { 2, 0, 0 }, { 2, 300, 40 }, { 3, 10, 10 } };
	doors.LoadSceneDoors(first);
	ASSERT_EQ(doors.Count, 2);
	// Lights are numbered by what was kept, not by place in the list. The entries at (0, 0) and of
	// type 3 are dropped, so the third entry becomes light 2.
	EXPECT_EQ(doors.Light(2)->FrameCount, 4);
	EXPECT_EQ(doors.Light(2)->X, 300);
	const SceneDoorLight second[] = { { 2, 50, 60 } };
	doors.LoadSceneDoors(second);
	ASSERT_EQ(doors.Count, 1);
	EXPECT_EQ(doors.Light(1)->X, 50);
	doors.LoadSceneDoors({});
	EXPECT_EQ(doors.Count, 0);
}

TEST_F(MapLayersTest, DoorLightsInViewByTheirAnchorOnly)
{
	pics.Add("SmallDoorLight", 20, 80);
	THobra_Door doors;
	// One pixel beyond the 800 wide view, while the next door sits exactly on the corner at (800,
	// 600), which still counts as inside.
	doors.AddDoor(2, 801, 100);
	doors.AddDoor(2, 800, 600);
	map.SetViewPos(0, 0);
	doors.DrawLights();
	EXPECT_EQ(pics.draws.size(), 1u);
	// A light out of view is not stepped either.
	EXPECT_EQ(doors.Light(1)->Frame, 0);
	host.minigame = 1;
	doors.DrawLights();
	EXPECT_EQ(pics.draws.size(), 1u);
	for (int i = 0; i < 40; ++i)
		doors.AddLight("SmallDoorLight", 1, 1, 24, 300, 4);
	// 30 is the limit. Two lights were there already, so 28 of the 40 fit and the rest are
	// ignored.
	EXPECT_EQ(doors.Count, 30);
	doors.Clear();
	doors.AddDoor(2, 5, 5);
	EXPECT_EQ(doors.Count, 1);
	map.OffsetX = 40;
	doors.AddDoor(2, 5, 5);
	EXPECT_EQ(doors.Light(2)->X, 45); // the map's drawing offset added
}

TEST_F(MapLayersTest, LoginBackgroundAndLogo)
{
	const test::TempDir dir;
	// Points at the directory's path, so dir has to be declared first and outlive it.
	const test::ScopedGameFolder folder(dir.Path());
	// The construction reads the picture file itself: without it, or with no picture in it,
	// the background is not made.
	EXPECT_THROW(TGround(""), std::runtime_error);
	dir.Write("pic/LogPic1.jpg", "not a picture");
	EXPECT_THROW(TGround(""), std::runtime_error);
	const std::vector<test::Rgb> grey(16, test::Rgb { 90, 90, 90 });
	dir.Write("pic/LogPic1.jpg", test::JpegFile(4, 4, grey));
	// The constructor needs the real file on disk, but drawing takes the picture from the cache,
	// which here answers with its own 800 by 600 entry.
	pics.jpgFiles["LogPic1"] = { "LogPic1", 800, 600, 0 };
	pics.Add("Icon_LoginLogo_1", 200, 80);
	TGround ground("");
	ground.Draw();
	ground.Draw();
	EXPECT_EQ(pics.draws,
	    (std::vector<std::string> { "jpg LogPic1 (0,0) key 0", "keyed Icon_LoginLogo_1 (600,0)",
	        "jpg LogPic1 (0,0) key 0", "keyed Icon_LoginLogo_1 (600,0)" }));
	// Two draws, one load: the second finds the picture in the cache.
	EXPECT_EQ(std::count(pics.calls.begin(), pics.calls.end(), "jpgfile pic\\LogPic1"), 1);
	TGround bare("");
	// With the cache emptied after construction, the background is skipped and the logo is still
	// drawn.
	pics.jpgs.clear();
	pics.jpgFiles.clear();
	pics.draws.clear();
	bare.Draw();
	EXPECT_EQ(pics.draws, (std::vector<std::string> { "keyed Icon_LoginLogo_1 (600,0)" }));
}

TEST_F(MapLayersTest, AFramesPassesInTheGamesOrder)
{
	pics.AddJpg("10", 800, 600);
	for (const char *name :
	    { "cloud1", "cloud2", "cloud3", "cloud4", "cloud5", "icon_Snow1", "icon_Snow2", "icon_Snow3" })
		pics.Add(name, 10, 40);
	pics.Add("DoorLight", 60, 13 * 40);
	pics.Add("Icon_Pouch_2", 30, 150);
	test::MapEntrySpec spec;
	spec.width = 1200;
	spec.height = 1200;
	spec.placements = { { 10, 0, 0 } };
	// The map keeps working from this pack through a pointer, so the pack is declared before it
	// and outlives it.
	THobra_WmgData ground = WritePack("Data/Ground.MMG", { { "10002.Map", test::MapEntryBytes(spec) } });
	TMap scene("", &ground, nullptr);
	SetSceneMap(&scene);
	scene.ChangeMap(10002, 600, 600);
	host.mapNumber = 10002;
	// Code 2 is snow, which is drawn in pass 2. Pass 1 therefore adds nothing to the expected
	// list.
	host.effectCodes[10002] = 2;
	TLorvi_EffectManage effects;
	TJarvo_CloudManage clouds;
	clouds.SetupForMap(scene);
	THobra_Door doors;
	doors.AddDoor(1, 600, 600);
	effects.QueueItemBag(1, 1, 700, 700);
	// Gives the snow time to spawn. The draws are cleared afterwards so that only the passes below
	// are compared.
	Advance(600);
	pics.draws.clear();
	scene.DrawGround();
	effects.DrawPass1(0);
	clouds.Draw();
	doors.DrawLights();
	effects.DrawPass2(0);
	effects.TickBribes();
	// Each draw as its operation and picture, numbered pictures of one kind as one kind,
	// repeats of a kind as one.
	std::vector<std::string> kinds;
	for (const std::string &d : pics.draws) {
		// Cuts the text at its second space: "add cloud3 (5,7)" becomes "add cloud3", and the loop
		// below strips it to "add cloud". "jpg 10" is exempt because its digits are the whole
		// name.
		std::string kind = d.substr(0, d.find(' ', d.find(' ') + 1));
		while (!kind.empty() && kind.back() >= '0' && kind.back() <= '9' && kind != "jpg 10")
			kind.pop_back();
		if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
	}
	EXPECT_EQ(kinds,
	    (std::vector<std::string> { "jpg 10", "add cloud", "add DoorLight", "keyed icon_Snow", "keyed Icon_Pouch_" }));
	// Centring the 800 by 600 view on (600, 600) puts its corner at (200, 300), so a picture
	// placed at (0, 0) is drawn at minus that.
	EXPECT_EQ(pics.draws[0], "jpg 10 (-200,-300) key 16711935");
}

} // namespace
} // namespace orvel
