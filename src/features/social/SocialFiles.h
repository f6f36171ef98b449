// The per-server and per-character names of the social files (friends, mail and social).
#pragma once

#include <cstdint>
#include <string>

#include "hud/OptionsFile.h"

namespace orvel {

// The mask of the character id in every per-character file name: the options file's.
inline constexpr std::int32_t kSocialFileMask = static_cast<std::int32_t>(kOptionsFileKey);

// The per-server folder "user\Server" N, with N cut to a multiple of ten when grouped.
inline std::string SocialServerFolder(std::int32_t server, bool grouped)
{
	if (grouped) server -= server % 10;
	return "user\\Server" + std::to_string(server);
}

} // namespace orvel
