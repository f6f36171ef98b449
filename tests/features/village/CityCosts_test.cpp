// The city's buy question for missing resources and the fitted building pictures.
#include <limits>
#include <string>
#include <vector>

#include "features/village/CityFixture.h"

namespace orvel::test {
namespace {

TEST_F(CityTest, MissingResourcesAreOfferedWithinTheStorageLimits)
{
	Receive(Body(92, 21).U16(0).U16(0).U16(0).U16(60).U16(3).U16(0).U16(0).U16(0)); // store 60, people 3
	Receive(Body(92, 10).F32(std::numeric_limits<float>::quiet_NaN()).F32(20).F32(10).F32(1));
	// Costs: ore 50, gold 100, grain 80, people 5. Ore 30 short, gold up to 120, grain up to
	// 60 with 10 usable, people up to 3 with 1.
	EXPECT_EQ(city.BuyBuildResources(kMine, 1, false, 1, true, false), 30 + 100 + 50 + 2);
	EXPECT_EQ(cityHost.buyAsked,
	    std::vector<std::string> {
	        "Get resource nowOre30pcs  Gold100pcs  Food50pcs  people2pcs  Points req.19Points. Sure?" });
	// Nothing missing asks nothing.
	Receive(Body(92, 10).F32(1000).F32(1000).F32(1000).F32(1000));
	EXPECT_EQ(city.BuyBuildResources(kMine, 1, false, 1, true, false), 0);
	EXPECT_EQ(cityHost.buyAsked.size(), 1u);
	// A repair of a building at half durability costs 15 percent and no people.
	Receive(Body(92, 10).F32(0).F32(0).F32(1000).F32(0));
	EXPECT_EQ(city.BuyRepairResources(kMine, 1, 50), 8 + 15);
}

TEST_F(CityTest, APictureLargerThanItsBoxIsScaledDown)
{
	pics.Add("FM21100", 120, 60);
	std::int32_t pic = 0;
	TRect src, dest;
	city.GetFittedPicture(kMine, 1, 0, 60, 60, pic, src, dest);
	EXPECT_EQ(pic, pics.GetPicIndex("FM21100"));
	EXPECT_EQ(src.Right, 120);
	EXPECT_EQ(dest.Right, 60);
	EXPECT_EQ(dest.Bottom, 30);
	city.GetFittedPicture(kMine, 1, 0, 200, 200, pic, src, dest); // smaller than the box
	EXPECT_EQ(dest.Right, 120);
	EXPECT_EQ(dest.Bottom, 60);
	city.GetFittedPicture(999, 1, 0, 60, 60, pic, src, dest);
	EXPECT_EQ(pic, -1);
}

} // namespace
} // namespace orvel::test
