// The sample folder's pictures of the information pop-ups and the garage windows: the
// pop-ups' nine-slice frame "panel4" (a 50 x 50 picture with 15-pixel borders), the garage
// window and its icon, the 25-cell window, and the pillar of the sample house.
#include <string>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

bool WritePopupPictures(SampleFolder &folder, const SampleGameOptions &)
{
	std::vector<test::Rgb> frame(50 * 50, test::Rgb { 230, 200, 120 });
	// The inside stays black (the colour key) so the box's blended fill shows through.
	for (int y = 15; y < 35; ++y)
		for (int x = 15; x < 35; ++x)
			frame[static_cast<std::size_t>(y * 50 + x)] = { 0, 0, 0 };
	if (!folder.Write("menu\\skins\\default\\panel4.bmp", test::BmpFile24(50, 50, frame))) return false;
	const SolidSkinPicture pictures[] = {
		{ "Form_GetItem", 213, 260, { 70, 60, 50 } },
		{ "Icon_WareHouse_1", 24, 24, { 200, 180, 80 } },
		{ "Form_ThingGrid5x5_1", 209, 287, { 70, 60, 50 } },
	};
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
