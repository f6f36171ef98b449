// The event manager's host: the windows by class name, the notice window, message boxes
// that leave the frame running, the map's origin and view, the battle, the minigames,
// sound, the door lights and the main window's flags.
#include "features/sceneevents/EventHost.h"

#include <random>

#include "actors/Kestu_WorldPlayer.h"
#include "base/Log.h"
#include "battle/TFightField.h"
#include "features/events/SceneTitle.h"
#include "features/events/StorySteps.h"
#include "features/events/Yorva_AVG.h"
#include "features/sceneevents/EventSteps.h"
#include "features/trade/Zello_NpcStoreForm.h"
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
#include "wiring/features/travel/WaymarkWiring.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Notice.h"
#include "wiring/features/sceneevents/SceneEventsWiring.h"
#include "world/EffectLight.h"

namespace orvel {

namespace {

// Window globals are named after their class without the leading T.
std::string_view GlobalOf(std::string_view className)
{
	return className.size() > 1 && className[0] == 'T' ? className.substr(1) : className;
}

class ShellEventHost final : public EventHost {
public:
	bool WindowShown(std::string_view className) const override { return Windows().Visible(GlobalOf(className)); }
	void HideWindow(std::string_view className) override { Windows().Hide(GlobalOf(className)); }
	void OpenNpcStore(std::uint8_t style, std::span<const std::uint16_t> itemIds) override
	{
		if (Zello_NpcStoreForm != nullptr) Zello_NpcStoreForm->OpenFromEvent(style, itemIds);
	}
	void Notice(std::string_view big5, int ms) override { ShowNoticeText(big5, ms); }
	void MessageBox(std::string_view big5) override
	{
		const std::string text = platform::Big5ToUtf8(big5);
		base::LogWarn(text);
		if (Form1 == nullptr) return;
		Form1->GetPlatform().GetLoop().PostDelayed(0, [text] { platform::ShowMessage(text); });
	}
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
	void ChatSystemLine(std::string_view big5) override { HudAddSystemLine(big5, 0); }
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
		if (Gormi_Cursor != nullptr) Gormi_Cursor->SetCursor(static_cast<std::uint8_t>(kind));
	}
	void ShowTitlePicture(std::string_view picture, int value) override
	{
		ShowLightPic(picture, static_cast<std::uint8_t>(value));
	}
	void StartTitleLight(std::string_view picture, std::int32_t x, std::int32_t y) override
	{
		if (TEffectLight *light = TitleLight()) light->Start(picture, x, y);
	}
	void ResetTitleLight() override
	{
		if (TEffectLight *light = TitleLight()) light->Reset();
	}
	std::int32_t HouseOwnerId() const override { return Utensils().OwnerId; }
	std::string WorldPlayerName(std::int32_t id) const override
	{
		const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		return w != nullptr ? w->Name : std::string {};
	}
	bool InFight() const override { return FightField != nullptr; }
	bool BattleFieldExists() const override { return FightField != nullptr; }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	bool StoryScenePlaying() const override { return orvel::StoryScenePlaying(); }
	void SaveStoryResult(const std::uint8_t (&record)[15]) override
	{
		if (AvgManage != nullptr) std::copy(std::begin(record), std::end(record), AvgManage->SavedResult.begin());
	}
	void StopSceneSounds() override
	{
		UpdateAmbientSounds(-1, -1);
		for (std::uint8_t c = 0; c < 16; ++c)
			StopEffectChannel(c);
		StopMusic();
	}
	void StopForMovie() override
	{
		UpdateAmbientSounds(-1, -1);
		orvel::StopMusic();
	}
	void PlayMusic(std::string_view file, bool fromEvent) override { orvel::PlayMusic(AppPath + std::string(file), fromEvent); }
	void StopMusic() override { orvel::StopMusic(); }
	bool FileExists(std::string_view file) const override { return platform::GameFileExists(file); }
	bool PlayerRobotOrFlying() const override { return LocalPlayerRobotOrFlying(); }
	std::uint8_t MovieState() const override { return FCtrl != nullptr ? FCtrl->DisplayMode : 0; }
	void SetMovieState(std::uint8_t state) override
	{
		if (FCtrl != nullptr) FCtrl->DisplayMode = state;
	}
	bool AfterMovieHold() const override { return Form1 != nullptr && Form1->StillCopied != 0; }
	void SetAfterMovieHold(bool on) override
	{
		if (Form1 == nullptr) return;
		if (on)
			Form1->StillCopied = 1;
		else
			Form1->ClearStillCopied();
	}
	void ClearStoryBackdrop() override { StoryBackdrop().Shown = 0; }
	std::int32_t RandomBelow(std::int32_t n) override
	{
		if (n < 1) return 0;
		return std::uniform_int_distribution<std::int32_t>(0, n - 1)(random_);
	}

private:
	std::mt19937 random_ { std::random_device {}() };
};

ShellEventHost gShellEventHost;

} // namespace

EventHost &ShellEventHostInstance() { return gShellEventHost; }

} // namespace orvel
