// An event's result that offers a map NPC to the local player as a partner. The event
// interpreter calls it; the question shows in the NPC partner window of the party
// subsystem, reached through a narrow interface so the actors need not include the party.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class TPlayer;
class MapNpcTable;

// The fields of an event result record the offer reads.
struct EventNpcOffer {
	bool Enabled = false;
	std::uint8_t Kind = 0; // 3: a map NPC
	std::int32_t MapNpcSlot = 0; // 1..100
};

// THobra_FNpcTeamMenu's offer mode: remember the slot, show the text background with the
// question, hide "Join" and "Leave", mode byte 1.
class NpcPartnerOfferWindow {
public:
	virtual ~NpcPartnerOfferWindow() = default;
	virtual void ShowOffer(std::int32_t mapNpcSlot, std::string question) = 0;
};

// "是否讓" + name + "加入?" as Big5 bytes.
std::string NpcPartnerQuestion(std::string_view npcName);

// True when the offer was shown: the result is enabled, of kind 3, names a live map NPC,
// and the player has fewer than 10 partners, none of them with the NPC's id.
bool OfferNpcAsPartner(
    const EventNpcOffer &result, const TPlayer &player, const MapNpcTable &npcs, NpcPartnerOfferWindow &window);

} // namespace orvel
