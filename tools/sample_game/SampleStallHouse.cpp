// The sample folder's stall signs and house shapes: the item stall's left and right signs
// and the stall name plate in the default skin folder, and the house figures of the sprite
// set "009" (pictures 9000 to 9002: 9001 the first shape, 9002 its picture as other players
// see it).
#include <cstdint>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

namespace {

constexpr const char *kStallSkin = "menu\\skins\\default\\";

// A house 60 by 50 standing on the canvas's foot point: walls of its colour under a
// brown roof (clear beside the roof's slopes), a door and two lit windows.
test::FixtureAction StallHouseAction(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
	constexpr std::uint32_t W = 60, H = 50, Eaves = 18;
	constexpr std::uint8_t wall = 20, roof = 21, door = 22, window = 23;
	test::FixtureFrame frame = test::FixtureFrame::Solid(W, H, wall);
	const auto box = [&frame](std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, std::uint8_t index) {
		for (std::uint32_t y = y0; y < y1; ++y)
			for (std::uint32_t x = x0; x < x1; ++x) frame.Pixels[y * W + x] = index;
	};
	for (std::uint32_t y = 0; y < Eaves; ++y) { // the roof widens from its ridge to the eaves
		const std::uint32_t half = 6 + y * (W / 2 - 6) / Eaves;
		box(0, y, W / 2 - half, y + 1, 0);
		box(W / 2 - half, y, W / 2 + half, y + 1, roof);
		box(W / 2 + half, y, W, y + 1, 0);
	}
	box(24, 32, 36, H, door);
	box(8, 26, 18, 36, window);
	box(42, 26, 52, 36, window);
	frame.CanvasWidth = 80;
	frame.CanvasHeight = 80;
	frame.Left = 10;
	frame.Top = 30;
	test::FixtureAction action;
	action.Name = "house";
	action.Palette.Set(wall, red, green, blue).Set(roof, 140, 60, 40).Set(door, 100, 65, 40).Set(window, 250, 220, 120);
	for (std::size_t motion = 0; motion < 8; ++motion)
		action.Strips[motion].assign(1, frame);
	return action;
}

} // namespace

bool WriteStallHousePictures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const char *side : { "L", "R" })
		for (int design = 1; design <= 3; ++design) {
			const std::string name = std::string("Icon_ThingStall_") + side + "_" + std::to_string(design);
			if (!folder.Write(std::string(kStallSkin) + name + ".bmp",
			        test::BmpFile24(48, 32, test::SolidPixels(48, 32, { 230, 90, 40 }))))
				return false;
		}
	// The name plate over a player whose stall is open.
	if (!folder.Write(std::string(kStallSkin) + "panel_VenderName_1.bmp",
	        test::BmpFile24(120, 24, test::SolidPixels(120, 24, { 250, 220, 120 }))))
		return false;
	test::FixtureSpriteSet houses;
	houses.Actions
	    = { StallHouseAction(120, 120, 120), StallHouseAction(60, 170, 220), StallHouseAction(220, 200, 40) };
	return folder.Write("jma\\009.jma", test::JmaFileBytes(houses))
	    && folder.Write("jma\\009.jxa", test::JxaFileBytes(houses));
}

} // namespace orvel::sample
