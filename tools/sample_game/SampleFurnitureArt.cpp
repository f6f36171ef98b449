// The house furniture pictures drawn as what they are: each piece, made as a block of its
// colour by the house step, gets its frame and the parts a player knows it by (doors and
// knobs, shelves of books, a screen, keys), drawn over it in place.
#include <algorithm>
#include <string>

#include "SampleCaptions.h"
#include "SampleGame.h"

namespace orvel::sample {

namespace {

enum class Piece { Cupboard, Vending, Oven, IceBox, Case, EggMachine, Teller, Bookcase, Computer, Plate, Speakers, Piano,
	Board, MailBox, Screen, Player, Bowl };

// The pieces by picture, both facings of each.
constexpr struct {
	const char *name;
	Piece piece;
} FurniturePieces[] = {
	{ "8110", Piece::Cupboard }, { "8111", Piece::Cupboard }, { "8112", Piece::Vending }, { "8113", Piece::Vending },
	{ "8114", Piece::Oven }, { "8115", Piece::Oven }, { "8116", Piece::Vending }, { "8117", Piece::Vending },
	{ "8118", Piece::IceBox }, { "8119", Piece::IceBox }, { "8120", Piece::Case }, { "8121", Piece::Case },
	{ "8122", Piece::EggMachine }, { "8123", Piece::EggMachine }, { "8124", Piece::Teller }, { "8125", Piece::Teller },
	{ "8126", Piece::Bookcase }, { "8127", Piece::Bookcase }, { "8128", Piece::Computer }, { "8129", Piece::Computer },
	{ "8130", Piece::Plate }, { "8131", Piece::Plate }, { "8136", Piece::Speakers }, { "8137", Piece::Speakers },
	{ "8138", Piece::Piano }, { "8139", Piece::Piano }, { "8140", Piece::Board }, { "8141", Piece::Board },
	{ "8142", Piece::MailBox }, { "8143", Piece::MailBox }, { "8144", Piece::Bowl }, { "8145", Piece::Bowl },
	{ "8148", Piece::Screen }, { "8149", Piece::Screen }, { "8150", Piece::Player }, { "8151", Piece::Player },
	{ "8152", Piece::Screen }, { "8153", Piece::Screen },
};

test::Rgb Mix(test::Rgb a, test::Rgb b, int percentOfB)
{
	const auto mix = [&](std::uint8_t x, std::uint8_t y) {
		return static_cast<std::uint8_t>((x * (100 - percentOfB) + y * percentOfB) / 100);
	};
	return { mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b) };
}

class Pen {
public:
	explicit Pen(Picture24 &picture)
	    : p_(picture)
	{
	}
	int W() const { return p_.width; }
	int H() const { return p_.height; }
	// The box from (x0, y0) up to but not including (x1, y1), clipped to the picture.
	void Box(int x0, int y0, int x1, int y1, test::Rgb colour)
	{
		for (int y = std::max(0, y0); y < std::min(H(), y1); ++y)
			for (int x = std::max(0, x0); x < std::min(W(), x1); ++x)
				p_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(W()) + static_cast<std::size_t>(x)]
				    = colour;
	}
	void Frame(int x0, int y0, int x1, int y1, int thick, test::Rgb colour)
	{
		Box(x0, y0, x1, y0 + thick, colour);
		Box(x0, y1 - thick, x1, y1, colour);
		Box(x0, y0, x0 + thick, y1, colour);
		Box(x1 - thick, y0, x1, y1, colour);
	}

private:
	Picture24 &p_;
};

void DrawPiece(Picture24 &picture, Piece piece)
{
	Pen pen(picture);
	const int w = pen.W(), h = pen.H();
	const test::Rgb base = picture.pixels.front();
	const test::Rgb dark = Mix(base, { 0, 0, 0 }, 50), light = Mix(base, { 255, 255, 255 }, 45);
	constexpr test::Rgb glass { 40, 70, 110 }, metal { 200, 200, 190 }, ink { 20, 20, 24 };
	switch (piece) {
	case Piece::Cupboard: // two doors with their knobs under a cornice
		pen.Box(0, 0, w, 6, dark);
		pen.Box(w / 2 - 1, 6, w / 2 + 1, h, dark);
		pen.Box(w / 2 - 6, h / 2 - 2, w / 2 - 3, h / 2 + 2, metal);
		pen.Box(w / 2 + 3, h / 2 - 2, w / 2 + 6, h / 2 + 2, metal);
		break;
	case Piece::Vending: // a lit window of goods, a coin slot and the drawer below
		pen.Box(6, 6, w - 6, h / 2, light);
		for (int y = 12; y < h / 2 - 4; y += 10) pen.Box(10, y, w - 10, y + 5, dark);
		pen.Box(w - 14, h / 2 + 8, w - 8, h / 2 + 20, ink);
		pen.Box(8, h - 18, w - 8, h - 8, ink);
		break;
	case Piece::Oven: // knobs on top, the door's dark window, its handle
		for (int x = 10; x + 6 < w - 6; x += 14) pen.Box(x, 4, x + 6, 10, ink);
		pen.Box(8, 16, w - 8, 20, metal);
		pen.Box(10, 26, w - 10, h - 10, ink);
		break;
	case Piece::IceBox: // a small door over a tall one, each with its handle
		pen.Box(0, h / 3 - 1, w, h / 3 + 1, dark);
		pen.Box(w - 10, 8, w - 6, h / 3 - 6, metal);
		pen.Box(w - 10, h / 3 + 8, w - 6, h - 12, metal);
		break;
	case Piece::Case: // a glass top on a cabinet
		pen.Box(5, 5, w - 5, h / 2, glass);
		pen.Box(5, h / 2, w - 5, h / 2 + 3, dark);
		break;
	case Piece::EggMachine: // a glass dome of eggs over the crank
		pen.Box(8, 6, w - 8, h / 2, glass);
		for (int x = 12; x + 8 < w - 10; x += 12) pen.Box(x, h / 2 - 12, x + 8, h / 2 - 4, metal);
		pen.Box(w / 2 - 6, h / 2 + 12, w / 2 + 6, h / 2 + 24, ink);
		break;
	case Piece::Teller: // a screen over a keypad and the card slot
		pen.Box(8, 8, w - 8, 38, glass);
		for (int y = 46; y < 70; y += 8)
			for (int x = 12; x < w - 12; x += 10) pen.Box(x, y, x + 6, y + 5, metal);
		pen.Box(12, h - 16, w - 12, h - 12, ink);
		break;
	case Piece::Bookcase: // shelves of books in three colours
		for (int y = 6; y + 20 < h; y += 24) {
			pen.Box(4, y + 20, w - 4, y + 23, dark);
			for (int x = 6, i = 0; x + 4 < w - 6; x += 6, ++i) {
				const test::Rgb spine = i % 3 == 0 ? test::Rgb { 170, 40, 40 }
				    : i % 3 == 1                   ? test::Rgb { 40, 90, 160 }
				                                   : test::Rgb { 200, 170, 60 };
				pen.Box(x, y + 4 + i % 2 * 3, x + 4, y + 20, spine);
			}
		}
		break;
	case Piece::Computer: // the monitor on its stand and the keyboard
		pen.Box(6, 6, w - 6, h / 2 + 4, ink);
		pen.Box(9, 9, w - 9, h / 2 + 1, glass);
		pen.Box(w / 2 - 4, h / 2 + 4, w / 2 + 4, h / 2 + 12, dark);
		pen.Box(6, h - 14, w - 6, h - 8, metal);
		break;
	case Piece::Plate: // an engraved name plate on its post
		pen.Box(4, 4, w - 4, h / 2, metal);
		pen.Box(8, h / 4 - 1, w - 8, h / 4 + 1, ink);
		pen.Box(w / 2 - 3, h / 2, w / 2 + 3, h, dark);
		break;
	case Piece::Speakers: // two speaker cones and the deck between them
		for (const int y : { 8, h - 22 }) {
			pen.Box(w / 2 - 8, y, w / 2 + 8, y + 14, ink);
			pen.Box(w / 2 - 3, y + 5, w / 2 + 3, y + 9, metal);
		}
		pen.Box(6, h / 2 - 4, w - 6, h / 2 + 4, light);
		break;
	case Piece::Piano: { // the lid, then white keys with black keys between
		pen.Box(0, 0, w, h / 3, dark);
		pen.Box(3, h / 3, w - 3, h / 3 + 16, { 240, 240, 232 });
		for (int x = 6; x + 3 < w - 3; x += 6) pen.Box(x, h / 3, x + 3, h / 3 + 9, ink);
		break;
	}
	case Piece::Board: // a dark green board in its frame, chalk lines on it
		pen.Box(5, 5, w - 5, h - 14, { 30, 70, 50 });
		for (int y = 14; y < h - 22; y += 10) pen.Box(10, y, w - 10 - y % 20, y + 2, { 230, 230, 220 });
		break;
	case Piece::MailBox: // a slot under a rounded top and the post
		pen.Box(0, 0, w, 6, dark);
		pen.Box(8, 14, w - 8, 18, ink);
		pen.Box(w / 2 - 3, h - 16, w / 2 + 3, h, dark);
		break;
	case Piece::Screen: // a screen in its case
		pen.Box(4, 4, w - 4, h - 8, ink);
		pen.Box(6, 6, w - 6, h - 10, glass);
		break;
	case Piece::Player: // a tape slot and its buttons
		pen.Box(5, h / 3, w - 5, h / 3 + 4, ink);
		for (int x = 6; x + 4 < w - 4; x += 8) pen.Box(x, h - 10, x + 4, h - 6, metal);
		break;
	case Piece::Bowl: // the water and a fish in it
		pen.Box(4, h / 4, w - 4, h - 4, glass);
		pen.Box(w / 2 - 6, h / 2, w / 2 + 6, h / 2 + 5, { 250, 130, 30 });
		break;
	}
	pen.Frame(0, 0, w, h, 2, dark);
}

} // namespace

bool WriteFurnitureLooks(SampleFolder &folder, const SampleGameOptions &)
{
	for (const auto &[name, piece] : FurniturePieces) {
		const std::string file = std::string("menu\\skins\\default\\") + name + ".bmp";
		Picture24 picture;
		if (!ReadBmp24(folder.Read(file), picture) || picture.pixels.empty()) {
			folder.Fail("no furniture picture " + file);
			return false;
		}
		DrawPiece(picture, piece);
		if (!folder.Write(file, test::BmpFile24(picture.width, picture.height, picture.pixels))) return false;
	}
	return true;
}

} // namespace orvel::sample
