// The "guild" scenario: after the entry the own character leads the guild "Hawks" of
// eleven members (one vice, nine ordinary members) holding every right itself, and the
// guild battle page lists the Hawks and the Wolves (39/68). The guild board holds Ann's
// notice: its page request (82/8) is answered with the rows (82/11) and the page head
// (82/14), a notice's reading (82/9) with its content (82/12), the request to write (82/11)
// with the permission (82/8); a posted notice (82/7) joins the board on top. The Hawks
// are allied with the Wolves, whose stronghold 12010 may be entered (43/4). Disbanding the
// guild (39/8) is granted (39/10).
#include "ScenarioGuildTab.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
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

constexpr std::uint8_t kTabBoardKind = 82;
constexpr std::uint8_t kTabAllianceKind = 43;
constexpr std::uint16_t kWolvesStronghold = 12010;

struct AllyRow {
	std::uint32_t guildId;
	std::int32_t leaderId;
	const char *leader, *guild;
	std::uint8_t countLimit, count, level;
	std::int32_t value;
	std::uint8_t enterState;
	std::uint16_t stronghold;
};

// 43/4: the Hawks themselves (holding OwnStronghold, 0 none) and the allied Wolves, whose
// stronghold may be entered.
std::string AllianceListBody(std::uint16_t ownStronghold = 0)
{
	const AllyRow kRows[] { { kTabOwnGuild, 1, "Sample", "Hawks", 30, 11, 3, 1200, 0, ownStronghold },
		{ 5002, 3, "Wolf", "Wolves", 30, 12, 2, 700, 2, kWolvesStronghold } };
	std::string b = TabHead(kTabAllianceKind, 4);
	for (const AllyRow &r : kRows) {
		detail::PutU32(b, 77);
		detail::PutU32(b, r.guildId);
		detail::PutU32(b, static_cast<std::uint32_t>(r.leaderId));
		detail::PutStr8(b, r.leader);
		detail::PutStr8(b, r.guild);
		b.push_back(static_cast<char>(r.countLimit));
		b.push_back(static_cast<char>(r.count));
		b.push_back(static_cast<char>(r.level));
		detail::PutU32(b, static_cast<std::uint32_t>(r.value));
		b.push_back(static_cast<char>(r.enterState));
		detail::PutU16(b, r.stronghold);
	}
	return b;
}

struct GuildNotice {
	std::int32_t key;
	std::string author;
	std::int32_t authorId;
	std::string title, text;
	double date;
};

struct GuildBoard {
	std::mutex lock;
	std::vector<GuildNotice> notices { { 41, "Ann", 12, "Raid tonight", "Meet at the gate at nine.", 45000.75 } };
	std::int32_t nextKey = 42;
};

void PutLongText(std::string &b, std::string_view text)
{
	detail::PutU32(b, static_cast<std::uint32_t>(text.size()));
	b += text;
}

void PutF64Date(std::string &b, double v)
{
	char bytes[8];
	std::memcpy(bytes, &v, sizeof bytes);
	b.append(bytes, sizeof bytes);
}

// A 32-bit length and its text at Pos of a body; empty when cut short.
std::string TakeLongText(std::string_view body, std::size_t &pos)
{
	if (pos + 4 > body.size()) return {};
	std::uint32_t n = 0;
	for (int i = 0; i < 4; ++i)
		n |= static_cast<std::uint32_t>(static_cast<unsigned char>(body[pos + i])) << (8 * i);
	pos += 4;
	const std::string text(body.substr(pos, std::min<std::size_t>(n, body.size() - pos)));
	pos += text.size();
	return text;
}

void InstallGuildBoard(scripted::ScriptedServer &server)
{
	auto board = std::make_shared<GuildBoard>();
	server.Respond(scripted::KindSub(kTabBoardKind, 8), [board](std::string_view) -> std::vector<std::string> {
		const std::lock_guard<std::mutex> hold(board->lock);
		std::string rows = TabHead(kTabBoardKind, 11);
		for (const GuildNotice &n : board->notices) {
			PutLongText(rows, n.author);
			PutLongText(rows, n.title);
			PutF64Date(rows, n.date);
			detail::PutU32(rows, static_cast<std::uint32_t>(n.authorId));
			detail::PutU32(rows, static_cast<std::uint32_t>(n.key));
		}
		std::string head = TabHead(kTabBoardKind, 14);
		detail::PutU32(head, static_cast<std::uint32_t>(board->notices.size()));
		head.push_back(1);
		return { rows, head };
	});
	// 82/9: the notice number, the page, the date and the board kind.
	server.Respond(scripted::KindSub(kTabBoardKind, 9), [board](std::string_view body) -> std::vector<std::string> {
		const std::lock_guard<std::mutex> hold(board->lock);
		if (body.size() < 6) return {};
		std::int32_t key = 0;
		for (int i = 0; i < 4; ++i)
			key |= static_cast<std::int32_t>(static_cast<unsigned char>(body[2 + i])) << (8 * i);
		for (const GuildNotice &n : board->notices)
			if (n.key == key) {
				std::string b = TabHead(kTabBoardKind, 12);
				PutLongText(b, n.author);
				PutLongText(b, n.title);
				PutF64Date(b, n.date);
				detail::PutU32(b, static_cast<std::uint32_t>(n.text.size()));
				detail::PutU32(b, static_cast<std::uint32_t>(n.authorId));
				b += n.text;
				return { b };
			}
		return {};
	});
	std::string permission = TabHead(kTabBoardKind, 8);
	permission.push_back(2);
	server.Answer(scripted::KindSub(kTabBoardKind, 11), { permission });
	// 82/7: the title and the text, each after its 32-bit length, then the board kind.
	server.Respond(scripted::KindSub(kTabBoardKind, 7), [board](std::string_view body) -> std::vector<std::string> {
		const std::lock_guard<std::mutex> hold(board->lock);
		std::size_t pos = 2;
		std::string title = TakeLongText(body, pos);
		std::string text = TakeLongText(body, pos);
		board->notices.insert(board->notices.begin(),
		    GuildNotice { board->nextKey++, "Sample", SampleOwnCharacter().id, std::move(title), std::move(text), 45002.5 });
		return {};
	});
}

} // namespace

std::vector<std::string> HawksHoldingBodies(std::uint16_t stronghold)
{
	return { OwnGuildTagBody(), AllianceListBody(stronghold) };
}

std::vector<std::string> GuildTabEntryBodies()
{
	std::vector<std::string> bodies = SampleItemsAfterEntry();
	for (std::string b : { OwnGuildTagBody(), OwnGuildInfoBody(), BattleEntriesBody(), AllianceListBody() })
		bodies.push_back(std::move(b));
	return bodies;
}

void InstallGuildTabScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, GuildTabEntryBodies);
	InstallItemAnswers(server);
	InstallChatEcho(server);
	InstallGuildBoard(server);
	// Disbanding the guild (39/8) is granted (39/10 with result 0).
	server.Answer(scripted::KindSub(kTabGuildKind, 8), { std::string { static_cast<char>(kTabGuildKind), 10, 0 } });
}

} // namespace orvel::sample
