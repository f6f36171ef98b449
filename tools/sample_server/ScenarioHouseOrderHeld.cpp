// "house-order-held": the sample house of "house_objects" whose server answers the first
// walk (6/1) with an order of Fish Stew on the oven (64/1) that starts with the player
// at work (64/2) and is done at once (64/4).
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleTables.h"
#include "ScenarioBytes.h"
#include "ScenarioHouseObjects.h"

namespace orvel::sample {

void InstallHouseOrderHeldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseObjectsScenario(server, config);
	std::string order(1, '\1');
	Put16(order, SampleStew);
	Put16(order, SampleOven);
	Put16(order, 0);
	Put16(order, 0);
	order.push_back(1);
	const std::string entry(1, '\1');
	server.Answer(scripted::KindSub(6, 1), { SampleBody(64, 1, order), SampleBody(64, 2, entry), SampleBody(64, 4, entry) }, 1);
}

} // namespace orvel::sample
