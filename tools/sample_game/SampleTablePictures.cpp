// The sample folder's pictures of the table games: the ZMChess board (a felt table in a
// wooden rim, with a panel behind the seat list), its piece sheet of framed tiles and its
// framed action buttons, win marks, result and waiting frames; the big/small table's sides,
// value boxes and price icons; the ShiBaDou dice button and rules icon; the lotto's buttons
// and its round ball. Buttons hold three frames one under the other.
#include <cstddef>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"

namespace orvel::sample {

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kPiece = 62; // a piece's cell; the sheet is 7 by 2 of them
constexpr const char *TableSkin = "menu\\skins\\default\\";

struct Area {
	int left, top, right, bottom;
	bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The board the table draws at (0, 0) under everything: the seats' lines at (20, 40) to
// (20, 140), the action buttons at (255, 370) to (551, 460), the hand at (160, 460) to
// (532, 522), the portrait at (700, 200).
std::vector<test::Rgb> ChessBoard()
{
	constexpr int rim = 16;
	constexpr Area seats { 10, 30, 330, 165 }, table { 140, 180, 660, 540 }, portrait { 680, 150, 790, 300 };
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(kScreenW) * kScreenH);
	for (int y = 0; y < kScreenH; ++y)
		for (int x = 0; x < kScreenW; ++x) {
			const bool edge = x < rim || y < rim || x >= kScreenW - rim || y >= kScreenH - rim;
			const auto weave = static_cast<std::uint8_t>((x + y) % 6 < 3 ? 0 : 6);
			test::Rgb c { 24, static_cast<std::uint8_t>(92 + weave), 56 };
			if (table.Holds(x, y)) c = { 32, static_cast<std::uint8_t>(118 + weave), 70 };
			if (seats.Holds(x, y) || portrait.Holds(x, y)) c = { 20, 50, 40 };
			if (edge) c = { static_cast<std::uint8_t>(110 + (y % 12)), 70, 38 };
			pixels[static_cast<std::size_t>(y) * kScreenW + x] = c;
		}
	return pixels;
}

// The piece sheet: each cell an ivory tile in a brown frame round a jade middle, where the
// table writes the piece's number in white.
std::vector<test::Rgb> PieceSheet(int width, int height)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(width) * height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			const int cx = x % kPiece, cy = y % kPiece;
			const bool frame = cx < 3 || cy < 3 || cx >= kPiece - 3 || cy >= kPiece - 3;
			const bool middle = cx >= 14 && cx < kPiece - 14 && cy >= 14 && cy < kPiece - 14;
			pixels[static_cast<std::size_t>(y) * width + x]
			    = frame ? test::Rgb { 120, 86, 48 } : middle ? test::Rgb { 40, 120, 96 } : test::Rgb { 236, 226, 196 };
		}
	return pixels;
}

// A button of three frames (normal, hover, pressed or off) with a light frame line.
std::vector<test::Rgb> FramedButton(int width, int frameHeight)
{
	constexpr test::Rgb shades[] = { { 170, 120, 60 }, { 200, 150, 80 }, { 120, 110, 100 } };
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(width) * frameHeight * 3);
	for (int y = 0; y < frameHeight * 3; ++y)
		for (int x = 0; x < width; ++x) {
			const int fy = y % frameHeight;
			const bool line = x < 2 || fy < 2 || x >= width - 2 || fy >= frameHeight - 2;
			pixels[static_cast<std::size_t>(y) * width + x] = line ? test::Rgb { 240, 220, 170 } : shades[y / frameHeight];
		}
	return pixels;
}

// The lotto's ball: a yellow disc with a light spot, on pure green (which the picture
// decoder turns transparent).
std::vector<test::Rgb> Ball(int size)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(size) * size, test::Rgb { 0, 255, 0 });
	const double r = size / 2.0;
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x) {
			const double dx = x + 0.5 - r, dy = y + 0.5 - r;
			if (dx * dx + dy * dy > r * r) continue;
			const bool spot = (dx + 3) * (dx + 3) + (dy + 3) * (dy + 3) < 6;
			pixels[static_cast<std::size_t>(y) * size + x] = spot ? test::Rgb { 255, 250, 220 } : test::Rgb { 235, 200, 40 };
		}
	return pixels;
}

} // namespace

bool WriteTablePictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb button { 170, 120, 60 }, panel { 40, 70, 90 }, mark { 230, 200, 40 }, big { 170, 50, 50 },
	    small { 50, 90, 170 };
	// The board is a separately loaded JPEG picture, looked up in the picture archives.
	test::FixtureArchive board(1);
	board.Add("ZMChess.jpg", test::JpegFile(kScreenW, kScreenH, ChessBoard()));
	if (!folder.Write("pic\\map_a01.Jmg", board.Build())) return false;
	constexpr int sheetW = 7 * kPiece, sheetH = 2 * kPiece;
	if (!folder.Write(
	        std::string(TableSkin) + "ZMC_Piece.bmp", test::BmpFile24(sheetW, sheetH, PieceSheet(sheetW, sheetH))))
		return false;
	constexpr struct {
		const char *name;
		int width;
	} actions[] = { { "ZMC_Btn1", 72 }, { "ZMC_Btn2", 68 }, { "ZMC_Btn3", 72 }, { "ZMC_Btn4", 78 } };
	for (const auto &a : actions)
		if (!folder.Write(std::string(TableSkin) + a.name + ".bmp", test::BmpFile24(a.width, 270, FramedButton(a.width, 90))))
			return false;
	if (!folder.Write(std::string(TableSkin) + "Lottosball.bmp", test::BmpFile24(20, 20, Ball(20)))) return false;
	std::vector<SolidSkinPicture> pictures {
		{ "btn_readme", 70, 75, button },
		{ "btn_quit", 70, 75, button },
		{ "panel21", 50, 50, panel },
		{ "Panel10", 50, 50, panel },
		{ "btn_GetBill", 70, 75, button },
		{ "btn_WantQuit", 70, 75, button },
		{ "btn_WantConti", 70, 75, button },
		{ "btn_QuitGame", 70, 75, button },
		{ "BiDaXiao_Da", 248, 564, big },
		{ "BiDaXiao_Xiao", 250, 564, small },
		{ "Btn_TDice1", 36, 126, button },
		{ "icon_HELP", 32, 32, mark },
		{ "Btn_Makebet", 90, 90, button },
		{ "Btn_Sel", 90, 90, button },
		{ "Btn_ClearN", 90, 90, button },
		{ "Btn_LHelp", 90, 90, button },
		{ "Btn_Lexit", 90, 90, button },
	};
	for (int i = 1; i <= 7; ++i)
		pictures.push_back({ "ZMC_Bingo" + std::to_string(i), 60, 24, mark });
	for (int i = 1; i <= 4; ++i) {
		pictures.push_back({ "icon_price" + std::to_string(i), 16, 16, mark });
		pictures.push_back({ "Icon_Price" + std::to_string(i), 16, 16, mark });
	}
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
