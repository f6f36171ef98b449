// The "guild-war" scenario: after the entry the own character stands on the castle city
// 10065 while the weekly guild war is announced and starts; the server names the defending
// guild "Hawks", two defender names of the castle, the castle's owner (silently), two
// running mercenary battles, the monster siege with its chat line and the city bulletin.
// A battle application (11/2) is answered by the war's result, which ends the war.
#include "ScenarioGuildWar.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioBytes.h"
#include "ScenarioChat.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kWarKind = 70;
constexpr std::uint16_t kCastleCity = 10065;
constexpr std::uint32_t kHawks = 5001, kWolves = 5002;

std::string WarNotice(std::uint8_t code, std::string_view rest = {})
{
	std::string b = Head(kWarKind, 1);
	b.push_back(static_cast<char>(code));
	b += rest;
	return b;
}

std::string GuildAndId(std::string_view name, std::uint32_t id)
{
	std::string b = Str8(name);
	detail::PutU32(b, id);
	return b;
}

// 70/4: count, castle selector 1 (map 10065), then slot and name entries.
std::string DefenderNamesBody()
{
	std::string b = Head(kWarKind, 4);
	b.push_back(2);
	b.push_back(1);
	b.push_back(1);
	b += Str8("Hawks Guard");
	b.push_back(3);
	b += Str8("Hawks Keep");
	return b;
}

// 70/14: one running mercenary battle (number, kind, guild, parameter).
std::string MercBattleBody(std::uint16_t number, std::uint8_t kind, std::uint32_t guild, std::uint8_t param)
{
	std::string b = Head(kWarKind, 14);
	detail::PutU16(b, number);
	b.push_back(static_cast<char>(kind));
	detail::PutU32(b, guild);
	b.push_back(static_cast<char>(param));
	return b;
}

std::string BulletinBody(std::uint8_t mode, std::string_view text = {})
{
	std::string b = Head(2, 9);
	b.push_back(static_cast<char>(mode));
	b += text;
	return b;
}

} // namespace

std::string GuildWarAnnouncement() { return WarNotice(4); }

void InstallGuildWarAnswers(scripted::ScriptedServer &server)
{
	server.Respond(scripted::KindSub(11, 2), [](std::string_view) -> std::vector<std::string> {
		std::string rest(1, '\1');
		rest += GuildAndId("Hawks", kHawks);
		return { WarNotice(8, rest) };
	});
}

void InstallGuildWarScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		std::vector<std::string> bodies = SampleItemsAfterEntry();
		bodies.push_back(SampleMapChangeBody(kCastleCity, 400, 300));
		bodies.push_back(GuildWarAnnouncement());
		bodies.push_back(WarNotice(5));
		bodies.push_back(WarNotice(33, Str8("Hawks")));
		bodies.push_back(DefenderNamesBody());
		bodies.push_back(WarNotice(23, GuildAndId("Hawks", kHawks)));
		bodies.push_back(MercBattleBody(1, 1, kHawks, 7));
		bodies.push_back(MercBattleBody(2, 2, kWolves, 9));
		// A battle whose parameter is 0 leaves its place free: battle 4 takes it.
		bodies.push_back(MercBattleBody(3, 1, kWolves, 0));
		bodies.push_back(MercBattleBody(4, 2, kHawks, 5));
		bodies.push_back(Head(39, 74) + std::string(1, '\2'));
		bodies.push_back(BulletinBody(0));
		bodies.push_back(BulletinBody(1, "Guild War tonight at seven."));
		bodies.push_back(BulletinBody(1, "Mercenaries join from the guild page."));
		return bodies;
	});
	InstallItemAnswers(server);
	InstallChatEcho(server);
	InstallGuildWarAnswers(server);
}

} // namespace orvel::sample
