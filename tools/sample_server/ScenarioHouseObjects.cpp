// The house objects of the sample house.
#include "ScenarioHouseObjects.h"

#include "SampleItems.h"
#include "SampleLogin.h"

namespace orvel::sample {

std::vector<std::string> HouseObjectBodies()
{
	// Layout 0, dense: table bytes 1 and 2 carry the pillars 1..4 and 9 (the top wall).
	std::string pillars { 0, 1, 2, 0x0F, 0x01 };
	return { SampleBagBody(), SampleServerTimeBody(), SampleBody(65, 11, pillars) };
}

void InstallHouseObjectAnswers(scripted::ScriptedServer &server)
{
	// The piece moves where it was asked to: the same number, cell and direction come back.
	server.Respond(scripted::KindSub(62, 3), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 17) return {};
		return { std::string(body.substr(0, 17)) };
	});
}

} // namespace orvel::sample
