// Timed effects of the local player and their notices.
#include "rules/TimedEffects.h"

#include <algorithm>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "rules/RulesLinks.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Keeps the local player's timed effects in step with the server and words their notices. Each Rev
// method reads a mode byte at offset 2, and the mode decides which further bytes must be present,
// which fields change and what is shown. The EXP potion also needs an answer from the player:
// RevExpPotion stores the offered value, AskExpPotion raises the question, and the confirm methods
// send the choice. The item and guild bonuses end in a refresh of their icon hints, while the
// hypnotic clock and the memory booster share RevClock with different layouts.
constexpr int kEffectMs = 1500;
constexpr int kCloverMs = 1300;
constexpr std::size_t kTimeLeftCut = 24;
constexpr std::size_t kExpiredCut = 22;
constexpr int kItemBonusIcon = 27;
constexpr int kGuildBonusIcon = 28;
constexpr std::uint8_t kGuildBonusUseLights = 3; // the light under its user plays three times

std::string EffectItemName(std::uint16_t id) { return FItem != nullptr ? FItem->GetItemName(id) : std::string {}; }

// Index 0 counts as not found, and so does a missing item table.
bool EffectItemKnown(std::uint16_t id) { return FItem != nullptr && FItem->IndexOfId(id) != 0; }

// The first effect value of the record, stored plus 100.
std::int32_t EffectBonusValue(std::uint16_t id)
{
	// A stored 130 is a bonus of 30 percent.
	return (FItem != nullptr ? FItem->GetItemRecord(id).EffectValue[0] : 0) - 100;
}

void EffectNotice(std::string_view text) { RuleNotice(text, kEffectMs); }

// 5/14 and 5/16 carry a value byte in a three-byte body and a 32-bit value in a longer
// one; none in a shorter one.
bool EffectModeValue(const net::BodyReader &body, std::uint32_t &value)
{
	// The length includes the sub-code, so 3 means sub-code, mode and one value byte. A shorter
	// body returns false and leaves the caller's value untouched.
	const std::size_t length = body.PayloadLength();
	if (length < 3) return false;
	value = length == 3 ? body.U8(3) : body.U32(3);
	return true;
}

} // namespace

// There are no days, and the minutes stay after the hours even at 0: 125 gives "2hr 5min", 1500
// gives "25hr 0min".
std::string EffectTimeText(std::uint32_t minutes)
{
	const std::uint32_t h = minutes / 60;
	const std::uint32_t m = minutes % 60;
	return h > 0 ? std::to_string(h) + "hr " + std::to_string(m) + "min" : std::to_string(m) + "min";
}

TPlayerEffects &PlayerEffects()
{
	// Lives until the program ends, which the potion question's callback relies on because it
	// keeps this pointer.
	static TPlayerEffects effects;
	return effects;
}

std::string TPlayerEffects::ItemTimeLeft(std::uint16_t itemId, std::uint32_t minutes)
{
	// The cut comes before the time is added, so a long item name cannot push the minutes out of
	// the notice.
	return CutBig5Bytes(EffectItemName(itemId) + " time left:", kTimeLeftCut) + EffectTimeText(minutes);
}

void TPlayerEffects::RevExpBonus(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	// Stored before the value is read, so a body with no value still updates the state.
	// RevExpPotion writes this same field.
	ExpState = mode;
	std::uint32_t v = 0;
	if (!EffectModeValue(body, v)) return;
	// In mode 1 a value of 0 reports the maximum, any other is the minutes left. Mode 2 speaks
	// just for value 1.
	if (mode == 1)
		EffectNotice(
		    v > 0 ? "EXP bonus time remain: " + EffectTimeText(v) : std::string("EXP bonus duration reached max"));
	else if (mode == 2 && v == 1)
		EffectNotice("EXP bonus disappered!");
}

void TPlayerEffects::RevClover(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	// Checked ahead of the switch, so a short mode 1 cannot set CloverActive without its time.
	if ((mode == 1 || mode == 4) && !body.Has(3, 4)) return;
	switch (mode) {
	case 0:
		CloverActive = 0;
		return;
	case 1:
		CloverActive = 1;
		RuleNotice("Clover time remain:" + EffectTimeText(body.U32(3)), kCloverMs);
		return;
	case 2:
		CloverActive = 0;
		RuleNotice("Clover expired", kCloverMs);
		return;
	case 3:
		RuleNotice("Clover time at max", kCloverMs);
		return;
	case 4:
		RuleNotice("Clover time remain:" + std::to_string(body.U32(3)), kCloverMs);
		return;
	default:
		return;
	}
}

void TPlayerEffects::RevSpaEffect(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	// Stored first, as with the EXP bonus: a body without a value changes the state and shows
	// nothing.
	SpaState = mode;
	std::uint32_t v = 0;
	if (!EffectModeValue(body, v)) return;
	if (mode == 1)
		EffectNotice("Spa effect time:" + std::to_string(v) + "min");
	else if (mode == 2)
		EffectNotice(v != 0 ? "Spa effect disappear" : "Spa pack maxed!");
}

void TPlayerEffects::RevExpPotion(net::BodyReader &body)
{
	// The answer lets the automatic item use drink again.
	if (Player != nullptr) Player->AutoPlay.AutoUsePending = 0;
	// The pending mark is cleared before this check, so even a body without a mode releases it.
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	switch (mode) {
	case 1:
		if (!body.Has(3, 2)) return;
		ExpState = body.U8(3);
		ExpPotionValue = body.U8(4);
		return;
	// Answers an attempt to drink a potion. Results 1 and 2 are refusals; result 3 goes on to a
	// value, where 1 is another refusal and anything else is the offered potion.
	case 2: {
		if (!body.Has(3, 1)) return;
		const std::uint8_t result = body.U8(3);
		if (result == 1) return EffectNotice("Can't use it repeatedly");
		if (result == 2) return EffectNotice("Can't use with currect EXP item");
		if (result != 3 || !body.Has(4, 1)) return;
		const std::uint8_t value = body.U8(4);
		if (value == 1) return EffectNotice("Different EXP Potion, wait for current expire");
		if (!body.Has(5, 1)) return;
		// Kept apart from ExpPotionValue, which the question still needs to name the running
		// potion. ConfirmExpPotion passes the kept value to the effect bar.
		NewExpPotionValue = value;
		AskExpPotion(value, body.U8(5));
		return;
	}
	case 3: {
		if (!body.Has(3, 6)) return;
		ExpState = body.U8(3);
		const std::uint32_t minutes = body.U32(4);
		ExpPotionValue = body.U8(8);
		// The value counts tens of percent from 10: 25 gives 150 percent and 10 gives 0.
		const int percent = (static_cast<int>(ExpPotionValue) - 10) * 10;
		EffectNotice(std::to_string(percent) + "% EXP Potion Time: " + EffectTimeText(minutes));
		// The fields above are set whether or not a bar is linked.
		if (RuleEffectBar *bar = Links().effectBar) {
			bar->SetExpPotion(ExpPotionValue);
			bar->ShowExpPotionPicture();
		}
		return;
	}
	case 4:
		if (!body.Has(3, 1)) return;
		ExpState = body.U8(3);
		ExpPotionValue = 0;
		EffectNotice("EXP Potion expired");
		return;
	case 5:
		if (!body.Has(3, 1)) return;
		ExpPotionFlag = body.U8(3) == 1 ? 1 : 0;
		return;
	default:
		return;
	}
}

void TPlayerEffects::AskExpPotion(std::uint8_t value, std::uint8_t kind)
{
	const RuleEffectBar *bar = Links().effectBar;
	// Potion values become item ids through the effect bar, so without a bar the names in the
	// question are empty.
	const auto potionName
	    = [bar](std::uint8_t v) { return bar != nullptr ? EffectItemName(bar->ExpPotionItem(v)) : std::string {}; };
	// Kind 3 names a percentage instead of an item: value 20 gives "100%EXP Protect ".
	const std::string first
	    = kind == 3 ? std::to_string((static_cast<int>(value) - 10) * 10) + "%" + "EXP Protect " : potionName(value);
	RuleQuestion question;
	question.text = "Use #R" + first + "/#R, giving up the remaining time of #R" + potionName(ExpPotionValue)
	    + "/#R. Use anyway?";
	question.onOk = [this] { ConfirmExpPotion(); };
	// Kind 3 offers two choices, so it gets a third button with its own pictures; other kinds keep
	// the question's default buttons.
	if (kind == 3) {
		// Assigned as a plain function with no object, so ConfirmExpProtect has to stay static.
		question.onThird = ConfirmExpProtect;
		question.okPicture = "Btn_Allco";
		question.thirdPicture = "Btn_coND";
		question.buttonWidth = 75;
	}
	if (Links().ask) Links().ask(question);
}

void TPlayerEffects::ConfirmExpPotion()
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 170, 0);
	// The bar changes at once, without waiting for the server. ExpPotionValue itself changes when
	// RevExpPotion gets the next state.
	if (Links().effectBar != nullptr) Links().effectBar->SetExpPotion(NewExpPotionValue);
}

void TPlayerEffects::ConfirmExpProtect()
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 180, 0);
}

void TPlayerEffects::RevRecordPointFlag(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	// Mode 0 keeps the flag, 1 sets it and any other value clears it.
	if (mode != 0) RecordPointFlag = mode == 1 ? 1 : 0;
}

void TPlayerEffects::RevSpaTalk(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	RuleQuestion line;
	// Modes other than 2 and 3 share the last line.
	line.text = mode == 2 ? "So relaxing!" : mode == 3 ? "Wow! So good!" : "Phew, better now";
	line.ms = 3000;
	line.speakerIsPlayer = true;
	RulePlaySound("sound\\9911.wav");
	if (Links().ask) Links().ask(line);
}

void TPlayerEffects::RevSkillBoundPoints(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	// Level 0 stands for no player or a skill not learned, and still allows 10000 points.
	int level = 0;
	if (Player != nullptr) {
		const std::uint16_t no = Player->SkillNoIfLearned(BoundSkill);
		// Number 0 means not learned, and the size check keeps the number inside the list.
		if (no != 0 && no < Player->LearnedSkills.size()) level = Player->LearnedSkills[no][0];
	}
	// The cap grows by 1000 a level: at level 3 it is 13000, so a sent 15000 is stored as 13000.
	SkillBoundPoints = static_cast<std::uint16_t>(std::min<int>(body.U16(2), level * 1000 + 10000));
}

void TPlayerEffects::RevBoundedPoints(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	BoundedPoints = std::min(body.U16(2), MaxBoundedPoints);
}

// A slot outside 1..3 changes nothing; a full list stops at a fourth entry.
void TPlayerEffects::RevExpItemBonus(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	// Returns 0 for a missing byte as well as for a slot outside 1 to 3. Entry 0 of ExpItemSlots
	// holds no item, so 0 can serve as the refusal.
	const auto slotOf = [&body]() -> int {
		if (!body.Has(3, 1)) return 0;
		const int s = body.U8(3);
		return s >= 1 && s <= 3 ? s : 0;
	};
	switch (mode) {
	case 1: {
		const int s = slotOf();
		// Both checks come before any write, so a bad slot or a short entry leaves the state and
		// the list alone.
		if (s == 0 || !body.Has(4, 4)) return;
		ExpItemBonusState = 1;
		ExpItemSlots[static_cast<std::size_t>(s)] = { body.U16(4), body.U16(6) };
		const EffectItemSlot &slot = ExpItemSlots[static_cast<std::size_t>(s)];
		EffectNotice(ItemTimeLeft(slot.ItemId, slot.Minutes));
		break;
	}
	case 2:
		EffectNotice("Max number per map");
		break;
	case 3: {
		const int s = slotOf();
		if (s == 0) return;
		ExpItemBonusState = 2;
		// The notice takes the item's name from the slot, so it must come before the slot is
		// cleared.
		EffectNotice(
		    CutBig5Bytes(EffectItemName(ExpItemSlots[static_cast<std::size_t>(s)].ItemId) + " expired", kExpiredCut));
		ExpItemSlots[static_cast<std::size_t>(s)] = {};
		// The state goes back to 1 while another slot still holds an item; it stays 2 when the
		// last one has run out.
		if (std::any_of(
		        ExpItemSlots.begin() + 1, ExpItemSlots.end(), [](const EffectItemSlot &e) { return e.ItemId != 0; }))
			ExpItemBonusState = 1;
		break;
	}
	case 4: {
		if (!body.Has(3, 2)) return;
		const int n = body.U8(3);
		const bool show = body.U8(4) == 1;
		// The message replaces the whole list, so it starts from empty and expired. State 1
		// returns below once a known item was read.
		ExpItemBonusState = 2;
		ExpItemSlots.fill({});
		std::string text;
		for (int i = 1; i <= n; ++i) {
			// The entries before a fourth one or a cut one stay stored; the list is not shown.
			if (i > 3) throw net::RangeError("more than three EXP bonus items");
			// Entries are four bytes, id then minutes: entry 1 starts at offset 5, entry 2 at 9.
			const std::size_t at = 5 + static_cast<std::size_t>(i - 1) * 4;
			if (!body.Has(at, 4)) throw net::RangeError("EXP bonus item cut short");
			const std::uint16_t id = body.U16(at);
			const std::uint16_t minutes = body.U16(at + 2);
			// An unknown id leaves its slot empty without moving later entries up. The check also
			// proves FItem is set before the next line uses it directly.
			if (!EffectItemKnown(id)) continue;
			ExpItemSlots[static_cast<std::size_t>(i)] = { FItem->GetItemRecord(id).Id, minutes };
			text += EffectItemName(id) + " Time: " + EffectTimeText(minutes) + "\r";
		}
		// Each accepted entry adds text, so an empty text means no known item was found.
		if (!text.empty()) {
			ExpItemBonusState = 1;
			if (show) EffectNotice(text);
		}
		break;
	}
	default:
		return;
	}
	// Reached by the modes that end in break; the early returns leave the hint as it is.
	RefreshItemBonusHint();
}

void TPlayerEffects::RefreshItemBonusHint()
{
	std::int32_t total = 0;
	for (int i = 1; i <= 3; ++i) {
		const EffectItemSlot &slot = ExpItemSlots[static_cast<std::size_t>(i)];
		// A higher slot adds 10 percent per step. Three items of 20 percent give 20 + 30 + 40, so
		// 90.
		if (slot.ItemId != 0) total += EffectBonusValue(slot.ItemId) + (i - 1) * 10;
	}
	if (total != 0 && Links().effectBar != nullptr)
		Links().effectBar->SetIconHint(kItemBonusIcon, "EXP Bonus " + std::to_string(total) + "%");
}

void TPlayerEffects::RevGuildBonus(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::string itemName = EffectItemName(GuildBonusItem);
	switch (body.U8(2)) {
	case 1: {
		// Covers the minutes, the user's id and the first byte of the name field at offset 9.
		if (!body.Has(3, 7)) return;
		GuildBonusState = 1;
		const std::uint16_t minutes = body.U16(3);
		// The user may not be on this map; then just the light is left out, and the notice and
		// chat line still appear.
		if (TBasePlayer *user = PlayerOnMapById(body.U32(5))) user->UseEffectCount = kGuildBonusUseLights;
		EffectNotice(ItemTimeLeft(GuildBonusItem, minutes));
		GuildBonusMinutes = minutes;
		RuleChatLine("Player " + std::string(body.Str8(9)) + " uses " + itemName);
		break;
	}
	case 2:
		EffectNotice("Guild required");
		break;
	case 3:
		GuildBonusState = 2;
		EffectNotice(CutBig5Bytes(itemName + " expired", kExpiredCut));
		GuildBonusMinutes = 0;
		break;
	case 4: {
		if (!body.Has(3, 3)) return;
		// Set to expired first, so a time of 0 can return with that state; a positive time turns
		// it to 1 below.
		GuildBonusState = 2;
		const bool show = body.U8(3) == 1;
		const std::uint16_t minutes = body.U16(4);
		if (minutes == 0) return;
		GuildBonusState = 1;
		if (show) EffectNotice(itemName + " Time: " + EffectTimeText(minutes));
		GuildBonusMinutes = minutes;
		break;
	}
	case 5:
		if (!body.Has(3, 1)) return;
		GuildBonusFlag = body.U8(3) == 1 ? 1 : 0;
		break;
	default:
		return;
	}
	RefreshGuildBonusHint();
}

void TPlayerEffects::RefreshGuildBonusHint()
{
	const std::int32_t bonus = EffectBonusValue(GuildBonusItem);
	if (bonus != 0 && Links().effectBar != nullptr)
		Links().effectBar->SetIconHint(kGuildBonusIcon, "Bonus EXP: " + std::to_string(bonus) + "%");
}

// The hypnotic clock and the memory booster: a value whose low digits are the minutes and
// whose high digits a kind, 16 or 32 bits wide, with the item id after it in mode 1.
struct EffectClock {
	std::size_t width;
	std::uint32_t minuteModulo;
	std::uint32_t kindDivisor;
	std::string_view maxText, expiredText, timeText;
};

// 20045 means 45 minutes of kind 2. The thousands digit belongs to neither part, so 21045 reads
// the same.
constexpr EffectClock kHypnoticClock { 2, 1000, 10000, "Hypnotic clock time is max", "Hypnotic expired",
	"Hypnotic time left:" };
// The same split in 32 bits: 300000090 means 90 minutes of kind 3.
constexpr EffectClock kMemoryBooster { 4, 10000, 100000000, "Memory Booster duration reached max",
	"Memory Booster expired", "Memory Booster Time: " };

// The caller passes its own state and kind by reference, so one set of modes serves both effects
// while their fields stay apart.
void TPlayerEffects::RevClock(net::BodyReader &body, const EffectClock &clock, std::uint8_t &state, std::uint32_t &kind)
{
	if (!body.Has(2, 1)) return;
	// A function rather than a value, because the bytes may be read only after the mode's own
	// length check.
	const auto value = [&body, &clock] { return clock.width == 2 ? body.U16(3) : body.U32(3); };
	switch (body.U8(2)) {
	case 1: {
		// The two extra bytes are the item id right after the value, at offset 5 for the clock and
		// 7 for the booster.
		if (!body.Has(3, clock.width + 2)) return;
		const std::uint32_t w = value();
		state = 1;
		EffectNotice(ItemTimeLeft(body.U16(3 + clock.width), w % clock.minuteModulo));
		kind = w / clock.kindDivisor;
		return;
	}
	case 2:
		EffectNotice(clock.maxText);
		return;
	case 3:
		// Expiry changes the state alone; kind keeps its last value.
		state = 2;
		EffectNotice(clock.expiredText);
		return;
	case 4: {
		if (!body.Has(3, clock.width)) return;
		const std::uint32_t w = value();
		// A time of 0 does not switch the state on, though the notice is shown and the kind is
		// taken over.
		if (w % clock.minuteModulo > 0) state = 1;
		EffectNotice(std::string(clock.timeText) + EffectTimeText(w % clock.minuteModulo));
		kind = w / clock.kindDivisor;
		return;
	}
	default:
		return;
	}
}

void TPlayerEffects::RevHypnoticClock(net::BodyReader &body)
{
	RevClock(body, kHypnoticClock, HypnoticState, HypnoticKind);
}

void TPlayerEffects::RevMemoryBooster(net::BodyReader &body)
{
	RevClock(body, kMemoryBooster, MemoryBoosterState, MemoryBoosterKind);
}

void TPlayerEffects::RevProtectTime(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	switch (body.U8(2)) {
	case 1:
		if (!body.Has(3, 2)) return;
		ProtectActive = 1;
		EffectNotice("Protection time:" + EffectTimeText(body.U16(3)));
		return;
	case 2:
		// Switches the protection on without a notice, as no time comes with this mode.
		ProtectActive = 1;
		return;
	case 3:
		ProtectActive = 0;
		EffectNotice("Protect expired");
		return;
	case 4:
		// Just informs the player; ProtectActive stays as it was.
		EffectNotice("Effect in use");
		return;
	default:
		return;
	}
}

} // namespace orvel
