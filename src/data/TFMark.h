// The mark (quest) table `TFMark` (data tables subsystem): 553-byte records of
// "Data\Mark.Dat" indexed by mark id, the flag-number search and the photo-book list
// built while the table loads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rMarkRec {
	std::string Name; // 0, short string, at most 255 characters
	std::uint16_t Id = 0; // 256
	std::uint16_t FlagNo = 0; // 258, flag in the player's mark flag set (header: the version)
	std::string Text; // 261, short string, at most 254 characters
	std::uint8_t Level = 0; // 516
	std::uint8_t Hidden = 0; // 517
	std::uint8_t StoryPos = 0; // 518
	std::uint8_t BookPos = 0; // 519, photo-book position 1..200, 0 none
	std::uint8_t BattleNo = 0; // 520
	std::uint16_t MapNo = 0; // 523
	std::uint16_t X = 0; // 525
	std::uint16_t Y = 0; // 527

	bool operator==(const rMarkRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rMarkRec> {
	static constexpr std::size_t Size = 553;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.Str(0, 256, r.Name);
		v.U16(256, r.Id);
		v.U16(258, r.FlagNo);
		v.Str(261, 255, r.Text);
		v.U8(516, r.Level);
		v.U8(517, r.Hidden);
		v.U8(518, r.StoryPos);
		v.U8(519, r.BookPos);
		v.U8(520, r.BattleNo);
		v.U16(523, r.MapNo);
		v.U16(525, r.X);
		v.U16(527, r.Y);
	}
};
} // namespace data

class TFMark {
public:
	static constexpr data::TableFileSpec Spec { "Mark", "Data\\Mark.Dat", 553, 4500 };
	static constexpr int BookPositions = 200;

	bool ReadFile();

	std::uint16_t IndexOfId(std::uint16_t id) const { return table_.Find(id); }
	// The index of the last record.
	std::uint16_t RecordCount() const { return table_.Count(); }
	// From the flag-number word of the header record.
	std::uint16_t Version() const { return table_.Header().FlagNo; }
	const rMarkRec &RecordAt(int index) const { return table_.At(index); }
	const rMarkRec &GetMarkRecord(std::uint16_t id) const { return table_.ById(id); }
	std::string GetMarkName(std::uint16_t id) const { return GetMarkRecord(id).Name; }
	// The first record, from record 0 up, whose flag number is `flagNo`; 0 when none
	// (record 0's flag number is 0).
	std::uint16_t IndexOfFlagNumber(std::uint16_t flagNo) const;
	std::uint16_t IndexOfWord258(std::uint16_t flagNo) const { return IndexOfFlagNumber(flagNo); }

	// The mark id at a photo-book position 1..200, 0 when none; and how many there are.
	std::uint16_t BookMarkAt(int position) const;
	int BookMarkCount() const { return bookCount_; }

private:
	data::FixedTable<rMarkRec> table_;
	std::array<std::uint16_t, BookPositions + 1> book_ {};
	int bookCount_ = 0;
};

} // namespace orvel
