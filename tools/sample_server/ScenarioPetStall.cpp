// The "pet-stall" scenario: the Pony and the Guard follow the own character (three lives
// each), and a neighbour with a pet stall stands beside it (23/111). The own pet stall's
// opening (23/60) is confirmed with its title and records (23/110); a double click on the
// neighbour's plate (23/62) is answered with his two partners (23/113).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint32_t kPetSellerId = 3;
constexpr std::uint16_t kPetStallPony = 10005, kPetStallGuard = 10001, kSellerKitty = 12002, kSellerWolf = 12101;
constexpr std::uint8_t kPetStallItems = 23;

// 23/110 back to the seller: the client's title, count and records as they came.
std::vector<std::string> OwnPetStallConfirmed(std::string_view body)
{
	if (body.size() < 4) return {};
	return { SampleBody(kPetStallItems, 110) + std::string(body.substr(2)) };
}

// One 1,148-byte partner record of 23/113: no items, an empty information block.
std::string SellerPetRecord(std::uint8_t slot, std::uint16_t npc, std::int32_t price, std::uint8_t level)
{
	std::string r(1, static_cast<char>(slot));
	detail::PutU16(r, npc);
	detail::PutU32(r, static_cast<std::uint32_t>(price));
	r.push_back(static_cast<char>(level));
	detail::PutU16(r, 90); // HP
	detail::PutU16(r, 120); // maximum HP
	detail::PutU16(r, 30); // maximum SP
	r.push_back(2); // lives
	r.append(3, '\0'); // not caged, no potential, EXP not converted
	detail::PutU16(r, 0); // own look
	r.resize(362, '\0'); // no items
	// The information block: the NPC, HP and level.
	std::string info(132, '\0');
	info[0] = static_cast<char>(npc & 0xFF);
	info[1] = static_cast<char>(npc >> 8);
	info[13] = 90;
	info[27] = static_cast<char>(level);
	r += info;
	r.resize(1148, '\0');
	return r;
}

std::string SellerPetsBody(std::uint32_t sellerId)
{
	std::string b = SampleBody(kPetStallItems, 113);
	detail::PutU32(b, sellerId);
	b += SellerPetRecord(4, kSellerKitty, 150, 12);
	b += SellerPetRecord(7, kSellerWolf, 320, 20);
	return b;
}

} // namespace

std::string SamplePartnerAttr(std::uint8_t slot, std::uint8_t code, std::uint32_t value)
{
	std::string b = SampleBody(8, 2);
	b.push_back(static_cast<char>(slot));
	b.push_back(static_cast<char>(code));
	b.push_back(1);
	detail::PutU32(b, value);
	detail::PutU32(b, 0);
	b.push_back(1);
	return b;
}

std::string SamplePetStallOf(std::uint32_t playerId, std::string_view title)
{
	std::string b = SampleBody(kPetStallItems, 111);
	detail::PutU32(b, playerId);
	detail::PutStr8(b, std::string(title));
	b.push_back(1);
	return b;
}

void InstallPetStallAnswers(scripted::ScriptedServer &server, std::uint32_t sellerId)
{
	server.Respond(scripted::KindSub(kPetStallItems, 60), OwnPetStallConfirmed);
	server.Answer(scripted::KindSub(kPetStallItems, 62), { SellerPetsBody(sellerId) });
}

void InstallPetStallScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord neighbour;
	neighbour.id = kPetSellerId;
	neighbour.name = "Neighbour";
	neighbour.x = 240;
	neighbour.y = 300;
	std::vector<std::string> entry { SampleOwnRecordBody(), PlayerRecordBody(4, neighbour) };
	for (std::string &body : SampleItemsAfterEntry())
		entry.push_back(std::move(body));
	entry.push_back(SampleAttributesBody()); // level 10, which the business menu asks for
	entry.push_back(SampleOnlineTimeBody()); // and the online time it asks for
	std::string gold = SampleBody(26, 4);
	detail::PutU32(gold, 2000);
	entry.push_back(gold);
	entry.push_back(PartnerJoins(kPetStallPony));
	entry.push_back(PartnerJoins(kPetStallGuard));
	entry.push_back(SamplePartnerAttr(1, 65, 3));
	entry.push_back(SamplePartnerAttr(2, 65, 3));
	entry.push_back(SamplePetStallOf(kPetSellerId, "Pet corner"));
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
	InstallPetStallAnswers(server, kPetSellerId);
}

} // namespace orvel::sample
