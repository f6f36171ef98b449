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
	palette.Set(FigureBall, 250, 250, 255);
}

namespace {

Canvas PersonCanvas()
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
	return c;
}

} // namespace

test::FixtureFrame PersonFigureFrame() { return PersonCanvas().Frame(FigureLeft, FigureTop); }

test::FixtureFrame GuardFigureFrame()
{
	Canvas c = PersonCanvas();
	c.Box(4, 0, 24, 6, FigureShade); // a helmet with a brim
	c.Box(2, 6, 26, 8, FigureShade);
	c.Box(5, 44, 23, 47, FigureShoes); // a belt
	return std::move(c).Frame(FigureLeft, FigureTop);
}

test::FixtureFrame MerchantFigureFrame()
{
	Canvas c = PersonCanvas();
	c.Box(8, 30, 20, 58, FigureBall); // a shop apron down over the knees
	c.Box(5, 1, 23, 4, FigureShade); // a flat cap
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

test::FixtureFrame WindUpFigureFrame(const test::FixtureFrame &standing)
{
	constexpr int Ball = 7, Arm = 4;
	// Raised by up to 10 rows, as far as the canvas has room above the figure.
	const int Raise = std::min<int>(10, standing.Top);
	const int w = static_cast<int>(standing.Width), h = static_cast<int>(standing.Height);
	Canvas c(w, h + Raise);
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			c.Put(x, y + Raise, standing.Pixels[static_cast<std::size_t>(y) * standing.Width + static_cast<std::size_t>(x)]);
	// The arm runs up from the figure's first opaque row at its front edge to the ball.
	int shoulder = h;
	for (int y = 0; y < h && shoulder == h; ++y)
		for (int x = w - Arm; x < w; ++x)
			if (standing.Pixels[static_cast<std::size_t>(y) * standing.Width + static_cast<std::size_t>(x)] != 0) {
				shoulder = y;
				break;
			}
	c.Box(w - Arm, Ball - 1, w, shoulder + Raise, FigureColour);
	c.Disc(2 * w - Ball, Ball, Ball, FigureBall);
	test::FixtureFrame frame = std::move(c).Frame(standing.Left, static_cast<std::uint16_t>(standing.Top - Raise));
	frame.CanvasWidth = standing.CanvasWidth;
	frame.CanvasHeight = standing.CanvasHeight;
	return frame;
}

test::FixtureFrame MirroredFrame(const test::FixtureFrame &frame)
{
	test::FixtureFrame mirrored = frame;
	for (std::uint32_t y = 0; y < frame.Height; ++y)
		for (std::uint32_t x = 0; x < frame.Width; ++x)
			mirrored.Pixels[y * frame.Width + x] = frame.Pixels[y * frame.Width + (frame.Width - 1 - x)];
	mirrored.Left = static_cast<std::uint16_t>(frame.CanvasWidth - frame.Left - frame.Width);
	return mirrored;
}

test::FixtureAction EveryMotionAction(test::Rgb colour, const test::FixtureFrame &standing, std::size_t frames)
{
	test::FixtureAction action;
	action.Name = "figure";
	SetFigurePalette(action.Palette, colour);
	for (std::size_t motion = 0; motion < ActionMotionEnd; ++motion)
		action.Strips[motion].assign(frames, standing);
	// Only an upright figure falls over; a beast on four legs stays on them.
	for (const bool headRight : { false, true })
		if (standing.Height > standing.Width)
			action.Strips[LieMotion + (headRight ? 1 : 0)].assign(frames, LyingFigureFrame(standing, headRight));
	for (std::size_t motion = ActionMotionEnd; motion < PoseMotionEnd; ++motion)
		action.Strips[motion] = PoseStrip(motion, standing, frames);
	return action;
}

std::vector<test::FixtureFrame> PoseStrip(std::size_t motion, const test::FixtureFrame &standing, std::size_t frames)
{
	const bool throwing = motion >= FirstThrowMotion && motion < ThrowMotionEnd;
	const test::FixtureFrame windUp = throwing ? WindUpFigureFrame(standing) : standing;
	std::vector<test::FixtureFrame> strip(
	    std::max(frames, PoseFrames), throwing && motion % 2 == 0 ? MirroredFrame(windUp) : windUp);
	if (motion == PortraitMotion) strip.front() = standing;
	return strip;
}

} // namespace orvel::sample
