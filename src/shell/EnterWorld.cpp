// Entering the world: the switch from the login screens to the game once the server has
// sent the chosen character's record. Each step in the order the game needs; the
// subsystems' parts run through the shell's table.
#include <exception>
#include <string>

#include "actors/ActionEventFlags.h"
#include "features/crafting/CraftingStart.h"
#include "features/housing/HousingFrame.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventSteps.h"
#include "features/mall/MallSteps.h"
#include "actors/MovingHost.h"
#include "base/Log.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "features/party/ForageForm.h"
#include "features/party/Zello_InnForm.h"
#include "features/social/FriendMailSteps.h"
#include "features/skills/Zello_SkillForm.h"
#include "features/social/SocialSteps.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/MoneySteps.h"
#include "features/travel/TravelSteps.h"
#include "features/events/QuestSteps.h"
#include "features/events/StorySteps.h"
#include "hud/ChatShell.h"
#include "hud/HudShell.h"
#include "hud/IngameStart.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/OptionsFile.h"
#include "items/windows/StoreWindowsStart.h"
#include "login/LoginRoad.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/PlayerFrameEffects.h"
#include "features/guild/GuildSteps.h"
#include "features/village/VillageManagers.h"
#include "features/village/VillageSteps.h"
#include "shell/AutoPlayShell.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Lorvi_Agree.h"
#include "shell/ShellBattleBar.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellRoute.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "shell/WorldSession.h"
#include "sound/Pulvi_sound.h"
#include "sound/TMediaPlayer.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "world/Kestu_Light_Effects.h"
#include "world/Zello_CampManage.h"
#include "features/guild/TownRecordForm.h"
#include "features/guild/TownTacticForm.h"

namespace orvel {

namespace {

// A step whose failure must not end the entry.
template <typename Step> void EntryGuarded(Step step)
{
	try {
		step();
	} catch (...) {
		// dropped: the entry goes on
	}
}

// An exception from this step is not caught here: it reaches the catch blocks of EnterWorld and
// ends the entry.
void EntryRun(WorldStep step) { World().Run(step); }

// The same table call with the exception dropped, for a step that the rest of the entry can do
// without.
void EntryGuardedRun(WorldStep step)
{
	EntryGuarded([step] { World().Run(step); });
}

// Without a connection object the message is dropped silently and the entry goes on.
void EntrySend(std::uint8_t kind, std::uint8_t sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
}

} // namespace

// The number in the file name is the one SceneMapOf gives, which need not be MapNumber itself: if
// it gives 12, the result is AppPath followed by "data\12.Map". AppPath has to end with its own
// separator, since none is added.
std::string EnterWorldMapFile(std::uint16_t MapNumber)
{
	return AppPath + "data\\" + std::to_string(SceneMapOf(MapNumber).Map) + ".Map";
}

// Runs the whole entry in one pass. A guarded step may fail without effect on the others; an
// exception from any other step goes to EnterWorldFailed and gives false. Steps already done are
// not undone one by one, so whether a new step is guarded decides if its failure sends the player
// out of the world.
bool TFCtrl::EnterWorld()
{
	TForm1 *form = Form1;
	try {
		// Leaving the login state.
		ClearDragItemForEntry();
		if (SoundInitialised != 0 && form != nullptr && form->MediaPlayer1 && form->MediaPlayer1->Enabled) {
			// Only the stop is guarded, so the player is disabled on the next line even when
			// stopping it throws.
			EntryGuarded([form] { form->MediaPlayer1->Stop(); });
			form->MediaPlayer1->Enabled = false;
		}
		StopChannel1();
		DisplayMode = DisplayMap;
		ClearStrategicMapMarks();
		MarkEquipWindowForEntry();

		// Loading the map and its events.
		const std::int32_t id = static_cast<std::int32_t>(LocalPlayer().Id);
		// Read once and narrowed to 16 bits. The map file, the scene record, SecondMapNo and
		// SceneMapNo all use this copy, so they agree even if a step in between changes the
		// player's MapNo.
		const std::uint16_t map = static_cast<std::uint16_t>(static_cast<std::int32_t>(LocalPlayer().MapNo));
		LoadSceneMap(EnterWorldMapFile(map), false);
		SetMapViewPos(0, 0);
		// The record is looked up by the map number itself, not by the file number from
		// SceneMapOf. Names are cut to 20 bytes, so one of 25 loses its last 5; without scene data
		// the name stays empty and the entry goes on.
		const std::string scene = FSceneData != nullptr ? FSceneData->GetSceneRecord(map).Name.substr(0, 20) : "";
		EventEnterWorld(map, scene);

		// Per-character settings.
		login::CopySelectionToSystemWindow();
		if (TJarvo_SystemForm *system = SystemWindow()) {
			// This inner try takes only standard exceptions. Anything else thrown by the load goes
			// on to the outer catch and ends the entry.
			try {
				system->LoadSettings();
			} catch (const std::exception &) {
				// a broken value ends the settings load only; the defaults are in
			}
		}
		HudLoadChatLayout();
		ExpansionNoticeShown = 0;
		FreeLoginBackground();
		// ClientSocket1Disconnect sets this to 1, so a loss in an earlier session must not carry
		// over into this one.
		ConnectionLost = 0;
		// Set long before the entry is complete. From here on a disconnect counts as one during
		// play, and EnterWorldFailed has to put the flag back to 0 if a later step throws.
		InGame = 1;
		LocalPlayer().ResetState();
		ResetPlayerChatLog();
		if (SpecActionSet != nullptr) SpecActionSet->ClearForWorldEntry();
		// The cast gives nullptr both when no such window is found and when it has another type;
		// either way there is nothing to clear.
		if (auto *officers = dynamic_cast<TLorvi_OfficerView *>(Windows().Find("Lorvi_OfficerView"))) officers->Clear();
		if (HumManage != nullptr) {
			HumManage->CharacterTable.fill(0);
			// No message sets it, so the characters are shown once the world is entered.
			HumManage->ShowCharacters = 1;
		}
		EntrySend(37, 1);
		FillPlayerValuePairs();

		// The main interface.
		Windows().Show("WaymarkForm");
		Windows().SetVisibleFlag("WaymarkForm", false);
		// The reset comes before Show, so the window does not open with values of an earlier
		// character. The chat, time effect and hot key windows below keep the same order.
		if (TJarvo_MainStatus *status = IngameWindows().MainStatus) status->ResetForWorld();
		Windows().Show("Jarvo_MainStatus");
		ChatResetForWorld();
		Windows().Show("Jarvo_InputBar");
		ResetTimeEffectBarForWorld();
		Windows().Show("TimeEffectStatusForm");
		TravelClearInstanceChoice();
		HudClearHotKeys();
		Windows().Show("Jarvo_HotKeyForm");
		HudClearChatBoxes();
		Windows().Show("TalkMsgForm");
		// Without a main window the small map counts as not wanted.
		TravelEnterWorld(form != nullptr && form->SmallMapWanted());
		// The flag works once: it is cleared after the line is added, so a later entry greets
		// again only if something sets it anew. For a server named North the line reads "Welcome
		// to [North] Server".
		if ((LocalPlayer().WelcomeFlag != 0)) {
			const std::string line = "Welcome to [" + CurrentServerName + "]" + " Server";
			HudAddSystemLine(line, id);
			LocalPlayer().WelcomeFlag = 0;
		}
		Windows().Show("Zello_MainBtnForm");
		HudArrangeFuncButtons(true);
		Windows().Show("Zello_FuncBtnForm");
		EntryGuarded(SocialLoadChatBlockList);
		login::ResetNewCharacterWizard();
		if (form != nullptr) form->SetTransition(2);

		// The house and village editors.
		BuildFurnitureManager();
		BuildFurnitureDrawer();
		BuildArchitectureManager();
		ResetUtensilsForEntry();
		ResetVillageManagers();

		// Feature windows and state left from an earlier character.
		ResetBattleSkillWindow();
		if (Zello_SkillForm != nullptr) Zello_SkillForm->ResetOwner();
		ResetCompoundWindowForEntry();
		ClearEquipWindowGrid();
		EntryRun(WorldStep::ClearItemGridsForEntry);
		ClearGarageGrid();
		ClearPackGrid();
		if (CampManage != nullptr) CampManage->Clear();
		EntryRun(WorldStep::ResetPlayerWorkState);
		ShowEquipWindowCells();
		EntryRun(WorldStep::ResetPlayerActionState);
		SocialResetPresence();
		ResetPillarPlacing();
		LoadMusicTable();
		// Either box may not exist yet and is then passed over. The skin load itself is not
		// guarded.
		for (TJarvo_TalkMsgFormPlus *box : { TalkBoxes().MainDialogue, TalkBoxes().Talk })
			if (box != nullptr) box->LoadMsgSkin();
		EntrySend(23, 66);
		if (Cirva_UtensilStallForm != nullptr) Cirva_UtensilStallForm->ResetStall();
		if (Cirva_PetStallForm != nullptr) Cirva_PetStallForm->ResetStall();
		if (Cirva_BuyPetSallForm != nullptr) Cirva_BuyPetSallForm->ResetForm();
		ResetBattleBarForWorld();
		EntryGuarded(SocialResetMemberPage);
		SocialEntryHotKeys();
		LocalPlayer().SecondMapNo = map;
		EntrySend(23, 52);
		// The message 23/54 goes out between the two flag steps; keep the three in this order.
		EntryRun(WorldStep::ClearPlayerFlagsBeforeNotice);
		EntrySend(23, 54);
		EntryRun(WorldStep::ClearPlayerFlagsAfterNotice);
		MoneyEnterWorld();
		ClearPackWindow();
		EntryRun(WorldStep::ResetPlayerValueTable);
		EntryGuarded(AutoPlayEnterWorldMessages);
		EntryRun(WorldStep::ResetPlayerStateBlock);
		ActivityResetForWorld();
		ResetStatusIconsForWorld();
		// The scene's name and number must be stored before ResetAfterSceneStored runs below.
		if (HumManage != nullptr) {
			HumManage->SceneName = scene;
			HumManage->SceneMapNo = map;
		}
		EntryRun(WorldStep::ResetAfterSceneStored);
		GuildResetForWorld();
		EntryGuarded(ResetFurnitureMail);
		ResetHomeComputer();
		ResetInnRequest();
		UpdateInterserverLink();
		EntryGuarded(ReloadMailReaders);
		EntryGuarded(SocialReloadMailBox);
		EntryGuarded(LoadFurnitureMailLog);
		TownRecordReset();
		// Only the load is guarded. The reset before it is not, so a failure there ends the entry.
		EntryGuarded(TownRecordLoadUnread);
		AutoPlayEnterWorldProfile();
		EntryGuarded([] {
			if (ForageForm != nullptr) ForageForm->Reset();
		});
		EntryGuarded(AutoPlayEnterWorldRemoteProfile);
		EntryGuarded(SocialResetGuildBoard);
		EntryGuarded([] {
			if (TownTacticForm != nullptr) TownTacticForm->Reset();
		});
		ClearParkingPlaces();
		EntryGuarded(EventFreeMovieForEntry);
		if (FightManage != nullptr) FightManage->Reset();
		CancelDelayedAction();
		// CheckKeepAlive skips its interval test while KeepAliveFresh is set, and closes the
		// socket if it then finds a request still pending. The pending mark is therefore cleared
		// together with setting KeepAliveFresh, and the next check sends a new request instead.
		if (form != nullptr) {
			form->SetKeepAliveTime(0);
			form->SetKeepAlivePending(false);
			if (form->HasConnection()) form->Connection().KeepAliveFresh = true;
		}
		ResetWorldWindows();
		if (LocalPlayer().PlayerLight) LocalPlayer().PlayerLight->Reset();
		EntryGuarded(EventPlaySceneMusic);
		PlayerFrameEffects() = {}; // the centred notice and the countdown's clock
		// One clock reading serves both ticks, so walking and input start from the same moment.
		WalkTick = platform::TickCount();
		if (form != nullptr) form->LastInputTick = WalkTick;
		EntryGuarded(ResetRankingCache);
		EntryGuarded(SocialRequestBattleRefresh);
		EntryGuarded(SocialResetGuildRowMarks);
		// Reached only when no unguarded step above has thrown.
		EntryRun(WorldStep::ClearPlayerFlagsAtEntryEnd);
	} catch (const std::exception &e) {
		EnterWorldFailed(e.what());
		return false;
	} catch (...) {
		// An exception that is not a std::exception carries no text to report.
		EnterWorldFailed("unknown error");
		return false;
	}
	return true;
}

void TFCtrl::EnterWorldFailed(std::string_view Reason)
{
	// A world half entered would leave the game drawing an unloaded map: the player goes
	// back to the server choice instead.
	const std::string text = "entering the world failed: " + std::string(Reason);
	// The log comes first because it does not depend on the main window, which may be missing.
	base::LogError(text);
	if (Form1 != nullptr) Form1->AddMemoLine(text);
	// Cleared before the session reset, because ClientSocket1Disconnect takes an InGame of 1 as a
	// reason to show the lost connection window.
	InGame = 0;
	ResetGameSession();
}

// Called from EnterWorld near its end. The first part guards each reset on its own, so one broken
// window does not keep the others from being reset; the last six calls are unguarded.
void TFCtrl::ResetWorldWindows()
{
	// Steps listed here run before the instance window and the story scene player are reset, those
	// in kAfter after them. A step added to either list gets its own guard from the loop.
	static constexpr WorldStep kBefore[] = {
		WorldStep::RefreshSocialGuildPage,
	};
	static constexpr WorldStep kAfter[] = {
		WorldStep::ResetBattleOrganAndTownWindows,
	};
	EntryGuarded(ResetCraftingWindowsForEntry);
	EntryGuarded(PianoKeyReleased);
	for (const WorldStep step : kBefore)
		EntryGuardedRun(step);
	EntryGuarded(TravelResetInstanceWindow);
	EntryGuarded(ResetStoryScenePlayer);
	for (const WorldStep step : kAfter)
		EntryGuardedRun(step);
	EntryGuarded(EndMaidTalk);
	EntryGuarded(TownRecordReset);
	EntryGuarded(SocialResetWeddingCard);
	EntryGuarded(ClearRankingPages);
	EntryGuarded(MallResetWindow);
	EntryGuarded(AutoPlayResetSettingsWindow);
	// From here to the end an exception leaves the method, skips the remaining resets and makes
	// EnterWorld fail.
	ResetStallCaseWindow();
	ResetBattleOrgForWorld();
	ClearSpecialFloorThings();
	ResetExpressWindow();
	ResetItemObtainWindow();
	HudArrangeMainButtons(true);
}

} // namespace orvel
