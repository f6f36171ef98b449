// The "instance-members" scenario of the sample server: Echo (id 2, a level-30 wizard of
// element 3 nicknamed "Ace") stands beside the player, who holds rank 1 (8/1, attribute 67). The chat line "room" brings the player into
// Echo's room on the meadow instance 63001 (85/2 code 0, then 85/5 mode 1: not started,
// two members); the member request (85/10) is answered with the page of both (85/6).
// The chat line "list" before that opens the instance window on its room list instead
// (85/2 code 0), whose request (85/1) is answered with Echo's room as its one row.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kRoomMap = 63001;
constexpr std::int32_t kEchoId = 2;

std::string Echo()
{
	SamplePlayerRecord p;
	p.id = kEchoId;
	p.name = "Echo";
	p.level = 30;
	p.job = 9;
	p.profile = 3; // the element
	p.label = "Ace";
	p.x = 330;
	p.y = 300;
	constexpr std::uint8_t kOtherRecordKind = 4;
	return PlayerRecordBody(kOtherRecordKind, p);
}

// 85/5 mode 1: in Echo's room, not started, two members.
std::string InRoom()
{
	std::string b { static_cast<char>(kRoomKind), 5, 1, 1 };
	detail::PutU16(b, kRoomMap);
	b.push_back(2);
	detail::PutStr8(b, "Echo");
	detail::PutU32(b, kEchoId);
	return b;
}

// 85/1: page 1 of 1, one row: Echo's room on the meadow instance, one player in.
std::string RoomList()
{
	std::string b { static_cast<char>(kRoomKind), 1, 1, 1, 1 };
	detail::PutU16(b, kRoomMap);
	detail::PutStr8(b, "Echo");
	detail::PutStr8(b, "Come along");
	b.push_back(1);
	return b;
}

// 85/6: one page of members, the player first, then Echo.
std::string Members()
{
	std::string b { static_cast<char>(kRoomKind), 6, 1, 1, 2, 2 };
	detail::PutU32(b, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU32(b, kEchoId);
	return b;
}

// 8/1: the player's rank (attribute 67) is 1.
std::string OwnRank()
{
	std::string b { 8, 1, 67, 1 };
	detail::PutU32(b, 1);
	detail::PutU32(b, 0);
	return b;
}

} // namespace

void InstallInstanceMembersScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { Echo(), OwnRank() }; });
	const auto inRoom = std::make_shared<bool>(false);
	server.Respond(scripted::Kind(kChatKind), [inRoom](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		const std::string created { static_cast<char>(kRoomKind), 2, 0 };
		if (text.find("list") != std::string_view::npos) return { created };
		if (text.find("room") == std::string_view::npos) return {};
		*inRoom = true;
		return { created, InRoom() };
	});
	server.Respond(scripted::KindSub(kRoomKind, 1), [inRoom](std::string_view) -> std::vector<std::string> {
		if (*inRoom) return {};
		return { RoomList() };
	});
	server.Answer(scripted::KindSub(kRoomKind, 10), { Members() });
}

} // namespace orvel::sample
