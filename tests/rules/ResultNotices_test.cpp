// Result notices: the switched-off channels, the weekly used items, the capture question
// asked once per enemy and its answers, the pet-house and salary results and the battle
// item results with their flags and chat lines.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "rules/ResultNotices.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

using Shown = std::vector<std::pair<std::string, int>>;

// Feeds result messages to a TPlayerResults and checks what comes out: notices, chat lines,
// questions, sent bodies and the object's own fields. SetUp makes player 7, "Hero", the current
// player and points the rule links at recorders held by the fixture. A test calls Feed with a
// handler, a sub-code and the payload bytes, then compares the recorders. They collect across
// messages, so a test that loops over cases clears the notices before each one.
class ResultTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		player->Name = "Hero";
		Player = player.get();
		Links().notice = &notice;
		// Text and channel go into two parallel lists, so entry n of one belongs to entry n of the
		// other.
		Links().chatLine = [this](std::string_view text, std::int32_t, std::uint8_t channel) {
			lines.emplace_back(text);
			channels.push_back(channel);
		};
		Links().ask = [this](const RuleQuestion &q) { asked.push_back(q); };
	}
	void TearDown() override
	{
		// Both globals outlive the test while the player belongs to the fixture, so they are reset
		// before the next test builds its own.
		Player = nullptr;
		WHumManage = nullptr;
	}
	void Feed(void (TPlayerResults::*handler)(net::BodyReader &), std::uint8_t sub, const std::vector<int> &bytes)
	{
		test::FeedBody(results, handler, 87, sub, bytes);
	}

	test::RulesTables tables;
	std::unique_ptr<TPlayer> player;
	test::FakeNotice notice;
	std::vector<std::string> lines;
	std::vector<std::uint8_t> channels;
	std::vector<RuleQuestion> asked;
	test::RecordedSends sends;
	TPlayerResults results;
};

TEST_F(ResultTest, SwitchedOffChannelsHaveTheirNotice)
{
	// An empty text stands for a channel that shows no notice, here 4 and 7.
	const std::vector<std::pair<int, std::string>> cases { { 1, "Can't speak, World is off" },
		{ 2, "Can't speak, Local is off" }, { 3, "Can't speak, Whisper is off" }, { 4, "" },
		{ 5, "Can't speak, Team is off" }, { 6, "Guild channel is off!" }, { 7, "" } };
	for (const auto &[channel, text] : cases) {
		notice.shown.clear();
		Feed(&TPlayerResults::ShowChannelOffNotice, 13, { channel });
		if (text.empty())
			EXPECT_TRUE(notice.shown.empty()) << channel;
		else
			EXPECT_EQ(notice.shown, (Shown { { text, 2000 } })) << channel;
	}
}

TEST_F(ResultTest, TheWeeklyListIsReplacedWholeAndKeepsTen)
{
	// A leftover in slot 9 shows that a shorter list also clears the places past its count.
	results.WeeklyUsedItems[9] = 99;
	// The count comes first, then ids of two bytes, low byte first: 0x10, 0x27 is 0x2710, or
	// 10000. Storage starts at index 1.
	Feed(&TPlayerResults::RevWeeklyUsedItems, 241, { 2, 0x10, 0x27, 0x11, 0x27 });
	EXPECT_EQ(results.WeeklyUsedItems[1], 10000);
	EXPECT_EQ(results.WeeklyUsedItems[2], 10001);
	EXPECT_EQ(results.WeeklyUsedItems[9], 0);
	// Twelve ids are announced and sent, but the tenth is the last one kept.
	const std::vector<int> twelve { 12, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12, 0 };
	Feed(&TPlayerResults::RevWeeklyUsedItems, 241, twelve);
	EXPECT_EQ(results.WeeklyUsedItems[10], 10);
	Feed(&TPlayerResults::RevWeeklyUsedItems, 241, { 0 });
	for (std::uint16_t id : results.WeeklyUsedItems)
		EXPECT_EQ(id, 0);
}

TEST_F(ResultTest, TheCaptureQuestionIsAskedOncePerEnemy)
{
	rNpcRec wolf;
	wolf.Id = 5001;
	wolf.Name = "Wolf";
	tables.Npcs({ wolf });
	// An NPC the table does not know is no target.
	Feed(&TPlayerResults::RevCaptureTarget, 11, { 0x8A, 0x13 });
	EXPECT_EQ(results.CaptureTarget, 0);
	// 0x89, 0x13 is 0x1389, or 5001, the wolf's id; the 0x8A before it made 5002, which the table
	// lacks.
	Feed(&TPlayerResults::RevCaptureTarget, 11, { 0x89, 0x13 });
	EXPECT_EQ(results.CaptureTarget, 5001);
	// Only the current target can raise the question, so another id asks nothing.
	results.AskCapture(5002);
	EXPECT_TRUE(asked.empty());
	results.AskCapture(5001);
	results.AskCapture(5001);
	ASSERT_EQ(asked.size(), 1u);
	EXPECT_EQ(asked[0].text, "\xAC\x4F\xA7\x5F\xAE\xB7\xAE\xBBWolf ?");
	EXPECT_EQ(asked[0].ms, 5000);
	EXPECT_EQ(asked[0].speakerNpc, 5001);
	// Closing the box without a choice declines.
	asked[0].onHide();
	// Each callback sends its own two-byte body: hiding gives 87/12, then OK gives 87/11.
	asked[0].onOk();
	ASSERT_EQ(sends.sink.bodies.size(), 2u);
	EXPECT_EQ(sends.sink.bodies[0], std::string("\x57\x0C", 2));
	EXPECT_EQ(sends.sink.bodies[1], std::string("\x57\x0B", 2));
}

TEST_F(ResultTest, PetHouseAndSalaryResults)
{
	struct Case {
		void (TPlayerResults::*handler)(net::BodyReader &);
		std::uint8_t sub;
		std::vector<int> bytes;
		Shown shown;
	};
	// For sub-code 12 the first byte picks the result, and after a 1 the second byte picks the
	// text. An empty list means no notice may appear.
	const std::vector<Case> cases {
		{ &TPlayerResults::RevPetHouseResult, 12, { 1, 1 }, { { "Same partner in team", 1500 } } },
		{ &TPlayerResults::RevPetHouseResult, 12, { 1, 3 }, { { "Pet keeper has this pet", 1500 } } },
		{ &TPlayerResults::RevPetHouseResult, 12, { 1, 4 }, {} },
		{ &TPlayerResults::RevPetHouseResult, 12, { 2 }, { { "Not enough space", 1500 } } },
		{ &TPlayerResults::RevPetHouseResult, 12, { 3, 1 }, {} },
		{ &TPlayerResults::RevSalaryResult, 31, { 0 }, { { "Rank is low for salary", 2000 } } },
		{ &TPlayerResults::RevSalaryResult, 31, { 3 }, { { "Too much gold, can't receive", 2000 } } },
		{ &TPlayerResults::RevSalaryResult, 31, { 4 }, {} },
	};
	for (const Case &c : cases) {
		notice.shown.clear();
		Feed(c.handler, c.sub, c.bytes);
		EXPECT_EQ(notice.shown, c.shown) << static_cast<int>(c.sub) << " " << c.bytes[0];
	}
}

TEST_F(ResultTest, BattleItemResultsSetTheTwoFlags)
{
	struct Case {
		std::vector<int> bytes;
		std::uint8_t pendingBefore;
		std::uint8_t pending, applied;
		std::string text;
	};
	// Pending mostly starts at 1, so that a result clearing it (2, 5, 7) differs from one leaving
	// it alone (9, 20). Result 15 starts from 0 to show that it sets the flag.
	const std::vector<Case> cases {
		{ { 1 }, 1, 1, 0, "For use in battle" },
		{ { 2 }, 1, 0, 0, "Unavailable. Not leader or quester" },
		{ { 5 }, 1, 0, 0, "Can't use in battle" },
		{ { 7 }, 1, 0, 1, "Same effect applied" },
		{ { 14 }, 1, 1, 1, "Vicroty sharing!" },
		{ { 15 }, 0, 1, 0, "" },
		{ { 18 }, 1, 1, 1, "" },
		{ { 9 }, 1, 1, 0, "" },
		{ { 20 }, 1, 1, 0, "" },
	};
	for (const Case &c : cases) {
		results.BattleItemPending = c.pendingBefore;
		// Applied starts at 0 in each case, so a 1 afterwards comes from this message alone.
		results.BattleItemApplied = 0;
		notice.shown.clear();
		Feed(&TPlayerResults::RevBattleItemResult, 33, c.bytes);
		EXPECT_EQ(results.BattleItemPending, c.pending) << c.bytes[0];
		EXPECT_EQ(results.BattleItemApplied, c.applied) << c.bytes[0];
		if (c.text.empty())
			EXPECT_TRUE(notice.shown.empty()) << c.bytes[0];
		else
			EXPECT_EQ(notice.shown, (Shown { { c.text, 1200 } })) << c.bytes[0];
	}
	// None of these results writes to the chat, unlike the shared ones in the next test.
	EXPECT_TRUE(lines.empty());
}

TEST_F(ResultTest, SharedBattleItemsGoToTheChatToo)
{
	rItemRec elixir;
	elixir.Id = 30010;
	elixir.Name = "Elixir";
	tables.Items({ elixir });
	TWHumManage world;
	WHumManage = &world;
	// 0x3A, 0x75 is 0x753A, or 30010, the elixir's id, from which the text takes the item name.
	Feed(&TPlayerResults::RevBattleItemResult, 33, { 10, 0x3A, 0x75 });
	EXPECT_EQ(notice.shown.back(), (std::pair<std::string, int> { " used Elixir", 1200 }));
	EXPECT_EQ(lines.back(), " used Elixir");
	EXPECT_EQ(results.BattleItemApplied, 1);
	// The sharer is the local player by its own name.
	Feed(&TPlayerResults::RevBattleItemResult, 33, { 12, 7, 0, 0, 0 });
	// The id 7 arrives as four bytes, low byte first. The world registry holds no record here, so
	// "Hero" can only come from the player itself.
	EXPECT_EQ(lines.back(), "[Hero]Vicroty sharing!");
	Feed(&TPlayerResults::RevBattleItemResult, 33, { 19 });
	EXPECT_EQ(lines.back(), "(!) Victory will be shared to everyone in battle");
	// Three messages gave three chat lines but only two notices, so a shared result can reach the
	// chat alone.
	EXPECT_EQ(notice.shown.size(), 2u);
	// Every shared line is a system line on the notices' channel.
	EXPECT_EQ(channels, (std::vector<std::uint8_t> { 10, 10, 10 }));
	// A body without the item id shows nothing.
	Feed(&TPlayerResults::RevBattleItemResult, 33, { 10, 0x3A });
	EXPECT_EQ(notice.shown.size(), 2u);
}

} // namespace
} // namespace orvel
