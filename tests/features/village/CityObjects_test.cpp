// The city's building objects and roads: level texts, state pictures, damage, guard bars and
// fires; the road piece's damage; the shared slot and box routines.
#include <algorithm>
#include <string>
#include <vector>

#include "features/village/CityFixture.h"
#include "features/village/Yorva_Village_Shared.h"

namespace orvel::test {
namespace {

bool Drew(const std::vector<std::string> &draws, const std::string &prefix)
{
	return std::any_of(draws.begin(), draws.end(), [&](const std::string &d) { return d.rfind(prefix, 0) == 0; });
}

TEST_F(CityTest, TheLevelTextShowsTheLevelFromTwoOn)
{
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kMine, 34, 30, 2, 1, 100) } });
	TGdStruct &one = *city.StructAt(1), &two = *city.StructAt(2);
	EXPECT_EQ(one.LevelText(city), ""); // the pointer is elsewhere
	for (TGdStruct *s : { &one, &two }) {
		s->DrawX = 100;
		s->DrawY = 100;
		s->Width = s->Height = 50;
		s->Paint(city, 120, 120);
	}
	EXPECT_EQ(one.LevelText(city), "B101");
	EXPECT_EQ(two.LevelText(city), "B101Lv2");
	one.Paint(city, 10, 10);
	EXPECT_EQ(one.MouseIn, 0);
}

TEST_F(CityTest, DamageNeverGoesBelowNothingAndStatesPickTheirPicture)
{
	pics.Add("FM21000", 80, 90);
	pics.Add("RobotBase", 100, 60);
	Load(7,
	    { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 500) }, { 2, PlacedBytes(kTower, 34, 30, 1, 7, 50) },
	        { 3, PlacedBytes(kMine, 38, 30, 1, 8, 50) } });
	TGdStruct &fort = *city.StructAt(1);
	fort.DrawBuilding(city, 10, 20);
	EXPECT_EQ(fort.Element.Damage, 0); // durability above the full value
	EXPECT_EQ(fort.Element.MaxValue, 100);
	EXPECT_EQ(fort.GetBuildState(city), fort.Element.PicIndex);
	EXPECT_TRUE(Drew(pics.draws, "keyed FM21000 (10,20)"));
	TGdStruct &tower = *city.StructAt(2);
	EXPECT_EQ(tower.GetBuildState(city), pics.GetPicIndex("RobotBase"));
	tower.DrawBuilding(city, 10, 20);
	EXPECT_EQ(tower.DrawY, 70); // waiting for repair: drawn 50 pixels lower
	EXPECT_EQ(tower.GuardBarY(city, 100), 100 - tower.Element.Height + 18 + 50);
	EXPECT_EQ(city.StructAt(3)->GetBuildState(city), -1);
}

TEST_F(CityTest, TheGuardBarShowsTheGuardsHitPoints)
{
	pics.Add("icon_rail2", 44, 6);
	pics.Add("icon_HP2", 40, 4);
	Load(7, { { 1, PlacedBytes(kBarracks, 30, 30, 10, 1, 50) }, { 2, PlacedBytes(kMine, 34, 30, 1, 1, 25) } });
	TGdStruct &barracks = *city.StructAt(1);
	barracks.DrawGuardBar(city, 0, 100);
	EXPECT_EQ(barracks.GuardMaxHp, 800);
	EXPECT_EQ(barracks.GuardHp, 480);
	EXPECT_TRUE(Drew(pics.draws, "keyed icon_HP2"));
	// Another building's bar is its durability: a quarter left.
	pics.draws.clear();
	TGdStruct &mine = *city.StructAt(2);
	mine.DrawBuilding(city, 0, 100);
	mine.DrawGuardBar(city, 0, 100);
	EXPECT_TRUE(Drew(pics.draws, "keyed icon_HP2 (-22,"));
	EXPECT_TRUE(Drew(pics.draws, "keyed icon_HP2")
	    && std::any_of(pics.draws.begin(), pics.draws.end(),
	        [](const std::string &d) { return d.find("[0,0,10,4]") != std::string::npos; }));
}

TEST_F(CityTest, FiresStandOnTheFootprintsCells)
{
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100, 1) }, { 2, PlacedBytes(kMine, 34, 30, 1, 1, 100) } });
	TGdStruct &fort = *city.StructAt(1); // two cells wide
	const auto places = fort.FirePlaces(city);
	EXPECT_EQ(places[0], (ScreenPoint { 318, 318 }));
	EXPECT_EQ(places[1], (ScreenPoint { 318, 308 })); // (X + H - 1, Y - (W - 1))
	EXPECT_EQ(places[2], (ScreenPoint {})); // one cell deep
	EXPECT_NE(fort.Fires[0].FrameCount, 0);
	EXPECT_EQ(fort.Fires[0].MapX, 318);
	// A building that does not burn places no fire.
	city.StructAt(2)->PlaceFires(city);
	EXPECT_EQ(city.StructAt(2)->Fires[0].MapX, 0);
}

TEST_F(CityTest, ARoadPieceDrawsItsDamage)
{
	TGdRoad road(1);
	road.Position = 4;
	road.DrawDamage(10, 20, 100, 150);
	EXPECT_EQ(road.Element.Damage, 0); // above the full value
	road.DrawDamage(10, 20, 100, 40);
	EXPECT_EQ(road.Element.Damage, 60);
	EXPECT_EQ(road.Element.MaxValue, 100);
	road.Position = 0;
	road.DrawDamage(30, 40, 100, 0);
	EXPECT_EQ(road.DrawX, 10); // an unbound piece draws nothing
}

TEST_F(CityTest, ARoadPieceDrawsItsFirstTwoColumns)
{
	TGdRoad road(1);
	road.Position = 4;
	SetUpColumns(road.Element, "90122", 150, 40, { 0, 50, 100 });
	pics.draws.clear();
	road.DrawDamage(10, 20, 100, 100);
	EXPECT_EQ(pics.draws,
	    (std::vector<std::string> { "keyed FM90122 (10,20) [0,0,50,40]", "keyed FM90122 (60,20) [50,0,100,40]" }));
}

// A standing road and gate and a building's plinth under construction draw the file's first
// column, wherever it stands in the picture, not the picture's left edge.
TEST_F(CityTest, RoadsGatesAndPlinthsDrawTheFilesFirstColumn)
{
	Load(7,
	    { { 1, PlacedBytes(kRoad, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kGate, 34, 30, 1, 1, 100) },
	        { 3, PlacedBytes(kMine, 38, 30, 1, 2, 100) } });
	struct Case {
		int slot;
		std::string number, drawn;
	};
	const Case cases[] = {
		{ 1, "90122", "keyed FM90122 (40,20) [30,0,80,40]" },
		{ 2, "90117", "keyed FM90117 (40,20) [30,0,80,40]" },
		{ 3, "90101", "keyed p_1x1-1 (40,30) [30,0,80,30]" },
	};
	for (const Case &c : cases) {
		TGdStruct &s = *city.StructAt(c.slot);
		SetUpColumns(s.Element, c.number, 150, 40, { 30, 80, 130 });
		s.Element.SizeX = s.Element.SizeY = 1;
		pics.Add("p_1x1-1", 150, 30);
		s.Element.ResolvePlinthPictures();
		pics.draws.clear();
		s.DrawBuilding(city, 10, 20);
		EXPECT_TRUE(Drew(pics.draws, c.drawn)) << c.slot << ": " << (pics.draws.empty() ? "" : pics.draws.front());
	}
}

TEST_F(CityTest, SharedRoutinesFindTheRecordAndFitThePicture)
{
	Load(7, { { 9, PlacedBytes(kMine, 30, 30, 1, 1, 100) } });
	EXPECT_EQ(StructRecordOfSlot(city, 1), 9);
	EXPECT_EQ(StructRecordOfSlot(city, 0), 0);
	EXPECT_EQ(StructRecordOfSlot(city, 101), 0);
	EXPECT_EQ(StructRecordOfSlot(city, 2), 0);
	const TRect to = PicInBoxRect(0, 0, { 0, 0, 100, 40 }, 2);
	EXPECT_EQ(to.Left, -20);
	EXPECT_EQ(to.Top, 10);
	EXPECT_EQ(PicBoxSide(1), 80);
	EXPECT_EQ(PicBoxSide(4), 0);
	PlayRefuseSound(city);
	EXPECT_EQ(cityHost.sounds.back(), "sound\\wav0154.wav");
}

} // namespace
} // namespace orvel::test
