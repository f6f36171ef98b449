// Timed effects: the time texts, the value-less bodies, the EXP potion and its question, the
// three bonus item slots with their hint, the guild bonus, the hypnotic clock and memory
// booster values, the capped points, the protection time, and the booster's map groups.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/NetErrors.h"
#include "net/ReceiveRegistry.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"
#include "rules/Rules_Recv.h"
#include "rules/TimedEffects.h"

namespace orvel {
namespace {

using Shown = std::vector<std::pair<std::string, int>>;

// Records what the effects tell the status bar, in call order, so that the tests can check both
// the values and their sequence.
class FakeEffectBar : public RuleEffectBar {
public:
	// Ties a potion value to an item of the table: 12 gives 40012, the "Potion A" of the potion
	// test.
	std::uint16_t ExpPotionItem(std::uint8_t value) const override { return static_cast<std::uint16_t>(40000 + value); }
	void SetExpPotion(std::uint8_t value) override { potions.push_back(value); }
	// The -1 marks a picture refresh in the same list as the values, which makes the order of the
	// two calls visible.
	void ShowExpPotionPicture() override { potions.push_back(-1); }
	// Stored as text and then icon number, the reverse of the parameters.
	void SetIconHint(int iconNo, std::string_view hint) override { hints.emplace_back(std::string(hint), iconNo); }
	std::vector<int> potions;
	std::vector<std::pair<std::string, int>> hints;
};

// The bonus counts from a base of 100: 110 is shown as 10%, and the default of 100 adds nothing.
rItemRec EffectItem(std::uint16_t id, std::string name, std::int32_t bonus = 100)
{
	rItemRec r;
	r.Id = id;
	r.Name = std::move(name);
	r.EffectValue[0] = bonus;
	return r;
}

// Links the notice, status bar, question, chat and sound outputs to recorders around a fresh
// TPlayerEffects. The tests feed bodies and read the recorders and the public state afterwards.
class EffectTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		// The guild bonus test relies on this id to name the local player as the scroll's user.
		player->Id = 7;
		Player = player.get();
		Links().notice = &notice;
		Links().effectBar = &bar;
		Links().ask = [this](const RuleQuestion &q) { asked.push_back(q); };
		// Only the text is kept; the two other arguments are dropped, so no test here checks them.
		Links().chatLine = [this](std::string_view text, std::int32_t, std::uint8_t) { lines.emplace_back(text); };
		Links().playSound = [this](std::string_view file) { sounds.emplace_back(file); };
	}
	// The global is cleared while the player still exists, since the members are destroyed only
	// after this.
	void TearDown() override { Player = nullptr; }
	void Feed(void (TPlayerEffects::*handler)(net::BodyReader &), std::uint8_t sub, const std::vector<int> &bytes)
	{
		test::FeedBody(effects, handler, 5, sub, bytes);
	}
	// The check keeps back() from being called on an empty list, so a missing notice shows up as a
	// failed comparison.
	std::string LastNotice() const { return notice.shown.empty() ? std::string {} : notice.shown.back().first; }

	test::RulesTables tables;
	std::unique_ptr<TPlayer> player;
	test::FakeNotice notice;
	FakeEffectBar bar;
	std::vector<RuleQuestion> asked;
	std::vector<std::string> lines;
	std::vector<std::string> sounds;
	TPlayerEffects effects;
};

TEST(EffectTime, HoursAppearOnlyFromSixtyMinutes)
{
	// Unlike BoostTimeText, zero is written out here, both alone and after full hours.
	EXPECT_EQ(EffectTimeText(0), "0min");
	EXPECT_EQ(EffectTimeText(59), "59min");
	EXPECT_EQ(EffectTimeText(60), "1hr 0min");
	EXPECT_EQ(EffectTimeText(125), "2hr 5min");
}

TEST_F(EffectTest, BonusAndSpaReadAValueOnlyWhenTheBodyHasOne)
{
	// Only the mode: the state changes, but without a value there is nothing to show.
	Feed(&TPlayerEffects::RevExpBonus, 14, { 1 });
	EXPECT_EQ(effects.ExpState, 1);
	EXPECT_TRUE(notice.shown.empty());
	// Three bytes carry a value byte, four or more a 32-bit value.
	Feed(&TPlayerEffects::RevExpBonus, 14, { 1, 0 });
	// The byte count includes the sub-code, so 14, 1, 0 are the three bytes. Value 0 in mode 1
	// means the maximum was reached, not that no time is left.
	EXPECT_EQ(LastNotice(), "EXP bonus duration reached max");
	// The 32-bit value, low byte first, is 125 minutes, hence 2hr 5min.
	Feed(&TPlayerEffects::RevExpBonus, 14, { 1, 125, 0, 0, 0 });
	EXPECT_EQ(LastNotice(), "EXP bonus time remain: 2hr 5min");
	Feed(&TPlayerEffects::RevExpBonus, 14, { 2, 1 });
	EXPECT_EQ(LastNotice(), "EXP bonus disappered!");
	EXPECT_EQ(effects.ExpState, 2);
	Feed(&TPlayerEffects::RevSpaEffect, 16, { 1, 30, 0, 0, 0 });
	EXPECT_EQ(LastNotice(), "Spa effect time:30min");
	// The spa reports its maximum with value 0 in mode 2, where the EXP bonus does it in mode 1.
	Feed(&TPlayerEffects::RevSpaEffect, 16, { 2, 0 });
	EXPECT_EQ(LastNotice(), "Spa pack maxed!");
	EXPECT_EQ(effects.SpaState, 2);
	EXPECT_EQ(notice.shown.back().second, 1500);
}

TEST_F(EffectTest, TheCloverRunsAndExpires)
{
	Feed(&TPlayerEffects::RevClover, 15, { 1, 59, 0, 0, 0 });
	EXPECT_EQ(effects.CloverActive, 1);
	EXPECT_EQ(notice.shown.back(), (std::pair<std::string, int> { "Clover time remain:59min", 1300 }));
	Feed(&TPlayerEffects::RevClover, 15, { 1, 60, 0, 0, 0 });
	EXPECT_EQ(LastNotice(), "Clover time remain:1hr 0min");
	Feed(&TPlayerEffects::RevClover, 15, { 2 });
	EXPECT_EQ(effects.CloverActive, 0);
	EXPECT_EQ(LastNotice(), "Clover expired");
	// A running clover without its minutes is left alone.
	const std::size_t shown = notice.shown.size();
	// One value byte is not enough here, although the EXP bonus accepts it: the clover needs the
	// 32-bit minutes and otherwise stays off.
	Feed(&TPlayerEffects::RevClover, 15, { 1, 60 });
	EXPECT_EQ(effects.CloverActive, 0);
	EXPECT_EQ(notice.shown.size(), shown);
}

TEST_F(EffectTest, TheExpPotionAsksBeforeReplacingTheRunningOne)
{
	// The two ids are what the fake bar returns for the values 12 and 15, so the question can name
	// both potions.
	tables.Items({ EffectItem(40012, "Potion A"), EffectItem(40015, "Potion B") });
	// The answer frees the player's automatic item use for its next bottle.
	player->AutoPlay.AutoUsePending = 1;
	// Mode 3 starts a potion: the minutes are the 32-bit 90 and the last byte, 12, is the potion's
	// value.
	Feed(&TPlayerEffects::RevExpPotion, 17, { 3, 1, 90, 0, 0, 0, 12 });
	EXPECT_EQ(player->AutoPlay.AutoUsePending, 0);
	EXPECT_EQ(effects.ExpPotionValue, 12);
	EXPECT_EQ(LastNotice(), "20% EXP Potion Time: 1hr 30min");
	EXPECT_EQ(bar.potions, (std::vector<int> { 12, -1 })); // told the value, then the icon refreshed
	// One byte shorter than the question's body, so it ends in a notice and asks nothing.
	Feed(&TPlayerEffects::RevExpPotion, 17, { 2, 3, 1 });
	EXPECT_EQ(LastNotice(), "Different EXP Potion, wait for current expire");
	EXPECT_TRUE(asked.empty());
	// Value 15 with kind 1. Potion B is the new one, Potion A the one still running from value 12.
	Feed(&TPlayerEffects::RevExpPotion, 17, { 2, 3, 15, 1 });
	ASSERT_EQ(asked.size(), 1u);
	EXPECT_NE(asked[0].text.find("#RPotion B/#R"), std::string::npos);
	EXPECT_NE(asked[0].text.find("#RPotion A/#R"), std::string::npos);
	// An empty function converts to false, so this question has no third button.
	EXPECT_FALSE(asked[0].onThird);
	asked[0].onOk();
	// The bar hears of the new value only after OK, and this time no picture refresh follows it.
	EXPECT_EQ(bar.potions.back(), 15);
	// The protection kind offers a third button with its own request.
	Feed(&TPlayerEffects::RevExpPotion, 17, { 2, 3, 13, 3 });
	ASSERT_EQ(asked.size(), 2u);
	// A position of 0 means the text begins with these words.
	EXPECT_EQ(asked[1].text.find("Use #R30%EXP Protect /#R"), 0u);
	EXPECT_EQ(asked[1].okPicture, "Btn_Allco");
	EXPECT_EQ(asked[1].buttonWidth, 75);
	ASSERT_TRUE(asked[1].onThird);
	Feed(&TPlayerEffects::RevExpPotion, 17, { 4, 0 });
	// The value returns to 0, which stands for no running potion.
	EXPECT_EQ(effects.ExpPotionValue, 0);
	EXPECT_EQ(LastNotice(), "EXP Potion expired");
}

TEST_F(EffectTest, BonusItemSlotsAndTheirHint)
{
	tables.Items({ EffectItem(34301, "Bonus A", 110), EffectItem(34302, "Bonus B", 105) });
	// Mode 1, the slot, the item id and 16-bit minutes, low byte first: 0xFD, 0x85 is 34301 and
	// 0xFE, 0x85 is 34302.
	Feed(&TPlayerEffects::RevExpItemBonus, 36, { 1, 1, 0xFD, 0x85, 30, 0 });
	EXPECT_EQ(LastNotice(), "Bonus A time left:30min");
	Feed(&TPlayerEffects::RevExpItemBonus, 36, { 1, 3, 0xFE, 0x85, 10, 0 });
	EXPECT_EQ(effects.ExpItemBonusState, 1);
	// Slot 1 counts its bonus of 10, slot 3 its 5 and 20 for its place.
	EXPECT_EQ(bar.hints.back(), (std::pair<std::string, int> { "EXP Bonus 35%", 27 }));
	Feed(&TPlayerEffects::RevExpItemBonus, 36, { 3, 1 });
	EXPECT_EQ(LastNotice(), "Bonus A expired");
	// Slot 3 still runs, so the shared state stays 1; it becomes 2 only when the last slot ends.
	EXPECT_EQ(effects.ExpItemBonusState, 1);
	Feed(&TPlayerEffects::RevExpItemBonus, 36, { 3, 3 });
	EXPECT_EQ(effects.ExpItemBonusState, 2);
	// A slot outside 1..3 changes nothing.
	const std::size_t shown = notice.shown.size();
	Feed(&TPlayerEffects::RevExpItemBonus, 36, { 1, 4, 0xFD, 0x85, 30, 0 });
	// Slot 1 was emptied by its expiry, and the refused body did not put 34301 back.
	EXPECT_EQ(effects.ExpItemSlots[1].ItemId, 0);
	// A full list of four stops at the fourth: the first three stay, nothing is shown and
	// the state stays ended.
	EXPECT_THROW(Feed(&TPlayerEffects::RevExpItemBonus, 36,
	                 { 4, 4, 1, 0xFD, 0x85, 1, 0, 0xFD, 0x85, 2, 0, 0xFD, 0x85, 3, 0, 0xFD, 0x85, 4, 0 }),
	    net::RangeError);
	EXPECT_EQ(effects.ExpItemBonusState, 2);
	// Slots are written while the list is being read, so the first three entries remain after the
	// exception. The state and the notice come later and are not reached.
	EXPECT_EQ(effects.ExpItemSlots[3].ItemId, 34301);
	EXPECT_EQ(effects.ExpItemSlots[3].Minutes, 3);
	EXPECT_EQ(notice.shown.size(), shown);
	// The full list skips unknown items and shows the rest when asked to.
	Feed(&TPlayerEffects::RevExpItemBonus, 36, { 4, 2, 1, 0x11, 0x11, 5, 0, 0xFE, 0x85, 65, 0 });
	// The unknown id 0x1111 leaves its place empty; the second entry keeps slot 2 and does not
	// move up.
	EXPECT_EQ(effects.ExpItemSlots[1].ItemId, 0);
	EXPECT_EQ(effects.ExpItemSlots[2].ItemId, 34302);
	EXPECT_EQ(effects.ExpItemBonusState, 1);
	// 65 minutes are 1hr 5min, and a listed item ends with its own line break.
	EXPECT_EQ(LastNotice(), "Bonus B Time: 1hr 5min\r");
}

TEST_F(EffectTest, TheGuildBonusTellsTheChatWhoUsedIt)
{
	tables.Items({ EffectItem(TPlayerEffects::GuildBonusItem, "Guild scroll", 120) });
	// Mode 1, 16-bit minutes, the user's 32-bit id, then the name with its length in front.
	Feed(&TPlayerEffects::RevGuildBonus, 37, { 1, 45, 0, 9, 0, 0, 0, 3, 'A', 'n', 'n' });
	EXPECT_EQ(effects.GuildBonusState, 1);
	EXPECT_EQ(effects.GuildBonusMinutes, 45);
	EXPECT_EQ(LastNotice(), "Guild scroll time left:45min");
	// The name comes from the body, so the line appears although nobody with id 9 is on the map.
	EXPECT_EQ(lines, (std::vector<std::string> { "Player Ann uses Guild scroll" }));
	// The item's 120 less the base of 100 gives 20%.
	EXPECT_EQ(bar.hints.back(), (std::pair<std::string, int> { "Bonus EXP: 20%", 28 }));
	// The light under the user plays three times; nobody on the map has id 9.
	EXPECT_EQ(player->UseEffectCount, 0);
	Feed(&TPlayerEffects::RevGuildBonus, 37, { 1, 45, 0, 7, 0, 0, 0, 3, 'M', 'e', 'g' });
	EXPECT_EQ(player->UseEffectCount, 3);
	// The list mode without minutes ends the bonus and leaves the hint alone.
	bar.hints.clear();
	// The hints were emptied first, so an untouched list proves that this path sets none.
	Feed(&TPlayerEffects::RevGuildBonus, 37, { 4, 1, 0, 0 });
	EXPECT_EQ(effects.GuildBonusState, 2);
	EXPECT_TRUE(bar.hints.empty());
	Feed(&TPlayerEffects::RevGuildBonus, 37, { 4, 1, 90, 0 });
	EXPECT_EQ(effects.GuildBonusState, 1);
	EXPECT_EQ(LastNotice(), "Guild scroll Time: 1hr 30min");
}

TEST_F(EffectTest, ClockValuesCarryAKindAndMinutes)
{
	tables.Items({ EffectItem(34500, "Clock") });
	// 12090: kind 1, 90 minutes.
	Feed(&TPlayerEffects::RevHypnoticClock, 39, { 1, 0x3A, 0x2F, 0xC4, 0x86 });
	EXPECT_EQ(effects.HypnoticState, 1);
	EXPECT_EQ(effects.HypnoticKind, 1u);
	EXPECT_EQ(LastNotice(), "Clock time left:1hr 30min");
	// The end needs no value; the state goes to 2, while 1 means running.
	Feed(&TPlayerEffects::RevHypnoticClock, 39, { 3 });
	EXPECT_EQ(effects.HypnoticState, 2);
	// This mode carries no item id, so the text says "Hypnotic" where mode 1 used the item's name.
	Feed(&TPlayerEffects::RevHypnoticClock, 39, { 4, 0xE8, 0x03 });
	EXPECT_EQ(effects.HypnoticState, 2); // 1000: no minutes left
	EXPECT_EQ(LastNotice(), "Hypnotic time left:0min");
	// 200,000,125: kind 2, 125 minutes.
	Feed(&TPlayerEffects::RevMemoryBooster, 40, { 4, 0x7D, 0xC2, 0xEB, 0x0B });
	EXPECT_EQ(effects.MemoryBoosterState, 1);
	// The value is 32 bits wide here, against 16 for the clock: 200,000,000 yields the kind and
	// the remaining 125 the minutes.
	EXPECT_EQ(effects.MemoryBoosterKind, 2u);
	EXPECT_EQ(LastNotice(), "Memory Booster Time: 2hr 5min");
}

TEST_F(EffectTest, PointsKeepTheirCaps)
{
	// 0xE0, 0x2E is 12000, which is cut to 10000 and not refused.
	Feed(&TPlayerEffects::RevBoundedPoints, 38, { 0xE0, 0x2E });
	EXPECT_EQ(effects.BoundedPoints, 10000);
	Feed(&TPlayerEffects::RevSkillBoundPoints, 33, { 0xE0, 0x2E });
	EXPECT_EQ(effects.SkillBoundPoints, 10000);
	Feed(&TPlayerEffects::RevRecordPointFlag, 21, { 1 });
	// A 0 does not clear the flag; of the values tried here only the 9 does.
	Feed(&TPlayerEffects::RevRecordPointFlag, 21, { 0 });
	EXPECT_EQ(effects.RecordPointFlag, 1);
	Feed(&TPlayerEffects::RevRecordPointFlag, 21, { 9 });
	EXPECT_EQ(effects.RecordPointFlag, 0);
}

TEST_F(EffectTest, ProtectionAndSpaTalk)
{
	// Mode 1 with 16-bit minutes: 70 is shown as 1hr 10min.
	Feed(&TPlayerEffects::RevProtectTime, 3, { 1, 70, 0 });
	EXPECT_EQ(effects.ProtectActive, 1);
	EXPECT_EQ(LastNotice(), "Protection time:1hr 10min");
	Feed(&TPlayerEffects::RevProtectTime, 3, { 3 });
	EXPECT_EQ(effects.ProtectActive, 0);
	Feed(&TPlayerEffects::RevProtectTime, 3, { 2 });
	EXPECT_EQ(effects.ProtectActive, 1);
	EXPECT_EQ(LastNotice(), "Protect expired");
	Feed(&TPlayerEffects::RevSpaTalk, 22, { 9 });
	ASSERT_EQ(asked.size(), 1u);
	EXPECT_EQ(asked[0].text, "Phew, better now");
	// The line is shown as the player's own words, through the same hook as a question.
	EXPECT_TRUE(asked[0].speakerIsPlayer);
	EXPECT_EQ(asked[0].ms, 3000);
	EXPECT_EQ(sounds, (std::vector<std::string> { "sound\\9911.wav" }));
}

TEST_F(EffectTest, TheBoosterIsIgnoredOnTwoMapGroups)
{
	net::ReceiveRegistry registry;
	RegisterRulesReceive(registry);
	// The body goes through the registered handler for 5/40, which works on the shared
	// PlayerEffects() and not on the fixture's own effects.
	const net::ReceiveRegistry::Slot *slot = registry.SubSlot(5, 40);
	// Must stop the test on failure, because the slot is dereferenced below.
	ASSERT_NE(slot, nullptr);
	const std::string body = test::SubBody(40, { 3 });
	// One map from each of the two groups; the state must still be 0 after both.
	for (const std::uint16_t map : { 10127, 10509 }) {
		player->MapNo = map;
		// Each call gets a new reader, since reading moves it through the body.
		net::BodyReader reader(5, body, 2);
		slot->handler(reader);
		EXPECT_EQ(PlayerEffects().MemoryBoosterState, 0) << map;
	}
	player->MapNo = 10001;
	net::BodyReader reader(5, body, 2);
	slot->handler(reader);
	// The same body takes effect on map 10001, which shows that the map made the difference.
	EXPECT_EQ(PlayerEffects().MemoryBoosterState, 2);
	// The shared object outlives this test, so its state is reset for whatever runs next.
	PlayerEffects() = {};
}

} // namespace
} // namespace orvel
