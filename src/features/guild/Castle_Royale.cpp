// The battle-royale event's messages: its notices, the three places and the local player's
// win count.
#include <cstdint>
#include <string>
#include <vector>

#include "features/guild/CastleHost.h"
#include "features/guild/Castle_Manage.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

constexpr std::int32_t kRoyaleNoticeMs = 3000;

struct RoyaleRule {
	bool chat;
	bool cursor;
	const char *text;
};
constexpr RoyaleRule kRoyale[16] = {
	{},
	{ true, false,
	    "Battle Royale even has begun. Players LV10+ go to 4th floor of Mill Village Activity Center and register at "
	    "NPC." },
	{ true, false, "Battle Royale will end in 10 min!" },
	{ true, false, "Battle Royale has ended. Thanks for participation!" },
	{ false, false, "Go to branch 1 for event" },
	{ false, false, "Battle Royale time:\nTues 7:00 to 8:00 PM" },
	{ false, false, "B.R. is going" },
	{ false, false, "Can't register in last 10min" },
	{ false, true, "Can't spectate" },
	{ false, true, "Loser can't PK" },
	{ false, true, "Loser cant fight" },
	{ false, true, "Loser cant team" },
	{ false, true, "Cant team with loser" },
	{ false, false, "Teammate inventory full" },
	{ false, false, "Teammate opened chest" },
	{ false, false, "No activity this week" },
};

} // namespace

void BrHandleNotice(CastleHost &Host, net::BodyReader &Body)
{
	const std::uint8_t code = Body.U8(2);
	if (code == 0 || code > 15) return;
	const RoyaleRule &rule = kRoyale[code];
	if (rule.cursor) Host.ResetCursor();
	if (rule.chat)
		Host.ChatLine(rule.text, static_cast<std::int32_t>(Host.PlayerId()), kCastleChatChannel);
	else
		Host.Notice(rule.text, kRoyaleNoticeMs);
	if (code == 1) Host.SetRoyaleRunning(true);
	if (code == 3) Host.SetRoyaleRunning(false);
}

// The lines go out only once all three lists were read. A count bounds the reading, never
// an allocation: a count past the body ends at the first missing name byte.
void BrShowResults(CastleHost &Host, net::BodyReader &Body)
{
	static constexpr const char *kLabels[3] = { "First place: ", "Second place: ", "Third place: " };
	std::vector<std::string> lines;
	Body.Seek(2);
	for (const char *label : kLabels) {
		const std::int32_t count = Body.ReadI32();
		std::string line = label;
		for (std::int32_t k = 0; k < count; ++k)
			line.append(Body.ReadStr8()).append(",");
		line += "(" + std::to_string(count) + " ";
		lines.push_back(std::move(line));
	}
	for (const std::string &line : lines)
		Host.ChatLine(line, 0, kCastleChatChannel);
}

void BrSetWinCount(CastleHost &Host, net::BodyReader &Body)
{
	Host.SetRoyaleWins(Body.PayloadLength() >= 3 ? Body.U16(2) : 0);
}

} // namespace orvel
