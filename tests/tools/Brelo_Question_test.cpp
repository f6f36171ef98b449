// The game-master question: the question received, shown on the next frame, answered or
// given up, the verdict; and the three game-master actions on a clicked player.
#include <string>
#include <vector>

#include "ToolsTestKit.h"

namespace orvel::test {
namespace {

using Lines = std::vector<std::string>;

class GmQuestion : public ToolsTest {
protected:
	void SetUp() override
	{
		ToolsTest::SetUp();
		window = std::make_unique<TBrelo_Question>();
	}
	void TearDown() override
	{
		window.reset();
		ToolsTest::TearDown();
	}
	// 16/1 in a mode: "Q?" and the answers "A", "B", "C" and the rest "D".
	void Ask(std::uint8_t mode)
	{
		ReceiveBytes(std::string { 16, 1, static_cast<char>(mode), 2, 'Q', '?', 1, 'A', 1, 'B', 1, 'C', 'D' });
	}
	std::unique_ptr<TBrelo_Question> window;
};

TEST_F(GmQuestion, AQuestionIsShownOnTheNextFrameAndAnswered)
{
	Ask(1);
	EXPECT_EQ(PlayerQuestionMode, 1);
	EXPECT_TRUE(window->Visible);
	EXPECT_TRUE(window->Pending);
	EXPECT_TRUE(host.questions.empty());
	window->Draw();
	EXPECT_EQ(host.questions, (Lines { "Q?|A\r\nB\r\nC\r\nD\r\n" }));
	EXPECT_FALSE(window->Pending);
	host.onChoose(2);
	EXPECT_EQ(Sent(), (Lines { "10 01 01 03 00 00 00" }));
	EXPECT_EQ(host.sounds, (Lines { "sound\\wav0151.wav" }));
	EXPECT_FALSE(window->Visible);
	EXPECT_EQ(PlayerQuestionMode, 0);
}

// Giving up sends 255; mode 199 answers in mode 2 without the notice; any other mode is
// shown and answered, but nothing leaves the client.
TEST_F(GmQuestion, GivingUpByMode)
{
	struct Case {
		std::uint8_t mode;
		Lines sent;
		Lines notices;
	};
	for (const Case &c : { Case { 1, { "10 01 01 FF 00 00 00" }, { "Player gave up 1200" } },
	         Case { 199, { "10 01 02 FF 00 00 00" }, {} }, Case { 5, {}, { "Player gave up 1200" } } }) {
		host.notices.clear();
		Ask(c.mode);
		window->Draw();
		host.onClose();
		EXPECT_EQ(Sent(), c.sent) << int(c.mode);
		EXPECT_EQ(host.notices, c.notices) << int(c.mode);
		EXPECT_EQ(PlayerQuestionMode, 0);
	}
}

TEST_F(GmQuestion, EdgesOfTheQuestionBody)
{
	// Three answers that use up the body leave an empty fourth (the list keeps no empty row).
	ReceiveBytes(std::string { 16, 1, 1, 1, 'Q', 1, 'A', 1, 'B', 1, 'C' });
	window->Draw();
	EXPECT_EQ(host.questions.back(), "Q|A\r\nB\r\nC\r\n");
	// A length byte beyond the end ends the handling before the window is shown.
	window->Hide();
	window->Pending = false;
	ReceiveBytes(std::string { 16, 1, 1, 1, 'Q', 1, 'A' });
	EXPECT_FALSE(window->Visible);
	EXPECT_FALSE(window->Pending);
}

// In a battle without a side-2 fighter the question is shown again every frame and can
// still be answered; with one it is shown once.
TEST_F(GmQuestion, InABattle)
{
	host.battle = true;
	Ask(1);
	window->Draw();
	window->Draw();
	EXPECT_EQ(host.questions.size(), 2u);
	EXPECT_TRUE(window->Pending);
	host.onChoose(0);
	EXPECT_EQ(Sent(), (Lines { "10 01 01 01 00 00 00" }));
	EXPECT_EQ(host.commandInputsEnded, 1);
	window->Draw();
	EXPECT_EQ(host.questions.size(), 2u);
	host.side2Fighter = true;
	Ask(1);
	window->Draw();
	window->Draw();
	EXPECT_EQ(host.questions.size(), 3u);
}

TEST_F(GmQuestion, TheVerdict)
{
	Ask(1);
	Receive("10 02 00 01");
	EXPECT_TRUE(window->Visible);
	EXPECT_TRUE(host.notices.empty());
	Receive("10 02 01 00");
	EXPECT_FALSE(window->Visible);
	Receive("10 02 01 01");
	EXPECT_EQ(host.notices, (Lines { "Aw! Its wrong answer 1200", "That's a correct answer!" " 1200" }));
	EXPECT_EQ(PlayerQuestionMode, 1); // a verdict leaves the mode
}

// An armed action acts on every click until something else is armed: mute and unmute send
// their target and log it, the ask stores its target and logs it without sending; out of
// the game only the target is stored.
TEST_F(GmQuestion, TheGameMasterClickActions)
{
	GmMuteAction(9);
	EXPECT_TRUE(Sent().empty());
	host.pendingAction = kGmMuteAction;
	GmAskQuestionAction(9);
	GmUnmuteAction(9);
	GmMuteAction(9);
	GmMuteAction(10);
	EXPECT_EQ(Sent(), (Lines { "10 03 09 00 00 00 00 00 00 00 00", "10 03 0A 00 00 00 00 00 00 00 00" }));
	EXPECT_EQ(targets.MuteTarget, 10);
	host.pendingAction = kGmUnmuteAction;
	GmUnmuteAction(11);
	EXPECT_EQ(Sent(), (Lines { "10 04 0B 00 00 00" }));
	host.pendingAction = kGmAskQuestionAction;
	GmAskQuestionAction(12);
	EXPECT_TRUE(Sent().empty());
	EXPECT_EQ(targets.QuestionTarget, 12);
	EXPECT_EQ(host.pendingAction, kGmAskQuestionAction);
	host.inGame = false;
	GmAskQuestionAction(13);
	EXPECT_EQ(targets.QuestionTarget, 13);
	EXPECT_EQ(MemoLines("Memo5"), (Lines { "玩家 9 被禁言", "玩家 10 被禁言", "玩家 11 被解言", "對玩家 12 問問題" }));
}

} // namespace
} // namespace orvel::test
