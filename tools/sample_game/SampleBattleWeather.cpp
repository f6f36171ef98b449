// The battle field's weather and clock pictures of the sample game: the frames of the two
// weather particles and of the orange weather's light, and the clock's separator, in the
// default skin folder. The clock digits are the battle's digit font.
#include <cstdio>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *WeatherSkin = "menu\\skins\\default\\";

// A bright blot on black (the additive key) that grows with the frame.
std::vector<test::Rgb> Blot(int w, int h, int frame, test::Rgb colour)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(w) * h, test::Rgb { 0, 0, 0 });
	const int r = 3 + frame;
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x) {
			const int dx = x - w / 2, dy = y - h / 2;
			if (dx * dx + dy * dy <= r * r) px[static_cast<std::size_t>(y) * w + x] = colour;
		}
	return px;
}

std::string FrameName(const char *code, int frame)
{
	char n[16];
	std::snprintf(n, sizeof n, "%s%02d", code, frame);
	return n;
}

} // namespace

bool WriteBattleWeatherPictures(SampleFolder &folder, const SampleGameOptions &)
{
	const auto write = [&folder](const std::string &name, int w, int h, const std::vector<test::Rgb> &px) {
		return folder.Write(std::string(WeatherSkin) + name + ".bmp", test::BmpFile24(w, h, px));
	};
	for (int f = 1; f <= 7; ++f)
		if (!write(FrameName("S10771", f), 24, 24, Blot(24, 24, f, { 200, 230, 255 }))) return false;
	for (int f = 1; f <= 9; ++f)
		if (!write(FrameName("S10703", f), 32, 32, Blot(32, 32, f, { 255, 180, 60 }))) return false;
	// The colon: two yellow squares.
	std::vector<test::Rgb> colon(32 * 32, test::Rgb { 0, 0, 0 });
	for (int y = 0; y < 32; ++y)
		for (int x = 12; x < 18; ++x)
			if ((y >= 8 && y < 14) || (y >= 20 && y < 26)) colon[static_cast<std::size_t>(y) * 32 + x] = { 250, 230, 90 };
	return write(FrameName("S10778", 1), 64, 64, Blot(64, 64, 20, { 120, 60, 0 })) && write("SC_F_1", 32, 32, colon);
}

} // namespace orvel::sample
