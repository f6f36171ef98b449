// Result notices of the local player (player state and game rules): the server's answers
// for switched-off chat channels, pets placed in the house, the salary and battle items;
// the capture question the battle asks about a capturable enemy; the items used up this
// week; and the vote page.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

namespace net {
class BodyReader;
}

class TPlayerResults {
public:
	static constexpr int WeeklyItems = 10;

	// 2/13, 23/145, 23/241, 87/11, 87/12, 87/31, 87/33.
	void ShowChannelOffNotice(net::BodyReader &body);
	void OpenVotePage();
	void RevWeeklyUsedItems(net::BodyReader &body);
	void RevCaptureTarget(net::BodyReader &body);
	void RevPetHouseResult(net::BodyReader &body);
	void RevSalaryResult(net::BodyReader &body);
	void RevBattleItemResult(net::BodyReader &body);
	// True when the item is on this week's list of items used up for the week.
	bool UsedThisWeek(std::uint16_t itemId) const;

	// The battle asks once per enemy whether to capture it; the answers send 87/11 or 87/12.
	void AskCapture(std::uint16_t npcId);
	static void AnswerCaptureYes();
	static void AnswerCaptureNo();

	std::uint16_t CaptureTarget = 0;
	std::uint16_t CaptureAsked = 0;
	std::array<std::uint16_t, WeeklyItems + 1> WeeklyUsedItems {}; // 1..10
	// The map frame's two battle-item flags, kept here until the map frame reads them.
	std::uint8_t BattleItemPending = 0;
	std::uint8_t BattleItemApplied = 0;
};

// The local player's one set of these fields.
TPlayerResults &PlayerResults();

} // namespace orvel
