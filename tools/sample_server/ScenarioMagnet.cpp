// The "magnet" scenario: another player, Rin, stands beside the own character; the chat
// line "magnet" brings Rin's pull request (23/80 case 1). The player's answer, or the
// question closing unanswered, goes back as 23/90; the server then sends the result
// (23/80 case 3): "No response" after a refusal, "Trade cancelled" after a decline.
// The "magnet-pull" scenario: the player, at level 60, holds a charm magnet in bag slot 1;
// Rin, at level 60 too, wears one (look slot 6). The pull request (23/90 with 1) is
// answered with the pull under way (23/80 case 2, the magnet's slot) and its result,
// "Delivered" (23/80 case 3).
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kPullerId = 7;

std::string PullRequestBody()
{
	std::string rest { 1 };
	detail::PutU32(rest, static_cast<std::uint32_t>(kPullerId));
	return SampleBody(23, 80, rest);
}

} // namespace

void InstallMagnetScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	SamplePlayerRecord puller;
	puller.id = kPullerId;
	puller.name = "Rin";
	puller.x = 460;
	puller.y = 300;
	InstallSignIn(server, false, [puller] { return std::vector<std::string> { PlayerRecordBody(kOtherRecordKind, puller) }; });
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "magnet") return { PullRequestBody() };
		return {};
	});
	// 23/90: 4 a refusal with its code, 3 a decline.
	server.Respond(scripted::KindSub(23, 90), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		if (body[2] == 4) return { SampleBody(23, 80, std::string { 3, 19 }) };
		if (body[2] == 3) return { SampleBody(23, 80, std::string { 3, static_cast<char>(255) }) };
		return {};
	});
}

void InstallMagnetPullScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	SamplePlayerRecord self = SampleOwnCharacter();
	self.level = 60;
	SamplePlayerRecord target;
	target.id = kPullerId;
	target.name = "Rin";
	target.level = 60;
	target.x = 460;
	target.y = 300;
	target.looks = { { SampleCharmMagnet, 0 } };
	InstallSignIn(
	    server, false,
	    [target] {
		    return std::vector<std::string> { SampleBagBody({ { 1, SampleCharmMagnet, 1 } }), SampleServerTimeBody(),
			    PlayerRecordBody(kOtherRecordKind, target) };
	    },
	    PlayerRecordBody(SampleOwnRecordKind, self));
	server.Respond(scripted::KindSub(23, 90), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 8 || body[2] != 1) return {};
		std::string underWay { 2 };
		detail::PutU32(underWay, static_cast<std::uint32_t>(kPullerId));
		underWay.push_back(body[3]);
		return { SampleBody(23, 80, underWay), SampleBody(23, 80, std::string { 3, 20 }) };
	});
}

} // namespace orvel::sample
