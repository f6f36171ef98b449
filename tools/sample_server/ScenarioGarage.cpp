// "garage": the item finder's list (62/7) holds a Long Bench two cells wide in its first
// cell, under finder number 9, and the server shows its window (62/50); a take-out (62/9)
// is only recorded.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kUtensilKind = 62;

std::vector<std::string> GarageAfterEntry()
{
	using items_detail::PutU16;
	// One 29-byte entry (cell, item id, count, the instance fields), then the finder number.
	std::string list = SampleBody(kUtensilKind, 7, std::string(1, 1));
	PutU16(list, SampleLongBench);
	list += std::string(1, 1) + std::string(25, '\0');
	PutU16(list, 9);
	return { SampleBagBody(), list, SampleBody(kUtensilKind, 50) };
}

} // namespace

void InstallGarageScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, GarageAfterEntry);
	InstallItemAnswers(server);
}

} // namespace orvel::sample
