// The routines the in-game menus and bars name, as the running client runs them: each
// reaches the window that owns it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "hud/IngameWorld.h"
#include "hud/MenuAction.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_MainStatus.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// With every window made, as the running client has them.
class MenuRoutineTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	std::vector<std::string> Noticed() const
	{
		std::vector<std::string> texts;
		if (const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice))
			for (std::uint8_t i = 1; i <= box->QueueCount; ++i)
				texts.push_back(box->Queue[i].Text);
		return texts;
	}

	TStartupLoader loader;
};

// The status bar's team bottle button drinks from the bag for HP and then for SP; with no bottle
// held each says so.
TEST_F(MenuRoutineTest, TheTeamBottlesTryHpThenSp)
{
	ASSERT_NE(Tuskel_TestForm, nullptr);
	TJarvo_MainStatus *status = IngameWindows().MainStatus;
	ASSERT_NE(status, nullptr);
	status->BottleButton->OnMouseUp();
	EXPECT_EQ(Noticed(), (std::vector<std::string> { "No HP bottles", "No SP bottles" }));
}

// The debug menu's team reset clears each listed member's team state, then the local
// player's.
TEST_F(MenuRoutineTest, TheTeamResetClearsTheListedMembersAndThePlayer)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(HumManage, nullptr);
	TPlayers &member = Players.Make(3);
	member.Id = 4321;
	member.TeamState = 2;
	member.TeamLeaderId = Player->Id;
	Player->TeamState = 1;
	Player->TeamMemberCount = 1;
	Player->TeamMember[0].Id = 4321;
	Player->TeamMember[0].Slot = 3;
	const std::int32_t count = HumManage->PlayerCount;
	HumManage->PlayerCount = 3;
	ASSERT_EQ(HumManage->IndexOfId(4321), 3);
	Ingame().RunAction(MenuAction::ClearTeam);
	EXPECT_EQ(member.TeamState, 0);
	EXPECT_EQ(member.TeamLeaderId, 0u);
	EXPECT_EQ(Player->TeamState, 0);
	Player->TeamMember[0] = {};
	HumManage->PlayerCount = count;
	Players.Free(3);
}

} // namespace
} // namespace orvel
