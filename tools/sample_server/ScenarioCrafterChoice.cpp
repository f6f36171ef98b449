// "crafter-choice": the making house with two partners, the Guard (slot 1) and the Pony
// (slot 2), which the server puts into a pet cage (19/12). The ice box's timed rice ball is
// made by a partner: the making request (64/1) is answered as the oven's is.
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioHouseObjects.h"

namespace orvel::sample {

void InstallCrafterChoiceScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMakingScenario(server, config);
	RespondHouseEntry(server, [] {
		std::vector<std::string> bodies = HouseAfterEntry(false);
		bodies.push_back(SampleBagBody({ { 1, SampleRedHerb, 3 } }));
		bodies.push_back(PartnerJoins(10001));
		bodies.push_back(PartnerLivesBody(1, 3));
		bodies.push_back(PartnerJoins(10005));
		bodies.push_back(PartnerLivesBody(2, 3));
		bodies.push_back(SampleBody(19, 12, std::string { 1, 2 }));
		return bodies;
	});
}

} // namespace orvel::sample
