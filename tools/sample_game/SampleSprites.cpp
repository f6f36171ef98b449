// The sample folder's sprite files: the player's body family "004", a figure and a riding
// pet in the small base archive "001" (content level 3), and the riding-pet placement file.
#include "SampleGame.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

namespace {

// A figure of one colour: a 16 by 24 picture standing on the canvas's foot point.
test::FixtureFrame SampleFigureFrame(std::uint8_t index)
{
	test::FixtureFrame frame = test::FixtureFrame::Solid(16, 24, index);
	frame.CanvasWidth = 64;
	frame.CanvasHeight = 80;
	frame.Left = 24;
	frame.Top = 24;
	return frame;
}

// An action with `frames` frames in each walking and standing direction and, for a
// fighter that is struck, in the hit motions 40..47 (which also gives the empty motions
// before them the first hit frame, the head window's portrait among them).
test::FixtureAction SampleAction(
    std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::size_t frames, bool hitMotions = false)
{
	test::FixtureAction action;
	action.Name = "figure";
	action.Palette.Set(20, red, green, blue);
	for (std::size_t motion = 0; motion < 16; ++motion)
		action.Strips[motion].assign(frames, SampleFigureFrame(20));
	for (std::size_t motion = 40; hitMotions && motion < 48; ++motion)
		action.Strips[motion].assign(frames, SampleFigureFrame(20));
	return action;
}

bool SampleWriteSet(SampleFolder &folder, const char *name, const test::FixtureSpriteSet &set)
{
	return folder.Write(std::string("jma\\") + name + ".jma", test::JmaFileBytes(set))
	    && folder.Write(std::string("jma\\") + name + ".jxa", test::JxaFileBytes(set));
}

} // namespace

bool WriteSprites(SampleFolder &folder, const SampleGameOptions &)
{
	// Body family "004" (body type 3): the body and six look layers, action 4001 with six
	// frames a direction.
	test::FixtureSpriteSet body;
	for (std::size_t i = 0; i < 7; ++i)
		body.Actions.push_back(SampleAction(static_cast<std::uint8_t>(60 + 25 * i), 120, 200, i == 1 ? 6 : 4));
	// The base archive: actions 1000 to 1007, the figure at 1005, the pony at 1006 and the
	// fighting figure (the figure's colours, with hit motions) at 1007.
	test::FixtureSpriteSet base;
	base.Actions.resize(8);
	base.Actions[5] = SampleAction(200, 160, 60, 4);
	base.Actions[6] = SampleAction(140, 90, 40, 2);
	base.Actions[7] = SampleAction(200, 160, 60, 4, true);
	const char *placement = "// The pony carries its rider seated.\n"
	                        "npccount=1\n"
	                        "npcpic=1006\n"
	                        "pose=sit\n"
	                        "sex=3\n"
	                        "standposx=0,2,4,2,0,-2,-4,-2\n"
	                        "standposy=-6,-6,-6,-6,-6,-6,-6,-6\n";
	return SampleWriteSet(folder, "004", body) && SampleWriteSet(folder, "001", base)
	    && folder.Write("Data\\AdjustRidePetPos.txt", placement);
}

} // namespace orvel::sample
