// The sample server's city windows: slot 1 enters the own city on map 61001 with a fort,
// a mill holding ten farms, a radar and a camp, and its resources (92/10). The mill's restock
// (92/43) is answered with a task started on the fort (92/4), which is not the selected
// building; the radar's sally (92/38) is only received.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kCityWindowsKind = 92;

std::string WindowsFloat32(float v)
{
	std::string b(4, '\0');
	std::memcpy(b.data(), &v, 4);
	return b;
}

std::vector<std::string> CityWindowsBodies(std::int32_t owner)
{
	std::string city = SampleBody(kCityWindowsKind, 1);
	for (int i = 0; i < 4; ++i)
		city.push_back(static_cast<char>(static_cast<std::uint32_t>(owner) >> (8 * i) & 0xFF));
	city.push_back(4);
	// The mill's farms are the record's floating value at offset 22.
	std::string mill = SamplePlacedRecord(SampleMill, 27, 38, 1, 1, 150);
	mill.replace(22, 4, WindowsFloat32(10.0f));
	city += '\x01' + SamplePlacedRecord(SampleFort, 30, 33, 1, 1, 150);
	city += '\x02' + mill;
	city += '\x03' + SamplePlacedRecord(SampleRadar, 32, 37, 1, 1, 150);
	city += '\x04' + SamplePlacedRecord(SampleCamp, 31, 41, 1, 1, 150);
	const std::string resources = SampleBody(kCityWindowsKind, 10,
	    WindowsFloat32(5000) + WindowsFloat32(5000) + WindowsFloat32(5000) + WindowsFloat32(500));
	return { SampleBody(kCityWindowsKind, 8, std::string(1, '\x01')), city, resources };
}

} // namespace

void InstallCityWindowsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, CityWindowsBodies);
	// Task slot 1: the fort (id, position 1) and its eight kept bytes.
	std::string task = std::string("\x01", 1);
	task.push_back(static_cast<char>(SampleFort & 0xFF));
	task.push_back(static_cast<char>(SampleFort >> 8));
	task += std::string("\x01", 1) + std::string(8, '\0');
	server.Answer(scripted::KindSub(kCityWindowsKind, 43), { SampleBody(kCityWindowsKind, 4, task) }, 1);
}

} // namespace orvel::sample
