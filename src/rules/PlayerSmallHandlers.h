// Small handlers of the local player (player state and game rules): the attribute
// snapshot an equipment change is compared with, the book places, the potential of a
// character or its partner, the prop in use, the item use queue, the attributes of world
// players, the body look of a character and the city attack.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace orvel {

namespace net {
class BodyReader;
}

// 8/3's value (bytes 8-11), negated when its sign byte is 2.
std::int32_t WorldAttrValue(const net::BodyReader &body);

class TPlayerSmall {
public:
	static constexpr int BookPlaces = 10;
	static constexpr int UseQueueSize = 20;

	// 23/231, 5/13, 5/24, 23/235, 5/25.
	void RevSaveAttrs(net::BodyReader &body);
	void RevBookCaseItem(net::BodyReader &body);
	void RevBookDeskItem(net::BodyReader &body);
	void RevPotential(net::BodyReader &body);
	void RevPropUse(net::BodyReader &body);
	// 8/3: an attribute of a world player; 5/12: the body type and look of a character.
	void RevWorldAttr(net::BodyReader &body);
	void RevBodyLook(net::BodyReader &body);
	// The village game's city attack: a value not 0 starts it, 0 ends it; both told in the
	// chat and the mid-screen notice.
	void RevCityAttack(net::BodyReader &body);

	// 23/130: the local player's third (utensil) stall with its bag items and prices;
	// 23/131: the third stalls of players on the map; 23/132: one closed. A short body, a
	// bag slot above 50 or a cut entry changes nothing.
	void RevOwnStallB(net::BodyReader &body);
	void RevStallBList(net::BodyReader &body);
	void RevStallBClosed(net::BodyReader &body);
	void CloseOwnStallB();
	// 31/12: the partner numbers of slots 1..10 (one byte each, 0 for an empty slot) go out
	// as the text of 15/20, laid here while it is sent.
	void SendPartnerOrder();
	std::string PartnerOrderText;

	// The item use queue: the first free of 20 entries; false when all are taken.
	bool QueueItemUse(std::uint16_t itemId, std::uint16_t count);
	// One use of the first entry; an empty queue sends 23/1 and answers false.
	bool StepItemUse();

	std::array<std::int32_t, 7> SavedAttrs {};
	std::array<std::uint16_t, BookPlaces + 1> BookCaseItems {};
	std::array<std::uint16_t, BookPlaces + 1> BookDeskItems {};
	// The bookcase's (desk false) or book desk's window icon of an accepted update.
	std::function<void(bool desk, int slot, std::uint16_t itemId)> BookItemSet;
	std::array<std::uint16_t, UseQueueSize + 1> UseQueueItems {};
	std::array<std::uint16_t, UseQueueSize + 1> UseQueueCounts {};
	std::uint8_t PropInUse = 0;
	std::uint8_t CityAttacked = 0;

private:
	void RevBookItem(net::BodyReader &body, std::array<std::uint16_t, BookPlaces + 1> &places, bool desk);
};

// The local player's one set of these fields.
TPlayerSmall &PlayerSmall();

} // namespace orvel
