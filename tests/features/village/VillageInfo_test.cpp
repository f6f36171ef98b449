// The village panel: the hourly gains and the tax as drawn, when the panel shows itself and
// when its place-on-map button does, and that a frame taking its last draws shows what a
// fresh paint would.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "WorldVillageFixture.h"
#include "data/TFBuilding.h"
#include "features/village/Yorva_VillageInfo.h"
#include "gfx/FontTestFolder.h"
#include "gfx/JournalTestScreen.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/TextRecord.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiTestKit.h"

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

// Placing the city on the world map asks for a fort of level 2, no village yet, the player's
// own city and every building restored; only then the map takes the placing mode.
TEST_F(WorldVillageTest, PlacingTheCityOnTheMapNeedsItsFortItsOwnerAndRestoredBuildings)
{
	TVillageInfoForm panel;
	TFBuilding noTable; // without a record every building costs 1
	city.SetTables(&noTable, nullptr);
	city.PosToSlot[1] = 1;
	const std::string restore = "\xB3\xA3\xA5\xAB\xAB\xD8\xBF\x76\xBB\xDD\xA7\xB9\xA5\xFE\xAB\xEC\xB4\x5F\xA4\x7E\xA5\x69\xA6\x41"
	                            "\xA6\xB8\xAB\xD8\xB3\x5D\xA9\xF3\xBE\xD4\xB2\xA4\xA6\x61\xB9\xCF\xA4\x57";
	struct Case {
		const char *what;
		int fort;
		bool ownsVillage, ownCity;
		std::int32_t durability;
		bool placing, told;
	};
	for (const Case &c : std::vector<Case> { { "ready", 2, false, true, 1, true, false },
	         { "fort too low", 1, false, true, 1, false, false }, { "a village already", 2, true, true, 1, false, false },
	         { "another's city", 2, false, false, 1, false, false }, { "fort damaged", 2, false, true, 0, false, true } }) {
		OwnCity(0);
		if (!c.ownCity) city.OwnerId = host.playerId + 1;
		Fort(c.fort);
		grid.records[1].Durability = c.durability;
		villages.Villages[3].OwnerId = c.ownsVillage ? host.playerId : 0;
		villages.OwnersChanged();
		map->PlacingCity = 0;
		host.notices.clear();
		panel.BuildToMapClick();
		EXPECT_EQ(map->PlacingCity != 0, c.placing) << c.what;
		EXPECT_EQ(std::count(host.notices.begin(), host.notices.end(), restore) == 1, c.told) << c.what;
	}
}

// The panel over the frame journal, with its digit strip (each digit its own colour), its
// placing button and a font: a frame may take the last frame's draws (the journal does not
// check), and what it shows must be what a fresh panel paints.
class VillagePanelFrames : public WorldVillageTest {
protected:
	static constexpr int W = uitest::FrameW, H = uitest::FrameH;

	struct Screen {
		test::JournalTestScreen screen { W, H };
		uitest::FrameDrawControl control { screen.back.Px };
		TJarvo_CachePicDB cache;
		test::FontTestFolder fonts;
		std::unique_ptr<TDrawFont> font = fonts.Load();
		Screen()
		{
			screen.journal.SetChecking(false);
			cache.SetDrawControl(&control);
			cache.SetBackBuffer(screen.back.Bits());
			cache.SetPixelLimit(DefaultPixelLimit);
			SetPicCache(&cache);
			std::vector<std::uint16_t> strip;
			for (int glyph = 0; glyph < 12; ++glyph)
				strip.insert(strip.end(), 8 * 10, static_cast<std::uint16_t>(0x1000 * (glyph + 1) + 0x1F));
			cache.LoadBmpFromStream(test::BmpFile16(8, 10 * 12, strip), "Num_MainInfo", "", 0, true);
			cache.LoadBmpFromStream(test::BmpFile16(127, 25, std::vector<std::uint16_t>(127 * 25, uitest::Red)),
			    "Btn_BuildToMap", "", 0, true);
			font->SetTarget(W, H, screen.back.Bits());
			SetDrawFontInstance(font.get());
			SetTextRecording(true);
			(void)TakeDrawnTexts();
		}
		~Screen()
		{
			SetTextRecording(false);
			SetDrawFontInstance(nullptr);
			SetPicCache(nullptr);
		}
	};
	struct Shown {
		std::vector<std::uint16_t> picture;
		std::vector<std::string> texts;
		bool operator==(const Shown &) const = default;
	};
	static std::vector<std::string> Texts()
	{
		std::vector<std::string> out;
		for (const DrawnText &t : TakeDrawnTexts())
			out.push_back(std::to_string(t.X) + "," + std::to_string(t.Y) + " " + t.Text);
		return out;
	}

	// A city that shows every figure: a tax (prosperity under 20, no fort), gains, stocks.
	void Figures()
	{
		OwnCity(300);
		city.Gold = 1234;
		city.Ore = 56;
		city.People = 70;
		city.CityStats = { 30, 20, 10, 900, 400, 12, 0, 5 };
		panel.HourDivisor = 60;
	}
	// One frame of the panel; what it presented and the texts it drew.
	Shown Frame(Screen &s)
	{
		s.screen.Frame([this](test::Canvas &) {
			input.ClearStopObject();
			panel.Paint(input);
		});
		return { s.screen.surface.Px, Texts() };
	}
	// What a fresh panel paints of the city as it stands, straight on the cleared buffer.
	Shown Fresh(Screen &s)
	{
		s.screen.journal.SetTarget(nullptr, 0);
		std::fill(s.screen.back.Px.begin(), s.screen.back.Px.end(), std::uint16_t { 0 });
		TVillageInfoForm fresh;
		fresh.HourDivisor = panel.HourDivisor;
		fresh.Left = panel.Left;
		TJarvo_HInputDevice freshInput;
		freshInput.X = input.X;
		freshInput.Y = input.Y;
		fresh.Paint(freshInput);
		return { s.screen.back.Px, Texts() };
	}

	TVillageInfoForm panel;
	TJarvo_HInputDevice input;
};

TEST_F(VillagePanelFrames, AFrameAfterAChangeShowsWhatAFreshPanelPaints)
{
	using T = std::remove_pointer_t<decltype(this)>;
	struct Case {
		const char *what;
		std::function<void(T &)> change;
		bool placeable = false; // the fort able to place the city from the start
	};
	const Case cases[] = {
		{ "the gold", [](T &t) { t.city.Gold = 1243; } },
		{ "the ore", [](T &t) { t.city.Ore = 65; } },
		{ "the grain", [](T &t) { t.city.Grain = 310; } },
		{ "the grain an army takes", [](T &t) { t.cityHost.armyUnits = 1; } },
		{ "the people", [](T &t) { t.city.People = 71; } },
		{ "the store's capacity", [](T &t) { t.city.CityStats[3] = 901; } },
		{ "the people's capacity", [](T &t) { t.city.CityStats[4] = 450; } },
		{ "the metal's rate", [](T &t) { t.city.CityStats[0] = 31; } },
		{ "the mine's rate", [](T &t) { t.city.CityStats[1] = 21; } },
		{ "the food's rate", [](T &t) { t.city.CityStats[2] = 11; } },
		{ "the prosperity", [](T &t) { t.city.CityStats[5] = 13; } },
		{ "the military", [](T &t) { t.city.CityStats[7] = 6; } },
		{ "the tax bonus", [](T &t) { t.city.TaxBonus = 1; } },
		{ "the fort", [](T &t) { t.city.HasFort = 1; } },
		{ "a battle", [](T &t) { t.city.InBattle = 1; } },
		{ "an attack", [](T &t) { t.city.UnderAttack = 1; } },
		{ "the hour's divisor", [](T &t) { t.panel.HourDivisor = 30; } },
		{ "the panel's place", [](T &t) { t.panel.Left -= 20; } },
		{ "the fort able to place the city", [](T &t) { t.Fort(2); } },
		{ "the city on the map", [](T &t) { t.Village(3, t.host.playerId, 10, 10); }, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Figures();
		city.TaxBonus = city.HasFort = city.InBattle = city.UnderAttack = 0;
		cityHost.armyUnits = 0;
		grid.records.erase(1);
		villages.Villages[3] = {};
		villages.OwnersChanged();
		panel.Left = ScreenWidth - 140 - 299;
		if (c.placeable) Fort(2);
		Screen s;
		for (int i = 0; i < 3; ++i)
			Frame(s);
		const std::uint64_t taken = WindowPaintsTaken();
		const Shown before = Frame(s);
		EXPECT_GT(WindowPaintsTaken(), taken) << "an unchanged frame takes";
		c.change(*this);
		const Shown after = Frame(s);
		EXPECT_NE(after, before) << "the change shows";
		// And the frame after it, which may take.
		EXPECT_EQ(Frame(s), after);
		EXPECT_EQ(Fresh(s), after);
	}
}

TEST_F(VillagePanelFrames, TheCitysFightShowsInRedAndItsAttackInYellow)
{
	struct Case {
		const char *what;
		std::uint8_t inBattle, underAttack;
		std::uint16_t pixel; // the word's colour on the 16-bit screen
	};
	const Case cases[] = {
		{ "a battle", 1, 0, 0xF800 },
		{ "an attack", 0, 1, 0xFFE0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Figures();
		city.InBattle = c.inBattle;
		city.UnderAttack = c.underAttack;
		Screen s;
		const Shown shown = Frame(s);
		int hits = 0;
		for (int y = panel.Top + 1; y < panel.Top + 19; ++y)
			for (int x = panel.Left + 230; x < std::min(W, panel.Left + 406); ++x)
				if (shown.picture[static_cast<std::size_t>(y * W + x)] == c.pixel) ++hits;
		EXPECT_GT(hits, 0);
	}
}

} // namespace
} // namespace orvel::test
