// The map a scene draws on and the event file it plays: houses by area, instances and
// strongholds on their base scene, the cities on the one city map.
#include <gtest/gtest.h>

#include "features/sceneevents/SceneMapChoice.h"

namespace orvel {
namespace {

TEST(SceneMapChoiceTest, EachKindOfMapDrawsOnItsOwnMapAndEventFile)
{
	struct Case {
		std::uint16_t map;
		std::uint8_t area;
		std::uint16_t instanceBase, placeBase;
		std::uint16_t drawn;
		const char *events;
		bool fixedPoint, sharedHouse;
	};
	for (const Case &c : {
	         // House areas without a map of their own share map 10000; the upper ones play 10186.
	         Case { 63501, 0, 0, 0, 10000, "10000", false, true },
	         Case { 63501, 1, 0, 0, 10000, "10000", false, true },
	         Case { 64999, 5, 0, 0, 10000, "10186", false, true },
	         Case { 65000, 6, 0, 0, 10000, "10186", false, true },
	         // Areas with a floor map draw on it and play its file.
	         Case { 63501, 2, 0, 0, 10081, "10081", false, false },
	         Case { 63501, 3, 0, 0, 10083, "10083", false, false },
	         Case { 63501, 4, 0, 0, 10138, "10138", false, false },
	         Case { 63501, 7, 0, 0, 10084, "10084", false, false },
	         Case { 63005, 0, 10003, 0, 10003, "10003", false, false },
	         Case { 63251, 0, 0, 11197, 11197, "11197", true, false },
	         Case { 61001, 0, 0, 0, 10500, "10500", false, false },
	         Case { 61501, 2, 0, 0, 10500, "10500", false, false },
	         // Just outside the house and city ranges: the map itself, whatever the area.
	         Case { 63500, 2, 0, 0, 63500, "63500", false, false },
	         Case { 65001, 0, 0, 0, 65001, "65001", false, false },
	         Case { 61502, 0, 0, 0, 61502, "61502", false, false },
	         Case { 10001, 5, 0, 0, 10001, "10001", false, false },
	     }) {
		const SceneMapChoice choice = ChooseSceneMap(c.map, c.area, c.instanceBase, c.placeBase);
		EXPECT_EQ(choice.Map, c.drawn) << c.map << " area " << int(c.area);
		EXPECT_EQ(choice.EventFile, c.events) << c.map << " area " << int(c.area);
		EXPECT_EQ(choice.FixedPoint, c.fixedPoint) << c.map;
		EXPECT_EQ(choice.SharedHouse, c.sharedHouse) << c.map << " area " << int(c.area);
	}
}

} // namespace
} // namespace orvel
