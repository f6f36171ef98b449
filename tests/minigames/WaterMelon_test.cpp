/*
 * Feeds hand-built message bodies to the quiz zone and checks the text layout, lives, names,
 * sounds and poses that come out. Receive puts the leading byte before an operation byte and its
 * data, and the zone reads them through a BodyReader. Two recording hosts keep the resulting
 * calls, one for drawing, sound, sending and the clock, the other for poses and chat. Several
 * bodies are cut short on purpose to fix what is kept when data runs out.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/WaterMelon.h"
#include "net/BodyReader.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "support/NeutralTalkUiHost.h"

namespace orvel {
namespace {

class QuizZoneTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SetServerGameHost(&games);
		games.map = TWaterMelonGame::kZoneMap;
		games.world = { { 7, "Rival" } };
	}
	void TearDown() override
	{
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	void Receive(const std::string &fromOp)
	{
		const std::string rest = "\x0A" + fromOp;
		net::BodyReader body(57, rest);
		zone.ReceiveMessage(body);
	}
	// One length byte, then the characters: "Bo" becomes 02 42 6F.
	static std::string Str8(std::string_view s) { return std::string(1, char(s.size())) + std::string(s); }
	test::NeutralSportHost host;
	test::NeutralServerGameHost games;
	TWaterMelonGame zone;
};

TEST_F(QuizZoneTest, AnswerRowsAndQuestionPadding)
{
	// The second answer starts at column 35 or 9 past the length of the first, whichever is
	// larger: 26 + 9 is still 35, while 30 + 9 gives 39.
	struct Case {
		std::string first;
		std::size_t secondColumn; // where "(2) " starts
	} const cases[] = { { "abc", 35 }, { std::string(25, 'a'), 35 }, { std::string(26, 'a'), 35 },
		{ std::string(30, 'a'), 39 } };
	for (const Case &c : cases) {
		const std::string row = TWaterMelonGame::AnswerRow(c.first, "1", "b", "2");
		EXPECT_EQ(row.find("(2) "), c.secondColumn) << c.first.size();
	}
	// A row of 40 is centred by 8 blanks; one of 56 or more by none.
	EXPECT_EQ(TWaterMelonGame::Indent(std::string(40, 'x')).size(), 8u);
	EXPECT_EQ(TWaterMelonGame::Indent(std::string(57, 'x')).size(), 0u);
	EXPECT_EQ(TWaterMelonGame::QuestionLine(std::string(57, 'q')), std::string(57, 'q'));
	// A short question is padded on both sides to 56 characters: (56 - 2) / 2 = 27 blanks each.
	EXPECT_EQ(TWaterMelonGame::QuestionLine("ab"), std::string(27, ' ') + "ab" + std::string(27, ' '));
}

TEST_F(QuizZoneTest, ResultsByTheLives)
{
	struct Case {
		const char *what;
		std::string body;
		const char *sound, *pose;
		std::int32_t lives;
	} const cases[] = {
		{ "a life lost", std::string("\x04\x01\x02", 3), "Sound Sound\\Wav1609.wav", "Pose 26 27", 2 },
		{ "the lives kept", std::string("\x04\x01\x03", 3), "Sound Sound\\Wav1610.wav", "Pose 54 58", 3 },
		{ "a life won", std::string("\x04\x01\x04", 3), "Sound Sound\\Wav0150.wav", "Pose 54 58", 4 },
		{ "a right answer 5 still sets the lives", std::string("\x04\x05\x01", 3), "Sound Sound\\Wav1609.wav",
		    "Pose 26 27", 1 },
	};
	for (const Case &c : cases) {
		host.calls.clear();
		games.calls.clear();
		// The sound and pose depend on the new lives compared with the stored ones, so each case
		// must start from 3 again.
		zone.Lives = 3;
		Receive(c.body);
		EXPECT_TRUE(host.Saw(c.sound)) << c.what;
		EXPECT_TRUE(games.Saw(c.pose)) << c.what;
		EXPECT_EQ(zone.Lives, c.lives) << c.what;
	}
	// Cut before the lives: nothing changes.
	host.calls.clear();
	zone.Lives = 3;
	Receive(std::string("\x04\x01", 2));
	EXPECT_EQ(zone.Lives, 3);
	EXPECT_FALSE(host.Saw("Sound"));
}

TEST_F(QuizZoneTest, QuestionsBoardsAndWinnersCutShort)
{
	Receive(std::string("\x03", 1) + Str8("Q") + Str8("a") + Str8("b"));
	EXPECT_EQ(zone.Question, "Q");
	EXPECT_EQ(zone.Options[2], "b");
	EXPECT_EQ(zone.Options[3], "");
	EXPECT_NE(zone.QuestionStart, 0);
	std::string board("\x07\x03", 2);
	// The length is given because the text holds zero bytes. The ids are 1, 7 and 9, four bytes
	// each with the low byte first, but the third stops after two; its name stays empty while
	// NameCount keeps the announced 3.
	board += std::string("\x01\x00\x00\x00\x07\x00\x00\x00\x09\x00", 10);
	Receive(board);
	EXPECT_EQ(zone.NameCount, 3);
	EXPECT_EQ(zone.Names[1], "Me");
	EXPECT_EQ(zone.Names[2], "Rival");
	EXPECT_EQ(zone.Names[3], "");
	Receive(std::string("\x07\x00", 2));
	EXPECT_EQ(zone.NameCount, 0);
	// Three winners are announced and two are sent; those that arrived are still listed.
	Receive(std::string("\x05\x03", 2) + Str8("Ann") + Str8("Bo"));
	EXPECT_TRUE(games.Saw("Chat 1 Winners of [Quiz Zone]:"));
	EXPECT_TRUE(games.Saw("Chat 1 Rank2 : Bo"));
}

TEST_F(QuizZoneTest, TheLifeFigureIsTheRoleSprite)
{
	zone.Show();
	zone.Draw();
	EXPECT_TRUE(host.Saw("Sprite 500 730,488 4641 2 0"));
	EXPECT_TRUE(host.drawnFigures[500].TransformBody);
}

TEST_F(QuizZoneTest, CountdownTicksAndTheLeaveRequest)
{
	zone.Show();
	Receive(std::string("\x03", 1) + Str8("Q") + Str8("a") + Str8("b") + Str8("c") + Str8("d"));
	// 250 frames of 30 ms are 7.5 s, enough for the countdown to reach 0 after three ticks.
	for (int f = 0; f < 250; ++f) {
		zone.Draw();
		host.Advance(30);
	}
	EXPECT_EQ(host.Count("Sound sound\\wav0145.wav"), 3);
	EXPECT_EQ(zone.Countdown, 0);
	// Once the player's map is no longer the zone's, each Draw sends the leave request again, so
	// 40 draws give 40 sends.
	games.map = 10001;
	for (int f = 0; f < 40; ++f) {
		zone.Draw();
		host.Advance(30);
	}
	EXPECT_EQ(host.Count("Send 57/10 2"), 40);
}

} // namespace
} // namespace orvel
