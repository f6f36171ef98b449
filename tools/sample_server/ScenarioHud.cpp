// The main interface's scenarios of the sample server, after the ordinary sign-in: "hud"
// enters the world with slot 1 and then sends chat lines on several channels and the
// stored hot-key slots; "disconnect" answers the choice of slot 1 with a plain disconnect
// notice (reason 2) and "update" with the notice that asks for an update (reason 17).
#include "ScenarioHud.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kHudChatKind = 2;
constexpr std::uint8_t kHudHotKeyKind = 40;
constexpr std::uint8_t kHudNoticeKind = 0;
constexpr std::uint8_t kHudEnterSub = 2; // the choice of a character slot

std::string HudChatBody(std::uint8_t sub, std::int32_t sender, std::string_view text)
{
	std::string body { static_cast<char>(kHudChatKind), static_cast<char>(sub) };
	for (int i = 0; i < 4; ++i)
		body.push_back(static_cast<char>((static_cast<std::uint32_t>(sender) >> (8 * i)) & 0xFF));
	return body + std::string(text);
}

std::string HudNoticeBody(std::uint8_t reason, std::string_view text)
{
	return std::string { static_cast<char>(kHudNoticeKind), static_cast<char>(reason) } + std::string(text);
}

} // namespace

std::string SampleHotKeysBody(std::initializer_list<SampleHotKey> keys)
{
	std::string body { static_cast<char>(kHudHotKeyKind), 1 };
	for (const SampleHotKey &k : keys)
		body += { static_cast<char>(k.kind), static_cast<char>(k.id & 0xFF), static_cast<char>(k.id >> 8),
			static_cast<char>(k.page), static_cast<char>(k.slot) };
	return body;
}

void InstallHudScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	// The hot keys: the bag's red herb on slot 1 and the basic attack on slot 2 of page 1.
	server.Answer(scripted::KindSub(SampleLoginKind, kHudEnterSub),
	    { SampleOwnRecordBody(), HudChatBody(2, 7001, "Hello here"), HudChatBody(1, 7002, "Hello world"),
	        HudChatBody(5, 7003, "Team up"), HudChatBody(6, 7004, "Guild news"), SampleBagBody(),
	        SampleHotKeysBody({ { 1, SampleRedHerb, 1, 1 }, { 2, 10001, 1, 2 } }) });
}

void InstallDisconnectScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kHudEnterSub), { HudNoticeBody(2, "Kicked by server") });
}

void InstallUpdateScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kHudEnterSub), { HudNoticeBody(17, "Update game files") });
}

} // namespace orvel::sample
