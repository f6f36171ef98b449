// The city scene: the city draw list's contents, limits and order, a failing entry that
// skips only itself, and the players' guild emblems after the city's overlays.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "actors/SceneRules.h"
#include "support/NeutralSceneCity.h"

namespace orvel::test {

namespace {

class FakeCity : public test::NeutralSceneCity {
public:
	explicit FakeCity(RecordingSceneHost &host_)
	    : host(host_)
	{
	}
	std::vector<CityPart> BuildingParts(std::int32_t b) const override
	{
		if (b > buildings) return {};
		std::vector<CityPart> parts;
		for (int k = 1; k <= partsEach; ++k)
			parts.push_back({ static_cast<std::uint8_t>(k), b == flatBuilding ? -99999 : 100 + b });
		return parts;
	}
	std::int32_t InhabitantCount() const override { return inhabitants; }
	// The ordinary townspeople have looks, and the first `specials` of 21 to 25.
	std::uint32_t InhabitantId(std::int32_t i) const override
	{
		return i <= inhabitants || (i > 20 && i <= 20 + specials) ? 1 : 0;
	}
	std::int32_t InhabitantMapY(std::int32_t i) const override { return i; }
	std::int32_t AirUnitCount() const override { return 1; }
	std::int32_t AirUnitKey(std::int32_t) const override { return 99999; }
	void DrawThing(std::uint8_t kind, std::int32_t index, std::uint8_t part) override
	{
		if (kind == KindCityBuilding && index == failing) throw std::out_of_range("building");
		host.Note("city " + std::to_string(kind) + " " + std::to_string(index) + "." + std::to_string(part));
	}
	void FinishScene() override { host.Note("finish"); }

	RecordingSceneHost &host;
	int buildings = 0, partsEach = 1, inhabitants = 0, flatBuilding = 0, failing = 0, specials = 0;
};

} // namespace

class CitySceneTest : public SceneTest {
protected:
	void SetUp() override
	{
		SceneTest::SetUp();
		host.city = &city;
		player->MapNo = 61001;
		player->MapY = 500;
	}
	std::vector<int> Kinds() const
	{
		std::vector<int> kinds;
		for (const CityDrawEntry &e : manage->CityDrawList)
			kinds.push_back(e.Kind);
		return kinds;
	}
	FakeCity city { host };
};

TEST_F(CitySceneTest, ThingsStopAt4019Entries)
{
	manage->PlayerCount = 1500; // every slot empty: 3,011 empty or character entries
	city.buildings = 100;
	city.partsEach = 30;
	manage->BuildCityDrawList();
	EXPECT_EQ(manage->CityDrawList.size(), 4019u);
	EXPECT_EQ(manage->PlayerCount, 0); // the empty slots made the manager recount
}

TEST_F(CitySceneTest, CharactersOffLeavesTheCityAndSortsFlatBuildingsFirst)
{
	manage->ShowCityCharacters = 0;
	city.buildings = 2;
	city.flatBuilding = 2;
	city.inhabitants = 20;
	manage->BuildCityDrawList();
	const std::vector<int> kinds = Kinds();
	EXPECT_EQ(std::count(kinds.begin(), kinds.end(), KindLocalPlayer), 0);
	EXPECT_EQ(manage->CityDrawList.front().Index, 2);
	EXPECT_EQ(manage->CityDrawList.back().Kind, KindCityAirUnit);
	// The townspeople 1 to the count, then 20 to 25 that have a look once more, whatever the
	// count: those the count reaches are listed twice.
	city.specials = 2;
	for (const auto &[ordinary, listed] :
	    { std::pair { 20, 23 }, std::pair { 22, 25 }, std::pair { 3, 5 }, std::pair { 0, 2 } }) {
		city.inhabitants = ordinary;
		manage->BuildCityDrawList();
		const std::vector<int> k = Kinds();
		EXPECT_EQ(std::count(k.begin(), k.end(), KindCityInhabitant), listed) << ordinary;
	}
}

TEST_F(CitySceneTest, EmptyPositionsSortWithKeyZeroAndAFailingEntryIsSkipped)
{
	manage->ShowCityCharacters = 1;
	city.buildings = 3;
	city.failing = 2;
	manage->BuildCityDrawList();
	// Local player, ten empty partner positions, three buildings, one air unit.
	ASSERT_EQ(manage->CityDrawList.size(), 15u);
	EXPECT_EQ(manage->CityDrawList.front().Kind, 0);
	manage->DrawCityScene();
	EXPECT_EQ(
	    host.calls, (std::vector<std::string> { "city 29 1.1", "city 29 3.1", "local", "city 28 1.0", "finish" }));
}

// The late pass on a city map draws the guild emblems of the players in the city draw list,
// in its order, after the overlays; with the characters off, none.
TEST_F(CitySceneTest, TheLatePassDrawsTheCityPlayersGuildEmblemsInListOrder)
{
	struct EmblemHost : RecordingSceneHost {
		bool GuildEmblemsOn() const override { return true; }
		bool HasGuildEmblem(std::int32_t) const override { return true; }
		void DrawGuildEmblemAt(std::int32_t guild, std::int32_t, std::int32_t) override
		{
			Note("emblem " + std::to_string(guild));
		}
	} emblems;
	emblems.city = &city;
	emblems.map = host.map;
	SetSceneHost(&emblems);
	TPlayers &near = AddPlayer(2, 7, 0);
	TPlayers &far = AddPlayer(3, 8, 0);
	near.MapY = 520; // in front of the local player (500)
	far.MapY = 480;
	for (TBasePlayer *p : { static_cast<TBasePlayer *>(player.get()), static_cast<TBasePlayer *>(&near),
	         static_cast<TBasePlayer *>(&far) })
		p->Kind = p == Player ? KindLocalPlayer : KindOtherPlayer;
	player->GuildIndex = 1;
	near.GuildIndex = 2;
	far.GuildIndex = 3;
	manage->ShowCityCharacters = 1;
	manage->BuildCityDrawList();
	manage->LateCharacterPass();
	std::vector<std::string> drawn;
	for (const std::string &c : emblems.calls)
		if (c.rfind("emblem", 0) == 0) drawn.push_back(c);
	EXPECT_EQ(drawn, (std::vector<std::string> { "emblem 3", "emblem 1", "emblem 2" }));
	emblems.calls.clear();
	manage->ShowCharacters = 0;
	manage->CityGuildEmblems();
	EXPECT_TRUE(emblems.calls.empty());
	SetSceneHost(&host);
}

} // namespace orvel::test
