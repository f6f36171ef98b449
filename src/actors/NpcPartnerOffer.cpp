// Offering a map NPC to the local player as a partner.
#include "actors/NpcPartnerOffer.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"

namespace orvel {

std::string NpcPartnerQuestion(std::string_view npcName)
{
	return std::string("\xAC\x4F\xA7\x5F\xC5\xFD") + std::string(npcName) + "\xA5\x5B\xA4\x4A?";
}

bool OfferNpcAsPartner(
    const EventNpcOffer &result, const TPlayer &player, const MapNpcTable &npcs, NpcPartnerOfferWindow &window)
{
	if (!result.Enabled || result.Kind != 3) return false;
	// A slot from the event data outside the table names nobody.
	if (result.MapNpcSlot < 1 || result.MapNpcSlot > MaxMapNpcs) return false;
	const TMapNpc *npc = npcs.At(result.MapNpcSlot);
	if (npc == nullptr || player.PartnerCount >= 10) return false;
	for (std::size_t slot = 1; slot <= player.PartnerCount; ++slot)
		if (player.PartnerSlot[slot] != nullptr && player.PartnerSlot[slot]->Id == npc->Id) return false;
	window.ShowOffer(result.MapNpcSlot, NpcPartnerQuestion(npc->Name));
	return true;
}

} // namespace orvel
