// "city-overlap": the own city on map 61001 with a fort and, one cell behind it, a mine
// whose cell the fort's picture covers. "city-guide": a new own city there that holds only
// its cart, so the beginner guide points at it, until the first chat line brings a road.
// The building requests of both are answered as in "city-build".
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kOwnCityKind = 92;

struct OwnCityBuilding {
	std::uint16_t building;
	std::uint8_t x, y;
};

// The city's entry answer and its building list, each building at the next position.
std::vector<std::string> OwnCityBodies(std::int32_t owner, const std::vector<OwnCityBuilding> &buildings)
{
	std::string city = SampleBody(kOwnCityKind, 1);
	for (int i = 0; i < 4; ++i)
		city.push_back(static_cast<char>(static_cast<std::uint32_t>(owner) >> (8 * i) & 0xFF));
	city.push_back(static_cast<char>(buildings.size()));
	for (std::size_t n = 0; n < buildings.size(); ++n)
		city += std::string(1, static_cast<char>(n + 1))
		    + SamplePlacedRecord(buildings[n].building, buildings[n].x, buildings[n].y, 1, 1, 150);
	return { SampleBody(kOwnCityKind, 8, std::string(1, '\x01')), city };
}

std::vector<std::string> OverlapCityBodies(std::int32_t owner)
{
	return OwnCityBodies(owner, { { SampleFort, 30, 33 }, { SampleMine, 31, 34 } });
}

std::vector<std::string> GuideCityBodies(std::int32_t owner) { return OwnCityBodies(owner, { { SampleCart, 30, 33 } }); }

void InstallOwnCity(scripted::ScriptedServer &server, const SampleServerConfig &config,
    std::vector<std::string> (*bodies)(std::int32_t owner))
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, bodies);
	InstallCityBuildAnswers(server, false);
}

} // namespace

void InstallCityOverlapScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallOwnCity(server, config, OverlapCityBodies);
}

void InstallCityGuideScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallOwnCity(server, config, GuideCityBodies);
	// The first chat line answered with a road piece built below the cart (92/12: slot 1 at
	// cell 30, 36).
	server.Answer(scripted::Kind(2), { SampleBody(kOwnCityKind, 12, std::string { 1, 30, 36 }) }, 1);
}

} // namespace orvel::sample
