// The sample folder's minigame content: the figures the games' non-player sides are drawn
// as, holding every motion those games play (the ball game's and the snowball fight's
// wind-ups 34 to 36 run to their sixth frame), and the start windows' explanation pictures
// with the text that tells a player how each game is played.
#include <string>
#include <string_view>
#include <vector>

#include "SampleCaptions.h"
#include "SampleGame.h"
#include "SampleTables.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

namespace {

// A 16 by 24 figure on the 64 by 80 canvas's foot point, its head (the top 8 rows) a
// lighter shade, so a side reads as people rather than blocks.
test::FixtureFrame MinigameFigureFrame()
{
	test::FixtureFrame frame = test::FixtureFrame::Solid(16, 24, 20);
	for (std::size_t i = 0; i < 16 * 8; ++i)
		frame.Pixels[i] = 21;
	frame.CanvasWidth = 64;
	frame.CanvasHeight = 80;
	frame.Left = 24;
	frame.Top = 24;
	return frame;
}

test::FixtureAction MinigameFigure(test::Rgb body, test::Rgb head)
{
	constexpr std::size_t Frames = 6;
	test::FixtureAction action;
	action.Name = "player";
	action.Palette.Set(20, body.r, body.g, body.b).Set(21, head.r, head.g, head.b);
	for (auto &strip : action.Strips)
		strip.assign(Frames, MinigameFigureFrame());
	return action;
}

// An explanation picture at the size of the start window that shows it, with the game's
// name and how it is played (the start window prints only prices on it).
struct ExplainPicture {
	std::string_view picture;
	int width, height;
	std::string_view title, text;
};

constexpr ExplainPicture ExplainPictures[] = {
	{ "Throw_Exp_Form", 388, 507, "Ball Fight",
	    "Press on your figure, hold to gather strength and let go: the ball flies left along your row. "
	    "Press elsewhere in your area to walk to another row. Knock out every rival before they knock you out." },
	{ "Form_Exp_SnowGame", 388, 512, "Snowball Fight",
	    "Press on your figure and drag it within your half; hold to charge and let go to throw up the field. "
	    "Three hits knock a figure out. Knock out the three rivals to win." },
	{ "Form_Exp_PillowGame", 388, 512, "Pillow Fight",
	    "Press on your figure and drag it within your half; hold to charge and let go to throw. "
	    "Knock out the three rivals to win." },
	{ "QuiboTEST_Exp_Form", 388, 512, "Tree Chopping",
	    "Hold the button to fill the power bar and let go to strike. A small tree falls at any blow (1 point), "
	    "a big one only at a full bar (2 points). Score 15 in 30 seconds to win." },
	{ "HitMouse_Exp_Form", 388, 512, "Whack-a-Creature",
	    "Click the creatures as they pop out of their holes. Every hit scores; the time is short." },
	{ "Hunt_Exp_Form", 345, 483, "Hunting",
	    "Aim with the pointer and click to shoot the game before the time runs out." },
	{ "MiniGame_IceCream_Form", 388, 512, "Ice Cream Shop and Water Pipes",
	    "Serve each customer the ice cream they wish for, or turn the pipe pieces so the water reaches the end. "
	    "The score decides the prize." },
	{ "Robotgame_Exp_Form", 388, 512, "Arcade",
	    "Steer with the mouse, shoot what comes at you and dodge the rest until the time is up." },
	{ "MemGame_Exp", 388, 512, "Memory",
	    "Turn two cards at a time and find the pairs before the time runs out." },
	{ "Form_TouchGame", 388, 512, "Card Pairs", "Turn two cards at a time; a pair stays open and scores." },
	{ "MiniGame_WaterBoy_Form", 388, 512, "Falling Gifts",
	    "Move left and right to catch the falling gifts and let the bombs drop." },
	{ "MiniGame_DDR_Form", 388, 512, "Arrow Dance", "Press the arrow keys as the arrows reach the line." },
	{ "RacingCar_Exp_Form", 388, 512, "Racing", "Keep the car on the road with the mouse and pass the others." },
	{ "BoatingGame_Exp_Form", 388, 512, "Boating", "Steer the boat past the rocks and whirlpools to the finish." },
	{ "Form_Exp_TuskelBoom", 388, 512, "Missile Defence", "Click to burst the missiles before they reach the town." },
	{ "MiniGame_CatAndDog_Form", 388, 512, "Cat and Dog",
	    "Hold to gather strength and let go to throw over the wall; mind the wind." },
	{ "MiniGame_Lucky_Form", 388, 512, "Punching", "Press the buttons as they light up to punch hard." },
};

// Lines of at most `width` pixels at the size, split at spaces.
std::vector<std::string> WrapText(const CaptionPen &pen, std::string_view text, int size, int width)
{
	std::vector<std::string> lines;
	std::string line;
	while (!text.empty()) {
		const std::size_t space = text.find(' ');
		const std::string_view word = text.substr(0, space);
		text = space == std::string_view::npos ? std::string_view {} : text.substr(space + 1);
		const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
		if (!line.empty() && pen.TextWidth(longer, size) > width) {
			lines.push_back(line);
			line = std::string(word);
		} else {
			line = longer;
		}
	}
	if (!line.empty()) lines.push_back(line);
	return lines;
}

} // namespace

bool WriteMinigameExplainTexts(SampleFolder &folder, const SampleGameOptions &options)
{
	const CaptionPen pen(options.captionFont);
	if (!pen.Ready()) {
		folder.Fail("cannot read " + options.captionFont.string() + " (Debian package fonts-dejavu-core)");
		return false;
	}
	constexpr test::Rgb panel { 40, 70, 90 }, border { 150, 180, 200 }, title { 250, 220, 120 },
	    ink { 235, 235, 235 };
	constexpr int Margin = 30, TitleSize = 20, TextSize = 13, LineStep = 18;
	for (const ExplainPicture &e : ExplainPictures) {
		const int w = e.width, h = e.height;
		std::vector<test::Rgb> pixels(static_cast<std::size_t>(w) * h, panel);
		for (int y = 0; y < h; ++y)
			for (int x = 0; x < w; ++x)
				if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) pixels[static_cast<std::size_t>(y) * w + x] = border;
		pen.Draw(pixels, w, h, { Margin, 50, w - 2 * Margin, 28 }, e.title, TitleSize, title);
		int y = 100;
		for (const std::string &line : WrapText(pen, e.text, TextSize, w - 2 * Margin)) {
			pen.Draw(pixels, w, h, { Margin, y, w - 2 * Margin, LineStep }, line, TextSize, ink, TextAlign::Left);
			y += LineStep;
		}
		if (!folder.Write("menu\\skins\\default\\" + std::string(e.picture) + ".bmp", test::BmpFile24(w, h, pixels)))
			return false;
	}
	return true;
}

void AddMinigameFigures(test::FixtureSpriteSet &base)
{
	constexpr std::size_t rival = SampleMinigameRivalPicture - 1000, ally = SampleMinigameAllyPicture - 1000;
	if (base.Actions.size() <= ally) base.Actions.resize(ally + 1);
	base.Actions[rival] = MinigameFigure({ 200, 60, 50 }, { 240, 190, 150 });
	base.Actions[ally] = MinigameFigure({ 60, 170, 80 }, { 240, 190, 150 });
}

} // namespace orvel::sample
