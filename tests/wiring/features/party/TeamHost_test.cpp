// The team window's host as the running client answers it: a crafting member row asks the
// crafting manager's question.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "features/party/TeamHost.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/ShellBattleField.h"
#include "shell/UtensilShell.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class TeamHostTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { TalkBoxes().MainDialogue = nullptr; }
};

// The pause question is the crafting manager's four-button box: OK pauses through 64/3;
// while its abort question is pending nothing is asked.
TEST_F(TeamHostTest, ACraftingRowAsksWhetherToPause)
{
	ASSERT_NE(Team(), nullptr);
	auto box = std::make_unique<TJarvo_TalkMsgFormPlus>(nullptr);
	TalkBoxes().MainDialogue = box.get();
	Utensils().PendingConfirm = 1;
	Team()->AskPauseCrafting();
	EXPECT_FALSE(box->Visible);
	Utensils().PendingConfirm = 0;
	Team()->AskPauseCrafting();
	EXPECT_TRUE(box->Visible);
	std::string shown;
	for (const std::string &line : box->Lines)
		shown += line;
	EXPECT_EQ(shown, "Crafting, do you want to pause?");
	EXPECT_TRUE(box->OnOk);
	EXPECT_TRUE(box->OnClose);
}

// After a role action in a battle: a commanding fighter, or a fighter 0 that has acted,
// ends the action; else fighter 0 is marked as having acted.
TEST_F(TeamHostTest, FighterZeroIsSettledOnlyWhileNoFighterCommands)
{
	TFightField field(ShellFightFieldHost(), 0, false, false, 0);
	FightField = &field;
	field.SetActingSlot(3);
	EXPECT_TRUE(Team()->SettleFighterZero());
	EXPECT_EQ(field.Fighter(0).Moved, 0);
	field.SetActingSlot(0);
	EXPECT_FALSE(Team()->SettleFighterZero());
	EXPECT_EQ(field.Fighter(0).Moved, 1);
	EXPECT_TRUE(Team()->SettleFighterZero()) << "fighter 0 has acted now";
	FightField = nullptr;
}

} // namespace
} // namespace orvel
