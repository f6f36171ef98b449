// The "magnet" scenario: another player, Rin, stands beside the own character; the chat
// line "magnet" brings Rin's pull request (23/80 case 1). The player's answer, or the
// question closing unanswered, goes back as 23/90; the server then sends the result
// (23/80 case 3): "No response" after a refusal, "Trade cancelled" after a decline.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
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

} // namespace orvel::sample
