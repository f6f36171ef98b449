// A city session against the scripted server: the client stands on the city map, the server
// loads the own city with defence buildings waiting for repair and the client asks for their
// repair (92/33); inside the battle freeze a building does not arrive, after the return it
// does; the scene sees the city's buildings; another player's city asks for nothing.
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "base/ByteWriter.h"
#include "data/TFBuilding.h"
#include "features/village/Yorva_Village.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureSound.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {
namespace {

constexpr std::uint16_t kFort = 100, kMine = 101, kTower = 141, kBarracks = 137;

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
		for (const std::uint16_t id : { kFort, kMine, kTower, kBarracks }) {
			rBuildingRec r;
			r.Id = id;
			r.Name = "B" + std::to_string(id);
			r.LevelPics = { static_cast<std::uint16_t>(2000 + id), 0, 0 };
			r.CostBase = 100;
			r.BlockFlag = id == kTower || id == kBarracks ? 1 : 0;
			buildings.push_back(r);
		}
		test::WriteTable<rBuildingRec>(dir, TFBuilding::Spec, buildings);
		std::vector<test::PackMember> looks;
		for (const std::uint16_t id : { kFort, kMine, kTower, kBarracks }) {
			test::SwmSpec s;
			s.pictureNumber = (2000 + id) * 10;
			s.footprint = { { 0, 0 } };
			s.columns = { 0 };
			s.sizeX = s.sizeY = 1;
			looks.push_back({ std::to_string(s.pictureNumber) + ".swm", test::SwmEntryBytes(s) });
		}
		dir.Write("Data/Swm.dat", test::PackFile(looks));
		dir.Write("Data/Ground.MMG",
		    test::PackFile(std::vector<test::PackMember> { { "61001.Map", test::MapEntryBytes({}) } }));
		Create(&loader);
	}

	void Connect(scripted::ScriptedServer &server, const std::vector<std::string> &after)
	{
		sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
		self.map = 61001;
		std::vector<std::string> bodies { sample::SampleServerInfoBody(1001, "Sample server"),
			sample::PlayerRecordBody(3, self) };
		bodies.insert(bodies.end(), after.begin(), after.end());
		ConnectAndSignIn(server, bodies);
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

} // namespace
} // namespace orvel
