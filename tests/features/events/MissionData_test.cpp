// The quest list's cell files and stroke records, and the quest rules over a mark fixture
// and the player's flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/MissionData.h"
#include "features/events/QuestWindowFakes.h"
#include "support/FixtureQuests.h"

namespace orvel {
namespace {

// Feeds small cell files and stroke records through the parsers and compares what lands in each
// slot, then puts questions to the quest rules and the story order. The parser tests need no
// fixture. The rule tests first write a mark table with Quests, then set flags on the player, and
// only then ask Rules or a StoryLine built from the same marks. A story has to be built again
// after the marks change, while a flag set later is seen by the next call to Rules. Cell builds
// the expected record, and its defaults stand for columns that read as zero.
rMissionCellRec Cell(std::uint16_t quest, std::uint8_t page, std::uint8_t column, std::uint8_t row,
    std::array<std::uint16_t, 4> pre = {}, std::uint16_t travel = 0, std::uint8_t level = 0, std::uint8_t group = 0)
{
	return { quest, page, column, row, pre, travel, level, group };
}

TEST(MissionCells, ColumnsByTheirRules)
{
	// Quest is cut to five characters, so 123456 gives 12345, and the grid column to one, so 21
	// gives 2. Text after a number is dropped, as in "5 low". Among the prerequisites 00017 gives
	// 0 while 17 gives 17.
	struct Case {
		const char *line;
		bool group;
		rMissionCellRec entry;
	} cases[] = {
		{ "123456\t1\t2\t3\t0\t0\t0\t0\t0\t0\t", true, Cell(12345, 1, 2, 3, {}, 0, 0, 1) }, // empty group text: 1
		{ "13001\t3 the harbour\t21\t9\t0 none\t00017\t17\t0\t22\t5 low\t0", true, Cell(13001, 3, 2, 9, { 0, 0, 17, 0 }, 22, 5, 0) },
		{ "13001\t1\t1\t1\t0\t0\t0\t0\t0\t0\tx", true, Cell(13001, 1, 1, 1, {}, 0, 0, 1) },
		{ "13001\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0 and more", false, Cell(13001, 1, 1, 1) }, // no group column
		{ "13001\t1\t1\t+1\t0\t0\t0\t0\t0\t-0\t", false, Cell(13001, 1, 1, 1) }, // signs
		{ "+13001\t1\t1\t1\t0\t0\t0\t0\t0\t0\t", false, Cell(1300, 1, 1, 1) }, // five characters, the sign one of them
		{ "13001\t1\t1\t000000000009\t0\t0\t0\t0\t0\t0\t", false, Cell(13001, 1, 1, 9) }, // a whole column, zero-led
	};
	for (const Case &c : cases) {
		const MissionCellTable t = ParseMissionCells(test::MissionCellFile({ c.line }), 100, c.group);
		EXPECT_EQ(t.Count, 1) << c.line;
		// Entries count from 1, so the only line of each file lands in slot 1.
		EXPECT_EQ(t.Entries[1], c.entry) << c.line;
	}
}

TEST(MissionCells, TheFirstBadLineEndsTheLoading)
{
	const MissionCellTable t = ParseMissionCells(test::MissionCellFile({ "13001\t1\t1\t1\t0\t0\t0\t0\t0\t0\t",
	                                                 "13002\t1\t1\t2\t0\t0\t0\t0\t7\t", // nine TABs
	                                                 "13003\t1\t1\t3\t0\t0\t0\t0\t0\t0\t" }),
	    100, true);
	// Count covers the lines of the file, including the third one that was never loaded, so it
	// does not tell how many entries are filled.
	EXPECT_EQ(t.Count, 3);
	EXPECT_EQ(t.Entries[1].QuestId, 13001);
	EXPECT_EQ(t.Entries[2], Cell(13002, 1, 1, 2, {}, 7, 0, 0)); // columns 1 to 9 kept
	EXPECT_EQ(t.Entries[3].QuestId, 0);

	// A letter inside the number, an empty page, an empty prerequisite, a page too large for its
	// byte and a negative quest number each end the loading.
	for (const char *bad : { "12a\t1\t1\t1\t0\t0\t0\t0\t0\t0\t", "13001\t\t1\t1\t0\t0\t0\t0\t0\t0\t",
	         "13001\t1\t1\t1\t\t0\t0\t0\t0\t0\t", "13001\t300\t1\t1\t0\t0\t0\t0\t0\t0\t", "-5\t1\t1\t1\t0\t0\t0\t0\t0\t0\t" }) {
		const std::string good = "13009\t1\t1\t1\t0\t0\t0\t0\t0\t0\t";
		// The good line before the bad one proves that loading began, and the one after it that
		// loading stopped. Slot 2 is not checked, because a bad line can leave the columns read
		// before the fault.
		const MissionCellTable b = ParseMissionCells(test::MissionCellFile({ good, bad, good }), 100, true);
		EXPECT_EQ(b.Entries[1].QuestId, 13009) << bad;
		EXPECT_EQ(b.Entries[3].QuestId, 0) << bad;
	}
}

TEST(MissionCells, HeaderOnlyCapacityAndCellsOutsideTheGrid)
{
	EXPECT_EQ(ParseMissionCells("Quest\r\n", 100, true).Count, 0);
	EXPECT_EQ(ParseMissionCells("", 100, true).Count, 0);

	std::vector<std::string> lines;
	// One line more than the capacity of 100.
	for (int i = 1; i <= 101; ++i)
		lines.push_back(std::to_string(13000 + i) + "\t1\t1\t1\t0\t0\t0\t0\t0\t0\t");
	const MissionCellTable full = ParseMissionCells(test::MissionCellFile(lines), 100, true);
	EXPECT_EQ(full.Count, 101);
	// Visited stops at the capacity while Count still says 101, so Visited is the bound for a walk
	// over the entries.
	EXPECT_EQ(full.Visited(), 100u);
	EXPECT_EQ(full.Entries[100].QuestId, 13100);

	// Column 4 and row 10 lie just outside the grid; column 3 with row 9 is its last cell. A line
	// left out still uses up its slot, so 13003 is found in slot 3 and not in slot 1.
	const MissionCellTable grid = ParseMissionCells(test::MissionCellFile({ "13001\t1\t4\t1\t0\t0\t0\t0\t0\t0\t",
	                                                    "13002\t1\t1\t10\t0\t0\t0\t0\t0\t0\t", "13003\t1\t3\t9\t0\t0\t0\t0\t0\t0\t" }),
	    100, true);
	EXPECT_EQ(grid.Entries[1].QuestId, 0); // left out, the loading goes on
	EXPECT_EQ(grid.Entries[2].QuestId, 0);
	EXPECT_EQ(grid.Entries[3].QuestId, 13003);
}

TEST(MissionLines, RecordsKeepTheirSlots)
{
	const std::string bytes = test::MissionLineFile({ { 9, 15, 200, -60, 2, 2 }, { 0, 1, 0, 0, 1, 1 }, { 10, 3, 5, 6, 1, 1 } });
	const MissionLineTable t = ParseMissionLines(bytes + "\x01\x02"); // a part record is not counted
	EXPECT_EQ(t.Count, 3u);
	EXPECT_EQ(t.Slots[1], (rMissionLineRec { 9, 15, 200, -60, 2, 2 }));
	// A record whose piece is 0 reads as an empty slot even though its other fields are set. It
	// still counts, which keeps the third record in slot 3.
	EXPECT_EQ(t.Slots[2], rMissionLineRec {});
	EXPECT_EQ(t.Slots[3].Piece, 10u);
}

// Quest pairs: a start record (flag 0) and its completion record with the flag.
class QuestRulesTest : public test::QuestWindowTest {
protected:
	// Each tuple becomes two records: { "Two", 21280, 2, 2 } gives 21280 with flag 0 at story
	// position 2, and 21281 with flag 2. Only the start record carries the position, and position
	// 0 keeps a quest out of the story.
	void Quests(const std::vector<std::tuple<const char *, std::uint16_t, std::uint16_t, std::uint8_t>> &quests)
	{
		std::vector<rMarkRec> records;
		for (const auto &[name, id, flag, pos] : quests) {
			rMarkRec start = test::QuestMark(name, id, 0);
			start.StoryPos = pos;
			records.push_back(start);
			records.push_back(test::QuestMark(name, static_cast<std::uint16_t>(id + 1), flag));
		}
		Marks(records);
	}
	// Made anew for each question from the fixture's marks and player.
	QuestRules Rules() const { return QuestRules(marks, *player); }
};

TEST_F(QuestRulesTest, CellStatesByDonePrerequisitesAndLevel)
{
	// Only A gets its flag. Cells name quests by the start id, here 100, although the flag that
	// decides sits on record 101.
	Quests({ { "A", 100, 1, 0 }, { "B", 110, 2, 0 }, { "C", 120, 3, 0 } });
	player->SetMarkFlag(1, 1);
	struct Case {
		rMissionCellRec cell;
		std::int32_t level;
		QuestState state;
	} cases[] = {
		{ Cell(100, 1, 1, 1), 1, QuestState::Finished },
		{ Cell(110, 1, 1, 1, { 100, 0, 0, 0 }), 1, QuestState::Available },
		{ Cell(110, 1, 1, 1, { 0, 0, 0, 120 }), 1, QuestState::Locked },
		{ Cell(110, 1, 1, 1, {}, 0, 30), 29, QuestState::Locked },
		{ Cell(110, 1, 1, 1, {}, 0, 30), 30, QuestState::Available },
		{ Cell(100, 1, 1, 1, {}, 0, 30), 1, QuestState::Finished }, // done whatever its level
	};
	// The level bound is inclusive: a cell for level 30 is locked at 29 and available at 30. A
	// prerequisite counts in whichever of the four places it stands, here the first and the last.
	for (const Case &c : cases) {
		player->Level = static_cast<std::uint8_t>(c.level);
		EXPECT_EQ(Rules().CellState(c.cell), c.state) << c.cell.QuestId << " level " << c.level;
	}
}

TEST_F(QuestRulesTest, AFlagNumberPastTheSetReadsAsNotDone)
{
	// 4000 is the last flag number the set holds, so 4001 can never read as done. Far is also the
	// only story quest, which is why the story below stays incomplete.
	Quests({ { "Far", 100, 4001, 1 }, { "Near", 110, 4000, 0 } });
	player->SetMarkFlag(4000, 1);
	EXPECT_FALSE(Rules().IsDone(100));
	EXPECT_TRUE(Rules().IsDone(110));
	StoryLine story;
	story.Build(marks);
	EXPECT_FALSE(story.IsStoryComplete(Rules()));
}

TEST_F(QuestRulesTest, TheStoryOrderAndItsGate)
{
	StoryLine empty;
	Quests({});
	empty.Build(marks);
	// With no story quests there is nothing left to finish, so the story counts as complete and no
	// quest is next.
	EXPECT_TRUE(empty.IsStoryComplete(Rules()));
	EXPECT_EQ(empty.NextStoryQuest(Rules(), marks), 0);

	// Gate has position 0 and is not counted among the three story quests, yet its flag 3 decides
	// whether the third row opens.
	Quests({ { "One", 100, 1, 1 }, { "Two", 21280, 2, 2 }, { "Gate", 21282, 3, 0 }, { "Three", 300, 4, 3 } });
	StoryLine story;
	story.Build(marks);
	EXPECT_EQ(story.StoryCount, 3);
	EXPECT_EQ(story.NextStoryQuest(Rules(), marks), 0); // the first is never the answer
	EXPECT_EQ(story.RowState(Rules(), marks, 1), QuestState::Available);
	EXPECT_EQ(story.RowState(Rules(), marks, 2), QuestState::Locked);
	player->SetMarkFlag(1, 1);
	// The answer is the id of the completion record, 21280 + 1, not that of the start record.
	EXPECT_EQ(story.NextStoryQuest(Rules(), marks), 21281);
	player->SetMarkFlag(2, 1);
	// The quest after 21281 waits for the flags of 21281 and 21283 themselves.
	EXPECT_EQ(story.RowState(Rules(), marks, 3), QuestState::Locked);
	EXPECT_EQ(story.NextStoryQuest(Rules(), marks), 301); // the gate is not applied here
	player->SetMarkFlag(3, 1);
	EXPECT_EQ(story.RowState(Rules(), marks, 3), QuestState::Available);
	EXPECT_FALSE(story.IsStoryComplete(Rules()));
	player->SetMarkFlag(4, 1);
	EXPECT_TRUE(story.IsStoryComplete(Rules()));
}

TEST_F(QuestRulesTest, GapsAndPositionsOutsideTheList)
{
	Quests({ { "One", 100, 1, 1 }, { "Three", 300, 3, 3 }, { "Far", 400, 4, 101 } });
	StoryLine story;
	story.Build(marks);
	EXPECT_EQ(story.StoryCount, 2); // the 101st position is left out
	// Positions is the highest filled place, while StoryCount is the number of filled places. A
	// walk that ended at StoryCount would miss the quest at place 3.
	EXPECT_EQ(story.Positions(), 3u);
	EXPECT_EQ(story.PreviousFilled(3), 1u);
	player->SetMarkFlag(1, 1);
	EXPECT_EQ(story.RowState(Rules(), marks, 3), QuestState::Available); // follows the first over the gap
	EXPECT_EQ(story.NextStoryQuest(Rules(), marks), 301);
	player->SetMarkFlag(3, 1);
	// The flag of Far is never set, so a quest left out of the list does not hold the story back.
	EXPECT_TRUE(story.IsStoryComplete(Rules()));
}

} // namespace
} // namespace orvel
