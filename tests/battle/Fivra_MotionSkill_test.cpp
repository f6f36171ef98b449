// The skill motion file: its index, the records' fields, and the bad records that are
// skipped while the others load.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "battle/Fivra_MotionSkill.h"
#include "support/FixtureSkillMotion.h"

namespace orvel {
namespace {

using test::MotionBodyBytes;
using test::MotionBodySpec;
using test::MotionFileEntry;

// Collects log text while it lives. The sink holds a pointer to this object, so it must stay where
// it was built; the destructor puts the old sink back before the lines are destroyed.
struct LoggedLines {
	std::vector<std::string> lines;
	base::LogSink old;
	LoggedLines()
	{
		old = base::SetLogSink([this](base::LogLevel, std::string_view text) { lines.emplace_back(text); });
	}
	~LoggedLines() { base::SetLogSink(old); }
};

// Bodies are parsed only after the index was accepted. If it was refused, the store comes back
// empty, and lookups in it find nothing.
Fivra_TMotionSkill LoadMotions(const std::string &file)
{
	Fivra_TMotionSkill store;
	if (store.LoadSkillMotionBytes(file)) store.ParseMotions();
	return store;
}

// A small valid body: one frame and no effects, cues or hits set. The bad cases start from it and
// spoil one thing each.
MotionBodySpec SimpleBody(std::uint16_t no)
{
	MotionBodySpec s;
	s.motionNo = no;
	test::MotionFrameSpec f;
	f.speed = 0.5;
	f.wait = 10;
	s.frames = { f };
	return s;
}

TEST(SkillMotionFile, SampleRecordKeepsItsFieldsByName)
{
	const Fivra_TMotionSkill store = LoadMotions(test::SkillMotionFileBytes(test::SampleMotionEntries()));
	// Count is the number of records, while the lookup below goes by motion number. The lists
	// inside a record are numbered from 1.
	ASSERT_EQ(store.Count, 3);
	const TSkillMotionRec *triple = store.Find(2);
	ASSERT_NE(triple, nullptr);
	EXPECT_EQ(triple->Param3, 3);
	EXPECT_EQ(triple->Param4, 300u);
	EXPECT_EQ(triple->DamageSplitMode, 2);
	ASSERT_EQ(triple->DamageHitCount, 3);
	EXPECT_EQ(triple->DamageHits[2].DamageHitTrigger, 150);
	EXPECT_EQ(triple->DamageHits[3].DamageHitPercent, 34);
	ASSERT_EQ(triple->FrameCount, 2);
	EXPECT_DOUBLE_EQ(triple->Frames[1].FrameSpeed, 0.3);
	EXPECT_EQ(triple->Frames[2].FrameWait, 120u);
	EXPECT_EQ(triple->KeyOffsets[5][2], (SkillPoint { -40, 0 }));
	ASSERT_EQ(triple->EffectCount, 1);
	EXPECT_EQ(triple->Effects[1].EffectPicNo, 9001);
	EXPECT_EQ(triple->Effects[1].EffectPaths[7][1], (SkillPoint { 0, -50 }));
	EXPECT_EQ(triple->Effects[1].EffectPlayMode, 3);
	// The draw order has one place more than there are effects, so with one effect place 2 exists.
	EXPECT_EQ(triple->EffectDrawOrder[2], 2);
	ASSERT_EQ(triple->SoundCueCount, 3);
	EXPECT_EQ(triple->SoundCues[3].SoundTrigger, 300);
	EXPECT_EQ(triple->Hits[2].HitTrigger1, 150);
	// Slot 0 of every list stays empty.
	EXPECT_EQ(triple->SoundCues[0].SoundCode, 0);
	EXPECT_EQ(store.MotionIndex(3), 3);
}

// A row names the numbers that must be found, those that must not, and the exact number of log
// lines. The optional count replaces the one in the trailer; without it the builder writes its
// own.
struct BadFileCase {
	const char *name;
	std::vector<MotionFileEntry> entries;
	std::optional<std::uint16_t> count;
	std::vector<std::uint16_t> loaded; // motion numbers that must answer
	std::vector<std::uint16_t> missing;
	std::size_t logLines;
};

std::vector<BadFileCase> BadFileCases()
{
	MotionBodySpec noEffects = SimpleBody(20);
	MotionBodySpec cues51 = SimpleBody(21);
	cues51.cues.assign(51, test::MotionCueSpec { 10001, 1, 0 });
	MotionBodySpec tooManyFrames = SimpleBody(22);
	tooManyFrames.frames.assign(101, test::MotionFrameSpec {});
	MotionBodySpec countPastBody = SimpleBody(23);
	countPastBody.cueCountOverride = 9; // nine cues announced, none written
	const std::string ok = MotionBodyBytes(SimpleBody(10));
	std::string truncated = MotionBodyBytes(SimpleBody(11));
	// The body loses its last three bytes, so reading it runs out before the end of the record.
	truncated.resize(truncated.size() - 3);
	// Where the good record 10 follows a bad one, finding it shows that loading went on after the
	// skip. An entry's third and fourth values replace its offset and its length in the index. A
	// trailer count of 0 is a valid empty file and logs nothing, while a count of 9000 makes the
	// index itself impossible, so the whole file is refused with one line and record 10 is lost
	// too.
	return {
		{ "trailer says no records", { { 10, ok } }, 0, {}, { 10 }, 0 },
		{ "no effects", { { 20, MotionBodyBytes(noEffects) } }, std::nullopt, { 20 }, {}, 0 },
		{ "51 sound cues", { { 21, MotionBodyBytes(cues51) }, { 10, ok } }, std::nullopt, { 10 }, { 21 }, 1 },
		{ "101 frames", { { 22, MotionBodyBytes(tooManyFrames) }, { 10, ok } }, std::nullopt, { 10 }, { 22 }, 1 },
		{ "a count past its body", { { 23, MotionBodyBytes(countPastBody) }, { 10, ok } }, std::nullopt, { 10 }, { 23 },
		    1 },
		{ "a truncated body", { { 11, truncated }, { 10, ok } }, std::nullopt, { 10 }, { 11 }, 1 },
		{ "a negative offset", { { 12, ok, -5 }, { 10, ok } }, std::nullopt, { 10 }, { 12 }, 1 },
		{ "a length past the bodies", { { 13, ok, std::nullopt, 5000 }, { 10, ok } }, std::nullopt, { 10 }, { 13 }, 1 },
		{ "an index longer than the file", { { 10, ok } }, 9000, {}, { 10 }, 1 },
	};
}

TEST(SkillMotionFile, BadRecordsAreSkippedAndTheRestLoad)
{
	for (const BadFileCase &c : BadFileCases()) {
		SCOPED_TRACE(c.name);
		// The log must be caught before the file is loaded, as the lines are written during
		// loading.
		LoggedLines log;
		const Fivra_TMotionSkill store = LoadMotions(test::SkillMotionFileBytes(c.entries, c.count));
		for (std::uint16_t no : c.loaded)
			EXPECT_NE(store.Find(no), nullptr) << no;
		// Index 0 means that the number is unknown, since records are counted from 1.
		for (std::uint16_t no : c.missing)
			EXPECT_EQ(store.MotionIndex(no), 0) << no;
		EXPECT_EQ(log.lines.size(), c.logLines);
	}
}

TEST(SkillMotionFile, NoEffectsStillHasOneDrawOrderByte)
{
	const Fivra_TMotionSkill store
	    = LoadMotions(test::SkillMotionFileBytes({ { 20, MotionBodyBytes(SimpleBody(20)) } }));
	const TSkillMotionRec *rec = store.Find(20);
	ASSERT_NE(rec, nullptr);
	// The size is 2 because slot 0 stays unused and one place is kept besides the effects. The
	// scale list has no such extra place, so with no effects it holds slot 0 alone.
	EXPECT_EQ(rec->EffectDrawOrder.size(), 2u);
	EXPECT_EQ(rec->EffectDrawOrder[1], 1);
	EXPECT_EQ(rec->EffectScale.size(), 1u);
}

TEST(SkillMotionFile, ExtraKeyPointsStayAtZero)
{
	MotionBodySpec s = SimpleBody(30);
	// The body has one frame, whose key point is set to the same value for each first index.
	// Announcing four key points leaves points 2 to 4 without a value, and they must read as (0,
	// 0). The list has 4 + 1 entries.
	s.frames[0].key.fill({ 7, 8 });
	s.keyCount = 4;
	const Fivra_TMotionSkill store = LoadMotions(test::SkillMotionFileBytes({ { 30, MotionBodyBytes(s) } }));
	const TSkillMotionRec *rec = store.Find(30);
	ASSERT_NE(rec, nullptr);
	EXPECT_EQ(rec->KeyCount, 4);
	ASSERT_EQ(rec->KeyOffsets[3].size(), 5u);
	EXPECT_EQ(rec->KeyOffsets[3][1], (SkillPoint { 7, 8 }));
	EXPECT_EQ(rec->KeyOffsets[3][4], (SkillPoint {}));
}

TEST(SkillMotionFile, RepeatedNumberPointsToTheLaterRecord)
{
	MotionBodySpec first = SimpleBody(40), second = SimpleBody(40);
	// The class differs so that the test can tell which of the two records the number leads to.
	second.motionClass = 4;
	const Fivra_TMotionSkill store
	    = LoadMotions(test::SkillMotionFileBytes({ { 40, MotionBodyBytes(first) }, { 40, MotionBodyBytes(second) } }));
	EXPECT_EQ(store.MotionIndex(40), 2);
	EXPECT_EQ(store.Find(40)->MotionClass, 4);
}

TEST(SkillMotionFile, NumberIsTakenModulo65536)
{
	const Fivra_TMotionSkill store = LoadMotions(test::SkillMotionFileBytes(
	    { { 65535, MotionBodyBytes(SimpleBody(65535)) }, { 0, MotionBodyBytes(SimpleBody(0)) } }));
	// 65536 wraps to 0 and finds the second record; -1 wraps to 65535 and finds the first. Motion
	// number 0 is thus a usable number, unlike index 0.
	EXPECT_EQ(store.MotionIndex(65535), 1);
	EXPECT_EQ(store.MotionIndex(65536), 2);
	EXPECT_EQ(store.MotionIndex(-1), 1);
}

TEST(SkillMotionFile, MissingFileLoadsNothing)
{
	LoggedLines log;
	Fivra_TMotionSkill store;
	EXPECT_FALSE(store.LoadSkillMotionData("Data\\NoSuchSkillData.MBTM"));
	EXPECT_EQ(store.LoadedCount(), 0);
	ASSERT_EQ(log.lines.size(), 1u);
	// The text is fixed: it names the usual file although another path was asked for.
	EXPECT_EQ(log.lines[0], "SkillData.MBTM missing");
}

} // namespace
} // namespace orvel
