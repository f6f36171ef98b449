// Background music: channel 0 in music mode 2, the main window's media player in
// music mode 1, and where the music resumes when a map is entered again.
#include "sound/Pulvi_sound.h"

#include "platform/Files.h"
#include "sound/TMediaPlayer.h"

namespace orvel {

namespace {

TKilpa_AudioFileStream &MusicChannelStream() { return *SoundPlayer->Channels[MusicChannel]; }

// The music's pause and resume wait this long, as a timer event.
constexpr std::uint32_t kMusicWaitMs = 100;
// Counts the music requests; a waiting pause or resume that a later request overtook does
// nothing.
std::uint32_t MusicRequests = 0;

// The file test comes first, so a channel with nothing loaded counts as not playing.
bool MusicChannelPlays() { return MusicChannelStream().HasFile() && MusicChannelStream().Playing(); }

// Music names compare as game names: either slash, letters in any case.
bool SameGameName(std::string_view a, std::string_view b)
{
	// Leading slashes are dropped, so "\Sound\BGM0003.wav" and "sound/bgm0003.wav" name the same
	// track.
	while (!a.empty() && (a.front() == '\\' || a.front() == '/'))
		a.remove_prefix(1);
	while (!b.empty() && (b.front() == '\\' || b.front() == '/'))
		b.remove_prefix(1);
	// Equal lengths are what make indexing b with a's index valid below.
	if (a.size() != b.size())
		return false;
	for (std::size_t i = 0; i < a.size(); ++i) {
		const bool slashes = (a[i] == '\\' || a[i] == '/') && (b[i] == '\\' || b[i] == '/');
		if (!slashes && !platform::EqualsNoCase(a.substr(i, 1), b.substr(i, 1)))
			return false;
	}
	return true;
}

// Gives an empty string when MapMusicFileName returns early, for instance without a map; callers
// take empty as nothing to load.
std::string MappedMusicName(std::string_view fileName)
{
	std::string actual;
	MapMusicFileName(fileName, actual);
	return actual;
}

// Where the music of a map that keeps its position starts (scene classes 1 and 2).
void ChooseMusicStartForMap(SoundHost &host)
{
	Tsound &sound = *SoundPlayer;
	PlayerMusicMemory memory = host.GetPlayerMusicMemory();
	const std::uint16_t map = host.CurrentMapNumber();
	// Still the map remembered last: its stored position is used and the memory stays unchanged.
	if (map == memory.LastMusicMap) {
		sound.MusicStartPos = memory.LastMusicPos;
		return;
	}
	// Copied out because the next lines overwrite the Last fields, and these values become the
	// Prev pair at the end.
	const std::uint16_t leftMap = memory.LastMusicMap;
	const std::uint32_t leftPos = memory.LastMusicPos;
	memory.LastMusicMap = map;
	memory.LastMusicPos = MusicChannelStream().Position();
	// Must read the Prev pair before it is replaced below. With Last 5 at 1000 and Prev 3 at 800,
	// entering map 3 starts at 800 and leaves 5 at 1000 as the new Prev pair; entering map 9
	// starts at 0.
	sound.MusicStartPos = map == memory.PrevMusicMap ? memory.PrevMusicPos : 0;
	// These states force a start from 0, but the memory is still updated.
	if (host.MinigameRunning() || host.PlayerStateSet())
		sound.MusicStartPos = 0;
	memory.PrevMusicMap = leftMap;
	memory.PrevMusicPos = leftPos;
	// The host handed out a copy, so the changes count only once written back.
	host.SetPlayerMusicMemory(memory);
}

} // namespace

void MapMusicFileName(std::string_view FileName, std::string &Actual)
{
	SoundHost *host = SoundModuleHost();
	// Actual is left untouched here, so a caller must initialise it beforehand.
	if (!SoundInitialised || host == nullptr || !host->MapExists())
		return;
	Actual = std::string(FileName);
	if (MusicMode == MusicThroughMediaPlayer && SameGameName(FileName, MediaTitleMusicFrom))
		Actual = std::string(MediaTitleMusicTo);
}

void PlayMusic(std::string_view FileName, bool FromEvent)
{
	SoundHost *host = SoundModuleHost();
	if (!SoundInitialised || host->IsShortMemory())
		return;
	// Counted before the file checks, so even a request for a missing file cancels a waiting pause
	// or resume.
	++MusicRequests;
	Tsound &sound = *SoundPlayer;
	const bool battle = host->InBattle();
	if (battle) {
		// The map music's position is read before the battle track takes over the channel. When
		// map music is requested on the same map afterwards, ChooseMusicStartForMap finds this map
		// number and continues from there.
		PlayerMusicMemory memory = host->GetPlayerMusicMemory();
		memory.LastMusicMap = host->CurrentMapNumber();
		memory.LastMusicPos = MusicChannelStream().Position();
		host->SetPlayerMusicMemory(memory);
		sound.MusicStartPos = 0;
	}
	if (!platform::GameFileExists(FileName))
		return;
	// Remembered even while muted, because ResumeMusic loads its track from this name.
	CurrentMusicName = std::string(FileName);
	if (sound.MusicMuted == 1)
		return;

	// The name is mapped under the mode in force at the call, since MusicMode changes only further
	// down.
	const std::string mapped = MappedMusicName(FileName);
	const bool mappedExists = !mapped.empty() && platform::GameFileExists(mapped);
	// An event asking for the file already loaded keeps the present MusicStartPos; only a
	// different file resets it.
	if (FromEvent && mappedExists && mapped != MusicChannelStream().FileName())
		sound.MusicStartPos = 0;
	// Other scene classes leave MusicStartPos as it stands. The choice must come before
	// SetFileName, because it reads the channel's position under the old track.
	if (!battle && !FromEvent) {
		const int sceneClass = host->CurrentSceneClass();
		if (sceneClass == 1 || sceneClass == 2)
			ChooseMusicStartForMap(*host);
	}
	if (mappedExists)
		MusicChannelStream().SetFileName(mapped);

	// The system window's sound settings apply with every new music.
	MusicMode = MusicOnChannel;
	// Level 7 gives 7 x 300 - 3000 = -900; a switch that is off gives silence.
	sound.MusicVolume = VolumeForSettingLevel(host->SystemMusicLevel(), host->SystemMusicOn());
	sound.EffectVolume = VolumeForSettingLevel(host->SystemSoundLevel(), host->SystemSoundOn());

	TKilpa_AudioFileStream &channel = MusicChannelStream();
	channel.SetVolume(sound.MusicVolume);
	// Position is set after the file is loaded, so it applies to the new track.
	channel.SetPosition(sound.MusicStartPos);
	// Both windows' music switches must be on. A channel that is still playing is not started a
	// second time.
	if (host->OptionMusicOn() && channel.HasFile() && !channel.Playing() && host->SystemMusicOn())
		channel.Play();
	if (host->SystemMusicOn())
		SetMusicLooped(true);
}

void StopMusic()
{
	SoundHost *host = SoundModuleHost();
	if (!SoundInitialised || host->IsShortMemory())
		return;
	// Overtakes a waiting pause or resume, so a delayed resume cannot bring the music back after
	// this stop.
	++MusicRequests;
	if (MusicChannelPlays())
		MusicChannelStream().Stop();
	// Both outputs are stopped whatever the mode, since the mode may have changed while the player
	// was running.
	if (TMediaPlayer *player = host->MusicMediaPlayer())
		player->Stop();
}

void SetMusicLooped(bool Looped)
{
	if (!SoundInitialised || MusicMode != MusicOnChannel || SoundModuleHost()->IsShortMemory())
		return;
	MusicChannelStream().SetLooped(Looped);
}

void UseMusicChannel(bool InBattle)
{
	if (!SoundInitialised)
		return;
	MusicMode = MusicOnChannel;
	if (InBattle && !SoundModuleHost()->IsShortMemory() && MusicChannelPlays())
		MusicChannelStream().SetVolume(SoundPlayer->MusicVolume);
}

void PauseMusic()
{
	if (!SoundInitialised)
		return;
	Tsound &sound = *SoundPlayer;
	// The number taken here is compared when the timer fires; a difference means another music
	// request came in between.
	const std::uint32_t request = ++MusicRequests;
	if (MusicMode == MusicThroughMediaPlayer) {
		if (TMediaPlayer *player = SoundModuleHost()->MusicMediaPlayer()) {
			// Milliseconds here, but bytes in the channel branch: the unit of SavedMusicPos
			// depends on the mode that saved it.
			sound.SavedMusicPos = player->Position();
			sound.SavedMusicName = player->FileName;
			player->Stop();
		}
	} else if (MusicMode == MusicOnChannel && MusicChannelPlays()) {
		// Saved now rather than at the delayed stop, so a resume repeats the roughly 100 ms still
		// heard meanwhile.
		sound.SavedMusicPos = MusicChannelStream().Position();
		sound.SavedMusicName = MusicChannelStream().FileName();
		// The stop waits 100 ms; music asked for meanwhile keeps playing.
		SoundAfter(kMusicWaitMs, [request, voice = MusicChannelStream().PlayingVoice()] {
			if (request == MusicRequests) MusicChannelStream().StopPlay(voice);
		});
	}
}

namespace {

// Music mode 1's resume, after its wait.
void ResumeOnMediaPlayer()
{
	Tsound &sound = *SoundPlayer;
	TMediaPlayer *player = SoundModuleHost()->MusicMediaPlayer();
	const std::string mapped = MappedMusicName(CurrentMusicName);
	// The channel is silenced first so that the two outputs do not sound together.
	if (MusicChannelStream().Playing())
		MusicChannelStream().Stop();
	if (player == nullptr)
		return;
	player->FileName = mapped;
	if (!mapped.empty() && platform::GameFileExists(mapped) && player->Open()) {
		// Open has put the track at its start, so the saved position must be applied after it, and
		// only to the track it was taken from.
		if (player->FileName == sound.SavedMusicName)
			player->SetPosition(sound.SavedMusicPos);
		player->Play();
	}
}

} // namespace

void ResumeMusic()
{
	if (!SoundInitialised)
		return;
	Tsound &sound = *SoundPlayer;
	const std::uint32_t request = ++MusicRequests;
	if (MusicMode == MusicThroughMediaPlayer) {
		// The media player's resume waits 100 ms; a later music request overtakes it.
		SoundAfter(kMusicWaitMs, [request] {
			// The mode is tested again because UseMusicChannel changes it without counting a
			// request.
			if (request == MusicRequests && MusicMode == MusicThroughMediaPlayer) ResumeOnMediaPlayer();
		});
	} else if (MusicMode == MusicOnChannel) {
		if (TMediaPlayer *player = SoundModuleHost()->MusicMediaPlayer())
			player->Stop();
		TKilpa_AudioFileStream &channel = MusicChannelStream();
		const std::string mapped = MappedMusicName(CurrentMusicName);
		if (!mapped.empty() && platform::GameFileExists(mapped))
			channel.SetFileName(mapped);
		// Compared after loading, so a track other than the paused one does not inherit its
		// position.
		if (channel.FileName() == sound.SavedMusicName)
			channel.SetPosition(sound.SavedMusicPos);
		channel.Play();
	}
}

std::uint32_t MusicChannelPosition()
{
	if (!SoundInitialised || !SoundPlayer) return 0;
	return MusicChannelStream().Position();
}

void SetMusicChannelPosition(std::uint32_t Bytes)
{
	if (!SoundInitialised || !SoundPlayer) return;
	MusicChannelStream().SetPosition(Bytes);
}

void RestartMusic()
{
	if (!SoundInitialised || MusicMode != MusicThroughMediaPlayer)
		return;
	SoundHost *host = SoundModuleHost();
	TMediaPlayer *player = host->MusicMediaPlayer();
	if (player == nullptr)
		return;
	if (!host->OptionMusicOn()) {
		player->Stop();
		return;
	}
	// LoopMediaPlayerMusic ignores a player that is not enabled.
	player->Enabled = true;
	// A track still open is not opened again, which would throw away its position.
	if (!player->IsOpen() && platform::GameFileExists(player->FileName))
		player->Open();
	if (platform::GameFileExists(player->FileName))
		player->Play();
}

void LoopMediaPlayerMusic()
{
	if (!SoundInitialised || MusicMode != MusicThroughMediaPlayer)
		return;
	SoundHost *host = SoundModuleHost();
	TMediaPlayer *player = host->MusicMediaPlayer();
	// Both values are milliseconds rounded down by the same conversion, so they match at the end
	// of the track.
	if (player == nullptr || !player->Enabled || !player->IsOpen() || player->Position() != player->Length())
		return;
	// Rewinding comes before Play because a finished track stays at its end; it happens even with
	// the music option off.
	player->Rewind();
	if (host->OptionMusicOn() && platform::GameFileExists(player->FileName))
		player->Play();
}

void UpdateMusicState()
{
	if (!SoundInitialised)
		return;
	SoundHost *host = SoundModuleHost();
	if (MusicMode == MusicThroughMediaPlayer) {
		LoopMediaPlayerMusic();
		// Stopping after the loop step also ends a track that step has just started again.
		if (!host->InGame())
			if (TMediaPlayer *player = host->MusicMediaPlayer())
				player->Stop();
	} else if (MusicMode == MusicOnChannel && MusicChannelPlays()) {
		// Outside the game the channel runs on silently, and the volume returns on the first pass
		// back in the game.
		MusicChannelStream().SetVolume(host->InGame() ? SoundPlayer->MusicVolume : platform::VolumeSilent);
	}
}

} // namespace orvel
