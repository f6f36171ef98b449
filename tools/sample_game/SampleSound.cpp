// Sample game sound: a short generated title tune under the name the title screen
// plays, so the client's title music sounds on a real device; the battle organisation
// window and the glade's scene (10005) play the same tune under their own names.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureSound.h"

namespace orvel::sample {

namespace {

constexpr int TitleRate = 22050;
constexpr double TitleNoteSeconds = 0.3;
constexpr double TitlePi = 3.14159265358979323846;

// A rising and falling arpeggio in C major, one pass about five seconds, made to loop.
constexpr double TitleNotes[] = { 261.63, 329.63, 392.00, 523.25, 659.25, 523.25, 392.00, 329.63,
	293.66, 349.23, 440.00, 587.33, 440.00, 349.23, 293.66, 246.94, 261.63 };

std::vector<std::int16_t> TitleTune()
{
	const int noteFrames = static_cast<int>(TitleRate * TitleNoteSeconds);
	std::vector<std::int16_t> samples;
	samples.reserve(std::size(TitleNotes) * static_cast<std::size_t>(noteFrames));
	for (double frequency : TitleNotes) {
		for (int i = 0; i < noteFrames; ++i) {
			const double t = static_cast<double>(i) / TitleRate;
			// A soft attack and a decay, so notes neither click nor blur together.
			const double envelope = std::min(1.0, t / 0.01) * std::exp(-4.0 * t);
			const double tone = std::sin(2 * TitlePi * frequency * t) + 0.3 * std::sin(4 * TitlePi * frequency * t);
			samples.push_back(static_cast<std::int16_t>(std::lround(7000 * envelope * tone)));
		}
	}
	return samples;
}

} // namespace

bool WriteTitleMusic(SampleFolder &folder, const SampleGameOptions &)
{
	const std::string tune = test::PcmWaveFile(1, TitleRate, TitleTune());
	// The music list the client reads on entering the world: a title line, then the names.
	return folder.Write("Sound\\BGM0013.wav", tune) && folder.Write("Sound\\BGM0005.wav", tune)
	    && folder.Write("Sound\\BGM0011.wav", tune)
	    && folder.Write("sound\\soundtabel.txt", "Music\r\nBGM0005.wav\r\nBGM0013.wav\r\n");
}

} // namespace orvel::sample
