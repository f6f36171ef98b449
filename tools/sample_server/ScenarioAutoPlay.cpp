// The auto-play scenario of the sample server: a bag with the remote control in cell 1;
// the first settings (23/78) close the connection, so the client signs in again by itself;
// every world entry is followed by 5/4, and the settings sent after the reconnection are
// answered with success and then stopped by the server (23/79). The auto-play-bar scenario
// keeps the connection and leaves auto-play running: the settings are only answered.
// The auto-play-skill scenario adds the learnt Power Slash, stored on hot key 1. The
// auto-play-slots scenario adds the online-time mark (25/44) that the discard slots ask for.
// The auto-play-count scenario answers the settings and plays battles on chat lines: the
// odd lines open the Slime battle, the even ones end it with 10 more exploit points; the
// return to the saved point (5/8) that auto-play sends at its count is answered with 23/79.
// The auto-bottles scenario answers the settings and each automatic bottle with the HP back
// at its maximum and the EXP potion's flag message; chat lines drop the HP again.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioBattleEnter.h"
#include "ScenarioHud.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kSampleRemoteControl = 2101;
constexpr std::uint16_t kAutoPlayPowerSlash = 10104, kAutoPlayPowerSlashKey = 5;

std::string AutoPlayBagBody() { return SampleBagBody({ { 1, kSampleRemoteControl, 1 }, { 2, SampleRedHerb, 5 } }); }

void InstallAutoPlaySignIn(scripted::ScriptedServer &server, bool withSkill = false, bool onlineLongEnough = false)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [withSkill, onlineLongEnough] {
		if (withSkill)
			return std::vector<std::string> { AutoPlayBagBody(), SampleServerTimeBody(),
				SampleAttributesBody(0, { { kAutoPlayPowerSlashKey, 2 } }), items_detail::Head(5, 4),
				SampleHotKeysBody({ { 2, kAutoPlayPowerSlash, 1, 1 } }) };
		std::vector<std::string> entry { AutoPlayBagBody(), SampleServerTimeBody(), SampleAttributesBody(),
			items_detail::Head(5, 4) };
		if (onlineLongEnough) entry.push_back(SampleOnlineTimeBody());
		return entry;
	});
}

constexpr std::uint8_t kAutoPlayChatKind = 2, kAutoPlayExploitAttr = 69, kAutoPlayHpAttr = 25;

std::string AutoPlayBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

// One attribute of the player by its attribute message (8/1).
std::string AutoPlayAttrBody(std::uint8_t code, std::uint32_t value)
{
	std::string attr = AutoPlayBytes({ 8, 1, code, 1 });
	detail::PutU32(attr, value);
	detail::PutU32(attr, 0);
	attr.push_back(1);
	return attr;
}

// The player's exploit by its attribute message (8/1), its fighter off its cell 3,14 (11/1)
// and the battle's end for the player (11/0).
std::vector<std::string> AutoPlayBattleEnd(std::uint32_t exploit)
{
	const auto own = static_cast<std::uint32_t>(SampleOwnCharacter().id);
	const std::string attr = AutoPlayAttrBody(kAutoPlayExploitAttr, exploit);
	std::string end = AutoPlayBytes({ 11, 0 });
	detail::PutU32(end, own);
	detail::PutU16(end, 0);
	return { attr, AutoPlayBytes({ 11, 1, 3, 14 }), end };
}

void AnswerAutoPlaySettings(scripted::ScriptedServer &server)
{
	server.Respond(scripted::KindSub(SampleItemKind, 78), [](std::string_view) -> std::vector<std::string> {
		return { items_detail::Head(SampleItemKind, 78) + std::string(1, '\1') };
	});
}

} // namespace

void InstallAutoPlayCountScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server);
	AnswerAutoPlaySettings(server);
	auto lines = std::make_shared<int>(0);
	server.Respond(scripted::Kind(kAutoPlayChatKind), [lines](std::string_view) -> std::vector<std::string> {
		const int n = ++*lines;
		if (n % 2 == 1) return SlimeBattleBodies();
		return AutoPlayBattleEnd(static_cast<std::uint32_t>(10 * (n / 2)));
	});
	server.Respond(scripted::KindSub(5, 8), [](std::string_view) -> std::vector<std::string> {
		return { items_detail::Head(SampleItemKind, 79) };
	});
}

void InstallAutoBottlesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server);
	AnswerAutoPlaySettings(server);
	server.Respond(scripted::KindSub(SampleItemKind, 82), [](std::string_view) -> std::vector<std::string> {
		return { AutoPlayAttrBody(kAutoPlayHpAttr, 5000), AutoPlayBytes({ 5, 17, 5, 0 }) };
	});
	server.Respond(scripted::Kind(kAutoPlayChatKind),
	    [](std::string_view) -> std::vector<std::string> { return { AutoPlayAttrBody(kAutoPlayHpAttr, 100) }; });
}

void InstallAutoPlayBarScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server);
	AnswerAutoPlaySettings(server);
}

void InstallAutoPlaySlotsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server, false, true);
}

void InstallAutoPlaySkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server, true);
}

void InstallAutoPlayScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server);
	// Later settings: "Adjust success", then the server stops auto-play.
	server.Respond(scripted::KindSub(SampleItemKind, 78), [](std::string_view) -> std::vector<std::string> {
		return { items_detail::Head(SampleItemKind, 78) + std::string(1, '\1'),
			items_detail::Head(SampleItemKind, 79) };
	});
	// The first settings end the connection.
	server.CloseOn(scripted::KindSub(SampleItemKind, 78), 1);
}

} // namespace orvel::sample
