// The partner inn's records of the local player (party, partners and pets): eleven
// records of 132 bytes kept from the inn's kind-31 messages, of which the inn window and
// the mini panels read records 1..10, the busy flag of a request in flight and the copy
// the inn window takes before each request. The inn's messages fill it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// One stored partner, read at its fixed offsets; a record past the data reads as empty.
struct InnPartner {
	std::uint16_t npc = 0;
	std::string name;
	std::uint16_t hp = 0, sp = 0, hpAttr = 0, spAttr = 0;
	std::uint8_t level = 0, lives = 0, caged = 0;
	std::uint16_t look = 0;
};

class TINNManage {
public:
	static constexpr std::size_t RecordSize = 132;
	static constexpr std::size_t RecordCount = 11; // 0..10
	// Where a record keeps its worn items: entries 0..6 of two bytes, 1..6 used.
	static constexpr std::size_t WornOffset = 79;

	using Record = std::array<std::uint8_t, RecordSize>;
	std::array<Record, RecordCount> Records {};
	std::array<Record, RecordCount> Copy {};
	std::uint8_t Busy = 0;
	// The partner slot a new partner (15/1) is filling, and the hired partner the selection
	// box is moving: one byte, 0 none, cleared by 31/8 and 31/12.
	std::uint8_t ScratchSlot = 0;

	// Stores record r (0..10) from raw bytes, the rest cleared; nothing outside 0..10.
	void SetRecord(std::size_t r, std::string_view bytes);
	// The fields of record r; an empty partner outside 0..10.
	InnPartner Partner(std::size_t r) const;
	// The item id of worn entry 1..6 of record r; 0 outside or for an empty record.
	std::uint16_t WornItem(std::size_t r, std::size_t entry) const;
	// Nothing outside record 0..10 or entry 1..6.
	void SetWornItem(std::size_t r, std::size_t entry, std::uint16_t itemId);
	void TakeCopy() { Copy = Records; }

	// The inn's messages moving partners between the records and the partner slots; a slot
	// above 10 raises std::out_of_range, which ends the message.
	void StorePartner(std::uint8_t InnSlot, std::uint8_t PartnerSlot); // 31/3
	void ClearRecord(std::uint8_t InnSlot); // 31/4
	void TakePartner(std::uint8_t InnSlot, std::uint8_t PartnerSlot); // 31/5
	void RevInitINNFNpc(std::string_view Body); // 31/6
	void RestorePartner(std::uint8_t Record, std::uint8_t PartnerSlot); // 31/11
	void SwapPartner(std::uint8_t PartnerSlot, std::uint8_t InnSlot); // 31/15
	void ClearPlayerRecords() { Records = {}; }
};

// Reads the inn record's fields from its first bytes (the bed's partner block shares the
// first 36 bytes of this layout).
InnPartner ReadInnPartner(std::string_view bytes);

extern TINNManage *INNManage;

} // namespace orvel
