// The shared send families as the running client fills them: a talk on the sanctuary map
// compares the player's guild with the army holding the place.
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/TownTacticForm.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "net/SendFixture.h"
#include "wiring/SharedSendStates.h"

namespace orvel::net {
namespace {

using test::Hex;

class SharedTalkSends : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		InstallSharedSendStates(connect);
		Player = &player;
		EventManage = &events;
		events.TriggerKind = 1;
		events.TriggerNpc = 5;
		events.TriggerScene = 11197;
		MapNpc.Make(5).Id = 1;
	}
	void TearDown() override
	{
		MapNpc.FreeAll();
		EventManage = nullptr;
		Player = nullptr;
	}
	TPlayer player;
	TEventManage events { false };
};

// A member of the holding army talks; another guild is refused with the notice.
TEST_F(SharedTalkSends, OnTheSanctuaryMapOnlyTheHoldingArmyTalks)
{
	events.PlaceOwnerName = "Hawks";
	player.GuildName = "Hawks";
	CheckSends({ { 20, 1, Hex("14 01 05 00") } });
	EXPECT_TRUE(notice.shown.empty());
	player.GuildName = "Crows";
	CheckSends({ { 20, 1, "" } });
	EXPECT_EQ(notice.shown.size(), 1u);
}

// A team member's talk there is told to the guild family first (39/59).
TEST_F(SharedTalkSends, ATeamMembersTalkThereIsToldFirst)
{
	events.PlaceOwnerName = "Hawks";
	player.GuildName = "Hawks";
	player.TeamState = 2;
	player.TeamLeaderId = 7;
	connect.SendMessage(20, 1, 0);
	EXPECT_EQ(SentHex(), Expect({ Hex("27 3b"), Hex("14 01 05 00") }));
}

// The town tactic window's prepared order (a retreat here) is what 90/33 carries.
TEST_F(SharedTalkSends, TheTownTacticOrderIsTheRetreatMessagesText)
{
	TTownTacticForm form;
	TownTacticForm = &form;
	form.Body = Hex("01 34 12 04");
	connect.SendMessage(90, 33, 0);
	TownTacticForm = nullptr;
	EXPECT_EQ(SentHex(), Expect({ Hex("5a 21 01 34 12 04") }));
}

} // namespace
} // namespace orvel::net
