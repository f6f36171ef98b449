// "house-mail-dates": the house of "house-life" whose mailbox also brings three letters with
// dates no calendar holds (1e300, NaN, and the day before the year 1) after Bea's, and one
// with a morning time.
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioHouseLife.h"

namespace orvel::sample {

namespace {

std::string FurnitureLetter(std::uint32_t from, std::string_view name, double date, std::string_view text)
{
	std::string letter(1, '\2');
	detail::PutU32(letter, from);
	letter.push_back(static_cast<char>(name.size()));
	letter += name;
	char bytes[8];
	std::memcpy(bytes, &date, sizeof bytes);
	letter.append(bytes, sizeof bytes);
	letter += text;
	return SampleBody(14, 16, letter);
}

std::vector<std::string> HouseMailDatesAfterEntry()
{
	std::vector<std::string> bodies = HouseLifeAfterEntry();
	bodies.push_back(FurnitureLetter(3, "Cal", 1e300, "Far future"));
	bodies.push_back(FurnitureLetter(4, "Dot", std::numeric_limits<double>::quiet_NaN(), "No day"));
	bodies.push_back(FurnitureLetter(5, "Eli", -693594.5, "Before the years"));
	// 2027/01/02 08:30:00.
	bodies.push_back(FurnitureLetter(6, "Fay", 46389.0 + 8.5 / 24.0, "Morning"));
	return bodies;
}

} // namespace

void InstallHouseMailDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) { return HouseMailDatesAfterEntry(); });
}

} // namespace orvel::sample
