// "sets": after the world entry the bag holds the wood sword (slot 1), the cloth coat
// (slot 3), the straw hat (slot 5) and a gift card (slot 7). Set changes (23/166) are only
// recorded; a changeover (23/167) is answered by putting the coat and the hat on (23/17 for
// each slot). The card's open request (23/190 mode 1) is answered with its options (23/108
// mode 2: five red herbs or three blue herbs) and the open order (mode 4). The transfusion
// tool (slot 9) and both empty bottles (slots 10 and 11) are in the bag, the bottle stores
// at 1000 and 500 (23/172); a transfusion (23/169) is answered with the new stores (23/174),
// and the chat line "brim" sends a red store of 2147483647 (23/174). The chat line
// "catalogue" sends a gift card catalogue (23/108 mode 1) that lists only another card; the
// client's request for missing cards (90/1) is only recorded. A packed box holding a
// red herb lies in slot 12; its opening (23/157) is only recorded.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kSetsStrawHat = 1003;
constexpr std::uint8_t kSetsCoatSlot = 3, kSetsHatSlot = 5, kSetsCardSlot = 7, kSetsBoxSlot = 12;
constexpr std::uint8_t kSetsCardVersion = 3;
constexpr std::int32_t kSetsRedStore = 1000, kSetsBlueStore = 500;

// 23/172 or 23/174: the red and the blue bottle store.
std::string SetsStores(std::int32_t red, std::int32_t blue, std::uint8_t sub)
{
	std::string s { static_cast<char>(SampleItemKind), static_cast<char>(sub) };
	for (const std::int32_t v : { red, blue })
		for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
	return s;
}

// One more 23/5 record: a packed box in cell 12 holding a red herb (the content word at
// offset 27 of the record).
std::string SetsPackedBox()
{
	std::string r(33, '\0');
	r[0] = static_cast<char>(kSetsBoxSlot);
	r[1] = static_cast<char>(SamplePackedBox & 0xFF);
	r[2] = static_cast<char>(SamplePackedBox >> 8);
	r[3] = 1;
	r[27] = static_cast<char>(SampleRedHerb & 0xFF);
	r[28] = static_cast<char>(SampleRedHerb >> 8);
	return r;
}

std::vector<std::string> SetsAfterEntry()
{
	return { SampleBagBody({ { 1, SampleWoodSword, 1 }, { kSetsCoatSlot, SampleClothCoat, 1 },
	             { kSetsHatSlot, kSetsStrawHat, 1 }, { kSetsCardSlot, SampleGiftCard, 1 },
	             { 9, SampleTransfusionTool, 1 }, { 10, SampleRedBottle, 1 }, { 11, SampleBlueBottle, 1 } })
		    + SetsPackedBox(),
		SampleServerTimeBody(), SetsStores(kSetsRedStore, kSetsBlueStore, 172) };
}

std::string SetsBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes) s.push_back(static_cast<char>(b));
	return s;
}

std::string SetsWorn(std::uint8_t slot) { return SetsBytes({ SampleItemKind, 17, slot, 0, 0 }); }

// 23/108 mode 2: one card record, its two options.
std::string SetsCardData()
{
	return SetsBytes({ SampleItemKind, 108, 2, 1, 0, SampleGiftCard & 0xFF, SampleGiftCard >> 8, kSetsCardVersion, 2,
	    SampleRedHerb & 0xFF, SampleRedHerb >> 8, 5, SampleBlueHerb & 0xFF, SampleBlueHerb >> 8, 3 });
}

} // namespace

void InstallSetsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, SetsAfterEntry);
	server.Respond(scripted::KindSub(SampleItemKind, 167), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 5) return {};
		return { SetsWorn(kSetsCoatSlot), SetsWorn(kSetsHatSlot) };
	});
	// 23/169: direction (2 red to blue), amount, source; the stores as asked, from their start.
	server.Respond(scripted::KindSub(SampleItemKind, 169), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 8) return {};
		std::int32_t n = 0;
		for (int i = 0; i < 4; ++i) n |= static_cast<std::int32_t>(static_cast<std::uint8_t>(body[3 + i])) << (8 * i);
		const bool toBlue = body[2] == 2;
		return { SetsStores(toBlue ? kSetsRedStore - n : kSetsRedStore + n / 2,
		    toBlue ? kSetsBlueStore + n / 2 : kSetsBlueStore - n, 174) };
	});
	// The chat line "brim": the red store at the top of its range (23/174).
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
		// The catalogue: one card (2402, version 1), not the one in the bag.
		if (line == "catalogue") return { SetsBytes({ SampleItemKind, 108, 1, 1, 0, 0x62, 0x09, 1 }) };
		if (line != "brim") return {};
		return { SetsStores(std::numeric_limits<std::int32_t>::max(), kSetsBlueStore + 150, 174) };
	});
	server.Respond(scripted::KindSub(SampleItemKind, 190), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 7 || body[2] != 1) return {};
		return { SetsCardData(), SetsBytes({ SampleItemKind, 108, 4, static_cast<std::uint8_t>(body[3]) }) };
	});
}

} // namespace orvel::sample
