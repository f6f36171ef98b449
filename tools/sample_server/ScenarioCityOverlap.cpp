// "city-overlap": the own city on map 61001 with a fort and, one cell behind it, a mine
// whose cell the fort's picture covers; the building requests are answered as in
// "city-build".
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kOverlapCityKind = 92;

std::vector<std::string> OverlapCityBodies(std::int32_t owner)
{
	std::string city = SampleBody(kOverlapCityKind, 1);
	for (int i = 0; i < 4; ++i)
		city.push_back(static_cast<char>(static_cast<std::uint32_t>(owner) >> (8 * i) & 0xFF));
	city.push_back(2);
	city += std::string(1, '\x01') + SamplePlacedRecord(SampleFort, 30, 33, 1, 1, 150);
	city += std::string(1, '\x02') + SamplePlacedRecord(SampleMine, 31, 34, 1, 1, 150);
	return { SampleBody(kOverlapCityKind, 8, std::string(1, '\x01')), city };
}

} // namespace

void InstallCityOverlapScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, OverlapCityBodies);
	InstallCityBuildAnswers(server, false);
}

} // namespace orvel::sample
