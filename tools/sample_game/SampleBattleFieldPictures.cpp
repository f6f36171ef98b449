// The battle field's pictures of the sample game: the side banners, the closed-cell marker,
// the round counter's ends, the end banners and the goal marker, in the default skin folder.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *FieldSkin = "menu\\skins\\default\\";

struct FieldPicture {
	const char *name;
	int width, height;
	test::Rgb colour;
};

constexpr test::Rgb FieldBlue { 40, 90, 220 }, FieldRed { 220, 50, 40 }, FieldMark { 240, 200, 30 },
    FieldGrey { 90, 90, 100 };

constexpr FieldPicture FieldPictures[] = {
	{ "MySide", 200, 60, FieldBlue },
	{ "DefendSide", 200, 60, FieldBlue },
	{ "EnemySide", 200, 60, FieldRed },
	{ "AttackSide", 200, 60, FieldRed },
	{ "Icon_RoundHead", 40, 24, FieldGrey },
	{ "Icon_RoundEnd", 20, 24, FieldGrey },
	{ "MissionFail", 300, 80, FieldRed },
	{ "BattleFailed", 300, 80, FieldRed },
	{ "BattleDeuce", 300, 80, FieldGrey },
	{ "Win_Target", 30, 60, FieldMark },
};

// A diamond of the cell's 100 x 50 box in the marker colour; the corners stay black (the key).
std::vector<test::Rgb> CellMarker()
{
	std::vector<test::Rgb> pixels(100 * 50, test::Rgb { 0, 0, 0 });
	for (int y = 0; y < 50; ++y)
		for (int x = 0; x < 100; ++x) {
			const int dx = x < 50 ? 49 - x : x - 50, dy = y < 25 ? 24 - y : y - 25;
			if (dx * 25 + dy * 50 <= 50 * 25) pixels[static_cast<std::size_t>(y) * 100 + x] = FieldMark;
		}
	return pixels;
}

} // namespace

bool WriteBattleFieldPictures(SampleFolder &folder, const SampleGameOptions &)
{
	const auto write = [&folder](const std::string &name, int w, int h, const std::vector<test::Rgb> &pixels) {
		return folder.Write(std::string(FieldSkin) + name + ".bmp", test::BmpFile24(w, h, pixels));
	};
	for (const FieldPicture &pic : FieldPictures)
		if (!write(pic.name, pic.width, pic.height,
		        std::vector<test::Rgb>(static_cast<std::size_t>(pic.width) * pic.height, pic.colour)))
			return false;
	return write("Erase", 100, 50, CellMarker());
}

} // namespace orvel::sample
