// The "public-building" scenario: the own character enters its own city on map 61001 with a
// fort and a mine on stage 1 (92/8, 92/1); the client puts the public building on its cell by
// itself. Opening the town log from it and the blueprint window from the village panel send
// nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

std::vector<std::string> PublicBuildingCity(std::int32_t owner)
{
	std::string city = SampleBody(92, 1);
	for (int i = 0; i < 4; ++i)
		city.push_back(static_cast<char>(static_cast<std::uint32_t>(owner) >> (8 * i) & 0xFF));
	city.push_back(2);
	city.push_back(1);
	city += SamplePlacedRecord(SampleFort, 30, 33, 2, 1, 150);
	city.push_back(2);
	city += SamplePlacedRecord(SampleMine, 27, 34, 1, 1, 100);
	return { SampleBody(92, 8, std::string(1, '\x01')), city };
}

} // namespace

void InstallPublicBuildingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	// Near the building area's top corner, so the public building is on the screen.
	InstallCityEntry(server, PublicBuildingCity, 1100, 500);
}

} // namespace orvel::sample
