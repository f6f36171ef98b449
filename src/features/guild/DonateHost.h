// What the army donation and weapon bank windows need of the rest of the client (guilds
// subsystem): the bag's items with their table bytes, the player's gold and the refusals'
// states. The shell implements it once.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

struct DonateBagItem {
	std::uint16_t ItemId = 0;
	std::int32_t Count = 0;
	std::int32_t Pic = -1;
	std::string Name;
	std::uint8_t AttrA = 0, ForgeLevel = 0, PlusLevel = 0;
	std::uint8_t Material = 0; // the item record's byte 44
	std::uint8_t Class = 0; // the item record's byte 15
	bool Reserved = false; // offered in the player's stall
};

// Why a donation cannot be made now.
struct DonateStates {
	bool EventTalk = false, InBattle = false, ItemStallOpen = false, OnBlockedMap = false, TradeShown = false,
	     PartnerTradeShown = false;
};

class DonateHost {
public:
	virtual ~DonateHost() = default;
	virtual DonateBagItem BagItem(int Slot) const = 0; // slots 1..50
	virtual std::int32_t PlayerGold() const = 0;
	virtual DonateStates States() const = 0;
};

// The one host; asked for before one is installed, it fails loudly.
DonateHost *DonateWindowHost();
void SetDonateWindowHost(DonateHost *Host);

} // namespace orvel
