// The battle entry table `TFightEnterInfo` (data tables subsystem): 615-byte records of
// "Data\Enter.dat", each the marked cells of one battle entry, found by a 32-bit entry
// number.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct TEnterCell {
	std::uint8_t X = 0;
	std::uint8_t Y = 0;
	std::uint8_t Type = 0; // type or direction; 2 and 3 mark the two sides' cells

	bool operator==(const TEnterCell &) const = default;
};

struct rFightEnterInfo {
	static constexpr int MaxCells = 200;

	std::int32_t Key = 0; // 0, the entry number
	std::uint16_t SceneNo = 0; // 7, the battle-field chip's scene number
	std::uint8_t CellCount = 0; // 11, at most 200 (cut to 200 when read)
	std::array<TEnterCell, MaxCells> Cells {}; // 15 + 3 (i - 1): x, y, type

	bool operator==(const rFightEnterInfo &) const = default;
};

namespace data {
template <> struct RecordLayout<rFightEnterInfo> {
	static constexpr std::size_t Size = 15 + 3 * rFightEnterInfo::MaxCells;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.I32(0, r.Key);
		v.U16(7, r.SceneNo);
		v.U8(11, r.CellCount);
		for (std::size_t i = 0; i < r.Cells.size(); ++i) {
			v.U8(15 + 3 * i, r.Cells[i].X);
			v.U8(16 + 3 * i, r.Cells[i].Y);
			v.U8(17 + 3 * i, r.Cells[i].Type);
		}
	}
};
} // namespace data

class TFightEnterInfo {
public:
	static constexpr data::TableFileSpec Spec { "Battle entry", "Data\\Enter.dat",
		data::RecordLayout<rFightEnterInfo>::Size, 2600 };

	bool LoadEnterFile();

	std::uint16_t RecordCount() const { return table_.Count(); }
	const rFightEnterInfo &RecordAt(int index) const { return table_.At(index); }
	// Index 1..2600 of the entry with that number; 0 when none.
	std::uint16_t FindEntry(std::int32_t key) const;

private:
	data::FixedTable<rFightEnterInfo> table_;
	std::vector<std::pair<std::int32_t, std::uint16_t>> byKey_; // sorted by key, then index
};

} // namespace orvel
