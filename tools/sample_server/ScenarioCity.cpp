// The sample server's city: slot 1 enters the player's own city on map 61001, and the server
// sends the city's stage 1 (92/8, its ground picture), the whole city (92/1: the fort at level 2, a burning mine, a tower waiting for repair
// in state 7 and barracks in state 9), the task list (92/3), then the battle freeze (92/35)
// with a quarry that must not arrive (92/2) and a broken-building notice (92/17), and the
// return (92/36) after which a mine arrives in its position, and the main bar's city button
// (92/53), with the city's people (92/10) and its road list (92/13) after the city. The client answers 92/1 with the
// defence buildings to repair (92/33).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "SampleTables.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kCityMap = 61001;

} // namespace

// A placed-building record (41 bytes).
std::string SamplePlacedRecord(std::uint16_t id, std::uint8_t x, std::uint8_t y, std::uint8_t level, std::uint8_t state,
    std::uint16_t durability, std::uint8_t fire, std::uint8_t variant)
{
	std::string r;
	Put16(r, id);
	r += { static_cast<char>(x), static_cast<char>(y), static_cast<char>(level), static_cast<char>(variant),
		static_cast<char>(state) };
	Put16(r, durability);
	r.resize(20, '\0');
	r.push_back(static_cast<char>(fire));
	r.resize(41, '\0');
	return r;
}

namespace {

std::string Placed(std::uint16_t id, std::uint8_t x, std::uint8_t y, std::uint8_t level, std::uint8_t state,
    std::uint16_t durability, std::uint8_t fire = 0)
{
	return SamplePlacedRecord(id, x, y, level, state, durability, fire);
}

std::string Entry(std::uint8_t position, const std::string &record)
{
	return std::string(1, static_cast<char>(position)) + record;
}

} // namespace

std::string SampleCityBody(std::int32_t owner)
{
	std::string city = SampleBody(92, 1);
	for (int i = 0; i < 4; ++i)
		city.push_back(static_cast<char>(static_cast<std::uint32_t>(owner) >> (8 * i) & 0xFF));
	city.push_back(4);
	city += Entry(1, Placed(SampleFort, 30, 33, 2, 1, 150));
	city += Entry(2, Placed(SampleMine, 27, 34, 1, 1, 100, 1));
	city += Entry(5, Placed(SampleTower, 32, 37, 1, 7, 60));
	city += Entry(7, Placed(SampleBarracks, 27, 38, 1, 9, 40));
	return city;
}

std::vector<std::string> SampleCityPeopleBodies()
{
	// 35 people (three townspeople) and a road of five pieces with a branch.
	std::string resources = SampleBody(92, 10);
	for (const float v : { 500.0f, 300.0f, 200.0f, 35.0f }) {
		std::uint32_t bits = 0;
		std::memcpy(&bits, &v, sizeof bits);
		Put16(resources, bits & 0xFFFF);
		Put16(resources, bits >> 16);
	}
	resources.push_back(0);
	std::string roads = SampleBody(92, 13);
	constexpr std::uint8_t kRoads[][3] = { { 1, 31, 38 }, { 2, 32, 38 }, { 3, 33, 38 }, { 4, 34, 38 }, { 5, 35, 38 },
		{ 6, 33, 39 }, { 7, 33, 40 } };
	roads.push_back(static_cast<char>(std::size(kRoads)));
	for (const auto &r : kRoads) {
		roads += { static_cast<char>(r[0]), static_cast<char>(r[1]), static_cast<char>(r[2]) };
		Put16(roads, 80);
	}
	return { resources, roads };
}

std::vector<std::string> SampleCityBodies(std::int32_t owner)
{
	const std::string city = SampleCityBody(owner);
	std::string tasks = SampleBody(92, 3);
	tasks.push_back(1);
	tasks.push_back(1);
	Put16(tasks, SampleFort);
	tasks.push_back(1);
	tasks.append(8, '\0');
	const std::string frozen = SampleBody(92, 2, std::string(1, '\x09') + Placed(102, 20, 38, 1, 1, 100));
	const std::string added = SampleBody(92, 2, std::string(1, '\x09') + Placed(SampleMine, 34, 33, 1, 1, 100));
	std::string broken = SampleBody(92, 17);
	Put16(broken, SampleMine);
	broken.push_back(2);
	const std::vector<std::string> people = SampleCityPeopleBodies();
	return { SampleBody(92, 8, std::string(1, '\x01')), city, people[0], people[1], tasks, SampleBody(92, 35), frozen, broken,
		SampleBody(92, 36), added, SampleBody(92, 53) };
}

void InstallCityEntry(scripted::ScriptedServer &server, std::vector<std::string> (*after)(std::int32_t owner),
    std::uint16_t x, std::uint16_t y)
{
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [after, x, y](std::string_view) {
		SamplePlayerRecord self = SampleOwnCharacter();
		self.map = kCityMap;
		self.x = x;
		self.y = y;
		std::vector<std::string> bodies { PlayerRecordBody(SampleOwnRecordKind, self), SampleBody(5, 4) };
		for (std::string &b : after(self.id))
			bodies.push_back(std::move(b));
		return bodies;
	});
}

void InstallCityScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, SampleCityBodies);
}

// "city-bar": the same city, and the first chat line the player says there answered with
// the fort (building 100, position 1) removed (92/9), which takes the main bar out of its
// city mode.
void InstallCityBarScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCityScenario(server, config);
	std::string removed = SampleBody(92, 9, std::string(1, '\x01'));
	Put16(removed, SampleFort);
	server.Answer(scripted::Kind(2), { removed }, 1);
}

// "city-road": the same city, and the first chat line the player says there answered with
// a road piece placed as a building (building 122, position 9) below the fort.
void InstallCityRoadScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCityScenario(server, config);
	constexpr std::uint16_t kRoadBuilding = 122;
	server.Answer(scripted::Kind(2), { SampleBody(92, 2, std::string(1, '\x09') + Placed(kRoadBuilding, 30, 36, 1, 1, 100)) }, 1);
}

// "city-tax": the same city, and the first chat line the player says there answered with
// the city's tax of 500 gold (92/51), a new notice of the town message log.
void InstallCityTaxScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCityScenario(server, config);
	std::string tax = SampleBody(92, 51);
	detail::PutU32(tax, 500);
	server.Answer(scripted::Kind(2), { tax }, 1);
}

} // namespace orvel::sample
