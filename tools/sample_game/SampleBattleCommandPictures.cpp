// The pictures of the battle's command input in the sample game: the marks over fighters
// (four-frame strips one under the other, the done mark a single frame) and the move path's
// pieces, all in the default skin folder. A path piece is the cell's 100 x 50 box with a dot
// whose place tells the piece; the two end nodes are rings.
#include <cmath>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *CommandSkin = "menu\\skins\\default\\";
constexpr int MarkW = 24, MarkH = 24, MarkFrames = 4;
constexpr int CellW = 100, CellH = 50;

// A disc that shrinks over the frames; black is the key.
std::vector<test::Rgb> MarkStrip(test::Rgb colour, int frames)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(MarkW) * MarkH * frames, test::Rgb { 0, 0, 0 });
	for (int f = 0; f < frames; ++f) {
		const double r = 11.0 - f;
		for (int y = 0; y < MarkH; ++y)
			for (int x = 0; x < MarkW; ++x)
				if (std::hypot(x - 11.5, y - 11.5) <= r) px[static_cast<std::size_t>(f * MarkH + y) * MarkW + x] = colour;
	}
	return px;
}

struct Mark {
	const char *name;
	test::Rgb colour;
	int frames;
};

constexpr Mark Marks[] = {
	{ "Battle_Acted", { 70, 220, 90 }, 1 },
	{ "Icon_Retreat", { 200, 120, 250 }, MarkFrames },
	{ "Icon_Wait", { 240, 150, 40 }, MarkFrames }, // over the other side
	{ "Icon_Think", { 80, 200, 250 }, MarkFrames }, // over the own side
};

// A dot (or a ring) of radius 8 centred at (cx, cy) of the cell box.
std::vector<test::Rgb> PathPiece(test::Rgb colour, int cx, int cy, bool ring)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(CellW) * CellH, test::Rgb { 0, 0, 0 });
	for (int y = 0; y < CellH; ++y)
		for (int x = 0; x < CellW; ++x) {
			const double d = std::hypot(x - cx, y - cy);
			if (d <= 8 && (!ring || d >= 5)) px[static_cast<std::size_t>(y) * CellW + x] = colour;
		}
	return px;
}

struct CommandPiece {
	const char *name;
	int cx, cy;
};

// Lines and crosses sit at the middle, heads and short ends toward the side they name
// (L/R left or right, t/b top or bottom).
constexpr CommandPiece Pieces[] = {
	{ "PathLineL", 50, 25 },
	{ "PathLineR", 50, 25 },
	{ "PathCrossL", 42, 25 },
	{ "PathCrossT", 50, 18 },
	{ "PathCrossR", 58, 25 },
	{ "PathCrossB", 50, 32 },
	{ "PathHeadLt", 30, 15 },
	{ "PathHeadLb", 30, 35 },
	{ "PathHeadRt", 70, 15 },
	{ "PathHeadRb", 70, 35 },
	{ "PathShortLt", 38, 19 },
	{ "PathShortLb", 38, 31 },
	{ "PathShortRt", 62, 19 },
	{ "PathShortRb", 62, 31 },
};

} // namespace

bool WriteBattleCommandPictures(SampleFolder &folder, const SampleGameOptions &)
{
	const auto write = [&folder](const std::string &name, int w, int h, const std::vector<test::Rgb> &pixels) {
		return folder.Write(std::string(CommandSkin) + name + ".bmp", KeyedBmp(w, h, pixels));
	};
	for (const Mark &m : Marks)
		if (!write(m.name, MarkW, MarkH * m.frames, MarkStrip(m.colour, m.frames))) return false;
	const test::Rgb path { 250, 230, 80 };
	for (const CommandPiece &p : Pieces)
		if (!write(p.name, CellW, CellH, PathPiece(path, p.cx, p.cy, false))) return false;
	return write("PathStartNode", CellW, CellH, PathPiece({ 250, 250, 250 }, 50, 25, true))
	    && write("PathEndNode", CellW, CellH, PathPiece({ 250, 120, 40 }, 50, 25, true));
}

} // namespace orvel::sample
