// The village panel: the hourly gains and the tax as drawn, when the panel shows itself and
// when its place-on-map button does.
#include <cmath>
#include <limits>
#include <vector>

#include "WorldVillageFixture.h"
#include "features/village/Yorva_VillageInfo.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

TEST(HourlyGainTest, GainsAreRoundedHalfToEvenOfAnySizeAndSign)
{
	struct Case {
		double perMinute, divisor;
		std::int64_t shown;
	};
	const std::vector<Case> cases { { 10, 60, 10 }, { 0.5, 60, 0 }, { 1.5, 60, 2 }, { 2.5, 60, 2 }, { -2.5, 60, -2 },
		{ 2000, 1, 120000 }, { -2000, 1, -120000 }, { 1, 0, 0 }, { 0, 0, 0 },
		{ std::numeric_limits<double>::quiet_NaN(), 60, 0 }, { 1e300, 1e-10, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(HourlyGain(c.perMinute, c.divisor), c.shown) << c.perMinute << " / " << c.divisor;
}

TEST(CityTaxTest, TheTaxShowsOnlyForALowProsperityWithoutFortOrAHighOneWithIt)
{
	struct Case {
		int prosperity, people, cap;
		bool bonus, fort;
		int tax;
	};
	const std::vector<Case> cases { { 10, 100, 500, false, false, 10 + 30 + 10 }, { 10, 100, 500, false, true, 0 },
		{ 30, 100, 500, false, false, 0 }, { 30, 100, 500, false, true, 70 }, { 30, 100, 500, true, true, 105 },
		{ 0, 100, 500, false, false, 0 }, { 31, 5, 0, true, true, 50 } };
	for (const Case &c : cases)
		EXPECT_EQ(CityTax(c.prosperity, c.people, c.cap, c.bonus, c.fort), c.tax) << c.prosperity << " " << c.fort;
}

TEST_F(WorldVillageTest, ThePanelShowsOnCityMapsOutsideBattlesAndMinigames)
{
	TVillageInfoForm panel;
	TJarvo_HInputDevice input;
	struct Case {
		std::uint16_t map;
		bool battle, minigame, shown;
	};
	for (const Case &c : std::vector<Case> { { 61001, false, false, true }, { 61001, true, false, false },
	         { 61001, false, true, false }, { 10001, false, false, false } }) {
		host.map = c.map;
		host.inBattle = c.battle;
		host.minigame = c.minigame;
		panel.Paint(input);
		EXPECT_EQ(panel.Visible, c.shown) << c.map << " " << c.battle << " " << c.minigame;
	}
}

TEST_F(WorldVillageTest, ThePlaceOnMapButtonShowsUntilTheCityIsOnTheMap)
{
	TVillageInfoForm panel;
	OwnCity(0);
	Fort(2);
	panel.Draw();
	EXPECT_TRUE(panel.BuildToMapButton->Visible);
	Village(3, host.playerId, 10, 10);
	panel.Draw();
	EXPECT_FALSE(panel.BuildToMapButton->Visible);
}

} // namespace
} // namespace orvel::test
