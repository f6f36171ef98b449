// The story scenes' Storyteller: an NPC whose model picture (8010, of the NPC model set
// "008") holds in motion 3 one frame for each face a story actor shows, each a block of its
// own colour (open, the blink's closed eyes, and expressions 2, 1 and 3 at frames 2, 3 and
// 4), and whose first pose picture (8201, of the pose set "008un") is a taller block of a
// colour of its own.
#include <cstddef>
#include <vector>

#include "SampleGame.h"
#include "SampleTables.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

constexpr std::uint16_t kModelAction = SampleStoryModelAction, kPoseAction = SampleStoryPoseAction;

namespace {

constexpr std::uint8_t kFirstFace = 21, kPose = 26;

// A width by height block of one palette index, centred on the figure canvas and standing
// 20 pixels above its bottom.
test::FixtureFrame Block(std::uint8_t index, std::uint32_t width, std::uint32_t height)
{
	test::FixtureFrame frame = test::FixtureFrame::Solid(width, height, index);
	frame.CanvasWidth = 64;
	frame.CanvasHeight = 120;
	frame.Left = static_cast<std::uint16_t>((64 - width) / 2);
	frame.Top = static_cast<std::uint16_t>(100 - height);
	return frame;
}

bool WriteSet(SampleFolder &folder, const char *name, const test::FixtureSpriteSet &set)
{
	return folder.Write(std::string("jma\\") + name + ".jma", test::JmaFileBytes(set))
	    && folder.Write(std::string("jma\\") + name + ".jxa", test::JxaFileBytes(set));
}

} // namespace

bool WriteStoryActorSprites(SampleFolder &folder, const SampleGameOptions &)
{
	// The faces: ochre open, grey closed, red, green and cyan.
	const test::Rgb faces[] = { { 200, 160, 60 }, { 120, 120, 120 }, { 220, 40, 40 }, { 40, 200, 60 }, { 40, 200, 220 } };
	test::FixtureAction model;
	model.Name = "storyteller";
	for (std::size_t f = 0; f < std::size(faces); ++f)
		model.Palette.Set(kFirstFace + f, faces[f].r, faces[f].g, faces[f].b);
	for (std::size_t motion = 0; motion < 16; ++motion)
		model.Strips[motion].assign(1, Block(kFirstFace, 28, 60));
	model.Strips[3].clear();
	for (std::size_t f = 0; f < std::size(faces); ++f)
		model.Strips[3].push_back(Block(static_cast<std::uint8_t>(kFirstFace + f), 28, 60));
	test::FixtureSpriteSet models;
	models.Actions.resize(kModelAction + 1);
	models.Actions[kModelAction] = model;

	test::FixtureAction pose;
	pose.Name = "storyteller pose";
	pose.Palette.Set(kPose, 130, 60, 200); // purple
	for (std::size_t motion = 0; motion < 3; ++motion)
		pose.Strips[motion].assign(3, Block(kPose, 40, 90));
	test::FixtureSpriteSet poses;
	poses.Actions.resize(kPoseAction + 1);
	poses.Actions[kPoseAction] = pose;
	return WriteSet(folder, "008", models) && WriteSet(folder, "008un", poses);
}

} // namespace orvel::sample
