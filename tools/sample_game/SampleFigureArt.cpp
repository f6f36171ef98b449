// The sample sprites' drawn figures, in a few palette entries so each action can give them
// colours of its own.
#include "SampleFigureArt.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace orvel::sample {

namespace {

// A W by H picture of palette indexes, 0 clear, drawn in boxes and discs.
class Canvas {
public:
	Canvas(int width, int height)
	    : width_(width)
	    , height_(height)
	    , pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
	{
	}
	void Put(int x, int y, std::uint8_t index)
	{
		if (x >= 0 && x < width_ && y >= 0 && y < height_)
			pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = index;
	}
	// The box from (x0, y0) up to but not including (x1, y1).
	void Box(int x0, int y0, int x1, int y1, std::uint8_t index)
	{
		for (int y = y0; y < y1; ++y)
			for (int x = x0; x < x1; ++x) Put(x, y, index);
	}
	// The disc about (cx2 / 2, cy2 / 2) of diameter d: halves count, so a disc may centre
	// between pixels.
	void Disc(int cx2, int cy2, int d, std::uint8_t index)
	{
		for (int y = (cy2 - d) / 2 - 1; y <= (cy2 + d) / 2 + 1; ++y)
			for (int x = (cx2 - d) / 2 - 1; x <= (cx2 + d) / 2 + 1; ++x)
				if ((2 * x - cx2) * (2 * x - cx2) + (2 * y - cy2) * (2 * y - cy2) <= d * d) Put(x, y, index);
	}
	test::FixtureFrame Frame(std::uint16_t left, std::uint16_t top) &&
	{
		test::FixtureFrame frame;
		frame.CanvasWidth = FigureCanvasWidth;
		frame.CanvasHeight = FigureCanvasHeight;
		frame.Left = left;
		frame.Top = top;
		frame.Width = static_cast<std::uint32_t>(width_);
		frame.Height = static_cast<std::uint32_t>(height_);
		frame.Pixels = std::move(pixels_);
		return frame;
	}

private:
	int width_, height_;
	std::vector<std::uint8_t> pixels_;
};

std::uint8_t Darker(std::uint8_t v) { return static_cast<std::uint8_t>(v * 3 / 5); }

} // namespace

void SetFigurePalette(test::FixturePalette &palette, test::Rgb colour)
{
	palette.Set(FigureColour, colour.r, colour.g, colour.b);
	palette.Set(FigureSkin, 238, 196, 150);
	palette.Set(FigureTrousers, 56, 60, 92);
	palette.Set(FigureShoes, 70, 40, 22);
	palette.Set(FigureEyes, 24, 24, 30);
	palette.Set(FigureShade, Darker(colour.r), Darker(colour.g), Darker(colour.b));
}

test::FixtureFrame PersonFigureFrame()
{
	Canvas c(static_cast<int>(FigureWidth), static_cast<int>(FigureHeight));
	c.Disc(27, 22, 19, FigureSkin); // the head
	c.Box(10, 9, 12, 12, FigureEyes);
	c.Box(16, 9, 18, 12, FigureEyes);
	c.Box(11, 21, 17, 24, FigureSkin); // neck
	c.Box(5, 24, 23, 52, FigureColour); // body
	c.Box(1, 25, 5, 48, FigureColour); // arms, hands below
	c.Box(23, 25, 27, 48, FigureColour);
	c.Box(1, 48, 5, 52, FigureSkin);
	c.Box(23, 48, 27, 52, FigureSkin);
	c.Box(6, 52, 13, 76, FigureTrousers); // legs, shoes
	c.Box(15, 52, 22, 76, FigureTrousers);
	c.Box(5, 76, 13, 80, FigureShoes);
	c.Box(15, 76, 23, 80, FigureShoes);
	return std::move(c).Frame(FigureLeft, FigureTop);
}

test::FixtureFrame BustFigureFrame()
{
	test::FixtureFrame frame = PersonFigureFrame();
	constexpr std::uint32_t bust = 40;
	frame.Pixels.resize(static_cast<std::size_t>(frame.Width) * bust);
	frame.Height = bust;
	frame.Top = static_cast<std::uint16_t>(FigureFootY - bust);
	return frame;
}

test::FixtureFrame MonsterFigureFrame()
{
	Canvas c(static_cast<int>(FigureWidth), static_cast<int>(FigureHeight));
	for (int i = 0; i < 6; ++i) { // two horns curving out of the brow
		c.Box(3 + i / 2, 8 - i, 6 + i / 2, 9 - i, FigureShoes);
		c.Box(22 - i / 2, 8 - i, 25 - i / 2, 9 - i, FigureShoes);
	}
	c.Disc(27, 30, 22, FigureColour); // the head, wide and low on the shoulders
	c.Box(8, 12, 12, 15, FigureEyes);
	c.Box(16, 12, 20, 15, FigureEyes);
	c.Box(9, 13, 11, 14, FigureSkin); // the eyes' glint
	c.Box(17, 13, 19, 14, FigureSkin);
	c.Box(8, 20, 20, 23, FigureEyes); // the mouth and its two fangs
	c.Box(10, 20, 11, 24, FigureSkin);
	c.Box(17, 20, 18, 24, FigureSkin);
	c.Box(4, 26, 24, 58, FigureColour); // a barrel of a body with a pale belly
	c.Box(8, 32, 20, 54, FigureSkin);
	c.Box(0, 27, 4, 56, FigureColour); // long arms, claws below
	c.Box(24, 27, 28, 56, FigureColour);
	for (const int x : { 0, 2, 24, 26 }) c.Box(x, 56, x + 1, 60, FigureSkin);
	c.Box(5, 58, 13, 76, FigureColour); // short thick legs on clawed feet
	c.Box(15, 58, 23, 76, FigureColour);
	c.Box(3, 76, 13, 80, FigureShade);
	c.Box(15, 76, 25, 80, FigureShade);
	return std::move(c).Frame(FigureLeft, FigureTop);
}

test::FixtureFrame PonyFigureFrame()
{
	constexpr int w = 48, h = 34;
	Canvas c(w, h);
	c.Box(8, 10, 38, 22, FigureColour); // body
	c.Box(34, 2, 40, 12, FigureColour); // neck
	c.Box(36, 0, 47, 7, FigureColour); // head
	c.Box(34, 0, 36, 8, FigureShade); // mane
	c.Box(42, 2, 44, 4, FigureEyes);
	c.Box(2, 10, 8, 20, FigureShoes); // tail
	for (const int x : { 9, 15, 29, 34 }) {
		c.Box(x, 22, x + 4, 31, FigureColour); // legs on dark hooves
		c.Box(x, 31, x + 4, 34, FigureShoes);
	}
	return std::move(c).Frame(static_cast<std::uint16_t>((FigureCanvasWidth - w) / 2),
	    static_cast<std::uint16_t>(FigureFootY - h));
}

test::FixtureFrame LyingFigureFrame(const test::FixtureFrame &standing, bool headRight)
{
	// The standing rows become columns, squeezed into the canvas's width less a margin.
	const int length = std::min<int>(static_cast<int>(standing.Height), FigureCanvasWidth - 4);
	const int thick = static_cast<int>(standing.Width);
	Canvas c(length, thick);
	for (int x = 0; x < length; ++x) {
		const int row = x * static_cast<int>(standing.Height) / length;
		for (int y = 0; y < thick; ++y)
			c.Put(headRight ? length - 1 - x : x, y,
			    standing.Pixels[static_cast<std::size_t>(row) * standing.Width + static_cast<std::size_t>(y)]);
	}
	// The standing figure's right edge becomes the side it lies on.
	int edge = 0;
	for (std::size_t i = 0; i < standing.Pixels.size(); ++i)
		if (standing.Pixels[i] != 0) edge = std::max(edge, static_cast<int>(i % standing.Width) + 1);
	return std::move(c).Frame(static_cast<std::uint16_t>((FigureCanvasWidth - length) / 2),
	    static_cast<std::uint16_t>(FigureFootY - edge));
}

} // namespace orvel::sample
