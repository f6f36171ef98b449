// The sample folder's part of the character scene: a rug under the players' feet (depth
// layer 0) and an arch over them (layer 5) on the harbour beside its tree (layer 3), and
// the balloon frame and the ":)" expression icon.
#include "SampleScene.h"

#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureWorld.h"

namespace orvel::sample {

namespace {

constexpr const char *kSceneSkin = "menu\\skins\\default\\";

bool WriteScenePicture(SampleFolder &folder, const std::string &name, int width, int height, test::Rgb colour)
{
	return folder.Write(std::string(kSceneSkin) + name + ".bmp",
	    test::BmpFile24(width, height, test::SolidPixels(width, height, colour)));
}

} // namespace

void PlaceSceneGroundObjects(std::vector<test::MapGroundObjSpec> &placed)
{
	placed.push_back({ 7003, 340, 300 });
	placed.push_back({ 7004, 380, 250 });
}

void AddSceneGroundObjects(std::vector<test::PackMember> &objects)
{
	test::WemSpec rug;
	rug.picNo = 7003;
	rug.width = 120;
	rug.height = 40;
	rug.layer = 0;
	test::WemSpec arch;
	arch.picNo = 7004;
	arch.width = 40;
	arch.height = 20;
	arch.layer = 5;
	objects.push_back({ "7003.wem", test::WemEntryBytes(rug) });
	objects.push_back({ "7004.wem", test::WemEntryBytes(arch) });
}

bool WriteScenePictures(SampleFolder &folder, const SampleGameOptions &)
{
	// The balloon frame: a light body with a darker edge row where the tail starts.
	std::vector<test::Rgb> frame(324 * 185, test::Rgb { 250, 250, 235 });
	for (int y = 158; y < 185; ++y)
		for (int x = 0; x < 324; ++x)
			if (y >= 168 && x < 188) frame[static_cast<std::size_t>(y) * 324 + x] = { 0, 0, 0 };
	if (!folder.Write(std::string(kSceneSkin) + "Bubble_Form.bmp", test::BmpFile24(324, 185, frame))) return false;
	// Two 16 by 16 frames, one under the other.
	std::vector<test::Rgb> icon(16 * 32, test::Rgb { 240, 200, 40 });
	for (int y = 16; y < 32; ++y)
		for (int x = 0; x < 16; ++x)
			icon[static_cast<std::size_t>(y) * 16 + x] = { 220, 120, 40 };
	return folder.Write(std::string(kSceneSkin) + "icon_expre_13.bmp", test::BmpFile24(16, 32, icon))
	    && WriteScenePicture(folder, "7003", 120, 40, { 150, 60, 150 })
	    && WriteScenePicture(folder, "7004", 40, 20, { 90, 200, 200 });
}

} // namespace orvel::sample
