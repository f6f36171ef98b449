// The event manager's host: the windows by class name, the notice window, message boxes
// that leave the frame running, the map's origin and view, the battle, the minigames,
// sound, the door lights and the main window's flags.
#include "features/sceneevents/EventHost.h"

#include <random>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/NpcPartnerOffer.h"
#include "features/party/PartnerMenus.h"
#include "features/party/TeamManage.h"
#include "base/Log.h"
#include "battle/TFightField.h"
#include "features/events/SceneTitle.h"
#include "features/events/StorySteps.h"
#include "features/events/Yorva_AVG.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/housing/TMusicCenter.h"
#include "features/sceneevents/EventSteps.h"
#include "features/trade/InnForms.h"
#include "features/trade/Zello_NpcStoreForm.h"
#include "features/travel/TPlaceManage.h"
#include "features/travel/TRuvo_SpaForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudShell.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "platform/TextCodec.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellRules.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WindowGroups.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "world/Kestu_Map.h"
#include "wiring/features/travel/WaymarkWiring.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "world/Zello_CampManage.h"
#include "wiring/features/sceneevents/SceneEventsWiring.h"
#include "world/EffectLight.h"

namespace orvel {

namespace {

// Window globals are named after their class without the leading T.
std::string_view GlobalOf(std::string_view className)
{
	// TZello_NpcStoreForm becomes Zello_NpcStoreForm. Only the first letter is tested, so callers
	// must pass the class name: a global's name that itself begins with T would lose that letter.
	// The result points into the caller's text and lives no longer than it.
	return className.size() > 1 && className[0] == 'T' ? className.substr(1) : className;
}

// Carries out what the event steps ask of the client. Windows are reached in two ways: by class
// name through GlobalOf and the window directory, or through their globals. Most calls pass
// straight on to a manager, and a missing one gives a neutral answer or leaves the request undone.
// The random generator is the only state kept here; flags such as the movie state or the house
// music are read from and written to their owners.
class ShellEventHost final : public EventHost {
public:
	bool WindowShown(std::string_view className) const override { return Windows().Visible(GlobalOf(className)); }
	void HideWindow(std::string_view className) override { Windows().Hide(GlobalOf(className)); }
	void OpenNpcStore(std::uint8_t style, std::span<const std::uint16_t> itemIds) override
	{
		if (Zello_NpcStoreForm != nullptr) Zello_NpcStoreForm->OpenFromEvent(style, itemIds);
	}
	void Notice(std::string_view big5, int ms) override { ShowNoticeText(big5, ms); }
	void MessageBox(std::string_view big5) override { CaptionedMessageBox(big5, {}); }
	void CaptionedMessageBox(std::string_view big5, std::string_view captionBig5) override
	{
		// Converted into strings of its own before anything is queued, because the views may no
		// longer be valid when the loop shows the box.
		const std::string text = platform::Big5ToUtf8(big5);
		const std::string caption = platform::Big5ToUtf8(captionBig5);
		// Logged before the main window is tested, so the text is on record even when no box can
		// be shown.
		base::LogWarn(text);
		if (Form1 == nullptr) return;
		// A delay of 0 still goes through the main loop, so this call returns before the box opens
		// and the event step can finish.
		Form1->GetPlatform().GetLoop().PostDelayed(0, [text, caption] { platform::ShowMessage(text, caption); });
	}
	// The chosen target stands for the event's result: its valid flag, kind and slot.
	void OfferChosenNpcAsPartner() override
	{
		if (HumManage == nullptr || Player == nullptr || Hobra_FNpcTeamMenu == nullptr) return;
		const MapTarget &chosen = HumManage->Chosen;
		OfferNpcAsPartner({ chosen.Active != 0, chosen.Kind, chosen.Index }, *Player, MapNpc, *Hobra_FNpcTeamMenu);
	}
	void SetMapNpcShowState(std::string_view body) override { THobra_TeamManage::RevMapNpcShowState(body); }
	void DebugLine(std::string_view text) override
	{
		if (Form1 != nullptr) Form1->AddMemoLine(text);
	}
	void HideBattleWindows() override
	{
		if (TAllFormManager *manager = AllFormManager()) manager->HideBattleWindows();
	}
	void RestoreBarWindow() override
	{
		if (TAllFormManager *manager = AllFormManager()) manager->RestoreBarWindow();
	}
	void HideDialogueBox() override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->Hide();
	}
	void ChatSystemLine(std::string_view big5) override { HudAddSystemLine(big5, 0); }
	// The client's town manager holds no objects on the map; only the camps are freed.
	void ClearMapCamps() override
	{
		if (CampManage != nullptr) CampManage->Clear();
	}
	void ChangeMap(std::uint16_t map, std::int32_t x, std::int32_t y) override
	{
		TMap::ClearMissingNotice();
		if (TMap *scene = SceneMap()) scene->ChangeMap(map, x, y);
		// Before the scene change resets the player's speed, which stops the layer.
		SetUpClouds();
	}
	// Searched the utensil manager and its house Parts for the three house objects this
	// step sets up while unset: the manager makes its three goods lists with itself and
	// never frees them, so on this client none is ever unset and there is nothing to do.
	void SetUpHouseObjects() override { }
	bool IsPlaceMap(std::uint16_t map) const override { return PlaceManage != nullptr && PlaceManage->IsPlaceMap(map); }
	std::uint16_t PlaceBaseMapOf(std::uint16_t map) const override
	{
		return PlaceManage != nullptr ? PlaceManage->BaseMapOf(map) : 0;
	}
	// The own guild's stronghold: its entry in the alliance window's stronghold table.
	std::uint16_t OwnStrongholdPlace() const override
	{
		// Guild number 0 has to be refused first. A table row whose guild number is 0 would
		// otherwise match a player without a guild.
		if (AllianceInfoForm == nullptr || Player == nullptr || Player->GuildId == 0) return 0;
		// The table counts from 1 up to and including kSlots, and the first row of the guild wins.
		for (std::size_t k = 1; k <= TAllianceInfoForm::kSlots; ++k)
			if (AllianceInfoForm->Strongholds[k].GuildId == Player->GuildId) return AllianceInfoForm->Strongholds[k].StrongholdNo;
		return 0;
	}
	std::string OwnGuildName() const override { return Player != nullptr ? Player->GuildName : std::string {}; }
	// A holder shown on the alliance page (panel 1 or 2) whose place is in the stronghold
	// table: that panel's guild name.
	std::string AllianceHolderName(std::uint16_t place) const override
	{
		const TAllianceInfoForm *a = AllianceInfoForm;
		// Place 0 is refused, since it would match rows and panels that hold 0.
		if (a == nullptr || place == 0) return {};
		bool listed = false;
		for (std::size_t k = 1; k <= TAllianceInfoForm::kSlots; ++k)
			listed = listed || a->Strongholds[k].StrongholdNo == place;
		// Being shown on a panel is not enough; the place must be in the table as well. If place 7
		// is listed and panel 2 shows 7, the answer is GuildNames[2]. If it is listed but on
		// neither panel, the answer is empty.
		if (!listed) return {};
		for (std::size_t panel = 1; panel <= 2; ++panel)
			if (a->ShownStrongholdNos[panel] == place && panel < a->GuildNames.size()) return a->GuildNames[panel];
		return {};
	}
	std::uint16_t SpaDestinationMap() const override
	{
		return Ruvo_SpaForm != nullptr ? static_cast<std::uint16_t>(Ruvo_SpaForm->SpaScene) : 0;
	}
	void ClearSpaDestination() override
	{
		if (Ruvo_SpaForm != nullptr) Ruvo_SpaForm->SpaScene = 0;
	}
	void SendSpaRequest() override
	{
		// With no action pending there is nothing to send, so a repeated call does no harm once
		// the action is back to 0.
		if (Ruvo_SpaForm != nullptr && Ruvo_SpaForm->PendingAction != 0) Ruvo_SpaForm->SendPending();
	}
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	std::int32_t MapOriginX() const override { return MapOrigin().X; }
	std::int32_t MapOriginY() const override { return MapOrigin().Y; }
	std::int32_t ViewX() const override { return MapView().X; }
	std::int32_t ViewY() const override { return MapView().Y; }
	void RefreshDoorLights() override { LoadSceneDoorLights(); }
	void PlaceWaymark(std::int32_t x, std::int32_t y) override { orvel::PlaceWaymark(x, y); }
	void SetCursorInfoKind(int kind) override
	{
		if (TJarvo_UIHandler *handler = MainUIHandler(); handler != nullptr && handler->MouseInfo != nullptr)
			handler->MouseInfo->SetCursorKind(kind);
	}
	void SetScreenCursor(int kind) override
	{
		// The cursor number is narrowed to a byte, so it must lie within 0 to 255.
		if (Gormi_Cursor != nullptr) Gormi_Cursor->SetCursor(static_cast<std::uint8_t>(kind));
	}
	void ClearWalkCursorFlag() override
	{
		if (Form1 != nullptr) Form1->WalkCursorFlag = 0;
	}
	void ShowTitlePicture(std::string_view picture, int value) override
	{
		ShowLightPic(picture, static_cast<std::uint8_t>(value));
	}
	void StartTitleLight(std::string_view picture, std::int32_t x, std::int32_t y) override
	{
		if (TEffectLight *light = EventPicture()) light->Start(picture, x, y);
	}
	void ResetTitleLight() override
	{
		if (TEffectLight *light = EventPicture()) light->Reset();
	}
	void HideTitlePicture() override { HideLightPic(); }
	std::int32_t HouseOwnerId() const override { return Utensils().OwnerId; }
	std::string WorldPlayerName(std::int32_t id) const override
	{
		const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		return w != nullptr ? w->Name : std::string {};
	}
	// Being in a fight and having a battle field are one and the same here: both this and
	// BattleFieldExists test the field's pointer.
	bool InFight() const override { return FightField != nullptr; }
	bool BattleFieldExists() const override { return FightField != nullptr; }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	std::int32_t PlayerActionState() const override { return World().Get(WorldValue::PlayerActionState); }
	bool InnRestPending() const override { return INNAnsForm != nullptr && INNAnsForm->Resting != 0; }
	bool StoryScenePlaying() const override { return orvel::StoryScenePlaying(); }
	bool StoryCutScenePlaying() const override { return AvgManage != nullptr && AvgManage->CgOn(); }
	void SaveStoryResult(const std::uint8_t (&record)[15]) override
	{
		// Copies 15 bytes, a length that the parameter's type fixes at compile time. SavedResult
		// must have room for them, as std::copy does not check its target.
		if (AvgManage != nullptr) std::copy(std::begin(record), std::end(record), AvgManage->SavedResult.begin());
	}
	void StopSceneSounds() override
	{
		UpdateAmbientSounds(-1, -1);
		// Stops the sixteen effect channels, 0 to 15, one by one.
		for (std::uint8_t c = 0; c < 16; ++c)
			StopEffectChannel(c);
		// The plain name finds this class's own StopMusic, which passes on to the free function.
		StopMusic();
	}
	// Unlike StopSceneSounds this leaves the effect channels alone, so an effect that has begun
	// can play to its end.
	void StopForMovie() override
	{
		UpdateAmbientSounds(-1, -1);
		orvel::StopMusic();
	}
	// The file is given relative to the program's folder and joined to AppPath without a
	// separator, so AppPath has to end with one.
	void PlayMusic(std::string_view file, bool fromEvent) override { orvel::PlayMusic(AppPath + std::string(file), fromEvent); }
	// The prefix keeps this from calling itself; the free function has the same name and
	// arguments.
	void StopMusic() override { orvel::StopMusic(); }
	bool FileExists(std::string_view file) const override { return platform::GameFileExists(file); }
	bool PlayerRobotOrFlying() const override { return LocalPlayerRobotOrFlying(); }
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	bool HouseMusicFlag() const override { return MusicCenter != nullptr && MusicCenter->SceneMusicArmed != 0; }
	void SetHouseMusicFlag(bool on) override
	{
		if (MusicCenter != nullptr) MusicCenter->SceneMusicArmed = on ? 1 : 0;
	}
	std::string HouseSongName() const override
	{
		// The track number comes from the utensil manager's player values and its name from the
		// music centre. Without the centre the name is empty.
		return MusicCenter != nullptr ? MusicCenter->Entry(Utensils().Player().MusicTrack) : std::string {};
	}
	// The movie state is the display mode of FCtrl, the same field that SetMovieState writes.
	// Without FCtrl it reads as 0 and a write is lost.
	std::uint8_t MovieState() const override { return FCtrl != nullptr ? FCtrl->DisplayMode : 0; }
	void SetMovieState(std::uint8_t state) override
	{
		if (FCtrl != nullptr) FCtrl->DisplayMode = state;
	}
	bool AfterMovieHold() const override { return Form1 != nullptr && Form1->StillCopied != 0; }
	void SetAfterMovieHold(bool on) override
	{
		if (Form1 == nullptr) return;
		// The two directions are not alike: the flag is set directly but cleared through the main
		// window's own method. Keep to that method when clearing, rather than writing 0.
		if (on)
			Form1->StillCopied = 1;
		else
			Form1->ClearStillCopied();
	}
	void ClearStoryBackdrop() override { StoryBackdrop().Shown = 0; }
	std::int32_t RandomBelow(std::int32_t n) override
	{
		// The distribution needs a lower end that is not above its upper end, and n = 0 would ask
		// for 0 to -1. With n = 3 the results are 0, 1 and 2.
		if (n < 1) return 0;
		return std::uniform_int_distribution<std::int32_t>(0, n - 1)(random_);
	}
	void After(std::uint32_t ms, std::function<void()> work) override
	{
		// The work runs later from the main loop, so whatever it captures must still be alive
		// then. Without the main window it is dropped and never runs.
		if (Form1 != nullptr) Form1->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	}

private:
	// Seeded once, when the static host is built, and then carried on from draw to draw.
	std::mt19937 random_ { std::random_device {}() };
};

ShellEventHost gShellEventHost;

} // namespace

EventHost &ShellEventHostInstance() { return gShellEventHost; }

} // namespace orvel
