// The items of the sample server: after the world entry it sends the bag, the server
// time, the bank and two items on the ground near the player, and it answers a pick-up
// (23/2) by taking the item off the ground and putting it into the bag. Header-only, so
// the client's tests use the same bodies as the sample server.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

inline constexpr std::uint8_t SampleItemKind = 23;
inline constexpr std::uint8_t SampleBankKind = 30;
// The sample items (the sample game's item table).
inline constexpr std::uint16_t SampleWoodSword = 1001;
inline constexpr std::uint16_t SampleClothCoat = 1002;
inline constexpr std::uint16_t SampleRedHerb = 2001;
inline constexpr std::uint16_t SampleBlueHerb = 2002;
// Where the sample's own character stands (its record), and the two ground items 100 and
// 300 pixels to its right.
inline constexpr std::uint16_t SamplePlayerX = 400, SamplePlayerY = 300;
struct SampleGroundItem {
	std::uint16_t index; // the client takes the first free entries, in order
	std::uint16_t itemId;
	std::uint16_t x, y;
};
inline constexpr SampleGroundItem SampleGroundItems[] = {
	{ 1, SampleBlueHerb, SamplePlayerX + 100, SamplePlayerY },
	{ 2, SampleRedHerb, SamplePlayerX + 300, SamplePlayerY },
};

namespace items_detail {
inline void PutU16(std::string &s, std::uint16_t v)
{
	s.push_back(static_cast<char>(v & 0xFF));
	s.push_back(static_cast<char>(v >> 8));
}
inline std::string Head(std::uint8_t kind, std::uint8_t sub)
{
	return { static_cast<char>(kind), static_cast<char>(sub) };
}
} // namespace items_detail

// One bag entry of 23/5.
struct SampleBagEntry {
	std::uint8_t slot;
	std::uint16_t id;
	std::uint8_t count;
};

// 23/5: the bag, one 33-byte record per item (slot, id, count, then the instance fields);
// by default the wood sword and five red herbs.
inline std::string SampleBagBody(std::initializer_list<SampleBagEntry> bag = { { 1, SampleWoodSword, 1 },
                                     { 2, SampleRedHerb, 5 } })
{
	std::string body = items_detail::Head(SampleItemKind, 5);
	for (const SampleBagEntry &item : bag) {
		body.push_back(static_cast<char>(item.slot));
		items_detail::PutU16(body, item.id);
		body.push_back(static_cast<char>(item.count));
		body.append(29, '\0');
	}
	return body;
}

// 23/140 with 3: the server's date-time (2026-12-17 noon).
inline std::string SampleServerTimeBody()
{
	std::string body = items_detail::Head(SampleItemKind, 140);
	body.push_back(3);
	const double date = 46373.5;
	const auto bits = std::bit_cast<std::uint64_t>(date);
	for (int i = 0; i < 8; ++i)
		body.push_back(static_cast<char>(bits >> (8 * i) & 0xFF));
	return body;
}

// 30/1: the bank, one 30-byte record (a coat in cell 1).
inline std::string SampleBankBody()
{
	std::string body = items_detail::Head(SampleBankKind, 1);
	body.push_back(1);
	items_detail::PutU16(body, SampleClothCoat);
	body.push_back(1);
	body.append(26, '\0');
	return body;
}

// 23/3: an item on the ground, laid down at once.
inline std::string SampleGroundItemBody(const SampleGroundItem &item)
{
	std::string body = items_detail::Head(SampleItemKind, 3);
	items_detail::PutU16(body, item.itemId);
	items_detail::PutU16(body, item.x);
	items_detail::PutU16(body, item.y);
	body.append(4, '\0');
	return body;
}

// 23/3 with arrival mode 3: an item that falls onto the ground in a bag.
inline std::string SampleBagDropBody(std::uint16_t itemId, std::uint16_t x, std::uint16_t y)
{
	std::string body = SampleGroundItemBody({ 0, itemId, x, y });
	body.push_back(3);
	return body;
}

inline std::vector<std::string> SampleItemsAfterEntry()
{
	std::vector<std::string> bodies { SampleBagBody(), SampleServerTimeBody(), SampleBankBody() };
	for (const SampleGroundItem &item : SampleGroundItems)
		bodies.push_back(SampleGroundItemBody(item));
	return bodies;
}

// The answer to a pick-up of a ground index: 23/2 with the pick-up effect, then 23/6 with
// one piece of the item; nothing for an index the sample did not lay down.
inline std::vector<std::string> SamplePickUpAnswer(std::string_view request)
{
	if (request.size() < 4) return {};
	const auto index = static_cast<std::uint16_t>(
	    static_cast<std::uint8_t>(request[2]) | static_cast<std::uint8_t>(request[3]) << 8);
	for (const SampleGroundItem &item : SampleGroundItems) {
		if (item.index != index) continue;
		std::string removed = items_detail::Head(SampleItemKind, 2);
		items_detail::PutU16(removed, index);
		removed.push_back(1);
		std::string obtained = items_detail::Head(SampleItemKind, 6);
		items_detail::PutU16(obtained, item.itemId);
		items_detail::PutU16(obtained, 1);
		obtained.append(27, '\0');
		return { removed, obtained };
	}
	return {};
}

// The pick-up answers.
inline void InstallItemAnswers(scripted::ScriptedServer &server)
{
	server.Respond(
	    scripted::KindSub(SampleItemKind, 2), [](std::string_view body) { return SamplePickUpAnswer(body); });
}

} // namespace orvel::sample
