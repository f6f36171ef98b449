// Entering the world and the return to login: a whole sign-in, entry and return against
// the scripted server with the sample server's answers, the map file of instance maps,
// an entry whose step fails, the return from a login screen and from a battle, and the
// default second password the fresh player gets.
#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "WorldTestSupport.h"
#include "actors/ActionEventFlags.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/social/FriendTable.h"
#include "battle/FakeFieldHost.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "hud/HudWindows.h"
#include "hud/TalkMsgForm.h"
#include "items/Jarvo_item.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SampleWorld.h"
#include "features/village/VillageManagers.h"
#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_Village.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldSession.h"
#include "support/FixtureSound.h"
#include "support/FixtureWorld.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Input.h"
#include "wiring/features/village/VillageWiring.h"
#include "world/Kestu_Map.h"

namespace orvel {
namespace {

class WorldSessionTest : public test::WorldWindowTest {
protected:
	~WorldSessionTest() override { net::MaySend = 0; }

	// The names of the steps and calls in the order they ran, from the first of `from`.
	std::vector<std::string> From(std::string_view from) const
	{
		const std::size_t at = world.At(from);
		return at < world.calls.size()
		    ? std::vector<std::string>(world.calls.begin() + static_cast<std::ptrdiff_t>(at), world.calls.end())
		    : std::vector<std::string> {};
	}
	bool Before(std::string_view first, std::string_view second) const
	{
		return world.At(first) < world.At(second) && world.At(second) < world.calls.size();
	}

	TStartupLoader loader;
	test::WorldRecorder world;
	std::vector<std::string> passwords;
	void Watch()
	{
		// The local player is renewed before the flags after the return are cleared: its code field shows there.
		World().Set(WorldStep::ClearFlagsAfterReturn, [this] {
			if (Player != playerBefore) passwords.push_back(LocalPlayer().CodeText);
		});
		playerBefore = Player;
	}
	// A running battle field whose end notes whether the player was still the old one.
	void StartBattle()
	{
		fieldHost.onFreed = [this] { battleFreedWithOldPlayer = Player == playerBefore; };
		MakeBattleField(fieldHost, 1, 0, false, false);
	}
	struct WatchingFieldHost final : test::FakeFieldHost {
		std::function<void()> onFreed;
		void ShowObtainedItems() override { onFreed(); }
	} fieldHost;
	TPlayer *playerBefore = nullptr;
	bool battleFreedWithOldPlayer = false;
};

TEST_F(WorldSessionTest, SignInEntryAndReturnWithTheScriptedServer)
{
	const std::vector<test::PackMember> maps { { "10001.Map", test::MapEntryBytes({}) } };
	dir.Write("Data/Ground.MMG", test::PackFile(maps));
	Create(&loader);
	Watch();
	LocalPlayer().MapNo = 1001;
	LocalPlayer().Id = 4242;
	LocalPlayer().WelcomeFlag = 1;

	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	// Any sign-in goes straight into the world.
	server.Answer(
	    scripted::Kind(63), { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
	server.Answer(scripted::Kind(201), { "\xC9" });
	form->Connection().Socket().Open("127.0.0.1", server.Port());
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.GetLoop().RunPending(); }, [this] { return form->Connection().Socket().Connected(); }));
	net::MaySend = 1;
	EXPECT_TRUE(Windows().Visible("Jarvo_SelectServer"));

	// The login screen's sign-in; the server's answers take the client into the world.
	form->Hobra_AddSedQueue(std::string("\x3F\x01", 2) + "account");
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return FCtrl->InGame == 1; }));
	EXPECT_EQ(FCtrl->LoggedIn, 1);
	EXPECT_EQ(FCtrl->ConnectionLost, 0);
	EXPECT_EQ(CurrentServerName, "Sample server");
	// The own record gives the player its id and map.
	ASSERT_NE(SceneMap(), nullptr);
	EXPECT_EQ(SceneMap()->MapNo, 10001); // the player's map, from the map pack
	// The welcome line is the own player's line of the system channel in the chat box.
	const TTalkMsgForm *chat = HudWindows().TalkMsgForm;
	ASSERT_NE(chat, nullptr);
	ASSERT_GT(chat->Pane->GetCount(), 0);
	EXPECT_EQ(chat->Pane->GetItem(chat->Pane->GetCount() - 1), "Welcome to [Sample server] Server");
	EXPECT_EQ(chat->Pane->LineSpeaker(chat->Pane->GetCount() - 1), 1);
	EXPECT_EQ(form->TransKind, 2); // the fade in from black
	// The drag item left the login state idle and is the router's dragged element.
	EXPECT_EQ(MainInputDevice()->DragObject, &Items().Drag());
	EXPECT_FALSE(Items().Drag().Visible);
	EXPECT_TRUE(Windows().Visible("Jarvo_MainStatus"));
	EXPECT_TRUE(Windows().Visible("Zello_FuncBtnForm"));
	EXPECT_FALSE(Windows().Visible("WaymarkForm")); // set up by showing, then made invisible
	// The keep-alive of the first in-game frame goes out after the entry's requests.
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] { return server.WaitForBody(scripted::Kind(201), scripted::Millis(1)).has_value(); }));

	// Back to the server choice: frames still queued are never sent.
	form->Hobra_AddSedQueue(std::string("\x02\x07", 2) + "never sent");
	SaleRequestByte() = 2; // a sale list asked for and never answered
	world.Clear();
	ResetGameSession();
	EXPECT_EQ(SaleRequestByte(), 0) << "the next character's sale buttons are not held";
	EXPECT_EQ(FCtrl->InGame, 0);
	EXPECT_EQ(FCtrl->LoggedIn, 0);
	EXPECT_EQ(FCtrl->ConnectionLost, 1);
	EXPECT_TRUE(form->Connection().SendQueue().empty());
	EXPECT_TRUE(server.WaitForDisconnect(scripted::Millis(2000)));
	EXPECT_TRUE(Windows().Visible("Jarvo_SelectServer"));
	EXPECT_FALSE(Windows().Visible("Jarvo_MainStatus"));
	EXPECT_EQ(passwords, std::vector<std::string> { "580946" });
	EXPECT_EQ(LocalPlayer().Id, 1u); // the renewed player keeps the id
	EXPECT_EQ(SceneMap()->MapNo, 0); // a new, empty map
	for (int i = 0; i < 10; ++i)
		headless.RunFrames(1);
	for (const std::string &body : server.Bodies())
		EXPECT_EQ(body.find("never sent"), std::string::npos);
}

TEST_F(WorldSessionTest, InstanceMapsLoadTheirBaseMap)
{
	CreateBare();
	TDupMisManage instances;
	DupMisManage = &instances;
	instances.AddGroup(1203, 1);
	EXPECT_EQ(EnterWorldMapFile(63005), "data\\1203.Map");
	EXPECT_EQ(EnterWorldMapFile(63011), "data\\63011.Map");
	DupMisManage = nullptr;
}

TEST_F(WorldSessionTest, AFailingStepLeavesTheWorldUnenteredAndReturnsToTheServerChoice)
{
	Create(&loader);
	Watch();
	World().Set(WorldStep::ClearItemGridsForEntry, [] { throw std::runtime_error("map file unreadable"); });
	FCtrl->LoggedIn = 1;
	form->EnterWorld();
	EXPECT_EQ(FCtrl->InGame, 0);
	EXPECT_EQ(FCtrl->LoggedIn, 0);
	EXPECT_EQ(FCtrl->ConnectionLost, 1); // the return to the server choice ran
	EXPECT_FALSE(world.Saw("LoadChatBlockList")); // nothing after the failing step
	EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "EnterWorld"), 0); // nor the rest of the entry
	EXPECT_TRUE(passwords.empty()); // never in the world: the player object stays
	const std::vector<std::string> memo = form->Memo1();
	EXPECT_NE(std::find(memo.begin(), memo.end(), "entering the world failed: map file unreadable"), memo.end());
	EXPECT_TRUE(Windows().Visible("Jarvo_SelectServer"));
}

// The entry's window reset clears the auto-play settings window: the next character's
// showing loads its own records instead of the last one's unsaved edits.
TEST_F(WorldSessionTest, AWorldEntryClearsTheAutoPlaySettingsWindow)
{
	Create(&loader);
	TAutoSlgPlayForm *settings = AutoSlgPlayForm;
	ASSERT_NE(settings, nullptr);
	settings->Page = 2;
	settings->PlayerId = 5001;
	settings->Dirty = true;
	settings->RolePopupOpen = 1;
	settings->PlayerSet.MoveMode = 2;
	settings->SlotSets[3].Options[1] = 1;
	form->EnterWorld();
	EXPECT_EQ(settings->Page, 0);
	EXPECT_EQ(settings->PlayerId, 0u);
	EXPECT_FALSE(settings->Dirty);
	EXPECT_EQ(settings->RolePopupOpen, 0);
	EXPECT_EQ(static_cast<int>(settings->PlayerSet.MoveMode), 1);
	EXPECT_EQ(static_cast<int>(settings->SlotSets[3].Options[1]), 0);
}

// The mall's two-for-one events end at a world entry; the mini-game discounts outlive it
// (they end with the session).
TEST_F(WorldSessionTest, AWorldEntryEndsOnlyTheMallsTwoForOneEvents)
{
	Create(&loader);
	ASSERT_NE(SpecActionSet, nullptr);
	SpecActionSet->Flags.fill(1);
	form->EnterWorld();
	EXPECT_EQ(SpecActionSet->Flags, (std::array<std::uint8_t, 8> { 0, 0, 1, 1, 1, 1, 1, 1 }));
	SpecActionSet->Flags.fill(0);
}

TEST_F(WorldSessionTest, TheWorldCountsAsEnteredOnceTheLoginBackgroundIsFreed)
{
	// The steps after the settings already run in the game; those before do not.
	Create(&loader);
	std::vector<std::uint8_t> seen;
	for (const WorldStep step : { WorldStep::ClearItemGridsForEntry, WorldStep::ClearPlayerFlagsAtEntryEnd })
		World().Set(step, [&seen] { seen.push_back(FCtrl->InGame); });
	form->EnterWorld();
	EXPECT_EQ(seen, (std::vector<std::uint8_t> { 1, 1 }));
	EXPECT_EQ(FCtrl->InGame, 1);
}

TEST_F(WorldSessionTest, ReturnFromALoginScreenKeepsThePlayerMapAndQueues)
{
	CreateBare();
	Watch();
	StartBattle();
	form->Hobra_AddRevQueue(std::string("\x05\x01", 2));
	ASSERT_NE(SceneMap(), nullptr);
	SceneMap()->MapNo = 777;
	FriendCount = 3;
	ResetGameSession();
	EXPECT_EQ(SceneMap()->MapNo, 777); // the map is not renewed
	EXPECT_EQ(FriendCount, 0); // the return ran to its last step
	EXPECT_NE(FightField, nullptr); // out of a battle the field is not freed
	FreeBattleField();
	EXPECT_EQ(Player, playerBefore);
	EXPECT_EQ(form->Connection().RecvQueue().size(), 1u);
	EXPECT_EQ(FCtrl->ConnectionLost, 1);
}

TEST_F(WorldSessionTest, ReturnInABattleFreesTheFieldBeforeThePlayerAndUsesTheSetting)
{
	CreateBare();
	Watch();
	FCtrl->InGame = 1;
	Player->FightState = 1;
	StartBattle();
	test::MarkSceneReady(1);
	HumManage->SetChosenTarget(3);
	HumManage->SetPointedTarget(4);
	::setenv(net::DefaultSecondPassVariable, "135791", 1);
	net::FConnect->SetDefaultSecondPass(net::DefaultSecondPassSetting());
	ResetGameSession();
	::unsetenv(net::DefaultSecondPassVariable);
	net::FConnect->SetDefaultSecondPass(net::DefaultSecondPassSetting());
	EXPECT_TRUE(battleFreedWithOldPlayer);
	EXPECT_EQ(FightField, nullptr);
	EXPECT_EQ(passwords, std::vector<std::string> { "135791" });
	EXPECT_EQ(FCtrl->InGame, 0);
	EXPECT_EQ(HumManage->Chosen.Active, 0);
	EXPECT_EQ(HumManage->Pointed.Active, 0);
}

TEST_F(WorldSessionTest, NoWelcomeLineWithoutTheFlagAndTheKeepAliveIsDueAtOnce)
{
	CreateBare();
	TTalkMsgForm chat; // the main chat box, which gets no welcome line
	form->SetKeepAliveTime(12345);
	form->SetKeepAlivePending(true);
	form->DelayedAction = 3;
	form->EnterWorld();
	EXPECT_EQ(FCtrl->InGame, 1);
	EXPECT_EQ(chat.Pane->GetCount(), 0);
	EXPECT_EQ(form->Connection().KeepAliveTime, 0u);
	EXPECT_EQ(form->Connection().KeepAlivePending, 0);
	EXPECT_TRUE(form->Connection().KeepAliveFresh);
	EXPECT_EQ(form->DelayedAction, 0);
	// A second entry in the same run builds the editors again: the building placement
	// forgets where the first character's drag left it.
	MoveArchitecturePlacement(900, 700);
	const GridPoint dragged = WiredArchitecture()->HoverCell();
	ASSERT_NE(dragged, GridPoint {});
	form->EnterWorld();
	EXPECT_EQ(WiredArchitecture()->HoverCell(), GridPoint {});
	EXPECT_EQ(WiredCity()->Grid(), static_cast<CityGrid *>(WiredArchitecture()));
}

} // namespace
} // namespace orvel
