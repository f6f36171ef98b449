// The local player's frame effects and the target item's use at the pointer: the centred
// notice's three seconds, the castle countdown that pauses in a battle, the use lock, the
// gathering's repeat every 190 s, and which bag slot 23/144 carries.
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/SendStateKit.h"
#include "actors/Kestu_Player.h"
#include "items/Kestu_Thing.h"
#include "net/Kestu_Connect_Send_Items.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/PlayerFrameEffects.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

class FrameEffectsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		Player = player.get();
		Links().player = &rules;
		Links().bagSlot = [this](int slot) { return slot >= 1 && slot <= 50 ? &bag[slot] : nullptr; };
		PlayerFrameEffects() = {};
	}
	void TearDown() override
	{
		PlayerFrameEffects() = {};
		Links() = {};
		Player = nullptr;
	}

	std::unique_ptr<TPlayer> player;
	test::FakePlayer rules;
	std::array<TThing, 51> bag;
};

TEST_F(FrameEffectsTest, TheCentredNoticeLastsThreeSeconds)
{
	TPlayerFrameEffects &e = PlayerFrameEffects();
	e.ShowCenterNotice(12, 5000);
	e.DrawCenterNotice(7999);
	EXPECT_EQ(e.CenterNoticeOn, 1);
	e.DrawCenterNotice(8000);
	EXPECT_EQ(e.CenterNoticeOn, 0);
	EXPECT_EQ(e.CenterNoticePic, -1);
	// Without a picture it goes at once; a show at tick 0 still counts as shown.
	e.ShowCenterNotice(-1, 100);
	e.DrawCenterNotice(100);
	EXPECT_EQ(e.CenterNoticeOn, 0);
	e.ShowCenterNotice(3, 0);
	e.DrawCenterNotice(10);
	EXPECT_EQ(e.CenterNoticeOn, 1);
}

TEST_F(FrameEffectsTest, TheCastleCountdownPausesInABattleAndCountsEachSecond)
{
	TPlayerFrameEffects &e = PlayerFrameEffects();
	player->MapNo = 10066;
	player->CountdownANumber = 5;
	e.TickCastleCountdown(1000); // on, and the first second has passed since tick 0
	EXPECT_EQ(player->CountdownAOn, 1);
	EXPECT_EQ(player->CountdownANumber, 4);
	e.TickCastleCountdown(1999);
	EXPECT_EQ(player->CountdownANumber, 4);
	rules.battle = 1;
	e.TickCastleCountdown(5000);
	EXPECT_EQ(player->CountdownAOn, 0);
	EXPECT_EQ(player->CountdownANumber, 4);
	rules.battle = 4; // watching a battle
	e.TickCastleCountdown(5000);
	EXPECT_EQ(player->CountdownANumber, 3);
	// Off the castle maps a running countdown goes on; a stopped one stays stopped.
	player->MapNo = 10001;
	e.TickCastleCountdown(6000);
	EXPECT_EQ(player->CountdownANumber, 2);
	player->CountdownAOn = 0;
	e.TickCastleCountdown(9000);
	EXPECT_EQ(player->CountdownANumber, 2);
}

TEST_F(FrameEffectsTest, TheUseLockLiftsAfterMoreThanOneSecond)
{
	TPlayerFrameEffects &e = PlayerFrameEffects();
	e.LockItemUse(4000);
	e.TickUseLock(5000);
	EXPECT_EQ(e.UseLockOn, 1);
	e.TickUseLock(5001);
	EXPECT_EQ(e.UseLockOn, 0);
}

TEST_F(FrameEffectsTest, GatheringRepeatsEvery190Seconds)
{
	player->Collecting = 1;
	player->CollectNpc = 3;
	player->CollectStart = 1000;
	PlayerFrameEffects().TickGathering(190999);
	EXPECT_EQ(player->CollectStart, 1000u);
	PlayerFrameEffects().TickGathering(191000);
	EXPECT_EQ(player->CollectStart, 191000u);
	player->Collecting = 0;
	PlayerFrameEffects().TickGathering(999999);
	EXPECT_EQ(player->CollectStart, 191000u);
}

// Answers the pointer use with the slot the use left remembered, as the bag does.
class RememberedSlotState : public test::EmptyItemSendState {
public:
	explicit RememberedSlotState(const std::uint8_t &slot) : slot_(slot) { }
	net::PointerUse TakePointerUseRequest() override { return { slot_, 0, 0, 0, 0 }; }

private:
	const std::uint8_t &slot_;
};

TEST_F(FrameEffectsTest, TheTargetItemAtThePointerKeepsOrFindsItsSlot)
{
	test::RecordedSends sends;
	std::uint8_t remembered = 0;
	RememberedSlotState state(remembered);
	sends.connect.Sources().item = &state;
	bag[4].ItemId = 34460; // variant 2
	bag[9].ItemId = 34245; // variant 1
	bag[12].ItemId = 34245;
	struct Case {
		const char *name;
		std::uint8_t variant, remembered;
		std::uint8_t battle, piano;
		int sentSlot; // -1: nothing sent
	} cases[] = {
		{ "the first slot of the variant", 1, 0, 0, 0, 9 },
		{ "a remembered slot that still holds it", 1, 12, 0, 0, 12 },
		{ "a remembered slot of another variant", 1, 4, 0, 0, 9 },
		{ "no slot holds the variant", 3, 0, 0, 0, -1 },
		{ "no variant", 0, 9, 0, 0, -1 },
		{ "in a battle", 1, 0, 1, 0, -1 },
		{ "at the piano", 1, 0, 0, 1, -1 },
	};
	for (const Case &c : cases) {
		sends.sink.bodies.clear();
		rules.battle = c.battle;
		player->PlayingPiano = c.piano;
		remembered = c.remembered;
		UseTargetItemAtPointer(c.variant, remembered);
		if (c.sentSlot < 0) {
			EXPECT_TRUE(sends.sink.bodies.empty()) << c.name;
			continue;
		}
		ASSERT_EQ(sends.sink.bodies.size(), 1u) << c.name;
		const std::string &body = sends.sink.bodies[0];
		EXPECT_EQ(static_cast<std::uint8_t>(body[1]), 144) << c.name;
		EXPECT_EQ(static_cast<std::uint8_t>(body[2]), c.sentSlot) << c.name;
		EXPECT_EQ(remembered, 0) << c.name;
	}
}

} // namespace
} // namespace orvel
