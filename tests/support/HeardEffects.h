// The effect sounds the running client's sound module started.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sound/Pulvi_sound.h"

namespace orvel::test {

// The files on the effect channels since the last call, in channel order; each channel is
// cleared, so the next call hears only what follows.
inline std::vector<std::string> TakeHeardEffects()
{
	std::vector<std::string> files;
	for (int i = FirstEffectChannel; i <= LastEffectChannel; ++i) {
		auto &channel = *SoundPlayer->Channels[static_cast<std::size_t>(i)];
		if (!channel.FileName().empty()) files.push_back(channel.FileName());
		channel.SetFileName({});
	}
	return files;
}

} // namespace orvel::test
