// The reward choice of the top-up window.
#include <gtest/gtest.h>

#include "FakeHud.h"
#include "hud/Lorvi_SelectFeatherForm.h"

namespace orvel {
namespace {

// Checks how the choice window and the top-up window work together: a click stores the choice in
// the top-up window, and OK sends it with the card fields. Neither window is handed the other.
struct RewardFixture : ::testing::Test {
	test::FakeHud hud;
	TJarvo_ReFillForm refill;
	TLorvi_SelectFeatherForm choice;
	RewardFixture()
	{
		refill.Show();
		choice.Show();
	}
};

TEST_F(RewardFixture, OkWithoutAChoiceAsksForOne)
{
	choice.OkClick();
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Select one reward: " });
	EXPECT_TRUE(choice.Visible);
	EXPECT_TRUE(hud.sent.empty());
}

TEST_F(RewardFixture, OkWithAnEmptyCardFieldSendsNothingButClosesBoth)
{
	// The password stays empty, so nothing is sent, yet both windows close and the choice returns
	// to 0 without a notice.
	choice.ElementClick(3);
	refill.NumberEditor->SetText("1234");
	choice.OkClick();
	EXPECT_TRUE(hud.sent.empty());
	EXPECT_FALSE(choice.Visible);
	EXPECT_FALSE(refill.Visible);
	EXPECT_EQ(refill.RewardChoice, 0);
	EXPECT_TRUE(hud.notices.empty());
}

TEST_F(RewardFixture, OkWithChoiceAndCardSendsAndClosesBoth)
{
	choice.RewardClick(2);
	refill.NumberEditor->SetText("1234");
	refill.PasswordEditor->SetText("pw");
	choice.OkClick();
	EXPECT_EQ(hud.sent, (std::vector<std::tuple<int, int, int>> { { 35, 3, 0 } }));
	EXPECT_FALSE(choice.Visible);
	EXPECT_FALSE(refill.Visible);
	EXPECT_EQ(refill.RewardChoice, 0);
}

TEST_F(RewardFixture, ChoicesOutOfRangeAndCancel)
{
	choice.ElementClick(5);
	choice.RewardClick(3);
	EXPECT_EQ(refill.RewardChoice, 0);
	// Elements up to 4 and rewards up to 2 count; this click gives Cancel a choice to clear.
	choice.ElementClick(4);
	choice.CancelClick();
	EXPECT_EQ(refill.RewardChoice, 0);
	EXPECT_FALSE(choice.Visible);
}

} // namespace
} // namespace orvel
