// The return to the server choice: files saved, the connection closed, every window
// hidden, and after a world entry a fresh local player, map and queues.
#include <exception>

#include "actors/ActionEventFlags.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/TFightField_Recv.h"
#include "features/events/QuestSteps.h"
#include "features/housing/HousingFrame.h"
#include "features/sceneevents/EventSteps.h"
#include "features/social/SocialSteps.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TravelSteps.h"
#include "hud/ChatShell.h"
#include "hud/HudShell.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "items/windows/StoreWindowsStart.h"
#include "login/LoginRoad.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "features/guild/GuildSteps.h"
#include "features/mall/MallSteps.h"
#include "features/social/FriendTable.h"
#include "features/social/FriendMailSteps.h"
#include "features/village/VillageSteps.h"
#include "shell/AutoPlayShell.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/MovingShell.h"
#include "shell/ShellHooks.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellRoute.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "shell/WorldSession.h"
#include "sound/Pulvi_sound.h"
#include "tools/Hobra_GmForm.h"
#include "ui/Jarvo_UI_Handler.h"
#include "features/guild/TownRecordForm.h"

namespace orvel {

namespace {

template <typename Step> void ReturnGuarded(Step step)
{
	try {
		step();
	} catch (...) {
		// dropped: the return goes on
	}
}

void ReturnRun(WorldStep step) { World().Run(step); }

// The always-run part, up to the logged-in flag.
void ReturnCommonSteps(TForm1 *form, TFCtrl &ctrl)
{
	// The original paused 50 ms after each stop; nothing waits in a frame here.
	UpdateAmbientSounds(-1, -1);
	StopMusic();
	if (StarSystem != nullptr) StarSystem->ResetStars();
	HudSaveChatLayouts();
	ctrl.ConnectionLost = 1;
	SocialClearFlags();
	RenewTrafficManage();
	// The disconnect event runs at once, with InGame still as it was.
	if (form != nullptr && form->HasConnection()) form->Connection().Socket().Close();
	if (TJarvo_ReFillForm *refill = RefillForm()) refill->Reset();
	ActivityClearForReturn();
	GuildClearNameForReturn();
	ChatMakeBarNotClosable();
	if (TJarvo_MainStatus *status = IngameWindows().MainStatus) {
		status->SetFightMode(0);
		status->SetGuildPostFlag(false);
	}
	GuildSaveEmblemsForReturn();
	ResetMailWindows();
	ReturnGuarded(ResetFurnitureMail);
	ReturnGuarded(SocialHideGuildWindows);
	ReturnGuarded(TownRecordSaveAndReset);
	ReturnGuarded(SocialSaveMailBox);
	GuildResetWindowsForReturn();
	ChatResetSeparatePane();
	HudClearChatBoxes();
	ReturnGuarded(SocialSaveChatBlockList);
	MallClearLists();
	if (TJarvo_UIHandler *handler = MainUIHandler()) handler->HideAll();
	login::PrepareServerReturn();
	Windows().Show("Jarvo_SelectServer");
	if (form != nullptr) form->TransCallback = nullptr;
	ReturnGuarded(ResetStrategicMapForReturn);
	ClearFriends();
	ctrl.LoggedIn = 0;
}

// The part that only runs after a world entry.
void ReturnWorldSteps(TForm1 *form, TFCtrl &ctrl)
{
	// A game master's timed broadcasts stop with the session.
	if (form != nullptr && form->LocalPlayerIsStaff() && GmForm != nullptr) GmForm->Button59Click();
	if (LocalFightState() != 0) FreeBattleField();
	// Bodies not yet handed over and frames not yet written are dropped.
	ctrl.RecvBuffer.Reset();
	if (form != nullptr && form->HasConnection()) {
		form->Connection().ReplaceRecvQueue();
		form->Connection().SendQueue().clear();
	}
	// A fresh local player keeps the account name and the old id; its password field gets
	// the default second password of the settings.
	const std::string placeholder = net::DefaultSecondPassInUse();
	if (form != nullptr) RenewLocalPlayer(form->Managers(), placeholder);
	FreeOtherPlayers();
	HudClearChatLines(false);
	ChatHideWindow();
	EventResetForLogin();
	FreeGroundItems();
	if (SportManage != nullptr) SportManage->EndSport();
	RenewLoginBackground();
	ctrl.DisconnectReason.clear();
	ctrl.LoggedIn = 0;
	ctrl.InGame = 0;
	if (SpecActionSet != nullptr) SpecActionSet->ClearForSessionReset();
	ReturnGuarded([] {
		if (WHumManage) WHumManage->Clear();
	});
	HudResetTeamMode();
	ResetEquipWindow();
	HideBagWindows();
	ReturnGuarded([] { ResetBagWindows(); });
	ReturnGuarded(AutoPlaySaveMessages);
	RenewSceneMap();
	if (HumManage != nullptr) {
		HumManage->SetChosenTarget(-1);
		HumManage->SetPointedTarget(-1);
	}
	TravelReturnToLogin();
	ClearOwnRanks();
	ReturnRun(WorldStep::ClearFlagsAfterReturn);
	ClearStoreFlagsAfterReturn();
	if (Fivra_BattleGround != nullptr) Fivra_BattleGround->MusicStarted = 0;
}

} // namespace

void ResetGameSession()
{
	if (FCtrl == nullptr) return;
	TFCtrl &ctrl = *FCtrl;
	TForm1 *form = Form1;
	EndPlayerSession();
	ResetBattleOrgForWorld();
	if (HumManage != nullptr) HumManage->ShowCharacters = 0;
	try {
		ReturnCommonSteps(form, ctrl);
		if (ctrl.InGame == 1) ReturnWorldSteps(form, ctrl);
	} catch (...) {
		// the steps after a failing one are skipped
	}
	// The session's saves handed over (the chat layout, the small map's cache) are on the
	// disk before another account can sign in.
	platform::FlushGameFileSaves();
	ctrl.CancelDelayedAction();
}

} // namespace orvel
