// The town tactics window against the scripted server: a tactic goes out as 90/33 with the
// unit's building and code, and retreat asks first in the main window's dialogue box; in a
// war the units listed follow the guards fighting for the player.
#include <string>
#include <vector>

#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "data/TFBuilding.h"

#include "features/guild/TownTacticForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "shell/BattleFieldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

class TownTacticSessionTest : public test::WorldWindowTest {
protected:
	~TownTacticSessionTest() override { net::MaySend = 0; }
	bool Received(scripted::ScriptedServer &server, const std::string &body)
	{
		return test::ServerReceived(headless, server, body);
	}
	TStartupLoader loader;
};

TEST_F(TownTacticSessionTest, TacticsGoOutAndRetreatAsksInTheDialogueBox)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	Create(&loader);
	ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return FCtrl != nullptr && FCtrl->InGame == 1 && TownTacticForm != nullptr; }));
	TTownTacticForm &form = *TownTacticForm;
	Windows().Show("TownTacticForm");
	headless.RunFrames(1);
	form.SlotClick(3);
	form.TacticClick(2);
	EXPECT_TRUE(Received(server, test::Hex("5a 21 01 8e 00 02")));

	form.SlotClick(1);
	form.TacticClick(4);
	auto *asked = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(asked, nullptr);
	EXPECT_TRUE(asked->Visible);
	ASSERT_FALSE(asked->Lines.empty());
	EXPECT_EQ(asked->Lines.front(), "Want to retreat?");
	EXPECT_FALSE(TalkBoxes().MainDialogue != asked && TalkBoxes().MainDialogue->Visible) << "one box asks";
	asked->ClickOk();
	EXPECT_TRUE(Received(server, test::Hex("5a 21 01 89 00 04")));
}

// In a war a unit is listed while a guard of its building fights for the player; a guard
// that the inn (141) and the hall (145) share lists the inn's unit only, and another
// owner's guard lists nothing.
TEST_F(TownTacticSessionTest, AWarListsTheFirstUnitWhoseGuardFightsForThePlayer)
{
	constexpr std::uint16_t kSharedGuard = 12083, kOtherGuard = 12084;
	std::vector<rBuildingRec> buildings;
	for (const std::uint16_t id : { 137, 141, 142, 143, 145 }) {
		rBuildingRec r;
		r.Id = id;
		r.Name = "B" + std::to_string(id);
		r.GuardNpc = id == 141 || id == 145 ? kSharedGuard : id == 142 ? kOtherGuard : 0;
		buildings.push_back(r);
	}
	test::WriteTable<rBuildingRec>(dir, TFBuilding::Spec, buildings);
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	Create(&loader);
	ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return FCtrl != nullptr && FCtrl->InGame == 1 && TownTacticForm != nullptr && Player != nullptr; }));
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	field.BattleKind = 5;
	FighterValues v;
	v.MaxHp = v.Hp = 50;
	v.Side = 1;
	std::uint8_t entry = 1;
	ASSERT_NE(field.AddNpcFighter(kSharedGuard, 3, 10, 7, Player->Id, false, v, entry), 0);
	ASSERT_NE(field.AddNpcFighter(kOtherGuard, 4, 10, 7, Player->Id + 1, false, v, entry), 0);
	TTownTacticForm &form = *TownTacticForm;
	form.RefreshInBattle();
	EXPECT_EQ(form.InBattle, (std::array<std::uint8_t, kTownUnits + 1> { 0, 0, 1, 0, 0, 0 }));
}

} // namespace
} // namespace orvel
