// The main window's private helper classes, shared by its Kestu_Game_*.cpp files
// (client shell): the picture cache's host and drawing control, the notice box of the
// message builder and the sound module's stand-in host.
#pragma once

#include <span>
#include <string_view>

#include "gfx/PicCacheHost.h"
#include "hud/Hobra_OptionForm.h"
#include "hud/HudWindows.h"
#include "net/NoticeBox.h"
#include "shell/Kestu_Game.h"
#include "sound/SoundHost.h"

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
	bool StillBufferBusy() const override { return form_.StillCopied != 0; }
	std::pair<std::int32_t, std::int32_t> PlayerViewPosition() const override;

	bool PlayerIsRobotOrFlying() const override;

private:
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

// The sound module's view of the game until the windows and the map land: everything
// on, full levels, no map, no battle.
class TForm1::SoundHostImpl final : public SoundHost {
public:
	explicit SoundHostImpl(TForm1 &form)
	    : form_(form)
	{
	}
	bool SystemMusicOn() const override { return true; }
	bool SystemSoundOn() const override { return true; }
	bool SystemVoiceOn() const override { return true; }
	int SystemMusicLevel() const override { return 10; }
	int SystemSoundLevel() const override { return 10; }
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
	bool InBattle() const override { return false; }
	bool MapExists() const override { return false; }
	std::uint16_t CurrentMapNumber() const override { return 0; }
	int CurrentSceneClass() const override { return 0; }
	bool MinigameRunning() const override { return false; }
	bool PlayerStateSet() const override { return false; }
	PlayerMusicMemory GetPlayerMusicMemory() const override { return memory_; }
	void SetPlayerMusicMemory(const PlayerMusicMemory &memory) override { memory_ = memory; }
	void ClearVolumeFormFlag() override { }

private:
	TForm1 &form_;
	PlayerMusicMemory memory_;
};

} // namespace orvel
