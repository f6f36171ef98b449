// The "guild-windows" scenario: after the entry the own character leads the guild
// "Hawks" of seven members (one vice) with a two-coloured emblem, and the leader "Wolf" of
// the guild "Wolves" stands beside it. The chat line "invite" is answered by Wolf's guild
// invitation (39/3), "ally" by his alliance question (43/1); an uploaded emblem (39/18)
// comes back as the guild's new emblem (39/30), "hire" by the mercenary hiring window with the
// guild's resources, "hire right" by the member list with the right to hire. Other chat lines
// are echoed.
#include "ScenarioGuild.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"
#include "ScenarioChat.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kAllianceKind = 43;
constexpr std::uint32_t kOwnGuild = 5001;
constexpr std::uint32_t kWolfGuild = 5002;
constexpr std::int32_t kWolfId = 3;
constexpr std::size_t kEmblemBytes = 288;

// Red in the left twelve columns, blue in the right twelve: a column is 12 bytes.
std::string HawksEmblem()
{
	return std::string(kEmblemBytes / 2, '\x11') + std::string(kEmblemBytes / 2, '\x66');
}

std::string WolfRecord()
{
	SamplePlayerRecord wolf;
	wolf.id = kWolfId;
	wolf.name = "Wolf";
	wolf.x = 460;
	wolf.y = 300;
	return PlayerRecordBody(kOtherRecordKind, wolf);
}

// 39/9: each player's guild id and name.
std::string GuildTagsBody()
{
	std::string b = Head(kGuildKind, 9);
	detail::PutU32(b, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU32(b, kOwnGuild);
	detail::PutStr8(b, "Hawks");
	detail::PutU32(b, static_cast<std::uint32_t>(kWolfId));
	detail::PutU32(b, kWolfGuild);
	detail::PutStr8(b, "Wolves");
	return b;
}

// 39/31: the guilds that have emblems, with their versions.
std::string EmblemIndexBody()
{
	std::string b = Head(kGuildKind, 31);
	for (std::uint32_t guild : { kOwnGuild, kWolfGuild }) {
		detail::PutU32(b, guild);
		b.push_back(1);
	}
	return b;
}

// 39/32: both emblems; the Wolves' is all green.
std::string EmblemsBody()
{
	std::string b = Head(kGuildKind, 32);
	detail::PutU32(b, kOwnGuild);
	b.push_back(1);
	b += HawksEmblem();
	detail::PutU32(b, kWolfGuild);
	b.push_back(1);
	b += std::string(kEmblemBytes, '\x44');
	return b;
}

void PutF64(std::string &b, double v)
{
	char bytes[8];
	std::memcpy(bytes, &v, sizeof bytes);
	b.append(bytes, sizeof bytes);
}

// 39/2: ten rows with one vice, so rows 3 to 5 stay empty and seven members are named.
std::string GuildInfoBody()
{
	static constexpr SampleGuildMember kMembers[] { { 1, "Sample", 1 }, { 11, "Vicar", 20 }, { 12, "Ann", 15 },
		{ 13, "Bob", 12 }, { 14, "Cid", 9 }, { 15, "Dee", 30 }, { 16, "Eve", 7 } };
	return SampleGuildInfoBody("Hawks", 1, 10, kMembers);
}

std::string InviteBody()
{
	std::string b = Head(kGuildKind, 3);
	detail::PutU32(b, static_cast<std::uint32_t>(kWolfId));
	return b;
}

std::string AllyQuestionBody()
{
	std::string b = Head(kAllianceKind, 1);
	detail::PutU32(b, kWolfGuild);
	detail::PutU32(b, static_cast<std::uint32_t>(kWolfId));
	detail::PutU32(b, 7);
	return b;
}

// The hiring window: the leader's three guild resources (39/72), five mercenaries of kind 1
// hired (39/71), then the window shown (104/10).
std::vector<std::string> HiringBodies()
{
	std::string stock = Head(kGuildKind, 72);
	detail::PutU32(stock, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	for (std::uint32_t v : { 100u, 100u, 100u })
		detail::PutU32(stock, v);
	std::string hired = Head(kGuildKind, 71);
	hired.push_back(1);
	detail::PutU16(hired, 5);
	detail::PutU32(hired, 0);
	detail::PutU32(hired, 0);
	return { stock, hired, Head(104, 10) };
}

// The guild's member list again with every right given to the own character.
std::vector<std::string> HiringRightBodies()
{
	static constexpr SampleGuildMember kMembers[] { { 1, "Sample", 1, 1 }, { 11, "Vicar", 20 }, { 12, "Ann", 15 },
		{ 13, "Bob", 12 }, { 14, "Cid", 9 }, { 15, "Dee", 30 }, { 16, "Eve", 7 } };
	return { SampleGuildInfoBody("Hawks", 1, 10, kMembers) };
}

} // namespace

std::vector<std::string> GuildEmblemBodies() { return { EmblemIndexBody(), EmblemsBody() }; }

std::string SampleGuildInfoBody(
    std::string_view guildName, std::uint8_t vices, std::uint8_t rows, std::span<const SampleGuildMember> members)
{
	std::string b = Head(kGuildKind, 2);
	detail::PutStr8(b, std::string(guildName));
	b.push_back(static_cast<char>(vices));
	b.push_back(static_cast<char>(rows));
	for (const SampleGuildMember &m : members) {
		detail::PutU32(b, static_cast<std::uint32_t>(m.id));
		detail::PutStr8(b, m.name);
		b.push_back(static_cast<char>(m.level));
		b.push_back(0);
		b.push_back(1); // job
		b.append(3, '\0');
		detail::PutU32(b, 444444444);
		detail::PutU32(b, 444444444);
		detail::PutStr8(b, "");
		for (int v = 0; v < 3; ++v)
			detail::PutU32(b, 0);
		b.append(7, static_cast<char>(m.rights)); // rights
		b.append(3, '\0');
	}
	detail::PutStr8(b, "Welcome to the " + std::string(guildName));
	PutF64(b, 0); // no dissolve date
	PutF64(b, 45000.0); // founded
	b.push_back(0); // alliance on
	detail::PutU32(b, 1200);
	b.push_back(1);
	detail::PutU16(b, 0);
	b.push_back(0);
	return b;
}

std::vector<std::string> GuildEntryBodies()
{
	return { WolfRecord(), GuildTagsBody(), EmblemIndexBody(), EmblemsBody(), GuildInfoBody() };
}

std::vector<std::string> GuildChatAnswer(std::string_view body)
{
	const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
	if (line == "invite") return { InviteBody() };
	if (line == "ally") return { AllyQuestionBody() };
	if (line == "hire") return HiringBodies();
	if (line == "hire right") return HiringRightBodies();
	return SampleChatEcho(body);
}

void InstallGuildAnswers(scripted::ScriptedServer &server)
{
	server.Respond(scripted::KindSub(2, 2), GuildChatAnswer);
	server.Respond(scripted::KindSub(kGuildKind, 18), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 2 + kEmblemBytes) return {};
		std::string b = Head(kGuildKind, 30);
		b.push_back(2); // the next version
		b += std::string(body.substr(2, kEmblemBytes));
		return { b };
	});
}

void InstallGuildScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		std::vector<std::string> bodies = SampleItemsAfterEntry();
		for (std::string &b : GuildEntryBodies())
			bodies.push_back(std::move(b));
		return bodies;
	});
	InstallItemAnswers(server);
	InstallChatEcho(server);
	InstallGuildAnswers(server);
}

} // namespace orvel::sample
