// The items the server lays on battle cells (battle engine): fifteen entries that lie on the
// field, are drawn on their cells, are marked when the server reports a pick-up and go when
// the picking fighter's walk ends.
#pragma once

#include <array>
#include <cstdint>

namespace orvel::net {
class BodyReader;
}

namespace orvel {

class TFightField;

class TbattleFieldItemManager {
public:
	struct Entry {
		std::uint16_t ItemId = 0; // 0: free
		std::uint8_t Spare = 0;
		std::uint8_t Shown = 1;
		std::uint16_t ScreenX = 0, ScreenY = 0;
		std::uint8_t CellX = 0, CellY = 0;
		std::int32_t Picture = 0;
		std::uint8_t Picked = 0;
		bool operator==(const Entry &) const = default;
	};
	static constexpr std::int32_t EntryCount = 16; // 1..15 used

	explicit TbattleFieldItemManager(TFightField &Field)
	    : field_(Field)
	{
	}

	// The entry filled (1..15), 0 when the list is full or the item unknown.
	std::int32_t AddItem(std::uint16_t ItemId, std::uint8_t CellX, std::uint8_t CellY);
	void RevItemList(net::BodyReader &Body);
	void RevItemPicked(net::BodyReader &Body);
	// The first entry lying at the cell, or on any cell of the structure that covers its
	// own cell; -1 when none.
	std::int32_t FindEntryAt(std::int32_t X, std::int32_t Y);
	void DrawEntry(std::int32_t X, std::int32_t Y, std::int32_t Index);
	// Every lying entry drawn at its cell, from the field's drawing pass.
	void DrawEntries();
	// The picked entries leave the field.
	void ResetEntries();

	const Entry &At(std::int32_t Index) const { return entries_.at(static_cast<std::size_t>(Index)); }

private:
	TFightField &field_;
	std::array<Entry, EntryCount> entries_ {};
};

} // namespace orvel
