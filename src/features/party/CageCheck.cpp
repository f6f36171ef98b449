// The pet cage's checks, in the order their notices are told.
#include "features/party/CageCheck.h"

namespace orvel {

namespace {

// Tests a partner's own state first, then its worn items and its equipment, and returns at the
// first failure, so the order of the tests decides which notice the player reads.
std::string Cut(std::string s, std::size_t n)
{
	if (s.size() > n) s.resize(n);
	return s;
}

// A second item id counts only when it differs from the item's own id.
bool LeavesWithOwner(const CageItemFacts &item)
{
	return item.untradeable || item.bound != 0 || (item.secondItemId != 0 && item.secondItemId != item.itemId);
}

// The fixed words take 47 bytes, so a name longer than 11 bytes pushes the end of the notice off.
std::string NonTradeable(const CageItemFacts &item)
{
	return Cut("Inventory[ " + item.name + " ]For non-tradeable items, can't use", 58);
}

} // namespace

std::string CageRefusal(const CagePartnerFacts &p)
{
	if (p.isActivePartner) return "Item cant be used by partner";
	if (p.isRidden) return "Cant use when partner riding";
	if (p.npcByte89 == 0 || p.npcByte105 != 0 || p.blockState != 0) return "Cant be applied";
	if (p.id == 17767 || p.id == 17768 || p.id == 17615 || p.id == 17626) return "Partner cant use this";
	if (p.potential == 0 && p.potentialValue == 0) return "Partner doesnt have potential";
	if (p.caged) return "Pet in cage";
	if (p.lives == 0) return "No Life, cant use Cage";
	for (std::size_t s = 1; s <= 6; ++s)
		if (const CageItemFacts &item = p.worn[s]; item.itemId != 0 && LeavesWithOwner(item)) return NonTradeable(item);
	for (std::size_t s = 7; s <= 11; ++s) {
		const CageItemFacts &item = p.equipped[s];
		if (item.itemId == 0) continue;
		if (LeavesWithOwner(item)) return NonTradeable(item);
		// A bag that passed the general test is still refused while its byte is set.
		if (item.tacticsBag && item.tacticsBagByte != 0)
			return Cut("Inventory[ " + item.name + " ]Item is non-tradeable", 52);
	}
	return {};
}

} // namespace orvel
