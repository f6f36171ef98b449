// The "village-cards" scenario: the own city of the "villages" scenario at stage 2 and
// established, its world map with Wolf's village in battle, and a war card in bag slot 1. Playing the card on a village
// (90/37) is answered by the card's success (92/56 with the player as its user).
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kCardCityKind = 92;
constexpr std::uint16_t kSampleWarCard = 34466;

std::vector<std::string> VillageCardBodies(std::int32_t owner)
{
	// The city at stage 2 and placed on the world map: a card may be played from it.
	std::vector<std::string> bodies { SampleBagBody({ { 1, kSampleWarCard, 1 } }), SampleBody(kCardCityKind, 8, std::string(1, '\x02')),
		SampleCityBody(owner), SampleBody(kCardCityKind, 11, std::string(1, '\x01')) };
	for (std::string &b : SampleVillageBodies())
		bodies.push_back(std::move(b));
	return bodies;
}

} // namespace

void InstallVillageCardsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, VillageCardBodies);
	InstallVillageListAnswer(server);
	std::string success = SampleBody(kCardCityKind, 56);
	success.push_back(2);
	detail::PutU32(success, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	server.Answer(scripted::KindSub(90, 37), { success });
}

} // namespace orvel::sample
