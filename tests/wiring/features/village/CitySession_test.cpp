// A city session against the scripted server: the client stands on the city map, the server
// loads the own city with defence buildings waiting for repair and the client asks for their
// repair (92/33); inside the battle freeze a building does not arrive, after the return it
// does; the scene sees the city's buildings; another player's city asks for nothing; the
// main window's presses reach the city by its modes and button.
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "base/ByteWriter.h"
#include "data/TFBuilding.h"
#include "features/guild/StructChgHotKey.h"
#include "features/guild/TownRecordForm.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "net/Kestu_Connect.h"
#include "platform/Audio.h"
#include "platform/Headless.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "sound/Pulvi_sound.h"
#include "support/ByteString.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSound.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "ui/Jarvo_UI_MsgPanel.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {
namespace {

constexpr std::uint16_t kFort = 100, kMine = 101, kQuarry = 102, kTower = 141, kBarracks = 137;
// A yard whose picture gives no footprint rows.
constexpr std::uint16_t kYard = 128;
constexpr std::uint16_t kTraining = 133; // the soldier building
constexpr std::uint16_t kWaitsForMine = 150;

std::string Placed(std::uint16_t id, std::uint8_t x, std::uint8_t y, std::uint8_t state)
{
	base::ByteWriter w;
	w.U16(id).U8(x).U8(y).U8(1).U8(0).U8(state).U16(100);
	std::string r = w.Take();
	r.resize(41, '\0');
	return r;
}

std::string City(std::int32_t owner)
{
	base::ByteWriter w;
	w.U8(92).U8(1).I32(owner).U8(4);
	std::string b = w.Take();
	b += '\x01' + Placed(kFort, 30, 33, 1) + '\x02' + Placed(kTower, 32, 37, 7) + '\x05' + Placed(kMine, 27, 34, 1)
	    + '\x07' + Placed(kBarracks, 27, 38, 9);
	return b;
}

class CitySessionTest : public test::WorldWindowTest {
protected:
	~CitySessionTest() override { net::MaySend = 0; }

	void SetUpCity()
	{
		std::vector<rBuildingRec> buildings;
		for (const std::uint16_t id : { kFort, kMine, kQuarry, kTower, kBarracks, kYard, kTraining }) {
			rBuildingRec r;
			r.Id = id;
			r.Name = "B" + std::to_string(id);
			r.LevelPics = { static_cast<std::uint16_t>(2000 + id), 0, 0 };
			r.CostBase = 100;
			r.MaxCount = 5;
			r.BlockFlag = id == kTower || id == kBarracks ? 1 : 0;
			buildings.push_back(r);
		}
		// A product that waits for a mine of level 1.
		rBuildingRec waiting;
		waiting.Id = kWaitsForMine;
		waiting.Name = "Waits";
		waiting.Producer = kMine;
		waiting.PrereqLevel1 = 1;
		waiting.NotListed = 1;
		buildings.push_back(waiting);
		test::WriteTable<rBuildingRec>(dir, TFBuilding::Spec, buildings);
		std::vector<test::PackMember> looks;
		for (const std::uint16_t id : { kFort, kMine, kQuarry, kTower, kBarracks, kYard, kTraining }) {
			test::SwmSpec s;
			s.pictureNumber = (2000 + id) * 10;
			s.footprint = { { 0, 0 } };
			s.columns = { 0 };
			s.sizeX = id == kYard ? 0 : 1;
			s.sizeY = 1;
			looks.push_back({ std::to_string(s.pictureNumber) + ".swm", test::SwmEntryBytes(s) });
			// Pictures taller than their one cell, as a city's are.
			dir.Write("menu/skins/default/FM" + std::to_string(s.pictureNumber) + ".bmp",
			    test::BmpFile24(80, 90, test::SolidPixels(80, 90, { 150, 150, 90 })));
		}
		dir.Write("Data/Swm.dat", test::PackFile(looks));
		// Wide enough for the city's building rows, as the sample city's map.
		test::MapEntrySpec map;
		map.width = 2400;
		map.height = 1200;
		map.cols = 120;
		map.rows = 60;
		dir.Write("Data/Ground.MMG",
		    test::PackFile(std::vector<test::PackMember> { { "61001.Map", test::MapEntryBytes(map) } }));
		Create(&loader);
	}

	void Connect(scripted::ScriptedServer &server, const std::vector<std::string> &after, std::uint16_t x = 400,
	    std::uint16_t y = 300)
	{
		sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
		self.map = 61001;
		self.x = x;
		self.y = y;
		std::vector<std::string> bodies { sample::SampleServerInfoBody(1001, "Sample server"),
			sample::PlayerRecordBody(3, self) };
		bodies.insert(bodies.end(), after.begin(), after.end());
		ConnectAndSignIn(server, bodies);
	}

	// The own city of four buildings loaded; null when it did not arrive.
	TStructManage *EnterOwnCity(scripted::ScriptedServer &server)
	{
		SetUpCity();
		if (!server.Start()) {
			ADD_FAILURE() << server.ErrorText();
			return nullptr;
		}
		Connect(server, { City(1) });
		TStructManage *city = WiredCity();
		const bool loaded = city != nullptr && test::PumpUntil([this] { headless.RunFrames(1); }, [city] {
			return city->OwnerId == 1 && city->StructCount == 4;
		});
		return loaded ? city : nullptr;
	}

	TStartupLoader loader;
};

TEST_F(CitySessionTest, TheOwnCityAsksForItsDefenceRepairsAndFreezesForTheBattle)
{
	SetUpCity();
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	const std::string mine = std::string("\x5C\x02\x09", 3) + Placed(kMine, 34, 33, 1);
	Connect(server, { City(1), test::Hex("5C 23"), mine, test::Hex("5C 24") });
	const std::string repair = test::Hex("5C 21 02 02 07");
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] {
		    return server.WaitForBody([&](std::string_view b) { return b == repair; }, scripted::Millis(1)).has_value();
	    }));
	TStructManage *city = WiredCity();
	ASSERT_NE(city, nullptr);
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->HoldUpdates == 0; }));
	EXPECT_EQ(city->OwnerId, 1);
	EXPECT_EQ(city->StructCount, 4); // the mine sent inside the freeze never arrived
	EXPECT_EQ(city->RecordAt(9), nullptr);
	ASSERT_NE(Scene().City(), nullptr);
	EXPECT_EQ(Scene().City()->BuildingParts(1).size(), 1u); // by position
	EXPECT_TRUE(Scene().City()->BuildingParts(3).empty());
	// After the return the same message adds the mine.
	server.Answer(scripted::Kind(201), { mine }, 1);
	form->Hobra_AddSedQueue("\xC9");
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->StructCount == 5; }));
}

TEST_F(CitySessionTest, ABuildingOfNoFootprintRowsTakesNoCell)
{
	SetUpCity();
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	// The yard arrives anchored on the mine's cell.
	Connect(server, { City(1), std::string("\x5C\x02\x09", 3) + Placed(kYard, 27, 34, 1) });
	TStructManage *city = WiredCity();
	ASSERT_NE(city, nullptr);
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->StructCount == 5; }));
	const CityGrid &grid = *city->Grid();
	ASSERT_NE(grid.Record(9), nullptr) << "nothing blocks a building that covers no cell";
	EXPECT_EQ(grid.Record(9)->Id, kYard);
	EXPECT_EQ(grid.Occupancy(27, 34), 5) << "the mine keeps its cell";
	// Its removal frees none of the mine's.
	server.SendBody(base::ByteWriter().U8(92).U8(9).U8(9).U16(kYard).Take());
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->StructCount == 4; }));
	EXPECT_EQ(grid.Record(9), nullptr);
	EXPECT_EQ(grid.Occupancy(27, 34), 5);
}

TEST_F(CitySessionTest, AnotherPlayersCityAsksForNothing)
{
	SetUpCity();
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	Connect(server, { City(2) });
	TStructManage *city = WiredCity();
	ASSERT_NE(city, nullptr);
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->OwnerId == 2; }));
	headless.RunFrames(5);
	EXPECT_EQ(city->StructCount, 4);
	EXPECT_FALSE(
	    server.WaitForBody([](std::string_view b) { return b.size() >= 2 && b[0] == '\x5C'; }, scripted::Millis(50))
	        .has_value());
}

// The fire brigade's order (92/9) sends it out: the city's fire flag is up and the brigade
// takes the first special walker's slot (the city has no station, school or hall).
TEST_F(CitySessionTest, TheCeasefireOrderSendsTheFireBrigadeOut)
{
	scripted::ScriptedServer server;
	TStructManage *city = EnterOwnCity(server);
	ASSERT_NE(city, nullptr);
	ASSERT_NE(StructChg_HotKey, nullptr);
	ASSERT_NE(WiredRoads(), nullptr);
	EXPECT_EQ(WiredRoads()->Walker(TRoadManage::kFirstSpecial).Npc, 0u);
	city->FireReachable = 1;
	StructChg_HotKey->CancelFireClick();
	EXPECT_EQ(city->FireReachable, 0);
	ASSERT_NE(city->Host(), nullptr);
	EXPECT_TRUE(city->Host()->FireBrigadeOut());
	EXPECT_EQ(WiredRoads()->Walker(TRoadManage::kFirstSpecial).Npc, TRoadManage::kFireBrigade);
	// The walk target the city hands on is where the road manager starts the brigade.
	city->Host()->SetRoadWalkTarget(25, 33);
	EXPECT_EQ(WiredRoads()->FireStart(), (GridPoint { 25, 33 }));
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] {
		    return server
		        .WaitForBody([](std::string_view b) { return b.size() >= 2 && b[0] == '\x5C' && b[1] == '\x09'; },
		            scripted::Millis(1))
		        .has_value();
	    }));
}

// Tax (92/51) and people (92/52) add up in the town log window, a zero amount too.
TEST_F(CitySessionTest, TaxAndPeopleAddUpInTheTownLog)
{
	SetUpCity();
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	base::ByteWriter tax1, tax2, people;
	tax1.U8(92).U8(51).I32(120);
	tax2.U8(92).U8(51).I32(0);
	people.U8(92).U8(52).I32(7).I32(30);
	Connect(server, { City(1), tax1.Take(), tax2.Take(), people.Take() });
	ASSERT_NE(TownRecordForm, nullptr);
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.RunFrames(1); }, [] { return TownRecordForm->PopulationTotal == 7; }));
	EXPECT_EQ(TownRecordForm->TaxTotal, 120);
}

// A task starting or an upgrade ending reopens the task window or the production list only
// for the building the selected-building window shows, not for whichever building changed,
// unless the new level frees a product that window could not offer.
TEST_F(CitySessionTest, TaskAndUpgradeNewsReopenOnlyTheSelectedBuildingsWindows)
{
	struct Case {
		const char *name;
		std::vector<std::string> bodies;
		bool taskShown, productionShown;
		std::uint16_t locked = 0; // a product the selected building could not offer
	};
	const std::vector<Case> cases {
		{ "a task started on another building", { test::Hex("5C 04 02 65 00 05 00 00 00 00 00 00 00 00") }, false,
		    false },
		{ "a task started on the selected building", { test::Hex("5C 04 01 8D 00 02 00 00 00 00 00 00 00 00") }, true,
		    false },
		{ "an upgrade ended on another building", { test::Hex("5C 22 05 06"), test::Hex("5C 06 05 65 00 01 64 00 00 00") },
		    false, false },
		{ "an upgrade ended on the selected building",
		    { test::Hex("5C 22 02 06"), test::Hex("5C 06 02 8D 00 01 64 00 00 00") }, false, true },
		{ "an upgrade ended on a building whose level frees a locked product",
		    { test::Hex("5C 22 05 06"), test::Hex("5C 06 05 65 00 01 64 00 00 00") }, false, true, kWaitsForMine },
	};
	scripted::ScriptedServer server;
	TStructManage *city = EnterOwnCity(server);
	ASSERT_NE(city, nullptr);
	ASSERT_NE(SelectedStructForm, nullptr);
	ASSERT_NE(StructChgInfo, nullptr);
	ASSERT_NE(StructProduceForm, nullptr);
	std::uint8_t marker = 0;
	for (const Case &k : cases) {
		SCOPED_TRACE(k.name);
		SelectedStructForm->SelectedSlot = city->SlotOfPos(2); // the tower, which lists its defence
		StructChgInfo->Hide();
		StructProduceForm->Hide();
		SelectedStructForm->ClearLockedProducts();
		if (k.locked != 0) SelectedStructForm->AddLockedProduct(k.locked);
		for (const std::string &b : k.bodies)
			server.SendBody(b);
		// The fort's byte 19 marks the case's messages as handled.
		++marker;
		server.SendBody(base::ByteWriter().U8(92).U8(18).U8(1).U16(kFort).U8(marker).Take());
		ASSERT_TRUE(test::PumpUntil(
		    [this] { headless.RunFrames(1); }, [&] { return city->RecordAt(1)->Byte19 == marker; }));
		headless.RunFrames(2);
		EXPECT_EQ(StructChgInfo->Visible, k.taskShown);
		EXPECT_EQ(StructProduceForm->Visible, k.productionShown);
	}
}

// The task window stands 3 pixels up into the lowest window above it: the production window,
// else the troop-making window under the soldier window, either alone, and last the selected
// building window. The real windows give their places.
TEST_F(CitySessionTest, TheTaskWindowSitsUnderTheWindowAboveIt)
{
	struct Case {
		const char *name;
		bool production, soldier, making;
		std::int32_t left, top;
	};
	// Production (650, 190) 205 high; soldier (600, 100) 120 high; troop making (610, 300) 80
	// high; selected building (640, 0) 190 high.
	const std::vector<Case> cases {
		{ "the production window", true, true, true, 650, 190 + 205 - 3 },
		{ "troop making under the soldier window", false, true, true, 650, 100 + 120 - 3 + 80 },
		{ "the soldier window", false, true, false, 650, 100 + 120 - 3 },
		{ "troop making", false, false, true, 650, 300 + 80 - 3 },
		{ "the selected building window", false, false, false, 640, 190 - 3 },
	};
	scripted::ScriptedServer server;
	TStructManage *city = EnterOwnCity(server);
	ASSERT_NE(city, nullptr);
	ASSERT_NE(StructChgInfo, nullptr);
	ASSERT_NE(StructProduceForm, nullptr);
	ASSERT_NE(SelectedStructForm, nullptr);
	TJarvo_GrBasic *soldier = Windows().Find("SoldierInfoForm");
	TJarvo_GrBasic *making = Windows().Find("MakeSoldierForm");
	ASSERT_NE(soldier, nullptr);
	ASSERT_NE(making, nullptr);
	const auto place = [](TJarvo_GrBasic &w, std::int32_t left, std::int32_t top, std::int32_t height) {
		w.Left = left;
		w.Top = top;
		w.Height = height;
	};
	place(*StructProduceForm, 650, 190, 205);
	place(*soldier, 600, 100, 120);
	place(*making, 610, 300, 80);
	place(*SelectedStructForm, 640, 0, 190);
	for (const Case &k : cases) {
		SCOPED_TRACE(k.name);
		StructChgInfo->Left = StructChgInfo->Top = 0;
		StructProduceForm->Visible = k.production;
		soldier->Visible = k.soldier;
		making->Visible = k.making;
		StructChgInfo->PlaceWindow();
		EXPECT_EQ(StructChgInfo->Left, k.left);
		EXPECT_EQ(StructChgInfo->Top, k.top);
	}
}

// In a city battle finishing a task for points says so after the city's own notice and asks
// nothing; cancelling it stops silently after the city's notice. Nothing is sent.
TEST_F(CitySessionTest, TheTaskWindowsActionsRefuseInACityBattle)
{
	struct Case {
		const char *name;
		void (TStructChgInfo::*press)();
		std::vector<std::pair<std::string, std::int32_t>> notices;
	};
	const std::vector<Case> cases {
		{ "finish for points", &TStructChgInfo::AskInstantCompletion,
		    { { "Can't do while in battle", 2000 }, { "Can't use in battle", 1200 } } },
		{ "cancel the task", &TStructChgInfo::AskCancelTask, { { "Can't do while in battle", 2000 } } },
	};
	scripted::ScriptedServer server;
	TStructManage *city = EnterOwnCity(server);
	ASSERT_NE(city, nullptr);
	ASSERT_NE(StructChgInfo, nullptr);
	auto *notice = dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(notice, nullptr);
	city->RecordAt(1)->State = 6; // the fort upgrading
	city->InBattle = 1;
	StructChgInfo->Building = city->SlotOfPos(1);
	StructChgInfo->TaskElapsed = 1;
	StructChgInfo->TaskTotal = 5;
	const std::size_t before = server.Bodies().size();
	for (const Case &k : cases) {
		SCOPED_TRACE(k.name);
		notice->ClearQueue();
		(StructChgInfo->*k.press)();
		std::vector<std::pair<std::string, std::int32_t>> told;
		for (std::uint8_t i = 1; i <= notice->QueueCount; ++i)
			told.emplace_back(notice->Queue[i].Text, notice->Queue[i].DurationMs);
		EXPECT_EQ(told, k.notices);
		for (std::string_view global : { kStrategyDialog, kSecondDialogue, std::string_view("Jarvo_TalkMsgFormPlus24") })
			if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global)); box != nullptr)
				EXPECT_FALSE(box->Visible && box->OnOk) << global;
		EXPECT_EQ(StructChgInfo->RunningTask, 0);
	}
	headless.RunFrames(3);
	const std::vector<std::string> bodies = server.Bodies();
	for (std::size_t i = before; i < bodies.size(); ++i) {
		EXPECT_FALSE(bodies[i].starts_with("\x17\x93")) << "23/147";
		EXPECT_FALSE(bodies[i].starts_with("\x5C\x07")) << "92/7";
	}
}

// A troop building's Attack entry opens the strategic map for the troop menu only while one
// of its kind stands idle; else the notice says none can go out.
TEST_F(CitySessionTest, TheAttackEntryNeedsAnIdleTroopBuilding)
{
	scripted::ScriptedServer server;
	TStructManage *city = EnterOwnCity(server);
	ASSERT_NE(city, nullptr);
	ASSERT_NE(SelectedStructForm, nullptr);
	ASSERT_NE(StructProduceForm, nullptr);
	ASSERT_NE(VillageStrategicMap, nullptr);
	ASSERT_NE(SendSoldierMenu, nullptr);
	SelectedStructForm->SelectedSlot = city->SlotOfPos(7); // the barracks, waiting for repair
	StructProduceForm->LoadProducts({ kBarracks }, 7);
	ASSERT_TRUE(StructProduceForm->Visible);
	ASSERT_EQ(StructProduceForm->Entries[1].Kind, 3);
	StructProduceForm->ClickEntry(1);
	EXPECT_FALSE(VillageStrategicMap->Visible);
	std::string notice;
	for (const std::string &line : TalkBoxes().Notice->Lines)
		notice += line;
	EXPECT_NE(notice.find("B137\xA8\x53\xA6\xB3\xA5\x69\xA5\x58\xC0\xBB\xAA\xBA\xBC\xC6\xB6\x71"), std::string::npos);

	city->RecordAt(7)->State = 1;
	StructProduceForm->ClickEntry(1);
	EXPECT_TRUE(VillageStrategicMap->Visible);
	EXPECT_EQ(VillageStrategicMap->OpenedForAttack, 1);
	EXPECT_EQ(SendSoldierMenu->SourceBuilding, kBarracks);
}

// A press on the placement bar's building picture sounds at once and starts the placing,
// which takes the bar away; a press beside the picture does neither.
TEST_F(CitySessionTest, APressOnThePlacementBarsPictureSoundsAndStartsPlacing)
{
	platform::SilentAudioDevice device;
	dir.Write("sound/wav0151.wav", test::PcmWaveFile(2, 44100, std::vector<std::int16_t>(4410 * 2, 1000)));
	audio = &device;
	scripted::ScriptedServer server;
	TStructManage *city = EnterOwnCity(server);
	ASSERT_NE(city, nullptr);
	ASSERT_NE(StructBottomForm, nullptr);
	ASSERT_NE(SoundPlayer, nullptr);
	const auto heard = [] {
		std::vector<std::string> files;
		for (int i = FirstEffectChannel; i <= LastEffectChannel; ++i)
			if (const std::string &f = SoundPlayer->Channels[static_cast<std::size_t>(i)]->FileName(); !f.empty())
				files.push_back(f);
		return files;
	};
	TStructBottomForm &bar = *StructBottomForm;
	bar.Entry = {};
	bar.Entry.Id = kQuarry;
	bar.Variant = city->LookElement(city->LookOf(kQuarry, 0, 1)) != nullptr ? 1 : 0;
	ASSERT_NE(city->LookElement(city->LookOf(kQuarry, 0, bar.Variant)), nullptr);
	bar.Show();
	for (int i = FirstEffectChannel; i <= LastEffectChannel; ++i)
		SoundPlayer->Channels[static_cast<std::size_t>(i)]->SetFileName({});
	bar.MouseDown(0, bar.Left + 20, bar.Top + 60); // left of the picture
	EXPECT_TRUE(heard().empty());
	EXPECT_TRUE(bar.Visible);
	EXPECT_EQ(city->PlaceMode, 0);
	bar.MouseDown(0, bar.Left + 80, bar.Top + 60);
	EXPECT_EQ(heard(), std::vector<std::string> { "sound\\wav0151.wav" });
	EXPECT_FALSE(bar.Visible);
	EXPECT_EQ(city->PlaceMode, 1);
	EXPECT_EQ(city->PlaceRec.Id, kQuarry);
	form.reset(); // the client plays on the device until it goes
}

// A press on a building's picture, which stands above its one-cell footprint, reaches that
// building, not the cell under the pointer; a placement takes the press wherever it lies.
// The soldier window follows the training the server tells (92/22): shown by the selected
// soldier building while troops are queued, docked under the selected building window, and
// gone once the queue is empty.
TEST_F(CitySessionTest, TheSoldierWindowFollowsTheQueuedTroops)
{
	SetUpCity();
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	std::string withTraining = City(1) + '\x03' + Placed(kTraining, 30, 38, 1);
	withTraining[6] = 5; // the count after kind, sub-code and owner
	Connect(server, { withTraining });
	TStructManage *city = WiredCity();
	ASSERT_NE(city, nullptr);
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->StructCount == 5; }));
	ASSERT_TRUE(SelectedStructForm != nullptr && MakeSoldierForm != nullptr && StructProduceForm != nullptr);
	const auto training = [](std::uint8_t queued) {
		return base::ByteWriter().U8(92).U8(22).U8(queued).Take() + std::string(7, '\0') + '\0'
		    + base::ByteWriter().I32(3).Take();
	};
	server.SendBody(training(5));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->Training[0] == 5; }));
	StructProduceForm->Hide();
	SelectedStructForm->SelectedSlot = city->SlotOfPos(3);
	SelectedStructForm->Show();
	// The windows' paint of a frame (the test's frames skip it).
	MainUIHandler()->Paint();
	ASSERT_TRUE(MakeSoldierForm->Visible);
	MainUIHandler()->Paint();
	EXPECT_EQ(MakeSoldierForm->Left, SelectedStructForm->Left);
	EXPECT_EQ(MakeSoldierForm->Top, SelectedStructForm->Height - 3);
	EXPECT_EQ(MakeSoldierForm->TrainingProgress().Waiting, 4);

	server.SendBody(training(0));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [city] { return city->Training[0] == 0; }));
	MainUIHandler()->Paint();
	EXPECT_FALSE(MakeSoldierForm->Visible);
}

TEST_F(CitySessionTest, PressesReachTheCityByModeAndButton)
{
	enum class At { Picture, FreeCell };
	struct Case {
		const char *name;
		std::uint8_t placeMode, itemMode;
		platform::MouseButton button;
		At at;
		int position; // the building pressed
		int answers; // OK presses of the questions that open
		std::string request; // the city request sent; empty: none
	};
	const std::vector<Case> cases {
		{ "right on an idle building asks, then demolishes it", 0, 0, platform::MouseButton::Right, At::Picture, 5, 2,
		    "5C 04 65 00 05" },
		{ "right on a busy building asks to cancel its task", 0, 0, platform::MouseButton::Right, At::Picture, 1, 1,
		    "5C 07 64 00 01" },
		{ "left on a building selects it", 0, 0, platform::MouseButton::Left, At::Picture, 5, 0, "" },
		{ "left while placing sends the building and cell", 1, 0, platform::MouseButton::Left, At::FreeCell, 0, 0,
		    "5C 03 66 00 22 24 00" },
		{ "right while placing cancels it", 1, 0, platform::MouseButton::Right, At::FreeCell, 0, 0, "" },
		{ "right with the move item armed cancels it", 0, 5, platform::MouseButton::Right, At::FreeCell, 0, 0, "" },
		// The mine picked with the move item: the free cell sends the item's slot, the
		// mine's position and the cell.
		{ "left while moving by item sends slot, position and cell", 5, 0, platform::MouseButton::Left, At::FreeCell, 5,
		    0, "5C 28 01 05 22 24" },
	};
	SetUpCity();
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	base::ByteWriter resources;
	resources.U8(92).U8(10).F32(5000).F32(5000).F32(5000).F32(500);
	base::ByteWriter city;
	city.U8(92).U8(1).I32(1).U8(2);
	// The fort upgrading (state 6) and an idle mine.
	std::string body = city.Take() + '\x01' + Placed(kFort, 30, 33, 6) + '\x05' + Placed(kMine, 27, 38, 1);
	// The player stands among the buildings, so they are on the screen; the fort's upgrade
	// is task 1.
	Connect(server,
	    { test::Hex("5C 08 01"), body, resources.Take(), test::Hex("5C 04 01 64 00 01 00 00 00 00 00 00 00 00") }, 1200,
	    700);
	TStructManage *c = WiredCity();
	ASSERT_NE(c, nullptr);
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [c] { return c->StructCount == 2 && c->HoldUpdates == 0 && c->FindTask(kFort, 1) != 0; }));
	for (const Case &k : cases) {
		SCOPED_TRACE(k.name);
		const int position = k.position != 0 ? k.position : 5;
		const rPlacedBuildingRec *r = c->RecordAt(position);
		ASSERT_NE(r, nullptr);
		const ScreenPoint cell = c->Grid()->CellPixel(r->X, r->Y);
		const std::int32_t vx = c->Host()->ViewLeft(), vy = c->Host()->ViewTop();
		// 30 pixels above the top corner of the building's cell, on its picture; the free cell
		// (34, 36) centre for a placement.
		const ScreenPoint free = c->Grid()->CellPixel(34, 36);
		const platform::Point p = k.at == At::Picture ? platform::Point { cell.X - vx + 40, cell.Y - vy - 30 }
		                                              : platform::Point { free.X - vx, free.Y - vy + 25 };
		c->PlaceMode = k.placeMode;
		c->ItemMode = k.itemMode;
		c->ItemSlot = k.itemMode != 0 || k.placeMode == 5 ? 1 : 0;
		c->MovingPos = k.placeMode == 5 ? static_cast<std::uint8_t>(position) : 0;
		c->PlaceRec = k.placeMode == 5 ? TStructManage::PlaceRecord { r->Id, r->Level, r->Variant }
		                               : TStructManage::PlaceRecord { kQuarry, 1, 0 };
		headless.MoveMouse(p);
		headless.RunFrames(2);
		// The scene is not drawn here: the hover scan's find is set as it would leave it.
		c->HoverSlot = k.at == At::Picture && k.placeMode == 0 ? c->SlotOfPos(position) : 0;
		if (k.at == At::Picture) {
			EXPECT_NE(c->PositionUnderPointer(p.x, p.y), position) << "the picture lies over another cell";
		}
		const std::size_t before = server.Bodies().size();
		// The main window's press on the city map, past the windows over it.
		EXPECT_TRUE(form->CityPress(static_cast<std::uint8_t>(k.button), 0, p.x, p.y));
		headless.RunFrames(2);
		for (int n = 0; n < k.answers; ++n) {
			// The action and task questions stand in the strategy box, the demolish one in
			// the second dialogue box: the box waiting for an answer.
			TJarvo_TalkMsgFormPlus *box = nullptr;
			for (std::string_view global : { kStrategyDialog, kSecondDialogue, std::string_view("Jarvo_TalkMsgFormPlus24") })
				if (auto *b = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global)); box == nullptr && b != nullptr && b->Visible && b->OnOk)
					box = b;
			ASSERT_NE(box, nullptr);
			box->ClickOk();
			headless.RunFrames(2);
		}
		if (!k.request.empty()) {
			const std::string want = test::Hex(k.request);
			EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
			    [&] {
				    return server.WaitForBody([&](std::string_view b) { return b == want; }, scripted::Millis(1))
				        .has_value();
			    }));
		}
		headless.RunFrames(2);
		const std::vector<std::string> bodies = server.Bodies();
		int requests = 0; // placings, demolitions and cancels
		for (std::size_t i = before; i < bodies.size(); ++i)
			if (bodies[i].size() >= 2 && bodies[i][0] == '\x5C'
			    && (bodies[i][1] == 3 || bodies[i][1] == 4 || bodies[i][1] == 7 || bodies[i][1] == 40))
				++requests;
		EXPECT_EQ(requests, k.request.empty() ? 0 : 1);
		// A placing sent or cancelled and an armed item cancelled leave no mode behind.
		EXPECT_EQ(c->PlaceMode, 0);
		EXPECT_EQ(c->ItemMode, 0);
		EXPECT_EQ(c->MovingPos, 0);
		if (k.button == platform::MouseButton::Left && k.placeMode == 0) {
			EXPECT_EQ(c->ClickedSlot, c->SlotOfPos(position));
		}
		for (std::string_view global : { kStrategyDialog, kSecondDialogue, std::string_view("Jarvo_TalkMsgFormPlus24") })
			if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global)); box != nullptr && box->Visible)
				box->Hide();
	}
}

} // namespace
} // namespace orvel
