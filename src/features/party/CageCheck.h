// The checks a partner passes before it goes into a pet cage (19/7): the partner's own
// state, its NPC record and the items it wears, each refusal with its notice.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvel {

struct CageItemFacts {
	std::uint16_t itemId = 0; // 0 an empty slot
	std::string name;
	bool untradeable = false; // the item record's flag bit of value 2
	std::uint8_t bound = 0;
	std::uint16_t secondItemId = 0;
	bool tacticsBag = false;
	std::uint8_t tacticsBagByte = 0;
};

struct CagePartnerFacts {
	bool isActivePartner = false; // the partner that is out
	bool isRidden = false;
	std::uint8_t npcByte89 = 0, npcByte105 = 0;
	std::uint8_t blockState = 0;
	std::uint32_t id = 0;
	std::uint8_t potential = 0;
	std::int32_t potentialValue = 0;
	bool caged = false;
	std::int32_t lives = 0;
	std::array<CageItemFacts, 7> worn {}; // 1..6 tested
	std::array<CageItemFacts, 13> equipped {}; // 7..11 tested
};

// The first refusal's notice, empty when the partner may go into the cage.
std::string CageRefusal(const CagePartnerFacts &p);

} // namespace orvel
