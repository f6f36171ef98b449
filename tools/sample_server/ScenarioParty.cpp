// "party": the second player "Ally" (id 2) stands beside the sign-in point and the Pony joins
// the player as a partner (15/1). A request to join Ally's team (13/1) is answered with the
// join (13/5) and the team list (13/6): Ally leads, the player follows. "lead" makes the
// server offer the leadership (5/35); the player's accept (13/15) is answered with the new
// team list (the player leads) and the result. Removing Ally (13/9) is answered with Ally's
// leave (13/4). "inn" opens the inn (31/7); storing a partner (31/3) is answered with the
// record stored (31/3: inn record 1, the partner's slot) and the request done (31/12).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint32_t kAllyId = 2;
constexpr std::uint16_t kPartyPony = 10005;
constexpr std::uint8_t kPartyTeam = 13, kPartyInn = 31;

std::string PartyBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

// 13/5: the leader, the joiner, texts shown.
std::string TeamJoin(std::uint32_t leader, std::uint32_t joiner)
{
	std::string b = PartyBytes({ kPartyTeam, 5 });
	detail::PutU32(b, leader);
	detail::PutU32(b, joiner);
	b.push_back(1);
	return b;
}

// 13/6: one team, its leader and one member.
std::string TeamList(std::uint32_t leader, std::uint32_t member)
{
	std::string b = PartyBytes({ kPartyTeam, 6 });
	detail::PutU32(b, leader);
	b.push_back(1);
	detail::PutU32(b, member);
	return b;
}

// 15/1 with the Pony's record: stats 20 each, level 35, 3 lives.
std::string PartyPonyJoins()
{
	std::string b = PartyBytes({ 15, 1 });
	detail::PutU32(b, OwnId());
	detail::PutU32(b, kPartyPony);
	b.push_back(1);
	for (int i = 0; i < 5; ++i) detail::PutU16(b, 20);
	b.push_back(35);
	detail::PutU32(b, 1000);
	b.append(30, '\0');
	b += PartyBytes({ 70, 3, 0 });
	detail::PutU32(b, 0);
	detail::PutU16(b, 0);
	b.append(4, '\0');
	detail::PutU16(b, 0);
	return b;
}

// Ally is on the map before the Pony joins.
std::vector<std::string> PartyAfterEntry()
{
	SamplePlayerRecord ally;
	ally.id = static_cast<std::int32_t>(kAllyId);
	ally.name = "Ally";
	ally.x = 330;
	ally.y = 300;
	ally.looks = { { SampleCoatItem, 0 }, { SampleSwordItem, 0 } };
	constexpr std::uint8_t kOtherRecordKind = 4;
	return { PlayerRecordBody(kOtherRecordKind, ally), SampleServerTimeBody(), PartyPonyJoins() };
}

} // namespace

void InstallPartyScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, PartyAfterEntry);
	server.Answer(scripted::KindSub(kPartyTeam, 1), { TeamJoin(kAllyId, OwnId()), TeamList(kAllyId, OwnId()) });
	std::string won = PartyBytes({ 5, 35, 2, 2 });
	detail::PutU32(won, OwnId());
	server.Answer(scripted::KindSub(kPartyTeam, 15), { TeamList(OwnId(), kAllyId), won });
	std::string left = PartyBytes({ kPartyTeam, 4 });
	detail::PutU32(left, kAllyId);
	left.push_back(1);
	server.Answer(scripted::KindSub(kPartyTeam, 9), { left });
	server.Answer(scripted::KindSub(kPartyInn, 3), { PartyBytes({ kPartyInn, 3, 1, 1 }), PartyBytes({ kPartyInn, 12 }) });
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view line = body.substr(2);
		if (line == "inn") return { PartyBytes({ kPartyInn, 7 }) };
		if (line == "lead") {
			std::string offer = PartyBytes({ 5, 35, 1 });
			detail::PutU32(offer, kAllyId);
			detail::PutU32(offer, OwnId());
			return { offer };
		}
		return {};
	});
}

} // namespace orvel::sample
