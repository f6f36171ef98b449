// "friends": the second player "Ally" (id 2) stands beside the sign-in point, the player
// leads the guild of the guild scenario, and the friend list (14/5) holds Cara (id 5, on
// the map) and Dell (id 6, away). The chat line "friend"
// brings Ally's friend request (14/2); the answer (14/3) is met with the server's 14/3,
// which makes Ally a friend. "mail" brings a mail from Cara (14/1), "mails" one from Cara
// and one from Dell, "update" Cara's entry again (14/8) with a full-list notice (14/12), "level" Dell's new level (8/3) and
// "job" Cara's new job (5/23). "rank" opens the
// ranking window (84/1); its requests (84/1) are answered with the summary and the first
// level, equipment and partner pages (84/2), a look-up (84/2) with one player's worn pieces
// and a partner look-up (84/3) with Ally's pony (84/2, board 6), and the first event board's
// live list (board 10) with its server column.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "ScenarioGuild.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kFriendsKind = 14, kRankKind = 84;

std::string FriendsBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

void PutText(std::string &b, std::string_view text)
{
	b.push_back(static_cast<char>(text.size()));
	b += text;
}

void PutFriend(std::string &b, std::uint32_t id, std::string_view name, int level)
{
	detail::PutU32(b, id);
	PutText(b, name);
	b += FriendsBytes({ level, 0, 1, 2, 3, 0 });
	detail::PutU32(b, 0);
	detail::PutU32(b, 0);
	PutText(b, "");
	PutText(b, "");
}

std::string FriendList()
{
	std::string b = FriendsBytes({ kFriendsKind, 5 });
	PutFriend(b, 5, "Cara", 12);
	PutFriend(b, 6, "Dell", 20);
	return b;
}

std::string OtherPlayer(std::int32_t id, std::string name, std::uint16_t x)
{
	SamplePlayerRecord p;
	p.id = id;
	p.name = std::move(name);
	p.x = x;
	p.y = 300;
	p.looks = { { SampleCoatItem, 0 } };
	constexpr std::uint8_t kOtherRecordKind = 4;
	return PlayerRecordBody(kOtherRecordKind, p);
}

std::vector<std::string> FriendsAfterEntry()
{
	std::vector<std::string> bodies { OtherPlayer(2, "Ally", 330), OtherPlayer(5, "Cara", 470), SampleServerTimeBody() };
	for (std::string &b : GuildEntryBodies())
		bodies.push_back(std::move(b));
	bodies.push_back(FriendList());
	return bodies;
}

// 84/2: the summary (one entry on the first event board), then level page 1 with two rows
// and the own rank 5.
std::string RankSummary()
{
	std::string b = FriendsBytes({ kRankKind, 2, 0, 1 });
	for (const std::uint32_t n : { 2u, 0u, 1u, 1u })
		detail::PutU32(b, n);
	detail::PutU16(b, 0);
	b += FriendsBytes({ 0, 0, 1, 0, 0 });
	return b;
}

// The first event board's live list: Ally, rank 1 with 12 wins, on the server of row 0
// (the sample server).
std::string RankEventBoard()
{
	std::string b = FriendsBytes({ kRankKind, 2, 10, 1, 1 });
	detail::PutU16(b, 12);
	b += FriendsBytes({ 1, 0 });
	PutText(b, "Ally");
	b.push_back(1);
	return b;
}

std::string RankLevelPage()
{
	std::string b = FriendsBytes({ kRankKind, 2, 1, 1 });
	for (const std::string_view name : { "Ally", "Cara" }) {
		b += FriendsBytes({ 7, 50 });
		PutText(b, name);
		detail::PutU32(b, 0);
		PutText(b, "");
	}
	detail::PutU32(b, 5);
	return b;
}

std::string RankEquipPage()
{
	std::string b = FriendsBytes({ kRankKind, 2, 5, 1 });
	detail::PutU32(b, 900);
	PutText(b, "Ally");
	detail::PutU32(b, 0);
	PutText(b, "");
	b.push_back(7);
	detail::PutU32(b, 1);
	return b;
}

// The partner board's first page: Ally's pony of grade 3.
std::string RankPartnerPage()
{
	std::string b = FriendsBytes({ kRankKind, 2, 9, 1 });
	detail::PutU32(b, 700);
	PutText(b, "Ally");
	PutText(b, "Pony");
	detail::PutU32(b, 0);
	PutText(b, "");
	b += FriendsBytes({ 3, 7 });
	detail::PutU32(b, 1);
	return b;
}

// 84/3's answer: the pony (NPC 10005), no pet look, no pieces.
std::string RankPartnerLookUp()
{
	std::string b = FriendsBytes({ kRankKind, 2, 6, 0 });
	detail::PutU16(b, 10005);
	detail::PutU32(b, 0);
	for (int i = 1; i <= 6; ++i) {
		detail::PutU16(b, 0);
		detail::PutU16(b, 0);
		b += FriendsBytes({ 0, 0, 0 });
		detail::PutU16(b, 0);
	}
	b.push_back(0);
	detail::PutU16(b, 0);
	return b;
}

std::string RankLookUp()
{
	std::string b = FriendsBytes({ kRankKind, 2, 6, 0, 3, 0 });
	for (int i = 0; i < 5; ++i)
		detail::PutU32(b, 0);
	for (int i = 1; i <= 6; ++i) {
		detail::PutU16(b, i == 1 ? SampleCoatItem : 0);
		detail::PutU16(b, 0);
		b += FriendsBytes({ 0, 0, 0 });
		detail::PutU16(b, 0);
	}
	b += FriendsBytes({ 0, 0 });
	return b;
}

// 14/1: a friend's mail sent at a day count, as the client's dates are kept.
std::string FriendMail(std::uint32_t sender, double sent, std::string_view text)
{
	std::string mail = FriendsBytes({ kFriendsKind, 1 });
	detail::PutU32(mail, sender);
	std::uint64_t bits = 0;
	std::memcpy(&bits, &sent, sizeof bits);
	for (int i = 0; i < 8; ++i)
		mail.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
	mail += text;
	return mail;
}

} // namespace

std::optional<std::vector<std::string>> FriendsChatAnswer(std::string_view body, std::uint32_t requester)
{
	const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
	if (line == "friend") {
		std::string ask = FriendsBytes({ kFriendsKind, 2 });
		detail::PutU32(ask, requester);
		return std::vector<std::string> { ask };
	}
	if (line == "mail") return std::vector<std::string> { FriendMail(5, 45000.75, "Hello there") };
	// Two friends' mails, then Cara's entry again (14/8): another friend message.
	if (line == "mails")
		return std::vector<std::string> { FriendMail(5, 45001.5, "From Cara"), FriendMail(6, 45001.25, "From Dell") };
	// Dell's new level (8/3, attribute 35) and Cara's new job (5/23).
	if (line == "level") {
		std::string level = FriendsBytes({ 8, 3 });
		detail::PutU32(level, 6);
		level += FriendsBytes({ 35, 0 });
		detail::PutU32(level, 33);
		detail::PutU32(level, 0);
		return std::vector<std::string> { level };
	}
	if (line == "job") {
		std::string job = FriendsBytes({ 5, 23 });
		detail::PutU32(job, 5);
		job.push_back(4);
		return std::vector<std::string> { job };
	}
	// Cara's entry again (14/8) and the notice that the target's list is full (14/12).
	if (line == "update") {
		std::string update = FriendsBytes({ kFriendsKind, 8 });
		PutFriend(update, 5, "Cara", 12);
		return std::vector<std::string> { update, FriendsBytes({ kFriendsKind, 12 }) };
	}
	if (line == "rank") return std::vector<std::string> { FriendsBytes({ kRankKind, 1 }) };
	return std::nullopt;
}

void InstallFriendAnswers(scripted::ScriptedServer &server, std::uint32_t requester)
{
	std::string accepted = FriendsBytes({ kFriendsKind, 3 });
	detail::PutU32(accepted, requester);
	accepted.push_back(1);
	server.Answer(scripted::KindSub(kFriendsKind, 3), { accepted });
	server.Respond(scripted::KindSub(kRankKind, 1), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4) return {};
		const auto board = static_cast<std::uint8_t>(body[2]);
		if (board == 0) return { RankSummary() };
		if (board == 1) return { RankLevelPage() };
		if (board == 5) return { RankEquipPage() };
		if (board == 9) return { RankPartnerPage() };
		if (board == 10) return { RankEventBoard() };
		return {};
	});
	server.Answer(scripted::KindSub(kRankKind, 2), { RankLookUp() });
	server.Answer(scripted::KindSub(kRankKind, 3), { RankPartnerLookUp() });
}

void InstallFriendsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, FriendsAfterEntry);
	InstallFriendAnswers(server);
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) {
		return FriendsChatAnswer(body).value_or(std::vector<std::string> {});
	});
}

} // namespace orvel::sample
