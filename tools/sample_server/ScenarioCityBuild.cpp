// The sample server's city building: slot 1 enters the own city on map 61001 with a fort,
// a mine, a damaged quarry and a yard, its resources (92/10) and its army count (92/23).
// A placing (92/3) is answered with the building added under construction (92/2), an
// upgrade or a repair (92/5, 92/6) with its task started (92/4; a repair also sets the
// building's state to 5, 92/34), a demolition (92/4) with
// the building removed (92/9).
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kCityBuildKind = 92;

std::string Float32(float v)
{
	std::string b(4, '\0');
	std::memcpy(b.data(), &v, 4);
	return b;
}

std::string CityEntry(std::uint8_t position, const std::string &record)
{
	return std::string(1, static_cast<char>(position)) + record;
}

std::vector<std::string> CityBuildBodies(std::int32_t owner)
{
	std::string city = SampleBody(kCityBuildKind, 1);
	for (int i = 0; i < 4; ++i)
		city.push_back(static_cast<char>(static_cast<std::uint32_t>(owner) >> (8 * i) & 0xFF));
	city.push_back(4);
	city += CityEntry(1, SamplePlacedRecord(SampleFort, 30, 33, 1, 1, 150));
	city += CityEntry(2, SamplePlacedRecord(SampleMine, 27, 34, 1, 1, 150));
	city += CityEntry(3, SamplePlacedRecord(102, 32, 37, 1, 1, 90));
	city += CityEntry(4, SamplePlacedRecord(128, 27, 38, 1, 1, 150));
	const std::string resources
	    = SampleBody(kCityBuildKind, 10, Float32(5000) + Float32(5000) + Float32(5000) + Float32(500));
	return { SampleBody(kCityBuildKind, 8, std::string(1, '\x01')), city, resources,
		SampleBody(kCityBuildKind, 23, std::string(1, '\x02')) };
}

std::uint8_t At(std::string_view body, std::size_t i)
{
	return i < body.size() ? static_cast<std::uint8_t>(body[i]) : 0;
}

std::string TaskStarted(std::uint8_t slot, std::string_view request)
{
	std::string rest { static_cast<char>(slot), static_cast<char>(At(request, 2)), static_cast<char>(At(request, 3)),
		static_cast<char>(At(request, 4)) };
	rest.append(8, '\0');
	return SampleBody(kCityBuildKind, 4, rest);
}

} // namespace

void InstallCityBuildAnswers(scripted::ScriptedServer &server, bool PlaceOnly)
{
	// Each placed building takes the next free position from 5.
	auto next = std::make_shared<std::uint8_t>(5);
	server.Respond(scripted::KindSub(kCityBuildKind, 3), [next](std::string_view body) {
		const std::uint16_t id = static_cast<std::uint16_t>(At(body, 2) | At(body, 3) << 8);
		const std::string record = SamplePlacedRecord(id, At(body, 4), At(body, 5), 1, 2, 10, 0, At(body, 6));
		return std::vector<std::string> { SampleBody(kCityBuildKind, 2, CityEntry((*next)++, record)) };
	});
	if (PlaceOnly) return;
	server.Respond(scripted::KindSub(kCityBuildKind, 5),
	    [](std::string_view body) { return std::vector<std::string> { TaskStarted(1, body) }; });
	// A repair also marks the building as under repair (92/34), so its task can be cancelled.
	server.Respond(scripted::KindSub(kCityBuildKind, 6), [](std::string_view body) {
		const std::string underRepair { static_cast<char>(At(body, 4)), '\x05' };
		return std::vector<std::string> { TaskStarted(2, body), SampleBody(kCityBuildKind, 34, underRepair) };
	});
	server.Respond(scripted::KindSub(kCityBuildKind, 4), [](std::string_view body) {
		const std::string rest { static_cast<char>(At(body, 4)), static_cast<char>(At(body, 2)),
			static_cast<char>(At(body, 3)) };
		return std::vector<std::string> { SampleBody(kCityBuildKind, 9, rest) };
	});
}

void InstallCityBuildScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, CityBuildBodies);
	InstallCityBuildAnswers(server, false);
}

} // namespace orvel::sample
