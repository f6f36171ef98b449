// Timed boosts: the time texts, the boost summary and expiries, the island status and its
// teleport offer, the equipment protection, the stat and ability pills and the lock flags.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"
#include "rules/TimedBoosts.h"

namespace orvel {
namespace {

using Shown = std::vector<std::pair<std::string, int>>;

// The managers' map answers: map 10065 is a castle map.
class CastleMaps final : public RuleManagers {
public:
	std::uint8_t MinigameNumber() const override { return 0; }
	bool IsInstanceMap(std::uint16_t) const override { return false; }
	bool IsCastleMap(std::uint16_t map) const override { return map == 10065; }
	std::int32_t HouseOwnerId() const override { return 0; }
	std::uint16_t PlacedPieceItem(int) const override { return 0; }
};

// Runs each body against a fresh TPlayerBoosts and records the notices, questions, sounds and
// sends that come out, so a test can compare text and duration exactly.
class BoostTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		rItemRec island;
		island.Id = TPlayerBoosts::IslandItem;
		// The name is the start of the island texts: "Isle" plus "Time:" gives the "IsleTime:"
		// expected below.
		island.Name = "Isle";
		tables.Items({ island });
		player = std::make_unique<TPlayer>();
		player->MapNo = 10001;
		Player = player.get();
		Links().notice = &notice;
		// These hooks capture the fixture, so they may be called only while it is alive.
		Links().ask = [this](const RuleQuestion &q) { asked.push_back(q); };
		Links().playSound = [this](std::string_view file) { sounds.emplace_back(file); };
	}
	// Runs before the fixture's members are destroyed, so the global does not point at a deleted
	// player in between.
	void TearDown() override { Player = nullptr; }
	// The handler is a member pointer, so one helper serves all the 23/sub bodies here; bytes
	// holds what follows the sub-code.
	void Feed(void (TPlayerBoosts::*handler)(net::BodyReader &), std::uint8_t sub, const std::vector<int> &bytes)
	{
		test::FeedBody(boosts, handler, 23, sub, bytes);
	}

	test::RulesTables tables;
	std::unique_ptr<TPlayer> player;
	test::FakeNotice notice;
	std::vector<RuleQuestion> asked;
	std::vector<std::string> sounds;
	test::RecordedSends sends;
	TPlayerBoosts boosts;
};

TEST(BoostTime, PartsAtZeroAreLeftOut)
{
	// 1530 minutes are 1440 for the day plus 90, hence 1 hour and 30 minutes. The hour label comes
	// from the caller, so a space after it exists only if the label brings one.
	EXPECT_EQ(BoostTimeText(1530, "hr"), "1Day 1hr30min");
	// The space belongs to the day part and stays when nothing follows it.
	EXPECT_EQ(BoostTimeText(1440, "hr "), "1Day ");
	EXPECT_EQ(BoostTimeText(61, "hr "), "1hr 1min");
	EXPECT_EQ(BoostTimeText(0, "hr"), "");
}

TEST_F(BoostTest, TheSummaryListsTheBoostsAtLevelsOneToFive)
{
	// After the mode byte come five 16-bit minute values, low byte first. With BuffLevels still 0
	// none of them is listed.
	Feed(&TPlayerBoosts::RevBuffs, 119, { 1, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0 });
	EXPECT_TRUE(notice.shown.empty());
	// ATK at level 1, MATK at level 2 (amount 0), SPD at level 6 (left out).
	boosts.BuffLevels = 0x06020100;
	// The minutes follow the order of the levels: ATK takes the first value (10), MATK the third
	// (90, shown as 1hr30min). The 20 between them belongs to a boost at level 0 and is left out.
	Feed(&TPlayerBoosts::RevBuffs, 119, { 1, 10, 0, 20, 0, 90, 0, 40, 0, 50, 0 });
	EXPECT_EQ(notice.shown, (Shown { { "ATK up+ 100: 10min\rMATK up+ 0: 1hr30min", 2000 } }));
}

TEST_F(BoostTest, LowerLevelsTellWhichBoostsEnded)
{
	boosts.BuffLevels = 0x00010100; // ATK and MATK
	// The new levels arrive as 32 bits, low byte first: 0x00000100 against the stored 0x00010100.
	// Only MATK fell to 0, so only MATK is named.
	Feed(&TPlayerBoosts::RevBuffs, 119, { 2, 0x00, 0x01, 0x00, 0x00, 1 });
	EXPECT_EQ(notice.shown, (Shown { { "MATK up  Time expired", 2000 } }));
	EXPECT_EQ(boosts.BuffLevels, 0x100u);
	EXPECT_EQ(sounds, (std::vector<std::string> { "sound\\wav0152.wav" }));
	// Higher levels: stored without a notice.
	notice.shown.clear();
	Feed(&TPlayerBoosts::RevBuffs, 119, { 2, 0x00, 0x11, 0x00, 0x00, 0 });
	EXPECT_TRUE(notice.shown.empty());
	// A level fills four bits, not a byte: 0x1100 holds 1 in the fields with index 2 and 3.
	EXPECT_EQ(boosts.BuffLevel(2), 1);
}

TEST_F(BoostTest, TheIslandOffersATeleportWithItsSound)
{
	// Mode 1, 16-bit minutes, then the offer byte. With 0 minutes the offer byte is ignored and no
	// notice appears either, as the exact list after the next body shows.
	Feed(&TPlayerBoosts::RevIslandStatus, 106, { 1, 0, 0, 1 });
	EXPECT_EQ(boosts.IslandStatus, 0);
	EXPECT_TRUE(asked.empty());
	Feed(&TPlayerBoosts::RevIslandStatus, 106, { 1, 90, 0, 0 });
	EXPECT_EQ(boosts.IslandStatus, 1);
	EXPECT_EQ(notice.shown, (Shown { { "IsleTime:1hr 30min", 2000 } }));
	Feed(&TPlayerBoosts::RevIslandStatus, 106, { 1, 90, 0, 1 });
	ASSERT_EQ(asked.size(), 1u);
	EXPECT_EQ(asked[0].text, "IsleTime:1hr 30min\rTeleport to Island?");
	EXPECT_EQ(asked[0].ms, 10000);
	asked[0].onOk();
	ASSERT_EQ(sends.sink.bodies.size(), 1u);
	// OK sends 23/110 with the value 2.
	EXPECT_EQ(sends.sink.bodies[0], std::string("\x17\x6E\x02", 3));
	// On the island itself the time is only shown.
	player->MapNo = 13050;
	Feed(&TPlayerBoosts::RevIslandStatus, 106, { 1, 5, 0, 1 });
	// Still the one question from before; this body added none.
	EXPECT_EQ(asked.size(), 1u);
	EXPECT_EQ(notice.shown.back().first, "IsleTime:5min");
	Feed(&TPlayerBoosts::RevIslandStatus, 106, { 2 });
	EXPECT_EQ(boosts.IslandStatus, 0);
	EXPECT_EQ(notice.shown.back(), (std::pair<std::string, int> { "IsleTime's up. Status reset", 5000 }));
}

TEST_F(BoostTest, TheIslandTeleportIsRefusedWhereItCannotGo)
{
	// The setters capture nothing, so they convert to plain function pointers.
	const std::vector<std::pair<void (*)(TPlayer &), std::string>> cases {
		{ [](TPlayer &p) { p.UtensilStallOpen = 1; }, "Can't do now!" },
		{ [](TPlayer &p) { p.VehicleItem = 48013; }, "Can't do in transport" },
		{ [](TPlayer &p) { p.MapNo = 63600; }, "Can't use on this map" },
		{ [](TPlayer &p) { p.MapNo = 10072; }, "Can't use on this map" },
		{ [](TPlayer &p) { p.MapNo = 10065; }, "Can't use on this map" },
	};
	// It answers false for 63600 and 10072, so only the 10065 case depends on the castle answer.
	CastleMaps castles;
	const RuleManagers *kept = Links().managers;
	Links().managers = &castles;
	for (const auto &[set, text] : cases) {
		// A new player each round keeps one case's obstacle from causing the next case's refusal.
		TPlayer fresh;
		fresh.MapNo = 10001;
		set(fresh);
		Player = &fresh;
		notice.shown.clear();
		boosts.TeleportToIsland();
		EXPECT_EQ(notice.shown, (Shown { { text, 2000 } })) << text;
	}
	// Both globals point at locals of this test and must be put back before those go out of scope.
	Player = player.get();
	Links().managers = kept;
	EXPECT_TRUE(sends.sink.bodies.empty());
}

TEST_F(BoostTest, EquipmentProtectionKeepsItsStateAtZeroMinutes)
{
	// The 16-bit value is 0x8046: the top bit is the flag, the remaining 0x46 is 70 minutes.
	Feed(&TPlayerBoosts::RevEquipProtect, 43, { 1, 0x46, 0x80 });
	EXPECT_EQ(boosts.EquipProtectState, 1);
	EXPECT_EQ(boosts.EquipProtectFlag, 1);
	EXPECT_EQ(notice.shown.back(), (std::pair<std::string, int> { "Equip Protection Time: 1hr 10min", 1500 }));
	Feed(&TPlayerBoosts::RevEquipProtect, 43, { 3 });
	EXPECT_EQ(boosts.EquipProtectState, 2);
	Feed(&TPlayerBoosts::RevEquipProtect, 43, { 4, 0, 0 });
	EXPECT_EQ(boosts.EquipProtectState, 2);
	EXPECT_EQ(boosts.EquipProtectFlag, 0);
	// Zero minutes still give a "0min" text here, where BoostTimeText returns an empty one.
	EXPECT_EQ(notice.shown.back().first, "Equip Protection Time: 0min");
}

TEST_F(BoostTest, PillsAndLockFlags)
{
	Feed(&TPlayerBoosts::RevStatPill, 175, { 3, 7 });
	Feed(&TPlayerBoosts::RevStatPill, 175, { 6, 9 });
	EXPECT_EQ(boosts.StatPills[3], 7);
	EXPECT_EQ(sounds.size(), 2u); // also for an index outside 1..5
	Feed(&TPlayerBoosts::RevStatPills, 176, { 1, 2, 3, 4 });
	EXPECT_EQ(boosts.StatPills[1], 0); // a short body changes nothing
	// All five values are needed before the first is stored.
	Feed(&TPlayerBoosts::RevStatPills, 176, { 1, 2, 3, 4, 5 });
	EXPECT_EQ(boosts.StatPills[5], 5);
	EXPECT_EQ(sounds.size(), 2u);
	// Row 0 is refused without a notice; the next body stores 9 in row 4, column 2.
	Feed(&TPlayerBoosts::RevAbilityPill, 181, { 1, 0, 2, 9 });
	EXPECT_TRUE(notice.shown.empty());
	Feed(&TPlayerBoosts::RevAbilityPill, 181, { 1, 4, 2, 9 });
	EXPECT_EQ(boosts.AbilityPills[4][2], 9);
	EXPECT_EQ(notice.shown, (Shown { { "Ability pill used", 1500 } }));
	Feed(&TPlayerBoosts::RevItemLockFlags, 42, { 1, 2 });
	EXPECT_EQ(boosts.ItemLockOn, 1);
	// The second byte was 2, so the flag does not simply copy what arrived.
	EXPECT_EQ(boosts.ItemUnlocked, 0);
}

} // namespace
} // namespace orvel
