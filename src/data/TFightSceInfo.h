// The battle chip table `TFightSceInfo` (data tables subsystem): "Data\Chip.dat" holds a
// 16-bit chip count, then each chip: a 17-byte head, its cells (13 bytes each), a 16-bit
// ground-object count and the ground objects (8 bytes each). Chips are found by scene
// number.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct TChipCell {
	std::uint8_t X = 0; // 0
	std::uint8_t Y = 0; // 1
	std::uint8_t Terrain = 0; // 2, cell kind
	std::uint8_t MoveCost = 0; // 3
	std::int32_t LinkX = 0; // 4
	std::int32_t LinkY = 0; // 8
	std::int8_t Height = 0; // 12, height level

	bool operator==(const TChipCell &) const = default;
};

struct TGroundObject {
	std::int32_t Id = 0; // 0
	std::uint16_t X = 0; // 4
	std::uint16_t Y = 0; // 6

	bool operator==(const TGroundObject &) const = default;
};

struct rFightSceInfo {
	std::uint16_t SceneNo = 0; // 0, the search key
	std::uint8_t GroundMode = 0; // 2: 1 scene map, 2 and 3 picture layers
	std::uint16_t Pic1 = 0; // 3
	std::uint16_t Pic2 = 0; // 5
	std::uint16_t CellCount = 0; // 7
	std::int32_t Ground1 = 0; // 9
	std::int32_t Ground2 = 0; // 13
	std::vector<TChipCell> Cells; // after the head, CellCount of them
	std::vector<TGroundObject> Objects; // after the cells and their 16-bit count

	bool operator==(const rFightSceInfo &) const = default;
};

namespace data {
template <> struct RecordLayout<TChipCell> {
	static constexpr std::size_t Size = 13;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U8(0, r.X);
		v.U8(1, r.Y);
		v.U8(2, r.Terrain);
		v.U8(3, r.MoveCost);
		v.I32(4, r.LinkX);
		v.I32(8, r.LinkY);
		v.I8(12, r.Height);
	}
};

template <> struct RecordLayout<TGroundObject> {
	static constexpr std::size_t Size = 8;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.I32(0, r.Id);
		v.U16(4, r.X);
		v.U16(6, r.Y);
	}
};

// The head only; cells and objects follow it in the file.
template <> struct RecordLayout<rFightSceInfo> {
	static constexpr std::size_t Size = 17;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.SceneNo);
		v.U8(2, r.GroundMode);
		v.U16(3, r.Pic1);
		v.U16(5, r.Pic2);
		v.U16(7, r.CellCount);
		v.I32(9, r.Ground1);
		v.I32(13, r.Ground2);
	}
};
} // namespace data

class TFightSceInfo {
public:
	static constexpr std::string_view FileName = "Data\\Chip.dat";
	static constexpr int Capacity = 700;

	bool LoadChipFile();

	std::uint16_t RecordCount() const { return static_cast<std::uint16_t>(chips_.size() - 1); }
	// The chip at an index; a blank chip outside 1..RecordCount.
	const rFightSceInfo &ChipAt(int index) const;
	// Index 1..700 of the chip of a scene number; 0 when none.
	std::uint16_t FindChip(std::uint16_t sceneNo) const { return index_.Find(sceneNo); }

private:
	std::vector<rFightSceInfo> chips_ = std::vector<rFightSceInfo>(1);
	data::IdIndex index_;
};

} // namespace orvel
