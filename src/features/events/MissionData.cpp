// The quest list's cell files and strokes, and the quest rules over the mark flags.
#include "features/events/MissionData.h"

#include <limits>
#include <optional>
#include <string>

#include "actors/Kestu_Player.h"
#include "base/Log.h"
#include "data/TFMark.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// Turns the tab-separated cell text and the packed stroke records into tables counted from 1, and
// decides from the player's mark flags and level how each quest stands. The loaders hand the
// file's content to the parsers and give an empty table when it cannot be read. QuestRules answers
// whether a quest is finished, locked or available. StoryLine, filled by Build, holds record
// indexes by story position and uses those rules to judge each story quest by the filled position
// before it.
constexpr std::uint8_t kTotalLevelAttr = 40; // the character's total level
constexpr std::uint16_t kGatedQuest = 21281, kGateQuest = 21283;

// Plain decimal digits with an optional sign, fitting 0..max.
std::optional<std::uint32_t> MissionNumber(std::string_view text, std::uint32_t max)
{
	bool negative = false;
	if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
		negative = text[0] == '-';
		text.remove_prefix(1);
	}
	// Catches an empty text as well as a sign standing alone.
	if (text.empty()) return std::nullopt;
	// Leading zeros do not count against the digit limit.
	while (text.size() > 1 && text[0] == '0')
		text.remove_prefix(1);
	// Nine digits reach at most 999999999, so the sum below cannot overflow 32 bits.
	if (text.size() > 9) return std::nullopt;
	std::uint32_t v = 0;
	for (const char c : text) {
		if (c < '0' || c > '9') return std::nullopt;
		v = v * 10 + static_cast<std::uint32_t>(c - '0');
	}
	// "-0" is accepted as zero, while "-5" is refused.
	if (negative && v != 0) return std::nullopt;
	if (v > max) return std::nullopt;
	return v;
}

std::string_view CellBeforeBlank(std::string_view column) { return column.substr(0, column.find(' ')); }

// The lines are views into the given text, which must outlive them. Blank lines inside the text
// are kept, so line numbers hold, but a final line break adds no extra line.
std::vector<std::string_view> CellTextLines(std::string_view text)
{
	std::vector<std::string_view> lines;
	while (!text.empty()) {
		const std::size_t end = text.find('\n');
		std::string_view line = text.substr(0, end);
		if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
		lines.push_back(line);
		if (end == std::string_view::npos) break;
		text.remove_prefix(end + 1);
	}
	return lines;
}

// Parses one line into the entry; false at the first column that fails.
bool ParseCellLine(std::string_view line, rMissionCellRec &e, bool groupColumn)
{
	constexpr std::uint32_t u8max = std::numeric_limits<std::uint8_t>::max();
	constexpr std::uint32_t u16max = std::numeric_limits<std::uint16_t>::max();
	for (int column = 1; column <= 10; ++column) {
		// Each of the ten columns must end in a tab, the tenth included; what remains after it is
		// the group column.
		const std::size_t tab = line.find('\t');
		if (tab == std::string_view::npos) return false;
		const std::string_view text = line.substr(0, tab);
		line.remove_prefix(tab + 1);
		std::optional<std::uint32_t> v;
		switch (column) {
		case 1: v = MissionNumber(text.substr(0, 5), u16max); break;
		case 2:
		case 10: v = MissionNumber(CellBeforeBlank(text), u8max); break;
		case 3: v = MissionNumber(text.substr(0, 1), u8max); break;
		case 4: v = MissionNumber(text, u8max); break;
		// Columns 5 to 9 read as 0 when they begin with '0', whatever follows. An empty one fails.
		default: v = !text.empty() && text[0] == '0' ? std::optional<std::uint32_t>(0) : MissionNumber(text.substr(0, 5), u16max); break;
		}
		// The columns read before the failure have already been written to the entry and stay
		// there.
		if (!v) return false;
		switch (column) {
		case 1: e.QuestId = static_cast<std::uint16_t>(*v); break;
		case 2: e.Page = static_cast<std::uint8_t>(*v); break;
		case 3: e.Column = static_cast<std::uint8_t>(*v); break;
		case 4: e.Row = static_cast<std::uint8_t>(*v); break;
		case 9: e.TravelPoint = static_cast<std::uint16_t>(*v); break;
		case 10: e.Level = static_cast<std::uint8_t>(*v); break;
		default: e.Prereq[static_cast<std::size_t>(column - 5)] = static_cast<std::uint16_t>(*v); break;
		}
	}
	// Only a leading '0' gives group 0; a missing value gives 1.
	if (groupColumn) e.Group = !line.empty() && line[0] == '0' ? 0 : 1;
	return true;
}

} // namespace

MissionCellTable ParseMissionCells(std::string_view text, std::size_t capacity, bool groupColumn)
{
	MissionCellTable table(capacity);
	const std::vector<std::string_view> lines = CellTextLines(text);
	if (lines.empty()) return table;
	// The first line is a heading and is not counted. Count follows the text, so it can exceed the
	// capacity and the number of entries filled.
	table.Count = static_cast<std::uint16_t>(std::min<std::size_t>(lines.size() - 1, 0xFFFF));
	for (std::size_t n = 1; n < lines.size(); ++n) {
		if (n > capacity) break;
		rMissionCellRec &e = table.Entries[n];
		// The result is tested only after the grid check, so a half-read entry outside the grid is
		// cleared too before the loop stops at the bad line.
		const bool parsed = ParseCellLine(lines[n], e, groupColumn);
		// The window has buttons for 3 columns and 9 rows only.
		if (e.QuestId != 0 && (e.Column < 1 || e.Column > 3 || e.Row < 1 || e.Row > 9)) {
			base::LogWarn("quest cell of quest " + std::to_string(e.QuestId) + " outside the grid, left out");
			e = {};
		}
		if (!parsed) break;
	}
	return table;
}

MissionCellTable LoadMissionCells(std::string_view file, std::size_t capacity, bool groupColumn)
{
	const std::optional<std::string> text = platform::TryReadGameFile(file);
	return text ? ParseMissionCells(*text, capacity, groupColumn) : MissionCellTable(capacity);
}

MissionLineTable ParseMissionLines(std::string_view bytes)
{
	MissionLineTable table;
	// The division drops an incomplete record at the end. Count can be larger than the number of
	// slots, so the loop uses its own limit.
	table.Count = static_cast<std::uint32_t>(bytes.size() / rMissionLineRec::Size);
	const auto u8 = [&bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
	const auto u32 = [&u8](std::size_t at) {
		// Builds the value from its lowest byte up, which works at any offset and on any byte
		// order.
		return static_cast<std::uint32_t>(u8(at)) | static_cast<std::uint32_t>(u8(at + 1)) << 8
		    | static_cast<std::uint32_t>(u8(at + 2)) << 16 | static_cast<std::uint32_t>(u8(at + 3)) << 24;
	};
	const std::size_t taken = std::min<std::size_t>(table.Count, kMissionLineSlots);
	for (std::size_t n = 1; n <= taken; ++n) {
		const std::size_t at = (n - 1) * rMissionLineRec::Size;
		rMissionLineRec r;
		// The fields are packed without padding, so the coordinates start at the odd offsets 5 and
		// 9 and cannot be read through a plain struct.
		r.Piece = u32(at);
		r.Repeat = u8(at + 4);
		r.X = static_cast<std::int32_t>(u32(at + 5));
		r.Y = static_cast<std::int32_t>(u32(at + 9));
		r.Page = u8(at + 13);
		r.Tab = u8(at + 14);
		// A record with piece 0 leaves its slot at the default, and later records keep their own
		// numbers.
		if (r.Piece != 0) table.Slots[n] = r;
	}
	return table;
}

MissionLineTable LoadMissionLines(std::string_view file)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(file);
	return bytes ? ParseMissionLines(*bytes) : MissionLineTable {};
}

bool QuestRules::FlagSetAt(std::uint16_t index) const
{
	if (index > marks_.RecordCount()) return false;
	// A mark file's flag number past the player's set reads as clear rather than failing the draw.
	const std::uint16_t flag = marks_.RecordAt(index).FlagNo;
	if (flag > TPlayer::MarkFlagBytes * 8) return false;
	return player_.GetMarkFlag(flag) == 1;
}

// The flag that marks a quest as done belongs to the record after its own: for index 5 the flag
// number of record 6 is read.
bool QuestRules::IsDoneAt(std::uint16_t index) const { return FlagSetAt(static_cast<std::uint16_t>(index + 1)); }

bool QuestRules::IsDone(std::uint16_t questId) const { return IsDoneAt(marks_.IndexOfId(questId)); }

std::int32_t QuestRules::TotalLevel() const { return player_.GetAttr(kTotalLevelAttr); }

bool QuestRules::CellLocked(const rMissionCellRec &cell) const
{
	for (const std::uint16_t pre : cell.Prereq)
		if (pre != 0 && !IsDone(pre)) return true;
	// Level 0 asks for nothing. Reaching the level is enough: a cell of level 30 opens at total
	// level 30.
	return cell.Level != 0 && TotalLevel() < cell.Level;
}

QuestState QuestRules::CellState(const rMissionCellRec &cell) const
{
	// Tested before the locks, so a finished quest stays finished even if a prerequisite or the
	// level is not met.
	if (IsDone(cell.QuestId)) return QuestState::Finished;
	return CellLocked(cell) ? QuestState::Locked : QuestState::Available;
}

void StoryLine::Build(const TFMark &marks)
{
	StoryList.fill(0);
	StoryCount = 0;
	LastFilled = 0;
	// Records come in pairs, progress mark then header, so the step of 2 visits the progress marks
	// at the odd indexes.
	for (int i = 1; i <= marks.RecordCount(); i += 2) {
		const rMarkRec &r = marks.RecordAt(i);
		if (r.Hidden != 0 || r.StoryPos == 0) continue;
		// Guards the array index below.
		if (r.StoryPos > kPositions) {
			base::LogWarn("story position " + std::to_string(r.StoryPos) + " of mark " + std::to_string(r.Id) + " left out");
			continue;
		}
		StoryList[r.StoryPos] = static_cast<std::uint16_t>(i);
		++StoryCount;
		LastFilled = std::max<std::size_t>(LastFilled, r.StoryPos);
	}
}

// Position p itself is not looked at. With only 2 and 5 filled, 5 gives 2, and 2 gives 0 for none.
std::size_t StoryLine::PreviousFilled(std::size_t p) const
{
	while (p > 1)
		if (StoryList[--p] != 0) return p;
	return 0;
}

QuestState StoryLine::RowState(const QuestRules &rules, const TFMark &marks, std::size_t p) const
{
	const std::uint16_t i = StoryList[p];
	if (rules.IsDoneAt(i)) return QuestState::Finished;
	const std::size_t before = PreviousFilled(p);
	if (before == 0) return QuestState::Available; // the first story quest is never locked
	const std::uint16_t prev = StoryList[before];
	if (!rules.IsDoneAt(prev)) return QuestState::Locked;
	// prev + 1 is the header of the story quest before this one. When its id is kGatedQuest,
	// finishing that quest is not enough: the flags of both the gate and the gated mark must be
	// set.
	if (prev + 1 <= marks.RecordCount() && marks.RecordAt(prev + 1).Id == kGatedQuest) {
		const bool open = rules.FlagSetAt(marks.IndexOfId(kGateQuest)) && rules.FlagSetAt(marks.IndexOfId(kGatedQuest));
		return open ? QuestState::Available : QuestState::Locked;
	}
	return QuestState::Available;
}

// Empty positions are skipped, so a story line without quests counts as complete.
bool StoryLine::IsStoryComplete(const QuestRules &rules) const
{
	for (std::size_t p = 1; p <= Positions(); ++p)
		if (StoryList[p] != 0 && !rules.IsDoneAt(StoryList[p])) return false;
	return true;
}

std::uint16_t StoryLine::NextStoryQuest(const QuestRules &rules, const TFMark &marks) const
{
	// Starts at 2 because position 1 has nothing before it, so the first story quest is not
	// reported here.
	for (std::size_t p = 2; p <= Positions(); ++p) {
		const std::size_t before = PreviousFilled(p);
		if (StoryList[p] == 0 || before == 0) continue;
		// Returns the header's id, one above the progress mark's: mark 100 gives 101. The 0 after
		// the loop means no quest qualifies.
		if (!rules.IsDoneAt(StoryList[p]) && rules.IsDoneAt(StoryList[before]))
			return static_cast<std::uint16_t>(marks.RecordAt(StoryList[p]).Id + 1);
	}
	return 0;
}

} // namespace orvel
