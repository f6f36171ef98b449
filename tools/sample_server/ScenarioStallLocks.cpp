// The "stall-locks" scenario: the bag holds the wood sword, five red herbs and, in slot 3,
// a cloth coat held by support (its support-lock byte, record byte 29, is 1).
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

std::string LockedCoatBagBody()
{
	std::string b = SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, SampleClothCoat, 1 } });
	constexpr std::size_t kRecord = 33, kCoat = 2, kSupportLock = 29;
	b[2 + kCoat * kRecord + kSupportLock] = 1;
	return b;
}

} // namespace

void InstallStallLocksScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::vector<std::string> entry { SampleOwnRecordBody(), LockedCoatBagBody(), SampleServerTimeBody() };
	entry.push_back(SampleAttributesBody()); // level 10, which the business menu asks for
	entry.push_back(SampleOnlineTimeBody()); // and the online time it asks for
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
}

} // namespace orvel::sample
