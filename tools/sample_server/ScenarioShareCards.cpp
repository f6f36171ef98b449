// The "share-cards" scenario: the bag holds the wood sword, five red herbs and the memory
// drive (slot 3); the drive holds 120,000 proficiency points (104/2), enough for two skill
// EXP share cards.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

void InstallShareCardsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	constexpr std::uint16_t kMemoryDrive = 34440;
	std::string drive = SampleBody(104, 2);
	detail::PutU32(drive, 120000);
	std::vector<std::string> entry { SampleOwnRecordBody(),
		SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, kMemoryDrive, 1 } }),
		SampleServerTimeBody(), SampleAttributesBody(), drive };
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
}

} // namespace orvel::sample
