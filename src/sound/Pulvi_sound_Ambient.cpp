// Positional ambient sounds on channels 2 to 7: louder and panned by the listener's
// distance and side, looping while the listener stays in range.
#include "sound/Pulvi_sound.h"

#include <cmath>
#include <vector>

#include "platform/Files.h"

namespace orvel {

namespace {

// Rounded to the nearest pixel, halves to even.
int AmbientDistance(int listenerX, int listenerY, int sourceX, int sourceY)
{
	// Widening to double before subtracting and squaring keeps large map offsets from overflowing
	// int.
	const double dx = static_cast<double>(listenerX) - sourceX;
	const double dy = static_cast<double>(listenerY) - sourceY;
	return static_cast<int>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
}

// Pan and volume of a source heard from the listener's place.
void SetAmbientPlace(TKilpa_AudioFileStream &channel, int listenerX, int sourceX, int distance)
{
	// Only the horizontal offset pans: a source 50 pixels to the greater-X side of the listener
	// gives 500.
	channel.SetPan((sourceX - listenerX) * 10);
	const bool audible = SoundModuleHost()->OptionSoundOn();
	// Each pixel of distance costs three hundredths of a decibel: EffectVolume -300 at distance
	// 200 gives -900. With the option off the channel keeps running, only silent.
	channel.SetVolume(audible ? SoundPlayer->EffectVolume - 3 * distance : platform::VolumeSilent);
}

TKilpa_AudioFileStream &AmbientChannel(int i) { return *SoundPlayer->Channels[static_cast<std::size_t>(i)]; }

} // namespace

void PlayAmbientSound(std::string_view FileName, int ListenerX, int ListenerY, int SourceX, int SourceY, int Range)
{
	if (!SoundInitialised || !platform::GameFileExists(FileName))
		return;
	if (SoundPlayer->EffectsMuted == 1) {
		for (int i = FirstAmbientChannel; i <= LastAmbientChannel; ++i)
			if (AmbientChannel(i).Playing())
				AmbientChannel(i).Stop();
		return;
	}
	const int distance = AmbientDistance(ListenerX, ListenerY, SourceX, SourceY);
	// A source is recognised by its coordinates alone, so a second file at the same place counts
	// as the same sound. Playing is tested because AmbientSources keeps old entries after a
	// channel ends.
	const auto isThisSource = [&](int i) {
		const TAmbientSource &source = AmbientSources[static_cast<std::size_t>(i)];
		return AmbientChannel(i).Playing() && source.SourceX == SourceX && source.SourceY == SourceY;
	};
	bool known = false;
	for (int i = FirstAmbientChannel; i <= LastAmbientChannel; ++i)
		known = known || isThisSource(i);

	if (!known) {
		// The limit itself is out of range: with Range 300, a source at distance 300 does not
		// start, one at 299 does.
		if (Range <= distance)
			return;
		for (int i = FirstAmbientChannel; i <= LastAmbientChannel; ++i) {
			TKilpa_AudioFileStream &channel = AmbientChannel(i);
			if (channel.Playing())
				continue;
			if (!channel.SetFileName(FileName))
				return;
			SetAmbientPlace(channel, ListenerX, SourceX, distance);
			channel.SetPosition(0);
			channel.SetLooped(true);
			channel.Play();
			// UpdateAmbientSounds later works from this stored place and range, without the caller
			// naming the source again.
			AmbientSources[static_cast<std::size_t>(i)] = { SourceX, SourceY, Range };
			return;
		}
		// All six channels are busy: the new sound is dropped and no running one gives way.
		return;
	}
	// Nothing here turns looping on again, so a sound that once fell out of range ends its pass
	// and must be started anew.
	for (int i = FirstAmbientChannel; i <= LastAmbientChannel; ++i) {
		if (!isThisSource(i))
			continue;
		TKilpa_AudioFileStream &channel = AmbientChannel(i);
		if (Range <= distance)
			channel.SetLooped(false); // ends after its current pass
		else
			SetAmbientPlace(channel, ListenerX, SourceX, distance);
		// Needed for the out-of-range case, where SetAmbientPlace has not applied the switch.
		if (!SoundModuleHost()->OptionSoundOn())
			channel.SetVolume(platform::VolumeSilent);
	}
}

void UpdateAmbientSounds(int ListenerX, int ListenerY)
{
	if (!SoundInitialised || SoundPlayer->EffectsMuted == 1)
		return;
	const bool stopAll = ListenerX == -1 && ListenerY == -1;
	std::vector<AudioStream *> stopping;
	for (int i = FirstAmbientChannel; i <= LastAmbientChannel; ++i) {
		TKilpa_AudioFileStream &channel = AmbientChannel(i);
		if (!channel.Playing())
			continue;
		if (stopAll) {
			// Only gathered here; StopInTurn stops them later by timer, so they still play when
			// this function returns.
			stopping.push_back(&channel);
		} else {
			const TAmbientSource &source = AmbientSources[static_cast<std::size_t>(i)];
			const int distance = AmbientDistance(ListenerX, ListenerY, source.SourceX, source.SourceY);
			if (source.Range <= distance)
				channel.SetLooped(false);
			else
				SetAmbientPlace(channel, ListenerX, source.SourceX, distance);
		}
		// SetAmbientPlace looks at the options window's switch; this adds the system window's,
		// also for channels waiting to be stopped.
		if (!SoundModuleHost()->SystemSoundOn())
			channel.SetVolume(platform::VolumeSilent);
	}
	StopInTurn(stopping);
}

void StopAmbientSounds()
{
	if (!SoundInitialised)
		return;
	for (int i = FirstAmbientChannel; i <= LastAmbientChannel; ++i)
		if (AmbientChannel(i).Playing())
			AmbientChannel(i).SetLooped(false);
}

} // namespace orvel
