// The ground objects of map NPCs: the released left button over one talks to its NPC as a
// click on the figure would, the pointer test that lights it up, and its scale on a sky map;
// the sign drawn over a map NPC.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MovingTestKit.h"
#include "gfx/PicCacheTestKit.h"

namespace orvel::test {
namespace {

class GroundObjectTest : public MovingTest {
protected:
	void SetUp() override
	{
		MovingTest::SetUp();
		PlacePlayer(1000, 1000);
	}
	// A map NPC beside the player shown as a 32 by 32 ground picture.
	TMapNpc &GroundNpc(std::int32_t slot)
	{
		TMapNpc &npc = MapNpc.Make(slot);
		npc.Id = 13000;
		npc.MapX = 1050;
		npc.MapY = 1000;
		npc.GroundPictureMode = 1;
		TGdItemNpc &ground = *npc.GroundItem;
		ground.GroundMapX = npc.MapX;
		ground.GroundMapY = npc.MapY;
		ground.SrcWidth = ground.SrcHeight = 32;
		ground.AnchorX = ground.AnchorY = 16;
		MapNpc.Count = std::max(MapNpc.Count, slot);
		return npc;
	}
};

TEST_F(GroundObjectTest, ReleasingTheButtonOverItTalksToItsNpc)
{
	TMapNpc &npc = GroundNpc(7);
	world.pointerX = npc.MapX - world.viewLeft;
	world.pointerY = npc.MapY - world.viewTop;
	npc.GroundItem->Paint();
	ASSERT_EQ(npc.GroundItem->MouseInside, 1);
	HumManage->Chosen.Code = 77;
	EXPECT_TRUE(HumManage->GroundObjectsMouseUp());
	EXPECT_EQ(HumManage->Chosen.Active, 1);
	EXPECT_EQ(HumManage->Chosen.Kind, 3);
	EXPECT_EQ(HumManage->Chosen.Index, 7);
	EXPECT_EQ(HumManage->Chosen.Code, 77); // left as it was
	EXPECT_EQ(host.calls, (std::vector<std::string> { "ClickNpc" }));

	// Away from it the pointer test fails and the release goes elsewhere.
	host.calls.clear();
	world.pointerX += 40;
	npc.GroundItem->Paint();
	EXPECT_EQ(npc.GroundItem->MouseInside, 0);
	EXPECT_FALSE(HumManage->GroundObjectsMouseUp());
	EXPECT_TRUE(host.calls.empty());
}

// The object under the pointer at its paint is the element there, so the map below takes no
// press; it stays so only until the next scene pass, which paints it again if still shown.
TEST_F(GroundObjectTest, TheObjectUnderThePointerIsPointedUntilTheNextScenePass)
{
	TMapNpc &npc = GroundNpc(7);
	EXPECT_FALSE(HumManage->GroundObjectPointed());
	world.pointerX = npc.MapX - world.viewLeft;
	world.pointerY = npc.MapY - world.viewTop;
	npc.GroundItem->Paint();
	EXPECT_TRUE(HumManage->GroundObjectPointed());
	npc.GroundPictureMode = 0; // drawn as a figure, its object is no element
	EXPECT_FALSE(HumManage->GroundObjectPointed());
	npc.GroundPictureMode = 1;
	npc.CountdownState = 2; // gone: the scene pass paints it no more
	HumManage->DrawScene();
	EXPECT_FALSE(HumManage->GroundObjectPointed());
	EXPECT_FALSE(HumManage->GroundObjectsMouseUp());
}

TEST_F(GroundObjectTest, AnObjectBeyondTheScenesNpcCountIgnoresClicks)
{
	TMapNpc &npc = GroundNpc(7);
	npc.GroundItem->MouseInside = 1;
	MapNpc.Count = 6;
	npc.GroundItem->MouseUp();
	EXPECT_EQ(HumManage->Chosen.Active, 0);
	EXPECT_TRUE(host.calls.empty());
}

TEST_F(GroundObjectTest, OnASkyMapItShrinksTowardsTheTopAndGoesAboveRow100)
{
	TGdItemNpc &ground = *GroundNpc(1).GroundItem;
	world.sky = true;
	const struct {
		std::int32_t top, scale;
	} cases[] = { { 542, 100 }, { 100, 47 }, { 99, 0 } };
	for (const auto &c : cases) {
		ground.ScreenPosY = c.top + ground.AnchorY;
		ground.Draw();
		EXPECT_EQ(ground.LastScale, c.scale) << c.top;
	}
	world.sky = false;
	ground.ScreenPosY = 50;
	ground.Draw();
	EXPECT_EQ(ground.LastScale, 100);
}

// The signs over map NPCs drawn onto a small back buffer: "NpcSign_" + the sign number, or
// "NpcSign_Talk" for the event manager's talk NPC.
class NpcSignTest : public MovingTest {
protected:
	class SignHost : public RecordingHost {
	public:
		std::int32_t TalkNpcNumber() const override { return talk; }
		std::int32_t talk = 0;
	};
	void SetUp() override
	{
		MovingTest::SetUp();
		SetMovingHost(&signs);
		cache.SetDrawControl(&control);
		cache.SetBackBuffer(back.data());
		cache.SetPixelLimit(DefaultPixelLimit);
		picHost.screenWidth = picHost.screenHeight = kSize;
		for (const auto &[name, colour] : { std::pair { "NpcSign_1", test::Rgb { 200, 40, 40 } },
		         std::pair { "NpcSign_6", test::Rgb { 40, 200, 40 } },
		         std::pair { "NpcSign_Talk", test::Rgb { 40, 40, 200 } } }) {
			dir.Write(std::string("pic/") + name + ".bmp", testkit::SolidBmp(4, 4, colour));
			cache.LoadPicFile("pic\\", name, 0, true);
		}
		SetPicCache(&cache);
		Player->MoveMode = 1;
	}
	void TearDown() override
	{
		SetPicCache(nullptr);
		MovingTest::TearDown();
	}
	// The top-left corner of what the sign drew, (-1, -1) when nothing.
	RoutePoint SignAt(THuman &npc)
	{
		std::fill(back.begin(), back.end(), testkit::Untouched);
		npc.DrawNpcSign();
		for (std::int32_t y = 0; y < kSize; ++y)
			for (std::int32_t x = 0; x < kSize; ++x)
				if (back[static_cast<std::size_t>(y * kSize + x)] != testkit::Untouched) return { x, y };
		return { -1, -1 };
	}

	static constexpr std::int32_t kSize = 200;
	SignHost signs;
	test::TempDir dir;
	test::ScopedGameFolder game { dir.Path() };
	testkit::FakeHost picHost;
	testkit::FakeDrawControl control { kSize, kSize };
	std::vector<std::uint16_t> back = std::vector<std::uint16_t>(kSize * kSize + 8, testkit::Untouched);
	TJarvo_CachePicDB cache { &picHost };
};

TEST_F(NpcSignTest, TheSignStandsOverTheFigureByItsNumber)
{
	struct Case {
		const char *what;
		std::uint8_t sign;
		std::uint32_t id;
		bool talk, hidden, battle, moveMode0;
		RoutePoint at;
	} cases[] = {
		// The NPC's feet at (100, 150), its figure 60 high: the sign's corner at
		// (100 - 12 + 22, 150 - 60 - 20 + 13).
		{ "sign 1", 1, 13000, false, false, false, false, { 110, 83 } },
		{ "sign 6, higher and further left", 6, 13000, false, false, false, false, { 88, 38 } },
		{ "half the figure while not moving by mode", 1, 13000, false, false, false, true, { 110, 113 } },
		{ "NPC 17713 80 higher", 1, 17713, false, false, false, false, { 110, 3 } },
		{ "NPC 20520 20 lower", 1, 20520, false, false, false, false, { 110, 103 } },
		{ "the talk NPC without a sign", 0, 13000, true, false, false, false, { 110, 83 } },
		{ "the talk NPC with sign 6", 6, 13000, true, false, false, false, { 110, 83 } },
		{ "no sign", 0, 13000, false, false, false, false, { -1, -1 } },
		{ "a hidden sign", 1, 13000, false, true, false, false, { -1, -1 } },
		{ "during a battle", 1, 13000, false, false, true, false, { -1, -1 } },
	};
	TMapNpc &npc = MapNpc.Make(3);
	MapNpc.Count = 3;
	for (const Case &c : cases) {
		npc.Id = c.id;
		npc.ScreenX = 100;
		npc.ScreenY = 150;
		npc.FigureHeight = 60;
		npc.SceneFlag = c.sign;
		npc.SignHidden = c.hidden ? 1 : 0;
		signs.talk = c.talk ? 3 : 0;
		world.battle = c.battle;
		Player->MoveMode = c.moveMode0 ? 0 : 1;
		const RoutePoint at = SignAt(npc);
		EXPECT_EQ(at.X, c.at.X) << c.what;
		EXPECT_EQ(at.Y, c.at.Y) << c.what;
	}
	// The talk NPC shows the talk picture whatever its own sign.
	npc.Id = 13000;
	npc.SceneFlag = 6;
	signs.talk = 3;
	world.battle = false;
	Player->MoveMode = 1;
	SignAt(npc);
	EXPECT_EQ(back[static_cast<std::size_t>(83 * kSize + 110)], test::Rgb565(test::Rgb { 40, 40, 200 }));
}

} // namespace
} // namespace orvel::test
