// The placed-furniture record of a house (housing and furniture): the 57-byte block the
// server sends for a piece, kept as its bytes so unknown fields travel back unchanged, and
// the three-number house cell the furniture manager works in.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvel {

// A house cell: column, row and layer (height level 1..5).
struct rCell3Rec {
	std::int32_t x = 0, y = 0, layer = 0;
	bool operator==(const rCell3Rec &) const = default;
};

constexpr rCell3Rec MakeCell3(std::int32_t x, std::int32_t y, std::int32_t layer) { return { x, y, layer }; }

// rPlacedFurnitureRec: kept as its bytes so unknown fields travel back unchanged.
struct rPlacedFurnitureRec {
	static constexpr std::size_t kSize = 57;
	std::array<std::uint8_t, kSize> Bytes {};

	// A block read from a body that ends early takes the bytes there, zeros after.
	static rPlacedFurnitureRec From(std::string_view bytes)
	{
		rPlacedFurnitureRec r;
		std::copy_n(bytes.begin(), std::min(bytes.size(), kSize), r.Bytes.begin());
		return r;
	}

	std::uint16_t ItemId() const { return U16(0); }
	void SetItemId(std::uint16_t v) { SetU16(0, v); }
	std::int32_t X() const { return I32(2); }
	std::int32_t Y() const { return I32(6); }
	std::int32_t Layer() const { return I32(10); }
	void SetCell(std::int32_t x, std::int32_t y, std::int32_t layer)
	{
		SetI32(2, x);
		SetI32(6, y);
		SetI32(10, layer);
	}
	std::uint8_t Facing() const { return Bytes[14]; }
	void SetFacing(std::uint8_t v) { Bytes[14] = v; }
	std::uint16_t Container() const { return U16(15); }
	void SetContainer(std::uint16_t v) { SetU16(15, v); }
	// Child entries 1..10.
	std::uint16_t Child(int n) const { return U16(19 + 2 * static_cast<std::size_t>(n - 1)); }
	void SetChild(int n, std::uint16_t v) { SetU16(19 + 2 * static_cast<std::size_t>(n - 1), v); }
	// The house floor the piece stands on (0, 1, 5 or 6).
	std::uint8_t Floor() const { return Bytes[47]; }
	void SetFloor(std::uint8_t v) { Bytes[47] = v; }
	std::uint8_t Stored() const { return Bytes[48]; }
	void SetStored(std::uint8_t v) { Bytes[48] = v; }
	std::uint8_t MachineStage() const { return Bytes[49]; }
	void SetMachineStage(std::uint8_t v) { Bytes[49] = v; }
	std::uint8_t SwitchState() const { return Bytes[50]; }
	void SetSwitchState(std::uint8_t v) { Bytes[50] = v; }
	// On the grid: in no container and not in the house inventory.
	bool OnGrid() const { return Container() == 0 && Stored() == 0; }

private:
	std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Bytes[at] | Bytes[at + 1] << 8); }
	std::int32_t I32(std::size_t at) const
	{
		return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bytes[at]) | Bytes[at + 1] << 8
		    | Bytes[at + 2] << 16 | static_cast<std::uint32_t>(Bytes[at + 3]) << 24);
	}
	void SetU16(std::size_t at, std::uint16_t v)
	{
		Bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
		Bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
	}
	void SetI32(std::size_t at, std::int32_t v)
	{
		const auto u = static_cast<std::uint32_t>(v);
		for (std::size_t i = 0; i < 4; ++i)
			Bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i) & 0xFF);
	}
};

} // namespace orvel
