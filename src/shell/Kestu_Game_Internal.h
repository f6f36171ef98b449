// The main window's private helper classes, shared by its Kestu_Game_*.cpp files
// (client shell): the picture cache's host and drawing control, the notice box of the
// message builder and the sound module's host.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "battle/Fivra_BattleGround.h"
#include "data/DataTables.h"
#include "gfx/Kilpa_texmgr.h"
#include "gfx/PicCacheHost.h"
#include "hud/Hobra_OptionForm.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/ToolWindows.h"
#include "minigames/TSportManage.h"
#include "platform/Platform.h"
#include "net/NoticeBox.h"
#include "shell/Kestu_Game.h"
#include "sound/SoundHost.h"
#include "world/Kestu_Map.h"

namespace orvel {

class TForm1::PicHost final : public PicCacheHost, public PicDrawControl {
public:
	explicit PicHost(TForm1 &form)
	    : form_(form)
	{
	}

	// PicDrawControl: the main window's surface, or the chat window's size while its
	// windows are painted.
	std::int32_t Width() const override { return width_ != 0 ? width_ : orvel::ScreenWidth; }
	std::int32_t Height() const override { return height_ != 0 ? height_ : orvel::ScreenHeight; }
	SurfaceView Surface() override;
	void TargetChat(std::int32_t width, std::int32_t height)
	{
		width_ = width;
		height_ = height;
	}
	void TargetMain() { width_ = height_ = 0; }

	// PicCacheHost
	int MemoryMode() const override { return form_.MemoryMode; }
	std::int32_t ScreenWidth() const override { return orvel::ScreenWidth; }
	std::int32_t ScreenHeight() const override { return orvel::ScreenHeight; }
	void AddMemoLine(std::string_view line) override { form_.AddMemoLine(line); }
	void AdjustPictureMemory(int mode, std::int64_t bytes) override;
	std::span<std::uint16_t> StillBuffer() override { return form_.StillBuffer; }
	// A story-movie freeze, or a covering transition outside the player's battle: both hold
	// the still picture the wipe would write over.
	bool StillBufferBusy() const override
	{
		return form_.StillCopied != 0 || (form_.TransCovered != 0 && LocalFightState() == 0);
	}
	std::pair<std::int32_t, std::int32_t> PlayerViewPosition() const override;

	// The flying view of the sky maps: the big-picture blit projects the map buffer into the
	// view buffer; both are made on the first flight.
	std::span<std::uint16_t> FlyMapBuffer() override
	{
		if (flyMap_.empty()) flyMap_.assign(static_cast<std::size_t>(FlyMapWidth) * FlyMapHeight, 0);
		return flyMap_;
	}
	std::span<std::uint16_t> FlyViewBuffer() override
	{
		if (flyView_.empty()) flyView_.assign(static_cast<std::size_t>(orvel::ScreenWidth) * orvel::ScreenHeight, 0);
		return flyView_;
	}
	bool PlayerIsRobotOrFlying() const override;

	// No video memory here: the query always fails.
	std::optional<std::int64_t> FreeSurfaceMemory() const override { return std::nullopt; }
	bool UseSoftwareDraw() const override;

private:
	std::vector<std::uint16_t> flyMap_;
	std::vector<std::uint16_t> flyView_;
	TForm1 &form_;
	std::int32_t width_ = 0;
	std::int32_t height_ = 0;
};

class TForm1::Notice final : public net::NoticeBox {
public:
	explicit Notice(ShellHooks &hooks)
	    : hooks_(hooks)
	{
	}
	void ShowText(std::string_view text, int durationMs) override;

private:
	ShellHooks &hooks_;
};

// The sound module's view of the game: the system window's switches and levels, the
// volume window's flag, the scene map, the battle ground and the local player.
class TForm1::SoundHostImpl final : public SoundHost {
public:
	explicit SoundHostImpl(TForm1 &form)
	    : form_(form)
	{
	}
	bool SystemMusicOn() const override { return SystemSwitchOn(7); }
	bool SystemSoundOn() const override { return SystemSwitchOn(8); }
	bool SystemVoiceOn() const override { return SystemSwitchOn(9); }
	int SystemMusicLevel() const override { return SystemLevel(1); }
	int SystemSoundLevel() const override { return SystemLevel(2); }
	bool OptionMusicOn() const override
	{
		const THobra_OptionForm *options = HudWindows().OptionForm;
		return options == nullptr || options->MusicOn;
	}
	bool OptionSoundOn() const override
	{
		const THobra_OptionForm *options = HudWindows().OptionForm;
		return options == nullptr || options->SoundOn;
	}
	bool IsShortMemory() const override { return form_.MemoryMode == 2; }
	TMediaPlayer *MusicMediaPlayer() override { return form_.MediaPlayer2.get(); }
	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	// A battle is shown while its ground exists.
	bool InBattle() const override { return Fivra_BattleGround != nullptr; }
	// Music is chosen only once the scene map is made.
	bool MapExists() const override { return SceneMap() != nullptr; }
	std::uint16_t CurrentMapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
	int CurrentSceneClass() const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneClass(CurrentMapNumber()) : 0;
	}
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	// The state byte the battle keeps, the one the ambient upkeep waits on as well.
	bool PlayerStateSet() const override { return LocalFightState() != 0; }
	PlayerMusicMemory GetPlayerMusicMemory() const override { return memory_; }
	void SetPlayerMusicMemory(const PlayerMusicMemory &memory) override { memory_ = memory; }
	void ClearVolumeFormFlag() override
	{
		if (TPulvi_sound_vol_Form *volume = IngameWindows().VolumeForm) volume->SoundChanged = 0;
	}
	void After(std::uint32_t ms, std::function<void()> step) override
	{
		form_.GetPlatform().GetLoop().PostDelayed(ms, std::move(step));
	}

private:
	static bool SystemSwitchOn(std::size_t index)
	{
		const TJarvo_SystemForm *system = SystemWindow();
		return system == nullptr || system->Settings.Switches[index] == 1;
	}
	static int SystemLevel(std::size_t index)
	{
		const TJarvo_SystemForm *system = SystemWindow();
		return system != nullptr ? system->Settings.Levels[index] : 10; // full until the window is made
	}
	TForm1 &form_;
	PlayerMusicMemory memory_;
};

} // namespace orvel
