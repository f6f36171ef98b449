// The chat scenarios of the sample server: the second player "Echo" enters with the own
// character and says back every chat line the client sends, on the same channel.
#include "ScenarioChat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kWhisperSub = 3;
constexpr std::uint8_t kSystemBlockSub = 8;
constexpr std::int32_t kEchoPlayerId = SampleEchoId;
constexpr std::uint8_t kLastChatSub = 7;
// A chat charm of special level 3: the wearer's world lines are "(All)" lines.
constexpr std::uint16_t kChatCharmItem = 34132;
constexpr std::uint8_t kChatCharmSlot = 10;

std::string ChatLineBody(std::uint8_t sub, std::int32_t sender, std::string_view text)
{
	std::string body { static_cast<char>(kChatKind), static_cast<char>(sub) };
	detail::PutU32(body, static_cast<std::uint32_t>(sender));
	return body + std::string(text);
}

std::vector<std::string> ChatEntry(bool block, bool charm = false)
{
	SamplePlayerRecord own = SampleOwnCharacter();
	if (charm) own.equips.emplace_back(kChatCharmItem, kChatCharmSlot);
	std::vector<std::string> bodies { PlayerRecordBody(SampleOwnRecordKind, own), SampleEchoRecordBody(360, 300) };
	if (block) bodies.push_back(std::string { static_cast<char>(kChatKind), static_cast<char>(kSystemBlockSub) });
	return bodies;
}

} // namespace

std::string SampleEchoRecordBody(std::uint16_t x, std::uint16_t y, std::uint16_t map)
{
	SamplePlayerRecord echo;
	echo.map = map;
	echo.id = kEchoPlayerId;
	echo.name = "Echo";
	echo.x = x;
	echo.y = y;
	return PlayerRecordBody(kOtherRecordKind, echo);
}

std::vector<std::string> SampleChatEcho(std::string_view body)
{
	if (body.size() < 2) return {};
	const auto sub = static_cast<std::uint8_t>(body[1]);
	if (sub < 1 || sub > kLastChatSub) return {};
	// A whisper's target id stands before its text.
	const std::size_t textAt = sub == kWhisperSub ? 6 : 2;
	if (body.size() < textAt) return {};
	return { ChatLineBody(sub, kEchoPlayerId, body.substr(textAt)) };
}

void InstallChatEcho(scripted::ScriptedServer &server)
{
	server.Respond(scripted::Kind(kChatKind), SampleChatEcho);
}

void InstallChatScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallChatEcho(server);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), ChatEntry(false));
}

void InstallChatBlockScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallChatEcho(server);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), ChatEntry(true));
}

void InstallChatCharmScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallChatEcho(server);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), ChatEntry(false, true));
}

} // namespace orvel::sample
