// The routines the in-game menus and bars name, as the running client runs them: each
// reaches the window that owns it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "items/Kestu_ThingLists.h"
#include "net/Kestu_Connect.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "support/FixtureTables.h"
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

// A supply bottle counts only what is left in it: 100 of its 1000 are left, the player
// misses 150 HP, so one use empties it; counted full it would have served the whole team.
class TeamBottleTest : public MenuRoutineTest {
protected:
	static constexpr std::uint16_t kSupply = 34201;
	void SetUp() override
	{
		rItemRec bottle;
		bottle.Id = kSupply;
		bottle.Name = "HP supply";
		bottle.Kind = 9;
		bottle.Class = 1;
		bottle.BagCellsAcross = 1;
		bottle.BagCellsDown = 1;
		bottle.SubKind = 154;
		bottle.EffectKind[0] = 25;
		bottle.EffectValue[0] = 1100; // stored with 100 added
		test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { bottle });
		MenuRoutineTest::SetUp();
	}
	void TearDown() override { Items().Lists().Bag(1).Clear(); }
};

TEST_F(TeamBottleTest, ASupplyBottleServesOnlyWhatIsLeftInIt)
{
	ASSERT_NE(Tuskel_TestForm, nullptr);
	ASSERT_NE(Player, nullptr);
	TThing &slot = Items().Lists().Bag(1);
	slot.ItemId = kSupply;
	slot.Count = 1;
	slot.AttrB = 900; // drawn already
	Player->Hp = 850;
	Player->MaxHp = 1000;
	net::MaySend = 1;
	Tuskel_TestForm->UseTeamHpBottle();
	// The one use goes out as the item use of slot 1, once, on the player (target 0): the
	// partner number found for member 0 is one that no partner has.
	std::size_t uses = 0;
	for (const std::string &frame : form->Connection().SendQueue())
		if (frame.find(std::string("\x17\x0f\x01\x01\x00\x00", 6)) != std::string::npos) ++uses;
	EXPECT_EQ(uses, 1u);
	net::MaySend = 0;
	const std::vector<std::string> noticed = Noticed();
	ASSERT_FALSE(noticed.empty());
	EXPECT_EQ(noticed.back(), "HP Bottle empty");
}

// The HP magic bottle item (34284) pours from the player's bottle store through the magic
// bottles window: 94/2 names the member (0, the player) and the kind (1, HP); the store
// holds more than the player misses, so the whole team is served.
TEST_F(MenuRoutineTest, AMagicBottleItemPoursThroughTheBottlesWindow)
{
	ASSERT_NE(Tuskel_TestForm, nullptr);
	ASSERT_NE(Player, nullptr);
	net::MaySend = 1;
	TThing &slot = Items().Lists().Bag(1);
	slot.ItemId = 34284;
	slot.Count = 1;
	Player->HpBottle = 500;
	Player->Hp = 900;
	Player->MaxHp = 1000;
	Tuskel_TestForm->UseTeamHpBottle();
	std::size_t sent = 0;
	for (const std::string &frame : form->Connection().SendQueue())
		if (frame.find(std::string("\x5e\x02\x00\x01", 4)) != std::string::npos) ++sent;
	EXPECT_EQ(sent, 1u);
	const std::vector<std::string> noticed = Noticed();
	ASSERT_FALSE(noticed.empty());
	EXPECT_EQ(noticed.back(), "Team's HP restored");
	slot.Clear();
	Player->HpBottle = 0;
	net::MaySend = 0;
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
