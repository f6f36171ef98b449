// The battle entry's ground in the sample game: the chip of the entry 59001 names the
// picture 59001 as its first layer, a dark green field with a lighter stripe every 100
// pixels whose top band is open (transparent), and the tiled picture 59002 as its third,
// a sky that shows through that band.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"

namespace orvel::sample {

namespace {

constexpr const char *EntrySkin = "menu\\skins\\default\\";
constexpr int GroundW = 1600, GroundH = 800, GroundOpenRows = 120;
// Tiled pictures keep whole tiles of 64 pixels: the sky is cut to 832 x 640.
constexpr int SkyW = 832, SkyH = 640;
constexpr test::Rgb GroundGreen { 30, 90, 40 }, GroundStripe { 60, 130, 70 }, GroundOpen { 0, 255, 0 };
constexpr test::Rgb SkyTop { 70, 110, 190 }, SkyLow { 170, 200, 230 };

std::vector<test::Rgb> EntrySky()
{
	std::vector<test::Rgb> px;
	px.reserve(static_cast<std::size_t>(SkyW) * SkyH);
	const auto mix = [](int a, int b, int y) { return static_cast<std::uint8_t>(a + (b - a) * y / (SkyH - 1)); };
	for (int y = 0; y < SkyH; ++y)
		for (int x = 0; x < SkyW; ++x)
			px.push_back({ mix(SkyTop.r, SkyLow.r, y), mix(SkyTop.g, SkyLow.g, y), mix(SkyTop.b, SkyLow.b, y) });
	return px;
}

} // namespace

bool WriteBattleEntryPictures(SampleFolder &folder, const SampleGameOptions &)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(GroundW) * GroundH, GroundGreen);
	for (int y = 0; y < GroundH; ++y)
		for (int x = 0; x < GroundW; ++x)
			if (y < GroundOpenRows)
				px[static_cast<std::size_t>(y) * GroundW + x] = GroundOpen;
			else if (x % 100 == 0)
				px[static_cast<std::size_t>(y) * GroundW + x] = GroundStripe;
	if (!folder.Write(std::string(EntrySkin) + "59001.bmp", test::BmpFile24(GroundW, GroundH, px))) return false;
	test::FixtureArchive sky(1);
	sky.Add("59002.jpg", test::JpegFile(SkyW, SkyH, EntrySky()));
	return folder.Write("pic\\map_01.Jmg", sky.Build());
}

} // namespace orvel::sample
