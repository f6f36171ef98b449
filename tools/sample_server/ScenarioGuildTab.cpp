// The "guild" scenario: after the entry the own character leads the guild "Hawks" of
// eleven members (one vice, nine ordinary members) holding every right itself, and the
// guild battle page lists the Hawks and the Wolves (39/68).
#include "ScenarioGuildTab.h"

#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioChat.h"
#include "ScenarioGuild.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kTabGuildKind = 39;
constexpr std::uint32_t kTabOwnGuild = 5001;
constexpr std::size_t kBattleNameBytes = 14;

std::string TabHead(std::uint8_t kind, std::uint8_t sub) { return { static_cast<char>(kind), static_cast<char>(sub) }; }

// 39/9: the own character's guild.
std::string OwnGuildTagBody()
{
	std::string b = TabHead(kTabGuildKind, 9);
	detail::PutU32(b, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU32(b, kTabOwnGuild);
	detail::PutStr8(b, "Hawks");
	return b;
}

std::string OwnGuildInfoBody()
{
	static constexpr SampleGuildMember kMembers[] { { 1, "Sample", 1, 1 }, { 11, "Vicar", 20 }, { 12, "Ann", 15 },
		{ 13, "Bob", 12 }, { 14, "Cid", 9 }, { 15, "Dee", 30 }, { 16, "Eve", 7 }, { 17, "Fay", 8 },
		{ 18, "Gus", 11 }, { 19, "Hal", 13 }, { 20, "Ivy", 14 } };
	return SampleGuildInfoBody("Hawks", 1, 14, kMembers);
}

void PutPadded(std::string &b, std::string_view text)
{
	std::string field(text.substr(0, kBattleNameBytes));
	field.resize(kBattleNameBytes, ' ');
	b += field;
}

struct BattleEntry {
	std::uint32_t entryId, guildId;
	const char *guild;
	std::uint8_t line1;
	std::int32_t line3;
	std::uint8_t line2;
	std::int32_t echo;
	const char *leader;
	std::uint8_t level;
};

// 39/68: the count and the 49-byte entries.
std::string BattleEntriesBody()
{
	static constexpr BattleEntry kEntries[] { { 1, kTabOwnGuild, "Hawks", 3, 1500, 2, 77, "Sample  x", 30 },
		{ 2, 5002, "Wolves", 1, 900, 4, 88, "Wolf", 25 } };
	std::string b = TabHead(kTabGuildKind, 68);
	b.push_back(static_cast<char>(std::size(kEntries)));
	for (const BattleEntry &e : kEntries) {
		detail::PutU32(b, e.entryId);
		detail::PutU32(b, e.guildId);
		b.push_back(1);
		PutPadded(b, e.guild);
		b.push_back(0);
		b.push_back(static_cast<char>(e.line1));
		detail::PutU32(b, static_cast<std::uint32_t>(e.line3));
		b.push_back(static_cast<char>(e.line2));
		detail::PutU32(b, static_cast<std::uint32_t>(e.echo));
		PutPadded(b, e.leader);
		b.push_back(static_cast<char>(e.level));
	}
	return b;
}

} // namespace

void InstallGuildTabScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		std::vector<std::string> bodies = SampleItemsAfterEntry();
		for (std::string b : { OwnGuildTagBody(), OwnGuildInfoBody(), BattleEntriesBody() })
			bodies.push_back(std::move(b));
		return bodies;
	});
	InstallItemAnswers(server);
	InstallChatEcho(server);
}

} // namespace orvel::sample
