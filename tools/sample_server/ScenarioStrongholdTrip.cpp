// The "stronghold-trip" scenario: the guild of "guild" with its allied Wolves, whose
// stronghold may be entered. The chat line "team" makes the own character lead a team that
// Ann (id 12), who stands beside it, joins (13/5); "cart" seats it in a hand cart (15/10) and
// brings Ann beside it; "emblems" sends both guilds' emblems.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioGuild.h"
#include "ScenarioGuildTab.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kAnnId = 12;
constexpr std::uint16_t kTripHandCart = 2201;

std::vector<std::string> TripChatAnswer(std::string_view body)
{
	const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
	const auto own = static_cast<std::uint32_t>(SampleOwnCharacter().id);
	SamplePlayerRecord ann;
	ann.id = kAnnId;
	ann.name = "Ann";
	ann.x = 430;
	ann.y = 300;
	constexpr std::uint8_t kOtherRecordKind = 4;
	// Ann comes last: once she stands on the map the rest has arrived.
	if (line == "team") {
		// 13/5: the leader (the own character), the joiner, no welcome line.
		std::string join { 13, 5 };
		detail::PutU32(join, own);
		detail::PutU32(join, static_cast<std::uint32_t>(kAnnId));
		join.push_back('\0');
		return { PlayerRecordBody(kOtherRecordKind, ann), join, PlayerRecordBody(kOtherRecordKind, ann) };
	}
	if (line == "cart") {
		// 15/10: the bag slot (none), the driver and the vehicle.
		std::string board { 15, 10, 0 };
		detail::PutU32(board, own);
		detail::PutU16(board, kTripHandCart);
		return { board, PlayerRecordBody(kOtherRecordKind, ann) };
	}
	if (line == "emblems") return GuildEmblemBodies();
	return {};
}

} // namespace

void InstallStrongholdTripScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, GuildTabEntryBodies);
	server.Respond(scripted::KindSub(2, 2), TripChatAnswer);
}

} // namespace orvel::sample
