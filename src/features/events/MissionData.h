// The quest list's data (events, quests and story scenes): the three tab-separated cell
// files that place quests on the pages of a 3 by 9 grid, the connector strokes of
// "data\MissionLine.dat", and the quest states that the list and its neighbours compute
// from the mark table and the local player's mark flags.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvel {

class TFMark;
class TPlayer;

// One quest placed on the grid by one line of a cell file.
struct rMissionCellRec {
	std::uint16_t QuestId = 0; // the start mark's id, 0 an empty entry
	std::uint8_t Page = 0;
	std::uint8_t Column = 0; // 1..3
	std::uint8_t Row = 0; // 1..9
	std::array<std::uint16_t, 4> Prereq {};
	std::uint16_t TravelPoint = 0;
	std::uint8_t Level = 0;
	std::uint8_t Group = 0; // the party icon, first file only

	bool operator==(const rMissionCellRec &) const = default;
};

// A cell table: entries 1..capacity (entry 0 empty) and the file's line count less the
// header, which may exceed what was read.
struct MissionCellTable {
	explicit MissionCellTable(std::size_t capacity = 0)
	    : Entries(capacity + 1)
	{
	}
	std::vector<rMissionCellRec> Entries;
	std::uint16_t Count = 0;
	std::size_t Capacity() const { return Entries.size() - 1; }
	// Entries 1 .. the smaller of the count and the capacity.
	std::size_t Visited() const { return std::min<std::size_t>(Count, Capacity()); }
};

// One connector stroke (15 bytes).
struct rMissionLineRec {
	static constexpr std::size_t Size = 15;
	std::uint32_t Piece = 0; // "Icon_Arrow_" + 1..14, 0 an empty record
	std::uint8_t Repeat = 0;
	std::int32_t X = 0, Y = 0;
	std::uint8_t Page = 0;
	std::uint8_t Tab = 0; // 1 Story, 2 Mission, 3 MiniMission

	bool operator==(const rMissionLineRec &) const = default;
};

inline constexpr std::size_t kMissionCells1 = 100, kMissionCells2 = 200, kMissionCells3 = 500;
inline constexpr std::size_t kMissionLineSlots = 4000;

// Parses a cell file's text. Loading stops at the first line that cannot be parsed (its
// entry keeps the columns converted before the fault); a cell outside the 3 by 9 grid is
// left out and the loading goes on. `groupColumn`: the first file's party icon after the
// tenth TAB.
MissionCellTable ParseMissionCells(std::string_view text, std::size_t capacity, bool groupColumn);
// Reads a cell file of the game folder; a missing file gives an empty table.
MissionCellTable LoadMissionCells(std::string_view file, std::size_t capacity, bool groupColumn);

// The strokes by record number (slots 1..4,000, empty records left empty) and the number
// of whole records in the file.
struct MissionLineTable {
	std::vector<rMissionLineRec> Slots = std::vector<rMissionLineRec>(kMissionLineSlots + 1);
	std::uint32_t Count = 0;
};
MissionLineTable ParseMissionLines(std::string_view bytes);
MissionLineTable LoadMissionLines(std::string_view file);

enum class QuestState : std::uint8_t { Finished, Available, Locked };

// The quest rules over a mark table and the local player's flags; every answer reads the
// flags afresh.
class QuestRules {
public:
	QuestRules(const TFMark &marks, const TPlayer &player)
	    : marks_(marks)
	    , player_(player)
	{
	}
	// The flag of the record at this index (record 0's for an absent one).
	bool FlagSetAt(std::uint16_t index) const;
	// The quest whose start record has this index: the flag of record index + 1.
	bool IsDoneAt(std::uint16_t index) const;
	// A quest named by its start mark's id (absent ids read record 0).
	bool IsDone(std::uint16_t questId) const;
	QuestState CellState(const rMissionCellRec &cell) const;
	// A cell's prerequisite or level still holds it back.
	bool CellLocked(const rMissionCellRec &cell) const;
	std::int32_t TotalLevel() const;

private:
	const TFMark &marks_;
	const TPlayer &player_;
};

// The main story: StoryList[1..100] holds the start record index of each story position,
// 0 where none; StoryCount the records taken (a later record of a position replaces the
// earlier one, both counted). A position above 100 is left out and logged. Gaps are
// skipped: each story quest follows the nearest filled position before it.
class StoryLine {
public:
	static constexpr std::size_t kPositions = 100;
	void Build(const TFMark &marks);
	std::array<std::uint16_t, kPositions + 1> StoryList {};
	std::uint16_t StoryCount = 0;
	std::size_t LastFilled = 0;

	// The filled position nearest before p (0 none).
	std::size_t PreviousFilled(std::size_t p) const;
	QuestState RowState(const QuestRules &rules, const TFMark &marks, std::size_t p) const;
	bool IsStoryComplete(const QuestRules &rules) const;
	// The next story quest's completion id (its start id + 1), 0 none.
	std::uint16_t NextStoryQuest(const QuestRules &rules, const TFMark &marks) const;
	// The positions visited: 1..StoryCount, or up to the last filled one when a gap moved
	// it further.
	std::size_t Positions() const { return std::min<std::size_t>(std::max<std::size_t>(StoryCount, LastFilled), kPositions); }
};

} // namespace orvel
