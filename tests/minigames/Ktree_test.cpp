#include <gtest/gtest.h>

#include "minigames/Ktree.h"
#include "minigames/SportGames.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class KtreeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("Str_Bar", 12, 30);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterSportGames(manage.Games());
		const std::uint8_t body[] = { 57, 1, 29, 0, 0, 0, 0 };
		manage.StartSport(body);
		manage.StartButton(29);
		host.HideWindow("Fivra_GameStartForm"); // the start window hides itself after its button
		tree = manage.GameAs<TKtree>(29);
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	// Play begins with the tree kind given.
	void Play(int kind)
	{
		tree->State = 3;
		tree->TreeKind = kind;
		tree->SecondTicks = host.now;
	}
	// A press, frames of holding, the release, and the blow's frames until it lands.
	void Chop(int heldFrames)
	{
		manage.MouseDown(0, 0, 400, 300);
		for (int f = 0; f < heldFrames; ++f)
			Frame();
		manage.MouseUp(0, 0, 400, 300);
		Frame();
		host.figureFrames[TKtree::kFigureSlot] = 3;
		Frame();
	}
	// The figure winds back to standing.
	void WindBack()
	{
		for (int f = 0; f < 10 && tree->Swinging; ++f)
			Frame();
	}

	test::NeutralSportHost host;
	TSportManage manage;
	TKtree *tree = nullptr;
};

TEST_F(KtreeTest, BlowsByTreeAndPower)
{
	struct Case {
		const char *name;
		int kind;
		int heldFrames;
		bool fullBefore;
		int score;
		bool felled;
	};
	const Case cases[] = {
		{ "a quick blow fells a small tree", 1, 0, false, 1, true },
		{ "a quick blow leaves a big tree standing", 2, 0, false, 0, false },
		// 60 ms and 14 frames of climbing fill the bar.
		{ "a full bar fells a big tree", 2, 17, false, 2, true },
		{ "a bar filled earlier still fells a big tree", 2, 0, true, 2, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		tree->Score = 0;
		tree->SmallFelled = tree->BigFelled = false;
		tree->Full = c.fullBefore;
		tree->FrameCount = 0;
		Play(c.kind);
		Chop(c.heldFrames);
		EXPECT_EQ(tree->Score, c.score);
		EXPECT_EQ(c.kind == 1 ? tree->SmallFelled : tree->BigFelled, c.felled);
		EXPECT_EQ(tree->Power, 0);
		EXPECT_FALSE(tree->Chopping);
		EXPECT_TRUE(tree->Swinging);
		WindBack();
		EXPECT_FALSE(tree->Swinging);
		EXPECT_EQ(tree->Figure.Motion, TKtree::kStand);
	}
}

TEST_F(KtreeTest, PowerClimbsAfterSixtyMilliseconds)
{
	Play(2);
	manage.MouseDown(0, 0, 400, 300);
	Frame(); // 0 ms since the press
	Frame(); // 30 ms
	EXPECT_EQ(tree->Power, 0);
	EXPECT_EQ(tree->Figure.Motion, TKtree::kRaise);
	Frame(); // 60 ms: a step a frame from here
	EXPECT_EQ(tree->Power, 1);
	for (int f = 0; f < 20; ++f)
		Frame();
	EXPECT_EQ(tree->Power, 15);
	EXPECT_TRUE(tree->Full);
}

TEST_F(KtreeTest, PressesOutsidePlayOrDuringAChopAreIgnored)
{
	manage.MouseDown(0, 0, 1, 1); // countdown
	EXPECT_FALSE(tree->Chopping);
	Play(1);
	manage.MouseDown(1, 0, 1, 1); // another button
	EXPECT_FALSE(tree->Chopping);
	manage.MouseDown(0, 0, 1, 1);
	Frame();
	Frame();
	Frame();
	const std::uint8_t power = tree->Power;
	manage.MouseDown(0, 0, 1, 1); // a second press does not restart the bar
	EXPECT_EQ(tree->Power, power);
}

TEST_F(KtreeTest, FelledTreesGrowBack)
{
	host.randoms = { 0 }; // the tree that grows back: small
	Play(2);
	tree->Full = true;
	Chop(0);
	ASSERT_TRUE(tree->BigFelled);
	for (int f = 0; f < 25 && tree->BigFelled; ++f)
		Frame();
	EXPECT_FALSE(tree->BigFelled);
	EXPECT_FALSE(tree->Full); // cleared with the big tree
	EXPECT_EQ(tree->TreeKind, 1);
}

TEST_F(KtreeTest, TheEndSendsItsResultEveryFrameUntilTheServerEnds)
{
	struct Case {
		int score;
		std::uint8_t result;
	};
	for (const Case c : { Case { 15, 1 }, Case { 14, 0 } }) {
		SCOPED_TRACE(c.score);
		host.Advance(100); // the last case's sends under way
		host.calls.clear();
		Play(1);
		tree->Score = c.score;
		tree->TimeLeft = 0;
		// The end is stamped on the first frame; 3 s and the 50 ms pause pass before a send.
		for (int f = 0; f < 100; ++f)
			Frame();
		EXPECT_EQ(tree->State, 0);
		EXPECT_TRUE(host.Saw(c.result ? "Word You Win" : "Word You Lose"));
		EXPECT_EQ(host.Count("Send 57/1"), 0);
		for (int f = 0; f < 10; ++f)
			Frame();
		EXPECT_GE(host.Count("Send 57/1"), 8);
		EXPECT_EQ(manage.Result, c.result);
	}
	// The server's end: a pause still running sends nothing after it.
	const int sent = host.Count("Send 57/1");
	manage.EndSport();
	host.Advance(100);
	EXPECT_EQ(host.Count("Send 57/1"), sent);
}

TEST_F(KtreeTest, LeavingSendsZeroAtOnce)
{
	tree->Quit();
	tree->Quit(); // a second press of the exit button sends nothing more
	host.Advance(50);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	EXPECT_EQ(manage.Result, 0);
	EXPECT_TRUE(host.Saw("Hide KtreeForm"));
	// The window comes back until the server ends the game, and leaving again sends again.
	Frame();
	EXPECT_TRUE(host.WindowVisible("KtreeForm"));
	tree->Quit();
	host.Advance(50);
	EXPECT_EQ(host.Count("Send 57/1"), 2);
}

TEST_F(KtreeTest, CountdownStartsPlayWithATree)
{
	host.randoms = { 1 }; // big
	tree->SecondTicks = host.now;
	for (int f = 0; f < 200 && tree->State == 2; ++f)
		Frame();
	EXPECT_EQ(tree->State, 3);
	EXPECT_EQ(tree->TreeKind, 2);
	EXPECT_EQ(host.Count("Sound sound\\wav0145.wav"), 3);
	EXPECT_EQ(host.Count("Sound sound\\wav1610.wav"), 1);
}

} // namespace
} // namespace orvel
