// The travel host's "user\Map\" folder: cache files written and read back under it, and
// names that would leave it refused; the share question it shows.
#include "wiring/features/travel/TravelHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "battle/TFightField.h"
#include "actors/Kestu_Player.h"
#include "features/events/Yorva_AVG.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/TRuvo_SceneExpForm.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/Jarvo_SmallMap.h"
#include "platform/Forms.h"
#include "shell/DevPanel.h"
#include "hud/IngameWindows.h"
#include "hud/ToolWindows.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/ShellBattleField.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "features/travel/RoomHost.h"
#include "shell/Kestu_Ctrl.h"
#include "rules/RouteWalk.h"
#include "shell/FrameEffects.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/TempDir.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

TEST(TravelHostFiles, CacheFilesStayInTheMapFolder)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	TravelHost &host = TravelWiringHost();
	ASSERT_TRUE(host.WriteUserMapFile("32047.MapData", "abc"));
	std::string bytes;
	ASSERT_TRUE(host.ReadUserMapFile("32047.MapData", bytes));
	EXPECT_EQ(bytes, "abc");
	EXPECT_EQ(platform::TryReadGameFile("user\\Map\\32047.MapData").value_or(""), "abc");
	for (const char *name : { "..\\x.MapData", "../x.MapData", "a\\b.MapData", "", "x y.MapData", "..MapData" }) {
		EXPECT_FALSE(host.WriteUserMapFile(name, "abc")) << name;
		EXPECT_FALSE(host.ReadUserMapFile(name, bytes)) << name;
	}
	EXPECT_FALSE(platform::TryReadGameFile("user\\x.MapData").has_value());
}

// The map frame's share question in the running client: its Close button stays the help
// button after the box's show, opens the help window beside the question, and the answers
// still close the help window.
class ShareQuestionTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(ShareQuestionTest, TheHelpButtonShowsTheHelpAndTheAnswersStillWork)
{
	TShareWinMsgForm *box = IngameWindows().ShareWinMsgForm;
	THelpForm *help = IngameWindows().HelpForm;
	ASSERT_NE(box, nullptr);
	ASSERT_NE(help, nullptr);
	ASSERT_NE(MainMapFrame, nullptr);
	for (const bool ok : { true, false }) {
		SCOPED_TRACE(ok ? "OK" : "Cancel");
		MainMapFrame->ShareWinClick();
		ASSERT_TRUE(box->Visible);
		EXPECT_EQ(box->CloseButton->PicName, "Btn_Help_1");
		box->CloseButton->OnMouseUp();
		EXPECT_TRUE(help->Visible);
		EXPECT_TRUE(box->Visible);
		if (ok)
			box->ClickOk();
		else
			box->ClickCancel();
		EXPECT_FALSE(help->Visible);
	}
	// A question without a close handler ignores the help button.
	box->ShowMessage3("Share?", false, [] {}, [] {}, nullptr);
	box->CloseButton->OnMouseUp();
	EXPECT_FALSE(help->Visible);
	EXPECT_TRUE(box->Visible);
}

// The help mode's leave button in the running client: the overlay goes, the player's
// help-mode flag clears, the story player's kept leave result runs and 88/8 goes out once.
class HelpModeLeaveTest : public test::WorldWindowTest {
protected:
	~HelpModeLeaveTest() override { net::MaySend = 0; }
	void SetUp() override
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server,
		    { sample::SampleServerInfoBody(1001, "Sample server"), sample::PlayerRecordBody(3, sample::SampleOwnCharacter()) });
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->Id != 0; }));
	}
	scripted::ScriptedServer server;
	TStartupLoader loader;
};

TEST_F(HelpModeLeaveTest, LeaveEndsTheHelpModeAndRunsTheKeptResultOnce)
{
	TFaspo_HelpModeForm *overlay = Faspo_HelpModeForm;
	ASSERT_TRUE(overlay != nullptr && AvgManage != nullptr && EventManage != nullptr);
	EXPECT_TRUE(overlay->LeaveButton->PlacedAs("btn_leave_2", 740, 550, 88, 25, true, 0, 0, 88, 25));
	rEventResult kept;
	kept.Kind = 2; // the next result of the script is due
	kept.Value = 4711;
	std::uint8_t bytes[15];
	kept.ToBytes(bytes);
	std::copy(std::begin(bytes), std::end(bytes), AvgManage->SavedResult.begin());
	Player->HelpMode = 1;
	overlay->Show();
	EventManage->EventRunning = 0;
	EventManage->NextResultDue = 0;

	overlay->LeaveButton->OnMouseDown();
	EXPECT_FALSE(overlay->Visible);
	EXPECT_EQ(Player->HelpMode, 0);
	EXPECT_EQ(EventManage->CurrentResult.Kind, 2);
	EXPECT_EQ(EventManage->CurrentResult.Value, 4711);
	EXPECT_EQ(EventManage->EventRunning, 1);
	EXPECT_EQ(EventManage->NextResultDue, 1);
	EXPECT_TRUE(test::ServerReceived(headless, server, test::Hex("58 08")));
}

// Escape in the running client: its closing pass takes the loading window but passes over
// the help-mode overlay, whose leave button is the only way out of the help mode.
TEST_F(HelpModeLeaveTest, EscapeClosesTheLoadingWindowButNeverTheOverlay)
{
	TFaspo_HelpModeForm *overlay = Faspo_HelpModeForm;
	TFaspo_LoadingForm *loading = Faspo_LoadingForm;
	ASSERT_TRUE(overlay != nullptr && loading != nullptr && MainUIHandler() != nullptr);
	overlay->Show();
	loading->Show();
	for (int i = 0; i < 100 && MainUIHandler()->EscapeTarget() != nullptr; ++i) MainUIHandler()->CloseTopWindow();
	EXPECT_FALSE(loading->Visible);
	EXPECT_TRUE(overlay->Visible);
}

// The battle small map is made only while the developer panel's fight-map box is ticked,
// which it is from the panel's making.
class BattleMinimapOptionTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(BattleMinimapOptionTest, TheFightMapBoxDecidesWhetherABattleGetsItsSmallMap)
{
	TDevPanel &panel = DevPanel() != nullptr ? *DevPanel() : MakeDevPanel(*form);
	platform::FormCheckBox *box = panel.Panel().Find<platform::FormCheckBox>("ChkFightMap");
	ASSERT_NE(box, nullptr);
	EXPECT_TRUE(box->Checked());
	const auto battleKind = [] {
		TJarvo_SmallMap map;
		map.SetBattleMap(SmallMapScene {});
		return map.BattlePiece.Kind;
	};
	EXPECT_EQ(battleKind(), 1);
	box->SetChecked(false);
	EXPECT_FALSE(TravelWiringHost().BattleMinimapOption());
	EXPECT_EQ(battleKind(), 0);
	box->SetChecked(true);
}

// Walks in the running world: the minimap's click, refused before the scene is ready and
// while a right-click menu waits for a player to be picked, and walked as a travel walk towards the clicked point; the
// scene bonus list's go-to, which ends a follow before it walks the stored route.
class TravelInWorldTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		form->EnterWorld();
		ASSERT_EQ(FCtrl->InGame, 1);
	}
	void TearDown() override
	{
		MouseMode = 0;
		TPlayerRoute &route = PlayerRoute();
		route.RouteWalking = route.FollowMode = 0;
		route.RouteStepCount = 0;
		route.RouteSteps[1] = {};
	}
	TStartupLoader loader;
};

TEST_F(TravelInWorldTest, AMinimapClickWaitsForTheSceneAndAPendingPickAndWalksToItsTarget)
{
	TravelHost &host = TravelWiringHost();
	ASSERT_NE(HumManage, nullptr);
	const std::uint8_t ready = HumManage->SceneReady;
	HumManage->SceneReady = 0; // the server's kind 5 not yet come, or the return to login
	EXPECT_FALSE(host.MayWalkByMinimap());
	HumManage->SceneReady = 1;
	EXPECT_TRUE(host.MayWalkByMinimap());
	MouseMode = 2; // the team menu's pick
	EXPECT_FALSE(host.MayWalkByMinimap());
	MouseMode = 0;
	HumManage->SceneReady = ready;
	ASSERT_NE(Player, nullptr);
	const std::int32_t left = host.CameraLeft(), top = host.CameraTop();
	host.WalkToScreenPoint(300, 200);
	const TPlayerRoute &route = PlayerRoute();
	EXPECT_EQ(route.RouteWalking, 1);
	EXPECT_EQ(route.MapFrameTargetX, left + 300);
	EXPECT_EQ(route.MapFrameTargetY, top + 200);
	// The walk itself started: its end point is the clicked one.
	EXPECT_EQ(route.DestX, left + 300);
	EXPECT_EQ(route.DestY, top + 200);
}

TEST_F(TravelInWorldTest, TheSceneBonusGoToEndsAFollowAndWalksTheStoredRoute)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Ruvo_SceneExpForm, nullptr);
	ASSERT_NE(GPS2Form, nullptr);
	TPlayerRoute &route = PlayerRoute();
	route.FollowMode = 1;
	route.FollowId = 9;
	RouteStepRec step;
	step.StepNo = 10004;
	step.PointCount = 1;
	step.PointMap[1] = Player->MapNo;
	route.RouteSteps[1] = step;
	route.RouteStepCount = 1;
	GPS2Form->Ids = { 0, 10004 };
	Ruvo_SceneExpForm->Selected = 1;
	Ruvo_SceneExpForm->GotoSelected();
	EXPECT_EQ(route.FollowMode, 0);
	EXPECT_EQ(route.RouteStep, 1);
	EXPECT_EQ(route.RouteStartPoint, 1);
}

// The battle small map's signs stand where the field draws its fighters: a raised cell
// lifts a fighter's sign with it.
TEST_F(TravelInWorldTest, AFightersSignTakesItsCellsLift)
{
	ASSERT_NE(Player, nullptr);
	TFightField field(ShellFightFieldHost(), 0, false, false, 0);
	FightField = &field;
	const std::int32_t slot = test::AddLocalFighter(field, *Player);
	ASSERT_GE(slot, 1);
	field.Fighter(slot).Id = 7; // the signed-in fixture's player has no id of its own
	rFightCell &cell = field.Cells.At(3, 14);
	const std::pair<int, int> heightsAndLifts[] = { { 0, 0 }, { 2, -100 }, { -1, 50 } };
	for (const auto &[height, lift] : heightsAndLifts) {
		cell.Height = static_cast<std::int8_t>(height);
		const std::vector<TravelFighter> fighters = TravelWiringHost().Fighters();
		ASSERT_EQ(fighters.size(), 1u);
		EXPECT_EQ(fighters[0].cellY, cell.CenterY);
		EXPECT_EQ(fighters[0].heightOffset, lift) << "height " << height;
	}
	FightField = nullptr;
}

// The recorded-point window's two questions in the running client: the upgrade question
// folds away by itself after ten seconds, the record question leaves the other windows up.
TEST_F(TravelInWorldTest, TheTimedAndTheWindowKeepingQuestions)
{
	TravelRoomHost *rooms = TravelRooms();
	ASSERT_NE(rooms, nullptr);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	rooms->AskFor("Upgrade?", 10000, [] {});
	EXPECT_TRUE(box->Visible);
	EXPECT_TRUE(box->Timed);
	EXPECT_EQ(box->DurationMs, 10000);
	box->Hide();
	box->SetHideUI(true);
	rooms->AskKeepingWindows("Want to record point here?", [] {}, [] {});
	EXPECT_TRUE(box->Visible);
	EXPECT_FALSE(box->Timed);
	EXPECT_FALSE(box->HideUIOnShow);
	EXPECT_TRUE(Windows().Visible("Jarvo_MainStatus"));
	box->Hide();
}

} // namespace
} // namespace orvel
