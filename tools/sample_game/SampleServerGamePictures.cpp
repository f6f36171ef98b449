// The sample folder's pictures of the games against the server and the quiz windows: the
// five-in-a-row stones, badges, table buttons and stake window, the card-pairs cards and
// the quiz marks. Buttons hold three frames one under the other.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// The quiz's marks on the key colour (black): a ring for right ("O"), a cross for wrong.
std::vector<test::Rgb> QuizMark(int size, bool ring, test::Rgb colour)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(size) * size, test::Rgb { 0, 0, 0 });
	const int outer = size * 45 / 100, inner = size * 33 / 100, half = size / 2, bar = size / 12;
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x) {
			const int dx = x - half, dy = y - half, d = dx * dx + dy * dy;
			const bool on = ring ? d <= outer * outer && d >= inner * inner
			                     : std::abs(dx) < outer && (std::abs(dx - dy) <= bar || std::abs(dx + dy) <= bar);
			if (on) px[static_cast<std::size_t>(y) * size + x] = colour;
		}
	return px;
}

} // namespace

bool WriteServerGamePictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb black { 20, 20, 20 }, white { 235, 235, 235 }, button { 170, 120, 60 }, panel { 40, 70, 90 },
	    mark { 230, 200, 40 }, card { 60, 90, 170 };
	std::vector<SolidSkinPicture> pictures {
		{ "Gobang_B", 22, 22, black },
		{ "Gobang_W", 22, 22, white },
		{ "Gobang_B2", 30, 30, black },
		{ "Gobang_W2", 30, 30, white },
		{ "Gobang_S", 40, 20, mark },
		{ "Gobang_N", 24, 24, mark },
		{ "Gobang_C", 200, 40, panel },
		{ "icon_Gobang_y", 22, 22, mark },
		{ "Icon_TimerBar", 172, 40, panel },
		{ "Icon_SecondBar_1", 14, 10, mark },
		{ "btn_Gobang_T", 120, 150, button },
		{ "btn_Gobang_Exit", 80, 90, button },
		{ "Btn_ExitGuest_1", 80, 90, button },
		{ "Form_Ante", 269, 177, panel },
		{ "btn_Ok_2", 67, 75, button },
		{ "Btn_Close_s_1", 17, 51, button },
		{ "PokeCardBack", 160, 230, card },
		{ "Poke_Exit_Btn", 93, 147, button },
		{ "Poke_Text_Tc", 300, 60, panel },
		{ "Icon_DigHole_NowPoint", 147, 26, panel },
		{ "Icon_Miss_1", 60, 60, black },
		{ "Icon_Miss", 80, 80, black },
		{ "Icon_GotIt_1", 200, 60, mark },
		{ "Icon_Lost_1", 200, 60, black },
		{ "Form_Conundrum_select", 310, 44, mark },
	};
	for (int i = 0; i < 5; ++i)
		pictures.push_back({ "btn_Gobang_A" + std::to_string(i), 67, 25, button });
	// The duel's table buttons, animals, balls and bars.
	pictures.insert(pictures.end(), { { "CDGameSite", 120, 150, button }, { "CDGameBall1", 35, 35, mark },
		{ "CDGameBall2", 35, 35, mark }, { "CDGameBlood", 279, 11, { 200, 40, 40 } }, { "CDGamePOW", 72, 7, mark } });
	for (int pose = 1; pose <= 8; ++pose) {
		pictures.push_back({ "CDGameCat" + std::to_string(pose), 150, 180, { 220, 140, 60 } });
		pictures.push_back({ "CDGameDog" + std::to_string(pose), 150, 180, { 140, 100, 60 } });
	}
	for (int face = 1; face <= 13; ++face)
		pictures.push_back({ "PokeCard_" + std::to_string(face), 160, 230, { 200, 200, static_cast<std::uint8_t>(15 * face) } });
	const auto writeMark = [&folder](const char *name, int size, bool ring, test::Rgb colour) {
		return folder.Write(std::string("menu\\skins\\default\\") + name + ".bmp",
		    test::BmpFile24(size, size, QuizMark(size, ring, colour)));
	};
	// The last-move mark's two frames one above the other: yellow over red, so a dump tells
	// which one shows.
	std::vector<test::Rgb> lastMove(16 * 32, mark);
	std::fill(lastMove.begin() + 16 * 16, lastMove.end(), test::Rgb { 200, 40, 40 });
	return WriteSolidSkinPictures(folder, pictures)
	    && folder.Write("menu\\skins\\default\\Cursor4.bmp", test::BmpFile24(16, 32, lastMove))
	    && writeMark("Icon_Currect_1", 60, true, mark)
	    && writeMark("Icon_O_1", 80, true, mark) && writeMark("Icon_X_1", 80, false, { 220, 50, 50 });
}

} // namespace orvel::sample
