// The battle banners and the head window on a real picture cache: the conditions
// banners' slide, rest and close, the victory lines, and the head window's frame kinds.
#include <gtest/gtest.h>

#include "PresentFakes.h"
#include "battle/Wenki_BattleHeadForm.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "battle/Wenki_BattleResultForm.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

constexpr std::uint16_t kGreen = 0x07E0 ^ 0x0020; // not the transparent green

class BattleWindowsTest : public uitest::UiFrameTest {
protected:
	BattleWindowsTest()
	{
		SolidPic("Form_WinCdn", 300, 120, uitest::Red);
		SolidPic("Form_LoseCdn", 300, 120, uitest::Blue);
		Presentation().field = &field;
		field.win = { "Defeat every enemy" };
		field.lose = { "Your leader falls", "Ten turns pass" };
	}
	~BattleWindowsTest() override { Presentation() = {}; }
	template <class W> W *Add()
	{
		auto *w = new W();
		handler.AddWindow(w);
		return w;
	}
	void Advance(std::uint32_t ms)
	{
		clock.Advance(ms);
		ClearBack();
		Frame();
	}
	test::FakeField field;
};

TEST_F(BattleWindowsTest, ConditionBannersSlideInRestAndClose)
{
	auto *judge = Add<TWenki_BattleJudgeCdnForm>();
	judge->Show();
	judge->SetState(1);
	Advance(100); // 100 ms of 333: 90 of 300 pixels in
	EXPECT_EQ(judge->SlideOffset, -210);
	EXPECT_EQ(judge->Locked, 1);
	judge->SetState(2); // a press while sliding in is ignored
	EXPECT_EQ(judge->State, 1);
	EXPECT_EQ(At(50, 200), uitest::Red);
	EXPECT_EQ(At(100, 200), uitest::Background);
	EXPECT_EQ(At(700, 400), uitest::Blue); // the lose banner from the right: 610..910
	Advance(240);
	EXPECT_EQ(judge->SlideOffset, 0);
	EXPECT_EQ(judge->Locked, 0);
	EXPECT_EQ(At(299, 200), uitest::Red);
	EXPECT_EQ(At(400, 400), uitest::Blue);
	// Resting: after three whole seconds of being shown the banners leave.
	for (int i = 0; i < 26; ++i)
		Advance(100);
	EXPECT_EQ(judge->State, 1);
	Advance(100);
	EXPECT_EQ(judge->State, 2);
	Advance(340);
	EXPECT_FALSE(judge->Visible);
	EXPECT_EQ(judge->Closed, 1);
	judge->Show(); // later turns do not bring it back in this battle
	EXPECT_FALSE(judge->Visible);
	judge->Recreate(); // the next battle's field
	judge->Show();
	EXPECT_TRUE(judge->Visible);
}

TEST_F(BattleWindowsTest, APressAfterTheSlideStartsTheSlideOut)
{
	auto *judge = Add<TWenki_BattleJudgeCdnForm>();
	judge->Show();
	judge->SetState(1);
	Advance(400);
	judge->SetState(2);
	Advance(100);
	EXPECT_EQ(judge->SlideOffset, -90); // from fully in
}

TEST_F(BattleWindowsTest, WithoutGoalsNothingIsPainted)
{
	field.lose.clear();
	auto *judge = Add<TWenki_BattleJudgeCdnForm>();
	judge->Show();
	judge->SetState(1);
	Advance(400);
	EXPECT_EQ(At(50, 200), uitest::Background);
	field.lose = { "Ten turns pass" };
	field.goalDisplay = false;
	Advance(30);
	EXPECT_EQ(At(50, 200), uitest::Background);
	field.goalDisplay = true;
	field.battleState = 4; // watching
	Advance(30);
	EXPECT_EQ(At(50, 200), uitest::Background);
}

TEST_F(BattleWindowsTest, VictoryLinesShowOnceTheirValuesAreSet)
{
	SolidPic("BattleVictory", 300, 100, uitest::Yellow);
	SolidPic("EndBattleLabel_1", 100, 30, uitest::Red);
	SolidPic("EndBattleLabel_2", 100, 30, uitest::Blue);
	auto *result = Add<TWenki_BattleResultForm>();
	EXPECT_EQ(result->Width, 800);
	result->Show();
	Advance(30);
	EXPECT_EQ(At(300, 100), uitest::Yellow);
	EXPECT_EQ(At(340, 220), uitest::Background);
	result->SetFirstValue(0); // being set, not the value, shows the line
	Advance(30);
	EXPECT_EQ(At(340, 220), uitest::Red);
	EXPECT_EQ(At(340, 340), uitest::Background);
	result->SetSecondValue(12);
	Advance(30);
	EXPECT_EQ(At(340, 340), uitest::Blue);
	result->Hide();
	result->Show();
	Advance(30);
	EXPECT_EQ(At(340, 220), uitest::Background);
	EXPECT_EQ(result->FirstValue, 0);
}

TEST_F(BattleWindowsTest, HeadWindowFrameKinds)
{
	SolidPic("FriendFrame_1", 128, 20, uitest::Red);
	SolidPic("EnemyFrame_1", 128, 20, uitest::Blue);
	SolidPic("EnemyFrame_2", 128, 20, uitest::Yellow);
	SolidPic("BattleHeadBack_1", 200, 200, kGreen);
	SolidPic("MiniMap_LeftUp", 4, 4, uitest::White);
	struct Case {
		std::int32_t kind;
		std::uint16_t frame;
		bool border;
	};
	const Case cases[] = { { 0, uitest::Red, false }, { 1, uitest::Red, false }, { 2, uitest::Blue, false },
		{ 7, uitest::Yellow, true }, { 4, uitest::Background, false }, { 5, uitest::Yellow, false } };
	auto *head = Add<TWenki_BattleHeadForm>();
	head->UpdateHead(false); // no character yet: nothing
	EXPECT_EQ(At(head->Left, head->Top - 12), uitest::Background);
	EXPECT_FALSE(head->SetCharacter(0, 1, "Nobody", NeutralLookDigits(), false));
	EXPECT_EQ(head->PicNo, 0);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.kind);
		EXPECT_FALSE(head->SetCharacter(4001, c.kind, "Sample", NeutralLookDigits(), true)); // no sprite sets
		head->Left = 100;
		head->Top = 100;
		ClearBack();
		head->UpdateHead(false);
		EXPECT_EQ(At(100, 88), c.frame);
		EXPECT_EQ(At(100, 106), c.border ? uitest::White : c.frame);
	}
	EXPECT_EQ(head->Width, 126); // no portrait frame read: the size stays
	head->SetCharacter(4001, 2, "Sample", NeutralLookDigits(), true);
	ClearBack();
	head->UpdateHead(false);
	EXPECT_EQ(At(110, 120), kGreen);
	head->UpdateHead(true);
	EXPECT_NE(At(110, 120), kGreen); // the veil darkens the background
}

} // namespace
} // namespace orvel
