// The sample game's item pictures: an icon for each sample item (named by its icon
// number), the fallback icon "1000", the money on the ground, the sparkle strip and the
// falling bag's five frames, all in the default skin folder where the picture cache looks
// names up.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

struct SampleItemPicture {
	const char *name;
	int height; // 32 a frame
	test::Rgb colour;
	int width = 32;
	int seamAt = -1; // two black (transparent) columns from here
	bool herb = false; // a sprig in flower rather than a square
	bool coin = false; // a gold disc rather than a square
};

// Never pure black (transparent) or pure green.
constexpr SampleItemPicture SampleItemPictures[] = {
	{ "1000", 32, { 120, 120, 120 } },
	{ "1001", 32, { 150, 110, 70 } },
	{ "1002", 32, { 200, 190, 150 } },
	{ "1003", 32, { 210, 180, 90 } },
	{ "2001", 32, { 200, 40, 40 }, 32, -1, true },
	{ "2002", 32, { 40, 80, 220 }, 32, -1, true },
	{ "30000", 32, { 235, 190, 40 }, 32, -1, false, true },
	{ "30328", 32, { 215, 165, 35 } }, // the gold bar, a gold block
	{ "GdMoney1", 32, { 230, 200, 60 } },
	{ "GdMoney2", 32, { 230, 200, 60 } },
	{ "GdMoney3", 32, { 230, 200, 60 } },
	{ "GdMoney4", 32, { 230, 200, 60 } },
	{ "GdMoney5", 32, { 230, 200, 60 } },
	{ "blink", 32 * 11, { 250, 250, 230 } },
	// Wider than its sway, so the bag's middle column is always on it.
	{ "Icon_Pouch_2", 32 * 5, { 170, 60, 190 }, 80 },
	// The long bench: two cells of 32 with the 2-pixel seam of the bag grid between them,
	// in a rim of one pixel (the footprint leaves the picture's outer pixel out).
	{ "2501", 34, { 160, 120, 60 }, 68, 33 },
};

// A herb: a round bunch of leaves in the herb's colour with a darker edge and a shine, on
// a green stem between two small leaves, on a pale tile with the icons' lighter rim (the
// ground draws an item's picture whole).
std::vector<test::Rgb> DrawHerb(test::Rgb colour)
{
	constexpr int S = 32;
	constexpr test::Rgb leaf { 50, 150, 60 };
	const test::Rgb edge { static_cast<std::uint8_t>(colour.r / 2), static_cast<std::uint8_t>(colour.g / 2),
		static_cast<std::uint8_t>(colour.b / 2) };
	const test::Rgb shine { static_cast<std::uint8_t>(colour.r + (255 - colour.r) / 2),
		static_cast<std::uint8_t>(colour.g + (255 - colour.g) / 2), static_cast<std::uint8_t>(colour.b + (255 - colour.b) / 2) };
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(S) * S, test::Rgb { 225, 215, 180 });
	for (int y = 0; y < S; ++y)
		for (int x = 0; x < S; ++x) {
			test::Rgb &p = pixels[static_cast<std::size_t>(y) * S + x];
			if (x < 2 || x > S - 3 || y < 2 || y > S - 3) p = { 240, 240, 240 };
			const int dx = 2 * x - 31, dy = 2 * y - 28; // about (15.5, 14)
			const int d = dx * dx + dy * dy;
			const int lx = x - 8, rx = x - 23, ly = y - 28; // the leaves, 6 by 2
			if (y >= 26 && x >= 15 && x < 17) p = leaf;
			if (lx * lx + 9 * ly * ly <= 36 || rx * rx + 9 * ly * ly <= 36) p = leaf;
			if (d <= 26 * 26) p = d > 23 * 23 ? edge : colour;
			if (x >= 9 && x < 12 && y >= 6 && y < 9) p = shine;
		}
	return pixels;
}

// A coin: a gold disc with a darker rim and an inner ring, on the herbs' pale tile.
std::vector<test::Rgb> DrawCoin(test::Rgb colour)
{
	constexpr int S = 32;
	const test::Rgb rim { static_cast<std::uint8_t>(colour.r * 2 / 3), static_cast<std::uint8_t>(colour.g * 2 / 3),
		static_cast<std::uint8_t>(colour.b * 2 / 3) };
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(S) * S, test::Rgb { 225, 215, 180 });
	for (int y = 0; y < S; ++y)
		for (int x = 0; x < S; ++x) {
			test::Rgb &p = pixels[static_cast<std::size_t>(y) * S + x];
			if (x < 2 || x > S - 3 || y < 2 || y > S - 3) p = { 240, 240, 240 };
			const int dx = 2 * x - 31, dy = 2 * y - 31;
			const int d = dx * dx + dy * dy;
			if (d <= 26 * 26) p = d > 22 * 22 || (d > 14 * 14 && d <= 16 * 16) ? rim : colour;
		}
	return pixels;
}

// A square with a lighter rim, so an icon reads as one on any ground.
std::vector<test::Rgb> DrawSampleItemPicture(const SampleItemPicture &pic)
{
	if (pic.herb) return DrawHerb(pic.colour);
	if (pic.coin) return DrawCoin(pic.colour);
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height, pic.colour);
	for (int y = 0; y < pic.height; ++y) {
		for (int x = 0; x < pic.width; ++x) {
			const int inFrame = y % 32;
			if (x < 2 || x > pic.width - 3 || inFrame < 2 || inFrame > 29)
				pixels[static_cast<std::size_t>(y) * pic.width + x] = { 240, 240, 240 };
			if (pic.seamAt >= 0 && (x == pic.seamAt || x == pic.seamAt + 1))
				pixels[static_cast<std::size_t>(y) * pic.width + x] = { 0, 0, 0 };
		}
	}
	return pixels;
}

} // namespace

bool WriteItemPictures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const SampleItemPicture &pic : SampleItemPictures) {
		const std::string name = std::string("menu\\skins\\default\\") + pic.name + ".bmp";
		if (!folder.Write(name, test::BmpFile24(pic.width, pic.height, DrawSampleItemPicture(pic)))) return false;
	}
	return true;
}

} // namespace orvel::sample
