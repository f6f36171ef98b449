// The sound player, the module's start and end, effects, voices and the window-focus
// muting.
#include "sound/Pulvi_sound.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace orvel {

// Holds the module-wide sound state and plays effects, voices and looped sounds over it. InitSound
// has to succeed first: it sets the host and creates both players, and the entry points that use
// them check SoundInitialised. A name ending in ".ogg" is looked up in the voice packs, and any
// other is a game file played on an idle effect channel. Delayed steps run on the host's timer and
// carry the SoundRun they were queued in, which drops them once the module has ended or started
// again.
std::uint8_t SoundInitialised = 0;
std::uint8_t MusicMode = MusicThroughMediaPlayer;
std::string CurrentMusicName;
std::unique_ptr<Tsound> SoundPlayer;
std::unique_ptr<TTembraOggPlayer> VoicePlayer;
std::array<TAmbientSource, SoundChannelCount> AmbientSources;

namespace {

SoundHost *SoundModuleHostPtr = nullptr;
// Counts the module's starts and ends: a timer event of an earlier run finds its channels gone.
std::uint32_t SoundRun = 0;
constexpr std::uint32_t kStopPauseMs = 50;

// The comparison is exact, so a name ending in ".OGG" is handled as an effect file.
bool IsVoiceName(std::string_view name) { return name.size() >= 4 && name.substr(name.size() - 4) == ".ogg"; }

// The first idle effect channel, or nullptr when all eight play.
TKilpa_AudioFileStream *IdleEffectChannel(int &found)
{
	// Playing() also settles channels that ran out, which makes them available again. When none is
	// idle, found keeps the value the caller gave it.
	for (int i = FirstEffectChannel; i <= LastEffectChannel; ++i) {
		TKilpa_AudioFileStream *channel = SoundPlayer->Channels[static_cast<std::size_t>(i)].get();
		if (channel && !channel->Playing()) {
			found = i;
			return channel;
		}
	}
	return nullptr;
}

// Every playing channel and voice, for the volume sweeps.
template <typename Fn> void ForEachPlayingStream(Tsound &sound, Fn fn)
{
	for (auto &channel : sound.Channels)
		if (channel && channel->Playing())
			fn(*channel);
	if (VoicePlayer)
		for (auto &voice : VoicePlayer->Players)
			if (voice && voice->Playing())
				fn(*voice);
}

bool EffectsMayStart()
{
	// EffectsAllowed is 0 from the loss of window focus until AllowEffectsAfter sets it again. The
	// host is used unchecked, so callers test SoundInitialised first.
	return SoundModuleHostPtr->SystemSoundOn() && SoundPlayer->EffectsAllowed == 1;
}

} // namespace

Tsound::Tsound(platform::AudioDevice *device)
{
	// Without a device the channels stay null, which is why the sweeps test each pointer.
	if (device == nullptr)
		return;
	for (auto &channel : Channels)
		channel = std::make_unique<TKilpa_AudioFileStream>(*device);
}

Tsound::~Tsound()
{
	for (auto &channel : Channels)
		if (channel)
			channel->Stop();
}

void Tsound::ApplyEffectVolume()
{
	ForEachPlayingStream(*this, [this](AudioStream &stream) { stream.SetVolume(EffectVolume); });
}

void Tsound::StopOrNudgeAll(bool StopAll)
{
	if (StopAll) {
		for (auto &channel : Channels)
			if (channel && channel->Playing())
				channel->Stop();
		return;
	}
	ForEachPlayingStream(*this, [](AudioStream &stream) {
		const std::int32_t volume = stream.Volume();
		// Moves the volume by one step and back on alternate calls: -500 becomes -501, then -500
		// again. A volume between hundreds first climbs, so -550 goes to -549 and on up to -500.
		// At 0 it dips to -1 and does not rise above 0.
		stream.SetVolume(volume % 100 != 0 ? volume + 1 : volume - 1);
	});
}

SoundHost *SoundModuleHost() { return SoundModuleHostPtr; }

void InitSound(platform::AudioDevice *device, SoundHost *host)
{
	++SoundRun;
	// Both are needed; when either is missing, the host pointer and the players are left as they
	// were.
	SoundInitialised = device != nullptr && host != nullptr ? 1 : 0;
	if (!SoundInitialised)
		return;
	SoundModuleHostPtr = host;
	MusicMode = MusicThroughMediaPlayer; // the title music plays on the media player
	SoundPlayer = std::make_unique<Tsound>(device);
	VoicePlayer = std::make_unique<TTembraOggPlayer>(device);
	AmbientSources = {};
}

void FreeSound()
{
	// Destroying the player stops its channels.
	if (SoundInitialised)
		SoundPlayer.reset();
	VoicePlayer.reset();
	SoundInitialised = 0;
	SoundModuleHostPtr = nullptr;
	++SoundRun;
}

void SoundAfter(std::uint32_t Ms, std::function<void()> Step)
{
	if (SoundModuleHostPtr == nullptr) return;
	// Both InitSound and FreeSound advance SoundRun: a step queued in run 1 finds 2 after the end
	// and 3 after the next start, and does nothing.
	SoundModuleHostPtr->After(Ms, [run = SoundRun, step = std::move(Step)] {
		if (run == SoundRun && SoundInitialised) step();
	});
}

void StopInTurn(std::span<AudioStream *const> Streams)
{
	std::uint32_t at = 0;
	for (AudioStream *stream : Streams) {
		if (stream == nullptr || !stream->Playing()) continue;
		at += kStopPauseMs;
		// Three playing streams stop after 50, 150 and 250 ms; idle ones take no slot. The voice
		// is noted now so that a new play begun on the same channel during the wait is not cut
		// off. The stream itself must live as long as the current run.
		SoundAfter(at, [stream, voice = stream->PlayingVoice()] { stream->StopPlay(voice); });
		at += kStopPauseMs;
	}
}

void PlaySoundEffect(std::string_view FileName, int)
{
	if (!SoundInitialised)
		return;
	const bool voice = IsVoiceName(FileName);
	// Voices live in packs and not as separate files, so only effects are checked for a file.
	if (!voice && !platform::GameFileExists(FileName))
		return;
	if (SoundPlayer->EffectsMuted == 1)
		return;
	if (voice) {
		if (!VoicePlayer)
			return;
		for (VoicePack pack : VoicePackOrder) {
			if (!VoicePackIndex(pack).IndexOfName(FileName))
				continue;
			// Only the first pack holding the name is asked, even when voices are off.
			if (SoundModuleHostPtr->SystemVoiceOn())
				VoicePlayer->PlayFromPack(pack, FileName);
			return;
		}
		return;
	}
	int found = NoEffectChannel;
	TKilpa_AudioFileStream *channel = IdleEffectChannel(found);
	// An idle channel that already holds this name keeps its open stream, and nothing is parsed
	// again.
	if (channel == nullptr || !channel->SetFileName(FileName))
		return;
	// A reused stream still stands where it last ended, so without the rewind it would start at
	// its end.
	channel->SetPosition(0);
	channel->SetVolume(SoundPlayer->EffectVolume);
	// A channel that last held a looped effect would otherwise loop this one forever.
	channel->SetLooped(false);
	// When effects may not start, the channel stays idle with the file loaded, and the next search
	// can take it.
	if (EffectsMayStart())
		channel->Play();
}

int PlayLoopedSoundEffect(std::string_view FileName, int, int OldChannel)
{
	if (!SoundInitialised)
		return NoEffectChannel;
	// The old channel stops whatever it holds, the music's channel 0 too; numbers outside the
	// sixteen channels (the "no channel" answer among them) stop nothing.
	if (OldChannel >= 0 && OldChannel <= LastEffectChannel) {
		TKilpa_AudioFileStream &old = *SoundPlayer->Channels[static_cast<std::size_t>(OldChannel)];
		// Done before the checks below, so the old loop ends even when no new one starts, and its
		// channel can be picked again when the other effect channels are busy.
		old.Stop();
		old.SetLooped(false);
	}
	if (!platform::GameFileExists(FileName) || SoundPlayer->EffectsMuted == 1)
		return NoEffectChannel;
	int found = NoEffectChannel;
	TKilpa_AudioFileStream *channel = IdleEffectChannel(found);
	if (channel == nullptr)
		return NoEffectChannel;
	if (channel->SetFileName(FileName)) {
		channel->SetPosition(0);
		channel->SetVolume(SoundPlayer->EffectVolume);
		if (EffectsMayStart()) {
			channel->SetLooped(true);
			channel->Play();
		}
	}
	// The number is returned even if the file did not load or effects may not start, so it names
	// the channel chosen, not a sound that is surely playing.
	return found;
}

void StopEffectChannel(std::uint8_t Channel)
{
	if (!SoundInitialised || SoundPlayer->EffectsMuted == 1)
		return;
	// 0 stands for all the effect channels here, not for channel 0. They stop one after another on
	// the timer, while a single channel stops at once.
	if (Channel == 0) {
		std::vector<AudioStream *> effects;
		for (int i = FirstEffectChannel; i <= LastEffectChannel; ++i)
			effects.push_back(SoundPlayer->Channels[static_cast<std::size_t>(i)].get());
		// The list can be local because the queued steps copy the pointers, not the span.
		StopInTurn(effects);
	} else if (Channel >= FirstEffectChannel && Channel <= LastEffectChannel) {
		SoundPlayer->Channels[Channel]->Stop();
	}
}

void StopAllVoices()
{
	if (!SoundInitialised || SoundPlayer->EffectsMuted == 1 || !VoicePlayer)
		return;
	VoicePlayer->StopAll();
}

bool IsVoiceInPacks(std::string_view Name)
{
	for (VoicePack pack : VoicePackOrder)
		if (VoicePackIndex(pack).IndexOfName(Name))
			return true;
	return false;
}

void StopChannel1()
{
	if (SoundInitialised)
		SoundPlayer->Channels[ReservedChannel]->Stop();
}

void ClearSoundVolFormFlag()
{
	if (SoundInitialised)
		SoundModuleHostPtr->ClearVolumeFormFlag();
}

void AllowEffectsAfter(Tsound &Sound, double DelayMs)
{
	const std::uint32_t since = static_cast<std::uint32_t>(static_cast<std::int64_t>(Sound.ActiveSince));
	// The comparison is strict: with a delay of 500 and a start at tick 10000, tick 10500 is still
	// too early and 10501 passes.
	if (static_cast<double>(platform::TicksSince(platform::TickCount(), since)) > DelayMs)
		Sound.EffectsAllowed = 1;
}

void HandleSoundWindowFocus(bool gameWindowActive)
{
	if (!SoundInitialised)
		return;
	Tsound &sound = *SoundPlayer;
	if (!gameWindowActive) {
		// Puts every playing stream back to EffectVolume, undoing the one-step nudges. Sounds
		// already playing go on; only new effects are held back.
		sound.ApplyEffectVolume();
		sound.EffectsAllowed = 0;
		sound.Inactive = 1;
		return;
	}
	// Only the first active call after a loss of focus restarts the wait. Later calls leave
	// ActiveSince alone so the delay can run out, which means effects return only if this is
	// called again after it has passed.
	if (sound.Inactive) {
		sound.ActiveSince = platform::TickCount();
		sound.Inactive = 0;
	}
	sound.StopOrNudgeAll(false);
	// 0 means no start time has been noted yet.
	if (sound.ActiveSince == 0)
		sound.ActiveSince = platform::TickCount();
	if (sound.EffectsAllowed == 0)
		AllowEffectsAfter(sound, 500);
}

std::string AmbientSoundFileName(int soundNumber)
{
	char digits[16];
	// Pads to at least four digits: 7 gives "sound\wav0007.wav", while 12345 keeps all five.
	std::snprintf(digits, sizeof digits, "%04d", soundNumber);
	return std::string("sound\\wav") + digits + ".wav";
}

std::int32_t VolumeForSettingLevel(int level, bool on)
{
	// Each level is worth 300: level 0 gives -3000, 5 gives -1500 and 10 gives 0. The level is not
	// clamped here.
	return on ? level * 300 - 3000 : platform::VolumeSilent;
}

} // namespace orvel
