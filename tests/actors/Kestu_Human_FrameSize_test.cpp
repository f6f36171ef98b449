// The size of a character's frame, which the dialogue boxes lay their speakers out by:
// frame 0 of the current motion in the set the body is drawn from, read from small sprite
// sets whose frames each have a size of their own.
#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/CharacterTalkFigure.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "support/FixtureTables.h"

namespace orvel::test {
namespace {

FixtureAction SizedAction(std::uint8_t motion, std::uint32_t width, std::uint32_t height)
{
	FixtureAction action;
	action.Palette.Set(20, 200, 100, 40);
	action.Strips[motion].push_back(FixtureFrame::Solid(width, height, 20));
	// A later frame of another size: only frame 0 counts.
	action.Strips[motion].push_back(FixtureFrame::Solid(width + 7, height + 7, 20));
	return action;
}

rNpcRec SizedNpc(std::uint16_t id, std::uint16_t picture, std::uint16_t classCode)
{
	rNpcRec n;
	n.Id = id;
	n.PicWord = picture;
	n.ClassCode = classCode;
	return n;
}

class FrameSizeTest : public NpcTableTest {
protected:
	void SetUp() override
	{
		NpcTableTest::SetUp();
		FixtureSpriteSet npcs;
		npcs.Actions.resize(8);
		npcs.Actions[5] = SizedAction(11, 20, 30); // "001" 1005, facing down-left walking
		npcs.Actions[5].Strips[3].push_back(FixtureFrame::Solid(12, 16, 20)); // standing
		npcs.Actions[7] = SizedAction(11, 18, 90); // 1007: the game masters' figure
		WriteSpriteFiles(dir, "001", npcs);
		FixtureSpriteSet bodies3;
		bodies3.Actions.resize(3);
		bodies3.Actions[2] = SizedAction(13, 24, 40); // "004" 4002
		WriteSpriteFiles(dir, "004", bodies3);
		FixtureSpriteSet bodies4;
		bodies4.Actions.resize(1);
		bodies4.Actions[0] = SizedAction(11, 26, 44); // "005" 5000, class-5 NPCs
		WriteSpriteFiles(dir, "005", bodies4);
		MakeCatalogue();
		UseNpcs({ SizedNpc(13001, 1005, 0), SizedNpc(13002, 1005, 5100), SizedNpc(13003, 1009, 0),
		    SizedNpc(12000, 1007, 0) });
	}
};

TEST_F(FrameSizeTest, FrameZeroOfTheMotionInTheBodysSet)
{
	struct Case {
		const char *what;
		std::uint8_t body;
		std::uint32_t id;
		std::uint16_t figure;
		std::uint8_t motion;
		std::int32_t width, height;
		std::uint16_t disguise = 0;
	};
	const Case cases[] = {
		{ "an NPC's picture", 0, 13001, 0, 11, 20, 30 },
		{ "the same NPC standing", 0, 13001, 0, 3, 12, 16 },
		{ "a class-5 NPC from the second body set", 0, 13002, 0, 11, 26, 44 },
		{ "an NPC picture no set holds", 0, 13003, 0, 11, 1, 0 },
		{ "an id the NPC table lacks", 0, 13999, 0, 11, 1, 0 },
		{ "a game master as NPC 12000", 0, 150, 0, 11, 18, 90 },
		{ "an NPC transformed into the class-5 NPC", 0, 13001, 0, 11, 26, 44, 13002 },
		{ "body type 3 by its figure number", 3, 1, 2, 13, 24, 40 },
		{ "body type 4 without its body's action", 4, 1, 2, 11, 1, 0 },
		{ "body type 1", 1, 1, 0, 11, 1, 1 },
		{ "body type 250", 250, 39001, 0, 11, 1, 1 },
	};
	for (const Case &c : cases) {
		THuman h(0);
		h.BodyType = c.body;
		h.Id = c.id;
		h.FigureNo = c.figure;
		h.Motion = c.motion;
		h.TransformNpcId = c.disguise;
		EXPECT_EQ(h.FrameWidth(), c.width) << c.what;
		EXPECT_EQ(h.FrameHeight(), c.height) << c.what;
	}
}

// A dialogue box's figure is measured in the pose the box gives it, not the motion of the
// character it copied; a plain speaker handed in after a character is measured as itself.
TEST_F(FrameSizeTest, ATalkFigureMeasuresItsSpeakerInThePoseGiven)
{
	THuman standing(0);
	standing.Id = 13001;
	standing.Motion = 3;
	TCharacterTalkFigure character;
	character.Take(standing);
	TCharacterTalkFigure box;
	box.CopyFrom(character, false);
	box.Pose = 11;
	EXPECT_EQ(box.FrameWidth(), 20);
	EXPECT_EQ(box.FrameHeight(), 30);

	TTalkSpeaker plain;
	plain.Id = 13002;
	box.CopyFrom(plain, false);
	box.Pose = 11;
	EXPECT_EQ(box.Character().Id, 13002u);
	EXPECT_EQ(box.FrameWidth(), 26) << "the class-5 NPC, not the last character";
	EXPECT_EQ(box.FrameHeight(), 44);
}

} // namespace
} // namespace orvel::test
