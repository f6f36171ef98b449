// The shell's answers to the main interface.
#include "minigames/TSportManage.h"
#include "features/travel/Fivra_StarSystem.h"
#include "wiring/hud/HudWorld.h"
#include "features/social/FriendTable.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/events/Yorva_AVG.h"
#include "features/autoplay/AutoPlayStart.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "features/skills/Zello_SkillRecordForm.h"
#include "features/social/BlackNameListForm.h"
#include "features/social/BlockMsgList.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialSteps.h"
#include "features/trade/MoneySteps.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/TravelSteps.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "hud/ChatShell.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/Zello_MainBtnForm.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "login/Jarvo_IDPassored.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "login/ServerIni.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "platform/InstanceChannel.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "rules/CharacterRules.h"
#include "rules/ChatLog.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/SkillUseCheck.h"
#include "rules/TimedEffects.h"
#include "shell/AutoPlayShell.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellChatWorld.h"
#include "shell/ShellHooks.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldPlayers.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/mall/MallWiring.h"
#include "wiring/actors/WorldPlayerNames.h"
#include "wiring/hud/HudWorldHotKeys.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "world/Facings.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "wiring/features/village/VillageWiring.h"
#include "tools/Hobra_FightForm1.h"
#include "tools/Hobra_GmForm.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "wiring/rules/RulePlayer.h"
#include "actors/Kestu_Player.h"

namespace orvel {

bool ChatTagsShown()
{
	const TJarvo_SystemForm *system = SystemWindow();
	return system != nullptr && system->ShowServerTags != 0;
}

std::string TaggedWorldPlayerName(std::int32_t id)
{
	const TWorldPlayer *player = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
	if (player == nullptr) return {};
	if (!ChatTagsShown() || player->ServerNumber >= 100) return player->Name;
	return "[" + std::string(ServerNameOfNumber(player->ServerNumber).substr(0, 2)) + "]" + player->Name;
}

std::string ListedPlayerName(std::int32_t id)
{
	std::string name = FriendListedName(id);
	if (name.empty() && id != 0) GuildMemberNameOf(id, name);
	return name;
}

namespace {

class ShellHudWorld final : public ShellHotKeyWorld {
public:
	explicit ShellHudWorld(TForm1 &form)
	    : form_(form)
	{
	}

	std::int32_t PlayerId() const override { return static_cast<std::int32_t>(LocalPlayer().Id); }
	std::uint16_t PlayerMap() const override { return LocalPlayer().MapNo; }
	std::string PlayerName() const override { return OwnCharacterName(); }
	std::string TaggedName(std::int32_t id) const override { return TaggedWorldPlayerName(id); }
	bool ShortMemory() const override { return form_.MemoryMode == 2; }
	bool TextClean(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsTextClean(text); }
	void AddChatLog(std::string_view text) override { PlayerChatLog().AddLine(text); }
	std::uint8_t BattleState() const override
	{
		return LocalFightState();
	}
	bool BattleFieldExists() const override { return FightField != nullptr; }
	std::uint8_t BattleFieldKind() const override { return FightField != nullptr ? FightField->FieldKind() : 0; }
	bool InCityWar() const override { return CastlePlayerInCityWar(); }
	bool CanStartMining() const override { return CheckIdleForRequest(); }
	// The star-sky scene is busy in any of its modes.
	bool StarSkyBusy() const override { return StarSkyPhase() != 0; }
	bool AutoReconnectArmed() const override { return login::AutoReconnectOn(); }
	// The chat channel window drops received chat of a switched-off channel.
	bool ChatWindowPasses(std::uint8_t sub) const override { return ChatSubCodeApplied(sub); }
	bool GmHeadphonesOn() const override { return GmForm != nullptr && GmForm->HeadphonesOn(); }
	// The system window's colours of world, local and whisper chat.
	std::optional<std::uint8_t> ChosenChannelColour(std::uint8_t channel) const override
	{
		constexpr SystemChat kChats[] = { SystemChat::World, SystemChat::Local, SystemChat::Whisper };
		if (channel < 1 || channel > 3) return std::nullopt;
		const std::uint8_t number = SystemChatColourNumber(kChats[channel - 1]);
		if (!SystemChatColour(kChats[channel - 1])) return std::nullopt;
		return number;
	}
	bool OnInterserver() const override { return orvel::OnInterserver(); }
	void ResetServerSwitch() override
	{
		login::ClearPendingRelogin();
		login::SystemForm().ReturnAddress.clear();
		login::SystemForm().InterserverFlag = 0;
	}
	bool AutoPlayOn() const override { return AutoPlayRunning(); }
	void DropKeyOnSkillMemory(std::uint16_t id) override
	{
		if (Zello_SkillRecordForm != nullptr) Zello_SkillRecordForm->DropKeyOnMemory(id);
	}
	bool DropKeyOnAutoPlayKey(const TJarvo_GrBasic &target, std::uint16_t id) override
	{
		return AutoPlayDropSkill(target, id);
	}
	// The disconnect window's automatic return to the login: reconnection on, and the
	// remote control's slot carried over to the tool window.
	bool AutoLogin() const override { return login::AutoLoginFlag(); }
	void SetAutoLogin() override
	{
		if (login::Jarvo_IDPassored != nullptr) login::Jarvo_IDPassored->AutoLogin = 1;
	}
	std::uint8_t AutoPlayItemSlot() const override { return AutoPlayRemoteSlotByte(); }
	void SetResumeItemSlot(std::uint8_t slot) override
	{
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->RestoreSlot = slot;
	}

	bool ToggleWindow(std::string_view global) override
	{
		if (Windows().Visible(global))
			Windows().Hide(global);
		else
			Windows().Show(global);
		return Windows().Visible(global);
	}
	void ToggleStatusWindow() override
	{
		TJarvo_EquipForm2 *status = Jarvo_EquipForm2;
		if (status == nullptr) return;
		status->EnhanceButton->Setup("btn_EnhanceEquip", 140, 76, 56, 21);
		status->ToggleVisible();
	}
	void ToggleTeamWindow() override
	{
		if (Wenki_TeamForm != nullptr) Wenki_TeamForm->Toggle();
	}
	void ToggleSocialWindow() override
	{
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ToggleVisible();
	}
	bool WindowVisible(std::string_view global) const override { return Windows().Visible(global); }
	void OpenStageMissionPage() override { TravelOpenStageMissionPage(); }
	void HideWindow(std::string_view global) override { Windows().Hide(global); }
	void ShowWindow(std::string_view global) override { Windows().Show(global); }
	void SetWindowVisibleFlag(std::string_view global, bool visible) override
	{
		Windows().SetVisibleFlag(global, visible);
	}

	// The chat input bars.
	std::uint8_t InputChannel() const override
	{
		return MainInputBar() != nullptr ? MainInputBar()->Channel : 2; // local chat without a bar
	}
	void SetInputChannel(std::uint8_t channel) override
	{
		if (MainInputBar() != nullptr) MainInputBar()->SetChannel(channel);
	}
	void SelectInputChannel(std::uint8_t channel) override
	{
		if (MainInputBar() != nullptr) MainInputBar()->SelectChannel(channel);
	}
	void SetWhisperTarget(std::int32_t id) override { ChatSetWhisperTarget(id); }
	void AddWhisperName(std::string_view name) override
	{
		if (MainInputBar() != nullptr) MainInputBar()->AddRecentWhisperName(name, false);
	}
	void StartGmSpeechBlock() override
	{
		if (MainInputBar() != nullptr) MainInputBar()->StartGmSpeechBlock();
	}
	void SwitchChatWindow() override
	{
		if (MainInputBar() != nullptr) MainInputBar()->SwitchMsgForm();
	}
	void UpdateSwitchButton(std::uint8_t mode, bool) override
	{
		if (MainInputBar() != nullptr) MainInputBar()->UpdateSwitchButton(mode);
	}

	void ShowNotice(std::string_view text, std::int32_t ms) override { form_.Hooks().ShowNotice(text, ms); }
	// The hot-key bar's questions (removing a link, the escape items, the victory medal).
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}

	void ResetGameSession() override { form_.Hooks().ResetGameSession(); }
	void CloseMainWindowAfter(std::uint32_t ms, bool ask) override
	{
		TForm1 *form = &form_;
		form_.GetPlatform().GetLoop().PostDelayed(ms, [form, ask] {
			if (!ask) form->CloseMode = 2;
			form->RequestClose();
		});
	}
	bool StartUpdater() override
	{
		// The updater is one program started with an argument list, never through a shell.
		const char *setting = std::getenv(UpdaterVariable);
		std::filesystem::path program = setting != nullptr && *setting != '\0' ? std::filesystem::path(setting)
		                                                                       : std::filesystem::path("main.exe");
		if (program.is_relative()) program = platform::GameFolder() / program;
		return platform::StartProgram(program.string(), {});
	}
	void CloseOtherInstances() override { instances_.BroadcastClose(); }
	std::string MainCaption() const override { return form_.Caption; }

	// The options window's volumes, in hundredths of a decibel; the music pauses while off.
	bool SoundAvailable() const override { return SoundInitialised != 0 && SoundPlayer != nullptr; }
	void SetMusicVolume(std::int32_t hundredthsDb, bool on) override
	{
		if (!SoundPlayer) return;
		SoundPlayer->MusicVolume = hundredthsDb;
		if (on)
			ResumeMusic();
		else
			PauseMusic();
	}
	void SetSoundVolume(std::int32_t hundredthsDb) override
	{
		if (!SoundPlayer) return;
		SoundPlayer->EffectVolume = hundredthsDb;
		SoundPlayer->ApplyEffectVolume();
	}
	void SetSoundMode(std::uint8_t mode) override { orvel::MusicMode = mode; }
	std::uint8_t RunningMinigame() const override
	{
		return SportGameNo();
	}
	std::uint8_t TeamRole() const override { return orvel::Player != nullptr ? LocalPlayer().TeamState : 0; }
	bool PlayerLeadsTeam() const override { return TeamRole() == 1; }
	std::int32_t TeamLeaderId() const override
	{
		return orvel::Player != nullptr ? static_cast<std::int32_t>(LocalPlayer().TeamLeaderId) : 0;
	}
	// The pose menu's actions, facing kept.
	void StartPlayerAction(std::uint8_t action) override
	{
		if (orvel::Player != nullptr) LocalPlayer().StartAction(action, 255);
	}

	std::uint8_t MouseMode() const override { return orvel::MouseMode; }
	void SetMouseMode(std::uint8_t mode) override { form_.SetupMouse(mode); }
	void SetCursorKind(std::uint8_t kind) override
	{
		if (form_.MouseInfo) form_.MouseInfo->SetCursorKind(kind);
	}
	void PlaySoundEffect(std::string_view file) override { PlayUiSound(file); }
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }

	platform::InstanceChannel &Instances() { return instances_; }

	// ---- Chat and its lists, the bars' settings and flags, the mall, the city entry, the team
	// and the talk window's figures.
	// The charm worn among equipment slots 1..12 (34076, else 34132, else 34266) gives it.
	std::uint8_t ChatItemKind() const override
	{
		return static_cast<std::uint8_t>(EquippedCharmLevel(ShellRulePlayer()));
	}
	// The own tag is the name of the server the player's number points to, as for others.
	std::string PlayerTagText() const override
	{
		return Player != nullptr ? std::string(ServerNameOfNumber(Player->ServerNumber)) : std::string {};
	}
	// The system window's tag option, as the name labels read it (not the server-group flag,
	// which only lets the friend and guild lists name a speaker).
	bool ChatTagOn() const override { return ChatTagsShown(); }
	std::uint16_t MasteryPoints() const override { return PlayerEffects().SkillBoundPoints; }
	bool ChatBlocked(std::int32_t id) const override { return IsChatBlocked(id); }
	bool ChatBlacklisted(std::int32_t id, bool byName) const override
	{
		const TMorla_BlackNameListForm *list = Morla_BlackNameListForm;
		const std::string name = byName && WHumManage != nullptr ? WHumManage->NameOfId(id) : std::string {};
		return list != nullptr && list->IsBlacklisted(id, name, byName);
	}
	bool ServerGroupFlag() const override { return CurrentServerFlag != 0; }
	std::string ListedName(std::int32_t id) const override { return ListedPlayerName(id); }
	// The chat boxes offer the name as they show it, with its server tag.
	void OfferBlacklistName(std::int32_t id) override { SocialPickBlacklistName(TaggedWorldPlayerName(id)); }
	void ClearShopTicker() override { MoneyResetTicker(); }
	// The main bar's city mode (eight buttons, the row reaching 43 pixels further left): the
	// chat bar and the ticker make room for it.
	bool MainBarExtended() const override
	{
		const TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
		return bar != nullptr && bar->Mode == 1;
	}
	std::uint8_t SystemSettingByte(int which) const override
	{
		const TJarvo_SystemForm *window = SystemWindow();
		return window != nullptr && which >= 1 && which <= 9
		    ? window->Settings.Switches[static_cast<std::size_t>(which)]
		    : 0;
	}
	// The hot-key bar's item-use block: the player's flags list names no such byte and no
	// message sets one (searched the player's state flags and the hot-key item rules).
	bool PlayerItemUseBlocked() const override { return false; }
	// The hot-spring bag of item 34117 is the spa pack 5/16 starts and ends.
	bool SprintBagUsed() const override { return PlayerEffects().SpaPackInUse(); }
	bool IsEnemyPlayer() const override { return Player != nullptr && CastleIsEnemyPlayer(Player->Id); }
	void SetPendingItemSlot(std::int32_t slot) override
	{
		if (slot >= 0 && slot <= 255) SetPendingBattleItemSlot(static_cast<std::uint8_t>(slot));
	}
	void ConfirmVictoryMedal() override
	{
		if (FightForm1 != nullptr) FightForm1->ConfirmVictoryMedal();
	}
	void ClearPendingItem() override
	{
		if (FightForm1 != nullptr) FightForm1->ClearPendingItem();
	}
	// Nothing reads the flag the throw item sets on its OK (searched the player's flags and
	// the battle's item rules), so setting it changes nothing.
	void SetThrowItemFlag() override { }
	void KeepLeaveFightSlot(bool second, std::int32_t slot) override
	{
		if (Player == nullptr) return;
		(second ? Player->BattleItemSlot : Player->ItemUseSlot) = static_cast<std::uint8_t>(slot >= 1 && slot <= 50 ? slot : 0);
	}
	// The same blocking flag that stops walking (20/58).
	bool PlayerBlocked() const override { return World().Is(WorldValue::PlayerWalkBlocked); }
	std::int32_t FriendCount() const override { return orvel::FriendCount; }
	// The trading counter is named among the player's counters, but no message fills it
	// (searched the kind-5 counters, 23/x and the trade replies): the hint shows 0.
	std::int32_t TradingCounter() const override { return 0; }
	bool MallListReceived() const override { return MallCatalogueLoaded(); }
	bool ToggleMall() override { return MallToggleWindow(); }
	// The player's flag to enter a besieged city is set by the world villages' entry offers.
	bool CityEntryPending() const override
	{
		return WorldVillageManage != nullptr && WorldVillageManage->Marks.MayEnter != 0;
	}
	void AskEnterOrDefendCity() override
	{
		if (TStructManage *city = WiredCity()) city->AskJoinCityBattle();
	}
	void AskEnterCity() override
	{
		if (TStructManage *city = WiredCity()) city->AskEnterCity(true);
	}
	void ShowMidNotice(std::string_view text, std::int32_t ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice)
			box->ShowText(text, ms, false, false);
		else
			ShowNotice(text, ms);
	}
	// Characters carry a marker picture and flag (the developer panel's area marking sets
	// them), but nothing draws either or reads a candidate list: the characters' drawing and
	// name lines, the PK mode's owners and the right-click menus were searched. Marking would
	// write fields no one reads, so nothing is marked.
	void MarkNearbyTargets() override { }
	void ClearTeam(std::int32_t id) override
	{
		if (Hobra_TeamManage == nullptr) return;
		const std::int32_t slot = id == 0 || HumManage == nullptr ? 0 : HumManage->IndexOfId(static_cast<std::uint32_t>(id));
		if (id == 0 || slot != 0) Hobra_TeamManage->ClearTeamOf(slot);
	}

private:
	TForm1 &form_;
	platform::InstanceChannel instances_;
};

// The story and choice boxes hide and bring back the main bars; the speaker shows its
// special form when its current form is the one its body type and look select (code 0
// has no form of its own). The player's state bytes, the castle owner, the cut-scene and
// story-scene players and the map frame the variant boxes hide answer from their owners.
class ShellTalkFigurePainter final : public TalkFigurePainter {
public:
	void DrawRoleImage(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t pose, std::uint8_t eyes) override
	{
		DrawRoleImageFrame(figure, x, y, pose, eyes);
	}
	void DrawRolePortrait(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t eyes) override
	{
		DrawRolePortraitAt(figure, x, y, eyes);
	}
};

class ShellTalkHost final : public TalkUiHost {
public:
	std::uint8_t ControlState() const override { return FCtrl != nullptr ? FCtrl->DisplayMode : 0; }
	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	std::int32_t LocalPlayerId() const override
	{
		return orvel::Player != nullptr ? static_cast<std::int32_t>(LocalPlayer().Id) : 0;
	}
	std::string LocalPlayerName() const override { return OwnCharacterName(); }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	void StopAllVoices() override { orvel::StopAllVoices(); }
	bool IsVoiceInPacks(std::string_view name) const override { return orvel::IsVoiceInPacks(name); }
	void PlayVoice(std::string_view name) override { PlaySoundEffect(name); }
	// The record's type number has no known place: it stays 0, so the tall type-2068
	// figure is never lifted.
	TNpcTalkInfo NpcInfo(std::int32_t id) const override
	{
		TNpcTalkInfo info;
		if (FNpc == nullptr || id <= 0 || id > 65535) return info;
		const auto npcId = static_cast<std::uint16_t>(id);
		if (FNpc->IndexOfId(npcId) == 0) return info;
		const rNpcRec &r = FNpc->GetNpcRecord(npcId);
		info.Found = true;
		info.RaisedFigure = r.Byte56 == 1;
		info.TallFigure = r.Byte93 == 1;
		info.PortraitNo = static_cast<std::int16_t>(r.Word120);
		return info;
	}
	// A portrait's face number maps as a single-layer pose code; the second face layer as
	// a plain pose code.
	void FaceToPose(std::int32_t face, std::uint8_t &pose, std::uint8_t &eyes) const override
	{
		TalkHostMapPose(CodeToPairSingle, face, pose, eyes);
	}
	void CodeToPair(std::int32_t code, std::uint8_t &pose, std::uint8_t &eyes) const override
	{
		TalkHostMapPose(orvel::CodeToPair, code, pose, eyes);
	}

	// The boxes' speakers are copies of the characters, drawn through their own figures
	// and, as portraits, through the window figures.
	std::unique_ptr<TTalkFigure> NewFigure() override { return std::make_unique<TCharacterTalkFigure>(&painter_); }
	bool ShowsSpecialForm(const TTalkFigure &figure) const override
	{
		const int code = SpecialSkillCode(figure.BodyType, figure.Look);
		return code != 0 && SpecialSkillTableWord(code, 3) == figure.FormNo;
	}
	bool IsChatBarEditor(const TJarvo_GrBasic &editor) const override { return orvel::IsChatBarEditor(editor); }
	bool IsSecondChatInputBar(const TJarvo_GrBasic *window) const override
	{
		return orvel::IsSecondChatInputBar(window);
	}
	void SetTimedEffectBarVisible(bool visible) override { SetTimeEffectBarVisible(visible); }
	void SetMainBarsVisible(bool visible) override
	{
		for (std::string_view global : { "Zello_MainBtnForm", "TalkMsgForm" }) {
			if (visible)
				Windows().Show(global);
			else
				Windows().Hide(global);
		}
	}

	// ---- The player's state bytes, the story players and the castle.
	// The state byte the sky-map test reads: the battle state byte, as this client's own
	// sky-map test (rules::IsSkyMap) reads it; one description of the test names the work
	// state instead, and the two tests stay one byte here (the panels keep clear of the
	// battle's top bar).
	bool PlayerOnSkyMap() const override { return LocalFightState() != 0; }
	// "A state byte whose value 2" with the blocking flag clear: the dialogue box's Part names
	// no field, and of the player's state bytes (battle, action, work, sale, map state) no
	// Part gives 2 that meaning (searched "full-width frame", "SpeakerIsPlayer" and the
	// player's state fields), so the player never speaks in the full-width frame.
	bool PlayerUsesFullFrame() const override { return false; }
	std::string CastleOwnerGuild() const override { return orvel::CastleOwnerGuild(); }
	// The cut-scene player's full-width-talk flag: only the message panels name it (they
	// clear it); the story movie's and the cut-scene readers' Parts set no such flag
	// (searched "full-width", "talk flag"), so its talk always uses the story box.
	bool FullWidthTalk() const override { return false; }
	void ClearFullWidthTalk() override { }
	bool SmallFrameActorPresent() const override
	{
		if (!Movie) return false;
		for (std::int32_t t = 1; t <= Movie->TalkCount; ++t)
			if (const std::int32_t s = Movie->Talks[static_cast<std::size_t>(t)].Speaker; s >= 99901 && s <= 99904) return true;
		return false;
	}
	bool StoryPlayerBusy() const override { return AvgManage != nullptr && AvgManage->Active(); }
	// The talk frame's blend, 0 to 100.
	std::uint8_t StoryFadeLevel() const override { return AvgManage != nullptr ? AvgManage->FrameAlpha() : 100; }
	TPoint StorySpeakerOffset() const override
	{
		return AvgManage != nullptr ? TPoint { AvgManage->TalkFrameX(), AvgManage->TalkFrameY() } : TPoint {};
	}
	// The story box and the second talk box draw the talk frames behind them.
	void SetStorySpeakerPoint(std::int32_t x, std::int32_t y, bool defaultPoint) override
	{
		if (AvgManage != nullptr) AvgManage->DrawTalkFrames(x, y, defaultPoint);
	}
	void SetStorySpeakingActor(std::int32_t id, std::uint8_t kind, std::uint8_t face) override
	{
		if (AvgManage != nullptr) AvgManage->SetActorExpression(static_cast<std::uint32_t>(id), kind, face);
	}
	void SetMapFrameVisible(bool visible) override
	{
		if (MainMapFrame == nullptr) return;
		if (visible)
			MainMapFrame->Show();
		else
			MainMapFrame->Hide();
	}

private:
	static void TalkHostMapPose(
	    void (*map)(std::int32_t, PosePair &), std::int32_t code, std::uint8_t &pose, std::uint8_t &eyes)
	{
		PosePair pair { pose, eyes };
		map(code, pair);
		pose = pair.A;
		eyes = pair.B;
	}
	ShellTalkFigurePainter painter_;
};

struct ShellHudObjects {
	explicit ShellHudObjects(TForm1 &form)
	    : world(form)
	    , loop(form.GetPlatform().GetLoop())
	    , chat(InstallShellChatWorld(form))
	    , roles(InstallShellRoleSpriteDrawer())
	{
		SetHudWorld(&world);
		SetTalkUiHost(&talk);
		// Another instance's updater start closes this main window as its close button does.
		if (world.Instances().Open())
			// Read when the loop's wait finds it readable (or every pass where the wait
			// cannot tell); a close request never asks for the short poll interval.
			poller = loop.AddPoller(
			    [this, &form] {
				    if (world.Instances().TakeClose()) form.RequestClose();
			    },
			    [] { return false; },
			    [this](std::vector<platform::WaitHandle> &handles) {
				    handles.push_back({ world.Instances().Handle(), false });
				    return true;
			    });
	}
	~ShellHudObjects()
	{
		if (poller != 0) loop.RemovePoller(poller);
		SetHudWorld(nullptr);
		SetTalkUiHost(nullptr);
	}
	ShellHudWorld world;
	ShellTalkHost talk;
	platform::MainLoop &loop;
	platform::MainLoop::PollerId poller = 0;
	std::shared_ptr<void> chat;
	std::shared_ptr<void> roles;
};

} // namespace

std::shared_ptr<void> InstallShellHudWorld(TForm1 &form) { return std::make_shared<ShellHudObjects>(form); }

} // namespace orvel
