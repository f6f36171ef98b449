#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "minigames/Ruvo_DigHoleGame.h"
#include "minigames/Ruvo_PokeGame.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

class DigHoleTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SetServerGameHost(&games);
		games.points = 50;
		SportManage = &manage;
		form = std::make_unique<TDigHoleForm>();
		DigHoleForm = form.get();
		RegisterDigHoleGame(manage.Games());
		const std::uint8_t start[] = { 57, 1, 20 };
		manage.StartSport(start);
		host.HideWindow("Fivra_GameStartForm");
		game = RunningDigHole();
		ASSERT_NE(game, nullptr);
		manage.UpdateGame();
	}
	void TearDown() override
	{
		manage.EndSport();
		DigHoleForm = nullptr;
		SportManage = nullptr;
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	void Answer(const std::string &fromAnswer)
	{
		const std::string rest = "\x14" + fromAnswer;
		net::BodyReader body(71, rest);
		if (!fromAnswer.empty() && (fromAnswer[0] == 3 || fromAnswer[0] == 4))
			game->HandlePrize(body);
		else
			game->HandleDigAnswer(body);
	}
	// A press prepares the dig, a second one digs the spot at (x, y).
	void Dig(std::int32_t x, std::int32_t y)
	{
		if (game->Digging == 0) manage.MouseDown(0, 0, 400, 560);
		manage.MouseDown(0, 0, x, y);
	}
	test::NeutralSportHost host;
	test::NeutralServerGameHost games;
	TSportManage manage;
	std::unique_ptr<TDigHoleForm> form;
	TDigHole *game = nullptr;
};

// The missing background is looked for in the program folder's picture file first, then
// in the archives.
TEST_F(DigHoleTest, TheBackgroundTriesThePictureFileFirst)
{
	const auto &c = host.calls;
	const auto file = std::find(c.begin(), c.end(), "LoadJpgFile DigHole");
	ASSERT_NE(file, c.end());
	EXPECT_NE(std::find(file, c.end(), "LoadJpg DigHole"), c.end());
}

TEST_F(DigHoleTest, SpotsAndTheirExclusiveEdges)
{
	struct Case {
		std::int32_t x, y, d;
		int spot;
	} const cases[] = {
		{ 116, 27, 0, 1 }, { 115, 50, 0, 0 }, { 191, 50, 0, 0 }, { 190, 101, 0, 1 }, { 650, 490, 0, 42 },
		{ 116 + 40, 27, 40, 1 }, { 116, 27, 40, 0 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(dighole::SpotAt(c.x, c.y, c.d), c.spot) << c.x << "," << c.y << " d " << c.d;
}

// A question in the second dialogue box holds the dig back; the main box does not.
TEST_F(DigHoleTest, AQuestionInTheSecondBoxHoldsTheDigBack)
{
	host.windows["Jarvo_TalkMsgFormPlus18"] = true;
	host.windows["Jarvo_TalkMsgFormPlus24"] = true;
	Dig(150, 60);
	EXPECT_EQ(host.Count("Send 71/20"), 0);
	host.windows["Jarvo_TalkMsgFormPlus18"] = false;
	Dig(150, 60);
	EXPECT_EQ(host.Count("Send 71/20"), 1);
}

TEST_F(DigHoleTest, APressBeforeTheAnswerDigsTheNewSpotAndTheAnswerMarksIt)
{
	Dig(150, 60);
	EXPECT_EQ(host.Count("Send 71/20"), 1);
	// Another spot before the answer is chosen and asked for as well.
	manage.MouseDown(0, 0, 233, 60);
	EXPECT_EQ(host.Count("Send 71/20"), 2);
	EXPECT_EQ(game->ChosenCol, 2);
	// The first spot again: chosen, but asked for already.
	manage.MouseDown(0, 0, 150, 60);
	EXPECT_EQ(host.Count("Send 71/20"), 2);
	EXPECT_EQ(game->ChosenCol, 1);
	manage.MouseDown(0, 0, 233, 60);
	Answer("\x01");
	EXPECT_EQ(game->Dug[1], 0);
	EXPECT_EQ(game->Dug[2], 1);
	// A dug spot does nothing; the first one stays asked for until a prize clears it.
	Dig(233, 60);
	Dig(150, 60);
	EXPECT_EQ(host.Count("Send 71/20"), 2);
	Dig(316, 60);
	EXPECT_EQ(host.Count("Send 71/20"), 3);
}

TEST_F(DigHoleTest, AnswersCutShortOrWithoutASpotAreDropped)
{
	struct Case {
		const char *what;
		std::string body;
		bool chosen;
		std::uint8_t dug2, rising;
	} const cases[] = {
		{ "no chosen spot", "\x01", false, 0, 0 },
		{ "a prize cut before its count", std::string("\x03\xEB\x03\x00\x00", 5), true, 0, 0 },
		{ "a prize without a chosen spot", std::string("\x03\xEB\x03\x00\x00\x01", 6), false, 0, 0 },
		{ "a prize", std::string("\x04\xEB\x03\x00\x00\x02", 6), true, 1, 1 },
		{ "a prize with an id past 16 bits", std::string("\x04\x00\x00\x01\x00\x02", 6), true, 1, 1 },
	};
	games.items = { { 1003, "Straw Hat" } };
	for (const Case &c : cases) {
		game->Dug = {};
		game->Rising = 0;
		game->ChosenCol = c.chosen ? 2 : 0;
		game->ChosenRow = c.chosen ? 1 : 0;
		Answer(c.body);
		EXPECT_EQ(game->Dug[2], c.dug2) << c.what;
		EXPECT_EQ(game->Rising, c.rising) << c.what;
	}
	EXPECT_EQ(game->PrizeName, "");
}

TEST_F(DigHoleTest, APrizeRisesInNineFramesAndFreesEveryRequest)
{
	games.items = { { 1003, "Straw Hat" } };
	Dig(150, 60);
	Answer(std::string("\x03\xEB\x03\x00\x00\x02", 6));
	EXPECT_EQ(game->Requested[1], 0);
	int frames = 0;
	while (game->Rising == 1 && frames < 20) {
		manage.UpdateGame();
		++frames;
	}
	EXPECT_EQ(frames, 9);
	EXPECT_TRUE(host.Saw("Notice Obtain 2 pcs Straw Hat 1500"));
	// The next dig is prepared at once.
	EXPECT_EQ(game->Digging, 1);
}

TEST_F(DigHoleTest, TooFewPointsPreparesNoDig)
{
	struct Case {
		std::uint8_t flags;
		std::int32_t points;
		std::uint8_t digging;
	} const cases[] = { { 0, 1, 0 }, { 0, 2, 1 }, { kHalfPriceMiniGames, 1, 1 }, { kHalfPriceMiniGames, 0, 0 } };
	for (const Case &c : cases) {
		host.halfPrice = c.flags;
		game->Digging = 0;
		game->Points = c.points;
		game->PrepareDig();
		EXPECT_EQ(game->Digging, c.digging) << int(c.flags) << " " << c.points;
	}
}

TEST_F(DigHoleTest, TokenModeNeedsTwoUsableTokens)
{
	games.bag = { { poke::kTokenItemA, 1 }, { poke::kTokenItemB, 1 } };
	games.lockedTokens = 1;
	form->CoinMouseUp();
	EXPECT_EQ(form->TokenMode, 0);
	games.lockedTokens = 0;
	form->CoinMouseUp();
	EXPECT_EQ(form->TokenMode, 1);
	Dig(150, 60);
	EXPECT_EQ(game->DigMode, 2);
}

// The field's pictures: holes (drawn while the field slides out, not while the fresh one
// slides in), the rising prize over the chosen spot, the finger's two frames at the pointer,
// the half-price badge and the token signs.
TEST_F(DigHoleTest, TheFieldsPictures)
{
	manage.EndSport();
	for (const char *pic : { "DigHole_Hole", "DigHole_Finger", "DigHolePoint1", "CoinBG", "CoinAsk", "CoinUse" })
		host.AddPic(pic, 10, 10);
	const std::uint8_t start[] = { 57, 1, 20 };
	manage.StartSport(start);
	host.HideWindow("Fivra_GameStartForm");
	game = RunningDigHole();
	ASSERT_NE(game, nullptr);
	const auto drawn = [this](const auto &set) {
		host.calls.clear();
		set();
		game->Draw();
	};
	game->Dug[9] = 1; // column 2, row 2
	drawn([] {});
	EXPECT_TRUE(host.Saw("Draw DigHole_Hole 198,109"));
	EXPECT_FALSE(host.Saw("Draw DigHolePoint1"));
	EXPECT_FALSE(host.Saw("Draw Coin"));
	drawn([this] { game->FieldOffset = 40; });
	EXPECT_TRUE(host.Saw("Draw DigHole_Hole 238,109"));
	drawn([this] {
		game->FieldOffset = -400;
		game->Refilling = 1;
	});
	EXPECT_FALSE(host.Saw("Draw DigHole_Hole"));
	drawn([this] {
		game->FieldOffset = 0;
		game->Refilling = 0;
		game->ChosenCol = game->ChosenRow = 2;
		game->RiseSoundDone = 1;
		game->RiseOffset = 35;
		game->MouseX = 300;
		game->MouseY = 200;
		game->FingerUp = 1;
		host.halfPrice = kHalfPriceMiniGames;
		games.bag = { { poke::kTokenItemA, 2 } };
	});
	EXPECT_TRUE(host.Saw("Draw -1 218,134"));
	EXPECT_TRUE(host.Saw("DrawRect DigHole_Finger 280,190 0..83"));
	EXPECT_TRUE(host.Saw("Draw DigHolePoint1 453,553"));
	EXPECT_TRUE(host.Saw("Draw CoinAsk 714,99"));
	EXPECT_FALSE(host.Saw("Draw CoinBG"));
	drawn([this] {
		game->FingerUp = 0;
		game->FingerDown = 1;
		form->TokenMode = 1;
	});
	EXPECT_TRUE(host.Saw("DrawRect DigHole_Finger 280,190 83..167"));
	EXPECT_TRUE(host.Saw("Draw CoinUse 706,99"));
	EXPECT_TRUE(host.Saw("Draw CoinBG 725,34"));
	// While the start window is up, neither the holes nor the finger show.
	drawn([this] { host.ShowWindow("Fivra_GameStartForm"); });
	EXPECT_FALSE(host.Saw("Draw DigHole_Hole"));
	EXPECT_FALSE(host.Saw("DrawRect DigHole_Finger"));
}

// A refusal ends the dig with the second box's notice; the exit waits while a prize rises.
TEST_F(DigHoleTest, ARefusalAndTheExitDuringARise)
{
	Dig(150, 60);
	Answer("\x02");
	EXPECT_EQ(game->Digging, 0);
	EXPECT_EQ(game->FingerDown, 0);
	EXPECT_EQ(game->Dug[1], 0);
	EXPECT_TRUE(host.Saw("Notice Insufficient points! 1300"));
	game->Rising = 1;
	form->ExitMouseDown();
	host.Advance(60);
	EXPECT_FALSE(host.Saw("Send 57/1"));
	game->Rising = 0;
	form->ExitMouseDown();
	host.Advance(60);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
}

// A press on the new-field button plays the field's sound, not the button's own (the
// button hides itself before its press would sound).
TEST_F(DigHoleTest, TheNewFieldButtonSoundsOnlyTheField)
{
	std::vector<std::string> uiSounds;
	SetUiSoundPlayer([&uiSounds](std::string_view file, std::uint32_t) { uiSounds.emplace_back(file); });
	form->Visible = true;
	TJarvo_FixedButton &button = *form->NewFieldButton;
	button.SetVisible(true);
	button.MouseDown({}, button.Left + 5, button.Top + 5);
	SetUiSoundPlayer({});
	EXPECT_EQ(game->FieldChangeRequested, 1);
	EXPECT_TRUE(uiSounds.empty());
	host.Advance(50);
	EXPECT_TRUE(host.Saw("Sound Sound\\wav0154.wav"));
}

TEST_F(DigHoleTest, TheNewFieldSlidesOutAndIn)
{
	game->Dug[5] = 1;
	form->NewFieldMouseDown();
	int frames = 0;
	while (game->FieldChangeRequested == 1 && frames < 100) {
		// While the field slides in, presses are ignored.
		if (game->Refilling == 1) {
			game->Digging = 1;
			manage.MouseDown(0, 0, 150, 60);
			EXPECT_FALSE(host.Saw("Send 71/20"));
		}
		manage.UpdateGame();
		++frames;
	}
	EXPECT_EQ(frames, 41);
	EXPECT_EQ(game->FieldOffset, 0);
	EXPECT_EQ(game->Dug[5], 0);
}

} // namespace
} // namespace orvel
