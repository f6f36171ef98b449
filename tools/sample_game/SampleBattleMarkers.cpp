// The battle's cell markers, floating-number fonts and fighter flashes in the sample game:
// a diamond of the cell's 100 x 50 box per marker kind (the plain grid frame an outline),
// seven-segment digit strips of the battle's digit fonts and the entry flash's second frame,
// all in the default skin folder, and the landing sound (the big-word letters are the
// minigame step's).
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSound.h"

namespace orvel::sample {

namespace {

constexpr const char *MarkerSkin = "menu\\skins\\default\\";
constexpr int MarkerW = 100, MarkerH = 50;

struct Marker {
	const char *name;
	test::Rgb colour;
	bool outline;
};

// "Erase" comes with the field's own pictures.
constexpr Marker Markers[] = {
	{ "none", { 150, 150, 160 }, true },
	// An outline: the castle editor marks every editable cell with it too, and the battle
	// field the cell of the fighter that takes a command.
	{ "move", { 60, 200, 90 }, true },
	{ "MeEnter", { 60, 120, 230 }, false },
	{ "EnemyEnter", { 230, 70, 60 }, false },
	{ "CenterEnter", { 220, 200, 60 }, false },
	{ "Escape", { 200, 90, 210 }, false },
	{ "river", { 50, 160, 200 }, false },
	{ "NpcBottom", { 120, 90, 60 }, false },
	{ "Target", { 250, 140, 30 }, true },
	{ "Pilot", { 200, 200, 200 }, true },
	{ "TargetGrid", { 240, 60, 160 }, true },
	// The pictures of the odd rows' cells.
	{ "MeEnter_2", { 60, 120, 230 }, false },
	{ "EnemyEnter_2", { 230, 70, 60 }, false },
	{ "Escape_2", { 200, 90, 210 }, false },
	{ "TargetGrid_2", { 240, 60, 160 }, true },
};

// Inside the diamond by its distance from the centre (1 on the rim); black is the key.
std::vector<test::Rgb> MarkerDiamond(test::Rgb colour, bool outline)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(MarkerW) * MarkerH, test::Rgb { 0, 0, 0 });
	for (int y = 0; y < MarkerH; ++y)
		for (int x = 0; x < MarkerW; ++x) {
			const double d = std::abs(x - 49.5) / 50.0 + std::abs(y - 24.5) / 25.0;
			if (d <= 1.0 && (!outline || d >= 0.9)) px[static_cast<std::size_t>(y) * MarkerW + x] = colour;
		}
	return px;
}

// Segments a..g (top, upper right, lower right, bottom, lower left, upper left, middle).
constexpr std::array<std::uint8_t, 10> SegmentsOfDigit { 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F,
	0x6F };
constexpr int DigitW = 14, DigitH = 22, Stroke = 3;

std::vector<test::Rgb> SegmentStrip(test::Rgb colour)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(DigitW) * DigitH * 10, test::Rgb { 0, 0, 0 });
	const auto fill = [&](int digit, int x0, int y0, int w, int h) {
		for (int y = y0; y < y0 + h; ++y)
			for (int x = x0; x < x0 + w; ++x)
				px[static_cast<std::size_t>(digit * DigitH + y) * DigitW + x] = colour;
	};
	const int left = 2, right = DigitW - 2 - Stroke, top = 1, mid = DigitH / 2 - 1, bottom = DigitH - 1 - Stroke;
	const int across = right - left + Stroke, half = mid - top + 1;
	for (int d = 0; d < 10; ++d) {
		const std::uint8_t s = SegmentsOfDigit[static_cast<std::size_t>(d)];
		if (s & 0x01) fill(d, left, top, across, Stroke);
		if (s & 0x02) fill(d, right, top, Stroke, half);
		if (s & 0x04) fill(d, right, mid, Stroke, bottom - mid + Stroke);
		if (s & 0x08) fill(d, left, bottom, across, Stroke);
		if (s & 0x10) fill(d, left, mid, Stroke, bottom - mid + Stroke);
		if (s & 0x20) fill(d, left, top, Stroke, half);
		if (s & 0x40) fill(d, left, mid, across, Stroke);
	}
	return px;
}

constexpr struct {
	const char *name;
	test::Rgb colour;
} DigitFontsOfBattle[] = {
	{ "Num_YellowRed10_1", { 250, 200, 40 } },
	{ "Num_Blue10_1", { 70, 150, 250 } },
	{ "Num_YellowRed10_2", { 250, 120, 40 } },
	{ "Num_YellowRed10_4", { 250, 230, 90 } },
};

// The second frame of the entry flash (the robot window's change lights hold its first and
// the landing flash), and a short falling chirp for the landing.
constexpr int FlashW = 60, FlashH = 90;
std::vector<std::int16_t> LandingChirp()
{
	std::vector<std::int16_t> samples;
	constexpr int n = 4410;
	for (int i = 0; i < n; ++i) {
		const double f = 900.0 - 600.0 * i / n;
		samples.push_back(static_cast<std::int16_t>(std::lround(5000 * std::sin(2 * 3.14159265 * f * i / 22050.0))));
	}
	return samples;
}

} // namespace

std::string KeyedBmp(int width, int height, const std::vector<test::Rgb> &pixels)
{
	std::vector<test::Rgb> keyed = pixels;
	for (test::Rgb &c : keyed)
		if (c.r == 0 && c.g == 0 && c.b == 0) c = { 0, 255, 0 };
	return test::BmpFile24(width, height, keyed);
}

bool WriteBattleMarkers(SampleFolder &folder, const SampleGameOptions &)
{
	const auto write = [&folder](const std::string &name, int w, int h, const std::vector<test::Rgb> &pixels) {
		return folder.Write(std::string(MarkerSkin) + name + ".bmp", test::BmpFile24(w, h, pixels));
	};
	// The markers' black is the key colour, so the ground shows around the diamond.
	for (const Marker &m : Markers)
		if (!folder.Write(std::string(MarkerSkin) + m.name + ".bmp", KeyedBmp(MarkerW, MarkerH, MarkerDiamond(m.colour, m.outline))))
			return false;
	for (const auto &font : DigitFontsOfBattle)
		if (!write(font.name, DigitW, DigitH * 10, SegmentStrip(font.colour))) return false;
	return write("S1015401", FlashW, FlashH, test::SolidPixels(FlashW, FlashH, { 160, 200, 250 }))
	    && folder.Write("sound\\SEB0312.WAV", test::PcmWaveFile(1, 22050, LandingChirp()));
}

} // namespace orvel::sample
