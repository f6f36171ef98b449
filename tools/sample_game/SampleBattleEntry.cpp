// The battle entry's ground in the sample game: the picture 59001 that the chip of the entry
// 59001 names as its first layer, a dark green field with a lighter stripe every 100 pixels.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *EntrySkin = "menu\\skins\\default\\";
constexpr int GroundW = 1600, GroundH = 800;
constexpr test::Rgb GroundGreen { 30, 90, 40 }, GroundStripe { 60, 130, 70 };

} // namespace

bool WriteBattleEntryPictures(SampleFolder &folder, const SampleGameOptions &)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(GroundW) * GroundH, GroundGreen);
	for (int y = 0; y < GroundH; ++y)
		for (int x = 0; x < GroundW; x += 100)
			px[static_cast<std::size_t>(y) * GroundW + x] = GroundStripe;
	return folder.Write(std::string(EntrySkin) + "59001.bmp", test::BmpFile24(GroundW, GroundH, px));
}

} // namespace orvel::sample
