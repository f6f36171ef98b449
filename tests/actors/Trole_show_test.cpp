// Sprite files and sets: reading frames, frame counts and caps, broken files, the slot
// cache and the content level.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Trole_show.h"

namespace orvel::test {
namespace {

// An action with a 5-wide frame in motion 0, nothing in motion 1, two 8-wide frames in
// motion 2 and a frame without a picture in motion 3.
FixtureAction StripsAction()
{
	FixtureAction action;
	action.Name = "walk";
	action.Strips[0].push_back(FixtureFrame::Solid(5, 3, 7));
	FixtureFrame first = FixtureFrame::Solid(8, 2, 9);
	first.Left = 3;
	first.Top = 4;
	action.Strips[2].push_back(first);
	action.Strips[2].push_back(FixtureFrame::Solid(8, 2, 10));
	FixtureFrame blank = FixtureFrame::Solid(4, 4, 1);
	blank.HasPicture = 0;
	action.Strips[3].push_back(blank);
	return action;
}

class SpriteSetTest : public ActorsTest {
protected:
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
};

// Motion 0 has one 4 x 4 frame, motion 1 none, motion 2 the strips.
FixtureSpriteSet OneFrameThenStripsSet()
{
	FixtureSpriteSet set;
	set.Actions = { FixtureAction {}, StripsAction() };
	set.Actions[0].Strips[0].push_back(FixtureFrame::Solid(4, 4, 1));
	return set;
}

TEST_F(SpriteSetTest, ReadsStripsInMotionOrder)
{
	const FixtureSpriteSet set = OneFrameThenStripsSet();
	for (bool multi : { false, true }) {
		WriteSpriteFiles(dir, "001", set);
		Trole_show show("001", multi);
		ASSERT_TRUE(show.HasArchive());
		EXPECT_EQ(show.ActionCount(), 2u);
		// Motion 1 has no frames, so motion 2 starts right after motion 0's one frame.
		ASSERT_TRUE(show.ReadFrame(1001, 1, 2)) << multi;
		EXPECT_EQ(show.CurrentFrameNo, 2);
		EXPECT_EQ(show.FrameWidth, 8);
		EXPECT_EQ(show.CurrentPixelBytes().size(), 16u); // stride 8, no padding
		ASSERT_TRUE(show.ReadFrame(1001, 0, 0));
		EXPECT_EQ(show.FrameWidth, 5);
		EXPECT_EQ(show.CurrentPixelBytes().size(), 24u); // stride 8 for width 5
		EXPECT_EQ(show.StepCount(1001), 4);
		EXPECT_EQ(show.StepFrameCount(2001, 2, true, 0), 2); // FirstPicNo 0: id mod 1000
	}
}

TEST_F(SpriteSetTest, ReadingAFrameAgainGivesItsOwnFieldsWhateverWasReadBetween)
{
	const FixtureSpriteSet set = OneFrameThenStripsSet();
	for (bool multi : { false, true }) {
		WriteSpriteFiles(dir, "001", set);
		Trole_show show("001", multi);
		struct Read {
			std::int32_t action;
			std::uint8_t frame, motion;
			bool read;
			std::int32_t frameNo, width;
			std::string_view actionName;
		};
		const Read reads[] = {
			{ 1001, 1, 2, true, 2, 8, "walk" },
			{ 1001, 1, 2, true, 2, 8, "walk" }, // the same again
			{ 1001, 0, 0, true, 0, 5, "walk" },
			{ 1001, 1, 2, true, 2, 8, "walk" },
			{ 1001, 9, 2, false, 2, 8, "walk" }, // no such frame: the fields stay
			{ 1001, 1, 2, true, 2, 8, "walk" },
			{ 1000, 0, 0, true, 0, 4, "act" },
			{ 1001, 0, 0, true, 0, 5, "walk" },
			{ 1005, 0, 0, false, 0, 5, "walk" }, // no such action: the fields stay
			{ 1000, 0, 0, true, 0, 4, "act" },
			{ 1001, 1, 2, true, 2, 8, "walk" },
		};
		for (const Read &r : reads) {
			EXPECT_EQ(show.ReadFrame(r.action, r.frame, r.motion), r.read) << multi << " " << r.action << " " << int(r.frame);
			EXPECT_EQ(show.CurrentFrameNo, r.frameNo) << multi << " " << r.action << " " << int(r.frame);
			EXPECT_EQ(show.FrameWidth, r.width) << multi << " " << r.action << " " << int(r.frame);
			EXPECT_EQ(show.CurrentAction.Name, r.actionName) << multi << " " << r.action << " " << int(r.frame);
			// Each action's counts, whichever was read last.
			EXPECT_EQ(show.StepCount(1000), 1) << multi << " after " << r.action;
			EXPECT_EQ(show.StepCount(1001), 4) << multi << " after " << r.action;
			EXPECT_EQ(show.StepFrameCount(1000, 0, true, 0), 1) << multi << " after " << r.action;
			EXPECT_EQ(show.StepFrameCount(1001, 2, true, 0), 2) << multi << " after " << r.action;
			EXPECT_EQ(show.StepFrameCount(1001, 0, true, 0), 1) << multi << " after " << r.action;
		}
		// Another first picture number turns the same action id into another action.
		ASSERT_TRUE(show.ReadFrame(1001, 0, 0));
		show.FirstPicNo = 1001;
		ASSERT_TRUE(show.ReadFrame(1001, 0, 0));
		EXPECT_EQ(show.FrameWidth, 4) << multi;
		EXPECT_EQ(show.CurrentAction.Name, "act") << multi;
	}
}

TEST_F(SpriteSetTest, ActionIndexFollowsFirstPicture)
{
	Trole_show show("none", false);
	EXPECT_EQ(show.ActionIndex(1005), 5);
	EXPECT_EQ(show.ActionIndex(2005), 5);
	show.FirstPicNo = 4233;
	EXPECT_EQ(show.ActionIndex(4240), 7);
	EXPECT_EQ(show.ActionIndex(4200), -33); // below the first number: the caller must not ask
	EXPECT_FALSE(show.HasArchive());
	EXPECT_FALSE(show.ReadFrame(1005, 0, 0));
	EXPECT_EQ(show.StepFrameCount(1005, 0, false, 0), 0);
}

TEST_F(SpriteSetTest, StepFrameCountCaps)
{
	FixtureSpriteSet set;
	set.Actions.resize(501);
	for (std::uint8_t m : { 10, 26, 28, 80 })
		set.Actions[500].Strips[m].assign(8, FixtureFrame::Solid(1, 1, 1));
	WriteSpriteFiles(dir, "001", set);
	Trole_show show("001", false);
	struct Case {
		std::int32_t id;
		std::uint8_t motion;
		bool noCap;
		std::uint8_t expected;
	};
	const Case cases[] = {
		{ 1500, 10, false, 4 }, // capped action, motion group of 4
		{ 1500, 10, true, 8 }, // NoCap
		{ 2500, 10, false, 8 }, // not a capped action
		{ 1500, 26, false, 2 }, { 1500, 28, false, 1 }, { 1500, 80, false, 0 }, // no cap for this code: 0
		{ 1500, 88, false, 0 }, // past the strips
		{ 999, 10, true, 0 }, // below 1000
	};
	for (const Case &c : cases)
		EXPECT_EQ(show.StepFrameCount(c.id, c.motion, c.noCap, 0), c.expected) << c.id << " m" << int(c.motion);
	// While a story holds the player, a cut-scene actor of a kind above 4 keeps the raw count;
	// kinds up to 4 and the unlocked player stay capped.
	struct Locked {
		bool locked;
		std::uint8_t kind;
		std::uint8_t expected;
	};
	for (const Locked &c : { Locked { true, 5, 8 }, Locked { true, 4, 4 }, Locked { false, 5, 4 } }) {
		world.actionLocked = c.locked;
		EXPECT_EQ(show.StepFrameCount(1500, 10, false, c.kind), c.expected) << c.locked << " kind " << int(c.kind);
	}
	world.actionLocked = false;
}

TEST_F(SpriteSetTest, BrokenFilesGiveNoPixels)
{
	struct Case {
		const char *what;
		void (*breakIt)(FixtureSpriteSet &);
		bool drawable;
	};
	const Case cases[] = {
		{ "frame data past the block", [](FixtureSpriteSet &s) { s.Actions[1].Strips[0][0].DataOffset = 0x7FFFFFF0; },
		    false },
		{ "data shorter than the rows", [](FixtureSpriteSet &s) { s.Actions[1].Strips[0][0].DataSize = 3; }, false },
		{ "block past the file", [](FixtureSpriteSet &s) { s.Actions[1].BlockOffset = 0xFFFFFF00; }, false },
		{ "block size past the file", [](FixtureSpriteSet &s) { s.Actions[1].BlockSize = 0xFFFFFFF0; }, false },
		{ "fewer frames claimed than read", [](FixtureSpriteSet &s) { s.Actions[1].BlockFrameCount = 0; }, false },
		// The actions that fit in the file stay readable.
		{ "action table longer than the file", [](FixtureSpriteSet &s) { s.ActionCount = 0x10000000; }, true },
	};
	for (const Case &c : cases) {
		FixtureSpriteSet set;
		set.Actions = { FixtureAction {}, StripsAction() };
		c.breakIt(set);
		WriteSpriteFiles(dir, "001", set);
		for (bool multi : { false, true }) {
			Trole_show show("001", multi);
			const bool drawable = show.ReadFrame(1001, 0, 0) && !show.CurrentPixelBytes().empty();
			EXPECT_EQ(drawable, c.drawable) << c.what << ", multi " << multi;
		}
	}
	// A frame number past the action's frames, and a negative action index.
	FixtureSpriteSet set;
	set.Actions = { FixtureAction {}, StripsAction() };
	WriteSpriteFiles(dir, "001", set);
	Trole_show show("001", true);
	EXPECT_FALSE(show.ReadFrame(1001, 9, 3));
	show.FirstPicNo = 1500;
	EXPECT_FALSE(show.ReadFrame(1001, 0, 0));
	EXPECT_EQ(show.StepCount(1001), 0);
}

TEST_F(SpriteSetTest, FrameWithoutPictureIsReadButMarked)
{
	FixtureSpriteSet set;
	set.Actions = { FixtureAction {}, StripsAction() };
	WriteSpriteFiles(dir, "001", set);
	Trole_show show("001", false);
	ASSERT_TRUE(show.ReadFrame(1001, 0, 3));
	EXPECT_EQ(show.CurrentFrame.HasPicture, 0);
	THuman figure(-2);
	EXPECT_FALSE(show.ComposeLayers(1001, &figure, 1, 1, 255, 0, false, 0, 0));
	EXPECT_TRUE(world.blits.empty());
}

TEST_F(SpriteSetTest, MissingIndexGivesNoFrames)
{
	FixtureSpriteSet set;
	set.Actions = { FixtureAction {}, StripsAction() };
	dir.Write("jma/001.jma", JmaFileBytes(set));
	Trole_show show("001", true);
	EXPECT_TRUE(show.HasArchive());
	EXPECT_FALSE(show.HasIndex());
	EXPECT_FALSE(show.ReadFrame(1001, 0, 0));
	// The index header is never read: any 14 bytes work.
	std::string index = JxaFileBytes(set);
	index.replace(0, 14, "ANYTHING HERE!");
	dir.Write("jma/001.jxa", index);
	Trole_show again("001", true);
	EXPECT_TRUE(again.ReadFrame(1001, 0, 0));
}

// Forty actions, one frame each, for the slot cache.
FixtureSpriteSet ManyActions(std::size_t count)
{
	FixtureSpriteSet set;
	set.Actions.resize(count);
	for (FixtureAction &action : set.Actions)
		action.Strips[0].push_back(FixtureFrame::Solid(1, 1, 1));
	return set;
}

TEST_F(SpriteSetTest, SlotCacheKeepsAndReplacesByUse)
{
	WriteSpriteFiles(dir, "007", ManyActions(20));
	Trole_show show("007", true, SpriteMemoryMode::Short);
	ASSERT_EQ(show.SlotCount(), 10u);
	for (int i = 0; i < 300; ++i)
		show.ReadFrame(1000, 0, 0);
	EXPECT_EQ(show.SlotAt(1).UseCount, 250);
	// Fill slots 2..10; action 1003 is read twice, the others once.
	for (int id = 1001; id <= 1009; ++id)
		show.ReadFrame(id, 0, 0);
	show.ReadFrame(1003, 0, 0);
	// A new action takes the first of the slots with the lowest count (slot 2, action 1001).
	show.ReadFrame(1015, 0, 0);
	EXPECT_EQ(show.SlotAt(2).HeldIndex, 15);
	EXPECT_EQ(show.FindSlot(1001), 0);
	EXPECT_EQ(show.FindSlot(1003), 4);
	// Slots 11..40 are never used under the short memory mode.
	EXPECT_THROW(show.SlotAt(11), std::out_of_range);
}

TEST_F(SpriteSetTest, ASlotTakenOverHoldsOnlyTheNewActionsBlock)
{
	// A large block first, then a smaller one read into the same slot's storage.
	FixtureSpriteSet set;
	set.Actions.resize(3);
	set.Actions[0].Strips[0].push_back(FixtureFrame::Solid(12, 6, 3));
	set.Actions[1].Strips[0].push_back(FixtureFrame::Solid(16, 8, 5));
	set.Actions[2].Strips[0].push_back(FixtureFrame::Solid(4, 1, 9));
	WriteSpriteFiles(dir, "006", set);
	Trole_show show("006", true, SpriteMemoryMode::Short);
	ASSERT_EQ(show.SlotCount(), 2u);
	show.ReadFrame(1000, 0, 0);
	show.ReadFrame(1000, 0, 0);
	show.ReadFrame(1001, 0, 0);
	ASSERT_TRUE(show.ReadFrame(1002, 0, 0));
	ASSERT_EQ(show.CurrentSlot, 2);
	EXPECT_EQ(show.SlotAt(2).HeldIndex, 2);
	const std::span<const std::uint8_t> pixels = show.CurrentPixelBytes();
	ASSERT_EQ(pixels.size(), 4u);
	for (const std::uint8_t index : pixels)
		EXPECT_EQ(index, 9);
	Trole_show fresh("006", true, SpriteMemoryMode::Short);
	ASSERT_TRUE(fresh.ReadFrame(1002, 0, 0));
	EXPECT_EQ(show.SlotAt(2).Block, fresh.SlotAt(fresh.CurrentSlot).Block);
}

// A slot's storage is not cleared before its block is read into it: a block whose read
// comes short (the file cut after the set opened it) leaves the slot empty, nothing of it
// drawn.
TEST_F(SpriteSetTest, ABlockReadShortLeavesItsSlotEmpty)
{
	FixtureSpriteSet set;
	set.Actions = { FixtureAction {}, StripsAction() };
	WriteSpriteFiles(dir, "001", set);
	Trole_show show("001", true);
	std::filesystem::resize_file(dir.Path() / "jma" / "001.jma", JmaHeaderSize + 2 * JmaActionEntrySize + 8);
	EXPECT_FALSE(show.ReadFrame(1001, 0, 0) && !show.CurrentPixelBytes().empty());
	for (std::int32_t slot = 1; slot <= static_cast<std::int32_t>(show.SlotCount()); ++slot)
		EXPECT_TRUE(show.SlotAt(slot).Block.empty()) << slot;
}

TEST_F(SpriteSetTest, SlotsAgeAndFreeThemselves)
{
	WriteSpriteFiles(dir, "007", ManyActions(3));
	Trole_show show("007", true);
	show.ReadFrame(1001, 0, 0); // count 1
	struct Step {
		std::uint32_t advance;
		std::int32_t count;
		std::int32_t held;
	};
	// Ageing steps happen only once strictly more than a second passed.
	const Step steps[] = { { 1000, 1, 1 }, { 1, 0, 1 }, { 1001, -1, 1 }, { 1001, -2, 1 }, { 1001, 0, -1 } };
	for (const Step &step : steps) {
		clock.Advance(step.advance);
		show.AgeSlots();
		EXPECT_EQ(show.SlotAt(1).UseCount, step.count);
		EXPECT_EQ(show.SlotAt(1).HeldIndex, step.held);
	}
}

// Frames are read for every layer of every figure; ageing still comes to each slot once
// strictly more than a second passed since its own last step, the older first.
TEST_F(SpriteSetTest, SlotsLoadedApartAgeApart)
{
	WriteSpriteFiles(dir, "007", ManyActions(3));
	Trole_show show("007", true);
	show.ReadFrame(1001, 0, 0); // slot 1, count 1
	clock.Advance(600);
	show.ReadFrame(1002, 0, 0); // slot 2, count 1
	struct Step {
		std::uint32_t advance;
		std::int32_t first, second; // the counts after
	};
	const Step steps[] = { { 400, 1, 1 }, { 1, 0, 1 }, { 599, 0, 1 }, { 1, 0, 0 }, { 400, 0, 0 }, { 1, -1, 0 },
		{ 599, -1, 0 }, { 1, -1, -1 } };
	for (const Step &step : steps) {
		clock.Advance(step.advance);
		for (int again = 0; again < 3; ++again)
			show.AgeSlots();
		EXPECT_EQ(show.SlotAt(1).UseCount, step.first) << step.advance;
		EXPECT_EQ(show.SlotAt(2).UseCount, step.second) << step.advance;
	}
}

TEST(SpriteRulesTest, SlotCounts)
{
	EXPECT_EQ(SpriteSlotCount("001w", SpriteMemoryMode::Short), 25u);
	EXPECT_EQ(SpriteSlotCount("006", SpriteMemoryMode::Full), 3u);
	EXPECT_EQ(SpriteSlotCount("006", SpriteMemoryMode::Short), 2u);
	EXPECT_EQ(SpriteSlotCount("002", SpriteMemoryMode::Half), 40u);
	EXPECT_EQ(SpriteSlotCount("002", SpriteMemoryMode::Short), 10u);
}

TEST(SpriteRulesTest, SkillFrameLimitsAndCappedActions)
{
	EXPECT_EQ(SkillFrameLimit(27, 0), 5);
	EXPECT_EQ(SkillFrameLimit(27, 3), 3);
	EXPECT_EQ(SkillFrameLimit(41, 0), 8);
	EXPECT_EQ(SkillFrameLimit(13, 0), 8);
	EXPECT_EQ(SkillFrameLimit(12, 0), 0);
	EXPECT_EQ(SkillFrameRestart(12, 6, 0), 6);
	EXPECT_EQ(SkillFrameRestart(40, 6, 0), 5);
	for (std::int32_t id : { 1000, 1999, 3400, 4599, 4721, 5599, 5721, 5999, 9082, 14000, 14499, 15000, 15499 })
		EXPECT_TRUE(IsCappedAction(id)) << id;
	for (std::int32_t id : { 999, 2000, 4600, 4720, 5600, 6000, 9081, 14500, 15500 })
		EXPECT_FALSE(IsCappedAction(id)) << id;
}

} // namespace
} // namespace orvel::test
