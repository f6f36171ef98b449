// The sample folder's sprite files: the player's body family "004" with its hair, head gear,
// clothes and weapon layers and its head models, a figure, a riding pet and the battles'
// monster in the small base archive "001" (content level 3), and the riding-pet placement
// file.
#include <algorithm>

#include "SampleFigureArt.h"
#include "SampleGame.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

namespace {

// An action of `frame` (a person unless given) in its own colour with `frames` frames in
// each walking and standing direction and, for a fighter that is struck, in the hit motions
// 40..47 (which also gives the empty motions before them the first hit frame, the head
// window's portrait among them).
test::FixtureAction SampleAction(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::size_t frames,
    bool hitMotions = false, const test::FixtureFrame &frame = PersonFigureFrame())
{
	test::FixtureAction action;
	action.Name = "figure";
	SetFigurePalette(action.Palette, { red, green, blue });
	for (std::size_t motion = 0; motion < 16; ++motion)
		action.Strips[motion].assign(frames, frame);
	for (std::size_t motion = 40; hitMotions && motion < 48; ++motion)
		action.Strips[motion].assign(frames, frame);
	return action;
}

// Gives a figure's lying pair the figure fallen, as many frames as it stands.
void SampleLieDown(test::FixtureAction &action)
{
	const std::vector<test::FixtureFrame> &standing = action.Strips[0];
	for (const bool headRight : { false, true })
		action.Strips[LieMotion + (headRight ? 1 : 0)].assign(
		    standing.size(), LyingFigureFrame(standing.front(), headRight));
}

// One worn layer of body type 3: a W by H block of one colour whose top-left lies at (left,
// top) of the body's canvas (the body covers 18..45 by 8..87, the head 22..41 by 9..28), in
// every walking and standing direction and action motion with `frames` frames, as action 1
// of its set.
// In the left-facing action motions it lies mirrored, so a turn shows. The weapon sets are
// drawn 68 pixels lower, so theirs stands on a canvas 68 pixels taller (frames stand on
// the canvas's bottom).
test::FixtureSpriteSet SampleLayerSet(test::Rgb colour, std::uint16_t left, std::uint16_t top, std::uint32_t width,
    std::uint32_t height, std::size_t frames, bool weapon)
{
	test::FixtureAction action;
	action.Name = "layer";
	action.Palette.Set(21, colour.r, colour.g, colour.b);
	test::FixtureFrame frame = test::FixtureFrame::Solid(width, height, 21);
	frame.CanvasWidth = FigureCanvasWidth;
	frame.CanvasHeight = static_cast<std::uint16_t>(weapon ? FigureCanvasHeight + 68 : FigureCanvasHeight);
	frame.Left = left;
	frame.Top = top;
	test::FixtureFrame mirrored = frame;
	mirrored.Left = static_cast<std::uint16_t>(FigureCanvasWidth - left - width);
	// Worn things stay off a fallen figure.
	test::FixtureFrame none = frame;
	none.HasPicture = 0;
	for (std::size_t motion = 0; motion < ActionMotionEnd; ++motion) {
		const bool left = motion >= FirstActionMotion && motion % 2 == 0;
		const bool lying = motion == LieMotion || motion == LieMotion + 1;
		action.Strips[motion].assign(frames, lying ? none : left ? mirrored : frame);
	}
	// The throws turn to the left in their even motions, as the body does.
	for (std::size_t motion = ActionMotionEnd; motion < PoseMotionEnd; ++motion) {
		const bool left = motion >= FirstThrowMotion && motion < ThrowMotionEnd && motion % 2 == 0;
		action.Strips[motion].assign(std::max(frames, PoseFrames), left ? mirrored : frame);
	}
	test::FixtureSpriteSet set;
	set.Actions = { test::FixtureAction {}, action };
	return set;
}

bool SampleWriteSet(SampleFolder &folder, const char *name, const test::FixtureSpriteSet &set)
{
	return folder.Write(std::string("jma\\") + name + ".jma", test::JmaFileBytes(set))
	    && folder.Write(std::string("jma\\") + name + ".jxa", test::JxaFileBytes(set));
}

} // namespace

bool WriteSprites(SampleFolder &folder, const SampleGameOptions &options)
{
	// Body family "004" (body type 3): seven bodies, action 4001 with six frames a direction,
	// each also in the action motions.
	test::FixtureSpriteSet body;
	for (std::size_t i = 0; i < 7; ++i) {
		body.Actions.push_back(SampleAction(static_cast<std::uint8_t>(60 + 25 * i), 120, 200, i == 1 ? 6 : 4));
		test::FixtureAction &a = body.Actions.back();
		for (std::size_t motion = FirstActionMotion; motion < ActionMotionEnd; ++motion)
			a.Strips[motion] = a.Strips[8];
		SampleLieDown(a);
		for (std::size_t motion = ActionMotionEnd; motion < PoseMotionEnd; ++motion)
			a.Strips[motion] = PoseStrip(motion, a.Strips[8].front(), PoseFrames);
	}
	// The base archive: actions 1000 to 1007, the Guard and the Merchant at 1001 and 1002,
	// the figure at 1005 (a person in an ochre coat), the pony at 1006 and the fighting
	// monster (a purple beast, with hit motions) at 1007. The figure and the pony stand
	// for many NPCs and pets (the snowball fight's first ally is the sample's Kitty), so
	// they hold every motion.
	test::FixtureSpriteSet base;
	base.Actions.resize(8);
	base.Actions[1] = EveryMotionAction({ 90, 100, 130 }, GuardFigureFrame(), 4);
	base.Actions[2] = EveryMotionAction({ 60, 130, 70 }, MerchantFigureFrame(), 4);
	base.Actions[5] = EveryMotionAction({ 200, 160, 60 }, PersonFigureFrame(), 4);
	base.Actions[6] = EveryMotionAction({ 140, 90, 40 }, PonyFigureFrame(), 2);
	base.Actions[7] = SampleAction(150, 60, 170, 4, true, MonsterFigureFrame());
	SampleLieDown(base.Actions[7]);
	AddMinigameFigures(base);
	const char *placement = "// The pony carries its rider seated.\n"
	                        "npccount=1\n"
	                        "npcpic=1006\n"
	                        "pose=sit\n"
	                        "sex=3\n"
	                        "standposx=0,2,4,2,0,-2,-4,-2\n"
	                        "standposy=-6,-6,-6,-6,-6,-6,-6,-6\n";
	// The worn layers, each the first picture after its set's first: hair 4101 ("004h"), the
	// hat's head gear 4201 ("004c"), the coat 4301 ("004e") and the sword 4002 drawn as 4001
	// ("004w", numbered by the picture's last three digits). Their colours are the items'
	// own: hat red, coat blue, sword green; the hair dark brown.
	const struct {
		const char *name;
		test::Rgb colour;
		std::uint16_t left, top;
		std::uint32_t width, height;
	} layers[] = {
		{ "004h", { 90, 50, 20 }, 23, 8, 18, 6 },
		{ "004c", { 220, 40, 40 }, 20, 3, 24, 8 },
		{ "004e", { 40, 60, 220 }, 22, 32, 20, 22 },
		{ "004w", { 40, 200, 60 }, 46, 26, 4, 34 },
	};
	for (const auto &l : layers)
		if (!SampleWriteSet(folder, l.name, SampleLayerSet(l.colour, l.left, l.top, l.width, l.height, 6, l.name[3] == 'w')))
			return false;
	// The head models of body type 3 ("004f", 4601 + the look byte: the standing figures of
	// the portraits, the instance window's members and the small map): one bust in an orange
	// shirt for the first look bytes, also in motion 35 (the head window's portrait).
	test::FixtureSpriteSet heads;
	for (std::size_t i = 0; i < 4; ++i) {
		heads.Actions.push_back(SampleAction(250, 140, 20, 1, false, BustFigureFrame()));
		heads.Actions.back().Strips[35].assign(1, BustFigureFrame());
	}
	// The quiz stages' life figures (4641 + the look byte): a small person in green; the
	// actions between hold no frames.
	heads.Actions.resize(40);
	for (std::size_t i = 0; i < 4; ++i)
		heads.Actions.push_back(SampleAction(40, 200, 90, 1));
	if (!SampleWriteSet(folder, "004", body) || !SampleWriteSet(folder, "001", base)
	    || !SampleWriteSet(folder, "004f", heads))
		return false;
	// The client counts the content expansions by the first sprite file's size; at this
	// size all three are there, so walking brings no "expansion not installed" banner.
	constexpr std::uintmax_t AllExpansionsSize = 131'000'000;
	if (options.variant != "no-expansions" && !folder.Extend("jma\\001.jma", AllExpansionsSize)) return false;
	return folder.Write("Data\\AdjustRidePetPos.txt", placement);
}

} // namespace orvel::sample
