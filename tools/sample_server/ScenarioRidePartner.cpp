// "ride-partner": the player has learned riding (skill key 6) and another player, the
// Rider, stands beside it with its Steed (a mount, type 9) out (15/4 of the shown partners).
// The ride request the client sends (15/4) gets no answer.
// "ride-emote": the Rider sits on its Steed (15/4 with the riding flag); the player's own
// emote (32/1) is answered with the Rider's emote 118 (32/1).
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

constexpr std::uint8_t kEmoteKind = 32, kEmoteSub = 1, kRiderEmote = 118;

std::vector<std::string> RiderAfterEntry(bool riding)
{
	SamplePlayerRecord rider;
	rider.id = kRiderId;
	rider.name = "Rider";
	rider.x = 300;
	rider.y = 300;
	// 15/4: the owner, the partner's NPC, ridden or not, not hired, no name of its own, no
	// pet look, no altered look.
	std::string shown { 15, 4 };
	detail::PutU32(shown, static_cast<std::uint32_t>(kRiderId));
	detail::PutU32(shown, SampleSteed);
	shown.push_back(riding ? 1 : 0);
	shown += std::string(2, '\0');
	detail::PutU32(shown, 0);
	detail::PutU16(shown, 0);
	return { SampleAttributesBody(0, { { kRidingSkillKey, 1 } }), PlayerRecordBody(kOtherRecordKind, rider),
		shown };
}

} // namespace

void InstallRidePartnerScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return RiderAfterEntry(false); });
}

void InstallRideEmoteScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return RiderAfterEntry(true); });
	server.Respond(scripted::KindSub(kEmoteKind, kEmoteSub), [](std::string_view) {
		std::string emote { static_cast<char>(kEmoteKind), static_cast<char>(kEmoteSub) };
		detail::PutU32(emote, static_cast<std::uint32_t>(kRiderId));
		emote.push_back(static_cast<char>(kRiderEmote));
		return std::vector<std::string> { emote };
	});
}

} // namespace orvel::sample
