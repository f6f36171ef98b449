// The main window's life: closing, activation, lost surfaces and its two sound
// routines.
#include "shell/Kestu_Game.h"

#include "gfx/Kilpa_texmgr.h"
#include "hud/Jarvo_SystemForm.h"
#include "net/Kestu_Connect.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "shell/GameConnection.h"
#include "features/guild/GuildSteps.h"
#include "features/social/Brelo_ICQList.h"
#include "shell/ShellHooks.h"
#include "shell/ShellIngameWorld.h"
#include "sound/Pulvi_sound.h"
#include "sound/TMediaPlayer.h"

namespace orvel {

void TForm1::RequestClose()
{
	// In window mode the close stays greyed out until loading is done.
	if (!CloseEnabled() && ScreenMode == 2)
		return;
	if (FormClose())
		platform_.GetLoop().Quit(0);
}

bool TForm1::FormClose()
{
	if (CloseMode == 0) {
		if (!platform::AskYesNo("Want to quit?")) {
			CloseMode = 1;
		} else if (ctrl_ && ctrl_->LoggedIn != 0) {
			LeaveGameBeforeNotice();
			if (net::FConnect != nullptr)
				net::FConnect->SendMessage(23, 54, 0);
			LeaveGameAfterNotice();
			// The return to login closes the socket and drops what is queued, so the leave
			// message goes out now.
			if (connection_) connection_->FlushSendQueue();
			hooks_.ResetGameSession();
		}
	}
	if (CloseMode == 1) {
		CloseMode = 0; // the next close asks again
		return false;
	}
	return true;
}

void TForm1::PostCloseToWindows() { platform_.GetLoop().PostMessage(platform::kMsgClose); }

void TForm1::DXTimer1Activate()
{
	if (ctrl_ && ctrl_->InGame != 0) {
		RestartMusic();
		// One step down and one up again applies both volumes (a level at 0 ends at 1).
		if (TJarvo_SystemForm *system = SystemWindow(); system != nullptr && SoundInitialised != 0)
			for (const std::int32_t tag : { 1, 3, 2, 4 })
				system->ArrowClick(tag);
	}
}

void TForm1::DXTimer1Deactivate()
{
	if (SoundInitialised != 0 && ctrl_ && ctrl_->InGame != 0 && MusicMode == MusicThroughMediaPlayer
	    && MediaPlayer2) {
		MediaPlayer2->Stop();
		MediaPlayer2->Enabled = false;
	}
}

void TForm1::DXDraw1RestoreSurface()
{
	if (PicCache)
		PicCache->FreeAllSurfaces();
	GuildRebuildSurfaces();
	if (Brelo_ICQList != nullptr) Brelo_ICQList->RestoreSurfaces();
}

void TForm1::SetSystemVolume(std::uint8_t Mode)
{
	if (Mode == VolumeMode)
		return;
	float gain = 0;
	if (Mode == 1 || Mode == 2)
		gain = static_cast<float>(0xCCCC) / 0xFFFF;
	else if (Mode == 3)
		gain = 1.0f;
	else
		return;
	if (options_.audio != nullptr)
		options_.audio->SetMasterVolume(gain);
	VolumeMode = Mode;
}

void TForm1::StartTitleMusic()
{
	MediaPlayer1->Enabled = true;
	MediaPlayer1->FileName = std::string(TitleMusicFile);
	if (MediaPlayer1->Open()) {
		MediaPlayer1->Play();
		TitleMusicOn = 1;
	} else {
		MediaPlayer1->Enabled = false;
	}
}

void TForm1::CheckStartMusic()
{
	if (TitleMusicOn == 0 || SoundInitialised == 0 || !MediaPlayer1)
		return;
	// The file is looked for only when its answer matters, not on every frame of a playing tune.
	const auto exists = [] { return platform::GameFileExists(TitleMusicFile); };
	if (!MediaPlayer1->Enabled && exists())
		StartTitleMusic();
	// The title music loops: a track at its end starts again.
	if (MediaPlayer1->Enabled && MediaPlayer1->IsOpen() && MediaPlayer1->Position() == MediaPlayer1->Length()
	    && exists()) {
		MediaPlayer1->Rewind();
		MediaPlayer1->Play();
	}
}

} // namespace orvel
