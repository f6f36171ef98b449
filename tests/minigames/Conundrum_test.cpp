#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/Conundrum.h"
#include "net/BodyReader.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class QuizTimeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SetServerGameHost(&games);
		games.map = TConundrumGame::kQuizMap;
		games.world = { { 7, "Rival" } };
		ConundrumGame = &quiz;
	}
	void TearDown() override
	{
		ConundrumGame = nullptr;
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	// A 57/8 body from the operation on.
	void Receive(const std::string &fromOp)
	{
		const std::string rest = "\x08" + fromOp;
		net::BodyReader body(57, rest);
		quiz.ReceiveMessage(body);
	}
	static std::string Str8(std::string_view s) { return std::string(1, char(s.size())) + std::string(s); }
	static std::string Question()
	{
		return std::string("\x01\x02\x01", 3) + Str8("Q?") + Str8("a") + Str8("b") + Str8("c") + Str8("d");
	}
	void Frame()
	{
		quiz.Draw();
		host.Advance(30);
	}
	test::NeutralSportHost host;
	test::NeutralServerGameHost games;
	// The quiz reads the host's clock as it is made, so the host is installed first.
	struct HostInstall {
		explicit HostInstall(SportHost &h) { SetSportHost(&h); }
	} installed { host };
	TConundrumGame quiz;
};

TEST_F(QuizTimeTest, QuestionBodiesCutShortKeepWhatCameBefore)
{
	const std::string whole = Question();
	// A cut before the last answer's length byte drops the question; a text cut short is
	// read as far as it goes.
	const std::size_t lastLength = whole.size() - 2;
	for (std::size_t cut = 1; cut < whole.size(); ++cut) {
		quiz.Reset();
		Receive(whole.substr(0, cut));
		EXPECT_EQ(quiz.QuestionShown, cut > lastLength) << cut;
		EXPECT_EQ(quiz.Question.empty(), cut <= lastLength) << cut;
		EXPECT_TRUE(quiz.Options[4].empty()) << cut;
	}
	Receive(whole);
	EXPECT_TRUE(quiz.QuestionShown);
	EXPECT_EQ(quiz.QuestionNo, 0x0102);
	EXPECT_EQ(quiz.Options[4], "d");
}

TEST_F(QuizTimeTest, ResultsAndOutOfRangeFields)
{
	struct Case {
		const char *what;
		std::string body;
		std::uint8_t correct, lives, result;
		bool shown;
	} const cases[] = {
		{ "a right answer", std::string("\x05\x02\x07\x01", 4), 2, 7, 1, true },
		{ "a right answer 5 marks no row", std::string("\x05\x05\x06\x02", 4), 0, 6, 2, true },
		{ "cut before the result", std::string("\x05\x02\x03", 3), 2, 3, 0, true },
		{ "cut before the lives", std::string("\x05\x02", 2), 2, 6, 0, true },
		{ "cut before the right answer", std::string("\x05", 1), 0, 6, 0, true },
	};
	for (const Case &c : cases) {
		quiz.Reset();
		Receive(c.body);
		EXPECT_EQ(quiz.ResultShown, c.shown) << c.what;
		EXPECT_EQ(quiz.Correct, c.correct) << c.what;
		EXPECT_EQ(quiz.Lives, c.lives) << c.what;
		EXPECT_EQ(quiz.Result, c.result) << c.what;
	}
}

TEST_F(QuizTimeTest, AnswerClicksSendOncePerQuestion)
{
	Receive(Question());
	// Outside the rows nothing is sent.
	quiz.AnswerClick(200, 190);
	EXPECT_FALSE(host.Saw("Send 57/8 3"));
	quiz.AnswerClick(260, 184 + 68 * 2 + 5);
	EXPECT_EQ(quiz.Chosen, 3);
	EXPECT_EQ(host.Count("Send 57/8 3"), 1);
	EXPECT_EQ(quiz.PrevOptions[3], "c");
	quiz.AnswerClick(260, 190);
	EXPECT_EQ(host.Count("Send 57/8 3"), 1);
	// "Choose again" opens the question once more.
	Receive("\x0B");
	EXPECT_TRUE(host.Saw("Notice Error. Reselect the answer 2200"));
	quiz.AnswerClick(260, 190);
	EXPECT_EQ(quiz.Chosen, 1);
	EXPECT_EQ(host.Count("Send 57/8 3"), 2);
}

TEST_F(QuizTimeTest, CountdownTicksAtTwoOneAndZeroUntilAnAnswer)
{
	struct Case {
		bool answer;
		int ticks;
	} const cases[] = { { false, 3 }, { true, 0 } };
	for (const Case &c : cases) {
		host.calls.clear();
		quiz.Reset();
		Receive(Question());
		if (c.answer) quiz.AnswerClick(260, 190);
		for (int f = 0; f < 250; ++f)
			Frame();
		EXPECT_EQ(host.Count("Sound sound\\wav0145.wav"), c.ticks) << c.answer;
		EXPECT_EQ(quiz.QuestionStart, 0);
	}
}

TEST_F(QuizTimeTest, RankingListsAndWinners)
{
	Receive("\x09");
	std::string list("\x02\x03", 2);
	for (std::uint32_t id : { 1u, 7u, 9u })
		list += std::string { char(id), 0, 0, 0 };
	Receive(list);
	EXPECT_EQ(quiz.NameCount, 3);
	EXPECT_EQ(quiz.Names[1], "Me");
	EXPECT_EQ(quiz.Names[2], "Rival");
	EXPECT_EQ(quiz.Names[3], "");
	EXPECT_TRUE(quiz.ListReceived);
	EXPECT_FALSE(quiz.NotInList);
	// A list cut inside its second id stops after the first.
	Receive(std::string("\x02\x02\x07\x00\x00\x00\x01", 7));
	EXPECT_EQ(quiz.Names[1], "Rival");
	EXPECT_EQ(quiz.Names[2], "");
	EXPECT_TRUE(quiz.NotInList);
	// The winners replace the names but not their number.
	quiz.NameCount = 0;
	Receive(std::string("\x0A\x02", 2) + Str8("Ann") + Str8("Bo"));
	EXPECT_EQ(quiz.Names[2], "Bo");
	EXPECT_EQ(quiz.NameCount, 0);
	EXPECT_TRUE(games.Saw("Chat 1 Rank2 : Bo"));
}

TEST_F(QuizTimeTest, LeaveOffTheMapOnEveryFrameUntilTheClose)
{
	quiz.Show();
	Frame();
	EXPECT_FALSE(host.Saw("Send 57/8 2"));
	games.map = 10001;
	for (int f = 0; f < 5; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/8 2"), 5);
	// The server's close ends the requests.
	Receive("\x04");
	EXPECT_FALSE(quiz.Visible);
	Frame();
	EXPECT_EQ(host.Count("Send 57/8 2"), 5);
}

// A backdrop missing from the cache is loaded from the archives, then from the white skin's
// folder.
TEST_F(QuizTimeTest, TheBackdropFallsBackToTheSkinFolder)
{
	quiz.Show();
	const auto &c = host.calls;
	const auto archives = std::find(c.begin(), c.end(), "LoadJpg Form_Conundrum_1");
	ASSERT_NE(archives, c.end());
	EXPECT_NE(std::find(archives, c.end(), "LoadSkinJpg Form_Conundrum_1"), c.end());
}

// One life figure per life: the player's role sprite of the life action, motion 2, frame 0.
TEST_F(QuizTimeTest, LifeFiguresAreTheRoleSpriteOncePerLife)
{
	quiz.Show();
	quiz.Lives = 3;
	Frame();
	EXPECT_EQ(host.Count("Sprite "), 3);
	for (const char *life : { "Sprite 402 607,535 4641 2 0", "Sprite 402 637,535 4641 2 0", "Sprite 402 667,535 4641 2 0" })
		EXPECT_TRUE(host.Saw(life)) << life;
}

TEST_F(QuizTimeTest, NoLivesLeftShowsTheLostMarkAfterTheResult)
{
	quiz.Show();
	Receive(Question());
	quiz.AnswerClick(260, 190);
	Receive(std::string("\x05\x02\x00\x02", 4));
	for (int f = 0; f < 110; ++f)
		Frame();
	EXPECT_TRUE(quiz.Eliminated);
	EXPECT_FALSE(quiz.ResultShown);
}

} // namespace
} // namespace orvel
