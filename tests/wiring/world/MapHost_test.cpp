// The scene map in the running client: the local player's kind-12 record for another map
// runs the map change (the bags cleared, the map loaded and centred, the clouds set up,
// the hold released) and its two reports; other characters' records and the own map's
// leave the scene as it is. An item arriving by bag shows once its bag lands.
#include <algorithm>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/Jarvo_SmallMap.h"
#include "battle/TFightManage.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "gfx/Kilpa_texmgr.h"
#include "gfx/TextRecord.h"
#include "items/Kestu_GdThing.h"
#include "net/Kestu_Connect.h"
#include "platform/Forms.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WorldScene.h"
#include "support/FixtureBmp.h"
#include "shell/WorldTestSupport.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "items/UtensilHost.h"
#include "items/Kestu_UtensilManage.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSound.h"
#include "support/FixtureWorld.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "world/Hobra_Door.h"
#include "world/Jarvo_CloudFloat.h"
#include "world/Kestu_Map.h"
#include "world/Lorvi_SceneEffect.h"
#include "world/MapHost.h"

namespace orvel {
namespace {

// A map for the developer overlays: a few cells of each kind, a region and a sound area.
test::MapEntrySpec DeveloperMap()
{
	test::MapEntrySpec spec;
	spec.width = 1300;
	spec.height = 700;
	spec.placements = { { 10001, 0, 0 } };
	spec.cols = 4;
	spec.rows = 3;
	spec.cells = { 1, 1, 1, 4, 8, 0, 16, 2, 3, 0, 0, 0 }; // column by column
	spec.regions = { { 3, 100, 100, 200, 150 } };
	spec.soundAreas = { { 20, 20, 7, 2 } };
	return spec;
}

class WorldSceneTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		test::MapEntrySpec harbour;
		harbour.width = 1300;
		harbour.height = 700;
		harbour.placements = { { 10001, 0, 0 } };
		test::MapEntrySpec snowfield;
		snowfield.width = 2000;
		snowfield.height = 1300;
		const std::vector<test::PackMember> maps { { "10001.Map", test::MapEntryBytes(harbour) },
			{ "10002.Map", test::MapEntryBytes(snowfield) }, { "58002.Map", test::MapEntryBytes(snowfield) },
			{ "11099.Map", test::MapEntryBytes(harbour) }, { "10005.Map", test::MapEntryBytes(DeveloperMap()) } };
		dir.Write("Data/Ground.MMG", test::PackFile(maps));
		CreateBare();
		// The bare loader makes no windows; the creation list's cloud layer is made here.
		form->Managers().Create("TJarvo_CloudManage", "Jarvo_CloudManage");
		net::MaySend = 1;
	}
	void TearDown() override { net::MaySend = 0; }

	// Kind 12 without its kind byte: id, map, position, a value word.
	void EnterMap(std::int32_t id, std::uint16_t map, std::uint16_t x, std::uint16_t y)
	{
		std::string body;
		const auto u16 = [&body](std::uint32_t v) {
			body.push_back(static_cast<char>(v & 0xFF));
			body.push_back(static_cast<char>((v >> 8) & 0xFF));
		};
		u16(static_cast<std::uint32_t>(id) & 0xFFFF);
		u16(static_cast<std::uint32_t>(id) >> 16);
		u16(map);
		u16(x);
		u16(y);
		u16(0);
		net::FConnect->ReceiveMessage(12, body);
	}
	// The queued frames holding a body that starts with these bytes.
	std::size_t Sent(std::string_view head) const
	{
		std::size_t count = 0;
		for (const std::string &frame : form->Connection().SendQueue())
			if (frame.find(head) != std::string::npos) ++count;
		return count;
	}
};

TEST_F(WorldSceneTest, TheLocalPlayersKind12ForAnotherMapChangesTheMap)
{
	ASSERT_NE(SceneMap(), nullptr);
	ASSERT_NE(EffectManage(), nullptr);
	ASSERT_NE(CloudLayer(), nullptr);
	EffectManage()->QueueItemBag(3, 1, 100, 100);
	ASSERT_EQ(EffectManage()->BagCount, 1);

	EnterMap(0, 10002, 1500, 1000); // the own character's id is 0 before its record
	EXPECT_EQ(SceneMap()->MapNo, 10002);
	EXPECT_EQ((MapPoint { SceneMap()->ViewLeft, SceneMap()->ViewTop }), (MapPoint { 1100, 700 }));
	EXPECT_EQ(LocalPlayer().MapNo, 10002);
	EXPECT_EQ(EffectManage()->BagCount, 0);
	EXPECT_EQ(CloudLayer()->CloudCount, 3 * 2);
	EXPECT_EQ(FCtrl->HoldFlag, 0); // released, so later bodies are handed on
	EXPECT_EQ(Sent(std::string("\x17\x84", 2)), 1u);
	EXPECT_EQ(Sent(std::string("\x0C\x01", 2)), 1u);

	// Another character, and the own character on the map it stands on, change nothing;
	// another's entry holds nothing, the own one holds only until the next frame.
	EnterMap(77, 10001, 10, 10);
	EXPECT_EQ(FCtrl->HoldFlag, 0);
	EnterMap(0, 10002, 10, 10);
	EXPECT_EQ(SceneMap()->MapNo, 10002);
	EXPECT_EQ(FCtrl->HoldFlag, 1);
	FCtrl->HoldFlag = 0;
	EXPECT_EQ(Sent(std::string("\x0C\x01", 2)), 1u);

	// The event manager's scene change reset the player's speed, which set the speed-changed
	// flag: from then on a map change leaves the layer as it was.
	EXPECT_EQ(LocalPlayer().MoveMode, 1);
	EnterMap(0, 10001, 600, 400);
	EXPECT_EQ(SceneMap()->MapNo, 10001);
	EXPECT_EQ(CloudLayer()->CloudCount, 3 * 2);
	EXPECT_EQ(Sent(std::string("\x0C\x01", 2)), 2u);
	EnterMap(0, 10002, 1500, 1000);
	EXPECT_EQ(SceneMap()->MapNo, 10002);
	EXPECT_EQ(CloudLayer()->CloudCount, 3 * 2);
}

// Entering a robot map tells the server the player's robot form once more than any map
// change does; on the sky map the ground objects keep the tilted view in a battle state,
// the back pictures do not.
TEST_F(WorldSceneTest, RobotMapsReportTheFormAndTheSkyViewOutlastsABattleState)
{
	LocalPlayer().RobotForm = 1;
	const std::string robot("\x17\x84\x01", 3);
	EnterMap(0, 10002, 1500, 1000);
	EXPECT_EQ(Sent(robot), 1u); // the map change's own report
	struct {
		std::uint16_t map;
		std::size_t reports;
	} const cases[] = { { 58002, 3 }, { 11099, 5 }, { 10001, 6 } };
	for (const auto &c : cases) {
		EnterMap(0, c.map, 600, 400);
		EXPECT_EQ(SceneMap()->MapNo, c.map);
		EXPECT_EQ(Sent(robot), c.reports) << c.map;
	}

	EnterMap(0, 58002, 600, 400);
	const MapHost &host = GetMapHost();
	EXPECT_TRUE(host.PlayerSkyView(false));
	EXPECT_TRUE(host.PlayerSkyView(true));
	LocalPlayer().FightState = 1;
	EXPECT_FALSE(host.PlayerSkyView(false));
	EXPECT_TRUE(host.PlayerSkyView(true));
	LocalPlayer().RobotForm = 0;
	EXPECT_FALSE(host.PlayerSkyView(true));
	LocalPlayer().FightState = 0;
}

// A passenger in another player's vehicle moves the view by its driver's step (the step
// becomes its own); without a driving driver its own step counts.
TEST_F(WorldSceneTest, APassengerScrollsTheViewWithItsDriver)
{
	ASSERT_NE(SceneMap(), nullptr);
	MakeCharacterManager(form->Managers());
	TPlayer &local = LocalPlayer();
	local.ScreenX = 400;
	local.ScreenY = 300;
	local.StepX = local.StepY = 0;
	local.VehicleState = 2;
	local.TeamPosition = 2;
	local.TeamLeaderId = 55;
	HumManage->PlayerCount = 1;
	TPlayers &driver = Players.Make(1);
	driver.Id = 55;
	driver.VehicleState = 2;
	driver.TeamPosition = 1;
	driver.StepX = 6;
	SceneMap()->Width = 1300;
	SceneMap()->Height = 700;
	SceneMap()->SetViewPos(0, 0);
	EXPECT_EQ(SceneMap()->FollowPlayer(), 1);
	EXPECT_EQ(SceneMap()->ViewLeft, 6);
	EXPECT_EQ(local.StepX, 6);

	driver.TeamPosition = 2; // no longer driving
	local.StepX = 0;
	EXPECT_EQ(SceneMap()->FollowPlayer(), 0);
	EXPECT_EQ(SceneMap()->ViewLeft, 6);
}

// An item arriving by bag (23/3, mode 3) lies hidden with its bag queued; the landed bag's
// call shows it, and a slot holding nothing shows nothing.
TEST_F(WorldSceneTest, AnItemArrivingByBagShowsWhenTheBagLands)
{
	std::string body { 23, 3 };
	for (const std::uint16_t v : { 2002, 400, 480 }) {
		body.push_back(static_cast<char>(v & 0xFF));
		body.push_back(static_cast<char>(v >> 8));
	}
	body.append(4, '\0');
	body.push_back(3);
	net::FConnect->ReceiveMessage(23, body.substr(1));
	const TGdThing *herb = Items().Ground().At(1);
	ASSERT_NE(herb, nullptr);
	EXPECT_FALSE(herb->Settled);
	ASSERT_NE(EffectManage()->Bag(1), nullptr);
	EXPECT_EQ(EffectManage()->Bag(1)->GroundSlot, 1);
	std::string dump;
	DescribeFallingBags(dump);
	EXPECT_NE(dump.find("falling-bag 1 400,0 queued\n"), std::string::npos) << dump;
	EXPECT_NE(dump.find("ground-item-hidden 1\n"), std::string::npos);

	EXPECT_TRUE(GetMapHost().ShowGroundItem(1));
	EXPECT_TRUE(herb->Settled);
	EXPECT_FALSE(GetMapHost().ShowGroundItem(2));
	EXPECT_FALSE(GetMapHost().ShowGroundItem(300));
}

// The seat front the house scene lays over a sitter is the placed piece's own front
// picture, the part the scene names, at the place it gives; a number no piece carries
// draws nothing.
TEST_F(WorldSceneTest, TheSeatFrontIsThePiecesFrontPicturePart)
{
	EnterMap(0, 10001, 400, 300);
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	SceneHouse *house = Scene().House();
	ASSERT_NE(house, nullptr);
	// Left half red, right half blue, 60 x 40.
	std::vector<test::Rgb> front;
	for (int y = 0; y < 40; ++y)
		for (int x = 0; x < 60; ++x)
			front.push_back(x < 30 ? test::Rgb { 255, 0, 0 } : test::Rgb { 0, 0, 255 });
	cache->LoadBmpFromStream(test::BmpFile24(60, 40, front), "39025_a", "", 0, true);
	TGdUtensil &seat = Utensils().Utensil(5);
	const auto keptNo = seat.FurnitureNo;
	const auto keptFront = seat.OverlayPic;
	seat.FurnitureNo = 77;
	seat.OverlayPic = cache->GetPicIndex("39025_a");
	ASSERT_GE(seat.OverlayPic, 0);
	auto at = [this](int x, int y) { return form->BackBuffer[static_cast<std::size_t>(y) * 800 + x]; };
	const std::uint16_t ground = 0x1234, red = 0xF800, blue = 0x001F;
	struct Case {
		const char *what;
		std::int32_t id;
		bool drawn;
	} cases[] = { { "the piece's number", 77, true }, { "a number no piece carries", 78, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), ground);
		house->DrawPieceFront(c.id, { 20, 0, 50, 40 }, 100, 50); // the middle 30 columns
		EXPECT_EQ(at(100, 50), c.drawn ? red : ground);
		EXPECT_EQ(at(109, 89), c.drawn ? red : ground);
		EXPECT_EQ(at(110, 50), c.drawn ? blue : ground);
		EXPECT_EQ(at(129, 89), c.drawn ? blue : ground);
		EXPECT_EQ(at(130, 50), ground);
		EXPECT_EQ(at(99, 50), ground);
		EXPECT_EQ(at(100, 90), ground);
	}
	seat.FurnitureNo = keptNo;
	seat.OverlayPic = keptFront;
}

// A house room's picture becomes the map's background with its own size, and the small map
// shows the map at that size; so does the picture of a changed house layout.
TEST_F(WorldSceneTest, ARoomPictureGivesTheMapItsSizeAndTheSmallMapFollows)
{
	EnterMap(0, 10001, 400, 300);
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	ASSERT_NE(SceneMap(), nullptr);
	SceneHouse *house = Scene().House();
	ASSERT_NE(house, nullptr);
	TJarvo_MapFrame frame;
	TJarvo_MapFrame *const kept = MainMapFrame;
	MainMapFrame = &frame;
	const std::vector<test::Rgb> grey(256 * 128, test::Rgb { 90, 90, 90 });
	cache->LoadJpgFromStream(test::JpegFile(256, 128, grey), "10193");

	EXPECT_TRUE(house->SwitchRoomPicture(10193));
	EXPECT_EQ(house->RoomPicture(), 10193);
	EXPECT_EQ(SceneMap()->Width, 256);
	EXPECT_EQ(SceneMap()->Height, 128);
	EXPECT_EQ(frame.MapView->Map.width, 256);
	EXPECT_EQ(frame.MapView->Map.height, 128);
	// A picture the archives lack changes nothing.
	EXPECT_FALSE(house->SwitchRoomPicture(10196));
	EXPECT_EQ(house->RoomPicture(), 10193);
	EXPECT_EQ(SceneMap()->Width, 256);
	// The utensil manager's layout change (65/12) swaps it the same way, the small map too.
	const std::vector<test::Rgb> narrow(192 * 128, test::Rgb { 90, 90, 90 });
	cache->LoadJpgFromStream(test::JpegFile(192, 128, narrow), "10191");
	EXPECT_TRUE(UtensilShellHouse().SetMapBackground(10191));
	EXPECT_EQ(house->RoomPicture(), 10191);
	EXPECT_EQ(frame.MapView->Map.width, 192);
	MainMapFrame = kept;
}

// Removing a big picture moves every later one down, so the end of a battle lets go only
// of one the battle loaded itself; a flush frees them all.
TEST_F(WorldSceneTest, TheEndOfABattleFreesOnlyTheBigPicturesItLoaded)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	ASSERT_NE(FightManage, nullptr);
	const std::vector<test::Rgb> grey(64 * 64, test::Rgb { 90, 90, 90 });
	cache->LoadJpgFromStream(test::JpegFile(64, 64, grey), "9100");
	FightManageHost &host = FightManage->Host();
	host.PrepareGround(1, 0);
	cache->LoadJpgFromStream(test::JpegFile(64, 64, grey), "9101");
	host.UnloadBattleBigPicture("9100");
	host.UnloadBattleBigPicture("9101");
	EXPECT_GE(cache->FindJpgPic("9100"), 0);
	EXPECT_EQ(cache->FindJpgPic("9101"), -1);
	host.FreeBigPictures();
	EXPECT_EQ(cache->JpgPicCount(), 0);
	host.FreeGround();
}

// The duel refusals ask the id kinds and the scene's rule byte.
TEST_F(WorldSceneTest, TheBattleManagerRefusesDuelsWithGameMastersAndOnNoPkScenes)
{
	ASSERT_NE(FightManage, nullptr);
	const FightManageHost &host = FightManage->Host();
	EXPECT_TRUE(host.IsCupid(150));
	EXPECT_TRUE(host.IsCupid(400));
	EXPECT_FALSE(host.IsCupid(5000));
	EXPECT_FALSE(host.SceneForbidsPk()); // no scene table: no rule
}

// The scene's event doors hand their lights to the door table: a door of each light kind,
// and one without a light, which gets none.
TEST_F(WorldSceneTest, TheSceneDoorLightsFollowTheEventManagersDoors)
{
	TEventManage events(false);
	const auto door = [&events](int slot, std::uint8_t kind, std::uint16_t x, std::uint16_t y) {
		auto d = std::make_unique<TDoor>();
		d->LightKind = kind;
		d->LightX = x;
		d->LightY = y;
		events.Scene.Doors[static_cast<std::size_t>(slot)] = std::move(d);
	};
	door(1, 1, 100, 200);
	door(2, 0, 300, 300);
	door(3, 2, 400, 500);
	events.Scene.DoorCount = 3;
	THobra_Door table;
	THobra_Door *const doorsBefore = DoorLights();
	TEventManage *const eventsBefore = EventManage;
	SetDoorLights(&table);
	EventManage = &events;
	LoadSceneDoorLights();
	EventManage = eventsBefore;
	SetDoorLights(doorsBefore);
	// Both lights move by the map's offset alike.
	ASSERT_EQ(table.Count, 2);
	EXPECT_EQ(table.Light(2)->X - table.Light(1)->X, 300);
	EXPECT_EQ(table.Light(2)->Y - table.Light(1)->Y, 300);
}

// The developer panel's first three bars tint the map's back pictures: one byte each,
// the first lowest; the fourth (the cloud level) takes no part.
TEST_F(WorldSceneTest, TheDeveloperTintIsTheFirstThreeBarsPositions)
{
	const bool made = DevPanel() != nullptr;
	FreeDevPanel();
	EXPECT_EQ(GetMapHost().DeveloperTint(), 0u);
	TDevPanel &panel = MakeDevPanel(*form);
	EXPECT_EQ(GetMapHost().DeveloperTint(), 0u);
	const auto bar = [&panel](const char *name) { return panel.Panel().Find<platform::FormUpDown>(name); };
	ASSERT_NE(bar("ScrollBar3"), nullptr);
	bar("ScrollBar1")->SetPosition(0x12);
	bar("ScrollBar2")->SetPosition(0x34);
	bar("ScrollBar3")->SetPosition(0xFF);
	bar("ScrollBar4")->SetPosition(0x77);
	EXPECT_EQ(GetMapHost().DeveloperTint(), 0xFF3412u);
	bar("ScrollBar2")->SetPosition(0);
	EXPECT_EQ(GetMapHost().DeveloperTint(), 0xFF0012u);
	FreeDevPanel();
	EXPECT_EQ(GetMapHost().DeveloperTint(), 0u);
	if (made) MakeDevPanel(*form);
}

// The castle drag asks whether anything holds the keyboard focus, the arrow keys only
// whether a text box does: a focused button answers the first and not the second.
TEST_F(WorldSceneTest, TheFocusAnswersFollowTheFocusedElement)
{
	TJarvo_Button button;
	TJarvo_Memo memo;
	struct Step {
		TJarvo_GrBasic *element;
		bool any, textBox;
	};
	const Step steps[]
	    = { { nullptr, false, false }, { &button, true, false }, { &memo, true, true }, { nullptr, false, false } };
	for (const Step &s : steps) {
		MainInputDevice()->SetFocus(s.element);
		EXPECT_EQ(GetMapHost().AnyElementFocused(), s.any);
		EXPECT_EQ(GetMapHost().TextEditorFocused(), s.textBox);
	}
}

// The developer panel's "Button11" switches the map overlays on; the main window's hook
// then draws them for a developer's character only: each cell by its byte (a byte the
// table lacks takes the colour of the cell before it), the regions' yellow frames and the
// sound areas' magenta squares, all moved by the view.
TEST_F(WorldSceneTest, TheDeveloperOverlaysShowTheMapsHiddenParts)
{
	EnterMap(0, 10005, 400, 300);
	TMap *map = SceneMap();
	ASSERT_NE(map, nullptr);
	ASSERT_EQ(map->MapNo, 10005);
	const bool made = DevPanel() != nullptr;
	TDevPanel &panel = made ? *DevPanel() : MakeDevPanel(*form);
	auto at = [this](int x, int y) { return form->BackBuffer[static_cast<std::size_t>(y) * 800 + x]; };
	const std::uint16_t ground = 0x1234, red = 0xF800, blue = 0x001F, yellow = 0xFFE0, aqua = 0x07FF,
	                    silver = 0xC618, magenta = 0xF81F;
	const auto draw = [&] {
		std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), ground);
		map->ViewLeft = 30;
		map->ViewTop = 0;
		form->AboutTest();
	};
	const auto keptId = LocalPlayer().Id;
	LocalPlayer().Id = 42; // a developer
	draw();
	EXPECT_EQ(at(5, 5), ground) << "the overlays start switched off";
	panel.Control("Button11")->PressClick();
	ASSERT_TRUE(map->DevOverlay);
	LocalPlayer().Id = 50000; // an ordinary player
	draw();
	EXPECT_EQ(at(5, 5), ground) << "nothing for an ordinary player";
	LocalPlayer().Id = 42;
	SetTextRecording(true);
	TakeDrawnTexts();
	draw();
	std::vector<std::string> texts;
	for (const DrawnText &t : TakeDrawnTexts())
		texts.push_back(std::to_string(t.X) + "," + std::to_string(t.Y) + " " + t.Text);
	SetTextRecording(false);
	// The region's number, then its scene record's name (this folder has no scene table) and
	// number; the area's four lines 15 pixels apart at its square's corner.
	EXPECT_EQ(texts, (std::vector<std::string> { "70,100 1-59003", "330,360 SFX number:1", "330,375 SFX:7",
	                     "330,390 SFX range:40", "330,405 Sound name:" }));
	const struct Pixel {
		const char *what;
		int x, y;
		std::uint16_t colour;
	} pixels[] = {
		{ "view 30: column 2 starts at x -8", 0, 2, yellow },
		{ "byte 4 up to x 9", 9, 19, yellow },
		{ "the cell's own margin", 5, 1, ground },
		{ "between two columns", 10, 5, ground },
		{ "byte 8", 5, 30, aqua },
		{ "byte 0 draws nothing", 5, 50, ground },
		{ "byte 16", 12, 2, silver },
		{ "byte 2", 29, 39, blue },
		{ "byte 3 takes the colour before it", 20, 50, blue },
		{ "the cleared grid beyond the file's", 60, 10, red },
		{ "the region's left line", 70, 125, yellow },
		{ "two pixels wide", 71, 125, yellow },
		{ "inside the region the cells show", 72, 125, red },
		{ "the region's bottom line", 120, 150, yellow },
		{ "the sound square's bottom line", 370, 440, magenta },
		{ "two pixels up", 370, 439, magenta },
		{ "inside the square", 375, 438, red },
		{ "below it", 370, 441, ground },
		{ "its right line", 410, 420, magenta },
	};
	for (const Pixel &p : pixels)
		EXPECT_EQ(at(p.x, p.y), p.colour) << p.what;
	panel.Control("Button11")->PressClick();
	EXPECT_FALSE(map->DevOverlay);
	draw();
	EXPECT_EQ(at(5, 5), ground) << "switched off again";
	LocalPlayer().Id = keptId;
	if (!made) FreeDevPanel();
}

} // namespace
} // namespace orvel
