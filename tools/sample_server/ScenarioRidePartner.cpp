// "ride-partner": the player has learned riding (skill key 6) and another player, the
// Rider, stands beside it with its Steed (a mount, type 9) out (15/4 of the shown partners).
// The ride request the client sends (15/4) gets no answer.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleTables.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kRiderId = 2;
constexpr std::uint8_t kRidingSkillKey = 6;

std::vector<std::string> RidePartnerAfterEntry()
{
	SamplePlayerRecord rider;
	rider.id = kRiderId;
	rider.name = "Rider";
	rider.x = 300;
	rider.y = 300;
	// 15/4: the owner, the partner's NPC, not ridden, not hired, no name of its own, no
	// pet look, no altered look.
	std::string shown { 15, 4 };
	detail::PutU32(shown, static_cast<std::uint32_t>(kRiderId));
	detail::PutU32(shown, SampleSteed);
	shown += std::string(3, '\0');
	detail::PutU32(shown, 0);
	detail::PutU16(shown, 0);
	return { SampleAttributesBody(0, { { kRidingSkillKey, 1 } }), PlayerRecordBody(kOtherRecordKind, rider),
		shown };
}

} // namespace

void InstallRidePartnerScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, RidePartnerAfterEntry);
}

} // namespace orvel::sample
