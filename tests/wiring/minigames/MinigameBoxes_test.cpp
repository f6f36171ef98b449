// The minigames' dialogue boxes as the running client wires them (every window made): the
// betting hall tells a table taken meanwhile in the box it names, not in the notice box,
// and the third slot machine's points question without tokens comes in the choice box with
// that box's hide-UI mode left as it is.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "minigames/BettingHall.h"
#include "minigames/SportSlotmach.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/TSportManage.h"
#include "minigames/TouchMain.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class MinigameBoxTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	void TearDown() override
	{
		if (SportManage != nullptr) SportManage->EndSport();
	}
	static void Start(std::uint8_t game)
	{
		ASSERT_NE(SportManage, nullptr);
		const std::uint8_t start[] = { 57, 1, game, 0, 0, 0, 0 };
		SportManage->StartSport(start);
	}
	static TJarvo_TalkMsgFormPlus *Box(const char *global)
	{
		return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
	}
	TStartupLoader loader;
};

TEST_F(MinigameBoxTest, ATableTakenMeanwhileIsToldInTheHallsDialogueBox)
{
	Start(44);
	TTouchMain *game = RunningTouchMain();
	ASSERT_NE(game, nullptr);
	ASSERT_NE(TouchForm, nullptr);
	game->Tables[6].Seat2Id = LocalPlayer().Id + 1;
	TouchForm->PendingTable = 6;
	TouchForm->AnteOpen = true;
	TouchForm->AnteForm->AmountEdit->SetText("     0");
	TouchForm->AnteForm->OkClick();
	TJarvo_TalkMsgFormPlus *box = Box("Jarvo_TalkMsgFormPlus19");
	ASSERT_NE(box, nullptr);
	EXPECT_TRUE(box->Visible);
	EXPECT_EQ(box->Lines, std::vector<std::string> { "Players started" });
	EXPECT_EQ(TouchForm->CurrentTable, 0);
	EXPECT_FALSE(TouchForm->AnteOpen);
}

TEST_F(MinigameBoxTest, WithoutTokensThePointsQuestionKeepsTheChoiceBoxMode)
{
	ASSERT_NE(TrunEggForm, nullptr);
	Start(19);
	ASSERT_NE(SportManage->GameAs<TSlotmach3Game>(19), nullptr);
	TJarvo_TalkMsgFormPlus *choice = Box("Jarvo_TalkMsgFormPlus18");
	ASSERT_NE(choice, nullptr);
	choice->SetHideUI(true);
	TrunEggForm->PlayClick();
	EXPECT_TRUE(choice->Visible);
	EXPECT_TRUE(choice->HideUIOnShow);
}

} // namespace
} // namespace orvel
