// The social window's leave and disband questions as the running client asks them: the
// main dialogue box's time limit, its answers and its speaker.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class GuildQuestionsTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(GuildQuestionsTest, LeavingLapsesAfterFiveSecondsAndDisbandingIsThePlayersQuestion)
{
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	ASSERT_NE(Player, nullptr);
	Player->Id = 4321;
	Jarvo_EmotiomForm->AskLeaveGuild();
	EXPECT_TRUE(box->Visible);
	EXPECT_TRUE(box->Timed);
	EXPECT_EQ(box->DurationMs, 5000);
	EXPECT_TRUE(box->OnOk && box->OnCancel && box->OnHide) << "Cancel and the lapse are answered";

	Jarvo_EmotiomForm->AskDisbandGuild();
	EXPECT_TRUE(box->Visible);
	EXPECT_FALSE(box->Timed) << "the disband question waits for its answer";
	EXPECT_EQ(box->SpeakerFigure->Id, 4321);
	EXPECT_FALSE(box->HasPortrait);
}

} // namespace
} // namespace orvel
