// The "village-orders" scenario: the own city of the "villages" world at stage 2, on the
// world map, with two forts, an idle barracks and an idle tower, 5,000 of each resource and
// a prosperity of 40; beside Wolf's village an NPC base stands at (9, 12) and Fox holds a
// colony (a land reservation of kind 2) at (11, 12). The troop orders (90/4, 90/6, 90/18)
// are only received; a chat line brings the second fort's removal (92/9).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kOrdersCityKind = 92, kOrdersVillageKind = 90;
constexpr std::uint8_t kSecondFortPosition = 2;

std::string OrdersFloat(float v)
{
	std::string b(4, '\0');
	std::memcpy(b.data(), &v, 4);
	return b;
}

// The world as the strategic map asks for it (90/1): the villages' list and their mark,
// the NPC base moved into the view at (9, 12), and Fox's colony.
std::vector<std::string> VillageOrdersWorld()
{
	std::vector<std::string> bodies = SampleVillageBodies();
	std::string base = SampleBody(kOrdersVillageKind, 10);
	base += { 1, 1 };
	std::string rec(520, '\0');
	rec[1] = 1;
	rec[2] = 9;
	rec[3] = 12;
	bodies.push_back(base + rec);
	std::string colony = SampleBody(kOrdersVillageKind, 41);
	detail::PutU16(colony, 1);
	detail::PutU32(colony, 3);
	colony += { 11, 12, 2 };
	detail::PutStr8(colony, "Fox");
	bodies.push_back(colony);
	return bodies;
}

std::vector<std::string> VillageOrdersBodies(std::int32_t owner)
{
	std::string city = SampleBody(kOrdersCityKind, 1);
	detail::PutU32(city, static_cast<std::uint32_t>(owner));
	city.push_back(4);
	city += '\x01' + SamplePlacedRecord(SampleFort, 30, 33, 2, 1, 150);
	city += static_cast<char>(kSecondFortPosition) + SamplePlacedRecord(SampleFort, 40, 40, 2, 1, 150);
	city += '\x03' + SamplePlacedRecord(SampleBarracks, 27, 38, 1, 1, 40);
	city += '\x04' + SamplePlacedRecord(SampleTower, 32, 37, 1, 1, 60);
	const std::string resources = SampleBody(
	    kOrdersCityKind, 10, OrdersFloat(5000) + OrdersFloat(5000) + OrdersFloat(5000) + OrdersFloat(500));
	// Rates, storage 10,000, room for 600 people, prosperity 40, military 25.
	std::string stats = SampleBody(kOrdersCityKind, 21);
	for (const std::uint32_t v : { 10, 10, 10, 10000, 600, 40, 0, 25 })
		detail::PutU16(stats, v);
	std::vector<std::string> bodies { SampleBody(kOrdersCityKind, 8, std::string(1, '\x02')), city, resources, stats,
		SampleBody(kOrdersCityKind, 11, std::string(1, '\x01')) };
	for (std::string &b : VillageOrdersWorld())
		bodies.push_back(std::move(b));
	return bodies;
}

} // namespace

void InstallVillageOrdersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, VillageOrdersBodies);
	server.Answer(scripted::KindSub(kOrdersVillageKind, 1), VillageOrdersWorld());
	std::string removed = SampleBody(kOrdersCityKind, 9);
	removed.push_back(static_cast<char>(kSecondFortPosition));
	detail::PutU16(removed, SampleFort);
	server.Answer(scripted::Kind(2), { removed });
}

} // namespace orvel::sample
