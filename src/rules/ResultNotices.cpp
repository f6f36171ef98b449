// Result notices, the capture question and the weekly used items of the local player.
#include "rules/ResultNotices.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "rules/RulesLinks.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Turns server result codes into notices and chat lines, and keeps the small state that goes with
// them: the weekly items, the capture target and the battle item flags. Handlers check the body
// length before reading a field and mostly ignore codes they do not know. The capture question
// needs its target message first; AskCapture then asks, and the chosen answer goes back to the
// server. BattleItemPending and BattleItemApplied are set independently, so a result may change
// one and leave the other.
std::string ResultItemName(std::uint16_t id) { return FItem != nullptr ? FItem->GetItemName(id) : std::string {}; }

// "Capture " in the player's script, four Big5 characters.
constexpr std::string_view kCapturePrefix = "\xAC\x4F\xA7\x5F\xAE\xB7\xAE\xBB";
// Counts bytes, not characters. The prefix takes 8 of the 18, which leaves 10 for the name; the "
// ?" is added after the cut.
constexpr std::size_t kCaptureTextLimit = 18;
constexpr std::size_t kUsedItemLimit = 20;
constexpr int kBattleItemMs = 1200;
// The battle item's chat lines are system lines on the notices' channel.
constexpr std::uint8_t kNoticeChannel = 10;

// Both capture answers go out under kind 87 and differ in the sub-code alone, 11 for yes and 12
// for no.
void SendResultAnswer(std::uint8_t sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(87, sub, 0);
}

} // namespace

TPlayerResults &PlayerResults()
{
	static TPlayerResults results;
	return results;
}

void TPlayerResults::ShowChannelOffNotice(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	switch (body.U8(2)) {
	case 1:
		return RuleNotice("Can't speak, World is off", 2000);
	case 2:
		return RuleNotice("Can't speak, Local is off", 2000);
	case 3:
		return RuleNotice("Can't speak, Whisper is off", 2000);
	case 5:
		return RuleNotice("Can't speak, Team is off", 2000);
	case 6:
		return RuleNotice("Guild channel is off!", 2000);
	default:
		return;
	}
}

void TPlayerResults::OpenVotePage()
{
	if (Links().openVotePage) Links().openVotePage();
}

void TPlayerResults::RevWeeklyUsedItems(net::BodyReader &body)
{
	// Cleared before the length check, so a body without a count leaves the list empty and not
	// stale.
	WeeklyUsedItems.fill(0);
	if (!body.Has(2, 1)) return;
	const int count = body.U8(2);
	// A count above WeeklyItems is cut to the array, and a body that ends early keeps the items
	// read so far.
	for (int i = 1; i <= count && i <= WeeklyItems; ++i) {
		// Two bytes per item after the count: item 1 is at byte 3, item 4 at 3 + 3 * 2 = 9.
		const std::size_t at = 3 + static_cast<std::size_t>(i - 1) * 2;
		if (!body.Has(at, 2)) break;
		WeeklyUsedItems[static_cast<std::size_t>(i)] = body.U16(at);
	}
}

bool TPlayerResults::UsedThisWeek(std::uint16_t itemId) const
{
	// Unused entries hold 0, so id 0 must be refused first or it would be found in them. The
	// search skips entry 0, which is never filled with an item.
	return itemId != 0 && std::find(WeeklyUsedItems.begin() + 1, WeeklyUsedItems.end(), itemId) != WeeklyUsedItems.end();
}

void TPlayerResults::RevCaptureTarget(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	const std::uint16_t id = body.U16(2);
	// An id the NPC table does not know keeps the previous target.
	if (FNpc != nullptr && FNpc->IndexOfId(id) != 0) CaptureTarget = id;
}

void TPlayerResults::AskCapture(std::uint16_t npcId)
{
	// Asks when the NPC is the announced target and was not the last one asked about, so repeated
	// calls do not stack questions.
	if (CaptureTarget == 0 || CaptureTarget != npcId || CaptureAsked == npcId) return;
	CaptureAsked = npcId;
	const std::string name = FNpc != nullptr ? FNpc->GetNpcName(npcId) : std::string {};
	RuleQuestion question;
	question.text = CutBig5Bytes(std::string(kCapturePrefix) + name, kCaptureTextLimit) + " ?";
	question.ms = 5000;
	question.onOk = AnswerCaptureYes;
	question.onCancel = AnswerCaptureNo;
	// Hiding the question is wired to the same answer as cancelling it.
	question.onHide = AnswerCaptureNo;
	question.speakerNpc = npcId;
	if (Links().ask) Links().ask(question);
}

void TPlayerResults::AnswerCaptureYes() { SendResultAnswer(11); }

void TPlayerResults::AnswerCaptureNo() { SendResultAnswer(12); }

void TPlayerResults::RevPetHouseResult(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t result = body.U8(2);
	// Result 2 is complete in itself, while result 1 needs a reason byte after it.
	if (result == 2) return RuleNotice("Not enough space", 1500);
	if (result != 1 || !body.Has(3, 1)) return;
	switch (body.U8(3)) {
	case 1:
		return RuleNotice("Same partner in team", 1500);
	case 2:
		return RuleNotice("Same pet in House", 1500);
	case 3:
		return RuleNotice("Pet keeper has this pet", 1500);
	default:
		return;
	}
}

void TPlayerResults::RevSalaryResult(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	// The four known codes are all refusals; another code shows nothing.
	switch (body.U8(2)) {
	case 0:
		return RuleNotice("Rank is low for salary", 2000);
	case 1:
		return RuleNotice("Already claimed", 2000);
	case 2:
		return RuleNotice("Online time is not enough", 2000);
	case 3:
		return RuleNotice("Too much gold, can't receive", 2000);
	default:
		return;
	}
}

void TPlayerResults::RevBattleItemResult(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	// Ends the pending use but leaves BattleItemApplied as it was.
	const auto refuse = [this](std::string_view text) {
		RuleNotice(text, kBattleItemMs);
		BattleItemPending = 0;
	};
	// The shared results: a notice and a chat line, and the item counts as applied.
	const auto shared = [this](const std::string &text) {
		RuleNotice(text, kBattleItemMs);
		RuleChatLine(text, kNoticeChannel);
		BattleItemPending = 0;
		BattleItemApplied = 1;
	};
	switch (body.U8(2)) {
	case 1:
		// Shows the notice without touching either flag, as do codes 8, 13 and 17, so a pending
		// use stays pending.
		return RuleNotice("For use in battle", kBattleItemMs);
	case 2:
		return refuse("Unavailable. Not leader or quester");
	case 3:
	case 5:
		return refuse("Can't use in battle");
	case 4:
		return refuse("Review unavailable");
	case 6:
		return refuse("Unavailable at event");
	case 7:
		// The use is refused and no longer pending, yet the effect is already there, so it counts
		// as applied.
		refuse("Same effect applied");
		BattleItemApplied = 1;
		return;
	case 8:
		return RuleNotice("Should use in team", kBattleItemMs);
	case 10:
		// Without the item id the message is dropped and both flags keep their values.
		if (!body.Has(3, 2)) return;
		// The 20 byte limit covers the whole line: " used " takes 6, leaving 14 for the item name.
		return shared(CutBig5Bytes(" used " + ResultItemName(body.U16(3)), kUsedItemLimit));
	case 11: {
		if (!body.Has(3, 2)) return;
		// The name stays empty when the world list or the player is missing, and the line is still
		// shown with empty brackets.
		const std::string leader = WHumManage != nullptr && Player != nullptr
		    ? WHumManage->NameOfId(static_cast<std::int32_t>(Player->TeamLeaderId))
		    : std::string {};
		return shared("Team [" + leader + "]" + "used" + ResultItemName(body.U16(3)));
	}
	case 12: {
		if (!body.Has(3, 4)) return;
		const std::int32_t id = body.I32(3);
		std::string name;
		// The player's own name comes from Player, so it does not depend on the world list being
		// there.
		if (Player != nullptr && static_cast<std::int32_t>(Player->Id) == id)
			name = Player->Name;
		else if (WHumManage != nullptr)
			name = WHumManage->NameOfId(id);
		return shared("[" + name + "]" + "Vicroty sharing!");
	}
	case 13:
		return RuleNotice("Battle is over,apply for victory", kBattleItemMs);
	case 14:
		RuleNotice("Vicroty sharing!", kBattleItemMs);
		BattleItemApplied = 1;
		return;
	case 15:
		// The one result that sets the pending flag; the refusals and shared results clear it.
		BattleItemPending = 1;
		return;
	case 16:
		return refuse("Can't do, player is in battle");
	case 17:
		return RuleNotice("Points deduction failed", kBattleItemMs);
	case 18:
		// Marks the effect as applied silently, with no notice and no change to the pending flag.
		BattleItemApplied = 1;
		return;
	case 19:
		return RuleChatLine("(!) Victory will be shared to everyone in battle", kNoticeChannel);
	default:
		return;
	}
}

} // namespace orvel
