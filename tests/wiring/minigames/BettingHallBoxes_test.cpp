// The betting hall's ante window as the running client wires it: a table taken meanwhile
// is told in the dialogue box the hall names, not in the notice box (every window made).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "minigames/BettingHall.h"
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

class HallBoxTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	void TearDown() override
	{
		if (SportManage != nullptr) SportManage->EndSport();
	}
	TStartupLoader loader;
};

TEST_F(HallBoxTest, ATableTakenMeanwhileIsToldInTheHallsDialogueBox)
{
	ASSERT_NE(SportManage, nullptr);
	const std::uint8_t start[] = { 57, 1, 44 };
	SportManage->StartSport(start);
	TTouchMain *game = RunningTouchMain();
	ASSERT_NE(game, nullptr);
	ASSERT_NE(TouchForm, nullptr);
	game->Tables[6].Seat2Id = LocalPlayer().Id + 1;
	TouchForm->PendingTable = 6;
	TouchForm->AnteOpen = true;
	TouchForm->AnteForm->AmountEdit->SetText("     0");
	TouchForm->AnteForm->OkClick();
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus19"));
	ASSERT_NE(box, nullptr);
	EXPECT_TRUE(box->Visible);
	EXPECT_EQ(box->Lines, std::vector<std::string> { "Players started" });
	EXPECT_EQ(TouchForm->CurrentTable, 0);
	EXPECT_FALSE(TouchForm->AnteOpen);
}

} // namespace
} // namespace orvel
