// The "social" scenario: the visitor stands beside the own character and a second player
// farther off; after the entry the server sends the presence list (14/9) and a line of
// each. A blacklist add (14/5) is answered with 14/13, followed by a world and a local
// line of the visitor. The default run answers 14/5 the same way.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kSocialKind = 14;
constexpr std::uint8_t kBlacklistSub = 5, kBlacklistReplySub = 13, kNotFoundSub = 17, kPresenceSub = 9;
constexpr std::uint8_t kAddById = 1, kRemove = 2;
constexpr std::int32_t kSocialVisitorId = 5001, kSocialRivalId = 5002;

std::string SocialChatLine(std::uint8_t sub, std::int32_t sender, std::string_view text)
{
	std::string b { static_cast<char>(kChatKind), static_cast<char>(sub) };
	detail::PutU32(b, static_cast<std::uint32_t>(sender));
	return b + std::string(text);
}

SamplePlayerRecord SocialPlayer(std::int32_t id, std::string name, std::uint16_t x)
{
	SamplePlayerRecord p;
	p.id = id;
	p.name = std::move(name);
	p.x = x;
	p.y = 300;
	p.looks = { { SampleCoatItem, 0 }, { SampleSwordItem, 0 } };
	return p;
}

} // namespace

std::vector<std::string> SampleBlacklistAnswer(std::string_view body)
{
	if (body.size() < 3) return {};
	const auto operation = static_cast<std::uint8_t>(body[2]);
	const std::string reply { static_cast<char>(kSocialKind), static_cast<char>(kBlacklistReplySub) };
	if (operation == kAddById && body.size() >= 8) return { reply + std::string(1, '\x01') + std::string(body.substr(3)) };
	if (operation == kRemove) return { reply + std::string(1, '\x02') };
	return { std::string { static_cast<char>(kSocialKind), static_cast<char>(kNotFoundSub) } };
}

void InstallBlacklistAnswers(scripted::ScriptedServer &server)
{
	server.Respond(scripted::KindSub(kSocialKind, kBlacklistSub), SampleBlacklistAnswer);
}

void InstallSocialScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::string presence { static_cast<char>(kSocialKind), static_cast<char>(kPresenceSub) };
	detail::PutU32(presence, static_cast<std::uint32_t>(kSocialVisitorId));
	presence.push_back(0);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, SocialPlayer(kSocialVisitorId, "Visitor", 330)),
	        PlayerRecordBody(kOtherRecordKind, SocialPlayer(kSocialRivalId, "Rival", 500)), presence,
	        SocialChatLine(2, kSocialRivalId, "rival before"), SocialChatLine(1, kSocialVisitorId, "visitor before") });
	// The add answered, then the visitor speaks on the world and the local channel.
	server.Respond(scripted::KindSub(kSocialKind, kBlacklistSub), [](std::string_view body) {
		std::vector<std::string> out = SampleBlacklistAnswer(body);
		out.push_back(SocialChatLine(1, kSocialVisitorId, "visitor world after"));
		out.push_back(SocialChatLine(2, kSocialVisitorId, "visitor local after"));
		return out;
	});
}

} // namespace orvel::sample
