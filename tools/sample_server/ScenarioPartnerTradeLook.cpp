// The "partner-trade-look" scenario: the partner trade of "partner-trade" with a Kitty (a
// pet) following the player as its third partner; the trader offers his Kitty (drawn as one
// sprite) in the look of the sample Figure.
#include <cstdint>

#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallPartnerTradeLookScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	constexpr std::uint16_t kFigureLook = 10004;
	InstallPartnerTradeOffering(server, config, SampleKitty, kFigureLook, SampleKitty);
}

} // namespace orvel::sample
