// The skill-menu table `TFSkillMenu` (data tables subsystem): 53-byte records of
// "Data\SkMenu.Dat" placing skills in the skill trees, and the entry list built from them.
#pragma once

#include <array>
#include <cstdint>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rSkillMenuRec {
	std::uint16_t SkillId = 0; // 0
	std::uint8_t Row = 0; // 2, page 1
	std::uint8_t Column = 0; // 3, page 1
	std::uint8_t Sheet = 0; // 4, page 1
	std::uint8_t Element = 0; // 5
	std::uint16_t PartnerNpcId = 0; // 6, 0 for the player's own skills
	std::uint16_t Requirement1 = 0; // 8
	std::uint16_t Requirement2 = 0; // 10
	std::uint8_t GradeSource = 0; // 12, third requirement / row on pages 2..5
	std::uint8_t Column2 = 0; // 13, pages 2..5
	std::uint8_t Sheet2 = 0; // 14, pages 2..5
	std::uint8_t Page = 0; // 15, 2..5
	std::uint16_t RangeValue = 0; // 16
	std::uint8_t Skip = 0; // 18, not 0: no entry is built
	std::uint16_t QuestNo = 0; // 23, quest of a skill taught by an NPC

	bool operator==(const rSkillMenuRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rSkillMenuRec> {
	static constexpr std::size_t Size = 53;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.SkillId);
		v.U8(2, r.Row);
		v.U8(3, r.Column);
		v.U8(4, r.Sheet);
		v.U8(5, r.Element);
		v.U16(6, r.PartnerNpcId);
		v.U16(8, r.Requirement1);
		v.U16(10, r.Requirement2);
		v.U8(12, r.GradeSource);
		v.U8(13, r.Column2);
		v.U8(14, r.Sheet2);
		v.U8(15, r.Page);
		v.U16(16, r.RangeValue);
		v.U8(18, r.Skip);
		v.U16(23, r.QuestNo);
	}
};
} // namespace data

// One skill-menu entry: word 0 unused, words 1..13 copied from a record (1 skill id,
// 2..5 bytes 2..5, 6..8 words 6, 8 and 10, 9..12 bytes 12..15, 13 word 16).
struct TSkillMenuEntry {
	std::array<std::uint16_t, 14> Words {};

	bool operator==(const TSkillMenuEntry &) const = default;
};

constexpr int SkillMenuEntryMax = 400;
// Entries 1..SkillMenuEntryCount; entry 0 is not used.
extern std::array<TSkillMenuEntry, SkillMenuEntryMax + 1> SkillMenuEntries;
extern std::uint16_t SkillMenuEntryCount;

class TFSkillMenu {
public:
	static constexpr data::TableFileSpec Spec { "Skill menu", "Data\\SkMenu.Dat", 53, SkillMenuEntryMax };

	// Reads the table and rebuilds the entries; also run when the server orders a reload.
	bool Reload();
	// Fills SkillMenuEntries from the records whose skip byte is 0, in file order.
	void BuildCareerLists() const;

	std::uint16_t RecordCount() const { return table_.Count(); }
	const rSkillMenuRec &RecordAt(int index) const { return table_.At(index); }
	// Word 23 of the first record (skip byte 0) of a skill; 0 when none.
	std::uint16_t ValueOfSkill(std::uint16_t skillId) const;

private:
	data::FixedTable<rSkillMenuRec> table_;
};

} // namespace orvel
