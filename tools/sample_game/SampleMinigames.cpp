// The sample folder's minigame content: the figures the games' non-player sides are drawn
// as, holding every motion those games play (the ball game's and the snowball fight's
// wind-ups 34 to 36 run to their sixth frame), and the start windows' explanation pictures
// with the text that tells a player how each game is played.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleCaptions.h"
#include "SampleFigureArt.h"
#include "SampleGame.h"
#include "SampleTables.h"
#include "support/FixtureArchive.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

namespace {

// An explanation picture at the size of the start window that shows it, with the game's
// name and how it is played (the start window prints only prices on it).
struct ExplainPicture {
	std::string_view picture;
	int width, height;
	std::string_view title, text;
	// Where the window prints a figure on the picture: the words before and after it, the
	// text below the figure it sits beside (the egg machines' price and prizes left).
	struct Figure {
		int x, y, width;
		std::string_view before, after;
	};
	std::span<const Figure> figures {};
	int textTop = 100;
};

// The egg machines' start window prints the price at (295, 87) in a box of 24 and the
// number of prizes at (206, 320) in a box of 16.
constexpr ExplainPicture::Figure EggFigures[] = { { 295, 87, 24, "Price", "points" },
	{ 206, 320, 16, "Prizes left", "" } };

constexpr std::string_view WhackText
    = "Click the creatures as they pop out of their holes. Every hit scores; the time is short.";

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
	{ "HitMouse_Exp_Form", 388, 512, "Whack-a-Creature", WhackText },
	// The narrower window of the other creatures' stages (the plain "game 3" among them).
	{ "HitRabit_Exp_Form", 331, 483, "Whack-a-Creature", WhackText },
	{ "HitTurtle_Exp_Form", 331, 483, "Whack-a-Creature", WhackText },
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
	{ "MiniGame_WaterBoy_Form", 388, 512, "Pipe Race",
	    "Click the board's cells to lay the next pipe piece; the one whose water runs further in 60 seconds wins." },
	{ "MiniGame_DDR_Form", 388, 512, "Arrow Dance", "Press the arrow keys as the arrows reach the line." },
	{ "RacingCar_Exp_Form", 388, 512, "Racing", "Keep the car on the road with the mouse and pass the others." },
	{ "BoatingGame_Exp_Form", 388, 512, "Boating", "Steer the boat past the rocks and whirlpools to the finish." },
	{ "Form_Exp_TuskelBoom", 388, 512, "Missile Defence", "Click to burst the missiles before they reach the town." },
	{ "MiniGame_CatAndDog_Form", 388, 512, "Cat and Dog",
	    "Hold to gather strength and let go to throw over the wall; mind the wind." },
	{ "MiniGame_Lucky_Form", 388, 512, "Falling Gifts",
	    "Move left and right to catch the falling gifts and let the bombs drop." },
};

// The start windows of the games the README names that show the whole 409 by 525 window
// picture: the prize machines, the arcade machines, the games against the server and the
// set B games without an entry above.
constexpr ExplainPicture GameExplainPictures[] = {
	{ "MiniGame_Explan_Form", 409, 525, "Brawl",
	    "Move with the arrow keys and strike with the space bar; knock the rivals down before they knock you down. "
	    "Q gives up." },
	// The egg machines' window is centred at 388 by 512.
	{ "TrunEgg_Exp_Form", 388, 512, "Egg Machine",
	    "Pay with your points and turn the handle: an egg rolls out with a prize inside.", EggFigures, 120 },
	{ "TrunEgg2_Exp_Form", 388, 512, "Prize Wheel",
	    "Pay with your points and stop the wheel: the cell it stops on is your prize.", EggFigures, 120 },
	{ "Doll_Exp_Form", 409, 525, "Crane",
	    "Move the claw over a doll, let it down and bring the doll to the chute before the time runs out." },
	{ "CatchDoll2_Form", 409, 525, "Doll Machine",
	    "Steer the claw with the buttons, drop it on a doll and carry it to the chute." },
	{ "Boxing_Exp_Form", 409, 525, "Punching",
	    "Click when the meter runs high to punch hard; the stronger the blow, the higher the score." },
	{ "MiniGame_Pumpkin_Form", 409, 525, "Pumpkins", "Click the pumpkins before they rot and leave the bombs alone." },
	{ "MiniGame_Gobang_Form", 409, 525, "Five in a Row",
	    "Lay your stones in turn; the first to set five in a row, across, down or aslant, wins." },
	{ "MiniGame_DigHole_Form", 409, 525, "Dig", "Pick the cells to dig; find the treasure and mind the traps." },
	{ "MiniGame_Poke_Form", 409, 525, "Card Pairs",
	    "Pay with your points, turn two cards at a time and find the pairs; a prize comes even without one." },
	{ "MiniGame_TG_Form", 409, 525, "Prize Wheel", "Stop the wheel: the cell it stops on is your prize." },
	{ "Beer_Exp_Form", 409, 525, "Beer Bar", "Fill each glass as it slides by and catch the empties." },
	{ "Puzzle_Exp_Form", 409, 525, "Puzzle", "Slide the pieces into place to make the picture whole." },
	{ "Slotmach_Exp_Form", 409, 525, "Slot Machine", "Pay and pull: three alike on the line win." },
	{ "Mario_Exp_Form", 409, 525, "Reels", "Pay and stop the reels; matching pictures win." },
	{ "Ski_Exp_Form", 409, 525, "Ski Race", "Steer with the mouse down the road past the flags; leave the road and you lose." },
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

// The big red letters the games' end words ("You Win", "You Lose", "Go") are drawn with:
// 26 cells of 24 by 32 stacked from A down, capitals in "Word_Red_64U", small letters in
// "Word_Red_64L", around them the key colour.
bool WriteBigLetters(SampleFolder &folder, const CaptionPen &pen)
{
	constexpr int W = 24, H = 32;
	constexpr test::Rgb red { 230, 50, 40 };
	for (const bool upper : { true, false }) {
		std::vector<test::Rgb> pixels(static_cast<std::size_t>(W) * H * 26, test::Rgb { 0, 0, 0 });
		for (int letter = 0; letter < 26; ++letter) {
			const std::string glyph(1, static_cast<char>((upper ? 'A' : 'a') + letter));
			pen.Draw(pixels, W, H * 26, { 0, letter * H, W, H }, glyph, 26, red);
		}
		// Drawn on black for the edges' blend; the untouched black becomes the key colour.
		for (test::Rgb &c : pixels)
			if (c.r == 0 && c.g == 0 && c.b == 0) c = { 0, 255, 0 };
		const char *name = upper ? "Word_Red_64U" : "Word_Red_64L";
		if (!folder.Write(std::string("menu\\skins\\default\\") + name + ".bmp", test::BmpFile24(W, H * 26, pixels)))
			return false;
	}
	return true;
}

// The crane game's machine, drawn over a black back buffer: its inside behind the dolls
// ("CD_BackGround" at 106, 10) and its front panel over them ("BackGroundMask" at 106,
// 377), the width of the game window's middle; without them the game is a black screen.
bool WriteCranePictures(SampleFolder &folder)
{
	constexpr int W = 588, InsideH = 367, PanelH = 223;
	std::vector<test::Rgb> inside(static_cast<std::size_t>(W) * InsideH), panel(static_cast<std::size_t>(W) * PanelH);
	for (int y = 0; y < InsideH; ++y)
		for (int x = 0; x < W; ++x) {
			const bool glass = x >= 20 && x < W - 20 && y >= 20;
			inside[static_cast<std::size_t>(y) * W + x] = glass
			    ? test::Rgb { static_cast<std::uint8_t>(150 + y / 8), 200, 235 }
			    : test::Rgb { 200, 60, 120 };
		}
	for (int y = 0; y < PanelH; ++y)
		for (int x = 0; x < W; ++x) {
			const bool chute = x >= 52 && x < 152 && y < 60;
			panel[static_cast<std::size_t>(y) * W + x] = chute ? test::Rgb { 40, 40, 50 } : test::Rgb { 200, 60, 120 };
		}
	test::FixtureArchive machine(1);
	machine.Add("CD_BackGround.jpg", test::JpegFile(W, InsideH, inside))
	    .Add("BackGroundMask.jpg", test::JpegFile(W, PanelH, panel));
	// The snowball fight's fields, drawn at (-525, -382): the screen shows their part from
	// (525, 382); the own half (below the diagonal) a shade bluer than the rivals'.
	constexpr int FieldW = 1325, FieldH = 982;
	for (const auto &[name, warm] : { std::pair { "59064.jpg", false }, std::pair { "59065.jpg", true } }) {
		std::vector<test::Rgb> field(static_cast<std::size_t>(FieldW) * FieldH);
		for (int y = 0; y < FieldH; ++y)
			for (int x = 0; x < FieldW; ++x) {
				const int sx = x - 525, sy = y - 382;
				const bool own = 2 * sy + sx >= 1190; // below the line the halves meet on
				const auto v = static_cast<std::uint8_t>(215 + (y % 40) / 8);
				field[static_cast<std::size_t>(y) * FieldW + x] = own
				    ? test::Rgb { static_cast<std::uint8_t>(v - 25), static_cast<std::uint8_t>(v - 10), 250 }
				    : test::Rgb { v, v, static_cast<std::uint8_t>(warm ? v - 20 : 245) };
			}
		machine.Add(name, test::JpegFile(FieldW, FieldH, field));
	}
	return folder.Write("pic\\map_02.Jmg", machine.Build());
}

// The water-pipe game's pieces 1..11 ("WaterMan00".."WaterMan10" dry, "WaterFlowMan.." wet,
// 44 by 44): a pipe from the middle to every side the piece opens (up 8, right 4, down 2,
// left 1), on the board's ground colour.
bool WritePipePieces(SampleFolder &folder)
{
	constexpr int Size = 44, Half = 7;
	constexpr std::uint8_t Masks[] = { 15, 7, 11, 13, 14, 3, 9, 12, 6, 10, 5 };
	constexpr test::Rgb ground { 90, 80, 60 }, dry { 170, 170, 175 }, wet { 60, 140, 230 };
	for (int piece = 0; piece < 11; ++piece) {
		const std::uint8_t mask = Masks[piece];
		const auto inPipe = [mask](int x, int y) {
			const int c = Size / 2;
			const bool across = y >= c - Half && y < c + Half, down = x >= c - Half && x < c + Half;
			if (across && down) return true;
			return (down && y < c && (mask & 8)) || (across && x >= c && (mask & 4)) || (down && y >= c && (mask & 2))
			    || (across && x < c && (mask & 1));
		};
		const std::string number = (piece < 10 ? "0" : "") + std::to_string(piece);
		for (const bool flowing : { false, true }) {
			std::vector<test::Rgb> pixels(static_cast<std::size_t>(Size) * Size, ground);
			for (int y = 0; y < Size; ++y)
				for (int x = 0; x < Size; ++x)
					if (inPipe(x, y)) pixels[static_cast<std::size_t>(y) * Size + x] = flowing ? wet : dry;
			const std::string name = (flowing ? "WaterFlowMan" : "WaterMan") + number;
			if (!folder.Write("menu\\skins\\default\\" + name + ".bmp", test::BmpFile24(Size, Size, pixels)))
				return false;
		}
	}
	return true;
}

// The arcade games' labels in front of their digit strips: "Score", "Time" and "Life".
bool WriteScoreLabels(SampleFolder &folder, const CaptionPen &pen)
{
	const struct {
		const char *name, *text;
		int width;
	} labels[] = { { "MiniGame_Score_1", "Score", 90 }, { "MiniGame_Time_1", "Time", 70 }, { "MiniGame_Life_1", "Life", 70 } };
	constexpr int H = 20;
	for (const auto &l : labels) {
		std::vector<test::Rgb> pixels(static_cast<std::size_t>(l.width) * H, test::Rgb { 220, 220, 220 });
		pen.Draw(pixels, l.width, H, { 4, 2, l.width - 8, H - 4 }, l.text, 13, { 40, 40, 60 });
		if (!folder.Write(std::string("menu\\skins\\default\\") + l.name + ".bmp", test::BmpFile24(l.width, H, pixels)))
			return false;
	}
	return true;
}

// Each explanation picture: the window's slate in a light rim, the title and the wrapped text.
bool WriteExplainPictures(SampleFolder &folder, const CaptionPen &pen, std::span<const ExplainPicture> pictures)
{
	constexpr test::Rgb panel { 40, 70, 90 }, border { 150, 180, 200 }, title { 250, 220, 120 },
	    ink { 235, 235, 235 };
	constexpr int Margin = 30, TitleSize = 20, TextSize = 13, LineStep = 18;
	for (const ExplainPicture &e : pictures) {
		const int w = e.width, h = e.height;
		std::vector<test::Rgb> pixels(static_cast<std::size_t>(w) * h, panel);
		for (int y = 0; y < h; ++y)
			for (int x = 0; x < w; ++x)
				if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) pixels[static_cast<std::size_t>(y) * w + x] = border;
		pen.Draw(pixels, w, h, { Margin, 50, w - 2 * Margin, 28 }, e.title, TitleSize, title);
		int y = e.textTop;
		for (const std::string &line : WrapText(pen, e.text, TextSize, w - 2 * Margin)) {
			pen.Draw(pixels, w, h, { Margin, y, w - 2 * Margin, LineStep }, line, TextSize, ink, TextAlign::Left);
			y += LineStep;
		}
		for (const ExplainPicture::Figure &f : e.figures) {
			pen.Draw(pixels, w, h, { Margin, f.y, f.x - 6 - Margin, 16 }, f.before, TextSize, title, TextAlign::Right);
			const int after = f.x + f.width + 4;
			pen.Draw(pixels, w, h, { after, f.y, w - Margin - after, 16 }, f.after, TextSize, title, TextAlign::Left);
		}
		if (!folder.Write("menu\\skins\\default\\" + std::string(e.picture) + ".bmp", test::BmpFile24(w, h, pixels)))
			return false;
	}
	return true;
}

} // namespace

bool WriteMinigameExplainTexts(SampleFolder &folder, const SampleGameOptions &options)
{
	const CaptionPen pen(options.captionFont);
	if (!pen.Ready()) {
		folder.Fail("cannot read " + options.captionFont.string() + " (Debian package fonts-dejavu-core)");
		return false;
	}
	if (!WriteExplainPictures(folder, pen, ExplainPictures) || !WriteExplainPictures(folder, pen, GameExplainPictures))
		return false;
	// Pictures no Part gives a size for, at the size of their nearest kin: the prize wheel's
	// half-price mark (as "GamePoint5"), the two snowballs, the watermelon board's heading,
	// and ZMChess's status and effect pictures, which the table loads but never draws.
	std::vector<SolidSkinPicture> more { { "TurnGamePoint5", 34, 30, { 250, 200, 60 } },
		{ "3794", 12, 12, { 250, 250, 250 } }, { "4305", 12, 12, { 250, 240, 220 } },
		{ "WaterMelonGame_Top", 300, 40, { 60, 150, 70 } }, { "ZMC_Status", 60, 20, { 200, 200, 200 } } };
	for (int e = 1; e <= 6; ++e)
		more.push_back({ "ZMC_Eff" + std::to_string(e), 60, 60, { 250, 230, 120 } });
	return WriteBigLetters(folder, pen) && WriteCranePictures(folder) && WritePipePieces(folder)
	    && WriteSolidSkinPictures(folder, more) && WriteScoreLabels(folder, pen);
}

void AddMinigameFigures(test::FixtureSpriteSet &base)
{
	constexpr std::size_t rival = SampleMinigameRivalPicture - 1000, ally = SampleMinigameAllyPicture - 1000;
	if (base.Actions.size() <= ally) base.Actions.resize(ally + 1);
	// People of the figures' size, so names and HP bars sit over their heads: the rivals in
	// red coats, the allies in green.
	base.Actions[rival] = EveryMotionAction({ 200, 60, 50 }, PersonFigureFrame(), 4);
	base.Actions[ally] = EveryMotionAction({ 60, 170, 80 }, PersonFigureFrame(), 4);
}

} // namespace orvel::sample
