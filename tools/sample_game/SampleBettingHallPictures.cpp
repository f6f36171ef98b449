// The sample folder's pictures of the betting hall and its two games: the halls, the table
// buttons, the pipe race's board, inlet and outlet, and the jewel swap's board, six jewels
// with their blink frames, the vanish mark and the two combo pictures. Buttons hold three
// frames one under the other.
#include <string>
#include <vector>

#include "SampleGame.h"

namespace orvel::sample {

bool WriteBettingHallPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb hall { 60, 40, 90 }, button { 170, 120, 60 }, board { 30, 80, 110 }, water { 40, 140, 230 },
	    mark { 230, 200, 40 };
	std::vector<SolidSkinPicture> pictures {
		{ "WaterHall", 800, 600, hall },
		{ "TouchHall", 800, 600, { 90, 40, 60 } },
		{ "btn_Water_t", 120, 150, button },
		{ "Btn_Touch_t", 120, 150, button },
		{ "WaterBoyBG", 540, 480, board },
		{ "WaterIn", 32, 40, water },
		{ "WaterOut", 32, 40, water },
		{ "Chain_Jewel", 520, 500, board },
		{ "Cancel", 51, 51, mark },
		{ "Critical_6", 160, 60, mark },
		{ "Critical_7", 160, 60, { 240, 120, 40 } },
	};
	// Each kind its own colour; the blink frame a lighter one.
	constexpr test::Rgb jewels[] = { { 220, 40, 40 }, { 40, 200, 60 }, { 50, 80, 230 }, { 230, 220, 40 },
		{ 200, 60, 200 }, { 60, 210, 210 } };
	for (int k = 1; k <= 6; ++k) {
		const test::Rgb c = jewels[k - 1];
		pictures.push_back({ "Jewel" + std::to_string(k) + "_1", 51, 51, c });
		pictures.push_back({ "Jewel" + std::to_string(k) + "_2", 51, 51,
		    { static_cast<std::uint8_t>((c.r + 255) / 2), static_cast<std::uint8_t>((c.g + 255) / 2),
		        static_cast<std::uint8_t>((c.b + 255) / 2) } });
	}
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
