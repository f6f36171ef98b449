// "making": the sample house without a running order, three red herbs in the bag (slot 1)
// and a Long Bench, two cells wide (slots 3 and 4). The oven makes a rice ball from two of them
// at once: the making request (kind 64, its second byte the low byte of the oven's piece, 3)
// is answered with the bag holding the rice ball and the one herb left (23/5).
// "making-skilled": the same house, and the player has the making skill at grade 13.
// "making-hourglass": the same house, its hourglass effect on (62/53 with 2, mask 32).
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "ScenarioHouseObjects.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

// The house with the herbs and the bench in the bag, then what the variant adds.
void InstallMakingHouse(scripted::ScriptedServer &server, const SampleServerConfig &config, std::string extra = {})
{
	InstallSampleScript(server, config);
	RespondHouseEntry(server, [extra] {
		std::vector<std::string> bodies = HouseAfterEntry(false);
		bodies.push_back(SampleBagBody({ { 1, SampleRedHerb, 3 }, { 3, SampleLongBench, 1 } }));
		if (!extra.empty()) bodies.push_back(extra);
		return bodies;
	});
	InstallHouseObjectAnswers(server);
}

} // namespace

void InstallMakingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMakingHouse(server, config);
	server.Respond(scripted::KindSub(64, 3), [](std::string_view) -> std::vector<std::string> {
		return { SampleBagBody({ { 1, SampleRedHerb, 1 }, { 2, SampleRiceBall, 1 }, { 3, SampleLongBench, 1 } }) };
	});
}

void InstallMakingSkilledScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMakingHouse(server, config, SampleAttributesBody(0, { { SampleMakingSkillKey, 13 } }));
}

void InstallMakingHourglassScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMakingHouse(server, config, SampleBody(62, 53, std::string { 2, 32 }));
}

} // namespace orvel::sample
