// The sound module (sound subsystem): the one sound player `Tsound` with its sixteen
// channels, and the free routines through which every other subsystem plays effects,
// background music, voices and positional ambient sounds. Requests are fire and
// forget: they play or stay silent; nothing here fails towards the caller.
//
// Channels: 0 music (music mode 2), 1 reserved, 2 to 7 positional looped ambient
// sounds, 8 to 15 one-shot and looped effects. Volumes and pans are the device's
// units, hundredths of a decibel (0 full, -10000 silent).
//
// File names are game names: "sound\wav0151.wav", "Sound\BGM0013.wav" (either slash,
// any letter case). Voices are bare names ending in ".ogg", looked up in the voice
// packs, never as files.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "sound/AudioStream.h"
#include "sound/Kilpa_WaveStream.h"
#include "sound/SoundHost.h"
#include "sound/Tembra_Ogg.h"

namespace orvel {

inline constexpr int SoundChannelCount = 16;
inline constexpr int MusicChannel = 0;
inline constexpr int ReservedChannel = 1;
inline constexpr int FirstAmbientChannel = 2;
inline constexpr int LastAmbientChannel = 7;
inline constexpr int FirstEffectChannel = 8;
inline constexpr int LastEffectChannel = 15;
// What PlayLoopedSoundEffect returns when nothing started; stopping it does nothing.
inline constexpr int NoEffectChannel = -1;

// Music modes: 1 through the main window's media player, 2 on channel 0.
inline constexpr std::uint8_t MusicThroughMediaPlayer = 1;
inline constexpr std::uint8_t MusicOnChannel = 2;

// The title music, and the track that replaces it in music mode 1.
inline constexpr std::string_view TitleMusicFile = "Sound\\BGM0013.wav";
inline constexpr std::string_view MediaTitleMusicFrom = "Sound\\BGM0003.wav";
inline constexpr std::string_view MediaTitleMusicTo = "Sound\\BGM0014.wav";

class Tsound {
public:
	// Sixteen channels on the device; all empty when there is no device.
	explicit Tsound(platform::AudioDevice *device);
	~Tsound();
	Tsound(const Tsound &) = delete;
	Tsound &operator=(const Tsound &) = delete;

	// Sets EffectVolume on every playing channel and every playing voice.
	void ApplyEffectVolume();
	// StopAll: stops every playing channel. Otherwise moves the volume of every playing
	// channel and voice by one hundredth of a decibel (up when it is not a multiple of
	// 100, down when it is), which keeps the device's buffers live after a focus change.
	void StopOrNudgeAll(bool StopAll);

	std::int32_t MusicVolume = platform::VolumeFull;
	std::int32_t EffectVolume = platform::VolumeFull;
	std::uint32_t MusicStartPos = 0; // byte position where channel 0 music starts
	std::uint8_t MusicMuted = 0;     // volume window
	std::uint8_t EffectsMuted = 0;   // volume window: effects and voices
	std::array<std::unique_ptr<TKilpa_AudioFileStream>, SoundChannelCount> Channels;
	std::uint32_t SavedMusicPos = 0;
	std::string SavedMusicName;
	std::uint8_t Inactive = 0;     // the game window is not the active window
	double ActiveSince = 0;        // tick count when it became active again
	std::uint8_t EffectsAllowed = 1; // 0 for 500 ms after the window is active again
};

// Where a positional sound on channels 2 to 7 comes from, in map pixels.
struct TAmbientSource {
	std::int32_t SourceX = 0;
	std::int32_t SourceY = 0;
	std::int32_t Range = 0;
};

extern std::uint8_t SoundInitialised;
extern std::uint8_t MusicMode;
extern std::string CurrentMusicName;
extern std::unique_ptr<Tsound> SoundPlayer;
extern std::unique_ptr<TTembraOggPlayer> VoicePlayer;
extern std::array<TAmbientSource, SoundChannelCount> AmbientSources;

// Starts the module on a sound device (the platform's, or the silent one) with the
// game state it reads; both must outlive FreeSound. Without a device or host the
// module stays silent for the run.
void InitSound(platform::AudioDevice *device, SoundHost *host);
void FreeSound();
// The host given to InitSound; nullptr while the module is not started.
SoundHost *SoundModuleHost();

// Plays one wave file on the first idle effect channel, or, for a name ending in
// ".ogg", the voice clip from the first voice pack holding it. Extra is not read.
void PlaySoundEffect(std::string_view FileName, int Extra = 0);
// Stops OldChannel when it is an effect channel and plays FileName looped on an idle
// effect channel; returns that channel (8 to 15), or NoEffectChannel.
int PlayLoopedSoundEffect(std::string_view FileName, int Extra, int OldChannel);
// 0: stops every effect channel; 8 to 15: that channel; other values: nothing.
void StopEffectChannel(std::uint8_t Channel);
void StopAllVoices();
// True when a voice pack holds Name; works whether or not sound is initialised.
bool IsVoiceInPacks(std::string_view Name);

// Starts background music (FromEvent: an event's own music, which starts from 0).
void PlayMusic(std::string_view FileName, bool FromEvent);
void StopMusic();
void SetMusicLooped(bool Looped);
// The system menu's volume pass: music through the channel from now on, and a battle's
// music already playing there takes the music volume at once (not in short memory).
void UseMusicChannel(bool InBattle);
void StopChannel1();
// The file actually played for a requested music file.
void MapMusicFileName(std::string_view FileName, std::string &Actual);
void PauseMusic();
void ResumeMusic();
// The play position of the music channel (channel 0) in bytes; 0 without sound.
std::uint32_t MusicChannelPosition();
void SetMusicChannelPosition(std::uint32_t Bytes);
// Music mode 1: after the main timer is activated again.
void RestartMusic();
void LoopMediaPlayerMusic();
// The sound upkeep's music step: loops, mutes outside the game.
void UpdateMusicState();

// Starts or updates a positional sound heard at (ListenerX, ListenerY).
void PlayAmbientSound(std::string_view FileName, int ListenerX, int ListenerY, int SourceX, int SourceY, int Range);
// Evaluates the playing positional sounds again; (-1, -1) stops them all.
void UpdateAmbientSounds(int ListenerX, int ListenerY);
// Lets every positional sound end after its current pass.
void StopAmbientSounds();
void ClearSoundVolFormFlag();
// Sets EffectsAllowed once more than DelayMs have passed since ActiveSince.
void AllowEffectsAfter(Tsound &Sound, double DelayMs);

// The frame's window-focus handling, called each frame while in the game and the
// window is not minimised; gameWindowActive is true when the main or the separate chat
// window is active. An inactive game window mutes new effects and voices; once active
// again they stay silent for 500 ms.
void HandleSoundWindowFocus(bool gameWindowActive);

// Stops the streams that play one after another, with 50 ms before and after each stop, as
// timer events; a stream stops only while it still plays what it played at the call, so
// an effect started meanwhile goes on.
void StopInTurn(std::span<AudioStream *const> Streams);
// Runs Step Ms later while the module is still the one started now.
void SoundAfter(std::uint32_t Ms, std::function<void()> Step);

// The ambient sound file of a map source's sound number: "sound\wav0007.wav".
std::string AmbientSoundFileName(int soundNumber);
// A setting level 0 to 10 as a volume: level x 300 - 3000, or silence when off.
std::int32_t VolumeForSettingLevel(int level, bool on);

} // namespace orvel
